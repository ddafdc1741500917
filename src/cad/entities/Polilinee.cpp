/*
 * Stores a polyline as a head record followed by a continuation record for each vertex, and turns
 * that run back into points, strokes and an extent. `RaggioAltezza` serves both roles: it is the
 * closed flag on the head and the bulge on a vertex. A piece takes its look and bulge from the
 * vertex it starts at. Vertices are appended at the end of `Database.ListaEntita`, so they must
 * follow their head directly. Smoothed polylines leave the bulges aside and are drawn through
 * `CalcolaPuntiPolilineaCurva`.
 */
#include "cad/entities/Polilinee.h"

#include "cad/core/Database.h"
#include "cad/entities/Tratti.h"

namespace korvine {
namespace {

/// Each level doubles the points of a corner.
constexpr int MassimaProfondita = 9;

int CreaDaVertici(const Attributi& attributi, const auto& elementi, auto comeVertice)
{
    InfoEntita testa = NuovoRecord(Genere::Polilinea, attributi);
    // The size is tested first, so empty input never reaches `front`. Two vertices that coincide
    // still make an open polyline.
    testa.RaggioAltezza =
        elementi.size() > 2 && comeVertice(elementi.front()).Punto == comeVertice(elementi.back()).Punto;
    const int indice = AggiungiRecord(std::move(testa), attributi.Operazione);
    for (const auto& elemento : elementi)
        CreaVerticePolilinea(attributi, comeVertice(elemento));
    AggiornaEstensione(indice);
    return indice;
}

/// The point at that fraction of the way, at the height of the start.
Punto3D Taglio(const Punto3D& da, const Punto3D& a, double frazione)
{
    return ConQuota(da.XY() + (a.XY() - da.XY()) * frazione, da.Z);
}

/// Appends the inner points of the quadratic arc from `da` to `a`.
void SuddividiCurvaBezier(std::vector<Punto3D>& punti, int profondita, const Punto3D& da, const Punto3D& controllo,
                          const Punto3D& a)
{
    // Depth 3 adds 1 + 2 + 4 = 7 inner points, and depth 9 adds 511. At zero or below there are
    // none.
    if (profondita <= 0)
        return;
    const Punto3D primo = (da + controllo) * 0.5;
    const Punto3D secondo = (controllo + a) * 0.5;
    // The midpoint of the midpoints lies on the curve. From (0,0) to (8,0) with control (4,8), the
    // halves are (2,4) and (6,4), and the point is (4,4). It is pushed between the two calls to
    // keep the points in order along the curve.
    const Punto3D medio = (primo + secondo) * 0.5;
    SuddividiCurvaBezier(punti, profondita - 1, da, primo, medio);
    punti.push_back(medio);
    SuddividiCurvaBezier(punti, profondita - 1, medio, secondo, a);
}

} // namespace

int CreaPolilinea(const Attributi& attributi, std::span<const Vertice> vertici)
{
    return CreaDaVertici(attributi, vertici, std::identity());
}

int CreaPolilinea(const Attributi& attributi, std::span<const Punto3D> punti)
{
    return CreaDaVertici(attributi, punti, [](const Punto3D& punto) { return Vertice{punto}; });
}

int CreaPolilinea(const Attributi& attributi, std::span<const Punto2D> punti, double quota)
{
    return CreaDaVertici(attributi, punti, [&](Punto2D punto) { return Vertice{ConQuota(punto, quota)}; });
}

int CreaTestaPolilinea(const Attributi& attributi)
{
    return AggiungiRecord(NuovoRecord(Genere::Polilinea, attributi), attributi.Operazione);
}

// The record before the new one, which is the head when this is the first vertex, is given the new
// look, because a piece is drawn as its starting vertex says.
void CreaVerticePolilinea(const Attributi& attributi, const Vertice& vertice)
{
    InfoEntita record = NuovoRecord(Genere::Polilinea, attributi, Ruolo::Continuazione);
    record.P1 = vertice.Punto;
    record.RaggioAltezza = vertice.Bulge;

    // Only when they differ: a change, unlike an append, costs the caches a rebuild.
    const auto aspetto = [](auto& r) { return std::tie(r.IndiceLayer, r.ValoreColore, r.ValoreTipoLinea); };
    ElencoEntita& lista = Database.ListaEntita;
    if (aspetto(lista.Ultimo()) != aspetto(record))
        aspetto(lista.Modifica(lista.Conta() - 1)) = aspetto(record);
    AggiungiRecord(std::move(record), attributi.Operazione);
}

void ImpostaChiusuraPolilinea(int indiceTesta)
{
    const Entita polilinea = Database.ListaEntita.EntitaIn(indiceTesta);
    const std::span<const InfoEntita> vertici = polilinea.Seguito();
    const bool chiusa = vertici.size() > 2 && vertici.front().P1 == vertici.back().P1;
    if (chiusa != polilinea->Chiusa())
        Database.ListaEntita.Modifica(indiceTesta).RaggioAltezza = chiusa;
}

std::vector<Punto3D> CalcolaPuntiPolilineaCurva(const Entita& polilinea)
{
    const std::span<const InfoEntita> vertici = polilinea.Seguito();
    const int conta = std::ssize(vertici);
    if (conta < 2)
        return conta == 0 ? std::vector<Punto3D>{} : std::vector{vertici[0].P1};

    const double frazione = Impostazioni.ArrotondamentoPolilinee;
    const int profondita = std::min(Impostazioni.PrecisionePolilineeCurve, MassimaProfondita);
    // `entrata(k)` is where the rounding at the end of piece k starts, and `uscita(k)` is where
    // the rounding at its beginning ends. With a fraction of 0.75, a piece from x = 0 to x = 8
    // gives 6 and 2; with 0.5 both are 4. Both take the height of vertex k.
    const auto entrata = [&](int k) { return Taglio(vertici[k].P1, vertici[k + 1].P1, frazione); };
    const auto uscita = [&](int k) { return Taglio(vertici[k].P1, vertici[k + 1].P1, 1 - frazione); };
    const bool chiusa = conta > 2 && QuasiZero(vertici.back().P1.XY() - vertici.front().P1.XY());

    std::vector<Punto3D> punti;
    if (!chiusa)
        punti.push_back(vertici.front().P1);
    for (int k = 1; k < conta - 1; ++k) {
        punti.push_back(entrata(k - 1));
        SuddividiCurvaBezier(punti, profondita, entrata(k - 1), vertici[k].P1, uscita(k));
    }
    punti.push_back(entrata(conta - 2));
    if (!chiusa) {
        punti.push_back(vertici.back().P1);
        return punti;
    }

    // The loop passes over the vertex where the ends meet. Its corner leads from the last piece
    // into the first.
    SuddividiCurvaBezier(punti, profondita, entrata(conta - 2), vertici.front().P1, uscita(0));
    punti.push_back(uscita(0));
    // A closed chain began at `entrata(0)` and must return there, unless `uscita(0)` is already
    // that point, as with a fraction of 0.5.
    if (!QuasiZero(uscita(0).XY() - entrata(0).XY()))
        punti.push_back(entrata(0));
    return punti;
}

std::vector<Punto3D> CatenaTratto(const TrattoPolilinea& tratto)
{
    const std::optional<Arco> arco = tratto.Curva();
    if (!arco)
        return {tratto.Da.P1, tratto.A.P1};
    std::vector<Punto2D> corde = ApprossimaArcoEllisse(ComeEllisse(*arco), Arrotonda(Impostazioni.PrecisioneCerchi));
    if (tratto.Da.Bulge() < 0)
        std::ranges::reverse(corde);
    std::vector<Punto3D> punti{tratto.Da.P1};
    // With 5 points along the arc and a rise of 8, the three inner ones are lifted by 2, 4 and 6.
    const double salita = tratto.A.P1.Z - tratto.Da.P1.Z;
    // The ends are the vertices themselves.
    for (std::size_t i = 1; i + 1 < corde.size(); ++i)
        punti.push_back(ConQuota(corde[i], tratto.Da.P1.Z + salita * double(i) / double(corde.size() - 1)));
    punti.push_back(tratto.A.P1);
    return punti;
}

std::vector<Punto3D> CatenaPolilinea(const Entita& polilinea)
{
    if (polilinea->Curva())
        return CalcolaPuntiPolilineaCurva(polilinea);
    std::vector<Punto3D> punti;
    if (!polilinea.Seguito().empty())
        punti.push_back(polilinea.Seguito().front().P1);
    for (const TrattoPolilinea tratto : TrattiDi(polilinea)) {
        const std::vector<Punto3D> pezzo = CatenaTratto(tratto);
        // The first point of a piece is the vertex that ended the one before, so it is skipped.
        // `CatenaTratto` returns at least two points, which keeps `begin() + 1` valid.
        punti.insert(punti.end(), pezzo.begin() + 1, pezzo.end());
    }
    return punti;
}

void DisegnaPolilinea(Pittore& pittore, const Entita& polilinea)
{
    if (polilinea->Curva()) {
        std::vector<Punto2D> punti;
        for (const Punto3D& punto : CalcolaPuntiPolilineaCurva(polilinea))
            punti.push_back(punto.XY());
        // The smoothed chain has one pen, the head's, while the loop below prepares the pen anew
        // for each piece.
        DisegnaListaPunti(pittore, punti, PreparaPenna(pittore, polilinea.Testa()));
        return;
    }
    for (const TrattoPolilinea tratto : TrattiDi(polilinea)) {
        const int tipoLinea = PreparaPenna(pittore, tratto.Da);
        if (const std::optional<Arco> arco = tratto.Curva())
            DisegnaArco(pittore, *arco, tipoLinea);
        else
            DisegnaSegmentoTipoLinea(pittore, tratto.Corda(), tipoLinea);
    }
}

Estensione EstensionePolilinea(const Entita& polilinea)
{
    Estensione estensione;
    for (const InfoEntita& vertice : polilinea.Seguito())
        estensione.Includi(vertice.P1);
    // An arc can reach past its vertices: a half circle on a chord of 2 goes 1 beyond it. Heights
    // need no such care, as they stay between those of the ends.
    for (const TrattoPolilinea tratto : TrattiDi(polilinea))
        if (const std::optional<Arco> arco = tratto.Curva())
            estensione.Pianta.Includi(CalcolaIngombroEllisse(ComeEllisse(*arco)));
    return estensione;
}

} // namespace korvine
