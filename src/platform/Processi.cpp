#include "platform/Processi.h"

#include "platform/Conversioni.h"
#include "platform/File.h"
#include "platform/Percorsi.h"
#include "platform/ProcessoFiglio.h"
#include "platform/Traduttore.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <QTimer>

#include <unistd.h>

#include <csignal>

namespace korvine {

namespace {

/// How much of a program's name the kernel keeps.
constexpr int LunghezzaNomeBreve = 15;

void Prepara(QProcess& figlio, const Processo& processo)
{
    const bool nomeNudo = CartellaDelFile(processo.Programma).isEmpty();
    figlio.setProgram(nomeNudo ? processo.Programma
                               : QFileInfo(RisolviPercorso(processo.Programma)).absoluteFilePath());
    figlio.setArguments(processo.Argomenti);
    figlio.setWorkingDirectory(RisolviPercorso(processo.Cartella));
    figlio.setStandardInputFile(QProcess::nullDevice());
    figlio.setStandardOutputFile(QProcess::nullDevice());
    figlio.setStandardErrorFile(QProcess::nullDevice());
}

/// Starts the program and waits until it runs.
bool Lancia(QProcess& figlio, const Processo& processo)
{
    Prepara(figlio, processo);
    figlio.start();
    return figlio.waitForStarted();
}

Errore ErroreDiAvvio(const QProcess& figlio)
{
    return Errore(TraduciFormato("Impossibile avviare il programma %s: %s", figlio.program(), figlio.errorString()));
}

/// `cartella` is a process's folder in /proc.
bool Esegue(const QString& cartella, const QString& nome)
{
    if (NomeDelFile(QFile::symLinkTarget(cartella + "exe")) == nome)
        return true;
    // A script or a link runs as another executable: it shows in the short name, and in full on the command line.
    const auto nomeBreve = LeggiFile(cartella + "comm");
    if (!nomeBreve || *nomeBreve != QFile::encodeName(nome).left(LunghezzaNomeBreve) + '\n')
        return false;
    const auto comando = LeggiFile(cartella + "cmdline");
    return comando && std::ranges::any_of(comando->split('\0'), [&](const QByteArray& parola) {
               return NomeDelFile(QFile::decodeName(parola)) == nome;
           });
}

} // namespace

Risultato<qint64> AvviaProcesso(const Processo& processo)
{
    QProcess figlio;
    Prepara(figlio, processo);
    qint64 identificativo = 0;
    if (!figlio.startDetached(&identificativo))
        return ErroreDiAvvio(figlio);
    return identificativo;
}

Risultato<int> EseguiProcesso(const Processo& processo, std::chrono::milliseconds attesa)
{
    QProcess figlio;
    if (!Lancia(figlio, processo))
        return ErroreDiAvvio(figlio);

    QEventLoop ciclo;
    QObject::connect(&figlio, &QProcess::finished, &ciclo, &QEventLoop::quit);
    QTimer::singleShot(attesa, &ciclo, &QEventLoop::quit);
    ciclo.exec(QEventLoop::ExcludeUserInputEvents);

    if (figlio.state() != QProcess::NotRunning) {
        figlio.kill();
        figlio.waitForFinished();
        return Errore(TraduciFormato("Il programma %s non ha terminato nel tempo previsto", figlio.program()));
    }
    if (figlio.exitStatus() == QProcess::CrashExit)
        return Errore(TraduciFormato("Il programma %s si è interrotto in modo anomalo", figlio.program()));
    return figlio.exitCode();
}

Risultato<int> SorvegliaProcesso(const Processo& processo, std::chrono::milliseconds pausa,
                                 const std::function<bool()>& interrompi)
{
    QProcess figlio;
    if (!Lancia(figlio, processo))
        return ErroreDiAvvio(figlio);

    const QDeadlineTimer finePausa(pausa);
    bool interrotto = false;
    while (!interrotto && (figlio.state() != QProcess::NotRunning || !finePausa.hasExpired())) {
        QThread::msleep(25);
        figlio.waitForFinished(0);
        interrotto = interrompi();
    }
    figlio.kill();
    figlio.waitForFinished();
    if (interrotto || figlio.exitStatus() != QProcess::NormalExit)
        return Errore(TraduciFormato("Il programma %s è stato interrotto", figlio.program()));
    return figlio.exitCode();
}

Esito ProcessoFiglio::Avvia(const Processo& processo)
{
    return Lancia(m_figlio, processo) ? Esito() : ErroreDiAvvio(m_figlio);
}

void ProcessoFiglio::Termina()
{
    m_figlio.kill();
    m_figlio.waitForFinished();
}

bool VerificaProcesso(const QString& nome)
{
    const auto corrisponde = [&](const QString& voce) {
        return VerificaIntero(voce) && Esegue("/proc/" + voce + u'/', nome);
    };
    return !nome.isEmpty() && std::ranges::any_of(QDir("/proc").entryList(QDir::Dirs), corrisponde);
}

int TerminaProcesso(const QString& percorso)
{
    const QString cercato = QFileInfo(percorso).canonicalFilePath();
    if (cercato.isEmpty())
        return 0;
    const auto esegue = [&](const QString& cartella) {
        if (QFileInfo(QFile::symLinkTarget(cartella + "exe")).canonicalFilePath() == cercato)
            return true;
        const auto comando = LeggiFile(cartella + "cmdline");
        // A script: the interpreter, then the script. A program that merely names the file is spared.
        return comando && std::ranges::any_of(comando->split('\0').mid(0, 2), [&](const QByteArray& parola) {
                   return !parola.isEmpty() && QFileInfo(QFile::decodeName(parola)).canonicalFilePath() == cercato;
               });
    };
    int terminati = 0;
    for (const QString& voce : QDir("/proc").entryList(QDir::Dirs))
        if (const qint64 pid = voce.toLongLong(); pid > 0 && pid != getpid() && esegue("/proc/" + voce + u'/'))
            terminati += kill(static_cast<pid_t>(pid), SIGKILL) == 0 ? 1 : 0;
    return terminati;
}

} // namespace korvine
