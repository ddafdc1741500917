// The user toolbars, docked around the view or floating above it, and the menu that arranges them.
#pragma once

#include "shell/toolbars/FileBarre.h"

#include <QObject>

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;

namespace korvine {

class BarreUtente : public QObject {
public:
    /// Builds a button for each listed command that is registered by now. The window owns the object.
    explicit BarreUtente(QMainWindow& finestra);

    /// Disables the buttons of the commands that are not available.
    void Sincronizza();
    /// With the number of a bar, the menu also offers to move that one.
    void MostraMenu(QPoint sulloSchermo, int corrente = 0);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void CreaBarreStrumenti();
    QToolBar& CreaBarraStrumenti(int numero);
    void Ancora(const std::vector<int>& numeri);
    void Libera(int numero);
    void AggiungiPosizioni(QMenu& menu, int numero);

    /// Where the bar is now, which the user may have changed by dragging or closing it.
    PostoBarra PostoAttuale(int numero) const;
    void RicordaPosto(int numero, const PostoBarra& posto);
    void SalvaPosizioni();
    void Sposta(int numero, Ancoraggio ancora);
    void InvertiVisibilita(int numero);

    QMainWindow& m_finestra;
    std::map<int, BarraUtente> m_barre;
    std::map<int, QToolBar*> m_costruite;
    std::vector<std::pair<QAction*, Comando>> m_pulsanti;
};

} // namespace korvine
