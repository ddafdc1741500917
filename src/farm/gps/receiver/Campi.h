// The fields of a line from the receiver.
#pragma once

#include "platform/Conversioni.h"

#include <array>

namespace korvine {

/// Views into the line, counted from 1. A field that is not there is empty; one that is no number counts as 0.
class Campi {
public:
    explicit Campi(std::string_view riga, char separatore = ',')
    {
        for (std::size_t fine = 0; fine != riga.npos && m_numero < std::ssize(m_campi); riga.remove_prefix(fine + 1)) {
            fine = riga.find(separatore);
            m_campi[m_numero++] = riga.substr(0, fine);
        }
    }

    int Numero() const { return m_numero; }
    std::string_view operator[](int campo) const { return campo <= m_numero ? m_campi[campo - 1] : std::string_view(); }

    QString Testo(int campo) const { return QString::fromLatin1((*this)[campo].data(), std::ssize((*this)[campo])); }
    std::optional<double> Valore(int campo) const { return LeggiRealeAscii((*this)[campo]); }
    double Reale(int campo) const { return Valore(campo).value_or(0); }
    int Intero(int campo) const { return LeggiInteroAscii((*this)[campo]).value_or(0); }

private:
    std::array<std::string_view, 24> m_campi;
    int m_numero = 0;
};

} // namespace korvine
