// The outside CAD programs of CAD.INI: thirteen fixed positions, and a list of entries named by a code.
#pragma once

#include "cad/drawingfiles/link/CollegamentoCAD.h"

namespace korvine {

inline constexpr int ApplicazioniFisse = 13;

/// Whether that position takes a script and a prototype, not parameters.
constexpr bool ConPrototipo(int posizione)
{
    return posizione <= static_cast<int>(TipoApplicazione::Lt2000);
}

/// Whether the user names that position.
constexpr bool ConNomeLibero(int posizione)
{
    return posizione >= static_cast<int>(TipoApplicazione::Altro1);
}

int PosizioneMostrata();
ApplicazioneCAD LeggiApplicazioneFissa(int posizione);
/// Also makes it the position to show next.
void SalvaApplicazioneFissa(int posizione, const ApplicazioneCAD& applicazione);
/// Stores the position, remembers it for the repeat, and runs the link.
bool CollegaApplicazioneFissa(int posizione, const ApplicazioneCAD& applicazione, bool verifica);

/// The entry to show next; while there is one, the coded list is used in place of the fixed one.
QString CodiceMostrato();
void ImpostaCodiceMostrato(const QString& codice);
/// Sorted. An empty list is given one default entry first.
QStringList CodiciApplicazioni();
bool ConPrototipo(const QString& codice);
/// What is wrong with a new code; empty when nothing is.
QString VerificaCodiceApplicazione(const QString& codice);
/// What of the entry its stored form could not give back as it is, since "§" separates the fields; empty when
/// nothing.
QString VerificaApplicazione(const ApplicazioneCAD& applicazione);
ApplicazioneCAD LeggiApplicazione(const QString& codice);
/// Stores nothing, and gives false, for an entry that `VerificaApplicazione` refuses.
bool SalvaApplicazione(const QString& codice, const ApplicazioneCAD& applicazione);
void EliminaApplicazione(const QString& codice);
/// Stores the entry, remembers it for the repeat, and runs the link; does none of these for an entry it cannot store.
bool CollegaApplicazione(const QString& codice, const ApplicazioneCAD& applicazione, bool verifica);

/// Writes the default entry of every known version, over whatever the user made of it.
void RigeneraCollegamentiAutoCAD();

QString NomeUltimoCollegamentoCAD();
void AvviaUltimoCollegamentoCAD();

} // namespace korvine
