#include "platform/ConnessioneFtp.h"

#include "platform/Codifica.h"
#include "platform/EventiInAttesa.h"
#include "platform/File.h"
#include "platform/FileInLettura.h"
#include "platform/FileIni.h"
#include "platform/Percorsi.h"
#include "platform/Tentativi.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QThread>
#include <QUrl>

#include <curl/curl.h>

#include <mutex>

namespace korvine {
namespace {

/// A line break would end the command, and let the rest of the name be another.
void EsigiUnaRiga(const QString& testo)
{
    if (std::ranges::any_of(testo, [](QChar c) { return c == u'\r' || c == u'\n' || c.isNull(); }))
        throw Errore("Nome di file non valido");
}

std::size_t Fornisci(char* dati, std::size_t, std::size_t quanti, void* origine)
{
    const qint64 letti = static_cast<QIODevice*>(origine)->read(dati, qint64(quanti));
    return letti < 0 ? CURL_READFUNC_ABORT : std::size_t(letti);
}

/// The size that a reply announces: "213 1954" to SIZE, or "150 Opening ... (1954 bytes)" to RETR.
std::optional<qint64> DimensioneAnnunciata(const QString& risposta)
{
    static const QRegularExpression dimensione(R"(^213 (\d+)$|^1\d\d .*\((\d+) bytes\))",
                                               QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch trovata = dimensione.match(risposta);
    if (!trovata.hasMatch())
        return {};
    bool numero = false;
    const qint64 byte = (trovata.captured(1) + trovata.captured(2)).toLongLong(&numero);
    return numero ? std::optional(byte) : std::nullopt;
}

/// The reasons of the client library, in the program's words.
QString CausaDelCodice(CURLcode codice)
{
    switch (codice) {
    case CURLE_COULDNT_RESOLVE_HOST: return TraduciStringa("il nome del server non è stato trovato");
    case CURLE_COULDNT_CONNECT: return TraduciStringa("il server non accetta il collegamento");
    case CURLE_LOGIN_DENIED: return TraduciStringa("utente o password non accettati");
    case CURLE_REMOTE_ACCESS_DENIED: return TraduciStringa("accesso negato");
    case CURLE_REMOTE_FILE_NOT_FOUND:
    case CURLE_FTP_COULDNT_RETR_FILE: return TraduciStringa("il file non è stato trovato o non può essere letto");
    case CURLE_UPLOAD_FAILED: return TraduciStringa("il server non ha accettato il file");
    case CURLE_QUOTE_ERROR: return TraduciStringa("il server ha rifiutato il comando");
    case CURLE_PARTIAL_FILE: return TraduciStringa("il file è arrivato incompleto");
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION: return TraduciStringa("il certificato del server non è valido o non è fidato");
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING: return TraduciStringa("il collegamento si è interrotto");
    case CURLE_WRITE_ERROR: return TraduciStringa("il file non può essere scritto");
    case CURLE_READ_ERROR: return TraduciStringa("il file non può essere letto");
    case CURLE_OUT_OF_MEMORY: return TraduciStringa("memoria esaurita");
    default: return TraduciFormato("errore di collegamento %s", QString::number(int(codice)));
    }
}

/// The memory of which hosts offered TLS. One lock for every thread: a change rereads the file before it writes.
std::mutex MemoriaTlsInUso;
constexpr const char* SezioneTls = "ServerTLS";

QString ChiaveTls(const ProfiloServer& profilo)
{
    return Format("%s:%d", profilo.Host.toLower(), profilo.Porta);
}

std::optional<bool> OffertoTls(const ProfiloServer& profilo)
{
    if (profilo.MemoriaTls.isEmpty())
        return {};
    const std::lock_guard blocco(MemoriaTlsInUso);
    const QString valore = FileIni(profilo.MemoriaTls).LeggiTesto(SezioneTls, ChiaveTls(profilo));
    if (valore.isEmpty())
        return {};
    return valore != u"0";
}

/// A host once seen with TLS stays so; one without it may be found with it later.
void AnnotaTls(const ProfiloServer& profilo, bool offerto)
{
    if (profilo.MemoriaTls.isEmpty())
        return;
    const std::lock_guard blocco(MemoriaTlsInUso);
    FileIni memoria(profilo.MemoriaTls);
    const QString prima = memoria.LeggiTesto(SezioneTls, ChiaveTls(profilo));
    // A memory that cannot be written only costs the notice again, given before the next login in clear.
    if (prima != u"1" && (offerto || prima.isEmpty()))
        std::ignore = memoria.ScriviTesto(SezioneTls, ChiaveTls(profilo), offerto ? "1" : "0");
}

/// Some servers refuse to list a folder that is empty.
bool DiceNessunFile(const QString& risposta)
{
    static const QRegularExpression nessuno("^[45]50.*(no files|no such file|not found|empty)",
                                            QRegularExpression::CaseInsensitiveOption);
    return risposta.contains(nessuno);
}

} // namespace

/// One exchange with the server. It throws its failures, and leaves the client with no options set.
class TConnServer::Richiesta {
public:
    Richiesta(TConnServer& connessione, const QString& percorso)
        : m_connessione(connessione), m_profilo(connessione.m_profilo), m_arresto(connessione.m_arresto),
          m_percorso(percorso)
    {
        EsigiUnaRiga(percorso);
        if (m_profilo.Host.isEmpty())
            throw Errore("Il server non è impostato");
        if (m_arresto.stop_requested())
            throw Errore("Operazione annullata");
        [[maybe_unused]] static const CURLcode avviata = curl_global_init(CURL_GLOBAL_DEFAULT);
        if (!connessione.m_client)
            connessione.m_client.reset(curl_easy_init());
        m_client = connessione.m_client.get();

        const QByteArray indirizzo =
            Format("ftp://%s:%d/", m_profilo.Host, m_profilo.Porta).toUtf8() + QUrl::toPercentEncoding(percorso, "/");
        Imposta(CURLOPT_URL, indirizzo.constData());
        Imposta(CURLOPT_PATH_AS_IS, 1L);
        // Before the password: a server that offers TLS gets the login only inside it, its certificate checked. One
        // not known is first asked for TLS alone, so that a password never goes in clear without a word.
        const std::optional<bool> offerto = OffertoTls(m_profilo);
        m_tls = m_profilo.RichiediTLS               ? Tls::Richiesto
                : offerto.value_or(false)           ? Tls::Ricordato
                : offerto || connessione.m_senzaTls ? Tls::InChiaro
                                                    : Tls::DaProvare;
        Imposta(CURLOPT_USE_SSL, long(m_tls == Tls::InChiaro ? CURLUSESSL_TRY : CURLUSESSL_ALL));
        Imposta(CURLOPT_FTPSSLAUTH, long(CURLFTPAUTH_TLS));
        if (!m_profilo.CertificatiCA.isEmpty())
            Imposta(CURLOPT_CAINFO, QFile::encodeName(m_profilo.CertificatiCA).constData());
        if (!m_profilo.Utente.isEmpty()) {
            Imposta(CURLOPT_USERNAME, m_profilo.Utente.toUtf8().constData());
            Imposta(CURLOPT_PASSWORD, m_profilo.Password.toUtf8().constData());
        }
        for (const CURLoption limite :
             {CURLOPT_CONNECTTIMEOUT, CURLOPT_SERVER_RESPONSE_TIMEOUT, CURLOPT_LOW_SPEED_TIME})
            Imposta(limite, long(m_profilo.Pazienza.count()));
        Imposta(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Imposta(CURLOPT_NOSIGNAL, 1L);
        Imposta(CURLOPT_NOPROGRESS, 0L);
        Imposta(CURLOPT_XFERINFOFUNCTION, Avanzamento);
        Imposta(CURLOPT_XFERINFODATA, this);
        Imposta(CURLOPT_HEADERFUNCTION, RicordaRisposta);
        Imposta(CURLOPT_HEADERDATA, this);
    }
    Richiesta(const Richiesta&) = delete;
    ~Richiesta()
    {
        curl_easy_reset(m_client);
        curl_slist_free_all(m_primaDelTrasferimento);
    }

    void Imposta(CURLoption opzione, auto valore) { curl_easy_setopt(m_client, opzione, valore); }

    void RiceviIn(QIODevice& destinazione, const LimitiScarico& limiti)
    {
        m_destinazione = &destinazione;
        m_massimo = limiti.MassimoByte;
        Imposta(CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limiti.MassimoByte));
        Imposta(CURLOPT_TIMEOUT, long(limiti.Scadenza.count()));
        Imposta(CURLOPT_WRITEFUNCTION, Ricevi);
        Imposta(CURLOPT_WRITEDATA, this);
    }

    /// A file's transfer ends where its data channel does, never at the size that the server announces; a size
    /// asked for and answered must then match what came.
    void RiceviFile(QIODevice& destinazione, const LimitiScarico& limiti, const QString& remoto)
    {
        RiceviIn(destinazione, limiti);
        Imposta(CURLOPT_IGNORE_CONTENT_LENGTH, 1L);
        // Sent in the file's folder, just before RETR; "*" lets a server that has no SIZE go on.
        m_primaDelTrasferimento =
            curl_slist_append(nullptr, ("*SIZE " + remoto.section(u'/', -1)).toUtf8().constData());
        Imposta(CURLOPT_PREQUOTE, m_primaDelTrasferimento);
        m_confronta = true;
    }

    void Esegui()
    {
        if (const CURLcode codice = Trasferisci(); codice != CURLE_OK)
            throw Fallita(codice);
        if (m_confronta && m_annunciati && *m_annunciati != m_ricevuti)
            throw Fallita(TraduciFormato("il server ha annunciato %s byte e ne ha inviati %s",
                                         QString::number(*m_annunciati), QString::number(m_ricevuti)));
    }

    /// A refusal to list is an empty folder only when the server says so.
    void EseguiElenco()
    {
        const CURLcode codice = Trasferisci();
        if ((codice == CURLE_OK || codice == CURLE_FTP_COULDNT_RETR_FILE) && DiceNessunFile(m_risposta))
            return;
        if (codice != CURLE_OK)
            throw Fallita(codice);
        if (m_risposta.startsWith(u'4'))
            throw Fallita(m_risposta);
    }

private:
    enum class Tls { Richiesto, Ricordato, DaProvare, InChiaro };

    CURLcode Trasferisci()
    {
        CURLcode codice = curl_easy_perform(m_client);
        if (codice == CURLE_USE_SSL_FAILED && m_tls == Tls::DaProvare) {
            // The host offers no TLS, nor ever did: plain FTP, as the machines' servers speak it, once said.
            AnnotaTls(m_profilo, false);
            m_connessione.m_senzaTls = true;
            if (m_profilo.Avvisa && !m_profilo.Utente.isEmpty())
                m_profilo.Avvisa(
                    TraduciFormato("Il server %s non offre TLS: la password viene inviata in chiaro", m_profilo.Host));
            m_tls = Tls::InChiaro;
            m_risposta.clear();
            m_annunciati.reset();
            Imposta(CURLOPT_USE_SSL, long(CURLUSESSL_TRY));
            codice = curl_easy_perform(m_client);
        }
        if (m_tlsAccettato && m_tls != Tls::Ricordato)
            AnnotaTls(m_profilo, true);
        return codice;
    }

    static std::size_t RicordaRisposta(char* riga, std::size_t, std::size_t quanti, void* richiesta)
    {
        auto& r = *static_cast<Richiesta*>(richiesta);
        r.m_risposta = QString::fromUtf8(riga, qsizetype(quanti)).trimmed();
        if (r.m_risposta.startsWith(u"234"))
            r.m_tlsAccettato = true;
        if (!r.m_annunciati)
            r.m_annunciati = DimensioneAnnunciata(r.m_risposta);
        return quanti;
    }

    static std::size_t Ricevi(char* dati, std::size_t, std::size_t quanti, void* richiesta)
    {
        auto& r = *static_cast<Richiesta*>(richiesta);
        r.m_ricevuti += qint64(quanti);
        r.m_ultimiDati = std::chrono::steady_clock::now();
        if (r.m_ricevuti > r.m_massimo)
            return CURL_WRITEFUNC_ERROR;
        return std::max<qint64>(0, r.m_destinazione->write(dati, qint64(quanti)));
    }

    static int Avanzamento(void* richiesta, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
    {
        if (qApp && QThread::currentThread() == qApp->thread())
            ElaboraEventiInAttesa();
        return static_cast<Richiesta*>(richiesta)->m_arresto.stop_requested() ? 1 : 0;
    }

    Errore Fallita(CURLcode codice) const
    {
        if (codice == CURLE_ABORTED_BY_CALLBACK)
            return Errore("Operazione annullata");
        if (codice == CURLE_FILESIZE_EXCEEDED || (codice == CURLE_WRITE_ERROR && m_ricevuti > m_massimo))
            return Fallita(TraduciFormato("il file supera la dimensione massima di %s byte", m_massimo));
        if (codice == CURLE_USE_SSL_FAILED)
            return Fallita(
                m_tls == Tls::Ricordato
                    ? TraduciStringa("il server offriva TLS e ora non lo offre: la password non è stata "
                                     "inviata, perché qualcuno tra il programma e il server può averlo tolto")
                    : TraduciStringa("il server non offre TLS"));
        // A file or a folder on its way that the server does not have, named by the file: the folders above it may be
        // named by an access code.
        // Said in our words: a server that stopped answering or sending, or a transfer that went on too long.
        if (codice == CURLE_OPERATION_TIMEDOUT) {
            const auto silenzio = std::chrono::steady_clock::now() - m_ultimiDati;
            if (silenzio + std::chrono::milliseconds(500) >= m_profilo.Pazienza)
                return Fallita(TraduciFormato("il server si è fermato: nessuna risposta per %s secondi",
                                              QString::number(m_profilo.Pazienza.count())));
            return Fallita(TraduciStringa("il trasferimento è durato più del tempo concesso"));
        }
        // A file or a folder on its way that the server does not have is named by the file alone, since the folders
        // above it may be named by an access code; otherwise the server's own reply, where it refused something, says
        // more than any general reason.
        const QString file = m_percorso.section(u'/', -1);
        if (codice == CURLE_REMOTE_FILE_NOT_FOUND)
            return Fallita(TraduciFormato("il file %s non c'è", file));
        if (codice == CURLE_REMOTE_ACCESS_DENIED)
            return Fallita(TraduciFormato("la cartella del file %s non c'è o non vi si può entrare", file));
        const QString causa = CausaDelCodice(codice);
        if (m_risposta.startsWith(u'4') || m_risposta.startsWith(u'5'))
            return Fallita(TraduciFormato("%s; il server risponde: %s", causa, m_risposta));
        return Fallita(causa);
    }

    Errore Fallita(const QString& causa) const
    {
        return Errore(TraduciFormato("Operazione non riuscita sul server %s (%s)", m_profilo.Host, causa));
    }

    TConnServer& m_connessione;
    const ProfiloServer& m_profilo;
    const std::stop_token& m_arresto;
    const QString m_percorso;
    CURL* m_client = nullptr;
    Tls m_tls = Tls::DaProvare;
    bool m_tlsAccettato = false;
    QString m_risposta;
    curl_slist* m_primaDelTrasferimento = nullptr;
    bool m_confronta = false;
    std::optional<qint64> m_annunciati;
    QIODevice* m_destinazione = nullptr;
    qint64 m_ricevuti = 0;
    qint64 m_massimo = 0;
    /// When the last bytes came, or the request began: a stall is a long silence since.
    std::chrono::steady_clock::time_point m_ultimiDati = std::chrono::steady_clock::now();
};

void TConnServer::Chiusura::operator()(void* client) const
{
    curl_easy_cleanup(client);
}

TConnServer::TConnServer(ProfiloServer profilo, std::stop_token arresto)
    : m_profilo(std::move(profilo)), m_arresto(std::move(arresto))
{
}

TConnServer::~TConnServer() = default;

Esito TConnServer::Connetti()
{
    return Comanda({});
}

void TConnServer::Disconnetti()
{
    m_client.reset();
}

Esito TConnServer::Comanda(const QStringList& comandi)
{
    return Tenta([&] {
        std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> elenco(nullptr, curl_slist_free_all);
        for (const QString& comando : comandi) {
            EsigiUnaRiga(comando);
            elenco.reset(curl_slist_append(elenco.release(), comando.toUtf8().constData()));
        }
        Richiesta richiesta(*this, {});
        richiesta.Imposta(CURLOPT_NOBODY, 1L);
        richiesta.Imposta(CURLOPT_TIMEOUT, long(m_profilo.Pazienza.count()));
        // Sent once the client is back in the login folder, from which relative names start.
        richiesta.Imposta(CURLOPT_POSTQUOTE, elenco.get());
        richiesta.Esegui();
    });
}

Risultato<QStringList> TConnServer::ElencaCartella(const QString& cartella, int livelliSopra)
{
    Risultato<ElencoRemoto> elenco = ElencaCartellaIntera(cartella, livelliSopra);
    if (!elenco)
        return Errore(elenco.Motivo());
    return std::move(elenco->Nomi);
}

Risultato<ElencoRemoto> TConnServer::ElencaCartellaIntera(const QString& cartella, int livelliSopra)
{
    QBuffer elenco;
    elenco.open(QIODevice::WriteOnly);
    const Esito esito = Tenta([&] {
        const QString barra = cartella.isEmpty() || cartella.endsWith(u'/') ? "" : "/";
        Richiesta richiesta(*this, cartella + barra + QString("../").repeated(livelliSopra));
        richiesta.Imposta(CURLOPT_DIRLISTONLY, 1L);
        richiesta.RiceviIn(elenco, {.Scadenza = m_profilo.Pazienza});
        richiesta.EseguiElenco();
    });
    if (!esito)
        return Errore(esito.Motivo());
    ElencoRemoto nomi;
    for (const QString& nome : DividiRighe(QString::fromUtf8(elenco.data())))
        if (const QString nudo = nome.trimmed(); !nudo.isEmpty() && nudo != u"." && nudo != u"..")
            (NomeFileSicuro(nome) ? nomi.Nomi : nomi.Rifiutati) << nome;
    return nomi;
}

Risultato<bool> TConnServer::CercaFile(const QString& remoto)
{
    const qsizetype inizioNome = remoto.lastIndexOf(u'/') + 1;
    const Risultato<QStringList> nomi = ElencaCartella(remoto.left(inizioNome));
    if (!nomi)
        return Errore(nomi.Motivo());
    return nomi->contains(remoto.mid(inizioNome), Qt::CaseInsensitive);
}

bool TConnServer::EsisteFile(const QString& remoto)
{
    const Risultato<bool> trovato = CercaFile(remoto);
    return trovato && *trovato;
}

Esito TConnServer::CreaCartella(const QString& cartella)
{
    return Comanda({"MKD " + cartella});
}

Esito TConnServer::EliminaCartella(const QString& cartella)
{
    return Comanda({"RMD " + cartella});
}

Esito TConnServer::EliminaFile(const QString& remoto)
{
    return Comanda({"DELE " + remoto});
}

Esito TConnServer::RinominaFile(const QString& vecchio, const QString& nuovo)
{
    return Comanda({"RNFR " + vecchio, "RNTO " + nuovo});
}

Esito TConnServer::ScaricaFile(const QString& remoto, const QString& locale, bool sovrascrivi, LimitiScarico limiti)
{
    return Tenta([&] {
        // The client would fetch the listing of a folder.
        if (remoto.section(u'/', -1).isEmpty())
            throw Errore("Nome di file non valido");
        if (!sovrascrivi && korvine::EsisteFile(locale))
            throw Errore(TraduciFormato("Il file %s esiste già", locale));
        Richiesta richiesta(*this, remoto);
        if (const QString cartella = CartellaDelFile(locale); !cartella.isEmpty())
            Esigi(korvine::CreaCartella(cartella));
        Esigi(ScriviFileCon(locale, [&](QIODevice& file) {
            richiesta.RiceviFile(file, limiti, remoto);
            richiesta.Esegui();
        }));
    });
}

Risultato<QByteArray> TConnServer::ScaricaDati(const QString& remoto, LimitiScarico limiti)
{
    QByteArray dati;
    const Esito esito = Tenta([&] {
        if (remoto.section(u'/', -1).isEmpty())
            throw Errore("Nome di file non valido");
        QBuffer destinazione(&dati);
        destinazione.open(QIODevice::WriteOnly);
        Richiesta richiesta(*this, remoto);
        richiesta.RiceviFile(destinazione, limiti, remoto);
        richiesta.Esegui();
    });
    if (!esito)
        return Errore(esito.Motivo());
    return dati;
}

Esito TConnServer::InviaFile(const QString& locale, const QString& remoto, bool sovrascrivi)
{
    return Tenta([&] {
        if (!sovrascrivi) {
            const Risultato<bool> presente = CercaFile(remoto);
            Esigi(presente);
            if (*presente)
                throw Errore(TraduciFormato("Il file %s esiste già", remoto));
        }
        FileInLettura file;
        if (const Esito aperto = file.Apri(locale); !aperto)
            throw EsisteFile(locale) ? Errore(aperto.Motivo())
                                     : Errore(TraduciFormato("File %s non trovato !", locale));
        Richiesta richiesta(*this, remoto);
        richiesta.Imposta(CURLOPT_UPLOAD, 1L);
        richiesta.Imposta(CURLOPT_INFILESIZE_LARGE, curl_off_t(file.size()));
        richiesta.Imposta(CURLOPT_READFUNCTION, Fornisci);
        richiesta.Imposta(CURLOPT_READDATA, static_cast<QIODevice*>(&file));
        richiesta.Esegui();
    });
}

} // namespace korvine
