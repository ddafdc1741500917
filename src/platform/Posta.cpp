#include "platform/Posta.h"

#include "platform/Percorsi.h"

#include <QFileInfo>
#include <QProcess>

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

    // It has no owner, whose end would close the message that the user is writing.
    auto* avvio = new QProcess;
    avvio->setProcessChannelMode(QProcess::ForwardedChannels);
    avvio->start("xdg-email", argomenti);
    if (avvio->waitForStarted() && !avvio->waitForFinished(AttesaAvvioMs)) {
        QObject::connect(avvio, &QProcess::finished, avvio, &QObject::deleteLater);
        return {};
    }
    const std::unique_ptr<QProcess> finito(avvio);
    if (finito->error() != QProcess::UnknownError || finito->exitCode() != 0)
        return Errore("Impossibile aprire il programma di posta");
    return {};
}

} // namespace korvine
