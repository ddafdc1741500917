/*
 * Presents a table to Qt's views through `m_righe`, which gives the record number behind each row,
 * in natural or sorted order. Cell edits go through `setData` and `Scrivi` and leave the rows in
 * place; insertions and deletions go through `Modifica`, which ends with `Rigenera`. An edit of
 * the current record stays open, with `m_originale` for undoing it, until `Rigenera` closes it.
 * `m_corrente` is a row, not a record, and is -1 when there is none; observers hear of changes
 * through `Avvisa`.
 */
#include "cad/widgets/ModelloTabella.h"

#include "cad/core/Coordinate.h"
#include "cad/core/Messaggi.h"
#include "platform/Conversioni.h"
#include "platform/Tentativi.h"
#include "platform/Testo.h"

#include <QFont>

namespace korvine {

ModelloTabella::ModelloTabella(Tabella& tabella, QObject* padre) : QAbstractTableModel(padre), m_tabella(tabella)
{
    Rigenera();
}

// Starts from the natural order and lets `m_ordina` rearrange it: a result of 2, 0, 1 means that
// the first row shows record 2.
std::vector<int> ModelloTabella::CalcolaRighe() const
{
    std::vector<int> righe;
    for (int record = 0; record < m_tabella.NumeroRecord(); ++record)
        righe.push_back(record);
    if (m_ordina)
        m_ordina(righe);
    return righe;
}

/// Only new fields reset the model: otherwise a grid keeps its columns and its scrolling.
void ModelloTabella::AdottaRighe(std::vector<int> righe)
{
    const int prima = rowCount();
    const int dopo = int(righe.size());
    if (m_campi != m_tabella.Campi()) {
        beginResetModel();
        m_campi = m_tabella.Campi();
        m_righe = std::move(righe);
        endResetModel();
        return;
    }
    // Rows are announced as added or removed at the end, wherever the change was: going from 5
    // rows to 4 removes row 4. The `dataChanged` below then has the views read all the rows again.
    if (dopo > prima)
        beginInsertRows({}, prima, dopo - 1);
    else if (dopo < prima)
        beginRemoveRows({}, dopo, prima - 1);
    m_righe = std::move(righe);
    if (dopo > prima)
        endInsertRows();
    else if (dopo < prima)
        endRemoveRows();
    if (dopo > 0)
        Q_EMIT dataChanged(index(0, 0), index(dopo - 1, columnCount() - 1));
}

void ModelloTabella::Rigenera()
{
    // The order may name a field that is gone.
    if (m_campi != m_tabella.Campi() && !Tenta([&] { CalcolaRighe(); }))
        m_ordina = {};
    // The old record and row are noted while `m_righe` still matches `m_corrente`. The record is
    // then looked for in the new order; if it is gone, the same row is kept within range, so row 9
    // becomes 8 when 9 rows are left, and an empty table gives -1.
    const int record = RecordCorrente().value_or(-1);
    const int riga = m_corrente;
    m_inModifica = false;
    m_revisione = m_tabella.Revisione();
    m_corrente = -1;
    AdottaRighe(CalcolaRighe());

    const auto trovata = std::ranges::find(m_righe, record);
    m_corrente =
        trovata != m_righe.end() ? int(trovata - m_righe.begin()) : std::min(std::max(riga, 0), rowCount() - 1);
    Avvisa();
}

namespace {

/// The decimals that a numeric field keeps of what is typed into it.
int DecimaliTenuti(const Campo& campo)
{
    switch (campo.Tipo) {
    case 'I': return 0;
    case 'Y': return 4;
    default: return campo.Decimali;
    }
}

/// A typed number with more decimals than its field keeps would be stored rounded: it is refused instead, as a
/// number too wide for the field is.
QString ReclamoDecimali(const Campo& campo, const QString& testo)
{
    // An empty result means no complaint. Text that does not read as a number is let through here.
    if (!campo.Numerico())
        return {};
    const std::optional<double> numero = LeggiMisura(testo);
    if (!numero)
        return {};
    const int decimali = DecimaliTenuti(campo);
    // Rounds to the kept decimals and compares: with 2 decimals, 1.25 comes back equal and passes,
    // while 1.234 comes back as 1.23 and is refused.
    if (LeggiMisura(QString::number(*numero, 'f', decimali)) == numero)
        return {};
    return TraduciFormato("Il campo %s tiene %d decimali: %s non vi entra senza essere arrotondato", campo.Nome,
                          decimali, TagliaSpazi(testo));
}

} // namespace

// Notes the revision after the model's own write, so that a different one later means that someone
// else changed the table. It does not rebuild the rows, which lets an edit stay open.
bool ModelloTabella::Scrivi(const std::function<void()>& modifiche)
{
    const Esito esito = m_tabella.Modifica(modifiche);
    m_revisione = m_tabella.Revisione();
    if (!esito)
        MostraErrore(esito.Motivo());
    return bool(esito);
}

// Rebuilds the rows even after a failure, so that they match the table in either case.
bool ModelloTabella::Modifica(const std::function<void()>& modifiche)
{
    const bool riuscita = Scrivi(modifiche);
    Rigenera();
    return riuscita;
}

std::optional<int> ModelloTabella::RecordCorrente() const
{
    return m_corrente < 0 ? std::nullopt : std::optional(m_righe[m_corrente]);
}

// Brings the row into range, so 9 in a table of 5 rows means 4, and does nothing if that row is
// already current. Leaving a record under edit rebuilds the rows: this closes the edit, puts the
// changed record in its sorted place and finds the new current record again by number.
void ModelloTabella::VaiARiga(int riga)
{
    if (m_righe.empty())
        return;
    const int meta = std::clamp(riga, 0, rowCount() - 1);
    if (std::exchange(m_corrente, meta) == meta)
        return;
    if (m_inModifica)
        Rigenera();
    else
        Avvisa();
}

bool ModelloTabella::VaiARecord(int record)
{
    const auto riga = std::ranges::find(m_righe, record);
    if (riga == m_righe.end())
        return false;
    VaiARiga(int(riga - m_righe.begin()));
    return true;
}

void ModelloTabella::sort(int campo, Qt::SortOrder verso)
{
    // A column out of range removes the sorting and restores the natural order.
    if (campo < 0 || campo >= columnCount()) {
        m_ordina = {};
        Rigenera();
        return;
    }
    // The order holds the field's name and not its position, so it still applies if the fields are
    // rearranged. Numbers and dates are compared by value: as text, 10 would come before 9.
    const QString nome = m_campi[campo].Nome;
    if (m_campi[campo].Numerico())
        OrdinaPer([this, nome](int record) { return m_tabella.Reale(record, nome); }, verso);
    else if (m_campi[campo].Tipo == 'D')
        OrdinaPer([this, nome](int record) { return LeggiData(m_tabella.Testo(record, nome)); }, verso);
    else
        OrdinaPer([this, nome](int record) { return m_tabella.Testo(record, nome); }, verso);
}

void ModelloTabella::ImpostaSolaLettura(bool solaLettura)
{
    m_solaLettura = solaLettura;
    Rigenera();
}

void ModelloTabella::AggiungiRecord(int record)
{
    if (!Modificabile())
        return;
    // The caller's hook runs inside the same change as the insertion, so both succeed or fail
    // under one result.
    const bool aggiunto = Modifica([&] {
        m_tabella.Inserisci(record);
        if (AllInserimento)
            AllInserimento(record);
    });
    if (aggiunto && VaiARecord(record)) {
        // Must follow `Modifica`, whose `Rigenera` clears the flag. The empty `m_originale` marks
        // a new record, which `AnnullaModifiche` deletes instead of restoring.
        m_inModifica = true;
        m_originale.clear();
        Avvisa();
    }
}

// Inserts at the current record's number, a position that means nothing in a sorted view, hence
// the refusal. Without a current record the new one goes at the end.
void ModelloTabella::Inserisci()
{
    if (Ordinato() && RecordCorrente())
        MostraMessaggio(TraduciStringa("L'archivio risulta indicizzato: inserimento non possibile."));
    else
        AggiungiRecord(RecordCorrente().value_or(m_tabella.NumeroRecord()));
}

void ModelloTabella::Accoda()
{
    AggiungiRecord(m_tabella.NumeroRecord());
}

void ModelloTabella::Cancella()
{
    // Without a `ConfermaCancellazione` hook the record is deleted with no question.
    if (Modificabile() && RecordCorrente() && (!ConfermaCancellazione || ConfermaCancellazione()))
        EliminaCorrente();
}

// `Rigenera` looks for the old record number, which a sorted view may show in another row. The row
// noted beforehand is therefore set again, and brought into range if it was the last.
void ModelloTabella::EliminaCorrente()
{
    const int riga = m_corrente;
    Modifica([&] {
        m_tabella.Cancella(RecordDellaRiga(riga));
        m_tabella.Compatta();
    });
    VaiARiga(riga);
}

// Writes nothing, since `setData` has already stored each cell; it closes the edit and sorts the
// record into place.
void ModelloTabella::Memorizza()
{
    if (m_inModifica)
        Rigenera();
}

// Has three outcomes: with no open edit, or after a foreign change, it just reloads; a new record
// is deleted; an existing one gets back the raw content saved before its first change.
void ModelloTabella::AnnullaModifiche()
{
    // After a change by someone else, the record under that number may be another one.
    if (!m_inModifica || m_revisione != m_tabella.Revisione())
        Rigenera();
    else if (m_originale.empty())
        EliminaCorrente();
    else
        Modifica([&] { m_tabella.ScriviGrezzo(RecordDellaRiga(m_corrente), m_originale); });
}

void ModelloTabella::ImpostaTitolo(const QString& campo, const QString& titolo)
{
    // Titles are kept under the upper-case name, the same form in which `headerData` looks them
    // up.
    m_titoli[ConvertiMaiuscolo(campo)] = titolo;
    if (!m_campi.empty())
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void ModelloTabella::AlCambio(QObject* contesto, std::function<void()> azione)
{
    m_osservatori.push_back({contesto, std::move(azione)});
}

void ModelloTabella::Avvisa()
{
    // Goes through a copy, because an action may register another observer and so reallocate the
    // list during the loop.
    for (const Osservatore& osservatore : std::vector(m_osservatori))
        if (osservatore.Contesto)
            osservatore.Azione();
}

int ModelloTabella::rowCount(const QModelIndex& padre) const
{
    return padre.isValid() ? 0 : int(m_righe.size());
}

int ModelloTabella::columnCount(const QModelIndex& padre) const
{
    return padre.isValid() ? 0 : int(m_campi.size());
}

/// A grid may paint between a change of the table and `Rigenera`, as under a message box.
bool ModelloTabella::Valida(const QModelIndex& cella) const
{
    return cella.isValid() && cella.row() < rowCount() && m_righe[cella.row()] < m_tabella.NumeroRecord() &&
           cella.column() < std::ssize(m_tabella.Campi());
}

QVariant ModelloTabella::data(const QModelIndex& cella, int ruolo) const
{
    if (!Valida(cella))
        return {};
    const int record = m_righe[cella.row()];
    // The caller's hook comes first for every role, text included; an invalid value from it means
    // the default below.
    if (const QVariant proprio = Aspetto ? Aspetto(record, cella.column(), ruolo) : QVariant(); proprio.isValid())
        return proprio;
    if (ruolo == Qt::DisplayRole || ruolo == Qt::EditRole)
        return m_tabella.Testo(record, cella.column());
    if (ruolo == Qt::TextAlignmentRole)
        return int(Qt::AlignVCenter | (m_tabella.Campi()[cella.column()].Numerico() ? Qt::AlignRight : Qt::AlignLeft));
    if (ruolo == Qt::FontRole && m_tabella.Cancellato(record)) {
        QFont barrato;
        barrato.setStrikeOut(true);
        return barrato;
    }
    return {};
}

QVariant ModelloTabella::headerData(int sezione, Qt::Orientation verso, int ruolo) const
{
    if (verso == Qt::Vertical || sezione < 0 || sezione >= columnCount())
        return QAbstractTableModel::headerData(sezione, verso, ruolo);
    const Campo& campo = m_campi[sezione];
    if (ruolo == Qt::TextAlignmentRole)
        return int(Qt::AlignVCenter | (campo.Numerico() ? Qt::AlignRight : Qt::AlignLeft));
    return ruolo == Qt::DisplayRole ? m_titoli.value(ConvertiMaiuscolo(campo.Nome), campo.Nome) : QVariant();
}

Qt::ItemFlags ModelloTabella::flags(const QModelIndex& cella) const
{
    const bool modificabile = Valida(cella) && Modificabile() && m_tabella.Campi()[cella.column()].Modificabile();
    return QAbstractTableModel::flags(cella).setFlag(Qt::ItemIsEditable, modificabile);
}

bool ModelloTabella::setData(const QModelIndex& cella, const QVariant& valore, int ruolo)
{
    if (ruolo != Qt::EditRole || !flags(cella).testFlag(Qt::ItemIsEditable))
        return false;
    const int record = m_righe[cella.row()];
    QString testo = valore.toString();
    const Campo& campo = m_tabella.Campi()[cella.column()];
    // The comma becomes a point before the comparison, so typing "1,5" over "1.5" counts as no
    // change and opens no edit.
    if (campo.Numerico())
        testo.replace(u',', u'.');
    if (testo == m_tabella.Testo(record, cella.column()))
        return true;
    QString reclamo = ReclamoDecimali(campo, testo);
    if (reclamo.isEmpty() && ReclamoTesto)
        reclamo = ReclamoTesto(cella.column(), testo);
    if (!reclamo.isEmpty()) {
        MostraErrore(reclamo);
        return false;
    }

    // May close the edit of another record and reorder the rows, so from here on the code uses
    // `record` and no longer the row of `cella`.
    VaiARecord(record);
    // Copied before the write, which replaces the record's content.
    std::string prima(m_tabella.Grezzo(record));
    if (!Scrivi([&] { m_tabella.ScriviTesto(record, cella.column(), testo); }))
        return false;
    // Only the first change of an edit saves the original; later ones would save a half-edited
    // record. For a new record the flag is already set, so `m_originale` stays empty.
    if (RecordCorrente() == record && !std::exchange(m_inModifica, true))
        m_originale = std::move(prima);
    Q_EMIT dataChanged(index(m_corrente, 0), index(m_corrente, columnCount() - 1));
    Avvisa();
    return true;
}

} // namespace korvine
