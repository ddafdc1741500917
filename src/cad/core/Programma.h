// The running program: its title, its folders and its two settings files.
#pragma once

#include "platform/ConnessioneFtp.h"
#include "platform/FileIni.h"

#include <QString>

namespace korvine {

inline constexpr const char* NomeFileIniProgramma = "Korvine.ini";
/// The jobs folder in the program folder, when the settings name none.
inline constexpr const char* CartellaLavoriPredefinita = "Data/";

/// Every folder ends with a slash.
struct DatiProgramma {
    /// The user has typed a point with a decimal comma: three whole numbers are asked about from then on.
    bool VirgolaDecimaleDigitata = false;
    QString TitoloProgramma = "Korvine";
    QString CartellaProgramma;
    QString CartellaLavori;
    QString CartellaDisegni;
    QString CartellaTmp;
    QString CartellaSupport;
    QString CartellaTipi;
    QString CartellaOutTxt;
    /// "/JumpUnBlock" was on the command line: the GPS section replaces no worker that hangs.
    bool WatchdogDisattivato = false;
};

extern DatiProgramma Programma;

/// Takes `cartella` as the program folder and reads the others from the `Korvine.ini` in it.
void ImpostaCartellaProgramma(const QString& cartella);

/// `Korvine.ini` and `CAD.INI` as they are now. Open one for each use, so that what others wrote is seen.
FileIni IniProgramma();
/// A server of the program's settings: it remembers in `Korvine.ini` which hosts offered TLS, and says in the
/// message list, before a password first goes to a host in clear, that it does.
void RicordaTlsNelProgramma(ProfiloServer& profilo);
FileIni IniCAD();

/// Whether the system counts as one of the NT family, as the printer list asks: `CAD.INI` [CONFIG] OSType when it
/// is set (2 is NT, any other value is not), else yes, since this system's printers bear plain names.
bool VerificaSistemaNT();

} // namespace korvine
