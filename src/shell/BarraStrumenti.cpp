/*
 * Builds the main toolbar and the mode buttons from the menu's own actions, so that a button and
 * its menu item share one state and one handler. The constructor first makes the bar, then hands
 * it to the property lists, which add their boxes to it, and last fills the status bar. From then
 * on Sincronizza applies BarraPrincipaleVisibile and refreshes the lists.
 */
#include "shell/BarraStrumenti.h"

#include "cad/core/LimitiImpostazioni.h"
#include "cad/core/Programma.h"
#include "cad/widgets/Tema.h"
#include "shell/MenuPrincipale.h"

#include <QMainWindow>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

namespace korvine {

namespace {

// Pairs a button's object name with the key under which the menu finds its action.
struct Tasto {
    const char* Nome;
    const char* VoceDiMenu;
};

QToolBar& CreaBarra(QMainWindow& finestra, const MenuPrincipale& menu)
{
    const std::vector<Tasto> gruppi[] = {
        {{"SpeedNuovo", "FileNuovo"},
         {"SpeedApri", "FileApri"},
         {"SpeedSalva", "FileSalva"},
         {"SpeedStampa", "FileStampa"}},
        {{"SpeedAnnulla", "ModificaAnnulla"}, {"SpeedLista", "EditaLista"}, {"SBImmag", "MappaRasterCalibrazione"}},
        {{"SpeedPan", "VistaPan"},
         {"SpeedZoomFinestra", "VistaZoomFinestra"},
         {"SpeedZoomIn", "VistaZoomIn"},
         {"SpeedZoomOut", "VistaZoomOut"},
         {"SpeedZoomEstensione", "VistaZoomEstensione"},
         {"SpeedZoomPrecedente", "VistaZoomPrecedente"}},
        {{"SpeedLayer", "ImpostaLayer"}},
    };
    QToolBar& barra = *finestra.addToolBar(QString());
    barra.setObjectName("BarraStrumenti");
    barra.setMovable(false);
    barra.setIconSize({24, 24});
    barra.layout()->setSpacing(4);
    // Takes the bar out of the context menu in which QMainWindow offers to hide toolbars, leaving
    // BarraPrincipaleVisibile in charge.
    barra.toggleViewAction()->setVisible(false);
    for (const std::vector<Tasto>& gruppo : gruppi) {
        // An empty bar gets no separator, so the four groups are parted by three.
        if (!barra.actions().isEmpty())
            barra.addSeparator();
        for (const Tasto& tasto : gruppo) {
            QAction* voce = &menu[tasto.VoceDiMenu];
            barra.addAction(voce);
            // The name goes on the button that the bar made, because the action belongs to the
            // menu.
            barra.widgetForAction(voce)->setObjectName(tasto.Nome);
        }
    }
    return barra;
}

void AggiungiModalita(QMainWindow& finestra, QAction& voce, const QString& nome, const Didascalia& didascalia)
{
    voce.setIcon(Icona("Modo" + nome));
    voce.setIconVisibleInMenu(false); // there the check mark says more
    voce.setIconText(didascalia);
    auto* pulsante = new QToolButton;
    pulsante->setObjectName("Speed" + nome);
    pulsante->setDefaultAction(&voce);
    pulsante->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    pulsante->setIconSize({18, 18});
    pulsante->setAutoRaise(true);
    // A click leaves the keyboard focus where it was.
    pulsante->setFocusPolicy(Qt::NoFocus);
    finestra.statusBar()->addPermanentWidget(pulsante);
}

} // namespace

BarraStrumenti::BarraStrumenti(QMainWindow& finestra, const MenuPrincipale& menu)
    : m_barra(CreaBarra(finestra, menu)), m_elenchi(m_barra)
{
    BarraPrincipaleVisibile = LeggiNelIntervallo(IniCAD(), "STRUMENTI", "Barra", 1, Limiti::Scelta) == 1;
    m_barra.setVisible(BarraPrincipaleVisibile);
    AggiungiModalita(finestra, menu["VistaModalitaBozza"], "Bozza", "Bozza");
    AggiungiModalita(finestra, menu["VistaModalitaOrto"], "Orto", "Orto");
    AggiungiModalita(finestra, menu["VistaModalitaGriglia"], "Griglia", "Griglia");
    AggiungiModalita(finestra, menu["VistaModalitaSnap"], "Snap", "Snap");
    AggiungiModalita(finestra, menu["VistaModalitaUcs"], "Ucs", "UCS");
}

void BarraStrumenti::Sincronizza()
{
    // Equal values mean disagreement, as one says hidden and the other visible. isHidden() is used
    // because isVisible() is also false while the window itself is not shown.
    if (m_barra.isHidden() == BarraPrincipaleVisibile)
        m_barra.setVisible(BarraPrincipaleVisibile);
    m_elenchi.Sincronizza();
}

} // namespace korvine
