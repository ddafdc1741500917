/*
 * Replaces selected entities with simpler ones: lines and arcs for polylines, drawn strokes for
 * hatches and texts, contours for areas, contents for blocks. Each entity is copied out of the
 * list, and its parts are then appended to that same list. Whether the list has grown tells if the
 * entity could be exploded. The originals that gave parts are removed together at the end, while
 * the others stay selected or not as they were handled by the selection.
 */
#include "cad/editing/Esplodi.h"

#include "cad/core/Comandi.h"
#include "cad/core/Messaggi.h"
#include "cad/editing/Porzioni.h"
#include "cad/editing/Selezionate.h"
#include "cad/entities/Blocchi.h"
#include "cad/entities/Curve.h"
#include "cad/entities/FormaTesto.h"
#include "cad/entities/Linee.h"
#include "cad/entities/PittoreRecord.h"
#include "cad/entities/Polilinee.h"
#include "cad/entities/Riempimenti.h"
#include "cad/entities/Testi.h"
#include "cad/entities/Trasformazione.h"
#include "cad/snapselect/ComandiSelezione.h"
#include "platform/Traduttore.h"

namespace korvine {
namespace {

void CreaAreaDa(const Entita& contorno, Timbro timbro)
{
    Attributi attributi = AttributiDi(contorno.Testa(), timbro);
    attributi.StatoLayer = 0;
    // The head comes first and the sides follow it, each with its own colour but the other
    // attributes of the contour.
    const int testa = CreaTestaEntita(Genere::Area, attributi, CampituraDi(contorno.Testa()));
    for (const InfoEntita& lato : contorno.Seguito()) {
        attributi.Tinta = lato.ValoreColore;
        CreaVerticeEntita(Genere::Area, attributi, lato.P1, lato.P2);
    }
    // The extent depends on the sides, so it is updated once they are all there.
    AggiornaEstensione(testa);
}

void SeparaIsole(const Entita& area, Timbro timbro)
{
    // The outer contour becomes an area of its own, and so does each child, which is no longer
    // tied to it.
    CreaAreaDa(area, timbro);
    for (const Entita isola : EntitaDi(area->Figli))
        CreaAreaDa(isola, timbro);
}

void EsplodiRiempimento(const Entita& figura, Timbro timbro)
{
    PittoreRecord pittore({.Layer = figura->IndiceLayer, .Tinta = figura->ValoreColore, .Operazione = timbro});
    DisegnaTratteggio(pittore, figura);
}

void EsplodiArea(const Entita& area, Timbro timbro)
{
    if (area.Seguito().empty())
        return;
    // With two or more children the area is only split into separate areas, whose fill and sides
    // stay unexploded. A further explosion can then take each of them on its own.
    if (area->Figli.size() >= 2)
        return SeparaIsole(area, timbro);
    EsplodiRiempimento(area, timbro);
    std::vector<Punto3D> punti;
    for (const InfoEntita& lato : area.Seguito())
        punti.push_back(lato.P1);
    // The loop collects just the starts of the sides, so the end of the last one is added here:
    // four sides give five points.
    punti.push_back(area.Seguito().back().P2);
    Database.ListaEntita.Modifica(CreaPolilinea(AspettoDi(area.Testa(), timbro), punti)).RaggioAltezza = 1;
}

void EsplodiRiferimento(const Entita& blocco, Timbro timbro)
{
    EsplodiBlocco(blocco.Testa(), timbro);
    // Each attribute is taken by value, since it is altered before being added. It was a following
    // record of the block and must become a head to stand as an entity by itself.
    for (InfoEntita attributo : blocco.Seguito()) {
        attributo.TipoRecord = Ruolo::Testa;
        attributo.SottoTipo = TipoTesto::Attributo;
        AggiungiCopia({&attributo, 1}, timbro);
    }
}

void EsplodiPolilinea(const Entita& polilinea, Timbro timbro)
{
    // A smoothed polyline becomes straight lines between its computed points, all with the look of
    // the head; n points give n - 1 lines.
    if (polilinea->Curva()) {
        const std::vector<Punto3D> punti = CalcolaPuntiPolilineaCurva(polilinea);
        for (std::size_t i = 1; i < punti.size(); ++i)
            CreaEntitaLinea(AspettoDi(polilinea.Testa(), timbro), punti[i - 1], punti[i]);
        return;
    }
    for (const TrattoPolilinea tratto : TrattiDi(polilinea)) {
        // Each part takes its look from the vertex where it starts, so differences between the
        // vertices survive.
        const Attributi aspetto = AspettoDi(tratto.Da, timbro);
        if (const std::optional<Arco> arco = tratto.Curva())
            CreaEntitaArcoAngoli(aspetto, *arco, (tratto.Da.P1.Z + tratto.A.P1.Z) / 2);
        else
            CreaEntitaLinea(aspetto, tratto.Da.P1, tratto.A.P1);
    }
}

void EsplodiTesto(const InfoEntita& testo, Timbro timbro)
{
    // A TrueType text without a line break gives no parts and therefore stays; one with several
    // lines goes on to be drawn.
    if (FormaTesto(testo).TrueType() && !testo.Contenuto.Testo().contains('\n'))
        return;
    PittoreRecord pittore({.Layer = Database.LayerAttivo, .Operazione = timbro});
    DisegnaTesto(pittore, testo);
}

/// Appends the parts of an entity that lies outside the list, if it has any.
void AggiungiParti(const Entita& entita, Timbro timbro)
{
    switch (entita->TipoEntita) {
    case Genere::Area:
    case Genere::Faccia3D: return EsplodiArea(entita, timbro);
    case Genere::Tratteggio: return EsplodiRiempimento(entita, timbro);
    case Genere::Blocco: return EsplodiRiferimento(entita, timbro);
    case Genere::Polilinea: return EsplodiPolilinea(entita, timbro);
    case Genere::Testo: return EsplodiTesto(entita.Testa(), timbro);
    default: return;
    }
}

/// An entity that gives no parts, such as a solid hatch, stays and is not counted.
int EsplodiEntitaSelezionate(Timbro timbro)
{
    const Clessidra clessidra;
    const ElencoEntita& lista = Database.ListaEntita;
    std::vector<int> esplose;
    std::vector<InfoEntita> copia;
    for (const int testa : TesteSelezionate()) {
        const std::span<const InfoEntita> record = lista.EntitaIn(testa).Record();
        // The parts go into the list being read, and its growth could move the records under the
        // span. The copy keeps the source steady, and its buffer is reused from one entity to the
        // next.
        copia.assign(record.begin(), record.end());
        const int prima = lista.Conta();
        AggiungiParti(Entita(copia, 0), timbro);
        if (lista.Conta() > prima)
            esplose.push_back(testa);
    }
    // Removal waits until the loop is over, because `TesteSelezionate` gave indices that an
    // earlier removal could shift.
    RimuoviSostituite(esplose, timbro);
    return std::ssize(esplose);
}

void EsplodiSelezione()
{
    // Read before the explosion, which may change the count. With 5 selected and 3 exploded, the
    // message reports 2 ignored.
    const int selezionate = Database.ContatoreSelezionati;
    const int esplose = EsplodiEntitaSelezionate(StatoComando.Operazione);
    if (esplose == 0)
        ScriviMessaggio("Impossibile esplodere le entità selezionate!");
    else if (esplose < selezionate)
        ScriviMessaggio(TraduciFormato("%s entità esplose - %s entità ignorate", esplose, selezionate - esplose));
    else
        ScriviMessaggio(TraduciFormato("%s entità esplose", esplose));
}

void AvviaComandoEsplodi()
{
    SelezionaPoiAgisci(Comando::Esplodi, Frase("ESPLODI: Selezionare le entità"));
}

} // namespace

void RegistraComandoEsplodi()
{
    RegistraComando({Comando::Esplodi, Frase("Esplodi"), AvviaComandoEsplodi});
    RegistraPassi(Comando::Esplodi, PassiDiSelezione(EsplodiSelezione));
}

} // namespace korvine
