// The lists of the drawing database, which know when they last changed.
#pragma once

#include <cassert>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace korvine {

/// A moment in the life of the database. One counter serves every list, so a later change is a larger number.
using Revisione = std::uint64_t;

/// The database's counter. Only the user-interface thread changes lists.
inline Revisione RevisioneDatabase = 0;

/// A vector that is read freely and changed only through calls that advance the revision, so that no cache of it
/// can be left stale. Indexes are `int`, like those that records store; -1 is "none".
template <class T>
class Elenco {
public:
    Elenco() = default;
    Elenco(const Elenco&) = default;
    Elenco& operator=(const Elenco&) = delete; // would bring back an old revision: use Sostituisci

    int Conta() const { return static_cast<int>(m_elementi.size()); }
    bool Vuoto() const { return m_elementi.empty(); }
    bool Valido(int indice) const { return indice >= 0 && indice < Conta(); }

    const T& operator[](int indice) const
    {
        assert(Valido(indice));
        return m_elementi[indice];
    }
    const T& Ultimo() const { return (*this)[Conta() - 1]; }
    const std::vector<T>& Elementi() const { return m_elementi; }
    const T* data() const { return m_elementi.data(); }
    auto begin() const { return m_elementi.begin(); }
    auto end() const { return m_elementi.end(); }

    /// The last change of any kind.
    Revisione UltimaModifica() const { return m_modifica; }
    /// The last change that was not an append: a cache made since then lacks only the elements past its count.
    Revisione UltimaRiscrittura() const { return m_riscrittura; }

    /// Appends an element and gives its index.
    int Aggiungi(T&& elemento)
    {
        m_elementi.push_back(std::move(elemento));
        m_modifica = ++RevisioneDatabase;
        return Conta() - 1;
    }
    int Aggiungi(const T& elemento) { return Aggiungi(T(elemento)); }
    /// Appends `quanti` elements made by default, an append like the others, for the caller to fill before anything
    /// reads them.
    std::span<T> AggiungiVuoti(int quanti)
    {
        m_elementi.resize(m_elementi.size() + quanti);
        m_modifica = ++RevisioneDatabase;
        return std::span<T>(m_elementi).last(quanti);
    }

    /// Write access, for one change: do not keep the reference across a redraw or a search.
    T& Modifica(int indice)
    {
        assert(Valido(indice));
        return ModificaTutto()[indice];
    }
    std::vector<T>& ModificaTutto()
    {
        m_modifica = m_riscrittura = ++RevisioneDatabase;
        return m_elementi;
    }
    void Sostituisci(std::vector<T> elementi) { ModificaTutto() = std::move(elementi); }
    void Riserva(int capacita) { m_elementi.reserve(capacita); }

protected:
    std::vector<T> m_elementi;

private:
    Revisione m_modifica = 0;
    Revisione m_riscrittura = 0;
};

template <class T>
void SvuotaElenco(Elenco<T>& elenco)
{
    elenco.ModificaTutto().clear();
}

} // namespace korvine
