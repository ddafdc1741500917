/*
 * Shows the column definitions found in the report's lines and writes ticks and drags straight
 * back into those lines. A press notes the row, and a release over another row moves the column
 * and rebuilds the list.
 */
#include "cad/printing/ui/ListaColonne.h"

#include "cad/printing/LineeReport.h"

#include <QMouseEvent>

namespace korvine {

ListaColonne::ListaColonne(QStringList& linee) : m_linee(linee)
{
    setSpacing(2);
    connect(this, &QListWidget::itemChanged, this, [this](const QListWidgetItem* voce) {
        MostraColonna(m_linee, row(voce), voce->checkState() == Qt::Checked);
    });
}

void ListaColonne::Ricarica()
{
    clear();
    for (const QString& linea : DefinizioniColonne(m_linee)) {
        const DefinizioneColonna definizione(linea);
        auto* voce = new QListWidgetItem(definizione.Titolo());
        // Set before the item joins the list, so filling it does not raise `itemChanged` and write
        // the lines again.
        voce->setCheckState(definizione.Spuntata() ? Qt::Checked : Qt::Unchecked);
        addItem(voce);
    }
}

void ListaColonne::mousePressEvent(QMouseEvent* evento)
{
    m_trascinata = evento->button() == Qt::LeftButton ? indexAt(evento->pos()).row() : -1;
    QListWidget::mousePressEvent(evento);
}

void ListaColonne::mouseMoveEvent(QMouseEvent* evento)
{
    if (m_trascinata >= 0 && indexAt(evento->pos()).row() != m_trascinata)
        viewport()->setCursor(Qt::ClosedHandCursor);
    QListWidget::mouseMoveEvent(evento);
}

void ListaColonne::mouseReleaseEvent(QMouseEvent* evento)
{
    QListWidget::mouseReleaseEvent(evento);
    viewport()->unsetCursor();
    const int colonna = std::exchange(m_trascinata, -1);
    const int bersaglio = indexAt(evento->pos()).row();
    if (colonna < 0 || bersaglio < 0 || bersaglio == colonna)
        return;
    SpostaColonna(m_linee, colonna, bersaglio);
    Ricarica();
    // Keeps the moved column selected: dragged from row 1 to 4 it is selected at 3, from 4 to 1 at
    // 1.
    setCurrentRow(colonna < bersaglio ? bersaglio - 1 : bersaglio);
}

} // namespace korvine
