/*
 * Implements an editable table whose columns come from a text description and whose rows are
 * changed by keys, a right-button drag or a menu. The constructor fills m_colonne, and the first
 * show sets widths, current cell and window title. From then on each change of the current cell
 * checks the number in the cell just left and refreshes the title. Deleting rows suspends that
 * check through m_cambiaRighe. Rows travel through the clipboard as a flat run of cells, cut into
 * rows again by the column count.
 */
#include "cad/widgets/VXGrid.h"

#include "cad/core/MessaggiFissi.h"
#include "platform/Conversioni.h"
#include "platform/Testo.h"
#include "platform/Traduttore.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>

namespace korvine {
namespace {

constexpr QChar SeparatoreCelle = u'§';

class AllineatoADestra : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void initStyleOption(QStyleOptionViewItem* opzioni, const QModelIndex& cella) const override
    {
        QStyledItemDelegate::initStyleOption(opzioni, cella);
        opzioni->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
    }
};

/// Each cell ends with the separator.
QStringList CelleNegliAppunti()
{
    // "a§b§" splits into "a", "b" and an empty tail, which is dropped. Text without a separator is
    // a single piece, so nothing remains and the menu disables pasting.
    QStringList celle = QApplication::clipboard()->text().split(SeparatoreCelle);
    celle.removeLast();
    return celle;
}

} // namespace

TVXGrid::TVXGrid(const QString& colonne) : QTableWidget(1, 0)
{
    setSelectionMode(SingleSelection);
    setContextMenuPolicy(Qt::PreventContextMenu);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    for (const QString& descrizione : colonne.split(SeparatoreCelle)) {
        const int colonna = ConvertiIntero(CampoStringa(descrizione, 1)) - 1;
        // Column numbers count from 1 in the description; entries without a positive number are
        // skipped.
        if (colonna < 0)
            continue;
        setColumnCount(std::max(columnCount(), colonna + 1));
        // Kept as long as the table is wide, since ControllaCella looks up a format for any
        // column. Numbers left out get a default entry with no type and no set width.
        m_colonne.resize(columnCount());
        setHorizontalHeaderItem(colonna, new QTableWidgetItem(CampoStringa(descrizione, 2).replace(u';', u'\n')));
        const QString tipo = ConvertiMaiuscolo(TagliaSpazi(CampoStringa(descrizione, 4)));
        // "3,Peso;kg,20,R;2" describes column 2 counted from 0, with a title on two lines, 20
        // percent of the width, type R and 2 decimals.
        m_colonne[colonna] = {.Larghezza = ConvertiIntero(CampoStringa(descrizione, 3)),
                              .Tipo = tipo.isEmpty() ? QChar() : tipo.front(),
                              .Decimali = LeggiIntero(tipo.section(u';', 1)).value_or(1)};
        if (QStringView(u"RID").contains(m_colonne[colonna].Tipo))
            setItemDelegateForColumn(colonna, new AllineatoADestra(this));
    }
    // The row count in the title can change while the current cell does not, so currentChanged
    // alone would miss it.
    connect(model(), &QAbstractItemModel::rowsInserted, this, [this] { AggiornaTitolo(); });
    connect(model(), &QAbstractItemModel::rowsRemoved, this, [this] { AggiornaTitolo(); });
}

QString TVXGrid::Cella(int riga, int colonna) const
{
    return model()->index(riga, colonna).data().toString();
}

void TVXGrid::ImpostaCella(int riga, int colonna, const QString& testo)
{
    model()->setData(model()->index(riga, colonna), testo);
}

void TVXGrid::showEvent(QShowEvent* evento)
{
    QTableWidget::showEvent(evento);
    // Only the first show lays out the grid; later ones keep the user's widths and current cell.
    if (std::exchange(m_disposta, true))
        return;
    DisponiColonne();
    // Keeps what stands before the first "-", so a title that already ends in " - Linea 1/3" does
    // not gather a second suffix.
    Titolo = (Titolo.isEmpty() ? window()->windowTitle() : Titolo).section(u'-', 0, 0).trimmed();
    setCurrentCell(0, 0);
    setFocus();
    AggiornaTitolo();
}

void TVXGrid::DisponiColonne()
{
    // Brings the viewport up to date with the headers before its width is shared out. In 600
    // pixels a width of 15 gives 90, -80 gives 80, and 0 leaves the default.
    updateGeometries();
    const int spazio = viewport()->width();
    for (int colonna = 0; colonna < std::ssize(m_colonne); ++colonna)
        if (const int larghezza = m_colonne[colonna].Larghezza; larghezza != 0)
            setColumnWidth(colonna, larghezza < 0 ? -larghezza : spazio * larghezza / 100);
}

void TVXGrid::AggiornaTitolo()
{
    if (!m_disposta)
        return;
    bool bianca = true;
    for (int colonna = 0; colonna < columnCount(); ++colonna)
        bianca &= QStringList{"", "0"}.contains(TagliaSpazi(Cella(0, colonna)));
    // Once empty, a single row stays so while it is typed in. A second row ends this, and going
    // back to one row restores it only if that row holds nothing but blanks and "0".
    m_vuota = rowCount() == 1 && (m_vuota || bianca);
    window()->setWindowTitle(m_vuota ? QString(Titolo + " - " + TraduciPerModulo("Vuoto"))
                                     : TraduciFormato("%s - Linea %s/%s", Titolo, currentRow() + 1, rowCount()));
}

void TVXGrid::currentChanged(const QModelIndex& corrente, const QModelIndex& precedente)
{
    QTableWidget::currentChanged(corrente, precedente);
    // While rows are being deleted the cell left may belong to one of them, and checking it would
    // beep or write for nothing.
    if (precedente.isValid() && !m_cambiaRighe)
        ControllaCella(precedente.row(), precedente.column());
    AggiornaTitolo();
}

void TVXGrid::ControllaCella(int riga, int colonna)
{
    const Colonna& formato = m_colonne.at(colonna);
    if (formato.Tipo != u'R' && formato.Tipo != u'I')
        return;
    // "3,5" is checked as "3.5". An invalid entry becomes 0 with a beep, an empty one is not
    // beeped at.
    const QString testo = TagliaSpazi(Cella(riga, colonna)).replace(u',', u'.');
    const bool valido = formato.Tipo == u'R' ? VerificaReale(testo) : VerificaIntero(testo);
    if (!valido && !testo.isEmpty())
        QApplication::beep();
    const QString numero = valido ? testo : "0";
    ImpostaCella(riga, colonna, formato.Tipo == u'R' ? TestoDecimali(ConvertiReale(numero), formato.Decimali) : numero);
}

void TVXGrid::keyPressEvent(QKeyEvent* evento)
{
    const int riga = std::max(currentRow(), 0);
    if (evento->key() == Qt::Key_Insert) {
        // The new row takes the place of the current one, which moves down.
        insertRow(riga);
        setCurrentCell(riga, currentColumn());
    } else if (evento->key() == Qt::Key_Delete && evento->modifiers() & Qt::ControlModifier) {
        CancellaRighe(riga, riga, TraduciStringa("Cancellare la linea corrente?"));
    } else if (evento->key() == Qt::Key_Down && evento->modifiers() & Qt::ShiftModifier && riga == rowCount() - 1) {
        insertRow(riga + 1);
        setCurrentCell(riga + 1, currentColumn());
    } else if (evento->key() == Qt::Key_F3) {
        MostraMenuRighe(riga, riga, viewport()->mapToGlobal(visualRect(currentIndex()).bottomLeft()));
    } else {
        QTableWidget::keyPressEvent(evento);
    }
}

void TVXGrid::mousePressEvent(QMouseEvent* evento)
{
    m_ancora = MulSel && evento->button() == Qt::RightButton ? indexAt(evento->pos()) : QModelIndex();
    QTableWidget::mousePressEvent(evento);
}

void TVXGrid::mouseMoveEvent(QMouseEvent* evento)
{
    if (!m_ancora.isValid())
        QTableWidget::mouseMoveEvent(evento);
    else if (const QModelIndex cella = indexAt(evento->pos()); cella.isValid() && cella != m_ancora)
        selectionModel()->select(QItemSelection(m_ancora, cella),
                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TVXGrid::mouseReleaseEvent(QMouseEvent* evento)
{
    const QModelIndex ancora = std::exchange(m_ancora, {});
    const QModelIndex cella = indexAt(evento->pos());
    // A drag upwards from row 5 to row 2 still gives the range 2 to 5. Released on its starting
    // cell or outside the cells, it just makes that cell current.
    if (!ancora.isValid())
        QTableWidget::mouseReleaseEvent(evento);
    else if (cella.isValid() && cella != ancora)
        MostraMenuRighe(std::min(ancora.row(), cella.row()), std::max(ancora.row(), cella.row()),
                        evento->globalPosition().toPoint());
    else
        setCurrentIndex(ancora);
}

void TVXGrid::MostraMenuRighe(int prima, int ultima, QPoint dove)
{
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // popup returns at once, so the actions run after this method has ended and have to hold the
    // row numbers by value.
    const auto cancella = [=, this] {
        CancellaRighe(prima, ultima, TraduciStringa("Cancellare le linee selezionate?"));
    };
    const bool daIncollare = !CelleNegliAppunti().isEmpty();
    menu->addAction(TraduciDizionario("Canc&ella righe"), cancella);
    menu->addAction(TraduciDizionario("&Taglia righe in Appunti"), [=, this] {
        // Copying has to come first, while the rows still exist.
        CopiaRighe(prima, ultima);
        cancella();
    });
    menu->addAction(TraduciDizionario("&Copia righe in Appunti"), [=, this] { CopiaRighe(prima, ultima); });
    menu->addAction(TraduciDizionario("&Appendi righe da Appunti"), [this] { IncollaRighe(rowCount()); })
        ->setEnabled(daIncollare);
    menu->addAction(TraduciDizionario("&Inserisci righe da Appunti"), [=, this] { IncollaRighe(prima); })
        ->setEnabled(daIncollare && prima == ultima);
    menu->addSeparator();
    menu->addAction(TraduciDizionario("&Annulla"));
    // Takes back the selection of whole rows left by the drag, whether or not a command was
    // chosen.
    connect(menu, &QMenu::aboutToHide, this,
            [this] { selectionModel()->select(currentIndex(), QItemSelectionModel::ClearAndSelect); });
    menu->popup(dove);
}

void TVXGrid::CancellaRighe(int prima, int ultima, const QString& domanda)
{
    if (ConfCanc && MostraMessaggioFisso(domanda, Pulsanti::OkAnnulla) != Risposta::Ok)
        return;
    const QScopedValueRollback cambia(m_cambiaRighe, true);
    // Read before the removal, because deleting all rows leaves no current cell.
    const int colonna = std::max(currentColumn(), 0);
    model()->removeRows(prima, ultima - prima + 1);
    // The grid keeps at least one row. Deleting rows 3 and 4 of five leaves three, and the current
    // row becomes min(3, 2) = 2.
    setRowCount(std::max(rowCount(), 1));
    setCurrentCell(std::min(prima, rowCount() - 1), colonna);
}

void TVXGrid::CopiaRighe(int prima, int ultima) const
{
    QString testo;
    for (int riga = prima; riga <= ultima; ++riga)
        for (int colonna = 0; colonna < columnCount(); ++colonna)
            testo += Cella(riga, colonna) + SeparatoreCelle;
    QApplication::clipboard()->setText(testo);
}

void TVXGrid::IncollaRighe(int riga)
{
    const QStringList celle = CelleNegliAppunti();
    for (int i = 0; i < celle.size(); ++i) {
        // With 3 columns, cell 4 goes to the second new row, column 1. A count that is no multiple
        // of 3 leaves the last row partly filled.
        if (i % columnCount() == 0)
            insertRow(riga + i / columnCount());
        ImpostaCella(riga + i / columnCount(), i % columnCount(), celle[i]);
    }
}

} // namespace korvine
