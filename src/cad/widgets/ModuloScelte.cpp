// The parts of a form that are clicked or only read: choices, lists, tables, buttons and texts.
#include "cad/core/Entita.h"
#include "cad/widgets/Modulo.h"
#include "cad/widgets/Tema.h"
#include "platform/Giornale.h"
#include "platform/Testo.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>

namespace korvine {

namespace {

using Righe = std::vector<QStringList>;

/// Turns a radio button on or off; its group would not let the last one go off.
void Accendi(QAbstractButton* opzione, bool accesa)
{
    // The button must already be in a group, as CreaOpzione sees to, or group() is null. Making
    // the group exclusive again does not check any button by itself.
    opzione->group()->setExclusive(false);
    opzione->setChecked(accesa);
    opzione->group()->setExclusive(true);
}

QTableWidget* CreaTabella(const QStringList& intestazioni)
{
    auto* tabella = new QTableWidget(0, static_cast<int>(intestazioni.size()));
    tabella->setHorizontalHeaderLabels(intestazioni);
    // The last column takes the width that is left, which is why RiempiTabella does not fit it to
    // its contents.
    tabella->horizontalHeader()->setStretchLastSection(true);
    tabella->horizontalHeader()->setHighlightSections(false);
    tabella->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    tabella->verticalHeader()->hide();
    tabella->verticalHeader()->setDefaultSectionSize(tabella->fontMetrics().height() + 8);
    tabella->setSelectionBehavior(QTableWidget::SelectRows);
    tabella->setSelectionMode(QTableWidget::SingleSelection);
    tabella->setAlternatingRowColors(true);
    // Tab moves on to the next control of the window instead of to the next cell.
    tabella->setTabKeyNavigation(false);
    tabella->setWordWrap(false);
    return tabella;
}

void RiempiTabella(QTableWidget* tabella, const Righe& righe, const std::vector<int>& modificabili)
{
    // Surplus rows are dropped with their cells, while the remaining ones keep theirs. New rows
    // start without items, which the loop below creates.
    tabella->setRowCount(static_cast<int>(righe.size()));
    for (int colonna = 0; colonna < tabella->columnCount(); ++colonna) {
        const bool modificabile = std::ranges::count(modificabili, colonna) > 0;
        for (int riga = 0; riga < tabella->rowCount(); ++riga) {
            // Cells are reused: one of them may be in the middle of reporting its own edit.
            if (!tabella->item(riga, colonna)) {
                auto* cella = new QTableWidgetItem;
                // Whether a cell can be edited is settled only when it is created; a later call
                // with other columns in modificabili would not change existing cells.
                cella->setFlags(cella->flags().setFlag(Qt::ItemIsEditable, modificabile));
                tabella->setItem(riga, colonna, cella);
            }
            // A row shorter than the table gives empty strings for its missing columns. Changing
            // the text emits itemChanged, which the handler in Griglia ignores while m_inSincronia
            // is set.
            tabella->item(riga, colonna)->setText(righe[riga].value(colonna));
        }
        if (colonna + 1 < tabella->columnCount())
            tabella->resizeColumnToContents(colonna);
    }
}

QLabel* CreaScritta(const QString& testo)
{
    auto* scritta = new QLabel(testo);
    scritta->setTextFormat(Qt::PlainText);
    return scritta;
}

} // namespace

// Wraps the Mostra that the node has at this moment, so it must come after the binding: a Mostra
// assigned later would replace the wrapper and the items would no longer be followed.
void Modulo::SeguiVoci(NodoModulo& nodo, std::function<void(const QStringList&)> riempi)
{
    nodo.Mostra = [&nodo, riempi, mostra = nodo.Mostra, mostrate = QStringList()](bool comunque) mutable {
        // Without Voci the list compares equal to itself and the items given at construction stay.
        // mostrate starts empty, so the first non-empty list from Voci refills the widget even if
        // it shows the same texts already.
        if (const QStringList testi = nodo.Voci ? nodo.Voci() : mostrate; testi != mostrate) {
            riempi(mostrate = testi);
            // Refilling loses the current item, so the inner Mostra is forced to show the value
            // again even if the value has not changed.
            comunque = true;
        }
        mostra(comunque);
    };
}

Elemento Modulo::Spunta(const QString& nome, const Didascalia& didascalia, bool& valore)
{
    auto* casella = new QCheckBox(didascalia);
    NodoModulo& nodo = NuovoNodo(nome, {}, casella);
    nodo.Compatto = true;
    // What Lega returns is connected as the slot and receives the new state; the lambda passed to
    // it works the other way and shows the value in the box.
    QObject::connect(casella, &QCheckBox::toggled, &m_contesto,
                     Lega(nodo, Legame<bool>::A(valore), [casella](bool acceso) { casella->setChecked(acceso); }));
    return Elemento(nodo);
}

Elemento Modulo::CreaOpzione(const QString& nome, const QString& testo, const void* gruppo, LegameIntero valore,
                             int scelta)
{
    auto* opzione = new QRadioButton(testo);
    // The pointer is used only as a key: options created with the same one exclude each other,
    // even if their buttons have different parents. The group belongs to m_ospite.
    if (!m_gruppi.contains(gruppo))
        m_gruppi[gruppo] = new QButtonGroup(&m_ospite);
    m_gruppi[gruppo]->addButton(opzione);
    NodoModulo& nodo = NuovoNodo(nome, {}, opzione);
    nodo.Compatto = true;
    // A value that matches no option leaves all of them off. With choices 0 to 2 and a value of 5,
    // the lit button fails the first test and is put out through Accendi.
    const auto scrivi = Lega<int>(nodo, valore, [=](int attuale) {
        if (attuale == scelta)
            opzione->setChecked(true);
        else if (opzione->isChecked())
            Accendi(opzione, false);
    });
    // Moving from one option to another toggles both buttons. Only the one that goes on writes, so
    // a click from choice 1 to choice 2 writes just 2.
    QObject::connect(opzione, &QRadioButton::toggled, &m_contesto, [=](bool accesa) {
        if (accesa)
            scrivi(scelta);
    });
    return Elemento(nodo);
}

Elemento Modulo::GruppoOpzioni(const QString& nome, const Didascalia& titolo, LegameIntero indice,
                               const Didascalie& voci, int colonne)
{
    auto* riquadro = new QGroupBox(titolo);
    auto* griglia = new QGridLayout(riquadro);
    griglia->setAlignment(Qt::AlignTop);
    NodoModulo& nodo = NuovoNodo(nome, {}, riquadro);
    // Rounded up, because the options run down each column before the next one starts. Five
    // options in 2 columns give (5 + 2 - 1) / 2 = 3 rows: options 0 to 2 fill column 0, and option
    // 3 lands at row 3 % 3 = 0, column 3 / 3 = 1. colonne must not be zero.
    const int righe = (static_cast<int>(voci.size()) + colonne - 1) / colonne;
    for (int i = 0; i < voci.size(); ++i) {
        const Elemento opzione = CreaOpzione(nome + QString::number(i), voci[i], riquadro, indice, i);
        // The node's AlCambio is read when an option changes, not here, so a handler given to the
        // group after this method returns is still called.
        opzione.AlCambio([this, &nodo] { Reagisci(nodo.AlCambio); });
        griglia->addWidget(opzione.Nodo().Corpo, i % righe, i / righe);
    }
    return Elemento(nodo);
}

Elemento Modulo::Tendina(const QString& nome, const Didascalia& etichetta, LegameIntero indice, const Didascalie& voci)
{
    auto* tendina = new QComboBox;
    tendina->addItems(voci);
    NodoModulo& nodo = NuovoNodo(nome, etichetta, tendina);
    // The items are added before this connection, since filling an empty combo box selects its
    // first item and would emit currentIndexChanged.
    QObject::connect(tendina, &QComboBox::currentIndexChanged, &m_contesto,
                     Lega<int>(nodo, indice, [tendina](int i) { tendina->setCurrentIndex(i); }));
    SeguiVoci(nodo, [tendina](const QStringList& testi) {
        tendina->clear();
        tendina->addItems(testi);
    });
    return Elemento(nodo);
}

Elemento Modulo::Lista(const QString& nome, const Didascalia& etichetta, LegameIntero indice, const Didascalie& voci)
{
    auto* lista = new QListWidget;
    lista->addItems(voci);
    const Elemento elemento = Controllo(nome, etichetta, lista).Altezza(4);
    NodoModulo& nodo = elemento.Nodo();
    // The index is -1 when nothing is selected: selectedItems() is then empty, value(0) is null
    // and row() answers -1. In the other direction, setCurrentRow(-1) leaves no current row.
    const auto scrivi = Lega<int>(nodo, indice, [lista](int i) { lista->setCurrentRow(i); });
    // The selection, not the current row, which moves to the first item as soon as the list has the focus.
    QObject::connect(lista, &QListWidget::itemSelectionChanged, &m_contesto,
                     [=] { scrivi(lista->row(lista->selectedItems().value(0))); });
    QObject::connect(lista, &QListWidget::doubleClicked, &m_contesto, [this, &nodo] { Reagisci(nodo.AlDoppioClic); });
    SeguiVoci(nodo, [lista](const QStringList& testi) {
        lista->clear();
        lista->addItems(testi);
    });
    return elemento;
}

Elemento Modulo::Griglia(const QString& nome, const Didascalie& voci, Righe& righe, OpzioniTabella opzioni)
{
    QTableWidget* tabella = CreaTabella(voci);
    const Elemento elemento = Controllo(nome, {}, tabella).Altezza(6).Larghezza(12 * tabella->columnCount());
    NodoModulo& nodo = elemento.Nodo();
    const auto scrivi = Lega(nodo, Legame<Righe>::A(righe),
                             [=](const Righe& nuove) { RiempiTabella(tabella, nuove, opzioni.Modificabili); });
    // The slot holds a reference to righe, so the caller's rows must outlive the form's
    // connections.
    QObject::connect(tabella, &QTableWidget::itemChanged, &m_contesto, [=, this, &righe](QTableWidgetItem* cella) {
        if (m_inSincronia || cella->row() >= std::ssize(righe))
            return;
        // The edit is made on a copy, so that scrivi gets the whole new table as one value while
        // righe still holds the old one.
        Righe nuove = righe;
        QStringList& riga = nuove[cella->row()];
        // A stored row may have fewer strings than the table has columns. Editing column 3 of a
        // 4-column table in a row of 2 strings first grows it to 4, with an empty string in
        // between; a longer row keeps its extra strings.
        riga.resize(std::max<qsizetype>(riga.size(), tabella->columnCount()));
        riga[cella->column()] = cella->text();
        scrivi(nuove);
    });
    QObject::connect(tabella, &QTableWidget::doubleClicked, &m_contesto,
                     [this, &nodo] { Reagisci(nodo.AlDoppioClic); });
    // This comes after Lega because SeguiRigaCorrente builds on the node's existing Mostra and
    // Memorizza.
    if (opzioni.Corrente)
        SeguiRigaCorrente(nodo, tabella, *opzioni.Corrente);
    return elemento;
}

// Adds the selected row to what the node shows and remembers. The earlier Mostra and Memorizza are
// called without a test, so both must be set beforehand, and corrente must outlive the node's
// functions.
void Modulo::SeguiRigaCorrente(NodoModulo& nodo, QTableWidget* tabella, int& corrente)
{
    // With no selection, value(0) is an invalid index, whose row is -1.
    const auto selezionata = [tabella] { return tabella->selectionModel()->selectedRows().value(0).row(); };
    nodo.Mostra = [=, &corrente, mostra = nodo.Mostra](bool comunque) {
        // The rows are filled first, as the current one can be selected only once it exists.
        mostra(comunque);
        if (selezionata() != corrente)
            tabella->setCurrentCell(corrente, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        // Reading the selection back keeps corrente equal to what the table shows, even if the
        // requested row could not be selected.
        corrente = selezionata();
    };
    nodo.Memorizza = [&corrente, memorizza = nodo.Memorizza] {
        // The row is copied when the state is remembered, not when it is restored. Restoring puts
        // the earlier state back first, then the row.
        return [&corrente, riga = corrente, ripristina = memorizza()] {
            ripristina();
            corrente = riga;
        };
    };
    QObject::connect(tabella, &QTableWidget::itemSelectionChanged, &m_contesto, [=, this, &nodo, &corrente] {
        if (m_inSincronia)
            return;
        corrente = selezionata();
        Reagisci(nodo.AlCambio);
    });
}

Elemento Modulo::CampoColore(const QString& nome, const Didascalia& etichetta, Colore& valore, Azione scegli)
{
    auto* pulsante = new QPushButton;
    // In a dialog, push buttons are auto-default, and Enter could then press this one.
    pulsante->setAutoDefault(false);
    pulsante->setIconSize({48, 16});
    NodoModulo& nodo = NuovoNodo(nome, etichetta, pulsante);
    nodo.Compatto = true;
    // The writer that Lega returns is not used: a click runs only scegli, which has to change the
    // colour itself.
    Lega(nodo, Legame<Colore>::A(valore), [pulsante](Colore colore) {
        // A negative colour has no icon, and one that is neither DaLayer nor DaBlocco has no text.
        pulsante->setIcon(colore < 0 ? QIcon() : IconaColore(colore, pulsante->iconSize()));
        pulsante->setText(colore == DaLayer    ? TraduciDizionario("DaLayer")
                          : colore == DaBlocco ? TraduciDizionario("DaBlocco")
                                               : QString());
    });
    QObject::connect(pulsante, &QPushButton::clicked, &m_contesto, [this, scegli] { Reagisci(scegli); });
    return Elemento(nodo);
}

Elemento Modulo::Scritta(const QString& nome, const Didascalia& didascalia)
{
    return Elemento(NuovoNodo(nome, {}, CreaScritta(didascalia)));
}

Elemento Modulo::Nota(const QString& nome, const Didascalia& didascalia)
{
    QLabel* nota = CreaScritta(didascalia);
    nota->setWordWrap(true);
    nota->setProperty("nota", true);
    return Elemento(NuovoNodo(nome, {}, nota));
}

Elemento Modulo::Calcolato(const QString& nome, const Didascalia& etichetta, std::function<QString()> calcola)
{
    QLabel* scritta = CreaScritta({});
    scritta->setTextInteractionFlags(Qt::TextSelectableByMouse);
    NodoModulo& nodo = NuovoNodo(nome, etichetta, scritta);
    // There is no bound value to compare, so the text is computed again at each call, whatever the
    // argument. An empty calcola would throw here.
    nodo.Mostra = [=](bool) { scritta->setText(calcola()); };
    return Elemento(nodo);
}

Elemento Modulo::CreaPulsante(const QString& nome, QAbstractButton* pulsante, Azione azione)
{
    NodoModulo& nodo = NuovoNodo(nome, {}, pulsante);
    nodo.Compatto = true;
    QObject::connect(pulsante, &QAbstractButton::clicked, &m_contesto, [this, azione, pulsante] {
        // What the button changes is named after it, for a start that has to put the change back.
        const NomeModifica nome(pulsante->window()->windowTitle() + " > " + TestoSenzaAcceleratori(pulsante->text()));
        // The NomeModifica object lives until the end of this lambda, so it is in place for the
        // whole of the action.
        Reagisci(azione);
    });
    return Elemento(nodo);
}

Elemento Modulo::Pulsante(const QString& nome, const Didascalia& didascalia, Azione azione, const QString& icona)
{
    auto* pulsante = new QPushButton(didascalia);
    pulsante->setAutoDefault(false);
    if (!icona.isEmpty())
        pulsante->setIcon(Icona(icona));
    return CreaPulsante(nome, pulsante, std::move(azione));
}

Elemento Modulo::PulsanteIcona(const QString& nome, const Didascalia& suggerimento, Azione azione, const QString& icona)
{
    auto* pulsante = new QToolButton;
    pulsante->setIcon(Icona(icona));
    pulsante->setIconSize({20, 20});
    // The button has no text of its own, so the hint serves both as its accessible name and as its
    // tooltip.
    pulsante->setAccessibleName(suggerimento);
    return CreaPulsante(nome, pulsante, std::move(azione)).Suggerimento(suggerimento);
}

Elemento Modulo::Controllo(const QString& nome, const Didascalia& etichetta, QWidget* controllo)
{
    NodoModulo& nodo = NuovoNodo(nome, etichetta, controllo);
    // Read before the policy is changed below: Ignored does not count as expanding, so a list or
    // table would no longer be found elastic.
    nodo.Elastico = controllo->sizePolicy().expandingDirections().testFlag(Qt::Vertical);
    if (qobject_cast<QAbstractScrollArea*>(controllo)) // their own wish, 256 by 192, would bloat every window
        controllo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    return Elemento(nodo);
}

} // namespace korvine
