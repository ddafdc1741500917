/*
 * Runs a Python FTP server as a child process and hands tests the profile to reach it. The child
 * picks a free port, prints it as its first line, and the constructor waits for that line.
 * Commands travel back through a log file that the server writes and Comandi() reads. The child
 * lives until its standard input closes.
 */
#include "support/ServerFtp.h"

#include "cad/core/Programma.h"

#include <gtest/gtest.h>

namespace korvine {
namespace {

// Arguments: the served folder, the folder of the serverftp module, the command log, and the
// certificate's path, which is empty for plain FTP. Binding to port 0 lets the system choose a
// free port, so servers can run side by side. The print must flush, or the port would stay in the
// pipe's buffer while the constructor waits. The certificate names the IP address because clients
// connect by address; it is valid from a minute ago, for an hour. The thread blocks on standard
// input and at its end leaves through os._exit, which stops the process although serve_forever is
// still running.
constexpr const char* Script = R"(
import logging, os, sys, threading
sys.path.insert(0, sys.argv[2])
from pyftpdlib.servers import ThreadedFTPServer
from serverftp import Handler, HandlerTls

logging.basicConfig(level=logging.CRITICAL)
Handler.authorizer.add_user("prova", "p@ss:word", sys.argv[1], perm="elradfmw")
registro, certificato = sys.argv[3], sys.argv[4]
if certificato:
    from OpenSSL import crypto
    chiave = crypto.PKey()
    chiave.generate_key(crypto.TYPE_RSA, 2048)
    cert = crypto.X509()
    cert.get_subject().CN = "127.0.0.1"
    cert.set_serial_number(1)
    cert.gmtime_adj_notBefore(-60)
    cert.gmtime_adj_notAfter(3600)
    cert.set_issuer(cert.get_subject())
    cert.set_pubkey(chiave)
    cert.add_extensions([crypto.X509Extension(b"subjectAltName", False, b"IP:127.0.0.1"),
                         crypto.X509Extension(b"basicConstraints", True, b"CA:TRUE")])
    cert.sign(chiave, "sha256")
    with open(certificato, "wb") as uscita:
        uscita.write(crypto.dump_certificate(crypto.FILETYPE_PEM, cert))
    with open(certificato + ".key", "wb") as uscita:
        uscita.write(crypto.dump_privatekey(crypto.FILETYPE_PEM, chiave))
    HandlerTls.certfile, HandlerTls.keyfile = certificato, certificato + ".key"
gestore = HandlerTls if certificato else Handler
gestore.log_file = registro
server = ThreadedFTPServer(("127.0.0.1", 0), gestore)
print(server.address[1], flush=True)
threading.Thread(target=lambda: (sys.stdin.read(), os._exit(0))).start()
server.serve_forever()
)";

} // namespace

// The base folder and m_registro are built before m_processo, so the paths passed to the child
// already exist; keep the members in that order. The log and the certificate go to a folder of
// their own and never show up in a served listing.
ServerFtp::ServerFtp(Cifratura cifratura)
    : m_processo("/usr/bin/python3",
                 {"-c", Script, Percorso(), CartellaSorgenti() + "tests/support", m_registro.Percorso("comandi.log"),
                  cifratura == Cifratura::Tls ? m_registro.Percorso("certificato.pem") : ""})
{
    // Waits for the port. By then the socket is bound and any certificate is written. Text that is
    // no number gives 0, which the next check reports without stopping the constructor.
    m_porta = m_processo.LeggiRiga().trimmed().toInt();
    EXPECT_GT(m_porta, 0) << "the FTP server did not start";
    if (cifratura == Cifratura::Tls)
        m_certificato = m_registro.Percorso("certificato.pem");
}

// The child ends when its input closes, which the member's destructor does.
ServerFtp::~ServerFtp() = default;

QStringList ServerFtp::Comandi() const
{
    // Reads the log anew at each call, so the list grows as the client sends more.
    return QString::fromUtf8(m_registro.Leggi("comandi.log")).split(u'\n', Qt::SkipEmptyParts);
}

ProfiloServer ServerFtp::Profilo() const
{
    return {.Host = "127.0.0.1",
            .Porta = m_porta,
            .Utente = "prova",
            .Password = "p@ss:word",
            .CertificatiCA = m_certificato};
}

// The port differs from one server to the next, so this is needed again for each server. The
// password goes into the process environment, not into the ini, and stays there after this object
// is gone.
void ServerFtp::ImpostaComeServerProgramma() const
{
    const ProfiloServer profilo = Profilo();
    FileIni ini = IniProgramma();
    ini.ScriviTesto("Server", "Host", profilo.Host);
    ini.ScriviIntero("Server", "Porta", profilo.Porta);
    ini.ScriviTesto("Server", "Utente", profilo.Utente);
    qputenv("KORVINE_PASSWORDSERVER", profilo.Password.toUtf8());
}

} // namespace korvine
