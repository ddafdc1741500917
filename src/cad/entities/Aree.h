// Areas with their islands, and 3D faces: a head that describes the fill, and a record for each side.
#pragma once

#include "cad/entities/Creazione.h"
#include "cad/entities/Pittore.h"

namespace korvine {

/// How a figure is filled.
struct Campitura {
    int Modello = RiempimentoNessuno; ///< A fill code.
    Colore Tinta = DaLayer;
    double Scala = 1; ///< -1 fits the pattern to the figure.
    double Angolo = 0;
    Punto2D Origine = {};
};

Campitura CampituraDi(const InfoEntita& testa);

/// A whole figure, with a side from each corner to the next and back to the first, unless the last corner repeats it.
/// The colour and the linetype of `attributi` are those of the border.
int CreaArea(const Attributi& attributi, const Campitura& campitura, std::span<const Punto3D> vertici);
int CreaFaccia3D(const Attributi& attributi, const Campitura& campitura, std::span<const Punto3D> vertici);
void CreaIsola(int indiceArea, const Attributi& attributi, std::span<const Punto3D> vertici);

/// Starts a figure that grows a side at a time; `AggiornaEstensione` measures it when it is complete.
int CreaTestaEntita(Genere genere, const Attributi& attributi, const Campitura& campitura);
/// Appends a side to the figure that ends the list.
void CreaVerticeEntita(Genere genere, const Attributi& attributi, const Punto3D& da, const Punto3D& a);

void CreaTestaIsola(int indiceArea, const Attributi& attributi, int riempimento = RiempimentoNessuno);
/// Appends a side to the last island of the area.
void CreaVerticeIsola(int indiceArea, const Attributi& attributi, const Punto3D& da, const Punto3D& a);

/// The border of an area or a 3D face and those of its islands, without the fill.
void DisegnaBordoArea(Pittore& pittore, const Entita& area);

/// Of an area, a 3D face or a hatch.
Estensione EstensioneLati(const Entita& figura);

} // namespace korvine
