/*
 * Reads and writes the tables of a job as lists of typed records, with `Tracciato<T>` carrying
 * values between a record's fields and a `T`. A `Schedario` works either on a table that its
 * caller holds open or on a file that it opens for the one call; `InLettura` and `DaScrivere` hide
 * the difference. A file given with a structure is optional: missing, it reads as empty, and the
 * first write creates it. Writes run inside `Tabella::Modifica`. The functions at the end tie each
 * kind of table to its file, structure and model.
 */
#include "farm/jobs/Schedario.h"

#include "farm/jobs/Tabelle.h"
#include "farm/jobs/Tracciato.h"
#include "platform/Memoria.h"
#include "platform/Percorsi.h"
#include "platform/Squadra.h"
#include "platform/Tentativi.h"

namespace korvine {

namespace {

/// So many blank records. A long list's pages are provided by a team first: faulted in by this thread alone as it
/// builds the records, they take longer than the reading that fills them.
template <class T>
std::vector<T> RecordVuoti(int numero)
{
    std::vector<T> elenco;
    if (numero >= Tabella::RecordPerSquadra) {
        // Reserving first gives the memory its final size without building any record, so the
        // `resize` below builds them in the very pages just provided instead of moving to another
        // block.
        elenco.reserve(numero);
        ProvvediPagine(elenco.data(), numero * sizeof(T));
    }
    elenco.resize(numero);
    return elenco;
}

// Entry i of the list is record i of the table.
template <class T>
std::vector<T> LeggiTutti(const Tabella& tabella)
{
    const Tracciato<T> tracciato(tabella);
    const int numero = tabella.NumeroRecord();
    if (numero < Tabella::RecordPerSquadra) {
        std::vector<T> letti;
        letti.reserve(numero);
        for (int record = 0; record < numero; ++record)
            letti.push_back(tracciato.Leggi(tabella, record));
        return letti;
    }

    // Each record is read by itself from bytes that nothing changes meanwhile, so the list is the same whatever thread
    // reads which, and so is the failure told.
    std::vector<T> letti = RecordVuoti<T>(numero);
    // The list already has its full length, so each piece fills slots of its own and needs no
    // lock. Appending from several threads would not do.
    EseguiAPezzi(numero, Tabella::RecordPerCompito, [&](int da, int a) {
        for (int record = da; record < a; ++record)
            letti[record] = tracciato.Leggi(tabella, record);
    });
    return letti;
}

/// Every record into `letti`, each by itself, so that the list is the same whatever thread reads which. A short table
/// comes in one piece, in order, and its records are built in place.
template <class T>
Tabella::Lettura LetturaIn(std::vector<T>& letti, std::optional<Tracciato<T>>& tracciato)
{
    // Both functions keep references to `letti` and `tracciato`, so the caller's two variables
    // must outlive the reading. The layout is optional because it can be made only once the
    // table's fields are known.
    return {.Prepara =
                [&](const Tabella& campi, int numero) {
                    // Has to run before any piece is read. It also clears the list, so that
                    // nothing of an earlier content stays in front of the new records.
                    tracciato.emplace(campi);
                    letti.clear();
                    if (numero >= Tabella::RecordPerSquadra)
                        letti = RecordVuoti<T>(numero);
                    else
                        letti.reserve(numero);
                },
            .Leggi =
                [&](const Tabella& pezzo, int da, int a) {
                    // A long table finds its slots ready and fills them by number. A short one
                    // starts from an empty list: record 0 meets size 0 and is appended, record 1
                    // meets size 1, and so on, which is right only if records come in order.
                    for (int record = da; record < a; ++record)
                        if (record < std::ssize(letti))
                            letti[record] = tracciato->Leggi(pezzo, record);
                        else
                            letti.push_back(tracciato->Leggi(pezzo, record));
                }};
}

template <class T>
void Accoda(Tabella& tabella, std::span<const T> nuovi)
{
    const Tracciato<T> tracciato(tabella);
    // Taken before the table grows, because the callback gets record numbers of the whole table.
    // With 5 records and 2 new ones, records 5 and 6 take `nuovi[0]` and `nuovi[1]`. The final
    // `true` says that the record starts blank.
    const int primo = tabella.NumeroRecord();
    tabella.Aggiungi(int(nuovi.size()),
                     [&](int record) { tracciato.Scrivi(tabella, record, nuovi[record - primo], true); });
}

/// Whether record i is to be the old record `origini[i]`, or a blank one where that is negative, with the old records
/// all kept in their places and only new ones after them.
bool SoloAggiunti(const Tabella& tabella, const std::vector<int>& origini)
{
    const int vecchi = tabella.NumeroRecord();
    const int quanti = int(origini.size());
    int alLoroPosto = 0;
    // With 3 old records, {0, 1, 2, -1, -1} passes to the end, while {0, 2} stops at position 1.
    while (alLoroPosto < quanti && origini[alLoroPosto] == (alLoroPosto < vecchi ? alLoroPosto : -1))
        ++alLoroPosto;
    // The length test catches a list cut at its end: {0, 1} has everything in place, but old
    // record 2 is gone.
    return alLoroPosto == quanti && quanti >= vecchi;
}

/// Makes record i a copy of the old record `origini[i]`, or a blank one where that is negative.
void Ridisponi(Tabella& tabella, const std::vector<int>& origini)
{
    // All the copies are taken before the table is emptied, which would destroy their source. They
    // are raw, so what a record holds beyond the members of `T` moves with it. On three records,
    // {2, -1, 0} gives old record 2, a blank one and old record 0; old record 1 is dropped.
    std::vector<std::string> grezzi;
    for (const int origine : origini)
        grezzi.emplace_back(origine < 0 ? "" : tabella.Grezzo(origine));
    tabella.Svuota();
    for (const std::string& grezzo : grezzi)
        if (const int record = tabella.Aggiungi(); !grezzo.empty())
            tabella.ScriviGrezzo(record, grezzo);
}

/// Lets `modifica` change the list of records, then stores it in the table.
template <class T>
void Cambia(Tabella& tabella, const std::function<void(std::vector<T>&)>& modifica)
{
    std::vector<T> elenco = LeggiTutti<T>(tabella);
    // The function may erase, reorder or add entries freely. Only the `Record` of an entry ties it
    // to its old record, so it must be left alone on entries that are kept and be -1 on new ones.
    modifica(elenco);

    const int vecchi = tabella.NumeroRecord();
    std::vector<int> origini;
    // A number beyond the table, as in an entry taken from a longer one, has no old record here
    // and is treated as new.
    for (const T& voce : elenco)
        origini.push_back(voce.Record < vecchi ? voce.Record : -1);
    // Where the old records stay in place, the new ones are blanked and written together.
    const bool soloAggiunti = SoloAggiunti(tabella, origini);
    if (!soloAggiunti)
        Ridisponi(tabella, origini);
    const Tracciato<T> tracciato(tabella);
    const auto scrivi = [&](int record) { tracciato.Scrivi(tabella, record, elenco[record], origini[record] < 0); };
    // With 5 old records kept and 7 in the list, records 0 to 4 are written here, and 5 and 6
    // below. With a list cut to 3, this loop writes all three and the range below is empty.
    const int primoAggiunto = std::min<int>(vecchi, std::ssize(elenco));
    for (int record = 0; record < primoAggiunto; ++record)
        scrivi(record);
    // After `Ridisponi` the table already has as many records as the list, so the rest are only
    // written; otherwise they still have to be added.
    if (soloAggiunti)
        tabella.Aggiungi(int(std::ssize(elenco)) - vecchi, scrivi);
    else
        tabella.ScriviOgniRecord(primoAggiunto, std::ssize(elenco), scrivi);
}

// Both names are normalized before they are compared. An archive without the field "NOME" gives
// the same answer as one without the job.
std::optional<int> TrovaScheda(const Tabella& archivio, const QString& lavoro)
{
    const auto nome = archivio.TrovaCampo("NOME");
    if (!nome)
        return std::nullopt;
    const QString cercato = NormalizzaNomeLavoro(lavoro);
    return archivio.Trova([&](int record) { return NormalizzaNomeLavoro(archivio.Testo(record, *nome)) == cercato; });
}

} // namespace

template <class T>
Esito Schedario<T>::InLettura(const std::function<void(const Tabella&)>& leggi) const
{
    Tabella propria;
    if (!m_aperta) {
        // This counts as success without `leggi` being called, so a caller must give its result
        // the value for an empty table beforehand.
        if (m_sezione && !EsisteFile(m_file))
            return {};
        if (const Esito apertura = propria.Apri(m_file, Accesso::SolaLettura); !apertura)
            return apertura;
    }
    return Tenta([&] { leggi(m_aperta ? *m_aperta : propria); });
}

// The pointer leads either to the table held open or to `propria`, which therefore has to live as
// long as the pointer is used.
template <class T>
Risultato<Tabella*> Schedario<T>::DaScrivere(Tabella& propria) const
{
    if (m_aperta)
        return m_aperta;
    // Any write does this, even one that then finds nothing to change. Without a structure, a
    // missing file is left for the opening below to report.
    if (m_sezione && !EsisteFile(m_file))
        if (const Esito creazione = CreaTabellaDaStruttura(m_sezione, m_file, m_modello); !creazione)
            return Errore(creazione.Motivo());
    if (const Esito apertura = propria.Apri(m_file); !apertura)
        return Errore(apertura.Motivo());
    return &propria;
}

template <class T>
Esito Schedario<T>::InScrittura(const std::function<void(Tabella&)>& scrivi) const
{
    Tabella propria;
    const Risultato<Tabella*> tabella = DaScrivere(propria);
    if (!tabella)
        return Errore(tabella.Motivo());
    return (*tabella)->Modifica([&] { scrivi(**tabella); });
}

template <class T>
Risultato<std::vector<T>> Schedario<T>::Leggi() const
{
    std::vector<T> letti;
    if (m_aperta) {
        if (const Esito esito = InLettura([&](const Tabella& tabella) { letti = LeggiTutti<T>(tabella); }); !esito)
            return Errore(esito.Motivo());
        return letti;
    }
    if (m_sezione && !EsisteFile(m_file))
        return letti;

    // Straight from the file into the records, a piece at a time.
    std::optional<Tracciato<T>> tracciato;
    const Esito esito = Tabella::LeggiAPezzi(m_file, LetturaIn(letti, tracciato));
    if (!esito)
        return Errore(esito.Motivo());
    return letti;
}

// After the message a failure looks like an empty table, so a caller that must tell them apart
// needs `Leggi`.
template <class T>
std::vector<T> Schedario<T>::LeggiOAvvisa() const
{
    auto letti = Leggi();
    return RiuscitoOAvvisa(letti) ? std::move(*letti) : std::vector<T>();
}

template <class T>
std::optional<T> Schedario<T>::Leggi(int record) const
{
    std::optional<T> letto;
    const Esito esito =
        InLettura([&](const Tabella& tabella) { letto = Tracciato<T>(tabella).Leggi(tabella, record); });
    // Nothing also when the reading succeeded but an optional file is missing, as `letto` was then
    // never filled.
    return esito ? letto : std::nullopt;
}

// A table that cannot be read counts as 0, with no message.
template <class T>
int Schedario<T>::Conta() const
{
    int quanti = 0;
    return InLettura([&](const Tabella& tabella) { quanti = tabella.NumeroRecord(); }) ? quanti : 0;
}

template <class T>
Esito Schedario<T>::Aggiungi(std::span<const T> record) const
{
    return InScrittura([&](Tabella& tabella) { Accoda(tabella, record); });
}

template <class T>
Esito Schedario<T>::Riscrivi(std::span<const T> record) const
{
    return InScrittura([&](Tabella& tabella) {
        // Emptying and filling are one change. Records are then numbered from 0 in the order of
        // the span, whatever their own `Record` says.
        tabella.Svuota();
        Accoda(tabella, record);
    });
}

template <class T>
Esito Schedario<T>::Modifica(const std::function<void(std::vector<T>&)>& modifica) const
{
    return InScrittura([&](Tabella& tabella) { Cambia(tabella, modifica); });
}

template <class T>
Esito Schedario<T>::Modifica(const std::function<void(std::vector<T>&)>& modifica,
                             Risultato<std::vector<T>>& riletti) const
{
    if (m_aperta) {
        const Esito esito = Modifica(modifica);
        if (esito)
            riletti = Leggi();
        return esito;
    }
    Tabella propria;
    const Risultato<Tabella*> tabella = DaScrivere(propria);
    if (!tabella)
        return Errore(tabella.Motivo());
    std::vector<T> letti;
    std::optional<Tracciato<T>> tracciato;
    // Kept apart from the outcome of the change: the table may be stored and yet fail to be read
    // back. The function then returns success and `riletti` carries the error. If the change
    // itself fails, `riletti` is left as it was.
    Esito riletta;
    // No table is held open on this path, so `DaScrivere` has returned `propria` and it can be
    // used directly.
    const Esito esito = propria.Modifica([&] { Cambia(propria, modifica); }, LetturaIn(letti, tracciato), riletta);
    if (esito)
        riletti = riletta ? Risultato<std::vector<T>>(std::move(letti)) : Errore(riletta.Motivo());
    return esito;
}

template <class T>
Risultato<int> Schedario<T>::EliminaSe(const std::function<bool(const T&)>& condizione) const
{
    int eliminati = 0;
    const Esito esito = InScrittura([&](Tabella& tabella) {
        for (const T& voce : LeggiTutti<T>(tabella)) {
            if (condizione(voce)) {
                tabella.Cancella(voce.Record);
                ++eliminati;
            }
        }
        // Once, after the loop: the numbers in `voce.Record` are those from before any removal.
        // When records 1 and 3 go, compacting after the first would move old record 3 to place 2,
        // and the wrong one would be deleted next.
        tabella.Compatta();
    });
    if (!esito)
        return Errore(esito.Motivo());
    return eliminati;
}

// The bodies of the templates are in this source file, so a record type used elsewhere links only
// if it is listed here.
template class Schedario<PuntoLavoro>;
template class Schedario<SegmentoLavoro>;
template class Schedario<TriangoloLavoro>;
template class Schedario<InfoQuota>;
template class Schedario<SchedaLavoro>;

// No structure is given, so a missing points table is an error, both for reading and for writing.
// The same holds for the contours.
Schedario<PuntoLavoro> PuntiDelLavoro(const QString& lavoro, const QString& cartella)
{
    return Schedario<PuntoLavoro>(FileLavoro(FileDi::Punti, lavoro, cartella));
}

Schedario<SegmentoLavoro> ContorniDelLavoro(const QString& lavoro)
{
    return Schedario<SegmentoLavoro>(FileLavoro(FileDi::Contorni, lavoro));
}

// Lines are segments like the contours and share their structure. The points table serves as model
// when the file is created.
Schedario<SegmentoLavoro> LineeDelLavoro(const QString& lavoro)
{
    return Schedario<SegmentoLavoro>(FileLavoro(FileDi::Linee, lavoro), Struttura::Contorni,
                                     FileLavoro(FileDi::Punti, lavoro));
}

Schedario<TriangoloLavoro> TriangoliDelLavoro(const QString& lavoro)
{
    return Schedario<TriangoloLavoro>(FileLavoro(FileDi::Triangoli, lavoro), Struttura::Triangoli,
                                      FileLavoro(FileDi::Punti, lavoro));
}

Schedario<InfoQuota> InfoQuoteDelLavoro(const QString& lavoro)
{
    return Schedario<InfoQuota>(FileLavoro(FileDi::InfoQuote, lavoro), Struttura::InfoQuote,
                                FileLavoro(FileDi::Punti, lavoro));
}

Schedario<SchedaLavoro> ArchivioLavori()
{
    return Schedario<SchedaLavoro>(FileArchivioLavori(), Struttura::Generale);
}

std::optional<SchedaLavoro> LeggiSchedaLavoro(const QString& lavoro)
{
    // One opening serves both the search and the reading, so the number found belongs to the same
    // table. An archive that does not open gives nothing, just like an unknown job.
    Tabella archivio;
    const auto record =
        archivio.Apri(FileArchivioLavori(), Accesso::SolaLettura) ? TrovaScheda(archivio, lavoro) : std::nullopt;
    return record ? Schedario<SchedaLavoro>(archivio).Leggi(*record) : std::nullopt;
}

// Three outcomes: an error when the archive cannot be opened or changed, false when it has no such
// job and nothing was written, true when the record was stored.
Risultato<bool> ModificaSchedaLavoro(const QString& lavoro, const std::function<void(SchedaLavoro&)>& modifica,
                                     const QString& cartella)
{
    Tabella archivio;
    if (const Esito apertura = archivio.Apri(FileArchivioLavori(cartella)); !apertura)
        return Errore(apertura.Motivo());
    const auto record = TrovaScheda(archivio, lavoro);
    if (!record)
        return false;

    // Only this record is read and written back, leaving the others in place; `false` says that it
    // already has content and is not a blank one.
    const Esito esito = archivio.Modifica([&] {
        const Tracciato<SchedaLavoro> tracciato(archivio);
        SchedaLavoro scheda = tracciato.Leggi(archivio, *record);
        modifica(scheda);
        tracciato.Scrivi(archivio, *record, scheda, false);
    });
    if (!esito)
        return Errore(esito.Motivo());
    return true;
}

} // namespace korvine
