/*
 * Builds a line entity as a single record holding both ends, and returns what `AggiungiEntita`
 * gives.
 */
#include "cad/entities/Linee.h"

namespace korvine {

int CreaEntitaLinea(const Attributi& attributi, const Punto3D& da, const Punto3D& a)
{
    InfoEntita record = NuovoRecord(Genere::Linea, attributi);
    record.P1 = da;
    record.P2 = a;
    return AggiungiEntita(std::move(record), attributi.Operazione);
}

} // namespace korvine
