/*
 * Holds a detached copy of an entity's records, head first, and puts it back after a form has
 * changed it. `Applica` completes the draft with the points, angles and vertices that follow from
 * the edited values, then compares it with the entity and stops if they agree. Otherwise it
 * registers the undo operation before touching the list, replaces the records and updates the
 * extents.
 */
#include "cad/dialogs/properties/Bozza.h"

#include "cad/core/Annulla.h"
#include "cad/core/Database.h"
#include "cad/entities/Curve.h"
#include "cad/entities/DefinizioniBlocchi.h"

namespace korvine {
namespace {

/// What a form can change.
auto Valori(const InfoEntita& r)
{
    // Ties references, so a comparison copies nothing. A field left out of here could be edited
    // without `Applica` noticing.
    return std::tie(r.StatoLayer, r.IndiceLayer, r.ValoreTipoLinea, r.ValoreColore, r.Opzioni, r.P1, r.P2, r.Angolo1,
                    r.Angolo2, r.RaggioAltezza, r.FattoreLarghezza, r.Contenuto, r.Etichetta(), r.Richiesta());
}

/// A corner that moved takes the end of the side before it along.
void RiattaccaLati(std::span<InfoEntita> lati, std::span<const InfoEntita> originali)
{
    // Side i starts where the side before it ends. For side 0 of four that is (0 + 4 - 1) % 4 = 3,
    // the last.
    for (std::size_t i = 0; i < lati.size(); ++i)
        if (lati[i].P1 != originali[i].P1)
            lati[(i + lati.size() - 1) % lati.size()].P2 = lati[i].P1;
}

} // namespace

// The closing vertex is a last one that repeats the first in XY. With two records or fewer, first
// and last would be the same vertex. `m_conChiusura` reads `Record` and `Chiusa`, so it must stay
// declared after them.
Bozza::Bozza(const Entita& entita)
    : Record(entita.Record().begin(), entita.Record().end()), Congelata(entita->Congelata()),
      Chiusa(entita->TipoEntita == Genere::Polilinea && entita->Chiusa()),
      m_conChiusura(Chiusa && Record.size() > 2 && Record[1].P1.XY() == Record.back().P1.XY())
{
}

void Bozza::CompletaPolilinea(const Entita& originale)
{
    if (Seguito().empty())
        return;
    const Punto3D primo = Record[1].P1;
    // `Percorribili` hides the closing vertex from the form, so it has to follow a first vertex
    // that moved.
    if (m_conChiusura && primo != originale.Seguito().front().P1)
        Record.back().P1 = primo;
    if (Chiusa == originale->Chiusa())
        return;

    // The head of a polyline keeps its closed state in `RaggioAltezza`, as 1 or 0.
    Testa().RaggioAltezza = Chiusa;
    if (Chiusa) {
        InfoEntita chiusura = NuovoRecord(Genere::Polilinea, AttributiDi(Testa()), Ruolo::Continuazione);
        chiusura.P1 = primo;
        chiusura.StatoSelezione = Testa().StatoSelezione;
        chiusura.Gruppo = Testa().Gruppo;
        chiusura.Identificativo = AssegnaIdentificativo();
        Record.push_back(std::move(chiusura));
    } else if (m_conChiusura) {
        // Without a vertex that repeats the first, clearing the flag is enough and no vertex is
        // lost.
        Record.pop_back();
    }
}

void Bozza::Completa(const Entita& originale)
{
    InfoEntita& testa = Testa();
    const bool misuraCambiata = testa.P1 != originale->P1 || testa.RaggioAltezza != originale->RaggioAltezza;
    switch (testa.TipoEntita) {
    case Genere::Cerchio:
        // P2 is the point at angle zero: centre (10, 5) and radius 3 put it at (13, 5).
        if (misuraCambiata)
            testa.P2 = testa.P1 + Punto3D{testa.RaggioAltezza, 0, 0};
        break;
    case Genere::Testo:
        if (misuraCambiata)
            testa.P2 = testa.P1 + Punto3D{0, testa.RaggioAltezza, 0};
        break;
    case Genere::Ellisse:
        if (misuraCambiata)
            testa.P2.Z = testa.P1.Z;
        break;
    case Genere::Arco:
        if (testa.Angolo1 != originale->Angolo1 || testa.Angolo2 != originale->Angolo2) {
            // The end angle is stored as the start plus the sweep, and a sweep near zero counts as
            // a full turn.
            const double ampiezza = NormalizzaAngolo(testa.Angolo2 - testa.Angolo1);
            testa.Angolo2 = testa.Angolo1 + (QuasiZero(ampiezza) ? AngoloGiro : ampiezza);
        }
        break;
    case Genere::Polilinea: CompletaPolilinea(originale); break;
    case Genere::Area:
    case Genere::Faccia3D: RiattaccaLati(Seguito(), originale.Seguito()); break;
    default: break;
    }
    if (Congelata != originale->Congelata())
        for (InfoEntita& record : Record)
            if (record.TipoEntita == originale->TipoEntita)
                record.StatoLayer = Congelata;
}

void Bozza::Applica(int indice, Timbro timbro)
{
    const Entita originale = Database.ListaEntita.EntitaIn(indice);
    Completa(originale);
    // Compared after `Completa`, so that derived changes count too.
    if (std::ranges::equal(Record, originale.Record(), {}, Valori, Valori))
        return;

    // The draft was copied before this operation, so its records take the new number, or writing
    // them back would restore the old one.
    const int timbrato = ModificaEntita(timbro, indice).front().Operazione;
    for (InfoEntita& record : Record)
        record.Operazione = timbrato;
    std::vector<InfoEntita>& lista = Database.ListaEntita.ModificaTutto();
    // A polyline that gained or lost its closing vertex has another count of records, which shifts
    // the indices of all the entities after it.
    if (Record.size() == originale.Record().size())
        std::ranges::copy(Record, lista.begin() + indice);
    else
        lista.insert(lista.erase(lista.begin() + indice, lista.begin() + originale.Fine()), Record.begin(),
                     Record.end());
    NormalizzaEllisse(indice);
    AggiornaEstensione(indice);
    Database.DisegnoModificato = true;
}

// A name that matches no block gives an empty list.
std::vector<InfoEntita> AttributiCostanti(const QString& blocco)
{
    std::vector<InfoEntita> costanti;
    if (const int definizione = CercaBlocco(blocco); definizione >= 0)
        std::ranges::copy_if(MembriBlocco(definizione), std::back_inserter(costanti), [](const InfoEntita& membro) {
            return membro.SottoTipo == TipoTesto::DefinizioneAttributo && AttributoCostante(membro);
        });
    return costanti;
}

} // namespace korvine
