// The fields of a line from the receiver.
#pragma once

#include "platform/Conversioni.h"

#include <array>
#include <initializer_list>

namespace korvine {

/// Views into the line, counted from 1. A field that is not there is empty.
///
/// A line reaches its decoder only once `Leggibili` has passed the fields that it reads as numbers, so that `Reale`
/// and `Intero` meet a blank field (0) and never a garbled one: a line with "-87.8?61" in a number is passed over
/// whole, as one with a wrong checksum is.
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
    /// None for a blank field, and for one that is no number.
    std::optional<double> Valore(int campo) const { return LeggiRealeAscii((*this)[campo]); }
    /// The number of a field that `Leggibili` passed; 0 where it is blank.
    double Reale(int campo) const { return Valore(campo).value_or(0); }
    int Intero(int campo) const { return LeggiInteroAscii((*this)[campo]).value_or(0); }

    enum class Vuoto { Ammesso, Rifiutato };
    /// True when each field named holds a number; a blank one passes too where `vuoto` admits it.
    bool Leggibili(std::initializer_list<int> campi, Vuoto vuoto = Vuoto::Ammesso) const
    {
        return std::ranges::all_of(campi, [&](int campo) {
            return (*this)[campo].empty() ? vuoto == Vuoto::Ammesso : Valore(campo).has_value();
        });
    }

private:
    std::array<std::string_view, 24> m_campi;
    int m_numero = 0;
};

} // namespace korvine
