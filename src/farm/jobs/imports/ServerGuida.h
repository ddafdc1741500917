// The guidance system's folders on the maker's software server, and the jobs and drawings that pass through them.
#pragma once

#include "platform/ConnessioneFtp.h"

namespace korvine {

/// From the section "Server" of Korvine.ini ("Host", "Porta", "Utente", "RichiediTLS"), and the secret
/// "PasswordServer".
ProfiloServer ServerSoftware();
/// With a final slash.
QString CartellaGuidaServer();

/// What a job or a machine's track file may be: a list, an ini or a JSON file takes the default bound.
inline constexpr LimitiScarico LimitiFileLavoro{.MassimoByte = 256 * 1024 * 1024, .Scadenza = std::chrono::minutes(10)};
/// The longest that a whole walk through the server's folders may take, whatever it finds there.
inline constexpr std::chrono::minutes ScadenzaGiroServer{30};

struct CartelleGuida {
    /// Each with a final slash, in the list's order.
    QStringList Cartelle;
    /// The codes that would not stay a folder of their own.
    QStringList Rifiutati;
    /// The folder of the list's last code, empty when that code was refused.
    QString Ultima;
};

/// The track folders that the server's list gives to this computer. None when the list does not name it, or names it
/// in more than one group. Every code passes `NomeServerSicuro` before it becomes a folder.
Risultato<CartelleGuida> ElencaCartelleGuidaServer(TConnServer& server);

/// The message that names the refused codes, empty when there are none.
QString AvvisoCodiciRifiutati(const CartelleGuida& cartelle);

// These tell the user how it went.

/// Every job file of the track folders becomes a job, in place of one of that name. The current job stays current.
void ImportaLavoriDaServer();
/// Gives the files that were set aside their job extension back.
void RecuperaLavoriDaBackup();
/// Puts the saved drawing, under the current job's name, in the last track folder.
void CaricaDisegnoSulServer();
/// Makes the folder if need be, and replaces the file: the old one stays until the new one is there whole.
Esito InviaFileSulServer(TConnServer& server, const QString& locale, const QString& cartella, const QString& nome);
/// Tells the user how a file went up.
void RiferisciInvio(const QString& nome, const Esito& inviato);
/// Both.
void AggiornaFileSulServer(TConnServer& server, const QString& locale, const QString& cartella, const QString& nome);

} // namespace korvine
