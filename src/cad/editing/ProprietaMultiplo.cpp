/*
 * Gives the selected entities a set of properties in one go, each record taking what its kind has
 * and keeping whatever was not chosen. The command either starts on the present selection or asks
 * for one first; both ways meet in ModificaProprietaSelezione, which shows the count, asks for the
 * properties and applies them under a new operation stamp. For each head the records are fetched
 * through ModificaEntita with that stamp, edited one by one, and the block name, which concerns
 * the entity as a whole, comes last.
 */
#include "cad/editing/ProprietaMultiplo.h"

#include "cad/core/Annulla.h"
#include "cad/core/Comandi.h"
#include "cad/core/Database.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Ucs.h"
#include "cad/editing/Selezionate.h"
#include "cad/editing/ui/FinProprietaMultiplo.h"
#include "cad/snapselect/ComandiSelezione.h"
#include "platform/Traduttore.h"

namespace korvine {
namespace {

void Assegna(auto& campo, const auto& scelta)
{
    if (scelta)
        campo = *scelta;
}

void ApplicaAlTesto(InfoEntita& testo, const ProprietaScelte& scelte)
{
    Assegna(testo.ValoreTipoLinea, scelte.Stile);
    if (!scelte.AltezzaTesto)
        return;
    testo.RaggioAltezza = *scelte.AltezzaTesto;
    // P2 stands one text height above P1 along the user's Y axis, so the step is taken in user
    // coordinates. With P1 at (10, 5) there and a height of 2.5, the top is (10, 7.5) before it
    // goes back to the world.
    const Punto2D cima = ConvertiUcs(VersoUcs::DaMondo, testo.P1.XY()) + Punto2D{0, testo.RaggioAltezza};
    testo.P2 = ConQuota(ConvertiUcs(VersoUcs::AMondo, cima), testo.P1.Z);
}

void ApplicaAlRecord(InfoEntita& record, const ProprietaScelte& scelte)
{
    using enum Genere;
    // Text records after the head take style and height, but not the layer, colour or frozen
    // state.
    if (record.TipoEntita == Testo && !record.Testa())
        return ApplicaAlTesto(record, scelte);

    Assegna(record.IndiceLayer, scelte.Layer);
    Assegna(record.StatoLayer, scelte.Congelata);
    // DaBlocco reaches only records of kind Blocco. An empty Tinta passes the test as well, and
    // Assegna then leaves the colour alone.
    if (record.TipoEntita == Tratteggio)
        Assegna(record.ValoreColore, scelte.TintaRiempimento);
    else if (scelte.Tinta != DaBlocco || record.TipoEntita == Blocco)
        Assegna(record.ValoreColore, scelte.Tinta);

    // ValoreTipoLinea holds a linetype, a text style or a fill depending on the kind, so an area
    // or face keeps its linetype in FattoreLarghezza.
    switch (record.TipoEntita) {
    case Linea:
    case Arco:
    case Cerchio:
    case Ellisse:
    case Polilinea: Assegna(record.ValoreTipoLinea, scelte.TipoLinea); break;
    case Testo: ApplicaAlTesto(record, scelte); break;
    case Area:
    case Faccia3D:
        if (record.Testa()) {
            Assegna(record.FattoreLarghezza, scelte.TipoLinea);
            Assegna(record.ValoreTipoLinea, scelte.Riempimento);
            Assegna(record.Angolo2, scelte.TintaRiempimento);
        }
        break;
    case Tratteggio:
        // Choosing no fill leaves a hatch with the one it has.
        if (record.Testa() && scelte.Riempimento != RiempimentoNessuno)
            Assegna(record.ValoreTipoLinea, scelte.Riempimento);
        break;
    default: break;
    }
}

void ModificaProprietaSelezione(const char* conteggio)
{
    ScriviMessaggio(TraduciFormato(conteggio, Database.ContatoreSelezionati));
    ApplicaProprieta(ChiediProprieta(), NuovaOperazione(Comando::ProprietaMultiplo));
}

void AvviaComandoProprietaMultiplo()
{
    AnnullaComandoCorrente();
    if (Database.ContatoreSelezionati > 0)
        ModificaProprietaSelezione(Frase("PROPRIETÀ: %s entità selezionate"));
    else
        SelezionaPoiAgisci(Comando::ProprietaMultiplo, Frase("PROPRIETÀ: Selezionare le entità"));
}

} // namespace

void ApplicaProprieta(const ProprietaScelte& scelte, Timbro timbro)
{
    if (scelte == ProprietaScelte{})
        return;
    const Clessidra clessidra;
    int rifiutati = 0;
    for (const int testa : TesteSelezionate(ConCongelate::Si)) {
        const std::span<InfoEntita> entita = ModificaEntita(timbro, testa);
        for (InfoEntita& record : entita)
            ApplicaAlRecord(record, scelte);
        // The name is replaced only where the head is the sole record. A block with attributes is
        // counted as refused, though its other properties have already been changed.
        if (!scelte.Blocco || entita.front().TipoEntita != Genere::Blocco)
            continue;
        if (entita.size() == 1)
            entita.front().Contenuto = *scelte.Blocco;
        else
            ++rifiutati;
    }
    for (int i = 0; i < rifiutati; ++i)
        MostraMessaggio(TraduciStringa("Il blocco non può essere sostituito perchè è collegato con attributi"));
}

void RegistraComandoProprietaMultiplo()
{
    RegistraComando({Comando::ProprietaMultiplo, Frase("Proprietà multiplo"), AvviaComandoProprietaMultiplo});
    RegistraPassi(Comando::ProprietaMultiplo,
                  PassiDiSelezione([] { ModificaProprietaSelezione(Frase("PROPRIETA': %s entità selezionate")); },
                                   SelezioneVuota::Accettata));
}

} // namespace korvine
