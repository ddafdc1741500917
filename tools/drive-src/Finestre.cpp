/*
 * Keeps a front-first list of the program's windows, fed by an event filter on the application,
 * and answers from it which windows a script can reach, which control a name means and what that
 * control holds. The list holds guarded pointers, so a destroyed window turns null and is passed
 * over until PortaDavanti next sweeps the list. Modal windows and pop-ups are asked of Qt and come
 * before the listed ones. SorvegliaFinestre needs the application object and has to run before the
 * windows are shown, since one shown earlier is missing from the list.
 */
#include "drive-src/Finestre.h"

#include "drive-src/Copione.h"
#include "shell/FinPrincipale.h"
#include "shell/console/ElencoMessaggi.h"
#include "support/Operatore.h"

#include <QAbstractItemView>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolBar>
#include <QWindow>

namespace korvine::guida {

namespace {

/// Front first.
QList<QPointer<QWidget>> aperte;

// Child widgets, pop-ups, tooltips and splash screens have other window types. A floating tool bar
// or dock panel does pass as Qt::Tool, so the casts rule it out.
bool FinestraDiLavoro(const QWidget& finestra)
{
    const Qt::WindowType tipo = finestra.windowType();
    return (tipo == Qt::Window || tipo == Qt::Dialog || tipo == Qt::Tool) &&
           !qobject_cast<const QToolBar*>(&finestra) && !qobject_cast<const QDockWidget*>(&finestra);
}

struct Sentinella : QObject {
    using QObject::QObject;

    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        // A spontaneous show comes from the window system, as when a minimised window is restored,
        // and must not change the order.
        if (evento->type() == QEvent::Show && !evento->spontaneous())
            if (auto* finestra = qobject_cast<QWidget*>(oggetto); finestra && FinestraDiLavoro(*finestra))
                PortaDavanti(*finestra);
        // False passes the event on to its receiver: the filter only watches.
        return false;
    }
};

// Of two visible windows with the same name, the one shown or brought forward last is found.
QWidget* FinestraAperta(const QString& nome)
{
    for (QWidget* finestra : std::as_const(aperte))
        if (finestra && finestra->isVisible() && finestra->objectName() == nome)
            return finestra;
    return nullptr;
}

// A button with only an icon goes by its tooltip. For other controls the title serves, as a group
// box has one; without that property the result is empty.
QString DidascaliaDi(const QWidget& controllo)
{
    if (const auto* pulsante = qobject_cast<const QAbstractButton*>(&controllo))
        return pulsante->text().isEmpty() ? pulsante->toolTip() : pulsante->text();
    return controllo.property("title").toString();
}

/// Of several that fit, one in sight is preferred.
QWidget* Cerca(const QWidget& finestra, const std::function<QWidget*(QWidget&)>& scegli)
{
    // The first hidden match, such as a control on a tab page that is not current, is returned
    // only after the search for a visible one has failed.
    QWidget* nascosto = nullptr;
    for (QWidget* figlio : finestra.findChildren<QWidget*>()) {
        // findChildren also descends into dialogs and menus that have this window as parent; the
        // comparison of window() leaves them to their own search.
        QWidget* scelto = figlio->window() == &finestra ? scegli(*figlio) : nullptr;
        if (scelto && scelto->isVisible())
            return scelto;
        nascosto = nascosto ? nascosto : scelto;
    }
    return nascosto;
}

QString DescriviControllo(const QWidget& controllo)
{
    QString riga = QString("  %1 %2").arg(controllo.metaObject()->className(), controllo.objectName());
    if (const QString didascalia = DidascaliaDi(controllo); !didascalia.isEmpty())
        riga += " \"" + didascalia + '"';
    // simplified() folds line breaks into blanks, which keeps each control on one line.
    if (const QString valore = ValoreDi(controllo); !valore.isEmpty())
        riga += " = " + valore.simplified().left(200);
    if (const auto* tendina = qobject_cast<const QComboBox*>(&controllo)) {
        QStringList voci;
        for (int i = 0; i < std::min(tendina->count(), 20); ++i)
            voci << tendina->itemText(i);
        riga += " [" + voci.join(" | ") + ']';
    }
    return riga + (controllo.isEnabled() ? "" : " (disabled)") + (controllo.isVisible() ? "" : " (hidden)") + '\n';
}

} // namespace

void SorvegliaFinestre(QObject& padrone)
{
    // As a child of `padrone` the filter is deleted with it, and Qt forgets a destroyed filter by
    // itself.
    qApp->installEventFilter(new Sentinella(&padrone));
}

bool ProgrammaOccupato()
{
    const QWidget* attesa = FinestraAperta("FinAttesa");
    // One that can be cancelled is left to the script once it has lasted longer than a server on this computer
    // takes, as a person would press its Annulla only then.
    static QPointer<const QWidget> annullabile;
    // Kept between calls together with the pointer above: a different wait window restarts the
    // clock, which therefore runs from the first call that saw its Annulla.
    static QElapsedTimer durata;
    if (const QWidget* annulla = attesa ? attesa->findChild<QWidget*>("AnnullaButton") : nullptr;
        annulla && annulla->isVisible()) {
        if (annullabile != attesa) {
            annullabile = attesa;
            durata.start();
        }
        if (durata.elapsed() > 2000)
            return false;
    }
    const QWidget* modale = QApplication::activeModalWidget();
    // A modal window opened over the wait window has to be answered by the script, so it ends the
    // busy state: with the list [modal, FinAttesa] the test is 1 <= 0, false. If the wait window
    // is itself the modal one, both indexes are equal and the result is true.
    return attesa && (!modale || aperte.indexOf(attesa) <= aperte.indexOf(modale));
}

bool AttesaAnnullabileAperta()
{
    // No time limit and no look at modal windows here: AlRiposo, which the timer of Regia calls on
    // a true result, still asks ProgrammaOccupato.
    const QWidget* attesa = FinestraAperta("FinAttesa");
    const QWidget* annulla = attesa ? attesa->findChild<QWidget*>("AnnullaButton") : nullptr;
    return annulla && annulla->isVisible();
}

QWidget* CercaFinestraPrincipale()
{
    return FinestraAperta("FinPrincipale");
}

QWidget& FinestraPrincipale()
{
    // Asked first, because the main window stays visible behind a modal one and would be found.
    if (QApplication::activeModalWidget())
        throw Fallimento{"a modal window is waiting for an answer"};
    if (QWidget* principale = CercaFinestraPrincipale())
        return *principale;
    throw Fallimento{"the main window is closed"};
}

QList<QWidget*> FinestreRaggiungibili()
{
    QList<QWidget*> finestre;
    if (QWidget* comparsa = QApplication::activePopupWidget())
        finestre << comparsa;
    // A modal window blocks input to the others, so the list is not consulted.
    if (QWidget* modale = QApplication::activeModalWidget())
        return finestre << modale;
    for (QWidget* finestra : std::as_const(aperte))
        if (finestra && finestra->isVisible())
            finestre << finestra;
    return finestre;
}

QWidget& FinestraDavanti()
{
    QWidget* davanti = FinestreRaggiungibili().value(0);
    // An empty list gives null. FinestraPrincipale then throws, since it looks for a visible main
    // window in the same list.
    return davanti ? *davanti : FinestraPrincipale();
}

void PortaDavanti(QWidget& finestra)
{
    // Taking out the earlier entry keeps a window in the list once: A, B, then A again gives A, B.
    // Null entries go in the same pass.
    aperte.removeIf([&](const QWidget* altra) { return !altra || altra == &finestra; });
    aperte.prepend(&finestra);
}

void Attiva(QWidget& finestra)
{
    // A pop-up receives the keys while it is open, and the loop below would close it.
    if (finestra.windowType() == Qt::Popup)
        return;
    // Nested menus close one by one. A pop-up that refuses to close stops the loop, which would
    // otherwise never end.
    while (QWidget* comparsa = QApplication::activePopupWidget())
        if (!comparsa->close())
            break;
    if (QGuiApplication::focusWindow() != finestra.windowHandle()) {
        finestra.activateWindow();
        // Lets the platform carry out the activation before the caller sends keys.
        QGuiApplication::sync();
    }
}

bool HaPulsanteChiusura(const QWidget& finestra)
{
    const Qt::WindowFlags segni = finestra.windowFlags();
    if (finestra.windowType() == Qt::Popup)
        return true;
    // Has to precede the rule below, which would grant a frameless window a close button.
    if (segni.testFlag(Qt::FramelessWindowHint))
        return false;
    // Without a customised frame, the window system gives every window its close button.
    return !segni.testFlag(Qt::CustomizeWindowHint) || segni.testFlag(Qt::WindowCloseButtonHint);
}

QWidget* CercaControllo(const QString& nome)
{
    const auto perNome = [&](QWidget& controllo) {
        return controllo.objectName().compare(nome, Qt::CaseInsensitive) == 0 ? &controllo : nullptr;
    };
    // A label stands for its buddy, the control it describes; a label without one is no match.
    const auto perDidascalia = [&](QWidget& controllo) -> QWidget* {
        if (const auto* etichetta = qobject_cast<QLabel*>(&controllo))
            return StessaDidascalia(etichetta->text(), nome) ? etichetta->buddy() : nullptr;
        return !qobject_cast<QMenu*>(&controllo) && StessaDidascalia(DidascaliaDi(controllo), nome) ? &controllo
                                                                                                    : nullptr;
    };
    // Windows are tried front first, so a caption in the front window beats a name in one behind
    // it. An empty name would equal that of every unnamed control, so it searches nothing.
    for (const QWidget* finestra : nome.isEmpty() ? QList<QWidget*>() : FinestreRaggiungibili()) {
        if (QWidget* trovato = Cerca(*finestra, perNome))
            return trovato;
        if (QWidget* trovato = Cerca(*finestra, perDidascalia))
            return trovato;
    }
    return nullptr;
}

QWidget& Controllo(const QString& nome)
{
    if (QWidget* controllo = CercaControllo(nome))
        return *controllo;
    throw Fallimento{"there is no control \"" + nome + '"'};
}

QString ValoreDi(const QWidget& controllo)
{
    // A checkable button gives 1 or 0, a plain one nothing: its caption is no value.
    if (const auto* pulsante = qobject_cast<const QAbstractButton*>(&controllo))
        return pulsante->isCheckable() ? QString::number(pulsante->isChecked()) : QString();
    if (const auto* schede = qobject_cast<const QTabWidget*>(&controllo))
        return schede->tabText(schede->currentIndex());
    if (const auto* vista = qobject_cast<const QAbstractItemView*>(&controllo))
        return vista->currentIndex().data().toString();
    if (const auto* gruppo = qobject_cast<const QGroupBox*>(&controllo); gruppo && gruppo->isCheckable())
        return QString::number(gruppo->isChecked());
    // The order matters where a control has several of these: a spin box showing "5 m" with the
    // suffix " m" gives 5 from cleanText before text is reached. A property that exists but is
    // empty still ends the search.
    for (const char* proprieta : {"currentText", "cleanText", "plainText", "text", "value"})
        if (const QVariant valore = controllo.property(proprieta); valore.isValid())
            return valore.toString();
    // A container without a value of its own speaks through its checked radio button.
    for (const QRadioButton* scelta : controllo.findChildren<QRadioButton*>())
        if (scelta->isChecked())
            return scelta->text();
    return {};
}

QString Descrivi(const QWidget& finestra)
{
    QString testo = QString("window %1 \"%2\"\n").arg(finestra.objectName(), finestra.windowTitle());
    // Menu items are actions, not child widgets, so the loop below would miss them.
    if (qobject_cast<const QMenu*>(&finestra))
        for (const QAction* voce : finestra.actions())
            if (voce->isVisible() && !voce->isSeparator())
                testo += "  item \"" + voce->text() + (voce->isEnabled() ? "\"\n" : "\" (disabled)\n");
    for (const QWidget* controllo : finestra.findChildren<QWidget*>()) {
        const QString nome = controllo->objectName();
        // Unnamed controls and Qt's inner parts, named qt_, are listed only when they show a text;
        // named ones are listed even when hidden.
        const bool parlante = controllo->isVisible() && !controllo->property("text").toString().isEmpty();
        if (controllo->window() == &finestra && !qobject_cast<const QToolBar*>(controllo) &&
            (nome.startsWith("qt_") || nome.isEmpty() ? parlante : true))
            testo += DescriviControllo(*controllo);
    }
    return testo;
}

QStringList Messaggi()
{
    // The cast gives null for a null pointer too, so without a main window the result is an empty
    // list.
    const auto* principale = dynamic_cast<TFinPrincipale*>(CercaFinestraPrincipale());
    return principale ? principale->Messaggi().Righe() : QStringList();
}

QString Situazione()
{
    const QWidget* davanti = qApp ? FinestreRaggiungibili().value(0) : nullptr;
    QString testo = davanti && davanti != CercaFinestraPrincipale() ? "In front: " + Descrivi(*davanti) : QString();
    if (const QStringList righe = Messaggi(); !righe.isEmpty())
        testo += "Last messages:\n  " + righe.last(std::min<qsizetype>(righe.size(), 8)).join("\n  ") + '\n';
    return testo;
}

} // namespace korvine::guida
