// Runs the real program off screen under a script.
#pragma once

#include <QStringList>

#include <istream>

namespace korvine::guida {

struct OpzioniGuida {
    QString Nome = "drive"; ///< Of the script, in the report of a failure.
    QString Cartella;       ///< The program folder, made or completed as needed; a throw-away one when empty.
    QStringList Argomenti;  ///< The program's own command line.
};

/// Gives the exit status. It makes the application, so a process calls it once; a step that fails ends the process.
int Guida(std::istream& passi, const OpzioniGuida& opzioni);

} // namespace korvine::guida
