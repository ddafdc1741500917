// A ring of vertices with islands: a field's outline, an area entity, a zone of a prescription map.
#pragma once

#include "geometry/Figure.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace korvine {

struct RPVertex {
    Punto3D Punto;
    std::string Nome = {};   ///< UTF-8
    std::int32_t Colore = 0; ///< Of the side that starts here, like `TipoLinea`.
    std::int32_t TipoLinea = 0;

    constexpr Punto2D XY() const { return Punto.XY(); }
};

/// Where a segment meets a ring.
struct IncrocioBordo {
    Punto2D Punto;
    double Distanza = 0; ///< From the segment's start.
};

enum class ConIsole : bool { No, Si };
enum class PosizionePunto { Esterno = 0, Interno = 1, SulBordo = 2 };
enum class StatoAnello { Pulito = 1, Corretto = 2, PochiVertici = 10, Vuoto = 11, IsolaDegenere = 12 };

/// A closed ring repeats its first vertex at the end. Measures and tests read an open ring as if it were closed and
/// never change it; only `Normalizza` and the operations that reorder the vertices do.
struct CPolig {
    std::vector<RPVertex> Vertici = {};
    std::vector<CPolig> Isole = {};
    std::string Nome = {}; ///< UTF-8, like `Descrizione`.
    std::string Descrizione = {};
    std::int32_t Colore = 0xFFFFFF;

    void AggiungiVertice(const Punto3D& punto, std::string nome = {});
    /// Adds to island `isola`, or to a new one when there is no such island, and gives the island's index.
    int AggiungiVerticeSottopoligono(int isola, RPVertex vertice);

    /// Of two neighbours closer than `tolleranza` keeps the later one, and gives the number removed.
    int EliminaVerticiDoppi(double tolleranza = 0);
    /// Removes doubled vertices and closes the ring, and so for each island.
    StatoAnello Normalizza(double tolleranza = 0);
    /// Normalises, then reverses the outer ring; its first vertex stays.
    void InvertiVerso();
    /// Normalises, then makes the outer ring start at vertex `indice`.
    void RuotaInizio(std::size_t indice);
    /// Joins each island to the outer ring by a bridge between their nearest vertices, so that one ring is left.
    void UnisciSottopoligono();

    /// The number of vertices without the closing one, which is also the number of sides.
    std::size_t NumeroLati() const;
    Segmento Lato(std::size_t indice) const;
    std::vector<Segmento> Lati() const;

    double CalcolaArea(ConIsole isole = ConIsole::No) const;
    /// Of the outer ring; 0 for fewer than three sides.
    double CalcolaPerimetro() const;
    /// The mean of the vertices, not the centre of mass.
    Punto2D CalcolaBaricentro() const;
    /// The origin alone when there is no vertex.
    Rettangolo CalcolaEstensione() const;
    Punto2D CentroEstensione() const { return CalcolaEstensione().Centro(); }
    bool VerificaOrario() const;

    /// Only the outer ring is a boundary: a point on the edge of an island is inside.
    PosizionePunto ContienePunto(Punto2D punto, ConIsole isole = ConIsole::No) const;
    /// From the outer ring; the largest double when it has fewer than two vertices.
    double DistanzaBordo(Punto2D punto) const;
    /// A point inside and in no island, if possible further than `distanzaMinima` from the outer ring. With `isole`
    /// the search goes on between the outer ring and the islands.
    std::optional<Punto2D> TrovaPuntoInterno(double distanzaMinima = 0, ConIsole isole = ConIsole::No) const;
    std::optional<std::size_t> TrovaVertice(Punto2D punto) const;
    /// With the outer ring, nearest first. A vertex on the segment is listed by both of its sides.
    std::vector<IncrocioBordo> IntersezioniSegmento(const Segmento& segmento) const;

    /// Whether the outer ring crosses or touches itself. The closing vertex does not count.
    bool VerificaAutointersezioni() const;
    /// The first two vertices that coincide, the pair of the first and the last apart.
    std::optional<std::pair<std::size_t, std::size_t>> TrovaVerticiCoincidenti() const;
    /// The outer ring cut into simple closed rings wherever it meets itself.
    std::vector<CPolig> RisolviAutointersezioni() const;

    /// The outer ring with each side moved outwards by `distanza` (inwards when negative) and sharp corners, as the
    /// pieces that it falls into, the largest first: each closed, running the same way, starting nearest the ring's
    /// first vertex. None if nothing is left.
    std::vector<CPolig> CalcolaOffsetPezzi(double distanza) const;
    /// The largest piece of `CalcolaOffsetPezzi`; nothing if none is left.
    std::optional<CPolig> CalcolaOffset(double distanza) const;
};

} // namespace korvine
