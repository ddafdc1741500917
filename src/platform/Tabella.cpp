/*
 * Reads, changes and writes dBASE tables, holding the header bytes and the record bytes in two
 * buffers from which cells are decoded on demand. Opening checks the header against the file size,
 * then settles the code page and the memo file. Edits go to the record buffer inside `Modifica`,
 * while `Pendenti` notes which stored records they touch; `Salva` uses those notes to choose
 * between patching one record, appending, and replacing the file. A failed change is undone by
 * reading the file again. Long tables can also be read piecewise, each piece being a small
 * `Tabella` that knows its place in the file.
 */
#include "platform/Tabella.h"

#include "platform/Codifica.h"
#include "platform/Conversioni.h"
#include "platform/File.h"
#include "platform/FileBloccato.h"
#include "platform/FileInLettura.h"
#include "platform/FormatoTabella.h"
#include "platform/MemoTabella.h"
#include "platform/Percorsi.h"
#include "platform/Squadra.h"
#include "platform/Tentativi.h"
#include "platform/Testo.h"

#include <QFile>

#include <algorithm>
#include <cmath>

namespace korvine {

namespace {

// One byte, written after the last record by both `Crea` and `Salva`. It belongs to no record, so
// counts of records must leave it out.
constexpr QByteArrayView FineFile = "\x1A";
constexpr char MarcaCancellato = '*';

// The name is left out because `Abbina` has already paired the fields by name; equal type, width
// and decimals mean that the bytes of a cell mean the same in both tables.
bool StessoFormato(const Campo& a, const Campo& b)
{
    return a.Tipo == b.Tipo && a.Larghezza == b.Larghezza && a.Decimali == b.Decimali;
}

/// Whether a text field of that width holds the text whole; a letter that the page lacks is for the writing to refuse.
bool EntraIntero(const QString& testo, int larghezza, const PaginaCodici& pagina)
{
    // In Windows-1252 a character takes at most one byte, so a text with no more characters than
    // the width fits without being encoded.
    if (testo.size() <= larghezza && pagina.Windows1252())
        return true;
    // Composing can shorten a text: an "e" followed by a combining acute accent is two characters
    // here but one byte in Windows-1252, so it fits a width of 1.
    const std::optional<QByteArray> byte = pagina.Codifica(testo.normalized(QString::NormalizationForm_C));
    return !byte || byte->size() <= larghezza;
}

/// A header is never longer.
constexpr qint64 IntestazioneMassima = 1 << 16;

/// How many records a file of that size holds whole.
qint64 Presenti(const IntestazioneTabella& intestazione, qint64 dimensione)
{
    // The division drops a partial record and the end mark. With a header of 97 bytes, records of
    // 20 and a file of 298, (298 - 97) / 20 gives 10.
    return (dimensione - intestazione.Lunghezza) / intestazione.LunghezzaRecord;
}

Errore Incompleto(const QString& percorso, qint64 presenti, qint64 attesi)
{
    return Errore(TraduciFormato("Il file %s è incompleto: contiene %d record su %d", percorso, presenti, attesi));
}

/// The header of a file of that size that begins with `inizio`, when it holds every record that the header counts;
/// otherwise throws `Errore`, naming the file.
IntestazioneTabella IntestazioneIntera(const QString& percorso, QByteArrayView inizio, qint64 dimensione)
{
    auto intestazione = LeggiIntestazione(inizio);
    if (!intestazione)
        throw Errore(TraduciFormato("Il file %s è danneggiato o non è una tabella", percorso));
    // More records than the header counts are accepted, fewer are not: the surplus is cut off
    // later by `Interpreta`, or never asked for by `LeggiPezzi`.
    if (const qint64 presenti = Presenti(*intestazione, dimensione); presenti < intestazione->NumeroRecord)
        throw Incompleto(percorso, presenti, intestazione->NumeroRecord);
    return std::move(*intestazione);
}

/// Fills as much of `byte` as the file holds from `posizione`, and gives how much that is.
qint64 LeggiTratto(const FileInLettura& file, qint64 posizione, std::span<char> byte)
{
    // A negative result is a system error code with its sign changed, hence the minus when its
    // text is looked up. A short reading is no failure here; the callers decide what it means.
    const qint64 letti = LeggiDaAperto(file.handle(), posizione, byte);
    if (letti < 0)
        throw Errore(TraduciFormato("Impossibile leggere il file %s: %s", file.fileName(), qt_error_string(-letti)));
    return letti;
}

} // namespace

// Blanks around the sought name are ignored, and when two fields share a name the first one wins.
std::optional<int> TrovaCampo(std::span<const Campo> campi, const QString& nome)
{
    const QString cercato = TagliaSpazi(nome);
    const auto campo = std::ranges::find_if(campi, [&](const Campo& c) { return UgualiSenzaCaso(c.Nome, cercato); });
    return campo == campi.end() ? std::nullopt : std::optional<int>(int(campo - campi.begin()));
}

Tabella::Tabella() = default;
Tabella::Tabella(Tabella&&) noexcept = default;
Tabella& Tabella::operator=(Tabella&&) noexcept = default;
Tabella::~Tabella() = default;

namespace {

/// The language byte of a table's header; 0, which names no page, for one that cannot be read.
quint8 DriverDi(const QString& tabella)
{
    if (tabella.isEmpty())
        return 0;
    const auto inizio = LeggiInizioFile(tabella, IntestazioneMassima);
    return inizio && LeggiIntestazione(inizio->Byte) ? DriverDellIntestazione(inizio->Byte) : 0;
}

} // namespace

PaginaCodici Tabella::PaginaDiUnaNuova(const QString& percorso, const QString& modello)
{
    // A page that cannot be determined gives the default `PaginaCodici` instead of a failure,
    // since this function has no way to report one.
    Risultato<PaginaCodici> pagina = CodificaDbf(percorso, DriverDi(modello));
    return pagina ? std::move(*pagina) : PaginaCodici();
}

Esito Tabella::Crea(const QString& percorso, const std::vector<Campo>& campi, const QString& modello)
{
    return Tenta([&] {
        // Every field is checked before anything is written, so a refused field leaves an existing
        // file as it was. The model's language byte is also read before the writing, so `modello`
        // may be the very file being replaced.
        for (const Campo& campo : campi)
            Esigi(campo.Verifica());
        QByteArray intestazione = ComponiIntestazione(campi);
        if (const quint8 driver = DriverDi(modello))
            ImpostaDriver(intestazione, driver);
        const QByteArray byte = intestazione.append(FineFile);
        // An existing file is replaced through `FileBloccato`, which is what refuses one that is
        // in use; a new path has nothing to lock and is written directly.
        if (EsisteFile(percorso))
            FileBloccato(percorso).Sostituisci({byte});
        else
            Esigi(ScriviFile(percorso, byte));
    });
}

std::optional<std::vector<Campo>> Tabella::LeggiCampi(const QString& percorso)
{
    // Only the beginning of the file is loaded, while the check on the number of records uses the
    // size of the whole file, which comes along in `Dimensione`.
    const auto inizio = LeggiInizioFile(percorso, IntestazioneMassima);
    if (!inizio)
        return std::nullopt;
    auto intestazione = LeggiIntestazione(inizio->Byte);
    if (!intestazione || Presenti(*intestazione, inizio->Dimensione) < intestazione->NumeroRecord)
        return std::nullopt;
    return std::move(intestazione->Campi);
}

std::optional<PaginaCodici> Tabella::LeggiPagina(const QString& percorso)
{
    const auto inizio = LeggiInizioFile(percorso, IntestazioneMassima);
    if (!inizio || !LeggiIntestazione(inizio->Byte))
        return std::nullopt;
    Risultato<PaginaCodici> pagina = CodificaDbf(percorso, DriverDellIntestazione(inizio->Byte));
    return pagina ? std::optional(std::move(*pagina)) : std::nullopt;
}

Esito Tabella::Apri(const QString& percorso, Accesso accesso)
{
    // `Chiudi` leaves the path alone, so after a failed opening `Percorso` still tells which file
    // was tried.
    m_percorso = percorso;
    Chiudi();
    const Esito esito = Tenta([&] {
        if (!EsisteFile(m_percorso))
            throw Errore(TraduciFormato("File %s non trovato !", m_percorso));
        // Keeping `m_file` is what makes the table writable: `Scrivibile` tests nothing else. The
        // other branch copies the bytes into memory and keeps no hold on the file.
        if (accesso == Accesso::Esclusivo) {
            m_file = std::make_unique<FileBloccato>(m_percorso);
            Interpreta(m_file->Leggi());
        } else {
            auto byte = LeggiFile(m_percorso);
            Esigi(byte);
            Interpreta(std::move(*byte));
        }
        // The order matters: `Interpreta` must have filled the header, fields and records first,
        // since the page comes from the header, and the memo check goes through the cells.
        AdottaPagina();
        ApriMemo();
    });
    // A failure at any step, the memo and the page included, must not leave half a table or a held
    // file behind.
    if (!esito)
        Chiudi();
    return esito;
}

Esito Tabella::VerificaIntera(const QString& percorso, QByteArrayView byte)
{
    return Tenta([&] { IntestazioneIntera(percorso, byte, byte.size()); });
}

Tabella Tabella::CampiLetti(const QString& percorso, QByteArrayView inizio, qint64 dimensione)
{
    // The result has fields, page and memo but an empty record buffer, so its `NumeroRecord` is 0;
    // the count that the file promises comes from `Dichiarati`.
    const IntestazioneTabella intestazione = IntestazioneIntera(percorso, inizio, dimensione);
    Tabella campi;
    campi.m_percorso = percorso;
    campi.AdottaIntestazione(inizio.first(intestazione.Lunghezza).toByteArray());
    campi.AdottaPagina();
    campi.ApriMemo();
    return campi;
}

int Tabella::Dichiarati() const
{
    // Read from the header bytes, not from the buffer. The two differ in a table without records
    // from `CampiLetti`, and during a change, because the header is brought up to date only in
    // `Salva`.
    return int(LeggiIntestazione(m_intestazione).value().NumeroRecord);
}

int Tabella::PezziDaLeggere(int numero)
{
    // Rounds up, so that the last piece may be shorter: 32767 records make 1 piece, 32768 make 8,
    // and 32769 make 9, the last with a single record.
    return numero < RecordPerSquadra ? 1 : (numero + RecordPerCompito - 1) / RecordPerCompito;
}

void Tabella::LeggiRecord(const Tabella& campi, const Lettore& lettore, const Lettura& lettura, int da, int a)
{
    // The piece copies the description of the table and gets its own code page object through
    // `PerAltroFilo`, because several pieces are decoded by different threads at the same time.
    Tabella letta;
    letta.m_percorso = campi.m_percorso;
    letta.m_intestazione = campi.m_intestazione;
    letta.m_campi = campi.m_campi;
    letta.m_posizioni = campi.m_posizioni;
    letta.m_lunghezza = campi.m_lunghezza;
    letta.m_pagina = campi.m_pagina.PerAltroFilo();
    letta.m_memo = campi.m_memo; // only read, by any thread
    // With this set, callers use the record numbers of the file: in a piece that starts at 4096,
    // record 4097 is found one record length into the buffer.
    letta.m_primo = da;
    letta.m_dati.resize(qsizetype(a - da) * letta.m_lunghezza);
    const qint64 posizione = campi.m_intestazione.size() + qint64(da) * letta.m_lunghezza;
    // The count in the message includes the records before this piece: 50 bytes read from record
    // 4096 on, at 20 bytes each, tell of 4096 + 2 = 4098 records present.
    if (const qint64 letti = lettore(posizione, letta.m_dati); letti < letta.m_dati.size())
        throw Incompleto(campi.m_percorso, da + letti / letta.m_lunghezza, campi.Dichiarati()); // cut short meanwhile
    lettura.Leggi(letta, da, a);
}

void Tabella::LeggiPezzi(const Tabella& campi, const Lettore& lettore, const Lettura& lettura,
                         std::vector<std::exception_ptr>& guasti)
{
    const int numero = campi.Dichiarati();
    const int pezzi = PezziDaLeggere(numero);
    // Sized before any thread starts, so that each one writes its own slot and the vector never
    // moves under them.
    guasti.resize(pezzi);
    // Each piece has bytes of its own, which nothing else reads or changes.
    const auto leggi = [&](int pezzo) {
        // Failures are kept, not thrown, so that every piece gets its turn and `LanciaPrimo` can
        // later choose the one of the lowest piece, whichever thread failed first.
        try {
            if (pezzi == 1)
                LeggiRecord(campi, lettore, lettura, 0, numero);
            else
                LeggiRecord(campi, lettore, lettura, pezzo * RecordPerCompito,
                            std::min(numero, (pezzo + 1) * RecordPerCompito));
        } catch (...) {
            guasti[pezzo] = std::current_exception();
        }
    };
    if (pezzi == 1)
        return leggi(0);
    EseguiAPezzi(pezzi, 1, [&](int pezzo, int) { leggi(pezzo); });
}

void Tabella::RileggiDaCapo(const QString& percorso, const Lettore& lettore, qint64 dimensione, const Lettura& lettura)
{
    QByteArray inizio(std::min(dimensione, IntestazioneMassima), Qt::Uninitialized);
    // The file may have become shorter than `dimensione` since it was measured; only the bytes
    // really read may be taken for a header.
    inizio.truncate(lettore(0, inizio));
    const Tabella campi = CampiLetti(percorso, inizio, dimensione);
    // `Prepara` runs once, on the calling thread and before any piece, so the caller can set up
    // there what the calls to `Leggi` will share.
    lettura.Prepara(campi, campi.Dichiarati());
    std::vector<std::exception_ptr> guasti;
    LeggiPezzi(campi, lettore, lettura, guasti);
    LanciaPrimo(guasti);
}

void Tabella::LanciaPrimo(const std::vector<std::exception_ptr>& guasti)
{
    for (const std::exception_ptr& guasto : guasti)
        if (guasto)
            std::rethrow_exception(guasto);
}

Esito Tabella::LeggiAPezzi(const QString& percorso, const Lettura& lettura)
{
    return Tenta([&] {
        if (!EsisteFile(percorso))
            throw Errore(TraduciFormato("File %s non trovato !", percorso));
        // One open file serves all the pieces, each reading at its own position, so they all see
        // the same file even if the path is given to another one meanwhile.
        FileInLettura file;
        Esigi(file.Apri(percorso));
        RileggiDaCapo(
            percorso, [&](qint64 posizione, std::span<char> byte) { return LeggiTratto(file, posizione, byte); },
            file.size(), lettura);
    });
}

void Tabella::AdottaPagina()
{
    Risultato<PaginaCodici> pagina = CodificaDbf(m_percorso, DriverDellIntestazione(m_intestazione));
    // A page that cannot be determined is an error here, unlike in `PaginaDiUnaNuova`, and makes
    // the opening fail.
    Esigi(pagina);
    m_pagina = std::move(*pagina);
    if (m_pagina.Windows1252())
        return;
    // The header was read in Windows-1252, whose every byte is a letter of its own: the names' bytes are all there.
    for (Campo& campo : m_campi)
        campo.Nome = m_pagina.Decodifica(InAnsi(campo.Nome));
}

void Tabella::ApriMemo()
{
    if (std::ranges::none_of(m_campi, &Campo::Memo))
        return;
    const quint8 versione = quint8(m_intestazione[0]);
    const QString file = FileMemo::PercorsoMemo(m_percorso, versione);
    // A memo file that is missing, unreadable or damaged does not stop the table from opening: the
    // reason is kept for the caller, and `m_memo` stays null.
    if (!EsisteFile(file)) {
        m_memoMancante = file;
        return;
    }
    Risultato<QByteArray> byte = LeggiFile(file);
    if (!byte) {
        m_memoIlleggibile = byte.Motivo();
        return;
    }
    auto memo = FileMemo::Da(std::move(*byte), versione);
    if (!memo) {
        m_memoIncompleto = file;
        return;
    }
    m_memo = std::make_shared<const FileMemo>(std::move(*memo));
    // The search ends at the first memo that is cut short, and the memo file stays in use for the
    // others. A table from `CampiLetti` holds no records, so there the loop does nothing.
    for (int record = 0; record < NumeroRecord() && m_memoIncompleto.isEmpty(); ++record)
        for (std::size_t indice = 0; indice < m_campi.size(); ++indice)
            if (m_campi[indice].Memo() && !m_memo->Intero(m_campi[indice], Cella(record, int(indice)))) {
                m_memoIncompleto = file;
                break;
            }
}

// Leaves the object as a table never opened, except for the path, `Tag` and the revision, which
// moves forward so that whoever remembers the old one notices the change.
void Tabella::Chiudi()
{
    m_pagina = {};
    m_memo.reset();
    m_memoMancante.clear();
    m_memoIncompleto.clear();
    m_memoIlleggibile.clear();
    m_file.reset();
    m_intestazione.clear();
    m_dati.clear();
    m_campi.clear();
    m_posizioni.clear();
    m_lunghezza = 0;
    m_primo = 0;
    m_pendenti.reset();
    ++m_revisione;
}

void Tabella::Interpreta(QByteArray byte)
{
    const IntestazioneTabella intestazione = IntestazioneIntera(m_percorso, byte, byte.size());
    AdottaIntestazione(byte.first(intestazione.Lunghezza));
    m_dati = std::move(byte.remove(0, intestazione.Lunghezza));
    // Drops the end mark and whatever follows the counted records, so that the buffer is a whole
    // number of records and `NumeroRecord` can be worked out from its size.
    m_dati.truncate(intestazione.NumeroRecord * m_lunghezza);
    ++m_revisione;
}

void Tabella::AdottaIntestazione(QByteArray intestazione)
{
    // The header must already be known to be readable: the callers pass one that
    // `IntestazioneIntera` has accepted or that was just composed.
    IntestazioneTabella letta = LeggiIntestazione(intestazione).value();
    m_intestazione = std::move(intestazione);
    m_campi = std::move(letta.Campi);
    m_lunghezza = letta.LunghezzaRecord;
    // Positions start at 1 because the first byte of a record is its deletion mark. Widths of 10
    // and 5 give 1, 11 and 16, the last being where a further field would begin.
    m_posizioni.assign(1, 1);
    for (const Campo& campo : m_campi)
        m_posizioni.push_back(m_posizioni.back() + campo.Larghezza);
}

std::optional<int> Tabella::TrovaCampo(const QString& nome) const
{
    return korvine::TrovaCampo(m_campi, nome);
}

int Tabella::Indice(const Colonna& campo) const
{
    // A position outside the table falls through to the search by name, and so ends in the error
    // below unless a field has that name.
    if (campo.Indice >= 0 && campo.Indice < std::ssize(m_campi))
        return campo.Indice;
    if (const auto indice = TrovaCampo(campo.Nome))
        return *indice;
    throw Errore(TraduciFormato("Nel file %s manca il campo %s", m_percorso, campo.Nome));
}

std::string_view Tabella::Grezzo(int record) const
{
    // Positions count from `m_primo`, which is 0 except in a piece. The product is widened first,
    // as a large table can exceed an `int`.
    const qsizetype inizio = qsizetype(record - m_primo) * m_lunghezza;
    if (record < m_primo || inizio >= m_dati.size())
        throw Errore(TraduciFormato("Nel file %s manca il record %d", m_percorso, record + 1));
    return {m_dati.constData() + inizio, std::size_t(m_lunghezza)};
}

std::string_view Tabella::Cella(int record, int campo) const
{
    // The field number is not checked here; it must come from `Indice` or from a loop over
    // `m_campi`. The record number is checked by `Grezzo`.
    return Grezzo(record).substr(m_posizioni[campo], m_campi[campo].Larghezza);
}

std::optional<QChar> Tabella::Iniziale(int record, const Colonna& campo) const
{
    const int indice = Indice(campo);
    return InizialeDellaCella(m_campi[indice], Cella(record, indice), m_pagina);
}

QString Tabella::Testo(int record, const Colonna& campo) const
{
    const int indice = Indice(campo);
    // Without a memo file the cell itself is decoded, like that of any other field.
    if (m_memo && m_campi[indice].Memo())
        return m_memo->Testo(m_campi[indice], Cella(record, indice), m_pagina);
    return TestoDellaCella(m_campi[indice], Cella(record, indice), m_pagina);
}

double Tabella::Reale(int record, const Colonna& campo) const
{
    const int indice = Indice(campo);
    return RealeDellaCella(m_campi[indice], Cella(record, indice));
}

bool Tabella::Vuota(int record, const Colonna& campo) const
{
    const int indice = Indice(campo);
    // A number of asterisks is none, as `Testo` and `Reale` read it.
    const bool numero = m_campi[indice].Tipo == 'N' || m_campi[indice].Tipo == 'F';
    return m_campi[indice].Tipo != 'I' && std::ranges::all_of(Cella(record, indice), [&](char c) {
               return c == ' ' || c == '\0' || (numero && c == '*');
           });
}

int Tabella::Intero(int record, const Colonna& campo) const
{
    using Limiti = std::numeric_limits<int>;
    // Halves round away from zero and values out of range stop at the limit: 2.5 gives 3, and
    // 3000000000 gives 2147483647. Clamping comes before the conversion, which is undefined for a
    // double that an `int` cannot hold.
    return int(std::clamp<double>(std::round(Reale(record, campo)), Limiti::min(), Limiti::max()));
}

bool Tabella::Cancellato(int record) const
{
    return Grezzo(record).front() == MarcaCancellato;
}

std::optional<int> Tabella::Trova(const std::function<bool(int)>& condizione, int da) const
{
    for (int record = da; record < NumeroRecord(); ++record)
        if (condizione(record))
            return record;
    return std::nullopt;
}

Esito Tabella::Modifica(const std::function<void()>& modifiche)
{
    return Memorizza(modifiche, nullptr, nullptr);
}

Esito Tabella::Modifica(const std::function<void()>& modifiche, const Lettura& rilettura, Esito& riletta)
{
    // An inner call stores nothing by itself, so there would be no new file to read back when it
    // returns.
    if (m_pendenti)
        throw std::logic_error("a table is read back only after a change of its own");
    return Memorizza(modifiche, &rilettura, &riletta);
}

Esito Tabella::Memorizza(const std::function<void()>& modifiche, const Lettura* rilettura, Esito* riletta)
{
    // Part of an outer change: an exception is deliberately not caught here, so that it reaches
    // the outer call, which undoes everything.
    if (m_pendenti) {
        modifiche();
        return {};
    }
    if (!Scrivibile())
        return Errore(TraduciFormato("Il file %s non è aperto in scrittura", m_percorso));
    // The open file is no longer the one at that path. The table is loaded anew and the change is
    // refused without running, because the caller decided on it from the old content.
    if (m_file->Soppiantato()) {
        const Esito riapertura = Apri(m_percorso);
        return riapertura ? Errore(TraduciFormato("Il file %s è stato sostituito mentre era aperto", m_percorso))
                          : riapertura;
    }

    // The number of records at the start separates stored records, whose changes must be tracked,
    // from those that this change adds.
    m_pendenti = Pendenti{.RecordSalvati = NumeroRecord()};
    try {
        modifiche();
        Salva(rilettura, riletta);
        return {};
    } catch (const Errore& errore) {
        // An `Errore` is an expected refusal and becomes the result; any other exception goes on
        // to the caller, but only after the content has been restored.
        Ripristina();
        return errore;
    } catch (...) {
        Ripristina();
        throw;
    }
}

void Tabella::Ripristina()
{
    m_pendenti.reset();
    // The file is the only copy of the former content, as none is kept in memory. If it cannot be
    // read either, the table is closed so that it does not show changes that were not stored.
    if (m_file && !Tenta([&] { Interpreta(m_file->Leggi()); }))
        Chiudi();
}

void Tabella::Salva(const Lettura* rilettura, Esito* riletta)
{
    // A copy, because the notes are cleared right away and the choices below still need them.
    const Pendenti fatto = InModifica();
    m_pendenti.reset();
    const bool accodati = NumeroRecord() > fatto.RecordSalvati;
    const FileBloccato& file = *m_file;
    const auto lettore = [&](const FileBloccato& da) {
        return [&da](qint64 posizione, std::span<char> byte) { return da.Leggi(posizione, byte); };
    };
    // Of the file as it now is, once all is written.
    const auto rileggiDopo = [&] {
        if (rilettura)
            *riletta = Tenta([&] { RileggiDaCapo(m_percorso, lettore(file), file.Dimensione(), *rilettura); });
    };
    // Nothing to store, so the file is not touched and the revision stays; a reading that was
    // asked for still takes place.
    if (!accodati && !fatto.Ritoccato && !fatto.Riscrivi)
        return rileggiDopo();

    ++m_revisione;
    AggiornaIntestazione(m_intestazione, NumeroRecord());
    // Any mix that is not a single patch or a pure append replaces the file, so that no failure
    // can leave half of the change in it.
    if (fatto.Riscrivi || (accodati && fatto.Ritoccato)) {
        // The new file is whole before it is made sure on the disk, and renamed after.
        FileBloccato::DuranteLaScrittura durante;
        if (rilettura)
            durante = [&](const FileBloccato& scritto) {
                *riletta =
                    Tenta([&] { RileggiDaCapo(m_percorso, lettore(scritto), scritto.Dimensione(), *rilettura); });
            };
        m_file->Sostituisci({m_intestazione, m_dati, FineFile}, durante);
        return;
    }
    // Here just one of the two cases remains: the single retouched record, or the first of the new
    // ones.
    const qsizetype inizio = qsizetype(fatto.Ritoccato.value_or(fatto.RecordSalvati)) * m_lunghezza;
    const qint64 posizione = m_intestazione.size() + inizio;
    if (!accodati) {
        m_file->Scrivi(posizione, {QByteArrayView(m_dati).sliced(inizio, m_lunghezza)});
        return rileggiDopo();
    }
    // New records count only once the header says so. Until then the end mark, which is all that some readers go by,
    // stays in place of their first byte.
    const QByteArrayView nuovi = QByteArrayView(m_dati).sliced(inizio);
    // Meanwhile the records are read back under the header still to come, and the first of them again, whole, once
    // it and the header are written.
    std::vector<std::exception_ptr> guasti;
    // Declared out here because the table prepared during the writing is needed again for the last
    // record read below.
    std::optional<Tabella> campi;
    FileBloccato::DuranteLaScrittura durante;
    // Reading during the writing is done only where a team will share the pieces; a shorter table
    // is simply read afterwards.
    if (rilettura && PezziDaLeggere(NumeroRecord()) > 1)
        durante = [&](const FileBloccato& scritto) {
            *riletta = Tenta([&] {
                campi = CampiLetti(m_percorso, m_intestazione, scritto.Dimensione());
                rilettura->Prepara(*campi, NumeroRecord());
                LeggiPezzi(*campi, lettore(scritto), *rilettura, guasti);
            });
        };
    // The end mark takes the place of the first byte of the first new record. With a header of 97
    // bytes and 10 stored records of 20, it lands at 297, where the old one was; the next two
    // calls write the true byte and then the header.
    m_file->Scrivi(posizione, {FineFile, nuovi.sliced(1), FineFile}, durante);
    m_file->Scrivi(posizione, {nuovi.first(1)});
    m_file->Scrivi(0, {m_intestazione});
    if (!durante)
        return rileggiDopo();
    // A failure in preparing leaves `guasti` without usable slots, so the steps below must not
    // run.
    if (!*riletta)
        return;
    QByteArray intestazione(m_intestazione.size(), Qt::Uninitialized);
    if (!Tenta([&] { intestazione.truncate(file.Leggi(0, intestazione)); }) || intestazione != m_intestazione)
        return rileggiDopo(); // changed meanwhile by another hand
    *riletta = Tenta([&] {
        // The piece that holds the first new record: with 40000 stored records, 40000 / 4096 gives
        // 9, which covers 36864 to 40959. If that piece has already failed, its failure stands and
        // the record is not read again.
        std::exception_ptr& guasto = guasti[fatto.RecordSalvati / RecordPerCompito];
        if (!guasto) {
            try {
                LeggiRecord(*campi, lettore(file), *rilettura, fatto.RecordSalvati, fatto.RecordSalvati + 1);
            } catch (...) {
                guasto = std::current_exception();
            }
        }
        LanciaPrimo(guasti);
    });
}

Tabella::Pendenti& Tabella::InModifica()
{
    // A `logic_error`, not an `Errore`: changing a table outside `Modifica` is a mistake in the
    // calling code, not a condition to tell the user about.
    if (!m_pendenti)
        throw std::logic_error("a table changes only inside Tabella::Modifica");
    return *m_pendenti;
}

char* Tabella::DaScrivere(int record)
{
    Pendenti& pendenti = InModifica();
    // An offset is kept, not the pointer, because `data()` may copy a shared buffer to another
    // place. `Grezzo` also refuses a record that does not exist before anything is noted.
    const qsizetype inizio = Grezzo(record).data() - m_dati.constData();
    if (record < pendenti.RecordSalvati) {
        // One stored record can be patched in place, two cannot. Touching record 5 twice leaves
        // `Riscrivi` false; touching 7 afterwards sets it. Records added by this change are not
        // noted, which is also why threads may write them.
        pendenti.Riscrivi |= pendenti.Ritoccato.value_or(record) != record;
        pendenti.Ritoccato = record;
    }
    return m_dati.data() + inizio;
}

std::span<char> Tabella::CellaDaScrivere(int record, int campo)
{
    return {DaScrivere(record) + m_posizioni[campo], std::size_t(m_campi[campo].Larghezza)};
}

int Tabella::Aggiungi(int quanti)
{
    return Aggiungi(quanti, {});
}

int Tabella::Aggiungi(int quanti, const std::function<void(int record)>& scrivi)
{
    InModifica();
    const int primo = NumeroRecord();
    if (quanti <= 0)
        return primo;
    const qsizetype inizio = m_dati.size();
    m_dati.resize(inizio + qsizetype(quanti) * m_lunghezza);
    // The new bytes are not even zeroed yet: the first touch of so many fresh pages is shared out like their writing.
    // Records beyond those stored are written without keeping account of them, so threads may share them; others are
    // written here, in order, once blanked.
    const bool inOrdine = scrivi && primo < InModifica().RecordSalvati;
    char* const nuovi = m_dati.data() + inizio;
    const auto svuota = [&](int da, int a) {
        std::fill(nuovi + qsizetype(da) * m_lunghezza, nuovi + qsizetype(a) * m_lunghezza, ' ');
        // Spaces are the blank value of text cells, but binary cells need zeros, so these are
        // filled again over the spaces.
        for (int campo = 0; campo < std::ssize(m_campi); ++campo)
            if (m_campi[campo].Binario())
                for (int record = da; record < a; ++record)
                    std::fill_n(nuovi + qsizetype(record) * m_lunghezza + m_posizioni[campo], m_campi[campo].Larghezza,
                                '\0');
        if (scrivi && !inOrdine)
            for (int record = da; record < a; ++record)
                scrivi(primo + record);
    };
    if (quanti < RecordPerSquadra)
        svuota(0, quanti);
    else
        EseguiAPezzi(quanti, RecordPerCompito, svuota);
    if (inOrdine)
        for (int record = primo; record < primo + quanti; ++record)
            scrivi(record);
    return primo;
}

void Tabella::ScriviOgniRecord(int da, int a, const std::function<void(int record)>& scrivi)
{
    // Records added by this change are written without keeping account of them, so threads may share them.
    if (a - da < RecordPerSquadra || da < InModifica().RecordSalvati) {
        for (int record = da; record < a; ++record)
            scrivi(record);
        return;
    }
    // Otherwise the first `data()` call in each thread might copy a shared buffer while the others
    // write.
    m_dati.detach(); // before the threads, which only write into it
    EseguiAPezzi(a - da, RecordPerCompito, [&](int primo, int fine) {
        for (int record = da + primo; record < da + fine; ++record)
            scrivi(record);
    });
}

void Tabella::Inserisci(int record)
{
    // The blank record is made at the end and then rotated into place: inserting at 1 in A B C
    // gives A B C _ and then A _ B C. When the place is the end, it stays a plain append.
    const int ultimo = Aggiungi();
    if (record == ultimo)
        return;
    char* posto = DaScrivere(record);
    std::rotate(posto, DaScrivere(ultimo), m_dati.data() + m_dati.size());
    InModifica().Riscrivi = true;
}

Errore Tabella::ValoreRifiutato(const QString& valore, int campo) const
{
    return Errore(TraduciFormato("Il valore %s non può essere scritto nel campo %s del file %s", valore,
                                 m_campi[campo].Nome, m_percorso));
}

void Tabella::ScriviTesto(int record, const Colonna& campo, const QString& testo)
{
    const int indice = Indice(campo);
    // The text is tried as given first and composed only if that fails. What follows only picks
    // the message: wrong value for the type, a character that the page lacks, or too many bytes.
    if (CodificaTesto(m_campi[indice], testo, CellaDaScrivere(record, indice), m_pagina))
        return;
    // A letter pasted as a base and its accents is the one letter that the page may hold.
    if (const QString composto = testo.normalized(QString::NormalizationForm_C);
        composto != testo && CodificaTesto(m_campi[indice], composto, CellaDaScrivere(record, indice), m_pagina))
        return;
    if (m_campi[indice].Tipo != 'C')
        throw ValoreRifiutato(testo, indice);
    if (const QString mancante = m_pagina.Mancante(testo); !mancante.isEmpty())
        throw Errore(TraduciFormato("Il carattere %s di %s non può essere scritto nel campo %s del file %s, che è "
                                    "nella codifica %s",
                                    mancante, testo, m_campi[indice].Nome, m_percorso, m_pagina.Nome()));
    throw Errore(TraduciFormato("Il testo %s è più lungo dei %d byte del campo %s del file %s", testo,
                                m_campi[indice].Larghezza, m_campi[indice].Nome, m_percorso));
}

void Tabella::ScriviReale(int record, const Colonna& campo, double valore)
{
    const int indice = Indice(campo);
    if (!CodificaReale(m_campi[indice], valore, CellaDaScrivere(record, indice)))
        throw ValoreRifiutato(TestoReale(valore), indice);
}

void Tabella::ScriviGrezzo(int record, std::string_view byte)
{
    if (std::ssize(byte) != m_lunghezza)
        throw std::logic_error("a raw record of another table");
    // `memmove` allows the source to lie in this table's own buffer, as it does when `Compatta`
    // moves a record down.
    std::memmove(DaScrivere(record), byte.data(), byte.size());
}

void Tabella::Cancella(int record, bool cancellato)
{
    *DaScrivere(record) = cancellato ? MarcaCancellato : ' ';
}

void Tabella::Compatta()
{
    Pendenti& pendenti = InModifica();
    int tenuti = 0;
    // Kept records slide down over deleted ones in their order; with record 1 deleted out of 0 to
    // 3, 2 goes to 1 and 3 to 2. Records before the first deleted one are not written at all.
    for (int record = 0; record < NumeroRecord(); ++record) {
        if (Cancellato(record))
            continue;
        if (tenuti != record)
            ScriviGrezzo(tenuti, Grezzo(record));
        ++tenuti;
    }
    pendenti.Riscrivi |= tenuti != NumeroRecord();
    m_dati.truncate(qsizetype(tenuti) * m_lunghezza);
}

void Tabella::Svuota()
{
    InModifica().Riscrivi = true;
    m_dati.clear();
}

std::vector<Tabella::Abbinamento> Tabella::Abbina(const Tabella& origine) const
{
    // Texts pass as they are only between tables of one code page.
    const bool stessaPagina = m_pagina.Nome() == origine.m_pagina.Nome();
    std::vector<Abbinamento> coppie;
    // Fields without a namesake, and those that cannot be edited, such as memos, get no pair and
    // keep what the destination record already holds.
    for (int campo = 0; campo < std::ssize(m_campi); ++campo)
        if (const auto omonimo = origine.TrovaCampo(m_campi[campo].Nome); omonimo && m_campi[campo].Modificabile())
            coppie.push_back({.Destinazione = campo,
                              .Origine = *omonimo,
                              .Grezzo = StessoFormato(m_campi[campo], origine.m_campi[*omonimo]) &&
                                        (stessaPagina || m_campi[campo].Tipo != 'C')});
    return coppie;
}

void Tabella::Copia(int record, const Tabella& origine, int recordOrigine, std::span<const Abbinamento> campi,
                    const AdattaTesto& adatta, const AdattaNumero& numero)
{
    for (const auto [a, da, grezzo] : campi) {
        if (grezzo) {
            std::ranges::copy(origine.Cella(recordOrigine, da), CellaDaScrivere(record, a).begin());
            continue;
        }
        // Numbers take their own path, even into a text field, because there a loss of digits must
        // be noticed; all other pairs pass through their text.
        if (m_campi[a].Numerico() || (m_campi[a].Tipo == 'C' && origine.m_campi[da].Numerico())) {
            CopiaNumero(record, a, origine, recordOrigine, da, numero);
            continue;
        }
        QString testo = origine.Testo(recordOrigine, da);
        if (m_campi[a].Tipo == 'C') {
            if (adatta)
                testo = adatta(testo, m_campi[a]);
            // `ScriviTesto` cuts to the width, which would lose the end of the text without a word.
            if (!EntraIntero(testo, m_campi[a].Larghezza, m_pagina))
                throw Errore(TraduciFormato("Il testo %s è più lungo dei %d byte del campo %s del file %s", testo,
                                            m_campi[a].Larghezza, m_campi[a].Nome, m_percorso));
        }
        ScriviTesto(record, a, testo);
    }
}

void Tabella::CopiaNumero(int record, int a, const Tabella& origine, int recordOrigine, int da,
                          const AdattaNumero& numero)
{
    const Campo& campo = m_campi[a];
    const QString prima = TagliaSpazi(origine.Testo(recordOrigine, da));
    // Three cases: a blank source gives no value, a number field is read directly, and a text is
    // parsed, which gives none when it spells no number.
    const std::optional<double> valore = prima.isEmpty()                  ? std::nullopt
                                         : origine.m_campi[da].Numerico() ? origine.Reale(recordOrigine, da)
                                                                          : LeggiReale(prima);
    if (!valore) {
        ScriviTesto(record, a, {});
    } else if (campo.Tipo != 'C') {
        ScriviReale(record, a, *valore);
    } else {
        // In a text field a number keeps the decimals that fit; one that needs more figures than that is refused.
        QString testo = prima;
        const qsizetype punto = prima.indexOf(u'.');
        // Starts with one decimal fewer than the text has: for "12.3456" that is 7 - 2 - 2 = 3.
        // For a width of 5 it tries 3 decimals, which take 6 characters, then 2, which fit.
        // Without a point the loop never runs.
        for (int decimali = punto < 0 ? -1 : int(prima.size() - punto) - 2;
             decimali >= 0 && !EntraIntero(testo, campo.Larghezza, m_pagina); --decimali)
            testo = TestoDecimali(*valore, decimali);
        if (!EntraIntero(testo, campo.Larghezza, m_pagina))
            throw ValoreRifiutato(prima, a);
        ScriviTesto(record, a, testo);
    }
    // The stored cell is read back and compared exactly, so every loss is caught whether it came
    // from rounding or from a text that is no number. A blank source has nothing to lose.
    if (prima.isEmpty() || (valore && Reale(record, a) == *valore))
        return;
    const QString dopo = TagliaSpazi(Testo(record, a));
    if (!numero)
        throw Errore(TraduciFormato("Il numero %s non entra intero nel campo %s del file %s, che lo terrebbe come %s",
                                    prima, campo.Nome, m_percorso,
                                    dopo.isEmpty() ? TraduciStringa("un valore vuoto") : dopo));
    numero(prima, dopo, campo);
}

void Tabella::CopiaRecord(int record, const Tabella& origine, int recordOrigine)
{
    Copia(record, origine, recordOrigine, Abbina(origine));
}

void Tabella::CopiaRecord(int record, const Tabella& origine, int recordOrigine, const AdattaTesto& adatta,
                          const AdattaNumero& numero)
{
    Copia(record, origine, recordOrigine, Abbina(origine), adatta, numero);
}

void Tabella::AccodaDa(const Tabella& origine, const AdattaTesto& adatta, const AdattaNumero& numero)
{
    const std::vector<Abbinamento> campi = Abbina(origine);
    const int quanti = origine.NumeroRecord();
    // All records are added at once and the fields paired once, outside the loop. The deletion
    // mark is no field, so `Copia` does not carry it and it is set separately.
    const int primo = Aggiungi(quanti);
    for (int record = 0; record < quanti; ++record) {
        Copia(primo + record, origine, record, campi, adatta, numero);
        Cancella(primo + record, origine.Cancellato(record));
    }
}

void Tabella::Ristruttura(const std::vector<Campo>& campi, const AdattaTesto& adatta, const AdattaNumero& numero)
{
    // Fields that the table already has unchanged and that can be edited skip the check, so a
    // definition that a new table could not have does not block the change.
    for (const Campo& campo : campi)
        if (!campo.Modificabile() || std::ranges::find(m_campi, campo) == m_campi.end())
            Esigi(campo.Verifica());

    InModifica().Riscrivi = true;
    Tabella vecchia;
    vecchia.AdottaIntestazione(m_intestazione);
    // The records move to a temporary table with the old layout, and this one starts again empty
    // with the new header. If a value is then refused, the exception reaches `Modifica`, which
    // reloads the file.
    vecchia.m_dati = std::exchange(m_dati, {});
    vecchia.m_pagina = m_pagina;
    QByteArray intestazione = ComponiIntestazione(campi);
    CopiaDriver(intestazione, m_intestazione); // its texts stay in their code page
    AdottaIntestazione(std::move(intestazione));
    AccodaDa(vecchia, adatta, numero);
}

} // namespace korvine
