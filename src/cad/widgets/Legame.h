// How a control reaches the variable that it shows.
#pragma once

#include <algorithm>
#include <functional>
#include <type_traits>
#include <vector>

namespace korvine {

template <class T>
struct Legame {
    std::function<T()> Leggi;
    std::function<void(const T&)> Scrivi;

    static Legame A(T& variabile)
    {
        return {[&variabile] { return variabile; }, [&variabile](const T& valore) { variabile = valore; }};
    }
};

/// A variable of any integer or enumeration type, seen as an `int`.
struct LegameIntero : Legame<int> {
    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T> LegameIntero(T& variabile)
        : Legame{[&variabile] { return static_cast<int>(variabile); },
                 [&variabile](int valore) { variabile = static_cast<T>(valore); }}
    {
    }

    /// For a choice whose items stand for these values in place of 0, 1, 2...: `{dati.Sfondo, {Nero, Bianco}}`.
    /// A value that is not among them selects nothing.
    template <class T>
    LegameIntero(T& variabile, std::type_identity_t<std::vector<T>> valori)
        : Legame{[&variabile, valori] {
                     const auto trovato = std::ranges::find(valori, variabile);
                     return trovato == valori.end() ? -1 : static_cast<int>(trovato - valori.begin());
                 },
                 [&variabile, valori, estraneo = variabile](int indice) {
                     variabile = indice >= 0 && indice < std::ssize(valori) ? valori[indice] : estraneo;
                 }}
    {
    }
};

} // namespace korvine
