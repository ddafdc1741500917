// Where a click under the pointer would land, and the markers that show it.
#pragma once

#include "cad/core/Elenco.h"
#include "cad/core/Passi.h"
#include "cad/core/Vista.h"
#include "cad/snapselect/Osnap.h"

namespace korvine {

/// The node of the grid that a click goes to, while grid snap is on.
std::optional<Punto2D> NodoSotto(Pixel puntatore);

struct Bersaglio {
    std::optional<Punto2D> Nodo;
    std::optional<PuntoOsnap> Osnap;

    friend bool operator==(const Bersaglio&, const Bersaglio&) = default;
};

class Mirino {
public:
    /// Without a pointer over the view nothing is marked. The drawing is searched only when the answer may differ.
    void Aggiorna(std::optional<Pixel> puntatore);
    const Bersaglio& Trovato() const { return m_trovato; }
    void Disegna(Tela& tela) const;

private:
    /// What the object snap depends on.
    struct Domanda {
        Pixel Puntatore;
        Inquadratura Inquadrato;
        Punto3D Ancora;
        int Modi = 0;
        int Apertura = 0;
        Revisione Disegno = 0;

        friend bool operator==(const Domanda&, const Domanda&) = default;
    };

    std::optional<Domanda> m_domanda;
    Bersaglio m_trovato;
};

} // namespace korvine
