// Packed files: ZIP, RAR, 7z, tar and the like, or one file that is simply compressed.
#pragma once

#include "platform/Esito.h"

#include <QByteArray>

#include <functional>
#include <vector>

namespace korvine {

struct VoceArchivio {
    QString Nome;     ///< Without its folders; safe to append to one only where `NomeSicuro` says so.
    QString Percorso; ///< As the archive stores it, with its folders.
    QByteArray Contenuto;
    /// False for a name that would leave a folder or not show as it is: such a file is read, never written out.
    bool NomeSicuro = true;
};

enum class FormatoArchivio {
    Qualsiasi, ///< any of the packed formats, or one compressed file
    Zip,       ///< ZIP alone, as a KMZ is
};

/// How far a package may swell once unpacked. Real packages stay far within them; a package built to fill the memory
/// (a few bytes that unpack to gigabytes of one byte) fails at the first block beyond. The ratio weighs what the files
/// read unpack to against what those same files take packed, so that members passed over lend it no room.
struct LimitiArchivio {
    qint64 MassimoFile = qint64{256} << 20; ///< each file read
    qint64 MassimoTotale = qint64{1} << 30; ///< all the files read
    /// Past this much, all the files read may be no more than `Rapporto` times what they take packed.
    qint64 Soglia = qint64{16} << 20;
    qint64 Rapporto = 100;
};

struct RegoleArchivio {
    FormatoArchivio Formato = FormatoArchivio::Qualsiasi;
    /// Which files to read, by `VoceArchivio::Percorso`; the others are passed over unread. Null reads them all.
    std::function<bool(const QString& percorso)> Scegli;
    LimitiArchivio Limiti;
};

/// Takes each file that is read, before the next one is read; a failure stops the reading with it.
using UsoVoce = std::function<Esito(VoceArchivio&& voce)>;

/// Hands `usa` each regular file of a package that `regole` chooses, one at a time, so that only one is held. One that
/// is damaged, holds no file (or links alone), or swells beyond the limits fails, with a message that names it, at
/// the first block beyond; the files handed over until then stay with the caller.
Esito PercorriArchivio(const QString& percorso, const RegoleArchivio& regole, const UsoVoce& usa);

/// The regular files of a package that `regole` chooses, all of them or, as `PercorriArchivio` fails, none.
Risultato<std::vector<VoceArchivio>> LeggiArchivio(const QString& percorso, const RegoleArchivio& regole = {});

} // namespace korvine
