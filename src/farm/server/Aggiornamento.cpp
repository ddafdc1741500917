#include "farm/server/Aggiornamento.h"

#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "farm/jobs/imports/ServerGuida.h"
#include "farm/server/NomiServer.h"
#include "farm/server/ui/FinAggiornamento.h"
#include "platform/Archivi.h"
#include "platform/Conversioni.h"
#include "platform/File.h"
#include "platform/FirmaDigitale.h"
#include "platform/Percorsi.h"
#include "platform/Processi.h"
#include "platform/Testo.h"

#include <QDir>
#include <QDirIterator>

#include <map>
#include <thread>

namespace korvine {
namespace {

/// Deeper folders are not copied: a server could otherwise lead the copy round a loop.
constexpr int ProfonditaMassima = 8;

QString CartellaScaricati(const RichiestaAggiornamento& richiesta)
{
    return richiesta.CartellaTemporanea + "File/";
}

QString CartellaEstratti(const RichiestaAggiornamento& richiesta)
{
    return richiesta.CartellaTemporanea + "Estratti/";
}

QString FileElenco(const RichiestaAggiornamento& richiesta)
{
    return richiesta.NomeAggiornatore + ".lst";
}

QString FileFirma(const RichiestaAggiornamento& richiesta)
{
    return richiesta.NomeAggiornatore + ".sig";
}

void ScaricaAlbero(TConnServer& server, const RichiestaAggiornamento& richiesta, const QString& remota,
                   const QString& locale, int profondita)
{
    const Risultato<QStringList> nomi = server.ElencaCartella(remota);
    if (!nomi || profondita > ProfonditaMassima)
        return;
    for (const QString& nome : *nomi) {
        if (!NomeServerSicuro(nome))
            continue;
        if (!nome.contains(u'.'))
            ScaricaAlbero(server, richiesta, remota + nome + u'/', locale + nome + u'/', profondita + 1);
        else if (!nome.startsWith(richiesta.NomeAggiornatore) && !nome.startsWith(richiesta.PrefissoPacchetto))
            std::ignore = server.ScaricaFile(remota + nome, locale + nome);
    }
}

/// The paths below a folder of every file in it, with "/" between folders.
QStringList FileSotto(const QString& cartella)
{
    QStringList file;
    QDirIterator giro(cartella, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (giro.hasNext())
        file << QDir(cartella).relativeFilePath(giro.next());
    return file;
}

bool PercorsoSicuro(const QString& percorso)
{
    const QStringList parti = percorso.split(u'/');
    return std::ranges::all_of(parti, NomeServerSicuro);
}

/// The digests of the signed list, by path.
Risultato<std::map<QString, QByteArray>> LeggiElencoFirmato(const RichiestaAggiornamento& richiesta)
{
    if (richiesta.ChiavePubblica.size() != LunghezzaChiaveFirma)
        return Errore("Manca la chiave pubblica che verifica gli aggiornamenti");
    const Risultato<QByteArray> elenco = LeggiFile(richiesta.CartellaTemporanea + FileElenco(richiesta));
    const Risultato<QByteArray> firma = LeggiFile(richiesta.CartellaTemporanea + FileFirma(richiesta));
    if (!elenco || !firma ||
        !VerificaFirma(*elenco, QByteArray::fromBase64(firma->trimmed()), richiesta.ChiavePubblica))
        return Errore("La firma dell'aggiornamento manca o non è valida");
    std::map<QString, QByteArray> impronte;
    for (const QByteArray& riga : elenco->split('\n')) {
        if (riga.trimmed().isEmpty())
            continue;
        const qsizetype spazio = riga.indexOf("  ");
        const QByteArray impronta = riga.left(spazio);
        const QString percorso = QString::fromUtf8(riga.mid(spazio + 2)).remove(u'\r');
        if (spazio != 64 || !PercorsoSicuro(percorso) || !impronte.emplace(percorso, impronta).second)
            return Errore(
                TraduciFormato("Riga non valida nell'elenco dell'aggiornamento: %.60s", QString::fromUtf8(riga)));
    }
    return impronte;
}

Esito VerificaScaricati(const RichiestaAggiornamento& richiesta)
{
    const Risultato<std::map<QString, QByteArray>> impronte = LeggiElencoFirmato(richiesta);
    if (!impronte)
        return Errore(impronte.Motivo());
    const QStringList scaricati = FileSotto(CartellaScaricati(richiesta));
    for (const QString& file : scaricati) {
        const auto voce = impronte->find(file);
        if (voce == impronte->end() || ImprontaFile(CartellaScaricati(richiesta) + file) != voce->second)
            return Errore(TraduciFormato("Il file %s dell'aggiornamento non corrisponde all'elenco firmato", file));
    }
    for (const auto& [file, impronta] : *impronte)
        if (!scaricati.contains(file))
            return Errore(TraduciFormato("Manca il file %s dell'aggiornamento", file));
    for (const QString& archivio : {richiesta.FilePacchetto(), richiesta.FileAggiornatore()})
        if (!impronte->contains(archivio))
            return Errore(TraduciFormato("Manca il file %s dell'aggiornamento", archivio));
    return {};
}

/// Members stored under a folder that leaves the archive make the whole archive bad.
Esito Estrai(const RichiestaAggiornamento& richiesta, const QString& archivio, const QString& programma)
{
    const Risultato<std::vector<VoceArchivio>> voci = LeggiArchivio(CartellaScaricati(richiesta) + archivio);
    if (!voci)
        return Errore(voci.Motivo());
    for (const VoceArchivio& voce : *voci) {
        const QString percorso = QString(voce.Percorso).replace(u'\\', u'/');
        if (percorso.startsWith(u'/') || percorso.split(u'/').contains(u".."))
            return Errore(TraduciFormato("L'archivio %s contiene il percorso non consentito %s", archivio, percorso));
        if (const Esito scritto = ScriviFile(CartellaEstratti(richiesta) + voce.Nome, voce.Contenuto); !scritto)
            return scritto;
    }
    const QString estratto = CartellaEstratti(richiesta) + programma;
    if (!EsisteFile(estratto))
        return Errore(TraduciFormato("L'archivio %s non contiene %s", archivio, programma));
    QFile(estratto).setPermissions(QFile(estratto).permissions() | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
    return {};
}

/// A file that stands where a folder must go gives way to it.
Esito SpostaNelProgramma(const QString& origine, const QString& cartellaProgramma, const QString& percorso)
{
    QString cartella = cartellaProgramma;
    for (const QString& parte : percorso.split(u'/').mid(0, percorso.count(u'/'))) {
        cartella += parte + u'/';
        if (QFileInfo(cartella.chopped(1)).isFile())
            std::ignore = EliminaFile(cartella.chopped(1));
    }
    if (const Esito creata = CreaCartella(cartella); !creata)
        return creata;
    return SpostaFile(origine, cartellaProgramma + percorso);
}

Esito Installa(const RichiestaAggiornamento& richiesta)
{
    if (const Esito verificati = VerificaScaricati(richiesta); !verificati)
        return verificati;
    if (const Esito creata = CreaCartella(CartellaEstratti(richiesta)); !creata)
        return creata;
    for (const auto& [archivio, programma] :
         {std::pair(richiesta.FilePacchetto(), richiesta.ProgrammaPacchetto()),
          std::pair(richiesta.FileAggiornatore(), richiesta.ProgrammaAggiornatore())})
        if (const Esito estratto = Estrai(richiesta, archivio, programma); !estratto)
            return estratto;

    for (const QString& file : FileSotto(CartellaScaricati(richiesta)))
        if (file != richiesta.FilePacchetto() && file != richiesta.FileAggiornatore())
            if (const Esito spostato =
                    SpostaNelProgramma(CartellaScaricati(richiesta) + file, richiesta.CartellaProgramma, file);
                !spostato)
                return spostato;
    for (const QString& file : FileSotto(CartellaEstratti(richiesta)))
        if (const Esito spostato =
                SpostaNelProgramma(CartellaEstratti(richiesta) + file, richiesta.CartellaProgramma, file);
            !spostato)
            return spostato;
    FileIni ini(richiesta.CartellaProgramma + NomeFileIniProgramma);
    if (!ini.ScriviTesto("General", "AGG", richiesta.CartellaProgramma + richiesta.ProgrammaPacchetto()))
        return ini.Stato();
    return {};
}

QByteArray ChiavePubblicaAggiornamenti()
{
    return QByteArray::fromBase64(IniProgramma().LeggiTesto("Aggiornamenti", "ChiavePubblica").toLatin1());
}

} // namespace

bool EliminaFileConAttesa(const QString& cartella, const QString& nome)
{
    if (nome.isEmpty())
        return false;
    const QString percorso = BarraFinale(cartella) + nome + ".exe";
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
        if (CampoStringa(nome, 1, "_") != prefisso)
            continue;
        if (!trovato.isEmpty())
            return {};
        trovato = nome.section(u'.', 0, 0).mid(prefisso.size());
    }
    return trovato;
}

bool ConfrontaVersionePacchetto(const QString& pacchetto, const QString& versione, const QString& build,
                                bool accettaVersioneSuperiore)
{
    if (pacchetto.isEmpty())
        return false;
    const int v = ConvertiIntero(QString(versione).remove(u'.'));
    const int pv = ConvertiIntero(CampoStringa(pacchetto, 2, "_"));
    const int pb = ConvertiIntero(CampoStringa(pacchetto, 3, "_"));
    if (pv > v && pb >= 1 && accettaVersioneSuperiore)
        return true;
    return pv == v && pb > ConvertiIntero(build);
}

void ScaricaCartellaAggiornamento(TConnServer& server, const RichiestaAggiornamento& richiesta,
                                  const QString& cartellaRemota, const QString& cartellaLocale)
{
    ScaricaAlbero(server, richiesta, cartellaRemota, cartellaLocale, 0);
}

void ScaricaFileAggiornamento(const ProfiloServer& profilo, const RichiestaAggiornamento& richiesta)
{
    TConnServer server(profilo);
    const QString scaricati = CartellaScaricati(richiesta);
    for (const QString& nome : {richiesta.FilePacchetto(), richiesta.FileAggiornatore()})
        std::ignore = server.ScaricaFile(richiesta.CartellaServer + nome, scaricati + nome);
    for (const QString& nome : {FileElenco(richiesta), FileFirma(richiesta)})
        std::ignore = server.ScaricaFile(richiesta.CartellaServer + nome, richiesta.CartellaTemporanea + nome);
    ScaricaCartellaAggiornamento(server, richiesta, richiesta.CartellaServer, scaricati);
}

Esito InstallaAggiornamento(const RichiestaAggiornamento& richiesta)
{
    if (richiesta.CartellaTemporanea.isEmpty())
        return Errore("Manca la cartella temporanea dell'aggiornamento");
    const Esito esito = Installa(richiesta);
    QDir(richiesta.CartellaTemporanea).removeRecursively();
    return esito;
}

bool ScaricaInstallaAggiornamento(const RichiestaAggiornamento& richiesta,
                                  const std::function<void(const std::function<void()>&)>& scarica)
{
    // An empty staging folder would be the current one, which is emptied below.
    if (richiesta.Pacchetto.isEmpty() || richiesta.NomeAggiornatore.isEmpty() || richiesta.CartellaTemporanea.isEmpty())
        return false;
    for (const QString& nome : {richiesta.FilePacchetto(), richiesta.FileAggiornatore(), richiesta.ProgrammaPacchetto(),
                                richiesta.ProgrammaAggiornatore()})
        std::ignore = EliminaFile(richiesta.CartellaProgramma + nome);
    QDir(richiesta.CartellaTemporanea).removeRecursively();
    if (!CreaCartella(CartellaScaricati(richiesta)))
        return false;
    const ProfiloServer profilo = ServerSoftware();
    scarica([&] { ScaricaFileAggiornamento(profilo, richiesta); });
    return bool(InstallaAggiornamento(richiesta));
}

bool VerificaAggiornamenti(TAggiornamentoServer& aggiornamento, const QString& versione, const QString& build)
{
    if (IniProgramma().LeggiBooleano("General", "IgnoreAgg"))
        return false;
    std::ignore = EliminaFileConAttesa(Programma.CartellaProgramma, aggiornamento.NomeAggiornatore);
    const ProfiloServer profilo = ServerSoftware();
    const QByteArray chiave = ChiavePubblicaAggiornamenti();
    if (profilo.Host.isEmpty() || chiave.size() != LunghezzaChiaveFirma)
        return false;
    TConnServer server(profilo);
    aggiornamento.UltimoPacchetto =
        TrovaPacchettoRecente(server, aggiornamento.CartellaAggiornamenti, aggiornamento.PrefissoPacchetto);
    aggiornamento.NuovaVersione = ConfrontaVersionePacchetto(aggiornamento.UltimoPacchetto, versione, build, false);
    if (!aggiornamento.NuovaVersione ||
        MostraMessaggioDomanda(TraduciStringa("È stata trovata una nuova versione! Si desidera scaricarla?")) !=
            Risposta::Si)
        return false;
    const RichiestaAggiornamento richiesta{.CartellaServer = aggiornamento.CartellaAggiornamenti,
                                           .CartellaProgramma = Programma.CartellaProgramma,
                                           .Pacchetto = aggiornamento.UltimoPacchetto,
                                           .NomeAggiornatore = aggiornamento.NomeAggiornatore,
                                           .PrefissoPacchetto = aggiornamento.PrefissoPacchetto,
                                           .CartellaTemporanea = Programma.CartellaTmp + "Aggiornamento/",
                                           .ChiavePubblica = chiave};
    if (!ScaricaInstallaAggiornamento(richiesta,
                                      [](const std::function<void()>& lavoro) { MostraFinAggiornamento(lavoro); }))
        return false;
    return bool(AvviaProcesso({.Programma = richiesta.CartellaProgramma + richiesta.ProgrammaAggiornatore(),
                               .Cartella = richiesta.CartellaProgramma}));
}

} // namespace korvine
