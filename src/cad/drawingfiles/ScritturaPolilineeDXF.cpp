/*
 * Writes a polyline as loose LINEs or as one POLYLINE, and the sides of an area or a 3D face as a
 * POLYLINE built the same way. That form has a fixed order: the head, its vertices, then SEQEND,
 * and the head gives back the bits that its vertices must carry. The writer's options choose the
 * form, the flat or spatial kind and the closing. Vertices that stand for a record keep its
 * handle, while computed points, loose lines and the SEQEND take new ones.
 */
#include "cad/drawingfiles/ScritturaPolilineeDXF.h"

#include "cad/drawingfiles/BitPolilineaDXF.h"
#include "cad/drawingfiles/ScritturaEntitaDXF.h"
#include "cad/entities/Polilinee.h"

namespace korvine {
namespace {

// A bulge is the tangent of a quarter of the arc's angle, so a ratio and not a length: 1 for a
// half circle, 0.4142135624 for a quarter circle. It therefore has its own number of decimals.
constexpr int DecimaliBulge = 10;

bool Spaziale(std::span<const InfoEntita> vertici, FormatoPolilinea formato)
{
    // A kind forced by the options wins over the geometry; otherwise a single vertex off the first
    // one's height makes the whole polyline spatial.
    if (formato == FormatoPolilinea::Spaziale || formato == FormatoPolilinea::Piana)
        return formato == FormatoPolilinea::Spaziale;
    return std::ranges::any_of(vertici, [&](const InfoEntita& vertice) {
        return std::abs(vertice.P1.Z - vertici.front().P1.Z) > TolleranzaGeometrica;
    });
}

bool TornaAllInizio(std::span<const InfoEntita> vertici)
{
    // The ends are taken before the size is tested, so the span must not be empty; a lone vertex
    // makes no ring.
    const Punto3D& a = vertici.front().P1;
    const Punto3D& b = vertici.back().P1;
    return vertici.size() > 1 &&
           std::max({std::abs(a.X - b.X), std::abs(a.Y - b.Y), std::abs(a.Z - b.Z)}) < TolleranzaGeometrica;
}

/// Writes the head, and gives the bits that all its vertices have.
int ApriPolilinea(ScrittoreDXF& dxf, const Entita& entita, const AspettoDXF& aspetto, int bit)
{
    const bool spaziale = Spaziale(entita.Seguito(), dxf.Formato.PolilineaTipo);
    dxf.Inizia("POLYLINE", entita->Identificativo, aspetto);
    dxf.Intero(66, 1);
    dxf.Intero(10, 0);
    dxf.Intero(20, 0);
    if (spaziale)
        dxf.Intero(30, 0);
    else
        dxf.Reale(30, entita.Seguito().front().P1.Z);
    dxf.Intero(70, bit | (spaziale ? Polilinea3D : 0));
    dxf.Intero(75, bit & PolilineaCurva ? CurvaQuadratica : 0);
    return spaziale ? Vertice3D : 0;
}

void ScriviVertice(ScrittoreDXF& dxf, std::int64_t handle, const AspettoDXF& aspetto, int bit, const Vertice& vertice)
{
    dxf.Inizia("VERTEX", handle, aspetto);
    dxf.Intero(70, bit);
    dxf.Punto(10, vertice.Punto);
    if (vertice.Bulge != 0)
        dxf.Reale(42, vertice.Bulge, DecimaliBulge);
}

void ScriviComePolilinea(ScrittoreDXF& dxf, const Entita& polilinea)
{
    const std::span<const InfoEntita> vertici = polilinea.Seguito();
    const FormatoChiusura chiusura = dxf.Formato.PolilineaChiusa;
    const bool anello = TornaAllInizio(vertici);
    // Automatico looks only at whether the ends meet and ignores Chiusa(); AperteChiuse does the
    // reverse.
    const bool chiusa = chiusura == FormatoChiusura::Automatico
                            ? anello
                            : chiusura == FormatoChiusura::AperteChiuse && polilinea->Chiusa();
    const AspettoDXF aspetto = AspettoDi(polilinea.Testa());

    int bit = ApriPolilinea(dxf, polilinea, aspetto,
                            (chiusa ? PolilineaChiusa : 0) | (polilinea->Curva() ? PolilineaCurva : 0));
    // A curve goes out twice: first its computed points, then its own records marked as control
    // vertices, which is why the bit is added only after the loop.
    if (polilinea->Curva()) {
        for (const Punto3D& punto : CalcolaPuntiPolilineaCurva(polilinea))
            ScriviVertice(dxf, dxf.NuovoHandle(), aspetto, bit | VerticeCalcolato, {punto});
        bit |= VerticeDiControllo;
    }
    // A closed A, B, C, A goes out as A, B, C; a closed A, B, C keeps its C.
    for (const InfoEntita& vertice : vertici.first(vertici.size() - 1))
        ScriviVertice(dxf, vertice.Identificativo, AspettoDi(vertice), bit, {vertice.P1, vertice.Bulge()});
    // The closed flag stands for the last vertex only when that repeats the first.
    if (const InfoEntita& ultimo = vertici.back(); !chiusa || !anello)
        ScriviVertice(dxf, ultimo.Identificativo, AspettoDi(ultimo), bit, {ultimo.P1});
    dxf.Inizia("SEQEND", dxf.NuovoHandle());
}

void ScriviComeLinee(ScrittoreDXF& dxf, const Entita& polilinea)
{
    if (!polilinea->Curva()) {
        // An arc goes as its chords, as it is drawn.
        for (const TrattoPolilinea tratto : TrattiDi(polilinea)) {
            const std::vector<Punto3D> punti = CatenaTratto(tratto);
            for (std::size_t i = 1; i < punti.size(); ++i)
                ScriviLineaDXF(dxf, dxf.NuovoHandle(), AspettoDi(tratto.Da), punti[i - 1], punti[i]);
        }
        return;
    }
    const std::vector<Punto3D> punti = CalcolaPuntiPolilineaCurva(polilinea);
    // Starting at 1 pairs each point with the one before, so fewer than two points write nothing.
    for (std::size_t i = 1; i < punti.size(); ++i)
        ScriviLineaDXF(dxf, dxf.NuovoHandle(), AspettoDi(polilinea.Testa()), punti[i - 1], punti[i]);
}

} // namespace

void ScriviPolilineaDXF(ScrittoreDXF& dxf, const Entita& polilinea)
{
    if (dxf.Formato.PolilineaTipo == FormatoPolilinea::Linea)
        ScriviComeLinee(dxf, polilinea);
    else if (!polilinea.Seguito().empty())
        ScriviComePolilinea(dxf, polilinea);
}

void ScriviBordoComePolilinea(ScrittoreDXF& dxf, const Entita& figura)
{
    const std::span<const InfoEntita> lati = figura.Seguito();
    if (lati.empty())
        return;
    const bool chiusa = dxf.Formato.PolilineaChiusa != FormatoChiusura::SoloAperte;
    const AspettoDXF aspetto = AspettoBordoDi(figura.Testa());

    const int bit = ApriPolilinea(dxf, figura, aspetto, chiusa ? PolilineaChiusa : 0);
    for (const InfoEntita& lato : lati)
        ScriviVertice(dxf, lato.Identificativo, aspetto, bit, {lato.P1});
    // Without the closed flag the end of the last side needs a vertex of its own: three sides give
    // four vertices, the fourth with a new handle.
    if (!chiusa)
        ScriviVertice(dxf, dxf.NuovoHandle(), aspetto, bit, {lati.back().P2});
    dxf.Inizia("SEQEND", dxf.NuovoHandle());
}

} // namespace korvine
