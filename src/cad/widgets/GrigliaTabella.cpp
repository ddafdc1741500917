/*
 * Keeps the view's current cell and the model's current row in step, and manages which columns
 * show and how wide they are. A move in the grid goes through `currentChanged` to the model's
 * `VaiARiga`; the model then notifies, and `SeguiModello` moves the grid if it is elsewhere. That
 * method does nothing when the two already agree, which ends the circle. The methods that show or
 * hide columns go through `ImpostaVisibili`.
 */
#include "cad/widgets/GrigliaTabella.h"

#include "platform/Testo.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QStyledItemDelegate>

namespace korvine {

namespace {

// Limits how many rows `sizeHintForColumn` measures, so that fitting the columns does not read the
// whole of a long table.
constexpr int RigheMisurate = 100;
// A column's width in characters, unless its field is narrower or its title wider.
constexpr int LarghezzaMinima = 10;
constexpr int LarghezzaMassima = 40;

bool Elencato(const QString& testo, const QStringList& elenco)
{
    return std::ranges::any_of(
        elenco, [&](const QString& voce) { return UgualiSenzaCaso(TagliaSpazi(voce), TagliaSpazi(testo)); });
}

/// Lets no more be typed than a text field keeps, and sets each cell in the direction of its first letter, as every
/// other line of text is set on the screen and on paper.
class EditoreCelle : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* opzione, const QModelIndex& cella) const override
    {
        QStyledItemDelegate::initStyleOption(opzione, cella);
        if (!opzione->text.isEmpty())
            opzione->direction = opzione->text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    }

public:
    QWidget* createEditor(QWidget* padre, const QStyleOptionViewItem&, const QModelIndex& cella) const override
    {
        auto* riga = new QLineEdit(padre);
        riga->setFrame(false);
        // The cast holds only while the view works directly on a `ModelloTabella`; a proxy model
        // in between would break it.
        const Campo& campo = static_cast<const ModelloTabella*>(cella.model())->Dati().Campi().at(cella.column());
        if (campo.Tipo == 'C')
            riga->setMaxLength(campo.Larghezza);
        return riga;
    }
};

} // namespace

GrigliaTabella::GrigliaTabella(ModelloTabella& modello) : m_modello(modello)
{
    setModel(&modello);
    // The view does not take ownership of a delegate, so the grid is given as its parent.
    setItemDelegate(new EditoreCelle(this));
    setSelectionMode(SingleSelection);
    setAlternatingRowColors(true);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setHorizontalScrollMode(ScrollPerPixel);
    horizontalHeader()->viewport()->setObjectName("Titoli");
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setResizeContentsPrecision(RigheMisurate);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);

    // After a reset the hidden flags and widths belong to the old fields, so both are redone. The
    // model has no current row at that point, and `SeguiModello` leaves the selection alone.
    connect(&modello, &QAbstractItemModel::modelReset, this, [this] {
        MostraTutteLeColonne();
        AdattaColonne();
    });
    modello.AlCambio(this, [this] { SeguiModello(); });
    AdattaColonne();
    SeguiModello();
}

void GrigliaTabella::SeguiModello()
{
    const int riga = m_modello.RigaCorrente();
    if (riga < 0 || (riga == currentIndex().row() && !isColumnHidden(currentIndex().column())))
        return;
    // Stays in the same column if it is visible, and otherwise takes the first visible one: with
    // columns 0 and 1 hidden, column 2. If all are hidden the loop stops at the last.
    int colonna = currentIndex().column();
    if (colonna < 0 || isColumnHidden(colonna))
        for (colonna = 0; colonna + 1 < m_modello.columnCount() && isColumnHidden(colonna);)
            ++colonna;
    setCurrentIndex(m_modello.index(riga, colonna));
}

void GrigliaTabella::currentChanged(const QModelIndex& corrente, const QModelIndex& precedente)
{
    // The model has no current row while it is adopting new ones, and will then choose for itself.
    const bool dallUtente = corrente.isValid() && m_modello.RigaCorrente() >= 0;
    // Row and origin are read before the base call, because that call can commit an open editor;
    // `setData` then notifies, and the current index may move meanwhile.
    const int riga = corrente.row();
    QTableView::currentChanged(corrente, precedente);
    if (dallUtente)
        m_modello.VaiARiga(riga);
}

void GrigliaTabella::ConcludiScrittura(bool memorizza)
{
    QWidget* editore = indexWidget(currentIndex());
    if (!editore)
        return;
    if (memorizza)
        commitData(editore);
    // `NoHint` closes the editor without opening one in a neighbouring cell.
    closeEditor(editore, QAbstractItemDelegate::NoHint);
}

QString GrigliaTabella::NomeCampo(int colonna) const
{
    const std::vector<Campo>& campi = m_modello.Dati().Campi();
    return colonna < std::ssize(campi) ? campi[colonna].Nome : QString();
}

// Touches only the columns that `scelta` picks; the others keep their state. The closing
// `SeguiModello` moves the current cell out of a column that has just been hidden.
void GrigliaTabella::ImpostaVisibili(bool visibili, const std::function<bool(int)>& scelta)
{
    for (int colonna = 0; colonna < m_modello.columnCount(); ++colonna)
        if (scelta(colonna))
            setColumnHidden(colonna, !visibili);
    SeguiModello();
}

void GrigliaTabella::NascondiColonne(const QStringList& campi)
{
    ImpostaVisibili(false, [&](int colonna) { return Elencato(NomeCampo(colonna), campi); });
}

void GrigliaTabella::MostraColonne(const QStringList& campi)
{
    ImpostaVisibili(true, [&](int colonna) { return Elencato(NomeCampo(colonna), campi); });
}

void GrigliaTabella::MostraColonneTitolo(const QStringList& titoli)
{
    // Compares the titles as displayed, including those set with `ImpostaTitolo`, not the field
    // names.
    ImpostaVisibili(
        true, [&](int colonna) { return Elencato(m_modello.headerData(colonna, Qt::Horizontal).toString(), titoli); });
}

void GrigliaTabella::NascondiColonnePrefisso(const QString& prefisso)
{
    ImpostaVisibili(
        false, [&](int colonna) { return NomeCampo(colonna).startsWith(TagliaSpazi(prefisso), Qt::CaseInsensitive); });
}

void GrigliaTabella::NascondiTutteLeColonne()
{
    ImpostaVisibili(false, [](int) { return true; });
}

void GrigliaTabella::MostraTutteLeColonne()
{
    ImpostaVisibili(true, [](int) { return true; });
}

void GrigliaTabella::AdattaColonne()
{
    const int cifra = fontMetrics().horizontalAdvance(u'0');
    const std::vector<Campo>& campi = m_modello.Dati().Campi();
    for (int colonna = 0; colonna < std::ssize(campi); ++colonna) {
        // With digits 8 pixels wide, a field of 3 characters gets at least (3 + 2) * 8 = 40 pixels
        // and one of 60 at least (10 + 2) * 8 = 96. Values can widen either up to 40 * 8 = 320,
        // and a longer title can go beyond that.
        const int minima = (std::min(campi[colonna].Larghezza, LarghezzaMinima) + 2) * cifra;
        const int valori = std::clamp(sizeHintForColumn(colonna) + cifra, minima, LarghezzaMassima * cifra);
        setColumnWidth(colonna, std::max(valori, horizontalHeader()->sectionSizeHint(colonna)));
    }
}

void GrigliaTabella::AggiornaGrigliaTabella()
{
    // With unchanged fields `Rigenera` keeps the current record and the column widths, so the
    // first row and the new widths are set explicitly.
    m_modello.Rigenera();
    m_modello.VaiARiga(0);
    AdattaColonne();
}

} // namespace korvine
