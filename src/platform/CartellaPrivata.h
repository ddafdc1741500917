// Folders of the program's own inside a folder that others may share, as a temporary folder may be: each is made fresh
// under a random name that only this user can open, and one that a link or another user's folder stands in for is
// refused, never followed, so that nothing written, read back or removed there reaches another folder.
#pragma once

#include "platform/Esito.h"

namespace korvine {

/// Makes `base` + `prefisso` + six random letters, open to this user alone; with a final slash.
Risultato<QString> CreaCartellaPrivata(const QString& base, const QString& prefisso);

/// Makes `cartella`, which must not be there yet, open to this user alone; the folders above it as `CreaCartella` does.
Esito CreaCartellaSoloUtente(const QString& cartella);

/// Whether `cartella` is a folder of this user's that no link stands for and that others cannot write.
Esito VerificaCartellaPrivata(const QString& cartella);

/// Removes `cartella` with all it holds, once it has passed `VerificaCartellaPrivata`; one that is not there is gone.
Esito EliminaCartellaPrivata(const QString& cartella);

} // namespace korvine
