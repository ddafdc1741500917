// A list with columns and pictures, of which several rows can be selected.
#pragma once

#include "cad/core/RecordLibrerie.h"
#include "cad/widgets/Elemento.h"

#include <QTreeWidget>

namespace korvine {

class ElencoMultiplo : public QTreeWidget {
public:
    /// Without headings it has one column. `larghezze` are in digits; the last column takes what is left.
    explicit ElencoMultiplo(const Didascalie& voci = {}, const std::vector<int>& larghezze = {});

    /// Adds or drops rows at the end.
    void ImpostaRighe(int righe);
    /// In ascending order.
    std::vector<int> Selezionate() const;
    /// The selected row, when there is exactly one.
    std::optional<int> Unica() const;
    void SelezionaSe(const std::function<bool(int)>& condizione);
    /// Selects that row alone and brings it into sight.
    void VaiA(int riga)
    {
        setCurrentItem(topLevelItem(riga), 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    void MostraCampione(int riga, int colonna, const InfoTipoLinea& tipo, int larghezza, QColor colore = Qt::black);

    Azione AllaSelezione;

protected:
    void selectionChanged(const QItemSelection& aggiunte, const QItemSelection& tolte) override;
};

} // namespace korvine
