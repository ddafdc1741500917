// The main toolbar, and the mode buttons of the status bar. Each button stands for a menu item.
#pragma once

#include "shell/ElenchiProprieta.h"

class QMainWindow;
class QToolBar;

namespace korvine {

class MenuPrincipale;

/// Read from `CAD.INI` when the toolbar is made; the toolbar follows it.
inline bool BarraPrincipaleVisibile = true;

class BarraStrumenti {
public:
    BarraStrumenti(QMainWindow& finestra, const MenuPrincipale& menu);

    void Sincronizza();

private:
    QToolBar& m_barra;
    ElenchiProprieta m_elenchi;
};

} // namespace korvine
