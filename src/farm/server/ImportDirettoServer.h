// The guidance system's customer folders on the software server: the machines' work coming in, field maps going
// out, the customer's machine list, and the real-time view of today's work.
//
// The base folder (`CartellaGuidaServer`) holds DraveltList.INI, a section a customer: keys M_n give the customer's
// computers ("name;PC code;..."; the first one's code names the customer's folder), keys T_n its machines
// ("name;code;field"). Below it each customer has a folder, and in it a folder for each machine.
#pragma once

#include "platform/ConnessioneFtp.h"
#include "platform/FileIni.h"

#include <vector>

namespace korvine {

struct MacchinaCliente {
    QString Nome;
    QString Codice;
    QString Appezzamento;

    bool operator==(const MacchinaCliente&) const = default;
};

/// What the dialog knows of the server. All folders end with a slash.
struct StatoImportServer {
    QString CodicePC;
    QString CartellaCliente; ///< The base folder until the customer is known.
    QString CartellaMacchina;
    bool ClienteTrovato = false;
    /// The customer's code when it would not stay a folder of its own, to be named to the user.
    QString ClienteRifiutato;
    std::vector<MacchinaCliente> Macchine;
    /// "customer;name;code;field" for the machines of every other customer.
    QStringList MacchineAltriClienti;
    QStringList MacchineServer; ///< The machine folders of the customer.
    QString MacchinaCorrente;
    QStringList FileMacchina;    ///< The work files of the current machine.
    QStringList FileSelezionati; ///< Ticked, of one machine: tracks first.
    /// Machine folders and work files of the server left out for their names, each a message for the user, not told
    /// yet; `Detti` keeps those told, so that each is told once.
    QStringList Tralasciati;
    QStringList Detti;

    /// The messages not told yet, which count as told from now on.
    QStringList PrendiTralasciati();
};

/// The customer of this computer in the server's list, DraveltList.INI: its folder and its machines. False, with no
/// customer, when no section or more than one names the computer, or the customer's code is not a safe folder name
/// (it is then kept in `ClienteRifiutato`).
bool LeggiElencoClienti(const FileIni& elenco, StatoImportServer& stato);

/// The customer of this computer: its folder and its machines. False, with no customer, when the list cannot be
/// had, no section or more than one names the computer, or the customer's code is not a safe folder name.
bool ApriCartellaCliente(TConnServer& server, StatoImportServer& stato);

/// The customer's machine folders; the first becomes the current machine. False when there is none. One whose name
/// is refused is left out and noted.
bool ElencaMacchineServer(TConnServer& server, StatoImportServer& stato);
/// The work files of a remote folder. One whose name is refused is left out and noted in `stato`.
QStringList ElencaFileLavorazione(TConnServer& server, const QString& cartella, StatoImportServer& stato);
/// Makes `macchina` current and lists its files, none ticked.
void MostraFileLavorazione(TConnServer& server, StatoImportServer& stato, const QString& macchina);

/// Ticks or unticks a file. Only files of the machine of the first ticked one stay ticked.
void SpuntaFileLavorazione(StatoImportServer& stato, const QString& nome, bool spuntato);

/// Uploads the work files among `file` (local paths) into their machines' folders, up to the first failure. One whose
/// machine code cannot name a folder is left out and noted in `stato`.
Esito CaricaMappeSuServer(TConnServer& server, StatoImportServer& stato, const QStringList& file);
/// Deletes the ticked files, and the machine's folder when it is left empty. False when any delete failed.
bool EliminaFileSelezionati(TConnServer& server, StatoImportServer& stato);
/// Downloads the ticked files and combines them; what a drawing held that the list cannot is noted in `stato`.
Risultato<QStringList> ScaricaLavorazioni(TConnServer& server, StatoImportServer& stato);
/// Writes the combined list as the machine's work file in the temporary folder, lets the job manager import it as
/// a map job, and draws the plan.
void ImportaLavorazioni(const QString& codiceMacchina, const QStringList& elenco);

/// The complaint about a machine as edited, or nothing; `riga` is the row being changed, -1 for a new one.
QString ControllaMacchina(const StatoImportServer& stato, const MacchinaCliente& macchina, int riga);
/// Replaces the T keys of the computer's section of the server's list with the machines, and keeps all else.
Esito SalvaElencoMacchine(TConnServer& server, const StatoImportServer& stato);

/// Today's work of every machine, as one list; `oggi` is yyyymmdd. Fails when no machine worked today or any
/// download failed or a file was bad. What a drawing held that the list cannot is noted in `stato`.
Risultato<QStringList> LavorazioniDiOggi(const ProfiloServer& profilo, StatoImportServer& stato, const QString& oggi);

struct ImpostazioniImportServer {
    QString Percorso; ///< Of the maps to upload; the program folder when the stored one is missing.
    int Minuti = 5;   ///< Between two real-time downloads, 5 to 240.
};

ImpostazioniImportServer CaricaImpostazioniServer();
Esito SalvaImpostazioniServer(const ImpostazioniImportServer& impostazioni);

inline constexpr int MinutiMinimi = 5;
inline constexpr int MinutiMassimi = 240;

} // namespace korvine
