// The menu bar and the quick menu of the drawing.
#pragma once

#include "shell/AlberoMenu.h"

#include <QPoint>

#include <functional>

class QAction;
class QMainWindow;
class QMenu;

namespace korvine {

class MenuPrincipale {
public:
    /// Builds the menus in the current language. The window owns them.
    explicit MenuPrincipale(QMainWindow& finestra);
    MenuPrincipale(const MenuPrincipale&) = delete;

    /// Enables, shows, checks and names the items after the present state.
    void Sincronizza();
    void MostraMenuRapido(QPoint sulloSchermo);

    /// The item of that name, which must exist.
    QAction& operator[](const QString& nome) const;

private:
    void Riempi(QMenu& menu, const VoceMenu& descrizione);
    void AggiungiSottomenu(QMenu& menu, const VoceMenu& descrizione);
    void AggiungiVoce(QMenu& menu, const VoceMenu& descrizione);
    void LegaComando(QAction& voce, Comando id, bool ripetibile);
    void LegaModalita(QAction& voce, Modalita modo);
    void LegaAzione(QAction& voce, const QString& nome, int indice = 0);
    void Governa(QAction& voce, std::function<bool()> abilitata);
    void AggiungiFileRecenti();

    QMainWindow& m_finestra;
    QMenu* m_rapido;
    std::vector<std::function<void()>> m_regole; ///< Each brings one item up to date; submenus follow their items.
};

} // namespace korvine
