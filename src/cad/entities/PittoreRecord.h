// The target that explodes: what is drawn on it becomes new entities.
#pragma once

#include "cad/entities/Creazione.h"
#include "cad/entities/Pittore.h"

namespace korvine {

/// Lines become lines, curves polylines of their chords, dots and symbols points, rows of text texts; a solid fill
/// becomes nothing. The pen is ignored, and a linetype belongs in `Nuovi`: drawn with one, a figure falls into
/// its dashes. The list grows meanwhile, so draw a copy of records that lie in it.
class PittoreRecord final : public Pittore {
public:
    Attributi Nuovi; ///< Given to every entity.
    double Quota = 0;

    explicit PittoreRecord(const Attributi& attributi, double quota = 0) : Nuovi(attributi), Quota(quota) {}

    void Linea(Punto2D da, Punto2D a) override;
    void Puntino(Punto2D punto) override;
    void Curva(const Ellisse& curva) override;
    void Simbolo(Punto2D punto, int stile, double dimensione) override;
    void Testo(const RigaTesto& riga) override;
    void Riempi(std::span<const std::vector<Punto2D>>) override {}
};

} // namespace korvine
