// The menu bar and the quick menu of the drawing.
#pragma once

#include "shell/AlberoMenu.h"

#include <QPoint>

#include <functional>
#include <unordered_map>
#include <vector>

class QAction;
class QMainWindow;
class QMenu;

namespace korvine {

class MenuPrincipale {
public:
    /// Builds the menus in the current language. The window owns them.
    explicit MenuPrincipale(QMainWindow& finestra);
    MenuPrincipale(const MenuPrincipale&) = delete;

    /// Enables, shows, checks and names after the present state the items in sight: those of an open menu, and those
    /// handed out to be shown elsewhere. A menu brings its own items up to date as it opens.
    void Sincronizza();
    void MostraMenuRapido(QPoint sulloSchermo);

    /// The item of that name, which must exist. From now on it follows the state after every event, wherever it shows:
    /// whatever puts an item where no menu opens first, on a button or under a shortcut, takes it from here.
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

    QAction& Voce(const QString& nome) const;
    void Regola(QAction& voce, std::function<void()> applica);
    void AggiornaMenu(const QMenu& menu) const;

    QMainWindow& m_finestra;
    QMenu* m_rapido;
    std::vector<const QMenu*> m_menu;
    /// Each brings one item up to date; a submenu's follows its items.
    std::unordered_map<const QAction*, std::function<void()>> m_regole;
    mutable std::vector<const std::function<void()>*> m_fuori; ///< The rules of the items handed out.
};

} // namespace korvine
