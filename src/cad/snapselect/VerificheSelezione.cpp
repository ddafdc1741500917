/*
 * Geometric tests that tell whether a pick, a window or a crossing takes a figure, without
 * changing any mark. `VerificaSelezione` dispatches on the kind; compound figures are broken into
 * segments and arcs, and `VerificaParti` combines the answers according to the mode. Closed
 * figures are picked from inside by counting how many sides a ray crosses. Point symbols and text
 * also depend on the current settings, so the same click can give another answer after a setting
 * or the zoom changes.
 */
#include "cad/snapselect/VerificheSelezione.h"

#include "cad/entities/Blocchi.h"
#include "cad/entities/Curve.h"
#include "cad/entities/DefinizioniBlocchi.h"
#include "cad/entities/Linee.h"
#include "cad/entities/Polilinee.h"
#include "cad/entities/Punti.h"
#include "geometry/Distanze.h"
#include "geometry/IndiceLati.h"
#include "geometry/Intersezioni.h"

namespace korvine {
namespace {

/// The width of a letter over its height.
constexpr double LarghezzaLettera = 0.8;

using Quadrilatero = std::array<Punto2D, 4>;

// The corners run round the rectangle from `Min`; `LatiDi` joins neighbours and closes the last to
// the first, so the order matters.
Quadrilatero AngoliDi(const Rettangolo& r)
{
    return {r.Min, {r.Max.X, r.Min.Y}, r.Max, {r.Min.X, r.Max.Y}};
}

std::array<Segmento, 4> LatiDi(const Quadrilatero& q)
{
    return {{{q[0], q[1]}, {q[1], q[2]}, {q[2], q[3]}, {q[3], q[0]}}};
}

Rettangolo Attorno(Punto2D centro, double semilato)
{
    return Rettangolo{centro, centro}.Allargato(semilato);
}

/// Whether a crossing has an edge for which `comuni` finds a point.
bool Incrocia(const Mira& mira, auto comuni)
{
    // Gives false for a plain window, so callers can join it with `||` to their test for lying
    // inside.
    return mira.Modo == ModoSelezione::Incrocio &&
           std::ranges::any_of(LatiDi(AngoliDi(mira.Zona)),
                               [&](const Segmento& lato) { return !comuni(lato).empty(); });
}

// For an arc that starts at 0 and spans 180 degrees, the points tested are those at 0, 45, 90, 135
// and 180 degrees.
bool CampioniDentro(const Mira& mira, double inizio, double ampiezza, auto puntoA)
{
    return std::ranges::all_of(std::array{0.0, 0.25, 0.5, 0.75, 1.0},
                               [&](double parte) { return mira.Zona.Contiene(puntoA(inizio + parte * ampiezza)); });
}

/// A window needs every piece of a figure, and at least one; a pick or a crossing needs any.
bool VerificaParti(auto&& parti, const Mira& mira, auto verifica)
{
    // `all_of` is true for an empty range, so without the first condition a window would take a
    // figure that has no pieces.
    if (mira.Modo == ModoSelezione::Finestra)
        return !std::ranges::empty(parti) && std::ranges::all_of(parti, verifica);
    return std::ranges::any_of(parti, verifica);
}

bool VerificaLinee(auto&& linee, const Mira& mira)
{
    return VerificaParti(linee, mira, [&](const Segmento& linea) { return VerificaSelezioneLinea(linea, mira); });
}

// The direction of a crossing is dropped and only the number counts: an odd total puts the point
// inside a closed outline.
int ContaPassaggi(auto&& lati, Punto2D punto)
{
    return std::ranges::count_if(lati, [&](const Segmento& lato) { return PassaggioAEst(lato, punto) != 0; });
}

auto SegmentiDi(std::span<const InfoEntita> record)
{
    // The view is lazy and owns nothing, so the records must outlive it.
    return record | std::views::transform(SegmentoDi);
}

bool VerificaBracci(Punto2D centro, Punto2D braccio, const Mira& mira)
{
    // The second stroke is the first turned by a right angle, so one arm describes the whole
    // cross.
    const Punto2D altro = Perpendicolare(braccio);
    return VerificaLinee(
        std::array<Segmento, 2>{{{centro - braccio, centro + braccio}, {centro - altro, centro + altro}}}, mira);
}

bool VerificaSimboloCroce(Punto2D punto, double misura, const Mira& mira)
{
    return VerificaBracci(punto, {misura, 0}, mira);
}

bool VerificaSimboloCroceObliqua(Punto2D punto, double misura, const Mira& mira)
{
    // Keeps each arm `misura` long on the diagonal: for 10 the offsets are about 7.07 on both
    // axes.
    const double semilato = misura / std::numbers::sqrt2;
    if (!mira.Puntuale())
        return VerificaBracci(punto, {semilato, semilato}, mira);
    const Punto2D scarto = punto - mira.Punto();
    // On either diagonal the two offsets are equal in size, so their difference is compared with
    // the tolerance; an offset of (3, -3.5) differs by 0.5 and is hit with a tolerance of 1. The
    // square stops the diagonals at the ends of the arms.
    return Attorno(punto, semilato + mira.Tolleranza).Contiene(mira.Punto()) &&
           std::abs(std::abs(scarto.X) - std::abs(scarto.Y)) <= mira.Tolleranza;
}

bool VerificaSimboloTacca(Punto2D punto, double misura, const Mira& mira)
{
    // The tick rises from the point. The line test alone would accept a pick slightly below its
    // foot, within the tolerance, and the first condition rules that out.
    return (!mira.Puntuale() || punto.Y <= mira.Punto().Y) &&
           VerificaSelezioneLinea({punto, punto + Punto2D{0, misura}}, mira);
}

bool VerificaSimboloQuadrato(Punto2D punto, double misura, const Mira& mira)
{
    return VerificaLinee(LatiDi(AngoliDi(Attorno(punto, misura))), mira);
}

bool VerificaPolilineaCurva(const Entita& polilinea, const Mira& mira)
{
    const std::vector<Punto3D> punti = CalcolaPuntiPolilineaCurva(polilinea);
    // Piece `i` joins points `i - 1` and `i`, so the indices start at 1.
    return VerificaParti(std::views::iota(std::size_t{1}, punti.size()), mira, [&](std::size_t i) {
        return VerificaSelezioneLinea({punti[i - 1].XY(), punti[i].XY()}, mira);
    });
}

} // namespace

double MisuraSimboloPunto()
{
    const double dimensione = Impostazioni.DimensionePunto;
    // A positive setting is in pixels and follows the zoom: 10 at a scale of 0.5 gives 5 units. A
    // negative one is a fixed world size, so -3 gives 3 at any zoom.
    return dimensione > 0 ? dimensione * Vista.ScalaVista : -dimensione;
}

bool VerificaSimboloPuntino(Punto2D punto, const Mira& mira)
{
    // The zone of a pick is one point, which the tolerance widens to a square; a window made from
    // two corners has no tolerance and is used as it is.
    return mira.Zona.Allargato(mira.Tolleranza).Contiene(punto);
}

bool VerificaSelezionePunto(Punto2D punto, const Mira& mira)
{
    const int stile = Impostazioni.TipoPunto;
    // The circle and the square are flags added to the basic figure; with them removed, the rest
    // can be checked against the known range.
    const int figura = stile & ~(SimboloCerchio | SimboloQuadrato);
    if (figura < SimboloPuntino || figura > SimboloTacca)
        return false;

    const double misura = MisuraSimboloPunto();
    // The arms of a plus or a cross stretch beyond their frame: with a size of 10 they reach 10
    // from the centre and the frame only 5.
    const double cornice = figura == SimboloPiu || figura == SimboloCroce ? misura / 2 : misura;
    if (((stile & SimboloCerchio) && VerificaSelezioneCerchio({punto, cornice}, mira)) ||
        ((stile & SimboloQuadrato) && VerificaSimboloQuadrato(punto, cornice, mira)))
        return true;
    switch (figura) {
    case SimboloPiu: return VerificaSimboloCroce(punto, misura, mira);
    case SimboloCroce: return VerificaSimboloCroceObliqua(punto, misura, mira);
    case SimboloTacca: return VerificaSimboloTacca(punto, misura, mira);
    // With the empty style and no frame the point can still be taken as a bare dot; with a frame,
    // only the frame counts.
    default: return (figura == SimboloPuntino || stile == SimboloNessuno) && VerificaSimboloPuntino(punto, mira);
    }
}

bool VerificaSelezioneLinea(const Segmento& linea, const Mira& mira)
{
    switch (mira.Modo) {
    case ModoSelezione::Punto:
        // The distance is measured to the endless line, so the widened bounding box is what keeps
        // a pick beyond the ends from hitting.
        return linea.Ingombro().Allargato(mira.Tolleranza).Contiene(mira.Punto()) &&
               CalcolaDistanzaPuntoRetta(mira.Punto(), linea.Sostegno()) <= mira.Tolleranza;
    case ModoSelezione::Finestra: return mira.Zona.Contiene(linea.Ingombro());
    case ModoSelezione::Incrocio: return RitagliaSegmento(linea, mira.Zona).has_value();
    }
    return false;
}

bool VerificaSelezioneCerchio(const Cerchio& cerchio, const Mira& mira)
{
    // Only the circumference is hit: with a radius of 10 and a tolerance of 1, the pick must be 9
    // to 11 from the centre.
    if (mira.Puntuale())
        return std::abs(CalcolaDistanza(cerchio.Centro, mira.Punto()) - cerchio.Raggio) <= mira.Tolleranza;
    return mira.Zona.Contiene(Attorno(cerchio.Centro, cerchio.Raggio)) ||
           Incrocia(mira, [&](const Segmento& lato) { return IntersecaSegmentoCerchio(lato, cerchio); });
}

bool VerificaSelezioneArco(const Arco& arco, const Mira& mira)
{
    // The full circle is tested first, and then whether the direction from the centre to the pick
    // falls within the arc's span.
    if (mira.Puntuale())
        return VerificaSelezioneCerchio(arco.Sostegno(), mira) &&
               arco.ContieneAngolo(CalcolaAngolo(arco.Centro, mira.Punto()));
    return CampioniDentro(mira, arco.Inizio, arco.Ampiezza(), [&](double angolo) { return arco.PuntoA(angolo); }) ||
           Incrocia(mira, [&](const Segmento& lato) { return IntersecaSegmentoArco(lato, arco); });
}

bool VerificaSelezioneEllisse(const Ellisse& ellisse, const Mira& mira)
{
    if (mira.Puntuale())
        return VerificaAngoloArcoEllisse(mira.Punto(), ellisse, mira.Tolleranza);
    return CampioniDentro(mira, ellisse.Inizio, ellisse.Ampiezza(),
                          [&](double parametro) { return CalcolaPuntoEllisse(ellisse, parametro); }) ||
           Incrocia(mira, [&](const Segmento& lato) { return IntersecaLineaEllisse(lato, ellisse); });
}

std::array<Punto2D, 4> RiquadroSelezioneTesto(const InfoEntita& testo)
{
    // The position of the line break is also the number of letters before it. With "AB", a break
    // and more text, at a height of 5, the box is 2 * 0.8 * 5 = 8 long.
    const qsizetype aCapo = testo.Contenuto.Testo().indexOf(u'\n');
    const auto lettere = static_cast<double>(aCapo < 0 ? testo.Contenuto.size() : aCapo);
    // As long as the text is high, this vector serves both to measure the length and, turned by a
    // right angle, to give the box its height.
    const Punto2D passo = Versore(testo.Angolo1) * testo.RaggioAltezza;
    const Punto2D inizio = testo.P1.XY();
    const Punto2D fine = inizio + passo * (lettere * LarghezzaLettera);
    return {inizio, fine, fine + Perpendicolare(passo), inizio + Perpendicolare(passo)};
}

bool VerificaSelezioneTesto(const InfoEntita& testo, const Mira& mira)
{
    if (VerificaSimboloPuntino(testo.P1.XY(), mira))
        return true;
    if (!(Impostazioni.MascheraOsnap & OsnapTesto))
        return false;
    const auto lati = LatiDi(RiquadroSelezioneTesto(testo));
    // A ray from outside the box crosses none of its sides or two, so exactly one crossing means
    // the pick is inside.
    return mira.Puntuale() ? ContaPassaggi(lati, mira.Punto()) == 1 : VerificaLinee(lati, mira);
}

bool VerificaSelezionePolilinea(const Entita& polilinea, const Mira& mira)
{
    // Fewer than two vertices make no piece to test; a single one can still be held by a window.
    if (const auto vertici = polilinea.Seguito(); vertici.size() < 2)
        return mira.Modo == ModoSelezione::Finestra && !vertici.empty() && mira.Zona.Contiene(vertici.front().P1.XY());
    if (polilinea->Curva())
        return VerificaPolilineaCurva(polilinea, mira);
    // A window holds an arc only when it holds the arc's bulge too, not just its chord.
    return VerificaParti(TrattiDi(polilinea), mira, [&](const TrattoPolilinea& tratto) {
        const std::optional<Arco> arco = tratto.Curva();
        return arco ? VerificaSelezioneArco(*arco, mira) : VerificaSelezioneLinea(tratto.Corda(), mira);
    });
}

bool VerificaSelezioneTratteggio(const Entita& figura, const Mira& mira)
{
    const auto lati = SegmentiDi(figura.Seguito());
    if (mira.Modo == ModoSelezione::Finestra)
        return VerificaLinee(lati, mira);
    if (mira.Modo == ModoSelezione::Incrocio)
        return std::ranges::any_of(lati, [&](const Segmento& lato) {
            return mira.Zona.Contiene(lato.Inizio) || mira.Zona.Contiene(lato.Fine);
        });
    if (!(Impostazioni.MascheraOsnap & OsnapTratteggio))
        return false;
    // The sides of the outline and of the islands add up to one total. Inside an island the
    // outline gives 1 and the island 1, which is even and misses; in the filled part the total is
    // odd.
    int passaggi = ContaPassaggi(lati, mira.Punto());
    for (const Entita isola : EntitaDi(figura->Figli))
        passaggi += ContaPassaggi(SegmentiDi(isola.Seguito()), mira.Punto());
    return passaggi % 2 == 1;
}

bool VerificaSelezioneArea(const Entita& area, const Mira& mira)
{
    // The border test adds what the hatch test leaves out: a pick on a side, a pick while
    // `OsnapTratteggio` is off, and a crossing that cuts a side without holding either end.
    return VerificaSelezioneTratteggio(area, mira) || VerificaLinee(SegmentiDi(area.Seguito()), mira);
}

bool VerificaSelezioneBlocco(const InfoEntita& riferimento, const Mira& mira)
{
    const int definizione = CercaBlocco(riferimento.Contenuto);
    if (definizione < 0 || MembriBlocco(definizione).empty())
        return !mira.Puntuale() && mira.Zona.Contiene(riferimento.P1.XY());

    bool colpito = false;
    // The callback can't end the walk over the members, so `colpito` spares the remaining tests
    // after the first hit.
    ElaboraInserimentoBlocco(riferimento, [&](const Entita& membro) {
        // Areas and faces within a block answer only by their border, so a pick in the middle of
        // one doesn't take the whole reference.
        const bool soloBordo = membro->TipoEntita == Genere::Area || membro->TipoEntita == Genere::Faccia3D;
        colpito = colpito ||
                  (soloBordo ? VerificaLinee(SegmentiDi(membro.Seguito()), mira) : VerificaSelezione(membro, mira));
    });
    return colpito;
}

bool VerificaSelezione(const Entita& entita, const Mira& mira)
{
    const InfoEntita& testa = entita.Testa();
    switch (testa.TipoEntita) {
    case Genere::Punto: return VerificaSelezionePunto(testa.P1.XY(), mira);
    case Genere::Linea: return VerificaSelezioneLinea(SegmentoDi(testa), mira);
    case Genere::Arco: return VerificaSelezioneArco(ArcoDi(testa), mira);
    case Genere::Cerchio: return VerificaSelezioneCerchio(CerchioDi(testa), mira);
    case Genere::Ellisse: return VerificaSelezioneEllisse(EllisseDi(testa), mira);
    case Genere::Testo: return VerificaSelezioneTesto(testa, mira);
    case Genere::Polilinea: return VerificaSelezionePolilinea(entita, mira);
    case Genere::Tratteggio: return VerificaSelezioneTratteggio(entita, mira);
    case Genere::Area:
    case Genere::Faccia3D: return VerificaSelezioneArea(entita, mira);
    case Genere::Blocco: return VerificaSelezioneBlocco(testa, mira);
    // An island isn't taken by itself; its sides count in the pick of the hatch that owns it.
    case Genere::Isola: break;
    }
    return false;
}

} // namespace korvine
