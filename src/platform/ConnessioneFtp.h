// A connection to an FTP server: passive, binary, and made again whenever it has dropped.
#pragma once

#include "platform/Esito.h"

#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <stop_token>

namespace korvine {

struct ProfiloServer {
    QString Host;
    int Porta = 21;
    QString Utente;
    QString Password;
    /// TLS is asked for wherever the server offers it; with this set, a server that does not is refused. So is one
    /// that `MemoriaTls` remembers offering it, since a go-between may have taken it away.
    bool RichiediTLS = false;
    /// The settings file that remembers, in section [ServerTLS], which hosts offered TLS ("host:port=1") and which
    /// were found without it ("=0"); empty remembers nothing.
    QString MemoriaTls;
    /// Told, on the connection's thread, before a password first goes in clear to a host that offers no TLS.
    std::function<void(const QString& avviso)> Avvisa;
    /// A file of certificates trusted in place of the system's store; empty for the system's.
    QString CertificatiCA;
    /// The longest that a listing may take, and that any other operation may go without progress.
    std::chrono::seconds Pazienza{20};
};

/// How much one download may bring, and how long it may take from its start to its end.
struct LimitiScarico {
    qint64 MassimoByte = 16 * 1024 * 1024;
    std::chrono::seconds Scadenza{120};
};

/// A remote folder's names: those that can safely be appended to a local folder, and the others, which would name
/// another place or not show as they are.
struct ElencoRemoto {
    QStringList Nomi;
    QStringList Rifiutati;
};

/// Remote paths use "/". An object serves one thread at a time; on the main thread, windows keep painting while it
/// waits, but take no input (`ElaboraEventiInAttesa`). A stop asked through `arresto` ends the operation in course
/// within a second, and every later one at once.
class TConnServer {
public:
    explicit TConnServer(ProfiloServer profilo, std::stop_token arresto = {});
    ~TConnServer();

    /// Every operation does this by itself.
    Esito Connetti();
    void Disconnetti();

    /// The names in the folder `livelliSopra` levels above this one. Each can safely be appended to a local folder.
    Risultato<QStringList> ElencaCartella(const QString& cartella, int livelliSopra = 0);
    /// The same, with the names that are left out, so that the user can be told of them.
    Risultato<ElencoRemoto> ElencaCartellaIntera(const QString& cartella, int livelliSopra = 0);
    /// Ignores case. False as well when the folder cannot be listed.
    bool EsisteFile(const QString& remoto);

    Esito CreaCartella(const QString& cartella);
    Esito EliminaCartella(const QString& cartella);
    Esito EliminaFile(const QString& remoto);
    Esito RinominaFile(const QString& vecchio, const QString& nuovo);

    /// Makes the local folder. An old file stays until the new one is complete; a download that passes its limits
    /// leaves nothing.
    Esito ScaricaFile(const QString& remoto, const QString& locale, bool sovrascrivi = true, LimitiScarico limiti = {});
    /// The file's bytes, for a file that is read at once and kept nowhere.
    Risultato<QByteArray> ScaricaDati(const QString& remoto, LimitiScarico limiti = {});
    Esito InviaFile(const QString& locale, const QString& remoto, bool sovrascrivi = true);

    const ProfiloServer& Profilo() const { return m_profilo; }
    bool Fermata() const { return m_arresto.stop_requested(); }

private:
    class Richiesta;
    struct Chiusura {
        void operator()(void* client) const;
    };

    Risultato<bool> CercaFile(const QString& remoto);
    Esito Comanda(const QStringList& comandi);

    ProfiloServer m_profilo;
    std::stop_token m_arresto;
    std::unique_ptr<void, Chiusura> m_client;
    /// Found without TLS on this connection: asked for it no more.
    bool m_senzaTls = false;
};

} // namespace korvine
