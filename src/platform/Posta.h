// Preparing a message in the user's mail program.
#pragma once

#include "platform/Esito.h"

#include <QStringList>

namespace korvine {

struct MessaggioPosta {
    QString Indirizzo;
    QString Oggetto;
    QString Testo;
    QStringList Allegati;
};

/// Shows the message, ready to send; only the user sends it.
Esito InviaPostaOutlook(const MessaggioPosta& messaggio);

} // namespace korvine
