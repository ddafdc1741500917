/*
 * Draws the selected entities a second time, dotted in the background colour, over a drawing that
 * is already on the canvas, and then their grips. One walk over the entity list draws the
 * highlights and gathers the notable points that fall in view. The grips come after the walk, so
 * that no highlight covers them. The drawing functions share one painter and count on its fixed
 * colour being the background, so a function that changes it must put it back.
 */
#include "cad/snapselect/Evidenziazione.h"

#include "cad/core/Database.h"
#include "cad/core/OperazioniEntita.h"
#include "cad/entities/Blocchi.h"
#include "cad/entities/Curve.h"
#include "cad/entities/DefinizioniBlocchi.h"
#include "cad/entities/Generi.h"
#include "cad/entities/Linee.h"
#include "cad/entities/PittoreTela.h"
#include "cad/entities/Polilinee.h"
#include "cad/entities/Punti.h"
#include "cad/entities/Riempimenti.h"
#include "cad/entities/Segni.h"
#include "cad/entities/Testi.h"
#include "cad/entities/Tratti.h"

namespace korvine {
namespace {

/// Beyond this many grips in view they mostly hide one another, and one is drawn for each square of a grip's size.
constexpr std::size_t TroppiPuntiControllo = 10000;
constexpr int LatoPuntoControllo = 8; ///< Pixels.

// Adds half the sweep to the start instead of averaging the two ends: for an arc from 350 to 10
// degrees the average is 180, on the opposite side from the arc.
Punto2D MetaArco(const Arco& arco)
{
    return arco.PuntoA(arco.Inizio + arco.Ampiezza() / 2);
}

// Visits the centre, then four points a quarter of the sweep apart on a whole ellipse, or start,
// middle and end on an arc: from 0 to 90 degrees the step is 45. A fifth point on a whole turn
// would fall on the first.
void PercorriPuntiEllisse(const Ellisse& ellisse, auto visita)
{
    visita(ellisse.Centro);
    // The tolerance lets a turn that rounding left slightly short still count as whole.
    const bool intera = ellisse.Ampiezza() >= AngoloGiro - TolleranzaGeometrica;
    const double passo = ellisse.Ampiezza() / (intera ? 4 : 2);
    for (int i = 0; i < (intera ? 4 : 3); ++i)
        visita(CalcolaPuntoEllisse(ellisse, ellisse.Inizio + i * passo));
}

void PercorriPuntiPolilinea(const Entita& polilinea, auto visita)
{
    for (const InfoEntita& vertice : polilinea.Seguito())
        visita(vertice.P1.XY());
    if (!polilinea->Curva())
        for (const TrattoPolilinea tratto : TrattiDi(polilinea))
            if (const std::optional<Arco> arco = tratto.Curva())
                visita(MetaArco(*arco));
}

void PercorriEstremi(std::span<const InfoEntita> lati, auto visita)
{
    for (const InfoEntita& lato : lati) {
        if (lato.Testa())
            continue;
        visita(lato.P1.XY());
        visita(lato.P2.XY());
    }
}

void PercorriPuntiControllo(const Entita& entita, auto visita)
{
    const InfoEntita& testa = entita.Testa();
    switch (testa.TipoEntita) {
    case Genere::Linea:
        for (const Punto2D punto : {testa.P1.XY(), testa.P2.XY(), SegmentoDi(testa).PuntoMedio()})
            visita(punto);
        break;
    case Genere::Arco: {
        const Arco arco = ArcoDi(testa);
        for (const Punto2D punto : {arco.PuntoA(arco.Inizio), arco.PuntoA(arco.Fine), MetaArco(arco)})
            visita(punto);
        break;
    }
    case Genere::Cerchio:
    case Genere::Ellisse: PercorriPuntiEllisse(EllisseDi(testa), visita); break;
    case Genere::Polilinea: PercorriPuntiPolilinea(entita, visita); break;
    case Genere::Tratteggio:
    case Genere::Area:
    case Genere::Faccia3D:
        PercorriEstremi(entita.Seguito(), visita);
        PercorriEstremi(testa.Figli, visita);
        break;
    // Whatever has no case of its own, such as a text or a block, gets one grip at its first
    // point.
    default: visita(testa.P1.XY());
    }
}

void EvidenziaPunto(Pittore& pittore, Punto2D punto)
{
    if (Impostazioni.TipoPunto <= SimboloNessuno)
        return;
    pittore.Tinta = pittore.Sfondo;
    pittore.Simbolo(punto, Impostazioni.TipoPunto, Impostazioni.DimensionePunto);
}

/// Filled letters cannot be dotted, and the background colour would wipe them out.
void EvidenziaTesto(Pittore& pittore, const InfoEntita& testo)
{
    const auto& stili = Database.ListaStiliTesto;
    // The index is checked first, so a text whose style is not in the list is treated as unfilled.
    const bool piene = stili.Valido(testo.Stile()) && stili[testo.Stile()].Fonte <= 0;
    pittore.Tinta = piene ? Impostazioni.ColorePuntoControllo : pittore.Sfondo;
    DisegnaTesto(pittore, testo);
}

/// The border of a solid fill is dotted in its own colour, which shows against the fill.
void EvidenziaArea(Pittore& pittore, const Entita& area)
{
    DisegnaTratteggio(pittore, area);
    if (area->Riempimento() == RiempimentoSolido)
        pittore.TintaFissa.reset();
    DisegnaBordoArea(pittore, area);
    pittore.TintaFissa = pittore.Sfondo;
}

void EvidenziaEntita(Pittore& pittore, const Entita& entita)
{
    switch (entita->TipoEntita) {
    case Genere::Punto: EvidenziaPunto(pittore, entita->P1.XY()); break;
    case Genere::Testo: EvidenziaTesto(pittore, entita.Testa()); break;
    case Genere::Area:
    case Genere::Faccia3D: EvidenziaArea(pittore, entita); break;
    case Genere::Blocco:
        EvidenziaPunto(pittore, entita->P1.XY());
        // Members go through this same function, so blocks inside blocks are followed too. Point
        // entities among them are left out, and only insertion points get a symbol.
        ElaboraInserimentoBlocco(entita.Testa(), [&](const Entita& membro) {
            if (membro->TipoEntita != Genere::Punto)
                EvidenziaEntita(pittore, membro);
        });
        break;
    default: DisegnaEntita(pittore, entita);
    }
}

void DisegnaPuntiControllo(Tela& tela, std::span<const Punto2D> punti)
{
    if (punti.size() <= TroppiPuntiControllo) {
        for (const Punto2D punto : punti)
            DisegnaPuntoControllo(tela, punto);
        return;
    }
    const int colonne = Vista.LarghezzaVista / LatoPuntoControllo + 1;
    const int righe = Vista.AltezzaVista / LatoPuntoControllo + 1;
    std::vector<bool> occupati(colonne * righe);
    for (const Punto2D punto : punti) {
        const Pixel pixel = MondoASchermo(punto);
        // The square that holds the pixel, counted row by row: with 241 columns, pixel (20, 9)
        // gives 1 * 241 + 2 = 243. Clamping keeps the index inside the vector when rounding puts a
        // point just past the edge of the view.
        const int cella = std::clamp(pixel.Y / LatoPuntoControllo, 0, righe - 1) * colonne +
                          std::clamp(pixel.X / LatoPuntoControllo, 0, colonne - 1);
        if (!occupati[cella])
            DisegnaPuntoControllo(tela, punto);
        occupati[cella] = true;
    }
}

} // namespace

void EvidenziaSelezione(Tela& tela)
{
    PittoreTela pittore(tela);
    pittore.Stile = StilePenna::Punteggiato;
    pittore.TintaFissa = pittore.Sfondo;

    std::vector<Punto2D> punti;
    const auto raccogli = [&punti, visibile = FinestraVisibile()](Punto2D punto) {
        if (visibile.Contiene(punto))
            punti.push_back(punto);
    };
    const ElencoEntita& lista = Database.ListaEntita;
    for (int i = PrimoSelezionato(); i < lista.Conta(); ++i) {
        const InfoEntita& record = lista[i];
        if (!record.Selezionata() || record.Congelata())
            continue;
        if (record.Testa()) {
            const Entita entita = lista.EntitaIn(i);
            EvidenziaEntita(pittore, entita);
            PercorriPuntiControllo(entita, raccogli);
        } else if (record.TipoEntita == Genere::Testo && !AttributoInvisibile(record)) {
            // A text record that is not a head is an attribute. It can be selected without its
            // block, so it is highlighted here on its own.
            EvidenziaTesto(pittore, record);
            raccogli(record.P1.XY());
        }
    }
    DisegnaPuntiControllo(tela, punti);
}

} // namespace korvine
