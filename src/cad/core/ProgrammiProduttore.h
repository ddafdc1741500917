// The maker's own programs that Korvine starts and does not supply: each lies in a folder of its name in the program
// folder (or another that the caller gives), and an item whose program is missing says so, once, in one message.
#pragma once

#include "platform/Processi.h"

namespace korvine {

/// `Nome/Nome` in the program folder, or `Nome/Nome.exe` where that is the one there; run in the program folder.
Processo ProgrammaDelProduttore(const QString& nome, QStringList argomenti = {});

/// True when the program's file is there; else tells the user that `nome` is not installed, and where it was looked
/// for.
bool VerificaProgrammaInstallato(const QString& nome, const Processo& processo);

/// Starts the program, if it is installed, and says why it did not start. What it gives holds the program started,
/// and nothing where none did.
ProcessoAvviato AvviaProgrammaDelProduttore(const QString& nome, const Processo& processo);

} // namespace korvine
