#include "support/ServerFtp.h"

#include "cad/core/Programma.h"

#include <gtest/gtest.h>

namespace korvine {
namespace {

constexpr const char* Script = R"(
import logging, os, sys, threading
sys.path.insert(0, sys.argv[2])
from pyftpdlib.servers import FTPServer
from serverftp import Handler

logging.basicConfig(level=logging.CRITICAL)
Handler.authorizer.add_user("prova", "p@ss:word", sys.argv[1], perm="elradfmw")
server = FTPServer(("127.0.0.1", 0), Handler)
print(server.address[1], flush=True)
threading.Thread(target=lambda: (sys.stdin.read(), os._exit(0))).start()
server.serve_forever()
)";

} // namespace

ServerFtp::ServerFtp()
    : m_processo("/usr/bin/python3", {"-c", Script, Percorso(), CartellaSorgenti() + "tests/support"})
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
