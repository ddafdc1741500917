/*
 * Turns the elements gathered by RicercaOsnap into candidate points, one function for each snap
 * mode. Most tests look at the figure, not the entity type, so a side of a polyline or an area
 * behaves like a line. The functions choose no winner: they hand points to Proponi, which keeps
 * the one nearest to the cursor. The perpendicular also reads the anchor from StatoComando.
 */
#include "cad/snapselect/OsnapCercatori.h"

#include "cad/core/Messaggi.h"
#include "cad/core/Passi.h"
#include "geometry/Distanze.h"
#include "geometry/Intersezioni.h"

namespace korvine {
namespace {

/// The line through the centre on which the perpendiculars from the anchor land.
Retta Radiale(Punto2D centro, Punto2D cursore)
{
    // An anchor on the centre gives no direction, as every radius is then perpendicular; the
    // cursor chooses one instead.
    const Punto2D ancora = StatoComando.PuntoAncora.XY();
    return Retta::PerPunti(centro, QuasiZero(ancora - centro) ? cursore : ancora);
}

} // namespace

void CercaOsnapNodo(RicercaOsnap& ricerca)
{
    for (const ElementoOsnap& elemento : ricerca.Elementi())
        if (elemento.TipoEntita == Genere::Punto || elemento.TipoEntita == Genere::Blocco)
            ricerca.Proponi(elemento.Da);
}

void CercaOsnapTesto(RicercaOsnap& ricerca)
{
    for (const ElementoOsnap& elemento : ricerca.Elementi())
        if (elemento.TipoEntita == Genere::Testo)
            ricerca.Proponi(elemento.Da);
}

void CercaOsnapFine(RicercaOsnap& ricerca)
{
    // Circles, points and texts also fill Da and A, but with one and the same point, so the figure
    // decides who has ends.
    for (const ElementoOsnap& elemento : ricerca.Elementi())
        if (elemento.Come<Segmento>() || elemento.Come<Arco>()) {
            ricerca.Proponi(elemento.Da);
            ricerca.Proponi(elemento.A);
        }
}

void CercaOsnapMedio(RicercaOsnap& ricerca)
{
    for (const ElementoOsnap& elemento : ricerca.Elementi()) {
        // For an arc only the height of this point is used, since the middle of the chord is off
        // the curve. An arc that starts at 300 degrees and spans 120 gives its point at 360; ends
        // at heights 10 and 14 give 12.
        const Punto3D medio = (elemento.Da + elemento.A) * 0.5;
        if (const auto* arco = elemento.Come<Arco>())
            ricerca.Proponi(ConQuota(arco->PuntoA(arco->Inizio + arco->Ampiezza() / 2), medio.Z));
        else if (elemento.Come<Segmento>())
            ricerca.Proponi(medio);
    }
}

void CercaOsnapCentro(RicercaOsnap& ricerca)
{
    for (const ElementoOsnap& elemento : ricerca.Elementi())
        if (const auto* arco = elemento.Come<Arco>())
            ricerca.Proponi(ConQuota(arco->Centro, elemento.Da.Z));
        else if (elemento.Come<Cerchio>() || elemento.Come<Ellisse>())
            ricerca.Proponi(elemento.Da);
}

void CercaOsnapPerpendicolare(RicercaOsnap& ricerca)
{
    for (const ElementoOsnap& elemento : ricerca.Elementi()) {
        // A line through the centre can meet the curve on both sides. Both feet are proposed, and
        // the one nearer to the cursor stays.
        const auto proponiPiedi = [&](const DuePunti& piedi) {
            if (piedi.empty())
                ScriviMessaggio("Impossibile condurre la perpendicolare");
            for (const Punto2D piede : piedi)
                ricerca.Proponi(ConQuota(piede, elemento.Da.Z));
        };
        // The foot is sought on the endless line that carries the side, so it may lie beyond the
        // ends; InQuota then extends the slope.
        if (const auto* lato = elemento.Come<Segmento>())
            ricerca.Proponi(
                elemento.InQuota(PiedePerpendicolareRetta(StatoComando.PuntoAncora.XY(), lato->Sostegno())));
        else if (const auto* arco = elemento.Come<Arco>())
            proponiPiedi(IntersecaRettaArco(Radiale(arco->Centro, ricerca.Cursore()), *arco));
        else if (const auto* cerchio = elemento.Come<Cerchio>())
            proponiPiedi(IntersecaRettaCerchio(Radiale(cerchio->Centro, ricerca.Cursore()), *cerchio));
    }
}

void CercaOsnapVicino(RicercaOsnap& ricerca)
{
    const Punto2D cursore = ricerca.Cursore();
    for (const ElementoOsnap& elemento : ricerca.Elementi()) {
        const auto proponi = [&](Punto2D punto) { ricerca.Proponi(elemento.InQuota(punto)); };
        if (elemento.TipoEntita == Genere::Punto) {
            ricerca.Proponi(elemento.Da);
        } else if (const auto* lato = elemento.Come<Segmento>()) {
            // No foot means that the cursor projects beyond an end. Both ends are proposed and the
            // nearer one wins.
            if (const auto piede = PiedePerpendicolareSegmento(cursore, *lato)) {
                proponi(*piede);
            } else {
                ricerca.Proponi(elemento.A);
                ricerca.Proponi(elemento.Da);
            }
        } else if (const auto* arco = elemento.Come<Arco>()) {
            proponi(arco->PuntoA(CalcolaAngolo(arco->Centro, cursore)));
        } else if (const auto* cerchio = elemento.Come<Cerchio>()) {
            // A cursor exactly on the centre has no angle, so a fixed point of the circle is
            // offered.
            proponi(
                cerchio->PuntoA(cursore == cerchio->Centro ? -AngoloRetto : CalcolaAngolo(cerchio->Centro, cursore)));
        } else if (const auto* ellisse = elemento.Come<Ellisse>()) {
            // This is the point of the outline towards the centre, which on an ellipse need not be
            // the nearest one.
            for (const Punto2D punto : IntersecaLineaEllisse(Segmento{cursore, ellisse->Centro}, *ellisse))
                proponi(punto);
        }
    }
}

} // namespace korvine
