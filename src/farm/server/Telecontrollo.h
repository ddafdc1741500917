// What the telecontrol window and its download thread share: the machine folder's layout on the remote-control
// server, the account, and the flags that the two exchange.
#pragma once

#include "platform/ConnessioneFtp.h"

#include <array>

namespace korvine {

/// The files of a machine folder, in the order of a download cycle.
enum class FileMacchina { Immagine, Info, Posizione, FunzioneC, FunzioneD, Extra, FunzioneF };
inline constexpr int NumeroFileMacchina = 7;

/// The names of a machine folder's layout.
struct TScreenShotServer {
    QString CartellaUtenti; ///< absolute, with a final slash
    QString FileImmagine = "image.jpg";
    QString FileInfo = "info.json";
    QString FilePosizione = "position.json";
    QString FileFunzioneC = "funzioneC.json";
    QString FileFunzioneD = "funzioneD.json";
    QString FileExtra = "extra.json";
    QString FileFunzioneF = "funzioneF.json";

    QString Nome(FileMacchina file) const;
    /// Relative to the user's folder: "Blocco 1/image.jpg", or "funzioneF.json" for the settings.
    QString PercorsoRemoto(FileMacchina file) const;
};

/// From the section "Telecontrollo" of Korvine.ini: "Host", "Porta", "Utente", "RichiediTLS", "CartellaUtenti",
/// "IndirizzoMappa"; the password is the secret "PasswordTelecontrollo".
struct ImpostazioniTelecontrollo {
    ProfiloServer Server;
    TScreenShotServer Layout;
    /// The map service's base address, as "https://maps.example"; empty for no map.
    QString IndirizzoMappa;
};

/// Main thread only: it reads the keychain.
ImpostazioniTelecontrollo LeggiImpostazioniTelecontrollo();

/// Shared by the window and the download thread, and reached only under its lock.
struct StatoScarico {
    /// One per file: set while the thread replaces its local copy, so that nobody reads it meanwhile.
    std::array<bool, NumeroFileMacchina> InScarico{};
    bool SenzaCollegamento = false;
    /// funzioneF.json is to be fetched; it stays asked for until a fetch succeeds.
    bool RichiestaFunzioneF = false;
    /// A fetch succeeded, and the window has not yet read the settings from it.
    bool FunzioneFArrivata = false;
    /// funzioneF.json is to be sent. Cleared as the upload starts and set again if it fails.
    bool InvioFunzioneF = false;
    /// The settings that the thread may send are those of this folder's machine: they were read from it.
    bool ImpostazioniLette = false;
    /// The last fetch of funzioneF.json found the machine's folder without it.
    bool FunzioneFMancante = false;
    /// Why the last fetch of funzioneF.json failed otherwise (a server that stalled, a refusal); empty when not.
    QString MotivoFunzioneF;
    /// The last upload of funzioneF.json failed, and why; the next cycle tries again.
    bool InvioFallito = false;
    QString MotivoInvio;
    /// Counts the sends made ready by the window: each cuts the thread's pause short, but a send that failed
    /// waits for the next cycle.
    int InviiPronti = 0;
    /// Milliseconds; 0 until info.json gives it.
    int PeriodoAggiornamento = 0;
    /// The last cycle's log line, and how many cycles have ended.
    QString Registro;
    int Cicli = 0;

    bool Occupato(FileMacchina file) const { return InScarico[static_cast<int>(file)]; }
};

} // namespace korvine
