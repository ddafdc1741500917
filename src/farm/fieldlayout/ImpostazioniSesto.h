// The settings of a planting layout: those of the last one confirmed, with the end-post settings, in section FAISESTO
// of Korvine.ini, and those with which the current job's layout was stored, in its .kri.
#pragma once
#include "farm/fieldlayout/Sesto.h"
#include "platform/Esito.h"
#include "platform/FileIni.h"

#include <optional>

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

/// The keys of a section, the program's or a job's.
ImpostazioniSesto LeggiImpostazioniSesto(const FileIni& ini, const QString& sezione);
/// Writes the keys of the layout window; the end-post keys are left alone.
void ScriviImpostazioniSesto(FileIni& ini, const QString& sezione, const ImpostazioniSesto& impostazioni);

/// The program's, the default of a new layout.
ImpostazioniSesto LeggiImpostazioniSesto();
Esito SalvaImpostazioniSesto(const ImpostazioniSesto& impostazioni);
/// Those with which the current job's layout was stored, and the program's end-post keys; nothing for a job that
/// keeps none.
std::optional<ImpostazioniSesto> LeggiImpostazioniSestoLavoro();
/// What the layout window starts from: the job's own layout, or else the program's last.
ImpostazioniSesto ImpostazioniSestoIniziali();
Esito SalvaImpostazioniPaliTestata(const QString& delPaliDistInf, bool puntiTestTrasv);

/// The layout that the settings describe, not yet computed. `perpendicolare` swaps the row and post spacings and
/// the second and third points.
CCreaSesto SestoDaImpostazioni(const ImpostazioniSesto& impostazioni, bool perpendicolare);

} // namespace korvine
