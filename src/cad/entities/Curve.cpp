/*
 * Makes the records of arcs, circles and ellipses, and reads them back as plain geometry. Arcs and
 * circles keep their centre in `P1` and their radius in `RaggioAltezza`; an ellipse keeps an axis
 * vector in `P2` and its ratio in `RaggioAltezza`. The makers fill a new record and pass it to
 * `AggiungiEntita`, which appends it and widens the extents. `EllisseDi` brings the three kinds to
 * one form.
 */
#include "cad/entities/Curve.h"

#include "cad/core/Database.h"
#include "cad/entities/Tratti.h"
#include "geometry/Archi.h"

namespace korvine {
namespace {

/// In [0, 2π).
double Direzione(double angolo)
{
    // A result equal to a whole turn becomes 0, so that one direction has one value when
    // `CreaEntitaArcoAngoli` compares the two ends.
    const double normale = NormalizzaAngolo(angolo);
    return normale < AngoloGiro ? normale : 0;
}

int CreaCerchio(const Attributi& attributi, const Punto3D& centro, const Punto3D& punto, double raggio)
{
    InfoEntita record = NuovoRecord(Genere::Cerchio, attributi);
    record.P1 = centro;
    record.P2 = punto;
    record.RaggioAltezza = raggio;
    return AggiungiEntita(std::move(record), attributi.Operazione);
}

/// The heights are kept.
void ImpostaEllisse(InfoEntita& record, const Ellisse& ellisse)
{
    record.P1 = ConQuota(ellisse.Centro, record.P1.Z);
    record.P2 = ConQuota(ellisse.Asse, record.P2.Z);
    record.RaggioAltezza = ellisse.Rapporto;
    record.Angolo1 = ellisse.Inizio;
    record.Angolo2 = ellisse.Fine;
}

} // namespace

int CreaEntitaArco(const Attributi& attributi, const Punto3D& centro, Punto2D puntoRaggio, Punto2D inizio, Punto2D fine)
{
    const Punto2D c = centro.XY();
    // Only `puntoRaggio` sets the radius. The other two points give directions, so they need not
    // lie on the arc.
    return CreaEntitaArcoAngoli(
        attributi, {c, CalcolaDistanza(c, puntoRaggio), CalcolaAngolo(c, inizio), CalcolaAngolo(c, fine)}, centro.Z);
}

int CreaEntitaArcoAngoli(const Attributi& attributi, const Arco& arco, double quota)
{
    InfoEntita record = NuovoRecord(Genere::Arco, attributi);
    record.P1 = ConQuota(arco.Centro, quota);
    record.RaggioAltezza = arco.Raggio;
    record.Angolo1 = Direzione(arco.Inizio);
    record.Angolo2 = Direzione(arco.Fine);
    // Keeps the end above the start by at most one turn: from 3π/2 to π/2 the end is stored as
    // 5π/2, a sweep of π.
    if (record.Angolo2 <= record.Angolo1)
        record.Angolo2 += AngoloGiro;
    return AggiungiEntita(std::move(record), attributi.Operazione);
}

int CreaEntitaCerchio(const Attributi& attributi, const Punto3D& centro, const Punto3D& punto)
{
    return CreaCerchio(attributi, centro, punto, CalcolaDistanza(centro.XY(), punto.XY()));
}

int CreaEntitaCerchioRaggio(const Attributi& attributi, const Punto3D& centro, double raggio)
{
    return CreaCerchio(attributi, centro, centro + Punto3D{0, raggio, 0}, raggio);
}

std::optional<int> CreaCerchio3Punti(const Attributi& attributi, const Punto3D& a, const Punto3D& b, const Punto3D& c)
{
    const std::optional<Cerchio> cerchio = CalcolaCerchio3Punti(a.XY(), b.XY(), c.XY());
    if (!cerchio)
        return std::nullopt;
    // The radius is measured again in plan, from the centre to `b`, which becomes the stored point
    // and keeps its own height.
    return CreaEntitaCerchio(attributi, ConQuota(cerchio->Centro, a.Z), b);
}

int CreaEntitaEllisse(const Attributi& attributi, const Ellisse& ellisse, double quota)
{
    InfoEntita record = NuovoRecord(Genere::Ellisse, attributi);
    // Must come before `ImpostaEllisse`, which keeps the height that it finds in the record.
    record.P1.Z = quota;
    ImpostaEllisse(record, ellisse);
    return AggiungiEntita(std::move(record), attributi.Operazione);
}

bool NormalizzaEllisse(int indice)
{
    ElencoEntita& lista = Database.ListaEntita;
    if (!lista.Valido(indice) || lista[indice].TipoEntita != Genere::Ellisse)
        return false;
    const std::optional<Ellisse> normale = NormalizzaEllisse(EllisseDi(lista[indice]));
    // The record is opened for writing only when there is a change to store.
    if (normale)
        ImpostaEllisse(lista.Modifica(indice), *normale);
    return normale.has_value();
}

Ellisse EllisseDi(const InfoEntita& record)
{
    if (record.TipoEntita == Genere::Arco)
        return ComeEllisse(ArcoDi(record));
    if (record.TipoEntita == Genere::Ellisse)
        return {record.P1.XY(), record.P2.XY(), record.RaggioAltezza, record.Angolo1, record.Angolo2};

    // A circle's chords and dashes start from its stored point.
    Ellisse cerchio = ComeEllisse(CerchioDi(record));
    // The direction comes from the stored point and the length from the radius: an offset of (0,
    // 10) with radius 5 gives the axis (0, 5).
    const Punto2D verso = record.P2.XY() - record.P1.XY();
    // A stored point on the centre has no direction and would divide by zero; the axis from
    // `ComeEllisse` then stays.
    if (!QuasiZero(verso))
        cerchio.Asse = verso * (record.RaggioAltezza / Lunghezza(verso));
    return cerchio;
}

Estensione EstensioneCurva(const InfoEntita& record)
{
    const Punto2D centro = record.P1.XY();
    // A circle needs no angles. The absolute value keeps a negative radius from turning the box
    // inside out.
    const Rettangolo pianta = record.TipoEntita == Genere::Cerchio
                                  ? Rettangolo{centro, centro}.Allargato(std::abs(record.RaggioAltezza))
                                  : CalcolaIngombroEllisse(EllisseDi(record));
    return {pianta, record.P1.Z, record.P1.Z};
}

} // namespace korvine
