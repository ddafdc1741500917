/*
 * Turns a text such as a test script holds into user actions on one Qt control. Imposta picks the
 * treatment by the control's class, and the helpers then type, click, choose an item or edit a
 * cell. Captions are compared through a normal form, so accents, mnemonics, shortcuts and final
 * dots do not matter. The result tells whether the control took the value; reaching it first
 * through Raggiungi is left to the caller, except where a button is clicked, because Clicca does
 * that itself.
 */
#include "support/Controlli.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextEdit>

namespace korvine {

namespace {

QString ChiaveDidascalia(const QString& didascalia)
{
    // The tail goes only if something else stands before it: "&Apri...\tCtrl+O" becomes "apri",
    // while a caption of just "..." stays whole.
    static const QRegularExpression coda(R"((?<=[^.:\s])[.:\s]+$)");
    return TestoPiano(didascalia.section('\t', 0, 0)).remove(coda).toCaseFolded();
}

// Has three answers: no value means that the text is not a tick at all, so the caller can read it
// as a caption or cell text. "Sì" counts as true because the key drops its accent.
std::optional<bool> LeggiSpunta(const QString& valore)
{
    const QString parola = ChiaveDidascalia(valore);
    if (QStringList{"", "1", "on", "true", "yes", "si", "checked"}.contains(parola))
        return true;
    if (QStringList{"0", "off", "false", "no", "unchecked"}.contains(parola))
        return false;
    return std::nullopt;
}

/// The place of the text among the items, or else the number that it is; -1 when neither.
int IndiceVoce(const QStringList& voci, const QString& valore)
{
    // Exact text wins over a similar caption, and both win over a number. Among the items "10" and
    // "20", "10" picks the first by text, but "1" matches no text and picks the second by
    // position.
    if (voci.contains(valore))
        return static_cast<int>(voci.indexOf(valore));
    for (int i = 0; i < voci.size(); ++i)
        if (StessaDidascalia(voci[i], valore))
            return i;
    bool numerico = false;
    const int indice = valore.toInt(&numerico);
    return numerico && indice >= 0 && indice < voci.size() ? indice : -1;
}

template <class Campo>
bool Digita(Campo& campo, const QString& testo)
{
    // With everything selected, the first key replaces the old text. An empty text sends no
    // characters, so Delete has to clear the field.
    campo.selectAll();
    if (testo.isEmpty())
        InviaTasto(campo, Qt::Key_Delete);
    for (const QChar carattere : testo)
        InviaTasto(campo, carattere == '\n' ? Qt::Key_Return : Qt::Key_unknown, carattere);
    // A read-only field ignores the keys, and only this result tells the caller so.
    return !campo.isReadOnly();
}

bool ImpostaContatore(QAbstractSpinBox& contatore, const QString& valore)
{
    Digita(contatore, valore);
    // Makes the box take over the typed text now instead of at Enter or loss of focus, so that the
    // value read next is the new one.
    contatore.interpretText();
    const QVariant numero = contatore.property("value");
    // A number the box did not accept gives false: 250 typed where the maximum is 100 does not
    // read back as 250. A box without a "value" property, such as a date box, is not compared.
    return !contatore.isReadOnly() && (!numero.isValid() || numero.toDouble() == valore.toDouble());
}

bool ImpostaTendina(QComboBox& tendina, const QString& valore)
{
    QStringList voci;
    for (int i = 0; i < tendina.count(); ++i)
        voci << tendina.itemText(i);
    // In an editable box a number is text to type, not a position: "2" without a matching item is
    // typed in. A fixed list goes through IndiceVoce, where "2" can also mean the third item.
    const int indice = tendina.isEditable() ? tendina.findText(valore, Qt::MatchFixedString) : IndiceVoce(voci, valore);
    if (indice >= 0)
        ScegliVoce(tendina, indice);
    return indice >= 0 || (tendina.isEditable() && Digita(*tendina.lineEdit(), valore));
}

bool ScriviCella(QAbstractItemView& vista, const QModelIndex& cella, const QString& testo)
{
    // A tick word counts as a tick only in a cell that has a check state; elsewhere "1" goes on as
    // ordinary text. A widget placed in the cell comes before the model, and is worked like any
    // other control.
    if (const auto spunta = LeggiSpunta(testo); spunta && cella.data(Qt::CheckStateRole).isValid())
        return vista.model()->setData(cella, *spunta ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    if (QWidget* interno = vista.indexWidget(cella))
        return Imposta(*interno, testo);
    // Writing straight to the model would get past a view that allows no editing, so the cell's
    // flags and the view's triggers are both asked first.
    return cella.flags().testFlag(Qt::ItemIsEditable) && vista.editTriggers() && vista.model()->setData(cella, testo);
}

bool ImpostaVista(QAbstractItemView& vista, const QString& valore)
{
    // A cell whose own text holds "=" is looked for first, and then merely selected. Otherwise
    // "2,1=a=b" writes "a=b" into row 2, column 1, since only the first "=" divides.
    const bool scrive = valore.contains('=') && !CercaCella(vista, valore).isValid();
    // Persistent, because handlers of the selection change may insert or move rows before the cell
    // is used again.
    const QPersistentModelIndex cella = CercaCella(vista, scrive ? valore.section('=', 0, 0) : valore);
    if (!cella.isValid())
        return false;
    vista.setCurrentIndex(cella);
    if (scrive)
        return ScriviCella(vista, cella, valore.section('=', 1));
    // Changing the current cell from code does not emit this signal, which handlers of a real
    // click wait for.
    Q_EMIT vista.clicked(cella);
    return true;
}

bool ImpostaScheda(QTabBar& schede, const QString& titolo)
{
    QStringList titoli;
    for (int i = 0; i < schede.count(); ++i)
        titoli << schede.tabText(i);
    const int indice = IndiceVoce(titoli, titolo);
    // Hidden and disabled tabs are refused, as a user could not click them.
    if (indice < 0 || !schede.isTabVisible(indice) || !schede.isTabEnabled(indice))
        return false;
    schede.setCurrentIndex(indice);
    return true;
}

bool ImpostaGruppo(QWidget& gruppo, const QString& valore)
{
    auto* riquadro = qobject_cast<QGroupBox*>(&gruppo);
    // The order settles what "1" means: it ticks a checkable group box, but in any other group it
    // picks the second radio button.
    if (const auto spunta = LeggiSpunta(valore); spunta && riquadro && riquadro->isCheckable()) {
        riquadro->setChecked(*spunta);
        return true;
    }
    const QList<QRadioButton*> scelte = gruppo.findChildren<QRadioButton*>();
    QStringList voci;
    for (const QRadioButton* scelta : scelte)
        voci << scelta->text();
    if (const int indice = IndiceVoce(voci, valore); indice >= 0)
        return Clicca(scelte[indice]);
    const QList<QLineEdit*> righe = gruppo.findChildren<QLineEdit*>();
    // A lone line edit takes the text only when there are no radio buttons; what is left is taken
    // as a button's caption.
    if (scelte.isEmpty() && righe.size() == 1)
        return Digita(*righe[0], valore);
    return Clicca(PulsanteConDidascalia(gruppo, valore));
}

QModelIndex CercaRiga(const QAbstractItemModel& modello, const QString& testo)
{
    // Columns are searched from left to right, child rows included, for a cell with this whole
    // text in any case. The first hit is returned in the column where it was found.
    for (int colonna = 0; colonna < (modello.inherits("QAbstractListModel") ? 1 : modello.columnCount()); ++colonna)
        for (const QModelIndex& cella : modello.match(modello.index(0, colonna), Qt::DisplayRole, testo, 1,
                                                      Qt::MatchFixedString | Qt::MatchRecursive))
            return cella;
    return {};
}

} // namespace

QString TestoPiano(const QString& testo)
{
    // Decomposition splits "à" into "a" and a mark that is then removed, and turns "…" into three
    // dots. An apostrophe goes only after a vowel at the end of a word, so "Unita'" equals "Unità"
    // but "l'area" keeps its own.
    static const QRegularExpression segni(R"(&|\p{Mn}|(?<=[aeiouAEIOU])['`’](?!\w))");
    return testo.normalized(QString::NormalizationForm_KD).remove(segni).simplified();
}

bool StessaDidascalia(const QString& prima, const QString& seconda)
{
    return ChiaveDidascalia(prima) == ChiaveDidascalia(seconda);
}

QAbstractButton* PulsanteConDidascalia(const QWidget& contenitore, const QString& didascalia)
{
    QAbstractButton* trovato = nullptr;
    // A later match replaces the one kept only while that one is hidden. A visible button
    // therefore wins over hidden namesakes.
    for (QAbstractButton* pulsante : contenitore.findChildren<QAbstractButton*>())
        if (StessaDidascalia(pulsante->text(), didascalia) && (!trovato || !trovato->isVisible()))
            trovato = pulsante;
    return trovato;
}

bool Raggiungi(QWidget* controllo)
{
    if (!controllo || !controllo->isEnabled())
        return false;
    // Turns every tab widget around the control, nested ones included, to the page that holds it.
    // This comes before the focus and the visibility check, as a control on a page behind is not
    // visible.
    for (QTabWidget* schede : controllo->window()->findChildren<QTabWidget*>())
        for (int i = 0; i < schede->count(); ++i)
            if (schede->isTabVisible(i) && schede->widget(i)->isAncestorOf(controllo))
                schede->setCurrentIndex(i);
    if (controllo->focusPolicy() != Qt::NoFocus)
        controllo->setFocus();
    return controllo->isVisible();
}

bool Clicca(QAbstractButton* pulsante)
{
    if (!Raggiungi(pulsante))
        return false;
    // The button is not touched after this, because its handler may destroy it along with its
    // window.
    pulsante->click();
    return true;
}

void InviaTasto(QWidget& controllo, int tasto, const QString& testo)
{
    // Only the press is sent, so a control that acts on the release of a key does not react.
    QKeyEvent pressione(QEvent::KeyPress, tasto, Qt::NoModifier, testo);
    QApplication::sendEvent(&controllo, &pressione);
}

void ScegliVoce(QComboBox& tendina, int indice)
{
    // Handlers run at each of the three steps and may delete the box, hence the guard, or refill
    // it, hence the text read in advance. The two signals are emitted by hand because
    // setCurrentIndex does not send them.
    const QPointer viva = &tendina;
    const QString testo = tendina.itemText(indice);
    tendina.setCurrentIndex(indice);
    if (viva)
        Q_EMIT tendina.activated(indice);
    if (viva)
        Q_EMIT tendina.textActivated(testo);
}

QModelIndex CercaCella(const QAbstractItemView& vista, const QString& posto)
{
    // "12,3" gives row 12 and column 3, "Rossi, 2" the row with that text and column 2. Without a
    // column the second part is empty and converts to 0.
    static const QRegularExpression conColonna(R"(^(.*?)(?:,\s*(\d+))?$)");
    const QAbstractItemModel& modello = *vista.model();
    const QRegularExpressionMatch parti = conColonna.match(posto.trimmed());
    bool numerica = false;
    const int numero = parti.captured(1).toInt(&numerica);
    // The whole text is tried before it is split, so a cell reading "Via Roma, 12" is found as it
    // stands. In a table a number is a row even if some cell shows it; in a list the text comes
    // first.
    if (!numerica || qobject_cast<const QListView*>(&vista))
        if (const QModelIndex cella = CercaRiga(modello, posto); cella.isValid())
            return cella;
    const QModelIndex riga = numerica ? modello.index(numero, 0) : CercaRiga(modello, parti.captured(1));
    // A row that was not found is an invalid index, and so is its sibling; callers test for that.
    return riga.siblingAtColumn(parti.captured(2).toInt());
}

bool Imposta(QWidget& controllo, const QString& valore)
{
    if (auto* riga = qobject_cast<QLineEdit*>(&controllo))
        return Digita(*riga, valore);
    // The two characters "\n" in the value become a line break, which Digita sends as Return.
    if (auto* memo = qobject_cast<QPlainTextEdit*>(&controllo))
        return Digita(*memo, QString(valore).replace("\\n", "\n"));
    if (auto* memo = qobject_cast<QTextEdit*>(&controllo))
        return Digita(*memo, QString(valore).replace("\\n", "\n"));
    if (auto* pulsante = qobject_cast<QAbstractButton*>(&controllo)) {
        const std::optional<bool> spunta = LeggiSpunta(valore);
        // A button already in the wanted state is left alone, since a click would reverse it. A
        // text that is no tick gives false.
        return spunta && (pulsante->isChecked() == *spunta || Clicca(pulsante));
    }
    if (auto* tendina = qobject_cast<QComboBox*>(&controllo))
        return ImpostaTendina(*tendina, valore);
    if (auto* contatore = qobject_cast<QAbstractSpinBox*>(&controllo))
        return ImpostaContatore(*contatore, valore);
    if (auto* vista = qobject_cast<QAbstractItemView*>(&controllo))
        return ImpostaVista(*vista, valore);
    if (auto* schede = qobject_cast<QTabWidget*>(&controllo))
        return ImpostaScheda(*schede->tabBar(), valore);
    if (auto* schede = qobject_cast<QTabBar*>(&controllo))
        return ImpostaScheda(*schede, valore);
    if (auto* cursore = qobject_cast<QAbstractSlider*>(&controllo)) {
        cursore->setSliderPosition(valore.toInt());
        return true;
    }
    // Must stay last: it takes any widget, and would treat the classes above as mere containers.
    return ImpostaGruppo(controllo, valore);
}

} // namespace korvine
