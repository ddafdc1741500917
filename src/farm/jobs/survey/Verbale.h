// What the checks of a job's tables share: the lines of their report, the wait window and the user's Esc.
#pragma once

#include "cad/core/Messaggi.h"

#include <QStringList>

#include <functional>

namespace korvine {

class VerbaleControllo {
public:
    /// Appends the heading to `righe`. The texts are translated, here and below.
    VerbaleControllo(QStringList& righe, const QString& intestazione, const QString& titolo,
                     std::function<bool()> escPremuto);

    /// Names the next pass in the wait window.
    void Fase(const QString& titolo, int totale);
    void Segnala(const QString& difetto);
    void Separa();
    /// Moves the gauge. False, with a last line that says why, after too many faults or when the user stops the check.
    bool Prosegui(int fatti);

    int Difetti() const { return m_difetti; }
    bool Interrotto() const { return m_interrotto; }

private:
    QStringList& m_righe;
    std::function<bool()> m_escPremuto;
    Attesa m_attesa;
    int m_difetti = 0;
    bool m_interrotto = false;
};

} // namespace korvine
