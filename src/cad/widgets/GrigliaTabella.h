// The grid over an open table. Its current row and the model's current record follow each other.
#pragma once

#include "cad/widgets/ModelloTabella.h"

#include <QTableView>

namespace korvine {

/// Names, titles and prefixes are compared trimmed and in any case. When the table's fields change, every column
/// shows again.
class GrigliaTabella : public QTableView {
public:
    explicit GrigliaTabella(ModelloTabella& modello);

    ModelloTabella& Modello() const { return m_modello; }

    void NascondiColonne(const QStringList& campi);
    void MostraColonne(const QStringList& campi);
    void MostraColonneTitolo(const QStringList& titoli);
    void NascondiColonnePrefisso(const QString& prefisso);
    void NascondiTutteLeColonne();
    void MostraTutteLeColonne();
    /// Gives each column the width of its title and of its first values.
    void AdattaColonne();

    /// After an import: shows the table as it now is, from its first row.
    void AggiornaGrigliaTabella();

    bool InScrittura() const { return state() == EditingState; }
    /// Closes the editor of the current cell, if it is open.
    void ConcludiScrittura(bool memorizza = true);

protected:
    void currentChanged(const QModelIndex& corrente, const QModelIndex& precedente) override;

private:
    void ImpostaVisibili(bool visibili, const std::function<bool(int)>& scelta);
    QString NomeCampo(int colonna) const;
    void SeguiModello();

    ModelloTabella& m_modello;
};

} // namespace korvine
