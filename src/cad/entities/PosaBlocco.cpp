#include "cad/entities/PosaBlocco.h"

#include "cad/entities/Curve.h"

namespace korvine {
namespace {

Punto2D TrasformaVettore(Punto2D vettore, const PosaBlocco& posa)
{
    const Punto2D asseX = Versore(posa.Rotazione);
    return asseX * (vettore.X * posa.Scala.X) + Perpendicolare(asseX) * (vettore.Y * posa.Scala.Y);
}

bool Specchiata(const PosaBlocco& posa)
{
    return posa.Scala.X * posa.Scala.Y < 0;
}

/// Gives a curve the sweep that starts at `inizio`.
void ImpostaAngoli(InfoEntita& curva, double inizio, double ampiezza)
{
    curva.Angolo1 = std::fmod(NormalizzaAngolo(inizio), AngoloGiro);
    curva.Angolo2 = curva.Angolo1 + ampiezza;
}

void TrasformaArco(InfoEntita& record, const PosaBlocco& posa)
{
    const Arco arco = ArcoDi(record);
    const Punto2D inizio = TrasformaVettore(Versore(Specchiata(posa) ? arco.Fine : arco.Inizio), posa);
    ImpostaAngoli(record, std::atan2(inizio.Y, inizio.X), arco.Ampiezza());
}

/// The images of the axes are conjugate diameters: the new axes lie at the parameter where the radius is longest.
void TrasformaInEllisse(InfoEntita& record, const PosaBlocco& posa)
{
    const Ellisse ellisse = EllisseDi(record);
    const Punto2D a = TrasformaVettore(ellisse.Asse, posa);
    const Punto2D b = TrasformaVettore(ellisse.AsseMinore(), posa);
    const double vertice = std::atan2(2 * ProdottoScalare(a, b), ProdottoScalare(a, a) - ProdottoScalare(b, b)) / 2;
    const Punto2D maggiore = a * std::cos(vertice) + b * std::sin(vertice);
    const double quadrato = ProdottoScalare(maggiore, maggiore);
    const double area = ProdottoVettoriale(a, b);

    record.TipoEntita = Genere::Ellisse;
    record.P2 = ConQuota(maggiore, 0);
    record.RaggioAltezza = quadrato > 0 ? std::abs(area) / quadrato : 1;
    const double inizio = ellisse.Inizio - vertice;
    ImpostaAngoli(record, area < 0 ? -inizio - ellisse.Ampiezza() : inizio, ellisse.Ampiezza());
}

/// The baseline is carried exactly; a text cannot be slanted, so its height is taken square to that line.
void TrasformaTesto(InfoEntita& record, const PosaBlocco& posa)
{
    const Punto2D direzione = TrasformaVettore(Versore(record.Angolo1), posa);
    const double allungamento = Lunghezza(direzione);
    const double area = std::abs(posa.Scala.X * posa.Scala.Y);
    const double verso = Specchiata(posa) ? -1 : 1;

    record.Angolo1 = CalcolaAngolo({}, direzione * (verso / allungamento));
    record.RaggioAltezza *= area / allungamento;
    record.FattoreLarghezza *= verso * allungamento * allungamento / area;
}

} // namespace

Punto3D TrasformaPuntoBlocco(const Punto3D& relativo, const PosaBlocco& posa)
{
    return posa.Punto + ConQuota(TrasformaVettore(relativo.XY(), posa), relativo.Z * posa.Scala.Z);
}

void TrasformaRecordBlocco(InfoEntita& record, const Punto3D& base, const PosaBlocco& posa)
{
    const auto porta = [&](Punto3D& punto) { punto = TrasformaPuntoBlocco(punto - base, posa); };
    switch (record.TipoEntita) {
    case Genere::Punto:
    case Genere::Blocco: porta(record.P1); break;
    case Genere::Linea:
        porta(record.P1);
        porta(record.P2);
        break;
    case Genere::Arco:
    case Genere::Cerchio:
    case Genere::Ellisse:
        if (record.TipoEntita == Genere::Ellisse || std::abs(posa.Scala.X) != std::abs(posa.Scala.Y)) {
            TrasformaInEllisse(record, posa);
        } else {
            record.RaggioAltezza *= std::abs(posa.Scala.X);
            if (record.TipoEntita == Genere::Arco)
                TrasformaArco(record, posa);
            else
                porta(record.P2);
        }
        porta(record.P1);
        break;
    case Genere::Testo:
        if (posa.Scala.X * posa.Scala.Y == 0)
            record.RaggioAltezza = 0;
        else
            TrasformaTesto(record, posa);
        porta(record.P1);
        record.P2 = record.P1 + Punto3D{0, record.RaggioAltezza, 0};
        break;
    case Genere::Polilinea:
        if (record.Testa())
            break;
        porta(record.P1);
        if (Specchiata(posa) && record.Bulge() != 0)
            record.RaggioAltezza = -record.Bulge();
        break;
    case Genere::Area:
    case Genere::Isola:
    case Genere::Tratteggio:
    case Genere::Faccia3D:
        if (!record.Testa()) {
            porta(record.P1);
            porta(record.P2);
        }
        for (InfoEntita& figlio : record.Figli)
            TrasformaRecordBlocco(figlio, base, posa);
        break;
    }
}

} // namespace korvine
