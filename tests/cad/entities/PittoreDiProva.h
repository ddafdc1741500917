// A target that keeps what is drawn on it.
#pragma once

#include "cad/entities/Pittore.h"

namespace korvine {

// Each call is appended in the order it comes. Linee and TinteLinee grow together, so one index
// gives a line and its colour; the other kinds keep no colour. Rings of successive fills run on in
// one list, so a test that counts them should paint one fill.
class PittoreDiProva final : public Pittore {
public:
    std::vector<Segmento> Linee;
    std::vector<Colore> TinteLinee;
    std::vector<Punto2D> Puntini;
    std::vector<Ellisse> Curve;
    std::vector<Punto2D> Simboli;
    std::vector<RigaTesto> Testi;
    std::vector<std::vector<Punto2D>> Anelli;

    void Linea(Punto2D da, Punto2D a) override
    {
        Linee.push_back({da, a});
        TinteLinee.push_back(Tinta);
    }
    void Puntino(Punto2D punto) override { Puntini.push_back(punto); }
    void Curva(const Ellisse& curva) override { Curve.push_back(curva); }
    void Simbolo(Punto2D punto, int, double) override { Simboli.push_back(punto); }
    void Testo(const RigaTesto& riga) override { Testi.push_back(riga); }
    void Riempi(std::span<const std::vector<Punto2D>> anelli) override
    {
        Anelli.insert(Anelli.end(), anelli.begin(), anelli.end());
    }
};

} // namespace korvine
