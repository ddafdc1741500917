/*
 * Works a window through its named controls and answers modal windows while the code that opened
 * them is still waiting. Operatore finds a control, makes sure that it can be reached and hands it
 * to the control helpers. RisposteModali polls with a timer, which keeps firing inside a modal
 * window's own event loop, and gives each new window to the next step in its queue.
 */
#include "support/Operatore.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTabBar>

#include <gtest/gtest.h>

namespace korvine {

bool Operatore::Imposta(const QString& nome, const QString& valore) const
{
    QWidget* controllo = Trova(nome);
    // Raggiungi refuses a null control, so an unknown name ends here as false. The qualified name
    // is needed because the member hides the free function.
    return Raggiungi(controllo) && korvine::Imposta(*controllo, valore);
}

bool Operatore::Premi(const QString& pulsante) const
{
    auto* perNome = Trova<QAbstractButton>(pulsante);
    return Clicca(perNome ? perNome : PulsanteConDidascalia(*m_finestra, pulsante));
}

void Operatore::Tasto(Qt::Key tasto) const
{
    // Keys go to the widget with the focus, as from a keyboard, or to the window itself when none
    // has it.
    InviaTasto(m_finestra->focusWidget() ? *m_finestra->focusWidget() : *m_finestra, tasto);
}

bool Operatore::ScegliPercorso(const QString& percorso) const
{
    // Held as a QDialog because accept is protected in QFileDialog; the virtual call still runs
    // the file dialog's version.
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
        if (!controllo->isVisible() || controllo->inherits("QHeaderView"))
            continue;
        // A control without one of these properties yields an empty text, and those are removed
        // before the join.
        for (const char* proprieta : {"text", "title", "plainText", "currentText", "accessibleDescription"})
            testi << controllo->property(proprieta).toString();
        const auto* schede = qobject_cast<const QTabBar*>(controllo);
        for (int i = 0; schede && i < schede->count(); ++i)
            testi << (schede->isTabVisible(i) ? schede->tabText(i) : QString());
        const auto* vista = qobject_cast<const QAbstractItemView*>(controllo);
        const QAbstractItemModel* modello = vista ? vista->model() : nullptr;
        // A list counts as one column, and headers are read only where there are several. Rows are
        // those of the top level, without children.
        const int colonne = !modello ? 0 : modello->inherits("QAbstractListModel") ? 1 : modello->columnCount();
        for (int colonna = 0; colonne > 1 && colonna < colonne; ++colonna)
            testi << modello->headerData(colonna, Qt::Horizontal).toString();
        for (int riga = 0; modello && riga < modello->rowCount(); ++riga)
            for (int colonna = 0; colonna < colonne; ++colonna)
                testi << modello->index(riga, colonna).data().toString();
    }
    testi.removeAll(QString());
    return testi.join('\n');
}

bool Operatore::Fotografa(const QString& percorso) const
{
    // Lets pending layout and paint events run first, so that the picture shows the current state.
    QApplication::processEvents();
    return m_finestra->grab().save(percorso, "PNG");
}

RisposteModali::RisposteModali(std::initializer_list<Passo> passi) : RisposteModali(std::vector(passi)) {}

RisposteModali::RisposteModali(const std::vector<Passo>& passi) : m_passi(passi.begin(), passi.end())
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
    // A guarded pointer, as the step may destroy the window. While a step waits inside another
    // window, the timer calls this method again, and the list keeps it off windows whose step is
    // still running.
    const QPointer finestra = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!finestra || m_inCorso.contains(finestra))
        return;
    const Operatore operatore(*finestra);
    if (!m_passi.empty()) {
        const Passo passo = std::move(m_passi.front());
        // Taken off before it runs, so that a window opened by this step meets the following one.
        m_passi.pop_front();
        m_inCorso.append(finestra);
        passo(operatore);
        // Nested steps end before the one that opened them, so the last entry is this window.
        m_inCorso.removeLast();
    }
    if (finestra && finestra->isVisible()) {
        ADD_FAILURE() << "Unanswered window: " << operatore.Testi().toStdString();
        // Closing it lets the code that waits on the window return; otherwise the test would hang
        // instead of failing.
        finestra->done(QDialog::Rejected);
    }
}

} // namespace korvine
