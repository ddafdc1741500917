/*
 * Stretches what one or more windows held: marked vertices and line ends move, and the rest of the
 * entity stays in place. The first stage gathers windows, two corners at a time, and leaves marks
 * in the records; a right click goes on to the second stage, which takes a base point and a
 * destination. For each entity taken, the marks are copied aside, wiped from the list and then
 * used to decide which points of the record move. The marks must therefore last from the first
 * window until EseguiStira has run, and TerminaStira clears those that remain.
 */
#include "cad/editing/Stira.h"

#include "cad/core/Annulla.h"
#include "cad/core/Comandi.h"
#include "cad/core/Database.h"
#include "cad/core/Messaggi.h"
#include "cad/core/OperazioniEntita.h"
#include "cad/entities/Trasformazione.h"
#include "cad/snapselect/ComandiSelezione.h"
#include "cad/snapselect/ImmissionePunti.h"
#include "cad/snapselect/Richieste.h"
#include "cad/snapselect/Selezione.h"

namespace korvine {
namespace {

/// The mark of the vertices and attributes that a window held.
constexpr int DaStirare = SelezionatoComeRiferimento;

bool NellaFinestra(const InfoEntita& vertice)
{
    // The comparison is with this exact mark; a record that is selected in another way doesn't
    // count as a vertex held by a window.
    return vertice.StatoSelezione == DaStirare;
}

/// Whether a window notes in this record which of its ends it held.
bool HaEstremi(const InfoEntita& record)
{
    return record.TipoEntita == Genere::Linea || (record.TipoEntita == Genere::Tratteggio && !record.Testa());
}

/// Leaves an entity as an ordinary selection would have it.
void TogliSegni(std::span<InfoEntita> entita)
{
    for (InfoEntita& record : entita) {
        // The head sets the state for the records that follow it. The span must hold at least one
        // record.
        record.StatoSelezione = entita.front().StatoSelezione;
        // In these records the two fields hold the marks of the ends, not a radius or a width, so
        // 0 means unmarked.
        if (HaEstremi(record))
            record.RaggioAltezza = record.FattoreLarghezza = 0;
    }
}

// Gives direct access to the list without an operation stamp. It serves to clear marks; geometry
// is changed through ModificaEntita.
std::span<InfoEntita> RecordDi(const Entita& entita)
{
    return std::span(Database.ListaEntita.ModificaTutto()).subspan(entita.Indice(), entita.Record().size());
}

/// The attributes of a block can be taken without it.
bool Presa(const Entita& entita)
{
    return std::ranges::any_of(entita.Record(), &InfoEntita::Selezionata);
}

void StiraArea(std::span<InfoEntita> area, const Entita& segni, const Trasformazione& sposta)
{
    const std::span<InfoEntita> lati = area.subspan(1);
    for (std::size_t i = 0; i < lati.size(); ++i) {
        if (NellaFinestra(segni.Seguito()[i])) {
            lati[i].P1 = sposta(lati[i].P1);
            // A vertex is stored twice, as the start of its side and the end of the side before.
            // In a square, moving vertex 0 sets P1 of side 0 and P2 of side 3; without the second
            // write the outline would open. P2 keeps its own height.
            InfoEntita& precedente = i > 0 ? lati[i - 1] : lati.back();
            precedente.P2 = ConQuota(lati[i].P1.XY(), precedente.P2.Z);
        }
    }
    // What hangs from the head moves only when the whole outline does; if some vertices stay
    // behind, it stays too.
    if (std::ranges::all_of(segni.Seguito(), NellaFinestra))
        TrasformaEntita(area.front().Figli, sposta);
}

/// `segni` is a copy of the entity as the windows marked it.
void StiraEntita(std::span<InfoEntita> entita, const Entita& segni, const Trasformazione& sposta)
{
    if (segni->TipoEntita == Genere::Area || segni->TipoEntita == Genere::Faccia3D)
        return StiraArea(entita, segni, sposta);
    // Record i of the entity and record i of the marked copy are the same record, so both must
    // have the same length and order.
    for (std::size_t i = 0; i < entita.size(); ++i) {
        InfoEntita& record = entita[i];
        const InfoEntita& segno = segni.Record()[i];
        // Each end is decided by itself: one marked end stretches the line, two move it whole. The
        // marks are read from the copy because the record's own have been wiped.
        if (HaEstremi(record)) {
            if (InizioDaStirare(segno))
                record.P1 = sposta(record.P1);
            if (FineDaStirare(segno))
                record.P2 = sposta(record.P2);
        } else if (record.TipoEntita == Genere::Polilinea ? NellaFinestra(segno) : segno.Selezionata()) {
            TrasformaRecord(record, sposta);
        }
    }
}

void EseguiStira(Punto2D da, Punto2D a, Timbro timbro)
{
    const Clessidra clessidra;
    // Both heights are 0, so the displacement is in plan and heights are kept.
    const Trasformazione sposta = Trasformazione::Spostamento(ConQuota(da, 0), ConQuota(a, 0));
    std::vector<InfoEntita> segni;
    for (const Entita entita : EntitaDi(Database.ListaEntita)) {
        if (!Presa(entita))
            continue;
        // The copy has to be made first, since the next line wipes the marks that it preserves.
        segni.assign(entita.Record().begin(), entita.Record().end());
        TogliSegni(RecordDi(entita)); // before the undo copies are taken
        StiraEntita(ModificaEntita(timbro, entita.Indice()), Entita(segni, 0), sposta);
    }
}

/// What was gathered stays selected. The ends are looked at too: they outlive a selection that was cleared meanwhile.
void TerminaStira()
{
    const auto segnato = [](const InfoEntita& record) {
        return HaEstremi(record) && (InizioDaStirare(record) || FineDaStirare(record));
    };
    // Entities that are neither taken nor marked at an end are left alone.
    for (const Entita entita : EntitaDi(Database.ListaEntita))
        if (Presa(entita) || std::ranges::any_of(entita.Record(), segnato))
            TogliSegni(RecordDi(entita));
    AggiornaStatoOggetti();
}

void AccettaAngolo(Punto2D punto)
{
    if (StatoComando.Passo == 0) {
        AvanzaDa(ConQuota(punto, 0));
        return ScriviMessaggio("Inserire il secondo punto");
    }
    // The second corner closes the window. Going back to step 0 afterwards lets another window add
    // to the selection, so the count is increased rather than replaced.
    const Mira finestra = Mira::DaAngoli(StatoComando.PuntoAncora.XY(), punto);
    const int trovate = SelezionaEntita(finestra, {.StatoFigli = DaStirare});
    Database.ContatoreSelezionati += trovate;
    StatoComando.Passo = 0;
    ScriviMessaggio(TraduciFormato("Trovati: %s", trovate));
}

void ChiediPuntoBase()
{
    // With nothing gathered there is nothing to stretch, and the command is cancelled.
    if (Database.ContatoreSelezionati < 1)
        return AnnullaComandoCorrente();
    ScriviMessaggio("STIRA: Inserire il punto base");
    ProseguiCome(Comando::StiraSpostamento);
}

void AccettaPunto(const Punto3D& punto)
{
    if (StatoComando.Passo == 0) {
        ConfermaPunto(punto, TraduciStringa("Inserire il secondo punto"));
        return AvanzaDa(punto);
    }
    ScriviCoordinate(punto);
    EseguiStira(StatoComando.PuntoAncora.XY(), punto.XY(), StatoComando.Operazione);
    // The selection is cleared after the stretch, which finds its entities and points by those
    // marks.
    DeselezionaTutto();
    ConcludiComando();
}

void AvviaComandoStira()
{
    IniziaComando(Comando::Stira);
    DeselezionaTutto();
    ScriviMessaggio("STIRA: Selezionare le entità");
}

} // namespace

void RegistraComandoStira()
{
    RegistraComando({Comando::Stira, Frase("Stira"), AvviaComandoStira});
    RegistraPassi(Comando::Stira, PassiConPunto([](const Punto3D& punto) { AccettaAngolo(punto.XY()); },
                                                {.Clic = AccettaAngolo,
                                                 .Elastico = DisegnaElasticoSelezione,
                                                 .Destro = ChiediPuntoBase,
                                                 .Termina = TerminaStira,
                                                 .Cursore = Puntatore::Selezione,
                                                 .Finestra = true}));
    // TerminaStira is set for both stages, because the marks exist in both and either may be the
    // last.
    RegistraPassi(Comando::StiraSpostamento,
                  PassiConPunto(AccettaPunto, {.Elastico = DisegnaElasticoLinea, .Termina = TerminaStira}));
}

} // namespace korvine
