/*
 * Carries entity records through a move, a rotation or a scaling, and appends transformed copies
 * to the database. `TrasformaRecord` first changes what the record stores beside its points
 * (angles, radius, height, factors), through `ScalaForma` or `RuotaForma`, and then maps P1 and P2
 * where they are places in the world. That order matters, because scaling can turn a circle into
 * an ellipse, whose P2 is an axis and not a place. Children go through the same steps with the
 * same transformation.
 */
#include "cad/entities/Trasformazione.h"

#include "cad/core/Database.h"
#include "cad/entities/Curve.h"

namespace korvine {
namespace {

bool Specchiata(const PosaBlocco& posa)
{
    // Two negative factors make a half turn, not a mirror image: (-1, 1) is mirrored, (-1, -1) is
    // not.
    return posa.Scala.X * posa.Scala.Y < 0;
}

/// Gives a curve the sweep that starts at `inizio`.
void ImpostaAngoli(InfoEntita& curva, double inizio, double ampiezza)
{
    // `fmod` folds a full turn back to 0. The end is start plus sweep and may pass a full turn:
    // 300 degrees with a sweep of 90 ends at 390.
    curva.Angolo1 = std::fmod(NormalizzaAngolo(inizio), AngoloGiro);
    curva.Angolo2 = curva.Angolo1 + ampiezza;
}

void TrasformaArco(InfoEntita& record, const PosaBlocco& posa)
{
    const Arco arco = ArcoDi(record);
    // A mirror reverses the direction of travel, so the image of the old end becomes the start.
    // With scale (-1, 1) an arc from 0 to 90 degrees becomes one from 90 to 180.
    const Punto2D inizio = TrasformaVettore(Versore(Specchiata(posa) ? arco.Fine : arco.Inizio), posa);
    ImpostaAngoli(record, std::atan2(inizio.Y, inizio.X), arco.Ampiezza());
}

/// The images of the axes are conjugate diameters: the new axes lie at the parameter where the radius is longest.
void TrasformaInEllisse(InfoEntita& record, const PosaBlocco& posa)
{
    const Ellisse ellisse = EllisseDi(record);
    const Punto2D a = TrasformaVettore(ellisse.Asse, posa);
    const Punto2D b = TrasformaVettore(ellisse.AsseMinore(), posa);
    // The squared length of a cos t + b sin t is stationary where tan 2t = 2ab / (aa - bb), and
    // `atan2` picks the maximum. For a = (2, 0) and b = (0, 6) it gives 90 degrees, hence the
    // major axis (0, 6).
    const double vertice = std::atan2(2 * ProdottoScalare(a, b), ProdottoScalare(a, a) - ProdottoScalare(b, b)) / 2;
    const Punto2D maggiore = a * std::cos(vertice) + b * std::sin(vertice);
    const double quadrato = ProdottoScalare(maggiore, maggiore);
    const double area = ProdottoVettoriale(a, b);

    record.TipoEntita = Genere::Ellisse;
    record.P2 = ConQuota(maggiore, 0);
    // The area of the parallelogram on a and b equals the product of the new half axes, so
    // dividing by the major one squared leaves minor over major: 12 / 36 = 1/3 for the axes above.
    // An ellipse shrunk to nothing gets 1 instead of a division by zero.
    record.RaggioAltezza = quadrato > 0 ? std::abs(area) / quadrato : 1;
    const double inizio = ellisse.Inizio - vertice;
    // Parameters now count from the new major axis. A mirror reverses them, so the negated old end
    // becomes the start: 0 with a sweep of 90 degrees starts at -90 before it is normalised.
    ImpostaAngoli(record, area < 0 ? -inizio - ellisse.Ampiezza() : inizio, ellisse.Ampiezza());
}

/// The baseline is carried exactly; a text cannot be slanted, so its height is taken square to that line.
void TrasformaTesto(InfoEntita& record, const PosaBlocco& posa)
{
    const Punto2D direzione = TrasformaVettore(Versore(record.Angolo1), posa);
    const double allungamento = Lunghezza(direzione);
    const double area = std::abs(posa.Scala.X * posa.Scala.Y);
    // A mirrored text gets the opposite angle and a negative width factor, which together still
    // run along the image of the baseline. Scale (-1, 1) at angle 0 keeps the angle and turns a
    // factor of 1 into -1.
    const double verso = Specchiata(posa) ? -1 : 1;

    record.Angolo1 = CalcolaAngolo({}, direzione * (verso / allungamento));
    record.RaggioAltezza *= area / allungamento;
    // Width follows height times factor, so the factor makes up for the changed height: scale (2,
    // 1) at angle 0 leaves the height and doubles the factor. The area must not be zero here,
    // which `ScalaForma` checks.
    record.FattoreLarghezza *= verso * allungamento * allungamento / area;
}

void TrasformaRiferimento(InfoEntita& record, const PosaBlocco& posa)
{
    const Punto2D asseX = TrasformaVettore(Versore(record.Angolo1), posa);
    const double allungamento = Lunghezza(asseX);
    record.Angolo1 = std::atan2(asseX.Y, asseX.X);
    record.P2.X *= allungamento;
    // For a block reference P2 holds scale factors. The angle follows the image of the X axis, so
    // a mirror ends up in the sign of Y: scale (-1, 1) at angle 0 gives a half turn and a negated
    // Y factor.
    record.P2.Y *= allungamento > 0 ? posa.Scala.X * posa.Scala.Y / allungamento : 0;
    record.P2.Z *= posa.Scala.Z;
}

/// What a rotation changes beside the points.
void RuotaForma(InfoEntita& record, const PosaBlocco& posa)
{
    const double angolo = record.Angolo1 + posa.Rotazione;
    switch (record.TipoEntita) {
    case Genere::Arco: ImpostaAngoli(record, angolo, ArcoDi(record).Ampiezza()); break;
    // P2 is the axis relative to the centre, so it is turned without being moved; the sweep counts
    // from that axis and stays as it is.
    case Genere::Ellisse: record.P2 = ConQuota(TrasformaVettore(record.P2.XY(), posa), record.P2.Z); break;
    case Genere::Testo: record.Angolo1 = std::fmod(NormalizzaAngolo(angolo), AngoloGiro); break;
    case Genere::Blocco: record.Angolo1 = angolo; break;
    default: break;
    }
}

/// What a change of scale, with or without a rotation, changes beside the points.
void ScalaForma(InfoEntita& record, const PosaBlocco& posa)
{
    switch (record.TipoEntita) {
    case Genere::Arco:
    case Genere::Cerchio:
        // Only magnitudes count: (2, -2) keeps a circle or an arc and doubles its radius, (1, 3)
        // makes an ellipse.
        if (std::abs(posa.Scala.X) != std::abs(posa.Scala.Y))
            return TrasformaInEllisse(record, posa);
        record.RaggioAltezza *= std::abs(posa.Scala.X);
        if (record.TipoEntita == Genere::Arco)
            TrasformaArco(record, posa);
        break;
    case Genere::Ellisse: TrasformaInEllisse(record, posa); break;
    case Genere::Testo:
        if (posa.Scala.X * posa.Scala.Y == 0)
            record.RaggioAltezza = 0;
        else
            TrasformaTesto(record, posa);
        break;
    case Genere::Polilinea:
        // A vertex keeps its bulge in `RaggioAltezza`; its sign tells the side of the arc, which a
        // mirror swaps.
        if (!record.Testa() && Specchiata(posa) && record.Bulge() != 0)
            record.RaggioAltezza = -record.Bulge();
        break;
    case Genere::Blocco: TrasformaRiferimento(record, posa); break;
    default: break;
    }
}

/// How many of P1 and P2, in this order, are places in the world.
int PuntiNelMondo(const InfoEntita& record)
{
    using enum Genere;
    switch (record.TipoEntita) {
    case Punto:
    case Arco:
    case Ellisse:
    case Blocco: return 1;
    case Linea:
    case Cerchio:
    case Testo: return 2;
    case Polilinea: return record.Testa() ? 0 : 1;
    default: return record.Testa() ? 0 : 2;
    }
}

bool SenzaQuota(const Punto3D& punto)
{
    return QuasiZero(punto.Z - QuotaMancante);
}

void RendiNuovo(InfoEntita& record)
{
    record.StatoSelezione = NonSelezionato;
    record.Marca = ' ';
    record.Gruppo = 0;
}

} // namespace

Trasformazione Trasformazione::Spostamento(const Punto3D& da, const Punto3D& a)
{
    // An end without an elevation gives no vertical shift, or the marker value would enter the
    // difference.
    return {.Posa = {.Punto = ConQuota(a.XY() - da.XY(), SenzaQuota(da) || SenzaQuota(a) ? 0 : a.Z - da.Z)}};
}

Trasformazione Trasformazione::Rotazione(Punto2D centro, double angolo)
{
    // The centre is subtracted as `Base` and added back as the insertion point: about (1, 0) by 90
    // degrees, (2, 0) becomes (1, 0), then (0, 1), then (1, 1).
    return {ConQuota(centro, 0), {.Punto = ConQuota(centro, 0), .Rotazione = angolo}};
}

Punto3D Trasformazione::operator()(const Punto3D& punto) const
{
    const Punto3D immagine = TrasformaPuntoBlocco(punto - Base, Posa);
    // A missing elevation stays missing, whatever the transformation does to Z.
    return SenzaQuota(punto) ? ConQuota(immagine.XY(), punto.Z) : immagine;
}

void TrasformaRecord(InfoEntita& record, const Trasformazione& trasforma)
{
    const PosaBlocco& posa = trasforma.Posa;
    const bool scalata = posa.Scala != Punto3D{1, 1, 1};
    if (scalata)
        ScalaForma(record, posa);
    else if (posa.Rotazione != 0)
        RuotaForma(record, posa);

    const int punti = PuntiNelMondo(record);
    if (punti > 0)
        record.P1 = trasforma(record.P1);
    // Rebuilt from the new height, because the image of the old P2 need not lie that far from P1,
    // and `RicordaAltezzaTesto` reads the height as that distance.
    if (scalata && record.TipoEntita == Genere::Testo)
        record.P2 = record.P1 + Punto3D{0, record.RaggioAltezza, 0};
    else if (punti > 1)
        record.P2 = trasforma(record.P2);
    TrasformaEntita(record.Figli, trasforma);
}

void TrasformaEntita(std::span<InfoEntita> entita, const Trasformazione& trasforma)
{
    for (InfoEntita& record : entita)
        TrasformaRecord(record, trasforma);
}

int AggiungiCopia(std::span<InfoEntita> copia, Timbro operazione)
{
    // The index that the first copy will get. The records are moved out of `copia`, so the caller
    // must not read them afterwards.
    const int testa = Database.ListaEntita.Conta();
    for (InfoEntita& record : copia) {
        RendiNuovo(record);
        for (InfoEntita& figlio : record.Figli) {
            RendiNuovo(figlio);
            figlio.Identificativo = AssegnaIdentificativo();
        }
        AggiungiRecord(std::move(record), operazione);
    }
    // Runs once, after the whole copy is in the list, from its first record on.
    AggiornaEstensione(testa);
    return testa;
}

} // namespace korvine
