#include "platform/Posta.h"

#include "platform/Percorsi.h"
#include "platform/ProcessoFiglio.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>

namespace korvine {
namespace {

/// A launcher that has not failed by then is waiting for the mail program to close.
constexpr int AttesaAvvioMs = 2000;

} // namespace

Esito InviaPostaOutlook(const MessaggioPosta& messaggio)
{
    QStringList argomenti{"--subject", messaggio.Oggetto, "--body", messaggio.Testo};
    for (const QString& allegato : messaggio.Allegati)
        argomenti << "--attach" << QFileInfo(RisolviPercorso(allegato)).absoluteFilePath();
    if (!messaggio.Indirizzo.isEmpty())
        argomenti << messaggio.Indirizzo;

    // Let go once it waits for the mail program: its end would close the message that the user is writing.
    ProcessoFiglio avvio;
    if (!avvio.Avvia({"xdg-email", argomenti}, ProcessoFiglio::Modo::Inoltrato))
        return Errore("Impossibile aprire il programma di posta");
    const QDeadlineTimer fine(AttesaAvvioMs);
    while (avvio.InEsecuzione() && !fine.hasExpired())
        QThread::msleep(20);
    if (avvio.InEsecuzione()) {
        avvio.Rilascia();
        return {};
    }
    if (avvio.Codice() != 0)
        return Errore("Impossibile aprire il programma di posta");
    return {};
}

} // namespace korvine
