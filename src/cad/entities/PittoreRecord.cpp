#include "cad/entities/PittoreRecord.h"

#include "cad/entities/Linee.h"
#include "cad/entities/Polilinee.h"
#include "cad/entities/Punti.h"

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
    if (QuasiZero(curva.Ampiezza() - AngoloGiro))
        punti.back() = punti.front();
    CreaPolilinea(Nuovi, punti, Quota);
}

void PittoreRecord::Simbolo(Punto2D punto, int, double)
{
    Puntino(punto);
}

void PittoreRecord::Testo(const RigaTesto& riga)
{
    InfoEntita record = NuovoRecord(Genere::Testo, Nuovi);
    record.Contenuto = riga.Testo;
    record.ValoreTipoLinea = riga.Stile;
    record.P1 = ConQuota(riga.Base, Quota);
    record.P2 = record.P1 + Punto3D{0, riga.Altezza, 0};
    record.RaggioAltezza = riga.Altezza;
    record.Angolo1 = riga.Rotazione;
    record.FattoreLarghezza = riga.FattoreLarghezza;
    AggiungiEntita(std::move(record), Nuovi.Operazione);
}

} // namespace korvine
