// An outside program that runs while this one stays usable, and that ends no later than the object.
//
// Every program that Korvine starts goes through here. It is started with posix_spawn, never with a fork of this
// process, which has threads: a forked copy of them could stall, and the thread sanitizer cannot follow it.
#pragma once

#include "platform/Processi.h"

#include <sys/types.h>

#include <optional>

namespace korvine {

class ProcessoFiglio {
public:
    /// Its input is always empty.
    enum class Modo {
        Silenzioso, ///< output and errors go to nothing
        Inoltrato,  ///< output and errors go to this program's
        Staccato,   ///< silent, and in a session of its own: for a program that goes on by itself
    };

    ProcessoFiglio() = default;
    ~ProcessoFiglio() { Termina(); }
    ProcessoFiglio(const ProcessoFiglio&) = delete;
    ProcessoFiglio& operator=(const ProcessoFiglio&) = delete;

    /// Fails when the program cannot be found or run, or the folder entered.
    Esito Avvia(const Processo& processo, Modo modo = Modo::Silenzioso);
    bool InEsecuzione() const;
    /// Waits for its end. The exit code; none for a program that a signal ended, or that never started.
    std::optional<int> Attendi();
    /// Once it has ended, the same as `Attendi`.
    std::optional<int> Codice() const;
    /// Kills it if it still runs, and waits for it.
    void Termina();
    /// Lets it run on by itself, even after this program ends, and gives its process id. Its end is collected in the
    /// background, so that it leaves no zombie.
    qint64 Rilascia();
    /// A handle of the process that stays its own whatever becomes of its number, for `ProcessoAvviato`; -1 when it
    /// did not start or the host gives none. Taken before `Rilascia`.
    int ApriManiglia() const;

    /// The program as started, for messages.
    const QString& Programma() const { return m_programma; }

private:
    /// Collects its end if it has come.
    bool Raccogli(bool attendi) const;

    QString m_programma;
    pid_t m_pid = -1;
    mutable std::optional<int> m_stato;
};

} // namespace korvine
