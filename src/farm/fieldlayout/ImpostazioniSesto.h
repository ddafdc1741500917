// The section FAISESTO of Korvine.ini: the last planting layout confirmed, and the end-post settings.
#pragma once
#include "farm/fieldlayout/Sesto.h"
#include "platform/Esito.h"

namespace korvine {

struct ImpostazioniSesto {
    // The spacings as typed; the rebuild reads a text that is no number as 0.
    QString DistanzaFile = "0";
    QString DistanzaPali = "0";
    QString DistanzaPiante = "0";
    bool AlternaPiante = false;
    int Layout = 0;
    bool SelezionaPuntoC = false;
    // P1, P2 and P3, stored as "P2.x_P2.y_P1.x_P1.y_P3.x_P3.y".
    Punto2D P1;
    Punto2D P2;
    Punto2D P3;
    QString DelPaliDistInf;
    bool PuntiTestTrasv = false;
};

ImpostazioniSesto LeggiImpostazioniSesto();
/// Writes the keys of the layout window; the end-post keys are left alone.
Esito SalvaImpostazioniSesto(const ImpostazioniSesto& impostazioni);
Esito SalvaImpostazioniPaliTestata(const QString& delPaliDistInf, bool puntiTestTrasv);

/// The layout that the settings describe, not yet computed. `perpendicolare` swaps the row and post spacings and
/// the second and third points.
CCreaSesto SestoDaImpostazioni(const ImpostazioniSesto& impostazioni, bool perpendicolare);

} // namespace korvine
