// Start-up: from the program folder to a main window that is ready for work.
#pragma once

#include "shell/FinPrincipale.h"

#include <QStringList>

#include <memory>
#include <optional>

namespace korvine {

inline constexpr double VersioneEseguibile = 4.0;
inline constexpr const char* NumeroBuild = "77";

struct OpzioniAvvio {
    QString Cartella;                ///< The program folder.
    QStringList Argomenti;           ///< Of the command line, without the program's name.
    bool Interattivo = true;         ///< When false, goes straight to the desktop mode.
    std::optional<QSize> Dimensioni; ///< Of the main window, which is otherwise maximised.
};

/// The main window, already shown; null when the program is to end instead. It needs an `Applicazione`.
std::unique_ptr<TFinPrincipale> AvviaProgramma(const OpzioniAvvio& opzioni);

/// Starts from the executable's folder and runs until the main window closes. Gives the exit status.
int EseguiApplicazione();

} // namespace korvine
