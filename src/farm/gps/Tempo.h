// The clock of the GPS section.
#pragma once

#include <chrono>

namespace korvine {

using namespace std::chrono_literals;

/// A moment, as the time since the machine started.
using Tick = std::chrono::milliseconds;

/// The moment of what has not happened yet: longer ago than any interval.
inline constexpr Tick Mai = Tick::min() / 2;

inline Tick TickAttuale()
{
    return std::chrono::duration_cast<Tick>(std::chrono::steady_clock::now().time_since_epoch());
}

/// Counts events second by second.
class Frequenzimetro {
public:
    void Conta(Tick ora)
    {
        if (ora - m_inizioSecondo >= 1s) {
            m_alSecondo = m_nelSecondo;
            m_nelSecondo = 0;
            m_inizioSecondo = ora;
        }
        ++m_nelSecondo;
    }

    /// Those of the last full second.
    int AlSecondo() const { return m_alSecondo; }

private:
    Tick m_inizioSecondo = Mai;
    int m_nelSecondo = 0;
    int m_alSecondo = 0;
};

} // namespace korvine
