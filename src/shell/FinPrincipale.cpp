#include "shell/FinPrincipale.h"

#include "cad/core/Comandi.h"
#include "cad/core/Database.h"
#include "cad/core/FileRecenti.h"
#include "cad/core/Programma.h"
#include "cad/drawingfiles/Prototipo.h"
#include "farm/points/ui/FinEditaInputContVinc.h"
#include "farm/server/ui/FinTelecontrollo.h"
#include "shell/Applicazione.h"
#include "shell/BarraStato.h"
#include "shell/console/Console.h"
#include "shell/console/ElencoMessaggi.h"
#include "shell/console/RigaComando.h"
#include "shell/view/BarreScorrimento.h"
#include "shell/view/VistaDisegno.h"

#include <QAbstractEventDispatcher>
#include <QCloseEvent>
#include <QDockWidget>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QSplitter>

namespace korvine {

TFinPrincipale::TFinPrincipale()
    : m_disegno(new VistaDisegno), m_scorrimento(new BarreScorrimento(m_disegno)), m_stato(new BarraStato),
      m_console(new Console(*m_stato))
{
    setObjectName("FinPrincipale");
    setMinimumSize(640, 480);
    resize(1280, 800);
    setContextMenuPolicy(Qt::NoContextMenu);
    setCentralWidget(CreaAreaDiLavoro());
    setStatusBar(m_stato);

    RigaDiComando().AlTastoCtrl = [this](bool premuto) { m_disegno->PanConCtrl(premuto); };
    RigaDiComando().setFocus();
    qApp->installEventFilter(this);
    Utente.Vista = m_disegno;
    Utente.Console = m_console;
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            [this] { Sincronizza(); });
}

TFinPrincipale::~TFinPrincipale()
{
    Utente.Vista = nullptr;
    Utente.Console = nullptr;
    RigaDiComando().AlTastoCtrl = [](bool) {};
}

ElencoMessaggi& TFinPrincipale::Messaggi() const
{
    return m_console->Messaggi();
}

RigaComando& TFinPrincipale::RigaDiComando() const
{
    return m_console->Riga();
}

QWidget* TFinPrincipale::CreaAreaDiLavoro()
{
    auto* divisore = new QSplitter(Qt::Vertical);
    divisore->setChildrenCollapsible(false);
    divisore->addWidget(m_scorrimento);
    divisore->addWidget(m_console);
    divisore->setStretchFactor(0, 1);
    return divisore;
}

void TFinPrincipale::Sincronizza()
{
    if (m_inSincronia)
        return;
    const QScopedValueRollback guardia(m_inSincronia, true);
    try {
        AggiornaTitolo();
        RiportaIlFuoco();
        m_disegno->AggiornaMirino();
        for (const auto& parte : m_parti)
            parte();
        RigaDiComando().Sincronizza();
        Messaggi().Sincronizza();
        m_scorrimento->Sincronizza();
        m_stato->Sincronizza(m_disegno->PuntoMostrato());
        m_disegno->Sincronizza();
        m_guastoSegnalato = false;
    } catch (const std::exception& errore) {
        // A fault that lasts is told once: endless boxes would keep the user from saving.
        if (!std::exchange(m_guastoSegnalato, true))
            SegnalaEccezione(errore);
    }
}

void TFinPrincipale::AggiornaTitolo()
{
    const QString& nome = Database.NomeDisegnoCorrente;
    setWindowTitle(nome.isEmpty() ? Programma.TitoloProgramma : Programma.TitoloProgramma + " - [" + nome + ']');
}

/// Only an open list, the menu bar and a field that takes text may keep the keyboard from the command line.
void TFinPrincipale::RiportaIlFuoco()
{
    const QWidget* conFuoco = focusWidget();
    if (QApplication::activePopupWidget() || qobject_cast<const QMenuBar*>(conFuoco))
        return;
    if (!conFuoco || !conFuoco->testAttribute(Qt::WA_InputMethodEnabled))
        RigaDiComando().setFocus();
}

void TFinPrincipale::keyPressEvent(QKeyEvent* evento)
{
    QApplication::sendEvent(&RigaDiComando(), evento);
}

void TFinPrincipale::keyReleaseEvent(QKeyEvent* evento)
{
    QApplication::sendEvent(&RigaDiComando(), evento);
}

void TFinPrincipale::wheelEvent(QWheelEvent* evento)
{
    const int scatti = m_disegno->ScattiRotella(*evento);
    for (int i = 0; i < std::abs(scatti); ++i)
        AvviaComando(scatti > 0 ? Comando::ZoomIn : Comando::ZoomOut);
}

/// The wheel is the window's before it is any control's: over the drawing it zooms about the pointer, anywhere else
/// in the window (the message list, the bars, the scroll bars) about the centre. A docked panel keeps its own.
bool TFinPrincipale::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (evento->type() != QEvent::Wheel || !oggetto->isWidgetType())
        return false;
    auto* sotto = static_cast<QWidget*>(oggetto);
    if (sotto->window() != this || sotto == m_disegno || m_disegno->isAncestorOf(sotto))
        return false;
    for (const QWidget* genitore = sotto; genitore; genitore = genitore->parentWidget())
        if (qobject_cast<const QDockWidget*>(genitore))
            return false;
    wheelEvent(static_cast<QWheelEvent*>(evento));
    evento->accept();
    return true;
}

void TFinPrincipale::closeEvent(QCloseEvent* evento)
{
    // Refused first, so that a save that throws leaves the window open.
    evento->ignore();
    if (!ConfermaUscitaTelecontrollo() || !ConfermaUscitaEditorContorni() || !ConfermaAbbandonoDisegno())
        return;
    evento->accept();
    AggiornaFileRecenti(Database.NomeDisegnoCorrente);
    // A program folder that cannot be written must not keep the user from leaving.
    static_cast<void>(SalvaFileRecenti());
}

} // namespace korvine
