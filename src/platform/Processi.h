// Outside programs. They start with a list of arguments and never through a shell.
#pragma once

#include "platform/Esito.h"

#include <QStringList>

#include <chrono>
#include <functional>

namespace korvine {

struct Processo {
    /// A path, in any case, or a bare name to look up on the search path.
    QString Programma;
    QStringList Argomenti;
    /// The working folder; empty for this program's own.
    QString Cartella;
};

/// Starts a program that goes on by itself, even after this one ends, and gives its process id.
Risultato<qint64> AvviaProcesso(const Processo& processo);

/// Runs a program to its end and gives its exit code. One that outlasts `attesa` is killed; that and a crash are
/// failures. Windows keep painting meanwhile, but take no input.
Risultato<int> EseguiProcesso(const Processo& processo, std::chrono::milliseconds attesa = std::chrono::minutes(10));

/// Runs a program to its end, and for no less than `pausa` in case it leaves its work to another. `interrompi` is
/// asked many times a second; when it answers true the program is killed, which like a crash is a failure.
Risultato<int> SorvegliaProcesso(const Processo& processo, std::chrono::milliseconds pausa,
                                 const std::function<bool()>& interrompi);

/// Whether a running program or script has exactly this file name.
bool VerificaProcesso(const QString& nome);

/// Kills at once every process of this user that runs the file, as a program or as a script; gives how many.
int TerminaProcesso(const QString& percorso);

} // namespace korvine
