/*
 * Turns lists of pivots into drawing entities for the plan, the map and the manager. The public
 * functions all draw through Disegna, which prepares the attributes once for the whole list and
 * passes them on for each pivot. Only RidisegnaPivotGestione clears the old entities first; the
 * others just add, so calling them twice without clearing draws the pivots twice.
 */
#include "farm/fieldlayout/pivot/DisegnoPivot.h"

#include "cad/core/Database.h"
#include "cad/core/OperazioniEntita.h"
#include "cad/core/Tabelle.h"
#include "cad/entities/Aree.h"
#include "cad/entities/Curve.h"
#include "cad/entities/Linee.h"
#include "cad/entities/Testi.h"
#include "farm/jobs/AttributiLavoro.h"
#include "farm/jobs/plan/EntitaGenerate.h"

#include <cmath>
#include <numbers>

namespace korvine {
namespace {

constexpr int LatiCartografia = 100;

void RiempiPivot(const Attributi& attributi, const ElPivot& pivot)
{
    std::vector<Punto3D> vertici;
    // One vertex every 3.6 degrees from due east, the first not repeated at the end. The polygon
    // lies inside the circle: at a radius of 100 m its sides fall short by at most 5 cm.
    for (int i = 0; i < LatiCartografia; ++i) {
        const double angolo = i * 2 * std::numbers::pi / LatiCartografia;
        vertici.push_back({pivot.Centro.X + std::cos(angolo) * pivot.Raggio,
                           pivot.Centro.Y + std::sin(angolo) * pivot.Raggio, pivot.Centro.Z});
    }
    Attributi bordo = attributi;
    bordo.Tinta = ColorePivot;
    bordo.TipoLinea = LineaContinua;
    CreaArea(bordo, {.Modello = RiempimentoSolido, .Tinta = VariaColore(ColorePivot)}, vertici);
}

void DisegnaUnPivot(const Attributi& attributi, const ElPivot& pivot, bool riempito)
{
    const Punto3D& c = pivot.Centro;
    const double r = pivot.Raggio;
    CreaEntitaCerchioRaggio(attributi, c, r);
    CreaEntitaLinea(attributi, c, {c.X, c.Y + r, c.Z});
    if (riempito)
        RiempiPivot(attributi, pivot);
    // Sized by the radius: at 100 m the text is 50 high and placed 25 below the centre.
    CreaEntitaTesto(attributi, {.Testo = pivot.Nome,
                                .Stile = Database.StileTestoCorrente,
                                .Punto = {c.X, c.Y - r / 4, c.Z},
                                .Altezza = r / 2});
}

void Disegna(const CPivot& lista, bool riempiti)
{
    if (lista.empty())
        return;
    const Attributi attributi = AttributiPlanimetria(LayerPivot, ColorePivot);
    for (const ElPivot& pivot : lista)
        DisegnaUnPivot(attributi, pivot, riempiti);
}

} // namespace

void DisegnaListaPivot(const CPivot& lista)
{
    Disegna(lista, false);
}

void DisegnaPivot()
{
    DisegnaListaPivot(LeggiPivot());
}

void DisegnaPivotCartografia()
{
    Disegna(LeggiPivot(), true);
    OrdinaAree();
}

void RidisegnaPivotGestione(const CPivot& lista)
{
    const int layer = AggiungiLayer({.Nome = LayerPivot, .ValoreColore = ColorePivot});
    // Must come before the drawing, or the new entities, which bear the same mark, would go as
    // well. An empty list still clears the layer.
    EliminaEntitaMarcate(MarcaPlanimetria, layer);
    DisegnaListaPivot(lista);
}

} // namespace korvine
