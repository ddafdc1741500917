/*
 * Holds the undo stack as two lists, one of operations and one of record copies, tied together by
 * the operation number. Editing code takes a stamp and saves each record under it before the
 * change; the first save also registers the operation with a snapshot of the settings. An undo
 * pops the newest operation, runs its extra actions, brings back tables, settings and view, drops
 * the records that bear the number where the command calls for it, and puts the copies back. The
 * renumbering functions keep both lists in step with the present tables.
 */
#include "cad/core/Annulla.h"

#include "cad/core/AnnullaTabelle.h"
#include "cad/core/Impostazioni.h"
#include "cad/core/Messaggi.h"
#include "cad/core/OperazioniEntita.h"
#include "cad/core/Passi.h"
#include "cad/core/Programma.h"
#include "cad/core/Rinumerazione.h"
#include "cad/core/Tabelle.h"
#include "cad/core/Traduzioni.h"
#include "cad/core/Ucs.h"
#include "cad/core/Vista.h"

namespace korvine {

namespace {

struct InfoUndoEnt {
    InfoEntita Record;
    int Operazione;
};

/// An operation, with the state of things when it was first recorded.
struct InfoUndoOper {
    Timbro Operazione;
    QString Nome;
    // The initialisers from here to `TratteggioCorrente` read the globals when the object is
    // built, so building one takes the snapshot.
    ImpostazioniCAD Valori = Impostazioni;
    Inquadratura VistaSalvata = Vista;
    Rettangolo Estensioni = Database.EstensioniDisegno.Pianta;
    int LayerAttivo = Database.LayerAttivo;
    Colore ColoreCorrente = Database.ColoreCorrente;
    int TipoLineaCorrente = Database.TipoLineaCorrente;
    int StileTestoCorrente = Database.StileTestoCorrente;
    int TratteggioCorrente = Database.TratteggioCorrente;
    std::vector<InfoLayer> Layer; ///< Empty when not saved, like the next two.
    std::vector<InfoStile> StiliTesto;
    std::vector<int> LayerOriginali;
    std::vector<std::function<void()>> Azioni; ///< Beyond the drawing.
};

// Newest last.
std::vector<InfoUndoOper> ListaUndoOperazioni;
std::vector<InfoUndoEnt> ListaUndoEntita;

/// What undoing an operation does, beside putting its copies back.
struct Ripristino {
    bool Impostazioni = false;
    bool Layer = false;
    bool TogliTimbrati = false;
    bool StiliTesto = false;
};

// `Cancella` asks for nothing here, so its undo rests on the copies alone. A command that is not
// listed has its stamped records removed, while tables and settings are left as they are.
Ripristino RipristinoPer(Comando codice)
{
    using enum Comando;
    switch (codice) {
    case ZoomFinestra:
    case Pan:
    case RitornoVista:
    case ModificaOsnap:
    case ModificaTratteggio:
    case ModificaUnita:
    case ModificaStilePunto:
    case ModificaTipoLinea:
    case ModificaColore: return {.Impostazioni = true};
    case Cancella: return {};
    case CambiaColore:
    case CongelaLayer: return {.Impostazioni = true, .Layer = true};
    case ConvertiCerchi: return {.Impostazioni = true, .TogliTimbrati = true};
    case EliminaLayerVuoti: return {.Impostazioni = true, .Layer = true, .TogliTimbrati = true};
    case ModificaStileTesto: return {.Impostazioni = true, .StiliTesto = true};
    case ModificaLayer: return {.Impostazioni = true, .Layer = true, .StiliTesto = true};
    case Importazione: return {true, true, true, true};
    default: return {.TogliTimbrati = true};
    }
}

QString LeggiNomeOperazione(Comando codice)
{
    const FileIni nomi(Programma.CartellaProgramma + "Undo.ini");
    return TraduciStringa(
        nomi.LeggiTesto("UNDO", "Codice" + QString::number(static_cast<int>(codice)), Frase("Sconosciuto")));
}

/// The saved choices, but for those that no longer name an entry of their table.
void RipristinaScelteCorrenti(const InfoUndoOper& salvata)
{
    // Only the upper end is checked: with 4 layers a saved 5 becomes 0, while a negative value
    // passes unchanged.
    const auto entro = [](int valore, int conta, int ripiego) { return valore < conta ? valore : ripiego; };
    Database.LayerAttivo = entro(salvata.LayerAttivo, Database.ListaLayer.Conta(), 0);
    Database.ColoreCorrente = salvata.ColoreCorrente;
    Database.TipoLineaCorrente = IndiceATipoLinea(TipoLineaAIndice(salvata.TipoLineaCorrente));
    Database.StileTestoCorrente = entro(salvata.StileTestoCorrente, Database.ListaStiliTesto.Conta(), 0);
    Database.TratteggioCorrente =
        entro(salvata.TratteggioCorrente, Database.ListaModelliTratteggio.Conta(), RiempimentoNessuno);
}

void RipristinaImpostazioni(const ImpostazioniCAD& salvate)
{
    Impostazioni.TipoPunto = salvate.TipoPunto;
    // A point size near zero gives way to 10, and below, a scale that is not above zero to 1 or,
    // for hatches, to -1.
    Impostazioni.DimensionePunto = QuasiZero(salvate.DimensionePunto) ? 10 : salvate.DimensionePunto;
    Impostazioni.ScalaTipoLinea = salvate.ScalaTipoLinea > 0 ? salvate.ScalaTipoLinea : 1;
    Impostazioni.ScalaTratteggio = salvate.ScalaTratteggio > 0 ? salvate.ScalaTratteggio : -1;
    ImpostaConvenzioneAngoli(salvate.Angoli);
    Impostazioni.DecimaliAngoli = salvate.DecimaliAngoli;
    Impostazioni.MascheraOsnap = salvate.MascheraOsnap;
    Impostazioni.ApertureOsnap = salvate.ApertureOsnap;
    Impostazioni.OsnapQuotaReale = salvate.OsnapQuotaReale;
}

void RipristinaVista(const InfoUndoOper& salvata)
{
    Database.EstensioniDisegno.Pianta = salvata.Estensioni;
    Vista.Inquadra(salvata.VistaSalvata);
    if (Vista.ScalaVista < TolleranzaGeometrica)
        Vista.ScalaVista = TolleranzaGeometrica * 100;
    else if (Vista.ScalaVista > 1e11)
        Vista.ScalaVista = 1e9;

    const Comando codice = salvata.Operazione.Codice;
    // A zoom or pan also loses the newest entry of the zoom history; the test for empty is needed
    // because `pop_back` on an empty container is undefined.
    if ((codice == Comando::ZoomFinestra || codice == Comando::Pan) && !Vista.StoriaZoom.empty())
        Vista.StoriaZoom.pop_back();
}

/// The blocks that an import brought outlive its undoing, unlike the layers and the styles that came with them.
void SlegaBlocchiDalleTabellePerse()
{
    for (InfoEntita& record : Database.ListaBlocchi.ModificaTutto()) {
        if (!Database.ListaLayer.Valido(record.IndiceLayer)) {
            record.IndiceLayer = 0;
            record.StatoLayer = 0;
        }
        if (record.TipoEntita == Genere::Testo && !Database.ListaStiliTesto.Valido(record.Stile()))
            record.ValoreTipoLinea = 0;
    }
}

// Takes out what the operation made and also the new state of what it changed, whose earlier state
// `RimettiCopie` brings back.
void TogliTimbrati(int numero)
{
    for (ElencoEntita* elenco : {&Database.ListaEntita, &Database.ListaBlocchi})
        std::erase_if(elenco->ModificaTutto(), [&](const InfoEntita& record) { return record.Operazione == numero; });
}

// Each copy returns with the stamp it had when saved. A record made by operation 7 and changed by
// 9 comes back marked 7 when 9 is undone, so undoing 7 can still find it.
void RimettiCopie(int numero)
{
    const auto dellOperazione = [&](const InfoUndoEnt& copia) { return copia.Operazione == numero; };
    for (InfoUndoEnt& copia : ListaUndoEntita) {
        if (dellOperazione(copia)) {
            copia.Record.StatoSelezione = NonSelezionato;
            Database.ListaEntita.Aggiungi(std::move(copia.Record));
        }
    }
    // The number tested is the wrapper's own, not a field of the moved record, so the entries used
    // above are still recognised.
    std::erase_if(ListaUndoEntita, dellOperazione);
}

// The tables come back before the block check and the current choices, because both compare saved
// indexes with them.
void RipristinaOperazione(InfoUndoOper salvata)
{
    const Ripristino ripristino = RipristinoPer(salvata.Operazione.Codice);
    for (const std::function<void()>& azione : salvata.Azioni)
        azione();
    if (ripristino.Layer && !salvata.Layer.empty())
        Database.ListaLayer.Sostituisci(std::move(salvata.Layer));
    if (ripristino.StiliTesto && !salvata.StiliTesto.empty())
        Database.ListaStiliTesto.Sostituisci(std::move(salvata.StiliTesto));
    if (!salvata.LayerOriginali.empty())
        RinumeraLayerDeiRecord(salvata.LayerOriginali);
    if (salvata.Operazione.Codice == Comando::Importazione)
        SlegaBlocchiDalleTabellePerse();
    if (ripristino.Impostazioni) {
        RipristinaScelteCorrenti(salvata);
        RipristinaImpostazioni(salvata.Valori);
        RipristinaVista(salvata);
    }
    if (ripristino.TogliTimbrati)
        TogliTimbrati(salvata.Operazione.Numero);
    RimettiCopie(salvata.Operazione.Numero);
    // Runs last, so that the records just put back are covered too.
    if (ripristino.Layer)
        AggiornaVisibilitaEntita();
}

} // namespace

Timbro NuovaOperazione(Comando codice)
{
    return {++Database.ContatoreOperazioni, codice};
}

void RegistraOperazioneAnnulla(Timbro timbro, const ElenchiSalvati& elenchi)
{
    const auto dallUltima = ListaUndoOperazioni | std::views::reverse;
    // The search starts from the newest, where the running operation normally lies, because
    // `SalvaEntitaAnnulla` comes here for each record.
    if (timbro.Numero == 0 || std::ranges::find(dallUltima, timbro, &InfoUndoOper::Operazione) != dallUltima.end())
        return;

    InfoUndoOper operazione{
        .Operazione = timbro, .Nome = LeggiNomeOperazione(timbro.Codice), .LayerOriginali = elenchi.LayerOriginali};
    if (elenchi.Layer)
        operazione.Layer = Database.ListaLayer.Elementi();
    if (elenchi.StiliTesto)
        operazione.StiliTesto = Database.ListaStiliTesto.Elementi();
    ListaUndoOperazioni.push_back(std::move(operazione));
}

void AggiungiAnnullamento(Timbro timbro, std::function<void()> azione)
{
    const auto dallUltima = ListaUndoOperazioni | std::views::reverse;
    // An action for a stamp that is not on the stack is dropped, so the operation must be
    // registered first.
    if (const auto operazione = std::ranges::find(dallUltima, timbro, &InfoUndoOper::Operazione);
        timbro.Numero != 0 && operazione != dallUltima.end())
        operazione->Azioni.push_back(std::move(azione));
}

void SalvaEntitaAnnulla(Timbro timbro, int indice)
{
    const InfoEntita& record = Database.ListaEntita[indice];
    // A record that bears this number was made by the operation or saved already; a second copy
    // would hold a half-changed state and come back as a duplicate.
    if (timbro.Numero != 0 && record.Operazione != timbro.Numero)
        ListaUndoEntita.push_back({record, timbro.Numero});
    RegistraOperazioneAnnulla(timbro);
}

std::span<InfoEntita> ModificaEntita(Timbro timbro, int indiceTesta)
{
    const int fine = Database.ListaEntita.EntitaIn(indiceTesta).Fine();
    std::vector<InfoEntita>& record = Database.ListaEntita.ModificaTutto();
    // With the default stamp nothing is saved or marked, but the records are still handed out.
    for (int i = indiceTesta; i < fine && timbro.Numero != 0; ++i) {
        // The copy must come before the stamp; the other way round the record would look already
        // saved and get no copy.
        SalvaEntitaAnnulla(timbro, i);
        record[i].Operazione = timbro.Numero;
    }
    // The span points into the list's own vector, so it holds only until records are added or
    // removed.
    return {record.begin() + indiceTesta, record.begin() + fine};
}

void AnnullaUltimaOperazione()
{
    if (ListaUndoOperazioni.empty())
        return;
    AnnullaComandoCorrente();

    const Clessidra clessidra;
    // Taken off the stack before the restoring, so the actions that it runs no longer find it
    // there.
    InfoUndoOper ultima = std::move(ListaUndoOperazioni.back());
    ListaUndoOperazioni.pop_back();
    ScriviMessaggio(TraduciFormato("Annulla (%s)...", ultima.Nome));
    RipristinaOperazione(std::move(ultima));
    AggiornaStatoOggetti();
    RigeneraDisegno();
    ScriviMessaggio("Operazione annullata correttamente");
}

std::optional<QString> NomeUltimaOperazione()
{
    if (ListaUndoOperazioni.empty())
        return std::nullopt;
    return ListaUndoOperazioni.back().Nome;
}

void RinumeraRiempimentiAnnulla(const std::function<int(int)>& nuovo)
{
    for (InfoUndoOper& operazione : ListaUndoOperazioni)
        operazione.TratteggioCorrente = nuovo(operazione.TratteggioCorrente);
    for (InfoUndoEnt& copia : ListaUndoEntita)
        RinumeraRiempimento(copia.Record, nuovo);
}

// Covers the copies of all operations. `visita` must not save or undo anything, since that would
// change the vector during the loop.
void PerOgniCopiaAnnulla(const std::function<void(InfoEntita&)>& visita)
{
    for (InfoUndoEnt& copia : ListaUndoEntita)
        visita(copia.Record);
}

void AnnotaLayerOriginali(Timbro timbro, std::vector<int> origini)
{
    const auto operazione = std::ranges::find(ListaUndoOperazioni, timbro, &InfoUndoOper::Operazione);
    if (operazione == ListaUndoOperazioni.end())
        return;
    const std::vector<int>& precedenti = operazione->LayerOriginali;
    // Chains the new origins through the earlier ones. After a first {0, 2, 3}, a second call with
    // {0, 2} stores {0, 3}, as index 2 then stood for old layer 3. A -1 stays -1.
    for (int& origine : origini)
        if (origine >= 0 && origine < std::ssize(precedenti))
            origine = precedenti[origine];
    operazione->LayerOriginali = std::move(origini);
}

void RinumeraTipiLineaAnnulla(std::span<const int> nuovi)
{
    for (InfoUndoOper& operazione : ListaUndoOperazioni) {
        operazione.TipoLineaCorrente = ValoreTipoLineaRinumerato(operazione.TipoLineaCorrente, nuovi);
        RinumeraTipiLinea(operazione.Layer, nuovi);
    }
    ModificaCopieAnnulla([&](InfoEntita& record) { RinumeraTipoLinea(record, nuovi); });
}

void ModificaCopieAnnulla(const std::function<void(InfoEntita&)>& modifica)
{
    for (InfoUndoEnt& copia : ListaUndoEntita)
        modifica(copia.Record);
}

void SvuotaPilaAnnulla()
{
    // Both lists go together, since a copy without its operation could not be put back. The stored
    // actions are dropped without being run.
    ListaUndoOperazioni.clear();
    ListaUndoEntita.clear();
}

} // namespace korvine
