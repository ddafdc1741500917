/*
 * Works on the one shared `Vista`, in which a scale and an origin decide what is seen.
 * `SpostaVista` pushes the old view onto the zoom history before moving, while `ZoomAttorno`
 * leaves the history alone.
 */
#include "cad/core/Vista.h"

#include "cad/core/Database.h"
#include "cad/core/Impostazioni.h"
#include "cad/core/Messaggi.h"
#include "platform/Traduttore.h"

namespace korvine {

Rettangolo FinestraVisibile()
{
    return Rettangolo::DaAngoli(SchermoAMondo({0, Vista.AltezzaVista}), SchermoAMondo({Vista.LarghezzaVista, 0}));
}

void SalvaVista()
{
    Vista.StoriaZoom.push_back(Vista);
}

void SpostaVista(Punto2D da, Punto2D a)
{
    SalvaVista();
    Vista.OrigineVista = Vista.OrigineVista - (a - da);
}

void ZoomAttorno(Punto2D fisso, bool avvicina)
{
    const double scala =
        avvicina ? Vista.ScalaVista / Impostazioni.FattoreZoom : Vista.ScalaVista * Impostazioni.FattoreZoom;
    if (scala < TolleranzaGeometrica || scala > ScalaVistaMassima) {
        MostraMessaggio(TraduciStringa("Impossibile effettuare lo zoom"));
        CompletaMessaggio("Impossibile");
        return;
    }
    // Scaling the distance from `fisso` to the origin keeps its pixel. With `fisso` at 10, origin
    // 0 and scale 1 going to 0.5, the origin becomes 5, and (10 - 5) / 0.5 is pixel 10 again.
    Vista.Inquadra({scala, fisso - (fisso - Vista.OrigineVista) * (scala / Vista.ScalaVista)});
}

void RigeneraDisegno()
{
    if (Utente.Vista)
        Utente.Vista->Invalida();
}

Colore ColoreEffettivo(Colore colore, int layer)
{
    if (colore >= 0)
        return colore;
    return Database.ListaLayer.Valido(layer) ? Database.ListaLayer[layer].ValoreColore : Bianco;
}

} // namespace korvine
