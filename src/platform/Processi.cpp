#include "platform/Processi.h"

#include "platform/Conversioni.h"
#include "platform/File.h"
#include "platform/Percorsi.h"
#include "platform/ProcessoFiglio.h"
#include "platform/Sistema.h"
#include "platform/Traduttore.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace korvine {

namespace {

/// How much of a program's name the kernel keeps.
constexpr int LunghezzaNomeBreve = 15;

/// How often a running program is looked at.
constexpr std::chrono::milliseconds Controllo{20};

/// `cartella` is a process's folder in /proc.
bool Esegue(const QString& cartella, const QString& nome)
{
    if (NomeDelFile(QFile::symLinkTarget(cartella + "exe")) == nome)
        return true;
    // A script or a link runs as another executable: it shows in the short name, and in full on the command line.
    const auto nomeBreve = LeggiFileDelKernel(cartella + "comm");
    if (!nomeBreve || *nomeBreve != QFile::encodeName(nome).left(LunghezzaNomeBreve) + '\n')
        return false;
    const auto comando = LeggiFileDelKernel(cartella + "cmdline");
    return comando && std::ranges::any_of(comando->split('\0'), [&](const QByteArray& parola) {
               return NomeDelFile(QFile::decodeName(parola)) == nome;
           });
}

} // namespace

Risultato<qint64> AvviaProcesso(const Processo& processo)
{
    ProcessoFiglio figlio;
    if (Esito avvio = figlio.Avvia(processo, ProcessoFiglio::Modo::Staccato); !avvio)
        return Errore(avvio.Motivo());
    return figlio.Rilascia();
}

Risultato<int> EseguiProcesso(const Processo& processo, std::chrono::milliseconds attesa)
{
    ProcessoFiglio figlio;
    if (Esito avvio = figlio.Avvia(processo); !avvio)
        return Errore(avvio.Motivo());

    const QDeadlineTimer fine(attesa);
    QEventLoop ciclo;
    QTimer controllo;
    controllo.callOnTimeout(&ciclo, [&] {
        if (!figlio.InEsecuzione() || fine.hasExpired())
            ciclo.quit();
    });
    controllo.start(Controllo);
    ciclo.exec(QEventLoop::ExcludeUserInputEvents);

    if (figlio.InEsecuzione()) {
        figlio.Termina();
        return Errore(TraduciFormato("Il programma %s non ha terminato nel tempo previsto", figlio.Programma()));
    }
    const std::optional<int> codice = figlio.Codice();
    if (!codice)
        return Errore(TraduciFormato("Il programma %s si è interrotto in modo anomalo", figlio.Programma()));
    return *codice;
}

Risultato<int> SorvegliaProcesso(const Processo& processo, std::chrono::milliseconds pausa,
                                 const std::function<bool()>& interrompi)
{
    ProcessoFiglio figlio;
    if (Esito avvio = figlio.Avvia(processo); !avvio)
        return Errore(avvio.Motivo());

    const QDeadlineTimer finePausa(pausa);
    bool interrotto = false;
    while (!interrotto && (figlio.InEsecuzione() || !finePausa.hasExpired())) {
        QThread::msleep(Controllo.count());
        interrotto = interrompi();
    }
    figlio.Termina();
    const std::optional<int> codice = figlio.Codice();
    if (interrotto || !codice)
        return Errore(TraduciFormato("Il programma %s è stato interrotto", figlio.Programma()));
    return *codice;
}

bool VerificaProcesso(const QString& nome)
{
    const auto corrisponde = [&](const QString& voce) {
        return VerificaIntero(voce) && Esegue("/proc/" + voce + u'/', nome);
    };
    return !nome.isEmpty() && std::ranges::any_of(QDir("/proc").entryList(QDir::Dirs), corrisponde);
}

ProcessoAvviato::~ProcessoAvviato()
{
    if (m_maniglia >= 0)
        close(m_maniglia);
}

bool ProcessoAvviato::InEsecuzione() const
{
    // The handle reads as ready once the process has ended, whether or not its end was collected.
    pollfd attesa{.fd = m_maniglia, .events = POLLIN, .revents = 0};
    return m_maniglia >= 0 && poll(&attesa, 1, 0) == 0;
}

bool ProcessoAvviato::Termina(std::chrono::milliseconds attesa)
{
    if (!InEsecuzione() || syscall(SYS_pidfd_send_signal, m_maniglia, SIGKILL, nullptr, 0) != 0)
        return false;
    pollfd fine{.fd = m_maniglia, .events = POLLIN, .revents = 0};
    while (poll(&fine, 1, int(attesa.count())) < 0 && errno == EINTR) {
    }
    return true;
}

Risultato<ProcessoAvviato> AvviaProcessoTerminabile(const Processo& processo)
{
    ProcessoFiglio figlio;
    if (Esito avvio = figlio.Avvia(processo, ProcessoFiglio::Modo::Staccato); !avvio)
        return Errore(avvio.Motivo());
    // Taken while the process is still this one's child, whose number no other can have until its end is collected.
    ProcessoAvviato avviato(figlio.ApriManiglia());
    figlio.Rilascia();
    return avviato;
}

} // namespace korvine
