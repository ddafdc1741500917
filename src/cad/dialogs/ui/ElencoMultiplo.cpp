#include "cad/dialogs/ui/ElencoMultiplo.h"

#include "cad/widgets/CampioneTipoLinea.h"

#include <QPainter>

namespace korvine {

ElencoMultiplo::ElencoMultiplo(const Didascalie& voci, const std::vector<int>& larghezze)
{
    setHeaderLabels(voci);
    setHeaderHidden(voci.isEmpty());
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(ExtendedSelection);
    // A pale selection, on which the dark icons and samples still show.
    setStyleSheet("QTreeView { outline: 0; } QTreeView::item { padding: 3px 2px; border: 0; }"
                  "QTreeView::item:selected { background: #cae3ff; color: black; }");
    for (int i = 0; i < std::ssize(larghezze); ++i)
        setColumnWidth(i, larghezze[i] * fontMetrics().horizontalAdvance('0'));
}

void ElencoMultiplo::ImpostaRighe(int righe)
{
    while (topLevelItemCount() > righe)
        delete takeTopLevelItem(topLevelItemCount() - 1);
    while (topLevelItemCount() < righe)
        addTopLevelItem(new QTreeWidgetItem);
}

std::vector<int> ElencoMultiplo::Selezionate() const
{
    std::vector<int> righe;
    for (const QModelIndex& indice : selectionModel()->selectedRows())
        righe.push_back(indice.row());
    std::ranges::sort(righe);
    return righe;
}

std::optional<int> ElencoMultiplo::Unica() const
{
    const std::vector<int> righe = Selezionate();
    return righe.size() == 1 ? std::optional(righe.front()) : std::nullopt;
}

void ElencoMultiplo::SelezionaSe(const std::function<bool(int)>& condizione)
{
    QItemSelection scelte;
    for (int i = 0; i < topLevelItemCount(); ++i)
        if (condizione(i))
            scelte.select(model()->index(i, 0), model()->index(i, columnCount() - 1));
    selectionModel()->select(scelte, QItemSelectionModel::ClearAndSelect);
}

void ElencoMultiplo::MostraCampione(int riga, int colonna, const InfoTipoLinea& tipo, int larghezza, QColor colore)
{
    constexpr int altezza = 16;
    QPixmap campione(QSize(larghezza, altezza) * devicePixelRatioF());
    campione.setDevicePixelRatio(devicePixelRatioF());
    campione.fill(Qt::transparent);
    QPainter pittore(&campione);
    pittore.setPen(colore);
    DisegnaCampioneTipoLinea(pittore, tipo, {0, altezza / 2}, larghezza - 4);
    pittore.end();
    topLevelItem(riga)->setData(colonna, Qt::DecorationRole, campione);
}

void ElencoMultiplo::selectionChanged(const QItemSelection& aggiunte, const QItemSelection& tolte)
{
    QTreeWidget::selectionChanged(aggiunte, tolte);
    if (AllaSelezione)
        AllaSelezione();
}

} // namespace korvine
