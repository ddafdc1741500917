/*
 * Rebuilds the outer ring and the islands of an area from its side records, chaining each side's
 * end to the start of the first.
 */
#include "cad/core/PoligonoDaEntita.h"

namespace korvine {

CPolig CaricaDaEntita(const Entita& area)
{
    CPolig poligono;
    for (const InfoEntita& lato : area.Seguito()) {
        if (poligono.Vertici.empty())
            poligono.AggiungiVertice(ConQuota(lato.P1.XY(), 0));
        poligono.AggiungiVertice(ConQuota(lato.P2.XY(), 0));
    }

    // A negative index asks for a new island, and the index returned takes its later points. Each
    // head among the children resets it, so an island of three sides gives four points: `P1` of
    // the first side, then three `P2`.
    int isola = -1;
    for (const InfoEntita& record : area->Figli) {
        if (record.Testa()) {
            isola = -1;
            continue;
        }
        const auto aggiungi = [&](const Punto3D& punto) {
            isola = poligono.AggiungiVerticeSottopoligono(
                isola, {.Punto = punto, .Colore = record.ValoreColore, .TipoLinea = record.ValoreTipoLinea});
        };
        if (isola < 0)
            aggiungi(record.P1);
        aggiungi(record.P2);
    }
    return poligono;
}

} // namespace korvine
