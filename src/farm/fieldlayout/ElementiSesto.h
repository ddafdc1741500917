// What the planting tools' window makes, page by page.
#pragma once

#include "farm/fieldlayout/LimitiSesto.h"

#include <QString>

namespace korvine {

/// The pages of the window, by their stored numbers.
enum class ModoSesto {
    Nessuno = 0,
    Limiti = 1,
    Punto = 2,
    PuntiMultipli = 3,
    Parallele = 5,
    PuntiDaAB = 6,
    Ortogonali = 7,
};

/// The values of one page, checked, and what was picked for it.
struct DatiSesto {
    ModoSesto Modo = ModoSesto::Nessuno;
    ParametriLimiti Limiti;
    QString NomePunto; ///< The first point's name, then the first free ones.
    QString DescrizionePunto;
    bool Intersezioni = true;
    bool FineLinea = true;
    Rettangolo EstensionePunti; ///< Multiple points lie strictly inside it.
    double Distanza = 0;        ///< Between guide lines, or between the points from A to B.
    Segmento Riferimento;       ///< The picked line, or A and B.
};

struct ImpostazioniAttrezzi;

/// Makes the limits, the guide lines or the points of the page, or starts the command that sets them one by one; the
/// page's settings, which the window remembers, are stored in the same change as what it makes. A failure anywhere in
/// it takes back all that the page made and is shown once; gives false then.
bool CreaElementiSesto(const DatiSesto& dati, const ImpostazioniAttrezzi& impostazioni);

} // namespace korvine
