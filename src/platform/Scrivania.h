// The user's desktop: where programs are installed, and the shortcuts that start them.
#pragma once

#include "platform/Esito.h"

#include <QStringList>

namespace korvine {

/// The folders below which programs go, the user's own first. Each ends with a slash.
QStringList RadiciInstallazione();

enum class LuogoCollegamento { Scrivania, MenuProgrammi };

/// Writes a launcher for the program `destinazione`. `nome` may begin with subfolders, which are made.
Esito CreaCollegamento(const QString& destinazione, const QString& nome, LuogoCollegamento luogo, const QString& icona);

} // namespace korvine
