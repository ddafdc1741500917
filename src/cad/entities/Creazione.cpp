/*
 * Makes records and appends them to the drawing, keeping the identifiers, the entity count, the
 * undo steps, the change flags and the extents in agreement. An entity of one record goes through
 * `AggiungiEntita`; a figure of several is added with repeated calls to `AggiungiRecord` and then
 * measured once with `AggiornaEstensione`. Bulk loading can reserve empty records and handles in
 * one go instead. A flag shared by the whole file suspends the measuring while a guard object
 * lives.
 */
#include "cad/entities/Creazione.h"

#include "cad/core/Agganci.h"
#include "cad/core/Annulla.h"
#include "cad/core/Database.h"
#include "cad/entities/Generi.h"

namespace korvine {
namespace {

/// A head of these kinds is nothing by itself, and leaves no undo step when its figure is abandoned.
bool AttendeVertici(Genere genere)
{
    return genere == Genere::Polilinea || genere == Genere::Area || genere == Genere::Faccia3D;
}

bool Sospese = false;

} // namespace

Attributi AttributiCorrenti(Timbro operazione)
{
    return {.Layer = Database.LayerAttivo,
            .Tinta = Database.ColoreCorrente,
            .TipoLinea = Database.TipoLineaCorrente,
            .Operazione = operazione};
}

Attributi AttributiDi(const InfoEntita& record, Timbro operazione)
{
    Attributi attributi{.Layer = record.IndiceLayer,
                        .Tinta = record.ValoreColore,
                        .TipoLinea = record.ValoreTipoLinea,
                        .Marca = record.Marca,
                        .StatoLayer = record.StatoLayer,
                        .Operazione = operazione};
    // These kinds keep a fill code or a text style where the others keep their linetype.
    switch (record.TipoEntita) {
    // Without this, the fill code of an area would be taken for a linetype when its look is
    // reused. The head can still tell its border linetype; a side falls back to that of the layer.
    case Genere::Area:
    case Genere::Isola:
    case Genere::Faccia3D: attributi.TipoLinea = record.Testa() ? record.TipoLineaBordo() : DaLayer; break;
    case Genere::Tratteggio:
    case Genere::Testo: attributi.TipoLinea = DaLayer; break;
    default: break;
    }
    return attributi;
}

InfoEntita NuovoRecord(Genere genere, const Attributi& attributi, Ruolo ruolo)
{
    // The identifier is left unset, because a record may be made just for drawing or measuring;
    // `AggiungiRecord` assigns it.
    return {.TipoRecord = ruolo,
            .TipoEntita = genere,
            .Marca = attributi.Marca,
            .StatoLayer = attributi.StatoLayer,
            .StatoSelezione = static_cast<std::int16_t>(attributi.Selezione),
            .IndiceLayer = attributi.Layer,
            .ValoreTipoLinea = attributi.TipoLinea,
            .ValoreColore = attributi.Tinta,
            .Gruppo = attributi.Gruppo,
            .Operazione = attributi.Operazione.Numero};
}

int AggiungiRecord(InfoEntita&& record, Timbro operazione)
{
    // The head of a polyline, area or 3D face registers no undo step; its first vertex or side
    // does. A line registers at once.
    if (!record.Testa() || !AttendeVertici(record.TipoEntita))
        RegistraOperazioneAnnulla(operazione);
    record.Identificativo = AssegnaIdentificativo();
    record.Operazione = operazione.Numero;
    if (record.StatoSelezione != RecordDiLavoro) {
        // Adds 1 for a head and 0 for a continuation, so a polyline of five vertices counts as one
        // entity. Working records are left out of the count and do not mark the drawing as
        // changed.
        Database.ContatoreEntita += record.Testa();
        // The file lacks it, whatever added it. Drawn by hand, it is held by nothing else; a routine that generates
        // entities marks them, and marks the drawing too when they hold what was not stored.
        Database.DiversoDalFile = true;
        Database.DisegnoModificato |= record.Marca == MarcaAMano;
    }
    return Database.ListaEntita.Aggiungi(std::move(record));
}

PostiTeste AggiungiPostiTeste(int quanti)
{
    // The first handle is read before the counter moves: with the next handle at 100, three places
    // get 100 to 102 and the next becomes 103.
    const PostiTeste posti{Database.ListaEntita.AggiungiVuoti(quanti), Database.ProssimoHandle};
    Database.ProssimoHandle += quanti;
    Database.ContatoreEntita += quanti;
    return posti;
}

void RitiraPostiTeste(const PostiTeste& posti)
{
    const int quanti = static_cast<int>(posti.Record.size());
    std::vector<InfoEntita>& record = Database.ListaEntita.ModificaTutto();
    // Records are dropped from the end and the handle counter goes back, so this works only if
    // nothing was appended or given a handle since the places were reserved.
    record.resize(record.size() - quanti);
    Database.ProssimoHandle = posti.PrimoHandle;
    Database.ContatoreEntita -= quanti;
}

void AggiornaEstensione(int indiceTesta)
{
    if (Sospese)
        return;
    const Entita entita = Database.ListaEntita.EntitaIn(indiceTesta);
    if (entita->StatoSelezione == RecordDiLavoro)
        return;
    const Estensione estensione = EstensioneEntita(entita);
    // A figure without any geometry must not affect the extents.
    if (estensione.Pianta.Vuoto())
        return;
    // With other entities present the extents only grow. When this is the sole entity they are
    // replaced, so that what remains from deleted ones is dropped, and the images are then
    // included again.
    if (Database.ContatoreEntita != 1)
        return Database.EstensioniDisegno.Includi(estensione);
    Database.EstensioniDisegno = estensione;
    if (Agganci.IngombroImmagini)
        Database.EstensioniDisegno.Pianta.Includi(Agganci.IngombroImmagini(false));
}

int AggiungiEntita(InfoEntita&& record, Timbro operazione)
{
    const int indice = AggiungiRecord(std::move(record), operazione);
    AggiornaEstensione(indice);
    return indice;
}

// The former value is saved so that guards can be nested: the inner one restores true and the
// outer one false.
EstensioniSospese::EstensioniSospese() : m_prima(std::exchange(Sospese, true)) {}

EstensioniSospese::~EstensioniSospese()
{
    // Only the flag is restored. Entities added in the meantime were not measured, so the extents
    // must be brought up to date separately.
    Sospese = m_prima;
}

bool EstensioniSospese::Attive()
{
    return Sospese;
}

} // namespace korvine
