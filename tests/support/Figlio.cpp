/*
 * Runs child programs with their standard streams redirected, in two ways. Figlio holds a
 * conversation over pipes: the caller writes, reads lines or the rest, closes the input and
 * collects the exit code. EseguiFiglio runs a program to its end in one call, with temporary files
 * as its streams. Both start the child through Avvia and read its end through CodiceDi, so a
 * failed start and a death by signal both show as -1.
 */
#include "support/Figlio.h"

#include <QTemporaryFile>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

extern char** environ;

namespace korvine {
namespace {

pid_t Avvia(const QString& programma, const QStringList& argomenti, posix_spawn_file_actions_t& azioni)
{
    // Argv holds bare pointers into these arrays, which therefore have to live until the spawn
    // returns.
    std::vector<QByteArray> testi{programma.toLocal8Bit()};
    for (const QString& argomento : argomenti)
        testi.push_back(argomento.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& testo : testi)
        argv.push_back(testo.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, testi.front().constData(), &azioni, nullptr, argv.data(), environ) != 0)
        return -1;
    return pid;
}

int CodiceDi(int stato)
{
    return WIFEXITED(stato) ? WEXITSTATUS(stato) : -1;
}

} // namespace

Figlio::Figlio(const QString& programma, const QStringList& argomenti)
{
    int ingresso[2];
    int uscita[2];
    // Close-on-exec keeps the parent's pipe ends out of the child; the copies made by dup2 stay
    // open there. A child that inherited the writing end of its own input would never see that
    // input end.
    if (pipe2(ingresso, O_CLOEXEC) != 0)
        return;
    if (pipe2(uscita, O_CLOEXEC) != 0) {
        close(ingresso[0]);
        close(ingresso[1]);
        return;
    }
    posix_spawn_file_actions_t azioni;
    posix_spawn_file_actions_init(&azioni);
    posix_spawn_file_actions_adddup2(&azioni, ingresso[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&azioni, uscita[1], STDOUT_FILENO);
    m_pid = Avvia(programma, argomenti, azioni);
    posix_spawn_file_actions_destroy(&azioni);
    // The child has its own copies by now. Were the parent to keep the output's writing end,
    // LeggiTutto would wait for ever for the end of the output.
    close(ingresso[0]);
    close(uscita[1]);
    m_ingresso = ingresso[1];
    m_uscita = uscita[0];
}

Figlio::~Figlio()
{
    // Comes before the wait, as a child that reads to the end of its input would otherwise never
    // finish.
    ChiudiIngresso();
    Attendi();
    if (m_uscita >= 0)
        close(m_uscita);
}

void Figlio::Scrivi(const QByteArray& dati)
{
    // A pipe may take only part of the data, so the loop goes on from where it stopped. An error
    // drops the rest without a report.
    for (qsizetype scritti = 0; m_ingresso >= 0 && scritti < dati.size();) {
        const ssize_t parte = write(m_ingresso, dati.constData() + scritti, dati.size() - scritti);
        if (parte <= 0)
            return;
        scritti += parte;
    }
}

QByteArray Figlio::LeggiRiga()
{
    QByteArray riga;
    char carattere;
    // Reading byte by byte takes nothing beyond the line end, so the next read, of a line or of
    // everything, starts at the right place.
    while (m_uscita >= 0 && read(m_uscita, &carattere, 1) == 1 && carattere != '\n')
        riga += carattere;
    return riga;
}

QByteArray Figlio::LeggiTutto()
{
    QByteArray tutto;
    char blocco[4096];
    for (ssize_t letti; m_uscita >= 0 && (letti = read(m_uscita, blocco, sizeof blocco)) > 0;)
        tutto.append(blocco, letti);
    return tutto;
}

void Figlio::ChiudiIngresso()
{
    // The -1 left behind makes a second call, such as the destructor's, harmless, and stops later
    // writes.
    if (m_ingresso >= 0)
        close(std::exchange(m_ingresso, -1));
}

int Figlio::Attendi()
{
    // A child can be waited for only once, so its status is kept and later calls answer from it. A
    // wait broken by a signal is repeated.
    if (m_pid > 0 && !m_atteso) {
        while (waitpid(m_pid, &m_stato, 0) < 0 && errno == EINTR) {
        }
        m_atteso = true;
    }
    return m_atteso ? CodiceDi(m_stato) : -1;
}

EsitoFiglio EseguiFiglio(const QString& programma, const QStringList& argomenti, const QByteArray& ingresso)
{
    // Files rather than pipes, so that a child that writes much before it has read all its input cannot stall.
    QTemporaryFile in, out, err;
    // The flush matters: the child opens the file by name and would miss what is still in this
    // process's buffer.
    if (!in.open() || !out.open() || !err.open() || in.write(ingresso) != ingresso.size() || !in.flush())
        return {};
    posix_spawn_file_actions_t azioni;
    posix_spawn_file_actions_init(&azioni);
    posix_spawn_file_actions_addopen(&azioni, STDIN_FILENO, in.fileName().toLocal8Bit().constData(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&azioni, STDOUT_FILENO, out.fileName().toLocal8Bit().constData(), O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&azioni, STDERR_FILENO, err.fileName().toLocal8Bit().constData(), O_WRONLY, 0);
    const pid_t pid = Avvia(programma, argomenti, azioni);
    posix_spawn_file_actions_destroy(&azioni);
    if (pid <= 0)
        return {};
    int stato = 0;
    while (waitpid(pid, &stato, 0) < 0 && errno == EINTR) {
    }
    // The child wrote through descriptors of its own, so those held here still stand at the start
    // and read everything.
    return {.Codice = CodiceDi(stato), .Uscita = out.readAll(), .Errori = err.readAll()};
}

} // namespace korvine
