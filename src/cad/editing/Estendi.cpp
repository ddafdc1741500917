/*
 * Lengthens a straight chain or a curve until it reaches one of the selected references, at the
 * end that the pick chooses. `EstendiEntitaSelezionata` sends lines and polylines one way, arcs
 * and ellipses the other. Both ways work out the new end before they write, so an entity that
 * meets nothing is left as it was.
 */
#include "cad/editing/Estendi.h"

#include "cad/core/Annulla.h"
#include "cad/core/Database.h"
#include "cad/editing/ArchiTagliati.h"
#include "cad/editing/Porzioni.h"
#include "cad/snapselect/Selezione.h"
#include "geometry/Distanze.h"

namespace korvine {
namespace {

/// One chord grows at its nearer end; a longer chain at its last vertex, unless it is picked on its first chord.
bool PresaAllInizio(Spezzata spezzata, Punto2D presa)
{
    const Segmento prima{spezzata[0].Punto.XY(), spezzata[1].Punto.XY()};
    if (spezzata.size() == 2)
        return CalcolaDistanza(presa, prima.Inizio) <= CalcolaDistanza(presa, prima.Fine);
    return CalcolaDistanzaPuntoSegmento(presa, prima) < MiraDelClic(presa).Tolleranza;
}

bool EstendiSpezzata(Timbro operazione, const Entita& entita, Punto2D presa)
{
    std::vector<Vertice> vertici = VerticiDi(entita);
    if (vertici.size() < 2)
        return false;
    // Reversing the local list puts the end that grows at index 0 and its neighbour at 1, so one
    // call serves both ends. The stored records keep their order, which is why `allInizio` is
    // needed again when writing.
    const bool allInizio = PresaAllInizio(vertici, presa);
    if (!allInizio)
        std::ranges::reverse(vertici);
    const bool linea = entita->TipoEntita == Genere::Linea;
    const std::optional<Punto3D> meta =
        ProlungaSegmento(vertici[1].Punto, vertici[0].Punto, RiferimentiSelezionati({.ArchiDellePolilinee = linea}));
    if (!meta)
        return false;

    const std::span<InfoEntita> record = ModificaEntita(operazione, entita.Indice());
    // A line holds both ends in one record. A polyline's vertices follow its head record, so the
    // first is `record[1]` and the last `record.back()`.
    if (linea) {
        (allInizio ? record[0].P1 : record[0].P2) = *meta;
    } else {
        (allInizio ? record[1] : record.back()).P1 = *meta;
        ImpostaChiusuraPolilinea(entita.Indice());
    }
    return true;
}

bool EstendiCurva(Timbro operazione, const Entita& entita, Punto2D presa)
{
    // Selected infinite lines are asked for as references only when an ellipse is extended.
    const std::vector<FiguraPiana> riferimenti =
        RiferimentiSelezionati({.ArchiDellePolilinee = true, .LineeInfinite = entita->TipoEntita == Genere::Ellisse});
    const std::optional<Ellisse> esteso =
        ProlungaArco(CurvaDi(entita.Testa()), CercaIncontri(SostegnoDi(entita.Testa()), riferimenti), presa);
    return esteso && SostituisciCurva(operazione, entita.Indice(), {&*esteso, 1});
}

} // namespace

bool EstendiEntitaSelezionata(Timbro operazione, int indice, Punto2D presa)
{
    const Entita entita = Database.ListaEntita.EntitaIn(indice);
    bool estesa = false;
    switch (entita->TipoEntita) {
    case Genere::Linea:
    case Genere::Polilinea: estesa = EstendiSpezzata(operazione, entita, presa); break;
    case Genere::Arco:
    case Genere::Ellisse: estesa = EstendiCurva(operazione, entita, presa); break;
    default: break;
    }
    if (estesa)
        AggiornaEstensione(indice);
    return estesa;
}

} // namespace korvine
