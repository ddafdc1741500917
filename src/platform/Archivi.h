// Packed files: ZIP, RAR, 7z, tar and the like, or one file that is simply compressed.
#pragma once

#include "platform/Esito.h"

#include <QByteArray>

#include <vector>

namespace korvine {

struct VoceArchivio {
    QString Nome;     ///< Without its folders; safe to append to one only where `NomeSicuro` says so.
    QString Percorso; ///< As the archive stores it, with its folders.
    QByteArray Contenuto;
    /// False for a name that would leave a folder or not show as it is: such a file is read, never written out.
    bool NomeSicuro = true;
};

/// The regular files of a package. One that is damaged, holds none, or unpacks to more than a gigabyte fails whole.
Risultato<std::vector<VoceArchivio>> LeggiArchivio(const QString& percorso);

} // namespace korvine
