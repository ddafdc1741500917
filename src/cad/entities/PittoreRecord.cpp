/*
 * Lifts flat primitives to the height `Quota` and passes them, with `Nuovi`, to the routines that
 * create entities.
 */
#include "cad/entities/PittoreRecord.h"

#include "cad/entities/Linee.h"
#include "cad/entities/Polilinee.h"
#include "cad/entities/Punti.h"
#include "cad/entities/Testi.h"

namespace korvine {

void PittoreRecord::Linea(Punto2D da, Punto2D a)
{
    CreaEntitaLinea(Nuovi, ConQuota(da, Quota), ConQuota(a, Quota));
}

void PittoreRecord::Puntino(Punto2D punto)
{
    CreaEntitaPunto(Nuovi, ConQuota(punto, Quota));
}

void PittoreRecord::Curva(const Ellisse& curva)
{
    std::vector<Punto2D> punti = ApprossimaArcoEllisse(curva, Arrotonda(Impostazioni.PrecisioneCerchi));
    // After a full turn, rounding can leave the last point slightly off the first; copying it
    // makes the ends coincide exactly.
    if (QuasiZero(curva.Ampiezza() - AngoloGiro))
        punti.back() = punti.front();
    CreaPolilinea(Nuovi, punti, Quota);
}

// Style and size are dropped; only the position survives.
void PittoreRecord::Simbolo(Punto2D punto, int, double)
{
    Puntino(punto);
}

void PittoreRecord::Testo(const RigaTesto& riga)
{
    CreaEntitaTesto(Nuovi, ScrittaDi(riga, Quota));
}

} // namespace korvine
