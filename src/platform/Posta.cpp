#include "platform/Posta.h"

#include "platform/FileInLettura.h"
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
    for (const QString& allegato : messaggio.Allegati) {
        // What leaves the program passes the check of what it reads: a link planted in a folder that others can
        // write would send a private file of the user's.
        FileInLettura file;
        if (const Esito leggibile = file.Apri(allegato); !leggibile)
            return leggibile;
        argomenti << "--attach" << QFileInfo(file.fileName()).absoluteFilePath();
    }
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
