// Outside programs. They start with a list of arguments and never through a shell.
#pragma once

#include "platform/Esito.h"

#include <QStringList>

#include <chrono>
#include <functional>
#include <utility>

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

/// A program started to go on by itself that this one may still end. It is held by a handle of that very process,
/// never by a name or a number: no other process is reached, though it runs the same file, names it, or has been
/// given the number after the program ended. The program runs on when the object goes.
class ProcessoAvviato {
public:
    ProcessoAvviato() = default;
    explicit ProcessoAvviato(int maniglia) : m_maniglia(maniglia) {}
    ~ProcessoAvviato();
    ProcessoAvviato(ProcessoAvviato&& altro) noexcept : m_maniglia(std::exchange(altro.m_maniglia, -1)) {}
    ProcessoAvviato& operator=(ProcessoAvviato&& altro) noexcept
    {
        std::swap(m_maniglia, altro.m_maniglia);
        return *this;
    }

    bool InEsecuzione() const;
    /// Kills it if it still runs, and waits up to `attesa` for its end; whether it was running.
    bool Termina(std::chrono::milliseconds attesa);

private:
    int m_maniglia = -1;
};

/// As `AvviaProcesso`, keeping hold of the program.
Risultato<ProcessoAvviato> AvviaProcessoTerminabile(const Processo& processo);

/// Runs a program to its end and gives its exit code. One that outlasts `attesa` is killed; that and a crash are
/// failures. Windows keep painting meanwhile, but take no input.
Risultato<int> EseguiProcesso(const Processo& processo, std::chrono::milliseconds attesa = std::chrono::minutes(10));

/// Runs a program to its end, and for no less than `pausa` in case it leaves its work to another. `interrompi` is
/// asked many times a second; when it answers true the program is killed, which like a crash is a failure.
Risultato<int> SorvegliaProcesso(const Processo& processo, std::chrono::milliseconds pausa,
                                 const std::function<bool()>& interrompi);

/// Whether a running program or script has exactly this file name.
bool VerificaProcesso(const QString& nome);

} // namespace korvine
