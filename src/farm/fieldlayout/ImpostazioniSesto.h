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
/// Those with which the current job's layout was stored, with the end-post keys with which its end posts were (the
/// program's where it has none); nothing for a job that keeps none.
std::optional<ImpostazioniSesto> LeggiImpostazioniSestoLavoro();
/// What the layout window starts from: the job's own layout, or else the program's last.
ImpostazioniSesto ImpostazioniSestoIniziali();
Esito SalvaImpostazioniPaliTestata(const QString& delPaliDistInf, bool puntiTestTrasv);

/// How the end posts of a layout are computed: with transverse end posts, and from these head lines (none: every side).
struct ImpostazioniTestata {
    bool Trasversali = false;
    std::vector<Segmento> Linee;
};

/// Those of the end-post window: the program's keys and the lines last picked.
ImpostazioniTestata ImpostazioniTestataCorrenti();
/// Those with which the current job's end posts were stored; the window's for a job that stored its end posts
/// before it kept them.
ImpostazioniTestata ImpostazioniTestataLavoro();
/// Writes them, with the distance below which posts gave way to them, beside the job's layout settings, into `ini`;
/// nothing for a job that keeps no layout settings.
void ScriviImpostazioniTestataLavoro(FileIni& ini, const QString& delPaliDistInf, const ImpostazioniTestata& testata);

/// The layout that the settings describe, not yet computed. `perpendicolare` swaps the row and post spacings and
/// the second and third points.
CCreaSesto SestoDaImpostazioni(const ImpostazioniSesto& impostazioni, bool perpendicolare);

} // namespace korvine
