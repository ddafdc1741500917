/*
 * Fills and drives the table of jobs. The rows live in Modello, and reading the archive and
 * sorting both end in its Imposta, which marks the current job and resets the view; since a reset
 * drops the selection, Ricarica and Ordina select a row afterwards. Column widths go to and from
 * the ini file under one key per column.
 */
#include "farm/jobs/ui/GrigliaLavori.h"

#include "cad/core/LimitiImpostazioni.h"
#include "farm/jobs/AttributiLavoro.h"
#include "platform/Percorsi.h"

#include <QHeaderView>

namespace korvine {
namespace {

constexpr int RigheSopraIlCorrente = 4;
/// The list stays at its top when the current job is among this many first rows.
constexpr int RigheSempreInVista = 6;

// The key is the column's number, so a column inserted in the middle would take over the width
// stored for its neighbour.
QString ChiaveLarghezza(int colonna)
{
    return Format("Col%d", colonna);
}

} // namespace

class GrigliaLavori::Modello : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    const RigheLavori& Righe() const { return m_righe; }

    void Imposta(RigheLavori righe)
    {
        beginResetModel();
        m_righe = std::move(righe);
        // Marked inside the reset, so that the view does not read the new rows before they carry
        // their mark.
        MarcaLavoroCorrente(m_righe);
        endResetModel();
    }

    void AggiornaMarcatore()
    {
        MarcaLavoroCorrente(m_righe);
        // Announces one column only; unlike a reset, this keeps the selection and the scroll
        // position.
        Q_EMIT dataChanged(index(0, ColonnaMarcatore), index(rowCount({}) - 1, ColonnaMarcatore));
    }

    int rowCount(const QModelIndex& padre) const override { return padre.isValid() ? 0 : int(m_righe.size()); }
    int columnCount(const QModelIndex& padre) const override { return padre.isValid() ? 0 : int(m_titoli.size()); }

    QVariant data(const QModelIndex& cella, int ruolo) const override
    {
        const QStringList& riga = m_righe[cella.row()];
        // A name that holds a character that does not show, as one of an earlier version may, shows its code.
        if (ruolo == Qt::DisplayRole)
            return cella.column() == ColonnaNome ? TestoVisibile(riga[ColonnaNome]) : riga[cella.column()];
        if (ruolo == Qt::TextAlignmentRole)
            return Allineamento(cella.column());
        if (ruolo == Qt::BackgroundRole && cella.column() != ColonnaMarcatore)
            return QColor(AQRgb(ColoreTipoImport(riga[ColonnaImport])));
        return {};
    }

    QVariant headerData(int colonna, Qt::Orientation verso, int ruolo) const override
    {
        if (verso == Qt::Horizontal && ruolo == Qt::DisplayRole)
            return m_titoli[colonna];
        if (verso == Qt::Horizontal && ruolo == Qt::TextAlignmentRole)
            return Allineamento(colonna);
        return {};
    }

private:
    static int Allineamento(int colonna)
    {
        return int(Qt::AlignVCenter | (ColonnaNumerica(colonna) ? Qt::AlignRight : Qt::AlignLeft));
    }

    QStringList m_titoli = TitoliElencoLavori();
    RigheLavori m_righe;
};

GrigliaLavori::GrigliaLavori() : m_modello(new Modello(this))
{
    setModel(m_modello);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setHorizontalScrollMode(ScrollPerPixel);
    setTabKeyNavigation(false);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->viewport()->setObjectName("TitoliLavori");
    // Possible only once the model is set, as the columns come from it.
    hideColumn(ColonnaAreaInclinata);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int colonna) { Ordina(colonna); });
}

void GrigliaLavori::Ricarica()
{
    m_modello->Imposta(LeggiElencoLavori());
    const int riga = int(Lavori().indexOf(Lavoro.LavoroCorrente));
    selectRow(riga);
    // Row 10 puts row 6 at the top and leaves four rows above the current job; row 5 scrolls to
    // row 0. A current job that is not in the list gives -1, which selects nothing and also shows
    // the top.
    scrollTo(m_modello->index(riga < RigheSempreInVista ? 0 : riga - RigheSopraIlCorrente, 0), PositionAtTop);
}

void GrigliaLavori::AggiornaMarcatore()
{
    m_modello->AggiornaMarcatore();
}

// The order lasts until Ricarica replaces the rows, and the first row is selected in place of the
// job chosen before.
void GrigliaLavori::Ordina(int colonna)
{
    RigheLavori righe = m_modello->Righe();
    OrdinaElencoLavori(righe, colonna);
    m_modello->Imposta(std::move(righe));
    selectRow(0);
}

QString GrigliaLavori::LavoroScelto() const
{
    const QModelIndexList scelte = selectionModel()->selectedRows(ColonnaNome);
    // Taken from the rows and not from the displayed text, in which TestoVisibile may have
    // replaced characters.
    return scelte.isEmpty() ? QString() : m_modello->Righe()[scelte.front().row()][ColonnaNome];
}

QStringList GrigliaLavori::Lavori() const
{
    return NomiDeiLavori(m_modello->Righe());
}

void GrigliaLavori::LeggiLarghezze(const FileIni& ini, const QString& sezione)
{
    const int cifra = fontMetrics().horizontalAdvance('0');
    for (int i = 0; i < horizontalHeader()->count(); ++i) {
        const int cifre = i == ColonnaMarcatore ? 6 : i <= ColonnaAttrezzo ? 20 : 13;
        const int salvata = LeggiNelIntervallo(ini, sezione, ChiaveLarghezza(i), -1, Limiti::LarghezzaColonna);
        // With a digit 8 pixels wide the defaults are 48, 160 and 104, raised to what the title
        // needs. A hidden column is stored with width 0, so 0 also leads to the default.
        setColumnWidth(i, salvata > 0 ? salvata : std::max(cifre * cifra, horizontalHeader()->sectionSizeHint(i)));
    }
}

void GrigliaLavori::ScriviLarghezze(FileIni& ini, const QString& sezione) const
{
    for (int i = 0; i < horizontalHeader()->count(); ++i)
        ini.ScriviIntero(sezione, ChiaveLarghezza(i), columnWidth(i));
}

} // namespace korvine
