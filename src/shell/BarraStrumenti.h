// The main toolbar, and the mode buttons of the status bar. Each button stands for a menu item.
#pragma once

#include "shell/ElenchiProprieta.h"

class QMainWindow;

namespace korvine {

class MenuPrincipale;

class BarraStrumenti {
public:
    BarraStrumenti(QMainWindow& finestra, const MenuPrincipale& menu);

    void Sincronizza() { m_elenchi.Sincronizza(); }

private:
    ElenchiProprieta m_elenchi;
};

} // namespace korvine
