// An outside program that runs while this one stays usable, and that ends no later than the object.
#pragma once

#include "platform/Processi.h"

#include <QProcess>

namespace korvine {

class ProcessoFiglio {
public:
    ~ProcessoFiglio() { Termina(); }

    Esito Avvia(const Processo& processo);
    /// Its end is noticed by the event loop.
    bool InEsecuzione() const { return m_figlio.state() != QProcess::NotRunning; }
    void Termina();

private:
    QProcess m_figlio;
};

} // namespace korvine
