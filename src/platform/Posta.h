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

/// Shows the message, ready to send; only the user sends it. An attachment that a reader of the program would refuse
/// (a pipe, a device, a link in a folder that others can write) refuses the message, naming it.
Esito InviaPostaOutlook(const MessaggioPosta& messaggio);

} // namespace korvine
