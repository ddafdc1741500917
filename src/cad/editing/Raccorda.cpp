/*
 * Joins two picked lines at the point where their supports meet, by moving one end of each. The
 * first pick holds its line and stores the picked point as the anchor; the second releases that
 * line, works out both new lines and writes them under one operation stamp. The result is checked
 * in full before either record is touched, so a refusal leaves the drawing as it was.
 */
#include "cad/editing/Raccorda.h"

#include "cad/core/Annulla.h"
#include "cad/core/Comandi.h"
#include "cad/core/Database.h"
#include "cad/core/Messaggi.h"
#include "cad/editing/Indicazione.h"
#include "cad/editing/Spezzate.h"
#include "cad/snapselect/Richieste.h"
#include "cad/snapselect/Selezione.h"

namespace korvine {
namespace {

/// The drawing and the lines, and as much again on every side: a corner beyond it comes of lines that are all but
/// parallel, and would carry them to the far side of the world.
Rettangolo AmbitoRaccordo(const LineaPresa& prima, const LineaPresa& seconda)
{
    // For a box from (0, 0) to (100, 40) the margin is its longer side, 100, and corners are
    // accepted from (-100, -100) to (200, 140).
    Rettangolo ambito = Database.EstensioniDisegno.Pianta;
    for (const LineaPresa& linea : {prima, seconda})
        ambito.Includi(Rettangolo::DaAngoli(linea.Inizio.XY(), linea.Fine.XY()));
    return ambito.Allargato(std::max(ambito.Larghezza(), ambito.Altezza()));
}

enum class Raccordo { Fatto, Impossibile, Lontano };

Raccordo EseguiRaccorda(Timbro operazione, std::array<int, 2> indici, std::array<Punto2D, 2> prese)
{
    // Builds the line from the list by value, so the results below don't depend on records that
    // change later.
    const auto linea = [&](int k) {
        const InfoEntita& record = Database.ListaEntita[indici[k]];
        return LineaPresa{record.P1, record.P2, prese[k]};
    };
    const auto raccordate = RaccordaLinee(linea(0), linea(1));
    if (!raccordate)
        return Raccordo::Impossibile;
    const Rettangolo ambito = AmbitoRaccordo(linea(0), linea(1));
    // Both lines must pass before the first is written; otherwise one could be moved and the other
    // refused.
    for (const LineaPresa& raccordata : *raccordate)
        if (!ambito.Contiene(raccordata.Inizio.XY()) || !ambito.Contiene(raccordata.Fine.XY()))
            return Raccordo::Lontano;
    for (const int k : {0, 1}) {
        InfoEntita& record = ModificaEntita(operazione, indici[k]).front();
        record.P1 = (*raccordate)[k].Inizio;
        record.P2 = (*raccordate)[k].Fine;
        // The stored extents follow from P1 and P2, so they are brought up to date after both are
        // set.
        AggiornaEstensione(indici[k]);
    }
    Database.DisegnoModificato = true;
    return Raccordo::Fatto;
}

// Selected lines are passed over. That is why the command clears the selection when it starts: a
// line still selected from before could not be picked.
bool LineaLibera(const InfoEntita& testa)
{
    return testa.TipoEntita == Genere::Linea && !testa.Selezionata();
}

void AvviaComandoRaccorda()
{
    IniziaComando(Comando::Raccorda);
    DeselezionaTutto();
    ScriviMessaggio("RACCORDA: Selezionare la prima linea");
}

void AccettaPrimaLinea(Punto2D presa)
{
    // A miss leaves the step at 0, so the next pick is again taken as the first line.
    const std::optional<int> prima = CercaEntitaAlPunto(presa, LineaLibera);
    if (!prima)
        return ScriviMessaggio("L'entità selezionata non e' corretta - Selezionare la prima linea");
    TrattieniEntita(*prima);
    // The picked point is kept as well as the line, because it decides which part stays when the
    // lines cross.
    AvanzaDa(ConQuota(presa, 0));
    ScriviMessaggio("RACCORDA: Selezionare la seconda linea");
}

void AccettaSecondaLinea(Punto2D presa)
{
    // A miss is ignored here and the first line stays held for another try.
    const std::optional<int> seconda = CercaEntitaAlPunto(presa, LineaLibera);
    if (!seconda)
        return;
    // If no line was held any more, the outcome is Impossibile and no operation is opened.
    const std::optional<int> prima = RilasciaEntita();
    const Raccordo esito = prima ? EseguiRaccorda(NuovaOperazione(Comando::Raccorda), {*prima, *seconda},
                                                  {StatoComando.PuntoAncora.XY(), presa})
                                 : Raccordo::Impossibile;
    ScriviMessaggio(esito == Raccordo::Fatto     ? "Linee raccordate"
                    : esito == Raccordo::Lontano ? "Impossibile raccordare le linee selezionate: il loro angolo cade "
                                                   "lontano dal disegno"
                                                 : "Impossibile raccordare le linee selezionate");
    ConcludiComando();
}

void AccettaLinea(Punto2D presa)
{
    if (StatoComando.Passo == 0)
        AccettaPrimaLinea(presa);
    else
        AccettaSecondaLinea(presa);
}

} // namespace

void RegistraComandoRaccorda()
{
    RegistraComando({Comando::Raccorda, Frase("Raccorda"), AvviaComandoRaccorda});
    RegistraPassi(Comando::Raccorda,
                  PassiDiIndicazione(AccettaLinea, {.Termina = RilasciaEntita, .Cursore = Puntatore::Selezione}));
}

} // namespace korvine
