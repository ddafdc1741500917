// The program's updates: found on the software server at start-up, downloaded, verified and handed to the update
// program.
//
// The update folder holds the package LastKorvinePC_<version>_<build>.zip (with the package program of that name and
// ".exe"), AggiornaKorvinePC.zip (with AggiornaKorvinePC.exe, the update program), any other files and folders to be
// copied into the program folder, and the signed list of all of them:
//
//   AggiornaKorvinePC.lst   UTF-8, one line a file: the SHA-256 of its bytes in lower-case hexadecimal, two blanks,
//                           and its path below the update folder with "/" between folders (as `sha256sum` prints
//                           it). Between the digest and the two blanks may stand a blank and the file's size in
//                           bytes, which then caps its download. Blank lines are skipped. Neither list file is listed.
//   AggiornaKorvinePC.sig   the Ed25519 signature of the list's exact bytes, 64 bytes in base64 on one line.
//
// The public key is Korvine.ini [Aggiornamenti] "ChiavePubblica", 32 bytes in base64; without one nothing is
// installed. Everything is downloaded into a staging folder of the program folder's own under a random name, the
// signed list first: once its signature holds, only the
// files that it lists come down, each capped by its size. Only when every file downloaded is listed with its digest
// and every file listed was downloaded are the archives unpacked there and the files moved into the program folder,
// all of them or, when one move fails, none (`Trasloco.h`: a move that a kill cuts short is finished or undone at the
// next start). Old packages of the same names leave the program folder only then. The archives never reach it.
#pragma once

#include "farm/jobs/AggiornamentoServer.h"
#include "platform/ConnessioneFtp.h"

#include <functional>
#include <stop_token>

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
    /// The staging folder, with a final slash: made afresh for this user alone and removed after; a link or another's
    /// folder in its place refuses the update, and nothing in it is removed.
    QString CartellaTemporanea;
    QByteArray ChiavePubblica; ///< 32 bytes.
    /// For each file; the size that the signed list gives caps it further.
    LimitiScarico LimitiFile{.MassimoByte = qint64(1) << 30, .Scadenza = std::chrono::minutes(30)};

    QString FilePacchetto() const { return PrefissoPacchetto + Pacchetto + ".zip"; }
    QString FileAggiornatore() const { return NomeAggiornatore + ".zip"; }
    QString ProgrammaPacchetto() const { return PrefissoPacchetto + Pacchetto + ".exe"; }
    QString ProgrammaAggiornatore() const { return NomeAggiornatore + ".exe"; }
};

/// What the download worker does: the signed list, then the two archives and the rest of the folder that it lists,
/// into the staging folder. It stops at the first failure, or when `arresto` asks.
Esito ScaricaFileAggiornamento(const ProfiloServer& profilo, const RichiestaAggiornamento& richiesta,
                               std::stop_token arresto);

/// Verifies what was downloaded, unpacks the archives and moves the files into the program folder, then records the
/// package program in Korvine.ini [General] "AGG". A failure leaves the program folder untouched and says why.
Esito InstallaAggiornamento(const RichiestaAggiornamento& richiesta);

/// Runs the download that it is handed, while the update window shows, on a worker thread.
using Scarico = std::function<void(const std::function<void(std::stop_token)>&)>;

/// Downloads in `scarica`, then installs. Succeeds when both programs are ready in the program folder; a failure,
/// a stop among them, leaves nothing staged and the program folder as it was.
Esito ScaricaInstallaAggiornamento(const RichiestaAggiornamento& richiesta, const Scarico& scarica);

/// The check at start-up, for the running `versione` (such as "4.00") and `build`; it asks first, and says why an
/// update that the user accepted was refused. True when the update program was started and this one must end.
bool VerificaAggiornamenti(TAggiornamentoServer& aggiornamento, const QString& versione, const QString& build);

} // namespace korvine
