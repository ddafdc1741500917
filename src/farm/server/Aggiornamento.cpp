/*
 * Looks on the software server for a newer package, downloads it into a staging folder, verifies
 * it and moves it into the program folder. VerificaAggiornamenti drives this at start-up: it asks
 * the user, then calls ScaricaInstallaAggiornamento, which runs ScaricaFileAggiornamento inside
 * the callback it was given and goes on to InstallaAggiornamento. The staging folder is what the
 * steps share: the signed list at its root, the downloads in "File/", the unpacked members in
 * "Estratti/". The list is checked before the download and again before the installation. Failures
 * travel back as Esito, and VerificaAggiornamenti shows them.
 */
#include "farm/server/Aggiornamento.h"

#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "farm/jobs/NomiServer.h"
#include "farm/jobs/imports/ServerGuida.h"
#include "farm/server/Trasloco.h"
#include "farm/server/ui/FinAggiornamento.h"
#include "platform/Archivi.h"
#include "platform/CartellaPrivata.h"
#include "platform/Conversioni.h"
#include "platform/File.h"
#include "platform/FirmaDigitale.h"
#include "platform/Percorsi.h"
#include "platform/Processi.h"
#include "platform/Testo.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <map>
#include <ranges>
#include <thread>

namespace korvine {
namespace {

/// Deeper folders are not copied: a server could otherwise lead the copy round a loop.
constexpr int ProfonditaMassima = 8;

// The downloads have a folder of their own so that the list and its signature, which lie beside
// it, are not among the files that VerificaScaricati expects to find in the list.
QString CartellaScaricati(const RichiestaAggiornamento& richiesta)
{
    return richiesta.CartellaTemporanea + "File/";
}

// Kept apart from the downloads because Installa takes every file found here, but leaves the two
// archives out when it goes through the downloads.
QString CartellaEstratti(const RichiestaAggiornamento& richiesta)
{
    return richiesta.CartellaTemporanea + "Estratti/";
}

// The list and the signature begin with the update program's name, so ScaricaAlbero passes over
// them when it meets them in the remote folder.
QString FileElenco(const RichiestaAggiornamento& richiesta)
{
    return richiesta.NomeAggiornatore + ".lst";
}

QString FileFirma(const RichiestaAggiornamento& richiesta)
{
    return richiesta.NomeAggiornatore + ".sig";
}

/// Fetches one file of the update, with its path below the update folder.
using ScaricoVoce = std::function<Esito(const QString& remoto, const QString& percorso)>;

// Walks the remote folder depth first and extends both paths in step: `locale` is empty at the
// top, so "a.txt" in the folder "Font" arrives as "Font/a.txt", the form in which the signed list
// names it. A folder that cannot be listed, or lies deeper than the limit, ends its branch without
// an error; if the list names a file in there, VerificaScaricati finds it missing and refuses the
// update.
Esito ScaricaAlbero(TConnServer& server, const RichiestaAggiornamento& richiesta, const QString& remota,
                    const QString& locale, int profondita, const ScaricoVoce& scarica)
{
    const Risultato<QStringList> nomi = server.ElencaCartella(remota);
    if (!nomi || profondita > ProfonditaMassima)
        return {};
    for (const QString& nome : *nomi) {
        // The name comes from the server and becomes part of a local path, so an unsuitable one is
        // passed over before it is joined to anything.
        if (!NomeServerSicuro(nome))
            continue;
        Esito esito;
        // The listing gives bare names, so the dot decides: "Font" is walked as a folder, "a.txt"
        // is downloaded. Names that begin like the update program or the package are left out
        // because the caller has already fetched the list, the signature and the two archives.
        if (!nome.contains(u'.'))
            esito =
                ScaricaAlbero(server, richiesta, remota + nome + u'/', locale + nome + u'/', profondita + 1, scarica);
        else if (!nome.startsWith(richiesta.NomeAggiornatore) && !nome.startsWith(richiesta.PrefissoPacchetto))
            esito = scarica(remota + nome, locale + nome);
        if (!esito)
            return esito;
    }
    return {};
}

/// The paths below a folder of every file in it, with "/" between folders.
QStringList FileSotto(const QString& cartella)
{
    QStringList file;
    // Hidden and system files are included so that nothing in a staged folder escapes the
    // comparison with the list or is left behind by the move.
    QDirIterator giro(cartella, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (giro.hasNext())
        file << QDir(cartella).relativeFilePath(giro.next());
    file.sort();
    return file;
}

// Judges each part between slashes as a name by itself. The split keeps empty parts, so a leading
// or doubled slash, or an empty path, is put to the same test instead of slipping past it.
bool PercorsoSicuro(const QString& percorso)
{
    const QStringList parti = percorso.split(u'/');
    return std::ranges::all_of(parti, NomeServerSicuro);
}

struct VoceElenco {
    QByteArray Impronta;
    // Empty when the line gives no size; the download is then capped by the request's own limit
    // alone.
    std::optional<qint64> Byte;
};
using ElencoFirmato = std::map<QString, VoceElenco>;

/// "DIGEST  PATH" or "DIGEST BYTES  PATH"; false when the line is neither.
bool LeggiVoce(const QByteArray& riga, ElencoFirmato& elenco)
{
    // 64 digest characters, two more before the path and at least one of path make 67. Testing the
    // length first also keeps the two index reads within the line.
    if (riga.size() < 67 || riga[64] != ' ')
        return false;
    VoceElenco voce{.Impronta = riga.left(64)};
    qsizetype inizio = 66;
    // With a size, as in a digest followed by " 1234  Font/a.txt", position 65 holds "1", the two
    // blanks are found at 69, the size is the 4 characters from 65 and the path begins at 71.
    // Without one, position 65 is itself a blank and the path begins at 66.
    if (riga[65] != ' ') {
        const qsizetype spazio = riga.indexOf("  ", 65);
        bool numero = false;
        voce.Byte = riga.mid(65, spazio - 65).toLongLong(&numero);
        if (spazio < 0 || !numero || *voce.Byte < 0)
            return false;
        inizio = spazio + 2;
    }
    // The list is split at line feeds, so one saved with CR LF leaves a carriage return at the end
    // of each path. A path that appears twice makes emplace fail and the line invalid: two digests
    // can't compete for one file.
    const QString percorso = QString::fromUtf8(riga.mid(inizio)).remove(u'\r');
    return PercorsoSicuro(percorso) && elenco.emplace(percorso, voce).second;
}

/// The digests of the signed list, by path.
Risultato<ElencoFirmato> LeggiElencoFirmato(const RichiestaAggiornamento& richiesta)
{
    // A key that is missing or of the wrong length ends here with a message of its own, before any
    // file is read.
    if (richiesta.ChiavePubblica.size() != LunghezzaChiaveFirma)
        return Errore("Manca la chiave pubblica che verifica gli aggiornamenti");
    const Risultato<QByteArray> elenco = LeggiFile(richiesta.CartellaTemporanea + FileElenco(richiesta));
    const Risultato<QByteArray> firma = LeggiFile(richiesta.CartellaTemporanea + FileFirma(richiesta));
    // The signature covers the list's bytes exactly as stored, so it is checked on the raw content
    // and before a single line is interpreted. Only the signature is trimmed, to drop the line end
    // around its base64.
    if (!elenco || !firma ||
        !VerificaFirma(*elenco, QByteArray::fromBase64(firma->trimmed()), richiesta.ChiavePubblica))
        return Errore("La firma dell'aggiornamento manca o non è valida");
    ElencoFirmato impronte;
    // The split yields an empty piece after the last line feed, which is skipped like any blank
    // line; one line that can't be read refuses the whole list.
    for (const QByteArray& riga : elenco->split('\n'))
        if (!riga.trimmed().isEmpty() && !LeggiVoce(riga, impronte))
            return Errore(
                TraduciFormato("Riga non valida nell'elenco dell'aggiornamento: %.60s", QString::fromUtf8(riga)));
    return impronte;
}

// Compares in both directions: the first loop finds files that are unlisted or altered, the second
// finds listed files that did not arrive. The list is read from the staging folder again, so
// InstallaAggiornamento does not depend on what the download step concluded.
Esito VerificaScaricati(const RichiestaAggiornamento& richiesta)
{
    const Risultato<ElencoFirmato> impronte = LeggiElencoFirmato(richiesta);
    if (!impronte)
        return Errore(impronte.Motivo());
    const QStringList scaricati = FileSotto(CartellaScaricati(richiesta));
    for (const QString& file : scaricati) {
        const auto voce = impronte->find(file);
        // The test for a missing entry must come first, since the digest is read through the
        // iterator.
        if (voce == impronte->end() || ImprontaFile(CartellaScaricati(richiesta) + file) != voce->second.Impronta)
            return Errore(TraduciFormato("Il file %s dell'aggiornamento non corrisponde all'elenco firmato", file));
    }
    for (const auto& [file, impronta] : *impronte)
        if (!scaricati.contains(file))
            return Errore(TraduciFormato("Manca il file %s dell'aggiornamento", file));
    // The loop above has shown that every listed file is present, so finding the two archives in
    // the list is enough for Installa to go on and unpack them.
    for (const QString& archivio : {richiesta.FilePacchetto(), richiesta.FileAggiornatore()})
        if (!impronte->contains(archivio))
            return Errore(TraduciFormato("Manca il file %s dell'aggiornamento", archivio));
    return {};
}

/// Where each bare name already taken in the folder of the unpacked members came from: its archive and its path.
using NomiEstratti = std::map<QString, std::pair<QString, QString>>;

/// The members of both packages go into one folder by their bare names, each written as it is read: a member stored
/// under a folder that leaves the archive, or one that comes to a name that a member of either package took (which
/// would leave the later in place of the earlier), make the whole update bad.
Esito Estrai(const RichiestaAggiornamento& richiesta, const QString& archivio, const QString& programma,
             NomiEstratti& nomi)
{
    const Esito letto =
        PercorriArchivio(CartellaScaricati(richiesta) + archivio, {}, [&](VoceArchivio&& voce) -> Esito {
            // Backslashes are turned first, so that "a\..\b.txt" becomes "a/../b.txt" and its ".."
            // is seen by the split at slashes.
            const QString percorso = QString(voce.Percorso).replace(u'\\', u'/');
            if (percorso.startsWith(u'/') || percorso.split(u'/').contains(u"..") || !voce.NomeSicuro)
                return Errore(TraduciFormato("L'archivio %s contiene il percorso non consentito %s", archivio,
                                             TestoVisibile(percorso)));
            // The key is case-folded because "Leggimi.txt" and "LEGGIMI.TXT" are one file on a
            // file system that ignores case. Installa passes the same map for both archives, so a
            // clash between them is found too; a failed emplace keeps the earlier entry, which the
            // message then names.
            if (const auto [gemello, nuovo] = nomi.emplace(voce.Nome.toCaseFolded(), std::pair(archivio, percorso));
                !nuovo) {
                const auto& [suoArchivio, suoPercorso] = gemello->second;
                if (suoArchivio == archivio)
                    return Errore(TraduciFormato(
                        "Nell'archivio %s i file %s e %s andrebbero allo stesso nome: non viene installato", archivio,
                        TestoVisibile(suoPercorso), TestoVisibile(percorso)));
                return Errore(TraduciFormato("Il file %s dell'archivio %s andrebbe allo stesso nome del file %s "
                                             "dell'archivio %s: non viene installato",
                                             TestoVisibile(percorso), archivio, TestoVisibile(suoPercorso),
                                             suoArchivio));
            }
            return ScriviFile(CartellaEstratti(richiesta) + voce.Nome, voce.Contenuto);
        });
    if (!letto)
        return letto;
    const QString estratto = CartellaEstratti(richiesta) + programma;
    // The archive must yield the program named after it: one of the two is recorded in the
    // settings and the other is started when the installation is done.
    if (!EsisteFile(estratto))
        return Errore(TraduciFormato("L'archivio %s non contiene %s", archivio, programma));
    // The member was written as plain data; the execute bits are added to the permissions it has,
    // or the system could refuse to start it.
    QFile(estratto).setPermissions(QFile(estratto).permissions() | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
    return {};
}

// The steps go from checking to changing: verify the downloads, unpack both archives inside the
// staging folder, register every file with the move, then carry it out with Esegui. Keep new
// checks ahead of that last call.
Esito Installa(const RichiestaAggiornamento& richiesta)
{
    if (const Esito verificati = VerificaScaricati(richiesta); !verificati)
        return verificati;
    if (const Esito creata = CreaCartella(CartellaEstratti(richiesta)); !creata)
        return creata;
    NomiEstratti nomi;
    for (const auto& [archivio, programma] :
         {std::pair(richiesta.FilePacchetto(), richiesta.ProgrammaPacchetto()),
          std::pair(richiesta.FileAggiornatore(), richiesta.ProgrammaAggiornatore())})
        if (const Esito estratto = Estrai(richiesta, archivio, programma, nomi); !estratto)
            return estratto;

    // Only now that the update is verified may the old packages go: aside, until every new file is in place.
    Trasloco trasloco(richiesta.CartellaProgramma, richiesta.CartellaTemporanea + "Riserva/",
                      richiesta.CartellaTemporanea);
    for (const QString& vecchio : {richiesta.FilePacchetto(), richiesta.FileAggiornatore()})
        trasloco.Ritira(vecchio);
    // Paths are relative to the folder searched, so the same text serves as the destination:
    // "File/Font/a.txt" in the staging folder goes to "Font/a.txt" in the program folder. The two
    // archives stay behind, since their members are registered below.
    for (const QString& file : FileSotto(CartellaScaricati(richiesta)))
        if (file != richiesta.FilePacchetto() && file != richiesta.FileAggiornatore())
            if (const Esito previsto = trasloco.Prevedi(CartellaScaricati(richiesta) + file, file); !previsto)
                return previsto;
    for (const QString& file : FileSotto(CartellaEstratti(richiesta)))
        if (const Esito previsto = trasloco.Prevedi(CartellaEstratti(richiesta) + file, file); !previsto)
            return previsto;
    // The setting is handed to the move instead of being written after it, so one Esito answers
    // for both the files and the setting.
    return trasloco.Esegui({.FileIni = richiesta.CartellaProgramma + NomeFileIniProgramma,
                            .Sezione = "General",
                            .Chiave = "AGG",
                            .Valore = richiesta.CartellaProgramma + richiesta.ProgrammaPacchetto()});
}

// Shared by the creation of the staging folder and the search for abandoned ones; if the two
// differed, leftovers would no longer be recognised.
constexpr QLatin1StringView PrefissoStaging("Aggiornamento-");

/// Drops the staging folders that a kill during a download left in the program folder; while a record of a move is
/// there, its own waits for the next start to take it up.
void EliminaStagingLasciati(const QString& programma)
{
    if (QFileInfo::exists(FileRegistroTrasloco(programma)))
        return;
    const QDir cartella(programma);
    // Six question marks match exactly six characters after the prefix, so a folder named
    // "Aggiornamento-note" is left alone. A folder that can't be removed does not stop the update.
    for (const QString& nome :
         cartella.entryList({PrefissoStaging + "??????"}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
        std::ignore = EliminaCartellaPrivata(BarraFinale(cartella.filePath(nome)));
}

// Qt's decoder skips characters that are not base64 instead of failing, so a damaged setting shows
// up as a wrong length; callers must compare the size with LunghezzaChiaveFirma.
QByteArray ChiavePubblicaAggiornamenti()
{
    return QByteArray::fromBase64(IniProgramma().LeggiTesto("Aggiornamenti", "ChiavePubblica").toLatin1());
}

} // namespace

bool EliminaFileConAttesa(const QString& cartella, const QString& nome)
{
    // An empty name would otherwise point at a file called just ".exe".
    if (nome.isEmpty())
        return false;
    const QString percorso = BarraFinale(cartella) + nome + ".exe";
    // A program that is just closing can still hold its file. Each failed attempt is followed by a
    // one-second sleep on the calling thread, about three seconds at worst; a file that isn't
    // there costs no wait and counts as gone.
    for (int tentativi = 0; EsisteFile(percorso) && tentativi < 3; ++tentativi) {
        std::ignore = EliminaFile(percorso);
        if (EsisteFile(percorso))
            std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    return !EsisteFile(percorso);
}

QString TrovaPacchettoRecente(TConnServer& server, const QString& cartella, const QString& prefisso)
{
    const Risultato<QStringList> nomi = server.ElencaCartella(cartella);
    if (!nomi)
        return {};
    QString trovato;
    for (const QString& nome : *nomi) {
        // Compares the whole text before the first "_", so a longer name that merely begins with
        // the prefix does not match.
        if (CampoStringa(nome, 1, "_") != prefisso)
            continue;
        // With two packages there is no telling which is meant; the empty result makes
        // ConfrontaVersionePacchetto answer false.
        if (!trovato.isEmpty())
            return {};
        // "LastKorvinePC_400_78.zip" is cut at its first dot, then loses the 13 characters of the
        // prefix, which leaves "_400_78".
        trovato = nome.section(u'.', 0, 0).mid(prefisso.size());
    }
    return trovato;
}

bool ConfrontaVersionePacchetto(const QString& pacchetto, const QString& versione, const QString& build,
                                bool accettaVersioneSuperiore)
{
    if (pacchetto.isEmpty())
        return false;
    // "4.00" becomes 400. "_400_78" begins with a separator, so its first field is empty, the
    // second is the version 400 and the third the build 78: newer than build 77, not than 78.
    // Versions compare as whole numbers, so both sides need the same count of digits: "4.1" would
    // give 41, below 400.
    const int v = ConvertiIntero(QString(versione).remove(u'.'));
    const int pv = ConvertiIntero(CampoStringa(pacchetto, 2, "_"));
    const int pb = ConvertiIntero(CampoStringa(pacchetto, 3, "_"));
    if (pv > v && pb >= 1 && accettaVersioneSuperiore)
        return true;
    return pv == v && pb > ConvertiIntero(build);
}

Esito ScaricaFileAggiornamento(const ProfiloServer& profilo, const RichiestaAggiornamento& richiesta,
                               std::stop_token arresto)
{
    // The loops below do not test the stop token; the connection holds it, and a failed transfer
    // ends them through its Esito.
    TConnServer server(profilo, std::move(arresto));
    for (const QString& nome : {FileElenco(richiesta), FileFirma(richiesta)})
        if (const Esito scaricato =
                server.ScaricaFile(richiesta.CartellaServer + nome, richiesta.CartellaTemporanea + nome);
            !scaricato)
            return scaricato;
    const Risultato<ElencoFirmato> elenco = LeggiElencoFirmato(richiesta);
    if (!elenco)
        return Errore(elenco.Motivo());
    // A file that the list does not name is an error, not something to skip: it ends the download
    // and with it the update.
    const ScaricoVoce scarica = [&](const QString& remoto, const QString& percorso) -> Esito {
        const auto voce = elenco->find(percorso);
        if (voce == elenco->end())
            return Errore(TraduciFormato("Il file %s dell'aggiornamento non corrisponde all'elenco firmato", percorso));
        LimitiScarico limiti = richiesta.LimitiFile;
        // The listed size can lower the cap but not raise it: a file listed with 5000 bytes is
        // capped at 5000, and one without a size keeps the request's limit.
        limiti.MassimoByte = std::min(limiti.MassimoByte, voce->second.Byte.value_or(limiti.MassimoByte));
        return server.ScaricaFile(remoto, CartellaScaricati(richiesta) + percorso, true, limiti);
    };
    // The archives are fetched by name because ScaricaAlbero leaves out names with their prefixes.
    for (const QString& nome : {richiesta.FilePacchetto(), richiesta.FileAggiornatore()})
        if (const Esito scaricato = scarica(richiesta.CartellaServer + nome, nome); !scaricato)
            return scaricato;
    return ScaricaAlbero(server, richiesta, richiesta.CartellaServer, {}, 0, scarica);
}

// A staging folder that fails the check is left as it is, since it may belong to someone else.
// Once it has passed, it is removed whether the installation succeeds or not, and the result of
// Installa is what the caller gets.
Esito InstallaAggiornamento(const RichiestaAggiornamento& richiesta)
{
    if (richiesta.CartellaTemporanea.isEmpty())
        return Errore("Manca la cartella temporanea dell'aggiornamento");
    if (const Esito privata = VerificaCartellaPrivata(richiesta.CartellaTemporanea); !privata)
        return privata;
    const Esito esito = Installa(richiesta);
    std::ignore = EliminaCartellaPrivata(richiesta.CartellaTemporanea);
    return esito;
}

Esito ScaricaInstallaAggiornamento(const RichiestaAggiornamento& richiesta, const Scarico& scarica)
{
    // An empty staging folder would be the current one, which is emptied below.
    if (richiesta.CartellaTemporanea.isEmpty())
        return Errore("Manca la cartella temporanea dell'aggiornamento");
    if (richiesta.Pacchetto.isEmpty() || richiesta.NomeAggiornatore.isEmpty())
        return Errore("Manca il pacchetto dell'aggiornamento");
    // These names contain text taken from the server's listing and become local paths and the
    // program to be started, so they are checked before the first of them is used.
    const QStringList nomi{richiesta.FilePacchetto(), richiesta.FileAggiornatore(), richiesta.ProgrammaPacchetto(),
                           richiesta.ProgrammaAggiornatore()};
    for (const QString& nome : nomi)
        if (!NomeServerSicuro(nome))
            return Errore(TraduciFormato("Nome di file non valido: %s", TestoVisibile(nome)));
    // A link or another's folder in its place is refused before anything in it is removed.
    if (const Esito tolta = EliminaCartellaPrivata(richiesta.CartellaTemporanea); !tolta)
        return tolta;
    // The caller may have created the folder already; removing and creating it again ensures that
    // the download begins with nothing in it.
    if (const Esito creata = CreaCartellaSoloUtente(richiesta.CartellaTemporanea); !creata)
        return creata;
    if (const Esito creata = CreaCartella(CartellaScaricati(richiesta)); !creata)
        return creata;
    const ProfiloServer profilo = ServerSoftware();
    // Stands if `scarica` returns without running the job. The job writes to this variable by
    // reference, so `scarica` must not return before the job has ended.
    Esito scaricato = Errore("Operazione annullata");
    scarica([&](std::stop_token arresto) {
        scaricato = ScaricaFileAggiornamento(profilo, richiesta, arresto);
        // Needed besides the result: ScaricaAlbero takes a listing that fails for the end of a
        // branch, so a download that was stopped can still come back as a success.
        if (arresto.stop_requested())
            scaricato = Errore("Operazione annullata");
    });
    if (!scaricato) {
        std::ignore = EliminaCartellaPrivata(richiesta.CartellaTemporanea);
        return scaricato;
    }
    return InstallaAggiornamento(richiesta);
}

bool VerificaAggiornamenti(TAggiornamentoServer& aggiornamento, const QString& versione, const QString& build)
{
    // Skips the whole check, including the removal of the old update program below.
    if (IniProgramma().LeggiBooleano("General", "IgnoreAgg"))
        return false;
    // Removes the update program that an earlier update left behind; its result does not matter to
    // the check.
    std::ignore = EliminaFileConAttesa(Programma.CartellaProgramma, aggiornamento.NomeAggiornatore);
    const ProfiloServer profilo = ServerSoftware();
    const QByteArray chiave = ChiavePubblicaAggiornamenti();
    // Without a host there is nowhere to look, and without a usable key the update would be
    // refused in the end, so the user is not asked.
    if (profilo.Host.isEmpty() || chiave.size() != LunghezzaChiaveFirma)
        return false;
    TConnServer server(profilo);
    // The package found and the verdict are stored in the caller's object, where they remain even
    // if the user declines.
    aggiornamento.UltimoPacchetto =
        TrovaPacchettoRecente(server, aggiornamento.CartellaAggiornamenti, aggiornamento.PrefissoPacchetto);
    // The false keeps start-up to builds of the running version: "_410_1" is not offered to 4.00.
    aggiornamento.NuovaVersione = ConfrontaVersionePacchetto(aggiornamento.UltimoPacchetto, versione, build, false);
    if (!aggiornamento.NuovaVersione ||
        MostraMessaggioDomanda(TraduciStringa("È stata trovata una nuova versione! Si desidera scaricarla?")) !=
            Risposta::Si)
        return false;
    // Staged in the program folder, under a name of its own: a temporary folder that others share could lead the
    // staging elsewhere, and a move within one disk is one rename.
    EliminaStagingLasciati(Programma.CartellaProgramma);
    const Risultato<QString> staging = CreaCartellaPrivata(Programma.CartellaProgramma, PrefissoStaging);
    if (!staging) {
        MostraErrore(
            TraduciFormato("L'aggiornamento è stato rifiutato e non è stato installato nulla.\n%s", staging.Motivo()));
        return false;
    }
    const RichiestaAggiornamento richiesta{.CartellaServer = aggiornamento.CartellaAggiornamenti,
                                           .CartellaProgramma = Programma.CartellaProgramma,
                                           .Pacchetto = aggiornamento.UltimoPacchetto,
                                           .NomeAggiornatore = aggiornamento.NomeAggiornatore,
                                           .PrefissoPacchetto = aggiornamento.PrefissoPacchetto,
                                           .CartellaTemporanea = *staging,
                                           .ChiavePubblica = chiave};
    bool annullato = false;
    const Esito installato =
        ScaricaInstallaAggiornamento(richiesta, [&](const std::function<void(std::stop_token)>& lavoro) {
            // The window's false answer marks a stop by the user, who then gets no error message
            // for it.
            annullato = !MostraFinAggiornamento(lavoro);
        });
    // Repeated here because ScaricaInstallaAggiornamento returns without removing the folder when
    // it refuses a name.
    std::ignore = EliminaCartellaPrivata(*staging);
    if (!installato) {
        if (!annullato)
            MostraErrore(TraduciFormato("L'aggiornamento è stato rifiutato e non è stato installato nulla.\n%s",
                                        installato.Motivo()));
        return false;
    }
    // The new files are already in place by now; if the process can't be started, the result is
    // false and the present program carries on.
    return bool(AvviaProcesso({.Programma = richiesta.CartellaProgramma + richiesta.ProgrammaAggiornatore(),
                               .Cartella = richiesta.CartellaProgramma}));
}

} // namespace korvine
