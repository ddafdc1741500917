#include "cad/core/Vista.h"

#include "cad/core/Database.h"
#include "cad/core/Interfacce.h"

namespace korvine {

Rettangolo FinestraVisibile()
{
    return Rettangolo::DaAngoli(SchermoAMondo({0, Vista.AltezzaVista}), SchermoAMondo({Vista.LarghezzaVista, 0}));
}

void SalvaVista()
{
    Vista.StoriaZoom.push_back(Vista);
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
