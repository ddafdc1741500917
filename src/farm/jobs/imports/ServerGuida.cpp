#include "farm/jobs/imports/ServerGuida.h"

#include "cad/core/Assistenza.h"
#include "cad/core/FileProvvisori.h"
#include "cad/core/LimitiImpostazioni.h"
#include "cad/core/Messaggi.h"
#include "farm/jobs/AggiornamentoServer.h"
#include "farm/jobs/AttributiLavoro.h"
#include "farm/jobs/NomiServer.h"
#include "farm/jobs/Schedario.h"
#include "farm/jobs/Tabelle.h"
#include "farm/jobs/imports/ImportaGuida.h"
#include "farm/jobs/imports/LavoroImportato.h"
#include "farm/jobs/imports/OrigineServer.h"
#include "platform/CampiDelimitati.h"
#include "platform/File.h"
#include "platform/NumeroComputer.h"
#include "platform/Percorsi.h"
#include "platform/Segreti.h"

namespace korvine {
namespace {

constexpr const char* FileElenco = "DraveltList.INI";
constexpr qsizetype ErroriMostrati = 5;

/// The values, cut into fields, of a group's keys M_1, M_2... or T_1, T_2...
std::vector<QStringList> VociDelGruppo(const FileIni& elenco, const QString& gruppo, QStringView tipo)
{
    std::vector<QStringList> voci;
    for (const QString& chiave : elenco.Chiavi(gruppo))
        if (const QString valore = elenco.LeggiTesto(gruppo, chiave);
            chiave.section(u'_', 0, 0) == tipo && !valore.isEmpty())
            voci.push_back(DividiCampiDelimitati(valore, u';'));
    return voci;
}

CartelleGuida CartelleDiQuestoPC(const FileIni& elenco)
{
    const QString pc = IdentificativoPC();
    const QString utente = IniProgramma().LeggiTesto("General", "CodiceUtente");
    const auto questoPC = [&](const QStringList& voce) {
        return voce.value(1) == pc && (utente.isEmpty() || voce.value(2).isEmpty() || voce.value(2) == utente);
    };
    QStringList gruppi = elenco.Sezioni();
    gruppi.removeIf(
        [&](const QString& gruppo) { return std::ranges::none_of(VociDelGruppo(elenco, gruppo, u"M"), questoPC); });
    CartelleGuida cartelle;
    if (gruppi.size() == 1)
        for (const QStringList& voce : VociDelGruppo(elenco, gruppi.front(), u"T")) {
            // The list lies on the server, and every customer rewrites it.
            const QString cartella = CartellaMacchinaServer(CartellaGuidaServer(), voce.value(1));
            if (cartella.isEmpty())
                cartelle.Rifiutati << voce.value(1);
            else
                cartelle.Cartelle << cartella;
            cartelle.Ultima = cartella;
        }
    return cartelle;
}

QString TestoCollegamento()
{
    return TraduciStringa("Collegamento al server in corso...");
}

/// A walk through the track folders that counts what went well and remembers what did not. Annulla in its wait
/// window, or its deadline, ends it: what it had finished stays, and what it had not is left as it was.
class GiroCartelle {
public:
    using Visita = std::function<void(const QString& cartella, const QString& nome, const QStringList& tutti)>;

    std::optional<AttesaAnnullabile> Attesa{std::in_place, TestoCollegamento(), ScadenzaGiroServer};
    TConnServer Server{ServerSoftware(), Attesa->Arresto()};

    /// False when there are no folders. Uploaded drawings are passed over.
    bool Percorri(const Visita& visita)
    {
        const Risultato<CartelleGuida> cartelle = ElencaCartelleGuidaServer(Server);
        if (!cartelle) {
            Chiudi();
            RiuscitoOAvvisa(cartelle);
            return false;
        }
        if (const QString avviso = AvvisoCodiciRifiutati(*cartelle); !avviso.isEmpty())
            m_errori << avviso;
        for (const QString& cartella : cartelle->Cartelle) {
            // A folder that is slow to list is named while it is waited for, not the last file of the one before.
            Attesa->ImpostaTesto(cartella);
            const Risultato<ElencoRemoto> nomi = Server.ElencaCartellaIntera(cartella);
            if (Attesa->Fermata())
                break;
            if (!nomi) {
                m_errori << cartella + u'\n' + nomi.Motivo();
                continue;
            }
            for (const QString& nome : nomi->Rifiutati)
                if (!HaEstensione(nome, ".DXF"))
                    m_errori << MotivoFileTralasciato(cartella, nome);
            for (const QString& nome : nomi->Nomi)
                if (!HaEstensione(nome, ".DXF") && !Attesa->Fermata()) {
                    Attesa->ImpostaTesto(cartella + nome);
                    visita(cartella, nome, nomi->Nomi);
                }
        }
        return !cartelle->Cartelle.isEmpty() || !cartelle->Rifiutati.isEmpty();
    }

    /// An operation that a stop cut short is no failure of its own: the stop is told once, at the end. Once the wait
    /// window has gone, as for what `Riferisci` runs after it, nothing more can be stopped.
    void Annota(const QString& nome, const Esito& esito)
    {
        if (esito)
            ++m_riusciti;
        else if (!Attesa || !Attesa->Fermata())
            m_errori << (esito.Motivo().startsWith(nome) ? esito.Motivo() : nome + u'\n' + esito.Motivo());
    }

    /// `poi` runs once the wait window has gone, told whether the walk was stopped, before any message.
    void Riferisci(const char* formatoConteggio, const std::function<void(bool fermata)>& poi = {})
    {
        const QString fermata = Attesa->Motivo();
        Chiudi();
        if (poi)
            poi(!fermata.isEmpty());
        if (!fermata.isEmpty())
            m_errori.prepend(fermata);
        if (!m_errori.isEmpty())
            MostraErrore(m_errori.mid(0, ErroriMostrati).join("\n\n") +
                         (m_errori.size() > ErroriMostrati ? "\n\n..." : ""));
        // A walk that was stopped only says how far it came.
        const QString conteggio = TraduciFormato(formatoConteggio, m_riusciti);
        if (!fermata.isEmpty())
            MostraMessaggio(conteggio);
        else
            MostraMessaggio(TraduciStringa("Operazione completata.") +
                            (m_riusciti != 1 ? u'\n' + conteggio : QString()));
    }

private:
    /// Before any message, which would open under the wait window.
    void Chiudi() { Attesa.reset(); }

    int m_riusciti = 0;
    QStringList m_errori;
};

/// The jobs that earlier server imports made, by the file of the server, with its folder, that each came from, and the
/// choice of the job that a file of the server goes to. Two track folders may hold files of the same name: each
/// replaces only the jobs that it made itself.
class LavoriDelServer {
public:
    LavoriDelServer()
    {
        for (const SchedaLavoro& scheda : ArchivioLavori().LeggiOAvvisa())
            if (const QString lavoro = NormalizzaNomeLavoro(scheda.Nome); NomeLavoroEsistenteValido(lavoro))
                if (const std::optional<QString> origine = OrigineDaServer(lavoro))
                    m_fatti[*origine].push_back({lavoro});
    }

    bool DaChiedere(const QString& remoto) { return Scelta(remoto).Chiedere; }

    /// A job that an earlier server import made, and that the user has left as it was, gives way without a word.
    /// Any other job of the file's name is the user's: it is asked about, and kept unless they say otherwise.
    DestinoGuida Decidi(const QString& remoto)
    {
        const SceltaLavoro scelta = Scelta(remoto);
        if (!scelta.Chiedere)
            return scelta.Destino;
        const QString libero = NomeNumerato(Chiave(remoto), LavoroEsistente);
        const QString lavoro = scelta.Destino.Lavoro;
        const QString motivo =
            scelta.Cambiato
                ? TraduciFormato("Il lavoro %s, importato dal server, e' stato cambiato dopo l'importazione.", lavoro)
            : scelta.Origine.isEmpty()
                ? TraduciFormato("Il lavoro %s c'e' gia', e non l'ha fatto un'importazione dal server.", lavoro)
                : TraduciFormato("Il lavoro %s c'e' gia', importato dal file %s del server.", lavoro, scelta.Origine);
        const QString domanda = TraduciFormato(
            "Sostituirlo con il file %s del server?\nCon \"No\" il lavoro resta com'e' e il file diventa il lavoro %s.",
            remoto, libero);
        const Risposta risposta = Utente.Dialoghi->Mostra({.Titolo = TraduciDizionario("Importa Dravelt da server"),
                                                           .Testo = motivo + "\n\n" + domanda,
                                                           .Icona = IconaMessaggio::Domanda,
                                                           .Scelte = Pulsanti::SiNo,
                                                           .PredefinitoNo = true});
        return risposta == Risposta::Si ? scelta.Destino : DestinoGuida{.Lavoro = libero};
    }

    /// The job that the file has just made, or replaced, is the one that its next import replaces.
    void Aggiungi(const QString& remoto, const QString& lavoro)
    {
        for (std::vector<Fatto>& fatti : m_fatti)
            std::erase_if(fatti, [&](const Fatto& fatto) { return fatto.Lavoro == lavoro; });
        std::vector<Fatto>& fatti = m_fatti[remoto];
        fatti.insert(fatti.begin(), {lavoro, false});
    }

private:
    struct Fatto {
        QString Lavoro;
        std::optional<bool> Cambiato = {}; ///< Found out only for a job that a file of the server would replace.
    };
    struct SceltaLavoro {
        DestinoGuida Destino;
        bool Chiedere = false;
        bool Cambiato = false;
        QString Origine = {}; ///< The other file of the server that made the job of that name.
    };

    /// The name that the import gives a job: the one that "Importa Dravelt" offers for the file.
    static QString Chiave(const QString& remoto) { return NomeLavoroDalFile(NomeSenzaEstensione(NomeDelFile(remoto))); }

    SceltaLavoro Scelta(const QString& remoto)
    {
        const QString proprio = Chiave(remoto);
        std::vector<Fatto>& fatti = m_fatti[remoto];
        for (Fatto& fatto : fatti) {
            if (!fatto.Cambiato)
                fatto.Cambiato = CambiatoDopoImportazione(fatto.Lavoro);
            if (!*fatto.Cambiato)
                return {.Destino = {fatto.Lavoro, true}};
        }
        if (!fatti.empty())
            return {.Destino = {fatti.front().Lavoro, true}, .Chiedere = true, .Cambiato = true};
        if (!LavoroEsistente(proprio))
            return {.Destino = {proprio, false}};
        return {.Destino = {proprio, true}, .Chiedere = true, .Origine = OrigineDaServer(proprio).value_or(QString())};
    }

    QHash<QString, std::vector<Fatto>> m_fatti;
};

} // namespace

ProfiloServer ServerSoftware()
{
    const FileIni ini = IniProgramma();
    ProfiloServer profilo{.Host = ini.LeggiTesto("Server", "Host"),
                          .Utente = ini.LeggiTesto("Server", "Utente"),
                          .RichiediTLS = ini.LeggiBooleano("Server", "RichiediTLS")};
    profilo.Porta = LeggiNelIntervallo(ini, "Server", "Porta", profilo.Porta, Limiti::PortaRete);
    if (!profilo.Utente.isEmpty())
        profilo.Password = LeggiSegreto("PasswordServer").value_or(QString());
    RicordaTlsNelProgramma(profilo);
    return profilo;
}

QString CartellaGuidaServer()
{
    return CartellaRadiceServer() + "SW/Dravelt/";
}

Risultato<CartelleGuida> ElencaCartelleGuidaServer(TConnServer& server)
{
    const Risultato<QString> file = FileProvvisorio(FileElenco);
    if (!file)
        return Errore(file.Motivo());
    const QString& locale = *file;
    if (const Esito scaricato = server.ScaricaFile(CartellaGuidaServer() + FileElenco, locale); !scaricato)
        return Errore(scaricato.Motivo());
    const FileIni elenco(locale);
    std::ignore = EliminaFile(locale);
    return CartelleDiQuestoPC(elenco);
}

QString AvvisoCodiciRifiutati(const CartelleGuida& cartelle)
{
    QStringList righe;
    for (const QString& codice : cartelle.Rifiutati)
        righe << MotivoCodiceNonValido(codice);
    return righe.join(u'\n');
}

void ImportaLavoriDaServer()
{
    const QString corrente = Lavoro.LavoroCorrente;
    LavoriDelServer lavori;
    const auto importa = [&](const QString& locale, const QString& remoto) {
        QString fatto;
        const auto destino = [&] {
            const DestinoGuida scelto = lavori.Decidi(remoto);
            fatto = scelto.Lavoro;
            return std::optional(scelto);
        };
        const Risultato<bool> importato = ImportaLavoroGuida(locale, {.FileServer = remoto, .Destino = destino});
        if (importato && *importato)
            lavori.Aggiungi(remoto, fatto);
        return Esito(importato);
    };
    struct Sospeso {
        QString Nome, Locale, Remoto;
    };
    // A question would open beneath the wait window: the files that need one wait, downloaded, for the walk's end.
    std::vector<Sospeso> sospesi;
    GiroCartelle giro;
    const bool percorse = giro.Percorri([&](const QString& cartella, const QString& nome, const QStringList&) {
        if (nome.endsWith(u".BCK"))
            return;
        const QString remoto = cartella + nome;
        const bool chiedere = lavori.DaChiedere(remoto);
        const Risultato<QString> file =
            FileProvvisorio((chiedere ? Format("%d_", sospesi.size() + 1) : QString()) + nome);
        const QString locale = file ? *file : QString();
        const Esito scaricato = file ? giro.Server.ScaricaFile(remoto, locale, true, LimitiFileLavoro) : Esito(file);
        if (scaricato && chiedere) {
            sospesi.push_back({nome, locale, remoto});
            return;
        }
        giro.Annota(nome, scaricato ? importa(locale, remoto) : scaricato);
        if (!locale.isEmpty())
            std::ignore = EliminaFile(locale);
    });
    if (!percorse)
        return;
    giro.Riferisci(Frase("Solo stati scaricati %d lavori."), [&](bool fermata) {
        for (const Sospeso& sospeso : sospesi) {
            if (!fermata)
                giro.Annota(sospeso.Nome, importa(sospeso.Locale, sospeso.Remoto));
            std::ignore = EliminaFile(sospeso.Locale);
        }
        RiuscitoOAvvisa(ImpostaLavoroCorrente(corrente));
        AggiornaMenuTipoLavoro();
    });
}

void RecuperaLavoriDaBackup()
{
    GiroCartelle giro;
    QStringList recuperati;
    const bool percorse = giro.Percorri([&](const QString& cartella, const QString& nome, const QStringList& tutti) {
        const QString nuovo = CambiaEstensione(nome, ".DVW");
        if (nome == nuovo)
            return;
        // A backup that would give no job, or the name of a file there already, stays as it is, and is named.
        if (NomeLavoroDalFile(NomeSenzaEstensione(nuovo)).isEmpty()) {
            giro.Annota(nome, Errore(TraduciFormato("Non recuperato: il file %s non darebbe un lavoro.", nuovo)));
            return;
        }
        const auto occupa = [&](const QString& altro) {
            return altro != nome && altro.compare(nuovo, Qt::CaseInsensitive) == 0;
        };
        if (const auto altro = std::ranges::find_if(tutti, occupa); altro != tutti.end()) {
            giro.Annota(nome, Errore(TraduciFormato("Non recuperato: il file %s c'e' gia'.", *altro)));
            return;
        }
        if (recuperati.contains(cartella + nuovo, Qt::CaseInsensitive)) {
            giro.Annota(nome, Errore(TraduciFormato("Non recuperato: un altro backup e' diventato %s.", nuovo)));
            return;
        }
        recuperati << cartella + nuovo;
        giro.Annota(nome, giro.Server.RinominaFile(cartella + nome, cartella + nuovo));
    });
    if (percorse)
        giro.Riferisci(Frase("Solo stati recuperati %d lavori."));
}

void CaricaDisegnoSulServer()
{
    const std::optional<QString> disegno = DisegnoDaSpedire();
    if (!disegno)
        return;
    std::optional<AttesaAnnullabile> attesa(std::in_place, TestoCollegamento(), ScadenzaGiroServer);
    TConnServer server(ServerSoftware(), attesa->Arresto());
    const Risultato<CartelleGuida> cartelle = ElencaCartelleGuidaServer(server);
    if (!cartelle || cartelle->Ultima.isEmpty()) {
        attesa.reset();
        if (!RiuscitoOAvvisa(cartelle))
            return;
    }
    // The drawing goes to the last folder of the list, and to no other.
    const Esito inviato = cartelle->Ultima.isEmpty()
                              ? Esito()
                              : InviaFileSulServer(server, *disegno, cartelle->Ultima, Lavoro.LavoroCorrente + ".DXF");
    const QString fermata = attesa ? attesa->Motivo() : QString();
    attesa.reset();
    if (const QString avviso = AvvisoCodiciRifiutati(*cartelle); !avviso.isEmpty())
        MostraErrore(avviso);
    if (!cartelle->Ultima.isEmpty())
        RiferisciInvio(Lavoro.LavoroCorrente + ".DXF", fermata.isEmpty() ? inviato : Esito(Errore(fermata)));
}

Esito InviaFileSulServer(TConnServer& server, const QString& locale, const QString& cartella, const QString& nome)
{
    std::ignore = server.CreaCartella(cartella); // refused when it is there already
    // Under a name of its own until it is whole: a transfer cut short leaves the file on the server as it was. The
    // names keep the extension, so that no walk takes them for a job.
    const QString provvisorio = cartella + "_KRV_" + nome;
    const QString finale = cartella + nome;
    const QString precedente = cartella + "_KRV_PRIMA_" + nome;
    bool spostato = false;
    Esito inviato = server.InviaFile(locale, provvisorio);
    if (inviato) {
        inviato = server.RinominaFile(provvisorio, finale);
        // Some servers rename over no file: the old one steps aside, and is deleted only once the new one has its
        // name. A server that refuses every rename keeps the old file where it was. A step aside that an earlier
        // upload left, killed or refused its delete, would block every later one: with a map under the name, that
        // copy is surplus.
        if (!inviato && server.EsisteFile(finale)) {
            if (server.EsisteFile(precedente))
                std::ignore = server.EliminaFile(precedente);
            if (server.RinominaFile(finale, precedente)) {
                spostato = true;
                inviato = server.RinominaFile(provvisorio, finale);
            }
        }
    }
    if (inviato) {
        if (spostato)
            std::ignore = server.EliminaFile(precedente);
        return inviato;
    }
    // A stopped connection refuses every later operation: the rest goes on a connection of its own, which gives up
    // within a second, so that Annulla leaves the folder as it was.
    ProfiloServer profilo = server.Profilo();
    profilo.Pazienza = std::chrono::seconds(1);
    TConnServer pulizia(profilo);
    TConnServer& riordino = server.Fermata() ? pulizia : server;
    if (!spostato || riordino.RinominaFile(precedente, finale)) {
        std::ignore = riordino.EliminaFile(provvisorio);
        return inviato;
    }
    // Neither file could take the name: the user is told where each is, and nothing is deleted.
    return Errore(inviato.Motivo() + u'\n' +
                  TraduciFormato("Sul server il file precedente è ora %s e quello nuovo %s.", precedente, provvisorio));
}

void RiferisciInvio(const QString& nome, const Esito& inviato)
{
    if (inviato)
        MostraMessaggio(TraduciFormato("File %s aggiornato sul server!", nome));
    else
        MostraErrore(TraduciFormato("Errore durante l'aggiornamento del File %s sul server, riprovare!", nome) + u'\n' +
                     inviato.Motivo());
}

void AggiornaFileSulServer(TConnServer& server, const QString& locale, const QString& cartella, const QString& nome)
{
    const Clessidra clessidra;
    RiferisciInvio(nome, InviaFileSulServer(server, locale, cartella, nome));
}

} // namespace korvine
