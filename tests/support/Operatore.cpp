#include "support/Operatore.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>

#include <gtest/gtest.h>

namespace korvine {

namespace {

bool StessaDidascalia(QString prima, QString seconda)
{
    return prima.remove('&').trimmed().compare(seconda.remove('&').trimmed(), Qt::CaseInsensitive) == 0;
}

void InviaTasto(QWidget* controllo, int tasto, const QString& testo = {})
{
    QKeyEvent pressione(QEvent::KeyPress, tasto, Qt::NoModifier, testo);
    QApplication::sendEvent(controllo, &pressione);
}

/// Opens the tabs that lead to the control and gives it the focus.
bool Raggiungi(QWidget* controllo)
{
    if (!controllo || !controllo->isEnabled())
        return false;
    for (QTabWidget* schede : controllo->window()->findChildren<QTabWidget*>())
        for (int i = 0; i < schede->count(); ++i)
            if (schede->isTabVisible(i) && schede->widget(i)->isAncestorOf(controllo))
                schede->setCurrentIndex(i);
    controllo->setFocus();
    return controllo->isVisible();
}

template <class Campo>
bool Digita(Campo* campo, const QString& testo)
{
    campo->selectAll();
    InviaTasto(campo, Qt::Key_Delete);
    for (const QChar carattere : testo)
        InviaTasto(campo, carattere == '\n' ? Qt::Key_Return : Qt::Key_unknown, carattere);
    return !campo->isReadOnly();
}

bool Clicca(QAbstractButton* pulsante)
{
    if (!Raggiungi(pulsante))
        return false;
    pulsante->click();
    return true;
}

QAbstractButton* PulsanteConDidascalia(const QWidget* contenitore, const QString& didascalia)
{
    QAbstractButton* trovato = nullptr;
    for (QAbstractButton* pulsante : contenitore->findChildren<QAbstractButton*>())
        if (StessaDidascalia(pulsante->text(), didascalia) && (!trovato || !trovato->isVisible()))
            trovato = pulsante;
    return trovato;
}

bool ImpostaVista(QAbstractItemView* vista, const QString& valore)
{
    QAbstractItemModel* modello = vista->model();
    const QString posto = valore.section('=', 0, 0);
    const bool tabella = qobject_cast<QTableView*>(vista);
    const QModelIndex cella =
        tabella ? modello->index(posto.section(',', 0, 0).toInt(), posto.section(',', 1).toInt())
                : modello->match(modello->index(0, 0), Qt::DisplayRole, valore, 1, Qt::MatchFixedString).value(0);
    vista->setCurrentIndex(cella);
    if (!tabella || !valore.contains('='))
        return cella.isValid();
    return cella.flags().testFlag(Qt::ItemIsEditable) && modello->setData(cella, valore.section('=', 1));
}

bool ImpostaScheda(QTabWidget* schede, const QString& titolo)
{
    for (int i = 0; i < schede->count(); ++i)
        if (schede->isTabVisible(i) && schede->isTabEnabled(i) && StessaDidascalia(schede->tabText(i), titolo))
            schede->setCurrentIndex(i);
    return StessaDidascalia(schede->tabText(schede->currentIndex()), titolo);
}

} // namespace

bool Operatore::Imposta(const QString& nome, const QString& valore) const
{
    QWidget* controllo = Trova(nome);
    if (!Raggiungi(controllo))
        return false;
    if (auto* riga = qobject_cast<QLineEdit*>(controllo))
        return Digita(riga, valore);
    if (auto* memo = qobject_cast<QPlainTextEdit*>(controllo))
        return Digita(memo, valore);
    if (auto* pulsante = qobject_cast<QAbstractButton*>(controllo))
        return pulsante->isChecked() == (valore != "0") || Clicca(pulsante);
    if (auto* vista = qobject_cast<QAbstractItemView*>(controllo))
        return ImpostaVista(vista, valore);
    if (auto* schede = qobject_cast<QTabWidget*>(controllo))
        return ImpostaScheda(schede, valore);
    if (qobject_cast<QGroupBox*>(controllo))
        return Clicca(PulsanteConDidascalia(controllo, valore));
    if (auto* tendina = qobject_cast<QComboBox*>(controllo); tendina && !tendina->isEditable()) {
        const int indice = tendina->findText(valore, Qt::MatchFixedString);
        if (indice >= 0)
            tendina->setCurrentIndex(indice);
        return indice >= 0;
    }
    auto* interna = controllo->findChild<QLineEdit*>(); // of a spin box or an editable combo box
    return interna && Digita(interna, valore);
}

bool Operatore::Premi(const QString& pulsante) const
{
    auto* perNome = Trova<QAbstractButton>(pulsante);
    return Clicca(perNome ? perNome : PulsanteConDidascalia(m_finestra, pulsante));
}

void Operatore::Tasto(Qt::Key tasto) const
{
    InviaTasto(m_finestra->focusWidget() ? m_finestra->focusWidget() : m_finestra.get(), tasto);
}

bool Operatore::ScegliPercorso(const QString& percorso) const
{
    QDialog* dialogo = qobject_cast<QFileDialog*>(m_finestra);
    if (!dialogo)
        return false;
    Trova<QLineEdit>("fileNameEdit")->setText(percorso);
    dialogo->accept();
    return true;
}

QString Operatore::Testi() const
{
    QStringList testi{m_finestra->windowTitle()};
    for (const QWidget* controllo : m_finestra->findChildren<QWidget*>()) {
        if (!controllo->isVisible())
            continue;
        for (const char* proprieta : {"text", "title", "plainText", "currentText"})
            testi << controllo->property(proprieta).toString();
        const auto* vista = qobject_cast<const QAbstractItemView*>(controllo);
        const QAbstractItemModel* modello = vista ? vista->model() : nullptr;
        for (int riga = 0; modello && riga < modello->rowCount(); ++riga)
            for (int colonna = 0; colonna < modello->columnCount(); ++colonna)
                testi << modello->index(riga, colonna).data().toString();
    }
    testi.removeAll(QString());
    return testi.join('\n');
}

bool Operatore::Fotografa(const QString& percorso) const
{
    QApplication::processEvents();
    return m_finestra->grab().save(percorso, "PNG");
}

RisposteModali::RisposteModali(std::initializer_list<Passo> passi) : m_passi(passi)
{
    // Queued, because a timer does not fire again while its own handler waits inside a window.
    QObject::connect(
        &m_orologio, &QTimer::timeout, &m_orologio, [this] { Sorveglia(); }, Qt::QueuedConnection);
    m_orologio.start(1);
}

RisposteModali::~RisposteModali()
{
    EXPECT_TRUE(m_passi.empty()) << m_passi.size() << " expected windows never opened";
}

void RisposteModali::Sorveglia()
{
    const QPointer finestra = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!finestra || m_inCorso.contains(finestra))
        return;
    const Operatore operatore(*finestra);
    if (!m_passi.empty()) {
        const Passo passo = std::move(m_passi.front());
        m_passi.pop_front();
        m_inCorso.append(finestra);
        passo(operatore);
        m_inCorso.removeLast();
    }
    if (finestra && finestra->isVisible()) {
        ADD_FAILURE() << "Unanswered window: " << operatore.Testi().toStdString();
        finestra->done(QDialog::Rejected);
    }
}

} // namespace korvine
