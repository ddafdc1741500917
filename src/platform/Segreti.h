// Passwords and keys. They live in the desktop's keychain or in the environment, never in a file of ours.
#pragma once

#include "platform/Esito.h"

#include <array>

namespace korvine {

/// The secrets that the program keeps.
inline constexpr std::array<const char*, 4> NomiSegreti{"PasswordServer", "PasswordTelecontrollo", "CodiceRivenditore",
                                                        "PasswordProprietarioPDF"};

/// The environment variable that stands in for the keychain: "PasswordFtp" is KORVINE_PASSWORDFTP. The variables of
/// `NomiSegreti` are kept from every program that this one starts.
QString VariabileDelSegreto(const QString& nome);

/// Takes the variables of `NomiSegreti` out of the environment and keeps their values for `LeggiSegreto`, so that no
/// program started afterwards, by this program or by a library, inherits them. First thing in `main`, while there is
/// one thread.
void TrattieniSegreti();

// Main thread only. Without a desktop session the keychain is not even asked, so these answer at once.

/// The secret in the keychain or, when it has none, in the environment variable, as it was when `TrattieniSegreti`
/// took it or as it is now.
std::optional<QString> LeggiSegreto(const QString& nome);
/// Whether there is a keychain to ask: a desktop session that has not left a request unanswered.
bool PortachiaviDisponibile();
/// Fails where there is no keychain: the secret is then not remembered.
Esito ScriviSegreto(const QString& nome, const QString& valore);

} // namespace korvine
