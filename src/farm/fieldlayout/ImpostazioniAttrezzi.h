// What the planting tools' window remembers: section DRAWPLANTP of Korvine.ini, and the checks of its pages.
#pragma once

#include "farm/fieldlayout/ElementiSesto.h"
#include "platform/Esito.h"

namespace korvine {

enum class TipoPuntoSesto { Palo = 0, Pianta = 1, Altro = 2 };

/// Texts as typed. Each member's initial value is the default of its key.
struct ImpostazioniAttrezzi {
    QString DistanzaContorno = QStringLiteral("0");
    QString DistanzaSinistra;
    QString DistanzaDestra;
    QString DistanzaOpposta;
    bool AbilitaSelezione = false;

    TipoPuntoSesto TipoPunto = TipoPuntoSesto::Palo;
    QString AltraNota;

    bool Intersezioni = true;
    bool FineLinea = true;

    QString DistanzaParallele = QStringLiteral("0");
    QString DistanzaPuntiAB = QStringLiteral("0");
    QString DistanzaOrtogonali = QStringLiteral("0");
};

/// A type that is not stored as "0", "1" or "2" stays as `attuali` has it.
ImpostazioniAttrezzi LeggiImpostazioniAttrezzi(const ImpostazioniAttrezzi& attuali = {});
/// Writes the keys of that page only.
Esito SalvaImpostazioniAttrezzi(ModoSesto modo, const ImpostazioniAttrezzi& impostazioni);

/// The page's description of a point: the name of its kind, as the layouts store it, or the typed note.
QString DescrizionePuntoSesto(const ImpostazioniAttrezzi& impostazioni);

/// The complaint, translated, about a page that cannot go ahead: "Distanza non valida" and the like.
std::optional<QString> VerificaPaginaSesto(ModoSesto modo, const ImpostazioniAttrezzi& impostazioni,
                                           const QString& nomePunto);

} // namespace korvine
