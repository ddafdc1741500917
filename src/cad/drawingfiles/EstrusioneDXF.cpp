#include "cad/drawingfiles/EstrusioneDXF.h"

namespace korvine {
namespace {

/// A text's cell reaches a third of its height below the baseline, for the descenders.
constexpr double SottoLaLinea = 1.0 / 3;
/// How far the chords that stand for an arc of a plane seen aslant may pass inside it, and how many an arc gets at
/// most.
constexpr double ScartoCorde = 1e-4;
constexpr int MassimoCorde = 720;

/// A height that the file does not give stays so; the plan takes it as 0.
Punto3D PuntoNelMondo(const PianoEstrusione& piano, Punto3D punto)
{
    const bool conQuota = std::isfinite(punto.Z) && punto.Z != QuotaMancante;
    const Punto3D mondo = piano.NelMondo({punto.X, punto.Y, conQuota ? punto.Z : 0});
    return {mondo.X, mondo.Y, conQuota ? mondo.Z : punto.Z};
}

void ComeEllisse(InfoEntita& record, const Ellisse& ellisse)
{
    record.TipoEntita = Genere::Ellisse;
    record.P2 = ConQuota(ellisse.Asse, 0);
    record.RaggioAltezza = ellisse.Rapporto;
    record.Angolo1 = ellisse.Inizio;
    record.Angolo2 = ellisse.Fine;
}

/// The points between the ends of the arc that a bulge draws from `a` to `b`.
std::vector<Punto2D> PuntiInterni(Punto2D a, Punto2D b, double bulge)
{
    const double ampiezza = 4 * std::atan(bulge);
    const Punto2D centro = (a + b) / 2 + Perpendicolare(b - a) * ((1 - bulge * bulge) / (4 * bulge));
    const Punto2D raggio = a - centro;
    const double passo = 2 * std::acos(std::max(1 - ScartoCorde / std::max(Lunghezza(raggio), ScartoCorde), -1.0));
    const int corde = static_cast<int>(std::clamp(std::ceil(std::abs(ampiezza) / passo), 1.0, double{MassimoCorde}));
    std::vector<Punto2D> punti;
    for (int i = 1; i < corde; ++i) {
        const Punto2D verso = Versore(ampiezza * i / corde);
        punti.push_back(centro +
                        Punto2D{raggio.X * verso.X - raggio.Y * verso.Y, raggio.X * verso.Y + raggio.Y * verso.X});
    }
    return punti;
}

void SpezzaArchi(std::vector<InfoEntita>& record, std::size_t primo, bool chiusa)
{
    std::vector<InfoEntita> vertici;
    for (std::size_t i = primo; i < record.size(); ++i) {
        const InfoEntita& vertice = record[i];
        vertici.push_back(vertice);
        vertici.back().RaggioAltezza = 0;
        const bool ultimo = i + 1 == record.size();
        if (vertice.Bulge() == 0 || (ultimo && !chiusa))
            continue;
        const Punto2D fine = record[ultimo ? primo : i + 1].P1.XY();
        for (const Punto2D punto : PuntiInterni(vertice.P1.XY(), fine, vertice.Bulge())) {
            InfoEntita& corda = vertici.emplace_back(vertice);
            corda.RaggioAltezza = 0;
            corda.Identificativo = 0;
            corda.P1 = ConQuota(punto, corda.P1.Z);
        }
    }
    record.resize(primo);
    record.insert(record.end(), vertici.begin(), vertici.end());
}

} // namespace

void CerchioNelMondo(InfoEntita& cerchio, const PianoEstrusione& piano)
{
    if (piano.Mondo())
        return;
    const bool arco = cerchio.TipoEntita == Genere::Arco;
    const double raggio = cerchio.RaggioAltezza;
    cerchio.P1 = PuntoNelMondo(piano, cerchio.P1);
    if (!piano.Orizzontale()) {
        ComeEllisse(cerchio, PianoEstrusione::EllisseInPianta(cerchio.P1.XY(), piano.InPianta({raggio, 0}),
                                                              piano.InPianta({0, raggio}), arco ? cerchio.Angolo1 : 0,
                                                              arco ? cerchio.Angolo2 : AngoloGiro));
    } else if (arco) {
        const double est = piano.DirezioneInPianta(0).Angolo;
        const double ampiezza = cerchio.Angolo2 - cerchio.Angolo1;
        cerchio.Angolo1 = NormalizzaAngolo(piano.Rovescio() ? est - cerchio.Angolo2 : est + cerchio.Angolo1);
        cerchio.Angolo2 = cerchio.Angolo1 + ampiezza;
    } else {
        cerchio.P2 = cerchio.P1;
        cerchio.P2.X += raggio;
    }
}

void EllisseNelMondo(InfoEntita& ellisse, const PianoEstrusione& piano)
{
    if (piano.Mondo())
        return;
    const Punto3D minore = ProdottoVettoriale(piano.Normale(), ellisse.P2) * ellisse.RaggioAltezza;
    const double fine = ellisse.Angolo2 > ellisse.Angolo1 ? ellisse.Angolo2 : ellisse.Angolo2 + AngoloGiro;
    ComeEllisse(ellisse,
                PianoEstrusione::EllisseInPianta(ellisse.P1.XY(), ellisse.P2.XY(), minore.XY(), ellisse.Angolo1, fine));
}

void TestoNelMondo(InfoEntita& testo, const PianoEstrusione& piano)
{
    // An MTEXT has its point in the world's coordinates already.
    if (piano.Mondo() || testo.SottoTipo == TipoTesto::Multilinea)
        return;
    const PianoEstrusione::Direzione direzione = piano.DirezioneInPianta(testo.Angolo1);
    const double scalaY = std::abs(direzione.ScalaY);
    testo.P1 = PuntoNelMondo(piano, testo.P1);
    testo.Angolo1 = NormalizzaAngolo(direzione.Angolo);
    if (scalaY > TolleranzaGeometrica) {
        testo.FattoreLarghezza *= direzione.ScalaX / scalaY;
        testo.RaggioAltezza *= scalaY;
    }
    if (direzione.ScalaY < 0) {
        // Read the right way round, the text stands on the other side of its baseline: it moves across, so as to fill
        // the cell of its mirror image.
        const Punto2D su = Perpendicolare(Versore(testo.Angolo1)) * (-(1 - SottoLaLinea) * testo.RaggioAltezza);
        testo.P1 = testo.P1 + ConQuota(su, 0);
    }
}

void InserimentoNelMondo(InfoEntita& inserimento, const PianoEstrusione& piano)
{
    if (piano.Mondo())
        return;
    const PianoEstrusione::Direzione direzione = piano.DirezioneInPianta(inserimento.Angolo1);
    inserimento.P1 = PuntoNelMondo(piano, inserimento.P1);
    inserimento.Angolo1 = NormalizzaAngolo(direzione.Angolo);
    inserimento.P2.X *= direzione.ScalaX;
    inserimento.P2.Y *= direzione.ScalaY;
    if (piano.Rovescio())
        inserimento.P2.Z = -inserimento.P2.Z;
}

void VerticiNelMondo(std::vector<InfoEntita>& record, std::size_t primo, bool chiusa, const PianoEstrusione& piano)
{
    if (piano.Mondo())
        return;
    if (!piano.Orizzontale())
        SpezzaArchi(record, primo, chiusa);
    for (InfoEntita& vertice : std::span(record).subspan(primo)) {
        vertice.P1 = PuntoNelMondo(piano, vertice.P1);
        if (piano.Rovescio())
            vertice.RaggioAltezza = -vertice.RaggioAltezza;
    }
}

} // namespace korvine
