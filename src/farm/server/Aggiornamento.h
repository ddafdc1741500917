// The program's updates: found on the software server at start-up, downloaded, verified and handed to the update
// program.
//
// The update folder holds the package LastKorvinePC_<version>_<build>.zip (with the package program of that name and
// ".exe"), AggiornaKorvinePC.zip (with AggiornaKorvinePC.exe, the update program), any other files and folders to be
// copied into the program folder, and the signed list of all of them:
//
//   AggiornaKorvinePC.lst   UTF-8, one line a file: the SHA-256 of its bytes in lower-case hexadecimal, two blanks,
//                           and its path below the update folder with "/" between folders (as `sha256sum` prints
//                           it). Blank lines are skipped. Neither list file is listed.
//   AggiornaKorvinePC.sig   the Ed25519 signature of the list's exact bytes, 64 bytes in base64 on one line.
//
// The public key is Korvine.ini [Aggiornamenti] "ChiavePubblica", 32 bytes in base64; without one nothing is
// installed. Everything is downloaded into a staging folder; only when the signature holds, every file downloaded is
// listed with its digest and every file listed was downloaded, are the archives unpacked there and the files moved
// into the program folder. The archives themselves never reach it.
#pragma once

#include "farm/jobs/AggiornamentoServer.h"
#include "platform/ConnessioneFtp.h"

#include <functional>

namespace korvine {

/// Deletes cartella + nome + ".exe", trying three times a second apart. True when it is gone.
bool EliminaFileConAttesa(const QString& cartella, const QString& nome);

/// The part after the prefix, such as "_400_78", of the one package in the remote folder; empty when there is none,
/// or more than one, or the folder cannot be listed.
QString TrovaPacchettoRecente(TConnServer& server, const QString& cartella, const QString& prefisso);

/// Whether the package is a higher build of `versione` (such as "4.00"), or with `accettaVersioneSuperiore` a build
/// of a higher version.
bool ConfrontaVersionePacchetto(const QString& pacchetto, const QString& versione, const QString& build,
                                bool accettaVersioneSuperiore);

struct RichiestaAggiornamento {
    QString CartellaServer;    ///< With a final slash.
    QString CartellaProgramma; ///< With a final slash.
    QString Pacchetto;         ///< As `TrovaPacchettoRecente` gives it.
    QString NomeAggiornatore = "AggiornaKorvinePC";
    QString PrefissoPacchetto = "LastKorvinePC";
    QString CartellaTemporanea; ///< The staging folder, with a final slash; emptied before and after.
    QByteArray ChiavePubblica;  ///< 32 bytes.

    QString FilePacchetto() const { return PrefissoPacchetto + Pacchetto + ".zip"; }
    QString FileAggiornatore() const { return NomeAggiornatore + ".zip"; }
    QString ProgrammaPacchetto() const { return PrefissoPacchetto + Pacchetto + ".exe"; }
    QString ProgrammaAggiornatore() const { return NomeAggiornatore + ".exe"; }
};

/// Copies the remote folder's tree below `cartellaLocale`, but for the files whose names begin with the package's
/// or the update program's. A name without "." is a folder.
void ScaricaCartellaAggiornamento(TConnServer& server, const RichiestaAggiornamento& richiesta,
                                  const QString& cartellaRemota, const QString& cartellaLocale);

/// What the download worker does: the two archives, the signed list and the rest of the folder, into the staging
/// folder. Failures show later, as files that are missing or do not match.
void ScaricaFileAggiornamento(const ProfiloServer& profilo, const RichiestaAggiornamento& richiesta);

/// Verifies what was downloaded, unpacks the archives and moves the files into the program folder, then records the
/// package program in Korvine.ini [General] "AGG". A failure leaves the program folder untouched and says why.
Esito InstallaAggiornamento(const RichiestaAggiornamento& richiesta);

/// Downloads in `scarica` (which shows the update window while it runs the download), then installs. True when
/// both programs are ready in the program folder.
bool ScaricaInstallaAggiornamento(const RichiestaAggiornamento& richiesta,
                                  const std::function<void(const std::function<void()>&)>& scarica);

/// The check at start-up, for the running `versione` (such as "4.00") and `build`; it asks first, and says nothing
/// of a failure. True when the update program was started and this one must end.
bool VerificaAggiornamenti(TAggiornamentoServer& aggiornamento, const QString& versione, const QString& build);

} // namespace korvine
