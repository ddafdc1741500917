// An open table as grids and navigators see it: rows in some order, a current record, and editing.
#pragma once

#include "platform/Tabella.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QPointer>

#include <algorithm>

namespace korvine {

/// Columns are the table's fields; rows are the records that pass the filter, in the chosen order.
/// An edited cell is in the file at once, so closing a window loses nothing; until the current record changes or
/// `Memorizza` is called, `AnnullaModifiche` takes the row back. Failures are shown to the user.
class ModelloTabella : public QAbstractTableModel {
public:
    /// The table outlives the model. Whoever changes, opens or closes it by other means then calls `Rigenera`.
    explicit ModelloTabella(Tabella& tabella, QObject* padre = nullptr);

    const Tabella& Dati() const { return m_tabella; }
    /// Catches up with the table; the current record keeps its number.
    void Rigenera();
    /// `Tabella::Modifica`, then `Rigenera`. Grids and hooks see nothing of the steps between.
    bool Modifica(const std::function<void()>& modifiche);

    int RecordDellaRiga(int riga) const { return m_righe.at(riga); }
    /// The records that show, in their order.
    const std::vector<int>& Righe() const { return m_righe; }
    /// -1, like no current record, only when there are no rows.
    int RigaCorrente() const { return m_corrente; }
    std::optional<int> RecordCorrente() const;
    /// A row beyond either end stands for that end.
    void VaiARiga(int riga);
    /// False when there is no such record.
    bool VaiARecord(int record);

    /// Orders by what `chiave` gives for each record; equal keys stay in record order.
    template <class Chiave>
    void OrdinaPer(Chiave chiave, Qt::SortOrder verso = Qt::AscendingOrder);
    /// Orders by a field or, for a negative one, by record number.
    void sort(int campo, Qt::SortOrder verso = Qt::AscendingOrder) override;
    bool Ordinato() const { return bool(m_ordina); }

    bool Modificabile() const { return !m_solaLettura && m_tabella.Scrivibile(); }
    void ImpostaSolaLettura(bool solaLettura);
    /// A blank record before the current one; refused while the rows are ordered.
    void Inserisci();
    void Accoda();
    /// Removes the current record for good.
    void Cancella();
    bool InModifica() const { return m_inModifica; }
    void Memorizza();
    void AnnullaModifiche();

    /// A translated heading in place of the field's name.
    void ImpostaTitolo(const QString& campo, const QString& titolo);
    /// Runs after every change of the current record, of the rows or of the editing state, while `contesto` lives.
    void AlCambio(QObject* contesto, std::function<void()> azione);

    /// Fills in a new record, as part of the change that adds it.
    std::function<void(int record)> AllInserimento;
    /// False keeps the record.
    std::function<bool()> ConfermaCancellazione;
    /// The complaint about a text typed into a field, by the field's number; an empty one, or none set, takes it.
    std::function<QString(int campo, const QString& testo)> ReclamoTesto;
    /// A cell's colours, font or shown text, by Qt role; an invalid value leaves the usual one.
    std::function<QVariant(int record, int campo, int ruolo)> Aspetto;

    int rowCount(const QModelIndex& padre = {}) const override;
    int columnCount(const QModelIndex& padre = {}) const override;
    QVariant data(const QModelIndex& cella, int ruolo = Qt::DisplayRole) const override;
    QVariant headerData(int sezione, Qt::Orientation verso, int ruolo = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& cella) const override;
    bool setData(const QModelIndex& cella, const QVariant& valore, int ruolo = Qt::EditRole) override;

private:
    struct Osservatore {
        QPointer<QObject> Contesto;
        std::function<void()> Azione;
    };

    bool Valida(const QModelIndex& cella) const;
    bool Scrivi(const std::function<void()>& modifiche);
    std::vector<int> CalcolaRighe() const;
    void AdottaRighe(std::vector<int> righe);
    void AggiungiRecord(int record);
    void EliminaCorrente();
    void Avvisa();

    Tabella& m_tabella;
    std::vector<Campo> m_campi;
    std::vector<int> m_righe;
    int m_corrente = -1;
    bool m_solaLettura = false;
    bool m_inModifica = false;
    /// The current record before its edits; empty when it is new.
    std::string m_originale;
    /// Of the table, when the model last looked.
    quint64 m_revisione = 0;
    std::function<void(std::vector<int>&)> m_ordina;
    QHash<QString, QString> m_titoli;
    std::vector<Osservatore> m_osservatori;
};

template <class Chiave>
void ModelloTabella::OrdinaPer(Chiave chiave, Qt::SortOrder verso)
{
    m_ordina = [chiave, verso](std::vector<int>& righe) {
        std::vector<std::pair<std::invoke_result_t<Chiave, int>, int>> voci;
        for (const int record : righe)
            voci.emplace_back(chiave(record), record);
        std::stable_sort(voci.begin(), voci.end(), [verso](const auto& a, const auto& b) {
            return verso == Qt::AscendingOrder ? a.first < b.first : b.first < a.first;
        });
        std::ranges::transform(voci, righe.begin(), [](const auto& voce) { return voce.second; });
    };
    Rigenera();
}

} // namespace korvine
