// Names that come from the server and become local files or remote folders.
#pragma once

#include <QString>

namespace korvine {

/// A bare name, such as a machine's or a customer's code, or a file name of a machine folder: no "/", "\", ".."
/// nor control characters, and not blank.
bool NomeServerSicuro(const QString& nome);
/// Why a code is refused, for the user.
QString MotivoCodiceNonValido(const QString& codice);
/// Why a file of the server's folder `cartella` is left out, for the user.
QString MotivoFileTralasciato(const QString& cartella, const QString& nome);
/// Why a subfolder of the server's folder `cartella` is left out, for the user.
QString MotivoCartellaTralasciata(const QString& cartella, const QString& nome);

/// The remote folder of a machine, with a final slash; empty when the code is not a safe name.
QString CartellaMacchinaServer(const QString& cartellaCliente, const QString& codice);

} // namespace korvine
