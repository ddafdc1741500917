/*
 * Writes hatches, areas and 3D faces in the shape that the format asks for. The extended formats
 * give a head with the fill's groups, followed by border records or corners. The others give a
 * polyline, lines or a plain face, and a pattern can survive there only as loose LINEs, drawn
 * through a painter that writes to the file. The three public writers each branch on their own
 * format field, and `RiempimentoTralasciato` repeats those branches without writing, to tell where
 * a fill is lost. A new case in a writer therefore needs its match there.
 */
#include "cad/drawingfiles/ScritturaFigureDXF.h"

#include "cad/core/Database.h"
#include "cad/drawingfiles/ScritturaEntitaDXF.h"
#include "cad/drawingfiles/ScritturaPolilineeDXF.h"
#include "cad/entities/Riempimenti.h"

#include <QScopedValueRollback>

namespace korvine {
namespace {

constexpr std::string_view NomeSolido = "-2";

/// Writes the strokes of a pattern as LINEs. A pattern is made of nothing else.
class PittoreTrama final : public Pittore {
public:
    PittoreTrama(ScrittoreDXF& dxf, const AspettoDXF& aspetto) : m_dxf(dxf), m_aspetto(aspetto) {}

    // Each stroke takes a fresh handle, since no record stands behind it, and lies at Z 0 because
    // the painter receives plane points.
    void Linea(Punto2D da, Punto2D a) override
    {
        ScriviLineaDXF(m_dxf, m_dxf.NuovoHandle(), m_aspetto, {da.X, da.Y, 0}, {a.X, a.Y, 0});
    }
    // A dot becomes a LINE of no length, with both ends on the same point.
    void Puntino(Punto2D punto) override { Linea(punto, punto); }
    void Curva(const Ellisse&) override {}
    void Simbolo(Punto2D, int, double) override {}
    void Testo(const RigaTesto&) override {}
    void Riempi(std::span<const std::vector<Punto2D>>) override {}

private:
    // Held by reference, so the painter must not outlive the writer; the aspect is a copy, because
    // the caller passes a temporary.
    ScrittoreDXF& m_dxf;
    AspettoDXF m_aspetto;
};

// The fill value doubles as an index into the list of patterns, so this test must come before any
// use of it as one.
bool HaModello(const InfoEntita& testa)
{
    return Database.ListaModelliTratteggio.Valido(testa.Riempimento());
}

void ScriviTramaEsplosa(ScrittoreDXF& dxf, const Entita& figura)
{
    if (dxf.Formato.Tratteggi != FormatoTratteggio::Esploso || !HaModello(figura.Testa()))
        return;
    // The setting is global: the rollback restores it on leaving the function, even by an
    // exception.
    const QScopedValueRollback senzaBozza(Impostazioni.ModoBozza, false); // a draft has no dashes
    PittoreTrama pittore(dxf, {figura->IndiceLayer, figura->ValoreColore, DaLayer, figura->IndiceColore});
    DisegnaTratteggio(pittore, figura);
}

// The caller chooses the group: 6 for a hatch, 7 for an area or a 3D face.
void ScriviModello(ScrittoreDXF& dxf, int codice, const InfoEntita& testa)
{
    if (HaModello(testa))
        dxf.Testo(codice, Database.ListaModelliTratteggio[testa.Riempimento()].Nome);
    else
        dxf.Voce(codice, NomeSolido);
}

void ScriviPosaModello(ScrittoreDXF& dxf, const InfoEntita& testa)
{
    dxf.Misura(40, testa.RaggioAltezza);
    dxf.Misura(50, testa.Angolo1);
    dxf.Reale(41, testa.P1.X);
    dxf.Reale(42, testa.P1.Y);
}

void ScriviColoreRiempimento(ScrittoreDXF& dxf, const InfoEntita& testa)
{
    // Without a group of its own the fill would come back in the border's colour.
    if (testa.ValoreColore != DaLayer)
        dxf.ScriviColoreEsplicito(testa.ColoreRiempimento(), RuoloColore::Riempimento);
    else
        dxf.ScriviColoreDXF(testa.ColoreRiempimento(), RuoloColore::Riempimento);
}

/// The head of an area, an island or a 3D face, with its fill.
void IniziaFiguraEstesa(ScrittoreDXF& dxf, std::string_view tipo, const InfoEntita& testa)
{
    dxf.Inizia(tipo, testa.Identificativo);
    dxf.ScriviLayer(testa.IndiceLayer);
    dxf.ScriviTipoLineaEntitaDXF(testa.TipoLineaBordo());
    // A figure without fill gets no group 7. The test is needed because `ScriviModello` writes the
    // solid name for whatever has no pattern, so an empty figure would be marked as filled.
    if (HaModello(testa) || testa.Riempimento() == RiempimentoSolido)
        ScriviModello(dxf, 7, testa);
    dxf.ScriviColoreDXF(testa);
    ScriviColoreRiempimento(dxf, testa);
    ScriviPosaModello(dxf, testa);
}

void ScriviBordi(ScrittoreDXF& dxf, const Entita& figura)
{
    for (const InfoEntita& lato : figura.Seguito()) {
        dxf.Inizia("BORDO", lato.Identificativo);
        // The sides of a hatch go without a colour of their own.
        if (figura->TipoEntita != Genere::Tratteggio)
            dxf.ScriviColoreDXF(lato);
        dxf.Punto(10, lato.P1);
        dxf.Punto(11, lato.P2);
    }
    // Closes the list even when the figure has no sides.
    dxf.Voce(0, "SEQEND");
}

void ScriviContornoAreaDXF(ScrittoreDXF& dxf, std::string_view tipo, const Entita& contorno)
{
    IniziaFiguraEstesa(dxf, tipo, contorno.Testa());
    ScriviBordi(dxf, contorno);
}

void ScriviLatiComeLinee(ScrittoreDXF& dxf, const Entita& figura)
{
    // An area's sides keep their own handles, while a face's take new ones. `SeguitoConHandle` in
    // ScritturaDXF.cpp follows the same split when it looks for the first free handle, so the two
    // must change together.
    for (const InfoEntita& lato : figura.Seguito())
        ScriviLineaDXF(dxf, figura->TipoEntita == Genere::Area ? lato.Identificativo : dxf.NuovoHandle(),
                       AspettoBordoDi(figura.Testa()), lato.P1, lato.P2);
}

void ScriviAngoliFaccia(ScrittoreDXF& dxf, std::span<const InfoEntita> lati)
{
    for (int i = 0; i < std::ssize(lati); ++i) {
        // A code is the digit of the axis followed by the number of the corner: 10 to 19, then 110 and on.
        const auto codice = [i](char asse) { return std::stoi(asse + std::to_string(i)); };
        // Each side gives only its starting point, as the next side gives the following corner.
        // The third side, with i at 2, writes groups 12, 22 and 32.
        dxf.Reale(codice('1'), lati[i].P1.X);
        dxf.Reale(codice('2'), lati[i].P1.Y);
        dxf.Reale(codice('3'), lati[i].P1.Z);
    }
    // A 3DFACE has four corners, so a triangle repeats its third one as the fourth, in groups 13,
    // 23 and 33.
    if (lati.size() == 3)
        dxf.Punto(13, lati.back().P1);
}

} // namespace

void ScriviTratteggioDXF(ScrittoreDXF& dxf, const Entita& tratteggio)
{
    // Outside the extended format a hatch has no border in the file: its strokes are written, or
    // nothing at all.
    if (dxf.Formato.Tratteggi != FormatoTratteggio::Esteso)
        return ScriviTramaEsplosa(dxf, tratteggio);
    dxf.Inizia("TRATTEGGIO", tratteggio->Identificativo);
    dxf.ScriviLayer(tratteggio->IndiceLayer);
    ScriviModello(dxf, 6, tratteggio.Testa());
    dxf.ScriviColoreDXF(tratteggio.Testa());
    ScriviPosaModello(dxf, tratteggio.Testa());
    ScriviBordi(dxf, tratteggio);
}

void ScriviAreaDXF(ScrittoreDXF& dxf, const Entita& area)
{
    switch (dxf.Formato.Area) {
    case FormatoArea::Esteso:
        ScriviContornoAreaDXF(dxf, "AREA", area);
        if (area->Figli.size() > 1)
            for (const Entita isola : EntitaDi(area->Figli))
                ScriviContornoAreaDXF(dxf, "INTBORDER", isola);
        return;
    case FormatoArea::Nessuno: return;
    case FormatoArea::Polilinea: ScriviBordoComePolilinea(dxf, area); return ScriviTramaEsplosa(dxf, area);
    case FormatoArea::Linea: ScriviLatiComeLinee(dxf, area); return ScriviTramaEsplosa(dxf, area);
    }
}

void ScriviFaccia3DDXF(ScrittoreDXF& dxf, const Entita& faccia)
{
    switch (dxf.Formato.Faccia3D) {
    case FormatoFaccia::Esteso:
        IniziaFiguraEstesa(dxf, "3DFACE", faccia.Testa());
        return ScriviAngoliFaccia(dxf, faccia.Seguito());
    case FormatoFaccia::Standard:
        // The plain face carries the border's look and its corners. No strokes follow, even where
        // the format explodes patterns.
        dxf.Inizia("3DFACE", faccia->Identificativo, AspettoBordoDi(faccia.Testa()));
        return ScriviAngoliFaccia(dxf, faccia.Seguito());
    case FormatoFaccia::Polilinea: ScriviBordoComePolilinea(dxf, faccia); return ScriviTramaEsplosa(dxf, faccia);
    case FormatoFaccia::Linea: ScriviLatiComeLinee(dxf, faccia); return ScriviTramaEsplosa(dxf, faccia);
    }
}

bool RiempimentoTralasciato(const InfoEntita& testa, const FormatoDXF& formato)
{
    // A hatch goes on even with no fill value, since it is nothing but fill.
    if (testa.Riempimento() == RiempimentoNessuno && testa.TipoEntita != Genere::Tratteggio)
        return false;
    // Where the figure is written in other programs' entities, only a pattern's strokes, as lines, keep its fill.
    const bool tratti = formato.Tratteggi == FormatoTratteggio::Esploso && HaModello(testa);
    switch (testa.TipoEntita) {
    case Genere::Tratteggio: return formato.Tratteggi != FormatoTratteggio::Esteso && !tratti;
    // With exploded patterns, an area written as lines keeps a pattern but loses a solid fill.
    // Where areas are not written at all, the strokes are missing too, so the pattern counts as
    // lost.
    case Genere::Area: return formato.Area != FormatoArea::Esteso && !(tratti && formato.Area != FormatoArea::Nessuno);
    case Genere::Faccia3D:
        return formato.Faccia3D != FormatoFaccia::Esteso && !(tratti && formato.Faccia3D != FormatoFaccia::Standard);
    default: return false;
    }
}

} // namespace korvine
