/*
 * Counts, searches, deletes, sorts and converts records of the entity list. An entity is a head
 * record followed by its continuation records, and the functions that move or remove records keep
 * these together. The long scans are cut into pieces that run at once, each with its own result,
 * joined at the end. Where a deletion or conversion can be undone, records are saved under the
 * caller's stamp before they change.
 */
#include "cad/core/OperazioniEntita.h"

#include "cad/core/Annulla.h"
#include "cad/core/Database.h"
#include "platform/Squadra.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <numeric>

namespace korvine {

namespace {

/// Records in a piece of a long list: a piece takes a few milliseconds.
constexpr int RecordPerPezzo = 32768;

// Needs at least one side, and reads the start point of each, so the ring closes by itself. For
// corners (0,0), (10,0), (10,10), (0,10) the two triangles add 100 and 100, and half of that is
// 100. Fewer than three sides give 0, and the direction of the ring doesn't matter.
double AreaPiana(std::span<const InfoEntita> lati)
{
    // A fan from the first corner: products of UTM coordinates lose the millimetres.
    const Punto2D origine = lati.front().P1.XY();
    double doppia = 0;
    for (std::size_t i = 2; i < lati.size(); ++i)
        doppia += ProdottoVettoriale(lati[i - 1].P1.XY() - origine, lati[i].P1.XY() - origine);
    return std::abs(doppia) / 2;
}

} // namespace

void AggiornaStatoOggetti()
{
    const std::span<const InfoEntita> record = Database.ListaEntita.Elementi();
    std::atomic<int> entita = 0;
    std::atomic<int> selezionati = 0;
    SuiRecordAPezzi(static_cast<int>(record.size()), [&](int da, int a) {
        // Each piece counts in its own variables and touches the shared atomics once, so the
        // pieces don't contend for them at every record.
        int entitaPezzo = 0;
        int selezionatiPezzo = 0;
        for (const InfoEntita& voce : record.subspan(da, a - da)) {
            entitaPezzo += voce.Testa() && voce.StatoSelezione != RecordDiLavoro;
            selezionatiPezzo += voce.Testa() && voce.Selezionata();
        }
        entita += entitaPezzo;
        selezionati += selezionatiPezzo;
    });
    Database.ContatoreEntita = entita;
    Database.ContatoreSelezionati = selezionati;
}

void SuiRecordAPezzi(int quanti, const std::function<void(int da, int a)>& lavoro)
{
    // A list under 65536 records would not fill two pieces and runs in the caller's thread. An
    // empty one still calls `lavoro(0, 0)`, so the work must accept an empty range, whose end is
    // exclusive.
    if (quanti < 2 * RecordPerPezzo)
        lavoro(0, quanti);
    else
        EseguiAPezzi(quanti, RecordPerPezzo, lavoro);
}

// The last answer is kept. While the list is neither rewritten nor reselected, the search starts
// from it: a selected record is found again at once, and after a search that found none only the
// records appended since are looked at.
int PrimoSelezionato()
{
    static Revisione revisione = 0;
    static int primo = 0;
    const ElencoEntita& lista = Database.ListaEntita;
    const Revisione attuale = std::max(lista.UltimaRiscrittura(), lista.UltimaSelezione());
    if (std::exchange(revisione, attuale) != attuale)
        primo = 0;
    // A plan just drawn has its records by the hundred thousand and none selected: they are looked through in pieces.
    const auto selezionato = [&](int da, int a) {
        const auto record = lista.Elementi().begin();
        return static_cast<int>(std::find_if(record + da, record + a, std::mem_fn(&InfoEntita::Selezionata)) - record);
    };
    const int resto = lista.Conta() - primo;
    // The first of each piece, or -1.
    std::vector<int> trovati((resto + RecordPerPezzo - 1) / RecordPerPezzo, -1);
    SuiRecordAPezzi(resto, [&](int da, int a) {
        // Each piece writes only its own slot, so no lock is needed: the piece that starts at
        // 65536 writes slot 2. A short list run whole starts at 0 and uses slot 0.
        if (const int indice = selezionato(primo + da, primo + a); indice < primo + a)
            trovati[static_cast<std::size_t>(da / RecordPerPezzo)] = indice;
    });
    const auto trovato = std::ranges::find_if(trovati, [](int indice) { return indice >= 0; });
    return primo = trovato != trovati.end() ? *trovato : lista.Conta();
}

void CancellaEntitaMarcate(int marca, Timbro timbro)
{
    ElencoEntita& lista = Database.ListaEntita;
    // The head's mark is spread to its continuation records first, since the erasure below looks
    // at records one by one and would leave them behind without a head.
    for (const Entita entita : EntitaDi(lista))
        if (entita->StatoSelezione == marca)
            for (int i = entita.Indice(); i < entita.Fine(); ++i)
                lista.Seleziona(i, marca);

    const auto marcato = [&](const InfoEntita& record) { return record.StatoSelezione == marca; };
    // Saving comes before the erasure, while the indices still point at the records to be saved.
    for (int i = 0; i < lista.Conta(); ++i)
        if (marcato(lista[i]))
            SalvaEntitaAnnulla(timbro, i);
    // The file still holds them.
    Database.DiversoDalFile |= std::erase_if(lista.ModificaTutto(), marcato) > 0;
    AggiornaStatoOggetti();
}

void OrdinaAree()
{
    std::vector<InfoEntita>& record = Database.ListaEntita.ModificaTutto();

    // Each record sorts by the area of its entity, and those of other kinds by a value below any area.
    std::vector<double> chiavi(record.size(), -1);
    for (const Entita entita : EntitaDi(record)) {
        if (entita->TipoEntita != Genere::Area && entita->TipoEntita != Genere::Faccia3D)
            continue;
        // A reference into the record: the area computed here stays in the head. An entity without
        // continuation records keeps the value it had, which then serves as its key.
        double& area = record[entita.Indice()].P1.Z;
        if (!entita.Seguito().empty())
            area = AreaPiana(entita.Seguito());
        // All records of an entity get the same key, so the stable sort keeps them together and in
        // order. Zero, negative and NaN areas become 0, still above the -1 of other kinds; a NaN
        // key would break the sort's ordering.
        std::fill(chiavi.begin() + entita.Indice(), chiavi.begin() + entita.Fine(), area > 0 ? area : 0);
    }

    std::vector<int> ordine(record.size());
    std::iota(ordine.begin(), ordine.end(), 0);
    // Indices are sorted rather than records: keys -1, 50, 200 give the order 2, 1, 0. If the
    // indices come out ascending, nothing has to move.
    std::ranges::stable_sort(ordine, std::greater(), [&](int i) { return chiavi[i]; });
    if (std::ranges::is_sorted(ordine))
        return;

    std::vector<InfoEntita> ordinati;
    ordinati.reserve(record.capacity());
    for (const int i : ordine)
        ordinati.push_back(std::move(record[i]));
    record = std::move(ordinati);
}

void ConvertiCerchiInPunti(Timbro timbro)
{
    for (int i = 0; i < Database.ListaEntita.Conta(); ++i) {
        const InfoEntita& letto = Database.ListaEntita[i];
        if (!letto.Testa() || letto.TipoEntita != Genere::Cerchio)
            continue;
        // `P1` is left alone, so the point lies at the centre, while the data that only the circle
        // used is cleared.
        InfoEntita& record = ModificaEntita(timbro, i).front();
        record.TipoEntita = Genere::Punto;
        record.ValoreTipoLinea = DaLayer;
        record.P2 = {};
        record.RaggioAltezza = 0;
    }
}

void RinumeraRiempimento(InfoEntita& record, const std::function<int(int)>& nuovo)
{
    using enum Genere;
    const Genere genere = record.TipoEntita;
    // These kinds keep their fill code in the linetype field. Other records hold a real linetype
    // there, and so must not be renumbered.
    if (record.Testa() && (genere == Area || genere == Isola || genere == Tratteggio || genere == Faccia3D))
        record.ValoreTipoLinea = nuovo(record.Riempimento());
    for (InfoEntita& figlio : record.Figli)
        RinumeraRiempimento(figlio, nuovo);
}

std::optional<Colore> LeggiColoreEntita(std::span<const InfoEntita> record, int indice)
{
    if (indice < 0 || indice >= std::ssize(record))
        return std::nullopt;
    const InfoEntita& testa = record[indice];
    if (!testa.Testa() || testa.TipoEntita == Genere::Isola || testa.ValoreColore < DaBlocco)
        return std::nullopt;
    return testa.ValoreColore;
}

} // namespace korvine
