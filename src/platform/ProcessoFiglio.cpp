/*
 * Starts outside programs with posix_spawn and follows each through `m_pid` and `m_stato`. `Avvia`
 * prepares arguments, redirections, signals and environment, then stores the pid; whether the
 * child runs and how it ended is then asked through `Raccogli`, which keeps the first status that
 * waitpid gives. Once that is known, the number is no longer waited for or signalled. `Rilascia`
 * hands the pid to a detached thread and forgets it, so the destructor finds nothing to kill.
 */
#include "platform/ProcessoFiglio.h"

#include "platform/Percorsi.h"
#include "platform/Segreti.h"
#include "platform/Traduttore.h"

#include <QFileInfo>

#include <fcntl.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <thread>
#include <vector>

extern char** environ;

namespace korvine {
namespace {

/// Frees what posix_spawn was handed, however the start went.
struct Preparativi {
    Preparativi()
    {
        posix_spawn_file_actions_init(&Azioni);
        posix_spawnattr_init(&Attributi);
    }
    ~Preparativi()
    {
        posix_spawnattr_destroy(&Attributi);
        posix_spawn_file_actions_destroy(&Azioni);
    }
    Preparativi(const Preparativi&) = delete;
    Preparativi& operator=(const Preparativi&) = delete;

    posix_spawn_file_actions_t Azioni;
    posix_spawnattr_t Attributi;
};

/// This program's environment, less what a child has no business with: the secrets that stand in for the keychain,
/// and the switch that runs the web engine without its sandbox.
std::vector<QByteArray> AmbienteFiglio()
{
    // The closing `=` makes each entry match a whole name: a variable whose name only begins the
    // same way stays.
    std::vector<QByteArray> esclusi{"QTWEBENGINE_DISABLE_SANDBOX="};
    for (const char* nome : NomiSegreti)
        esclusi.push_back(VariabileDelSegreto(nome).toLatin1() + '=');
    std::vector<QByteArray> ambiente;
    for (char** voce = environ; *voce; ++voce)
        if (const QByteArrayView testo(*voce);
            std::ranges::none_of(esclusi, [&](const QByteArray& escluso) { return testo.startsWith(escluso); }))
            ambiente.emplace_back(*voce);
    return ambiente;
}

// Repeats a wait that a signal interrupted. Gives the pid once the child is collected, 0 under
// WNOHANG while it runs, -1 on an error.
int AttendiStato(pid_t pid, int opzioni, int& stato)
{
    int esito;
    while ((esito = waitpid(pid, &stato, opzioni)) < 0 && errno == EINTR) {
    }
    return esito;
}

} // namespace

Esito ProcessoFiglio::Avvia(const Processo& processo, Modo modo)
{
    // An earlier child is ended first: once `m_pid` is overwritten nothing could collect it.
    Termina();
    // A bare name stays as it is for the search by posix_spawnp. A path becomes absolute, because
    // the child changes folder before it runs the program and would look for a relative one there.
    const bool nomeNudo = CartellaDelFile(processo.Programma).isEmpty();
    m_programma = nomeNudo ? processo.Programma : QFileInfo(RisolviPercorso(processo.Programma)).absoluteFilePath();
    const QString cartella = RisolviPercorso(processo.Cartella);

    std::vector<QByteArray> testi{QFile::encodeName(m_programma)};
    for (const QString& argomento : processo.Argomenti)
        testi.push_back(argomento.toLocal8Bit());
    // Holds bare pointers into `testi`, which must stay unchanged until the spawn returns.
    std::vector<char*> argv;
    for (QByteArray& testo : testi)
        argv.push_back(testo.data());
    argv.push_back(nullptr);

    Preparativi preparativi;
    posix_spawn_file_actions_addopen(&preparativi.Azioni, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (modo != Modo::Inoltrato) {
        posix_spawn_file_actions_addopen(&preparativi.Azioni, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        // Must follow the opening of the output, which it duplicates.
        posix_spawn_file_actions_adddup2(&preparativi.Azioni, STDOUT_FILENO, STDERR_FILENO);
    }
    const QByteArray nomeCartella = QFile::encodeName(cartella);
    if (!cartella.isEmpty())
        posix_spawn_file_actions_addchdir_np(&preparativi.Azioni, nomeCartella.constData());
    // What this program blocks or handles is no business of the child's.
    sigset_t nessuno;
    sigset_t tutti;
    sigemptyset(&nessuno);
    sigfillset(&tutti);
    // An exec keeps the blocked set and the ignored signals, so both are reset explicitly.
    posix_spawnattr_setsigmask(&preparativi.Attributi, &nessuno);
    posix_spawnattr_setsigdefault(&preparativi.Attributi, &tutti);
    short bandiere = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
    if (modo == Modo::Staccato)
        bandiere |= POSIX_SPAWN_SETSID;
    posix_spawnattr_setflags(&preparativi.Attributi, bandiere);

    std::vector<QByteArray> ambiente = AmbienteFiglio();
    std::vector<char*> envp;
    for (QByteArray& voce : ambiente)
        envp.push_back(voce.data());
    envp.push_back(nullptr);

    const auto genera = nomeNudo ? posix_spawnp : posix_spawn;
    pid_t pid = -1;
    // The error number is the return value; errno is not what tells of it.
    if (const int errore = genera(&pid, testi.front().constData(), &preparativi.Azioni, &preparativi.Attributi,
                                  argv.data(), envp.data());
        errore != 0)
        return Errore(TraduciFormato("Impossibile avviare il programma %s: %s", m_programma, qt_error_string(errore)));
    m_pid = pid;
    m_stato.reset();
    return {};
}

// True when there is nothing left to wait for, which includes a program never started. The status
// is kept because a second waitpid for a collected child would fail.
bool ProcessoFiglio::Raccogli(bool attendi) const
{
    if (m_pid <= 0 || m_stato)
        return true;
    int stato = 0;
    const int esito = AttendiStato(m_pid, attendi ? 0 : WNOHANG, stato);
    if (esito == 0)
        return false;
    // An error too leaves nothing to wait for, and an end that cannot be known is no success.
    m_stato = esito > 0 ? stato : -1;
    return true;
}

bool ProcessoFiglio::InEsecuzione() const
{
    return !Raccogli(false);
}

std::optional<int> ProcessoFiglio::Attendi()
{
    Raccogli(true);
    return Codice();
}

std::optional<int> ProcessoFiglio::Codice() const
{
    // The -1 kept for an unknown end does not pass WIFEXITED either: its low seven bits are 127,
    // not 0.
    if (m_pid <= 0 || !Raccogli(false) || !WIFEXITED(*m_stato))
        return std::nullopt;
    return WEXITSTATUS(*m_stato);
}

void ProcessoFiglio::Termina()
{
    // Until it is collected, the child keeps its number even if it has just ended, so the signal
    // cannot reach another process.
    if (InEsecuzione())
        kill(m_pid, SIGKILL);
    Raccogli(true);
}

int ProcessoFiglio::ApriManiglia() const
{
    return m_pid > 0 ? int(syscall(SYS_pidfd_open, m_pid, 0)) : -1;
}

qint64 ProcessoFiglio::Rilascia()
{
    const pid_t pid = std::exchange(m_pid, -1);
    // With a status already kept the child has been collected, and no thread is needed.
    if (pid > 0 && !m_stato)
        std::thread([pid] {
            int stato = 0;
            AttendiStato(pid, 0, stato);
        }).detach();
    m_stato.reset();
    return pid;
}

} // namespace korvine
