// Finding, among many places in plan, the nearest to a point, as a grid of square cells.
#pragma once

#include "geometry/Punto.h"

#include <QHash>

#include <functional>
#include <optional>
#include <vector>

namespace korvine {

/// Each place bears the number of the caller's item. Among places at one distance the lowest number wins, so that
/// with numbers in file order the earlier item does.
class Vicinato {
public:
    /// `lato` is best about the distances searched; any positive value works.
    explicit Vicinato(double lato);

    void Aggiungi(Punto2D posizione, int numero);

    /// The nearest place closer than `raggio` (strictly) that `accetta` takes.
    std::optional<int> Cerca(Punto2D punto, double raggio, const std::function<bool(int)>& accetta = {}) const;
    /// The lowest number within `tolleranza` of the point in each direction, edges included, that `accetta` takes.
    std::optional<int> CercaPrimo(Punto2D punto, double tolleranza, const std::function<bool(int)>& accetta = {}) const;

private:
    struct Voce {
        Punto2D Posizione;
        int Numero;
    };
    using Cella = std::pair<qint64, qint64>;

    Cella CellaDi(Punto2D punto) const;
    /// Calls `visita` with every entry in the cells that the box touches.
    void Visita(Punto2D punto, double margine, const std::function<void(const Voce&)>& visita) const;

    double m_lato;
    QHash<Cella, std::vector<Voce>> m_celle;
    std::vector<Voce> m_tutte;
};

} // namespace korvine
