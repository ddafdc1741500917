// A child program for the tests, started without fork so that they also run under the thread sanitizer, whose
// runtime cannot follow a fork in a process that has threads.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <sys/types.h>

namespace korvine {

class Figlio {
public:
    /// Standard input and output are pipes; standard error stays this process's. A bare name is looked up on the
    /// search path.
    Figlio(const QString& programma, const QStringList& argomenti);
    /// Closes the child's input and waits for it.
    ~Figlio();
    Figlio(const Figlio&) = delete;
    Figlio& operator=(const Figlio&) = delete;

    bool Avviato() const { return m_pid > 0; }
    void Scrivi(const QByteArray& dati);
    /// One line of output without its end; empty at the end of the output.
    QByteArray LeggiRiga();
    QByteArray LeggiTutto();
    void ChiudiIngresso();
    /// The exit code, or -1 for a child that did not end by itself.
    int Attendi();

private:
    pid_t m_pid = -1;
    int m_ingresso = -1;
    int m_uscita = -1;
    int m_stato = -1;
    bool m_atteso = false;
};

/// Runs a program to its end with `ingresso` as its input, and gives its exit code and output, standard error included.
struct EsitoFiglio {
    int Codice = -1;
    QByteArray Uscita;
    QByteArray Errori;
};
EsitoFiglio EseguiFiglio(const QString& programma, const QStringList& argomenti, const QByteArray& ingresso);

} // namespace korvine
