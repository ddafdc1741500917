/*
 * Cuts the piece around the pick point out of an entity, using the selected entities as cutting
 * edges. The function at the end chooses a route by kind: lines and polylines are cut as runs of
 * vertices, arcs, circles and ellipses as curves, and the remaining parts go to the matching
 * `Sostituisci` function. An area takes another path: the other selected areas are copied into it
 * as islands and then deleted. The references are read from the current selection, so it must be
 * in place before the call.
 */
#include "cad/editing/Taglia.h"

#include "cad/core/Annulla.h"
#include "cad/core/Database.h"
#include "cad/core/OperazioniEntita.h"
#include "cad/editing/ArchiTagliati.h"
#include "cad/editing/Porzioni.h"
#include "cad/entities/Aree.h"

namespace korvine {
namespace {

std::vector<Porzione> PartiRimaste(const Entita& entita, Punto2D presa)
{
    return TagliaSpezzata(VerticiDi(entita), RiferimentiSelezionati(), presa);
}

/// Of two parts the line keeps the western, or the southern when it is steep; the new one runs towards its cut.
std::vector<Porzione> PartiDellaLinea(const Entita& linea, Punto2D presa)
{
    std::vector<Porzione> parti = PartiRimaste(linea, presa);
    // For a line from (0,0) to (10,0) cut between 4 and 6, the first part stays 0 to 4 and the
    // second is turned to run from 10 to 6. Drawn from (10,0) to (0,0), the parts 10 to 6 and 4 to
    // 0 only change places, which gives the same result.
    if (parti.size() == 2) {
        const Punto2D verso = linea->P2.XY() - linea->P1.XY();
        if ((std::abs(verso.Y) > std::abs(verso.X) ? verso.Y : verso.X) > 0)
            std::swap(parti[1].Da, parti[1].A);
        else
            std::swap(parti[0], parti[1]);
    }
    return parti;
}

std::vector<Ellisse> PartiDellaCurva(const InfoEntita& record, Punto2D presa)
{
    const Ellisse curva = CurvaDi(record);
    const bool ellisse = record.TipoEntita == Genere::Ellisse;
    const bool cerchio = record.TipoEntita == Genere::Cerchio;
    const std::vector<Punto2D> tagli = CercaIncontri(SostegnoDi(record), RiferimentiSelezionati());
    if (cerchio || (ellisse && QuasiZero(curva.Ampiezza() - AngoloGiro)))
        if (const std::optional<Ellisse> resto = TagliaAnello(curva, tagli, presa))
            return {*resto};
    // A whole ellipse with a single cut is trimmed as far as the point where it starts.
    return cerchio ? std::vector<Ellisse>() : TagliaArco(curva, tagli, presa);
}

bool AssorbiAree(Timbro operazione, int indice)
{
    ElencoEntita& lista = Database.ListaEntita;
    std::vector<int> assorbite;
    for (const Entita entita : EntitaDi(lista))
        if (entita->TipoEntita == Genere::Area && entita->StatoSelezione == Selezionato && !entita->Congelata())
            assorbite.push_back(entita.Indice());
    // Leaving here, before `ModificaEntita`, keeps the area untouched when there is nothing to
    // take in.
    if (assorbite.empty())
        return false;

    const Attributi aspetto = AspettoDi(ModificaEntita(operazione, indice).front(), {});
    for (const int assorbita : assorbite) {
        CreaTestaIsola(indice, aspetto);
        for (const InfoEntita& lato : lista.EntitaIn(assorbita).Seguito())
            CreaVerticeIsola(indice, aspetto, lato.P1, lato.P2);
        // A mark of their own, so that the other references stay.
        lista.Seleziona(assorbita, SelezionatoComeRiferimento);
    }
    // Deleting comes after the loop, so the collected indices hold while the sides are copied.
    CancellaEntitaMarcate(SelezionatoComeRiferimento, operazione);
    return true;
}

} // namespace

bool TagliaEntitaSelezionata(Timbro operazione, int indice, Punto2D presa)
{
    const Entita entita = Database.ListaEntita.EntitaIn(indice);
    switch (entita->TipoEntita) {
    case Genere::Linea: return SostituisciLinea(operazione, indice, PartiDellaLinea(entita, presa));
    case Genere::Polilinea: return SostituisciPolilinea(operazione, indice, PartiRimaste(entita, presa));
    case Genere::Arco:
    case Genere::Cerchio:
    case Genere::Ellisse: return SostituisciCurva(operazione, indice, PartiDellaCurva(entita.Testa(), presa));
    case Genere::Area: return AssorbiAree(operazione, indice);
    default: return false;
    }
}

} // namespace korvine
