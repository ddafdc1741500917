// The commands that add points to the current job, or delete them, by working on the drawing.
#pragma once

#include "cad/core/Comando.h"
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

/// Two commands that delete the job points picked in the drawing, one at a time or by a window, and leave the
/// others. The entities of the points go with them, and the plan is drawn again at the end.
struct CancellazionePunti {
    Comando Punto = Comando::Nessuno;
    Comando Finestra = Comando::Nessuno;
    const char* TitoloPunto = ""; ///< Mark these with `Frase`.
    const char* TitoloFinestra = "";
    const char* Filtro = "*"; ///< The kinds that may go, as for `EliminaPuntoACoordinate`.
    const char* NessunPunto = "";
    const char* PuntoNonTrovato = ""; ///< After a pick on nothing that may go.
    bool Rinumera = false;            ///< The points are named "1", "2"... again at the end.
};

/// "Tasto destro mouse per terminare", translated: the end of the prompts of the point picks.
QString ComeTerminare();

void AvviaCancellazionePunto(const CancellazionePunti& famiglia);
void AvviaCancellazionePuntiInFinestra(const CancellazionePunti& famiglia);
void RegistraPassiCancellazionePunti(const CancellazionePunti& famiglia);

void AvviaComandoCreaPunto(const ParametriCreaPunto& parametri);
void AvviaComandoCreaPuntiSuPolilinee(const ParametriCreaPunto& parametri);

void RegistraComandiCreaPunti();
void RegistraComandiCancellaPunti();

} // namespace korvine
