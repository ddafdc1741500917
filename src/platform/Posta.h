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
    /// The program's folder of work files, below which the attachments are copied.
    QString CartellaCopie;
};

/// Shows the message, ready to send; only the user sends it. The mail program is given copies of the attachments, read
/// as a reader of the program reads them and named as they are, in a new folder below `CartellaCopie` that only the
/// user can open: a file swapped meanwhile for a link sends nothing else. An attachment that a reader would refuse (a
/// pipe, a device, a link in a folder that others can write) refuses the message, naming it. The copies stay for the
/// mail program until `EliminaCopiePosta`, or go at once when the message cannot be shown.
Esito InviaPostaOutlook(const MessaggioPosta& messaggio);

/// Drops the folders of copies that earlier messages left below `cartella`.
void EliminaCopiePosta(const QString& cartella);

} // namespace korvine
