// The commands that add points to the current job, or delete them, by working on the drawing.
#pragma once

#include "farm/jobs/RecordLavoro.h"

namespace korvine {

/// What the point form hands to the two creation commands.
struct ParametriCreaPunto {
    QString NomePuntoCorrente;
    QString PrefissoPunto;
    QString SuffissoPunto;
    QString DescrizionePunto;
    QString NotaPunto;
    double QuotaPunto = 0;
    bool QuotaDaOsnap = false; ///< The height is that of the snapped or typed point, not `QuotaPunto`.
    bool RipetiPunto = false;

    // The sides of the polylines become segments of this kind, of one height field or of all.
    bool InserisciContorniVincoli = false;
    TipoSegmento Tipo = TipoSegmento::Contorno;
    bool TutteLeQuote = true;
    QString CampoQuotaPunto;
};

void AvviaComandoCreaPunto(const ParametriCreaPunto& parametri);
void AvviaComandoCreaPuntiSuPolilinee(const ParametriCreaPunto& parametri);

void RegistraComandiCreaPunti();
void RegistraComandiCancellaPunti();

} // namespace korvine
