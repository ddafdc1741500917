#include "support/ServerFtp.h"

#include "cad/core/Programma.h"

#include <gtest/gtest.h>

namespace korvine {
namespace {

constexpr const char* Script = R"(
import logging, os, sys, threading
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

class Handler(FTPHandler):
    authorizer = DummyAuthorizer()
    auth_failed_timeout = 0

    def ftp_NLST(self, path):
        name = os.path.basename(path)
        if name == "VIETATA":
            self.respond("550 Permission denied.")
        elif name == "VUOTA":
            self.respond("550 No files found.")
        elif name != "APPESA":
            super().ftp_NLST(path)

    def ftp_RETR(self, path):
        if "TRONCO" not in path:
            return super().ftp_RETR(path)
        data = open(path, "rb").read()
        self.push_dtp_data(data[:len(data) // 2], cmd="RETR")

logging.basicConfig(level=logging.CRITICAL)
Handler.authorizer.add_user("prova", "p@ss:word", sys.argv[1], perm="elradfmw")
server = FTPServer(("127.0.0.1", 0), Handler)
print(server.address[1], flush=True)
threading.Thread(target=lambda: (sys.stdin.read(), os._exit(0))).start()
server.serve_forever()
)";

} // namespace

ServerFtp::ServerFtp() : m_processo("/usr/bin/python3", {"-c", Script, Percorso()})
{
    m_porta = m_processo.LeggiRiga().trimmed().toInt();
    EXPECT_GT(m_porta, 0) << "the FTP server did not start";
}

// The child ends when its input closes, which the member's destructor does.
ServerFtp::~ServerFtp() = default;

ProfiloServer ServerFtp::Profilo() const
{
    return {.Host = "127.0.0.1", .Porta = m_porta, .Utente = "prova", .Password = "p@ss:word"};
}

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
