/*
 * Builds the menus from a tree of descriptions and ties each item to a command, a mode or a named
 * action. Each item so tied also gets a rule, a function that brings it in line with the present
 * state. Rules run when their menu is about to show, while it stays open, and at every
 * synchronisation for items handed out through the index operator. Actions are looked up by name
 * when a rule or a click runs, not when the menu is built.
 */
#include "shell/MenuPrincipale.h"

#include "cad/core/Annulla.h"
#include "cad/core/Azioni.h"
#include "cad/core/Comandi.h"
#include "cad/core/FileRecenti.h"
#include "cad/widgets/Tema.h"
#include "platform/Giornale.h"
#include "platform/Testo.h"
#include "shell/IconeComandi.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace korvine {

namespace {

const InfoAzione& AzioneDi(const QString& nome)
{
    // Stands in for a name without an action; its functions are empty, so callers test them before
    // use.
    static const InfoAzione nessuna;
    const auto trovata = Azioni.find(nome);
    return trovata != Azioni.end() ? trovata->second : nessuna;
}

} // namespace

MenuPrincipale::MenuPrincipale(QMainWindow& finestra) : m_finestra(finestra), m_rapido(new QMenu(&finestra))
{
    finestra.menuBar()->setObjectName("BarraMenu");
    for (const VoceMenu& descrizione : AlberoMenu())
        Riempi(*finestra.menuBar()->addMenu(descrizione.Testo), descrizione);
    Riempi(*m_rapido, AlberoMenuRapido());
    // Comes last because it looks up a placeholder item that the menus above must already contain.
    AggiungiFileRecenti();
}

// Every event comes here, and most menus are closed: only what can be seen or used now is worth asking.
void MenuPrincipale::Sincronizza()
{
    for (const auto* regola : m_fuori)
        (*regola)();
    for (const QMenu* menu : m_menu)
        if (menu->isVisible())
            AggiornaMenu(*menu);
}

void MenuPrincipale::MostraMenuRapido(QPoint sulloSchermo)
{
    // Showing the menu emits aboutToShow, which runs the rules of its items first.
    m_rapido->popup(sulloSchermo);
}

QAction& MenuPrincipale::operator[](const QString& nome) const
{
    QAction& voce = Voce(nome);
    const std::function<void()>& regola = m_regole.at(&voce);
    // Asking twice for an item adds its rule once. The stored address stays good because an
    // unordered_map does not move its elements when it grows.
    if (std::ranges::find(m_fuori, &regola) == m_fuori.end())
        m_fuori.push_back(&regola);
    regola();
    return voce;
}

QAction& MenuPrincipale::Voce(const QString& nome) const
{
    auto* voce = m_finestra.findChild<QAction*>(nome);
    assert(voce);
    return *voce;
}

void MenuPrincipale::Regola(QAction& voce, std::function<void()> applica)
{
    // One rule per item: emplace would keep the first and drop a second. It stays outside the
    // assert so that it still runs where asserts are compiled out.
    [[maybe_unused]] const bool nuova = m_regole.emplace(&voce, std::move(applica)).second;
    assert(nuova);
}

/// Its items, those of its submenus first.
void MenuPrincipale::AggiornaMenu(const QMenu& menu) const
{
    for (const QAction* voce : menu.actions()) {
        // The submenu's own rule, run next, looks at which of its items are enabled, so those must
        // be current.
        if (const QMenu* sottomenu = voce->menu())
            AggiornaMenu(*sottomenu);
        if (const auto regola = m_regole.find(voce); regola != m_regole.end())
            regola->second();
    }
}

void MenuPrincipale::Riempi(QMenu& menu, const VoceMenu& descrizione)
{
    menu.setObjectName(descrizione.Nome);
    m_menu.push_back(&menu);
    QObject::connect(&menu, &QMenu::aboutToShow, &menu, [this, &menu] { AggiornaMenu(menu); });
    for (const VoceMenu& riga : descrizione.Voci) {
        if (riga.Nome.isEmpty())
            menu.addSeparator();
        else if (!riga.Voci.empty() || !riga.Simili.empty())
            AggiungiSottomenu(menu, riga);
        else
            AggiungiVoce(menu, riga);
    }
    // Similar items share one action and differ by index. Under a menu named "X" the second item
    // is called "X2" and runs the action "X" with index 1.
    for (int i = 0; i < descrizione.Simili.size(); ++i) {
        QAction& voce = *menu.addAction(descrizione.Simili[i]);
        voce.setObjectName(descrizione.Nome + QString::number(i + 1));
        LegaAzione(voce, descrizione.Nome, i);
    }
}

void MenuPrincipale::AggiungiSottomenu(QMenu& menu, const VoceMenu& descrizione)
{
    QMenu& sottomenu = *menu.addMenu(descrizione.Testo);
    Riempi(sottomenu, descrizione);
    // A submenu with nothing left to choose is greyed; separators do not count.
    Regola(*sottomenu.menuAction(), [&sottomenu] {
        sottomenu.setEnabled(std::ranges::any_of(
            sottomenu.actions(), [](const QAction* voce) { return !voce->isSeparator() && voce->isEnabled(); }));
    });
}

void MenuPrincipale::AggiungiVoce(QMenu& menu, const VoceMenu& descrizione)
{
    QAction& voce = *menu.addAction(descrizione.Testo);
    // Must precede the binding below, as Governa copies the object name into the rule.
    voce.setObjectName(descrizione.Nome);
    if (!descrizione.NomeIcona.isEmpty())
        voce.setIcon(Icona(descrizione.NomeIcona));
    if (descrizione.Id != Comando::Nessuno)
        LegaComando(voce, descrizione.Id, descrizione.Ripetibile);
    else if (descrizione.Modo)
        LegaModalita(voce, *descrizione.Modo);
    else
        LegaAzione(voce, descrizione.Nome);
}

void MenuPrincipale::LegaComando(QAction& voce, Comando id, bool ripetibile)
{
    voce.setIcon(IconaComando(id));
    QObject::connect(&voce, &QAction::triggered, [=, &voce] {
        const NomeModifica nome(TestoSenzaAcceleratori(voce.text()));
        ripetibile ? EseguiComando(id) : AvviaComando(id);
    });
    // Undo also needs an operation to take back.
    Governa(voce, [id] { return CercaComando(id) && (id != Comando::Annulla || NomeUltimaOperazione()); });
}

void MenuPrincipale::LegaModalita(QAction& voce, Modalita modo)
{
    voce.setCheckable(true);
    QObject::connect(&voce, &QAction::triggered, [modo] { InvertiModalita(modo); });
    // setChecked does not emit triggered, so following the state never inverts the mode again.
    Regola(voce, [&voce, modo] { voce.setChecked(ModalitaAttiva(modo)); });
}

void MenuPrincipale::LegaAzione(QAction& voce, const QString& nome, int indice)
{
    // What the item changes is named after it, for a start that has to put the change back.
    QObject::connect(&voce, &QAction::triggered, [=, &voce] {
        const NomeModifica modifica(TestoSenzaAcceleratori(voce.text()));
        AzioneDi(nome).Esegui(indice);
    });
    // Tests the shared action; Governa adds the conditions registered under the item's own name,
    // which differs for numbered items.
    Governa(voce, [nome] {
        const InfoAzione& azione = AzioneDi(nome);
        return azione.Esegui && (!azione.Abilitata || azione.Abilitata());
    });
}

void MenuPrincipale::Governa(QAction& voce, std::function<bool()> abilitata)
{
    // Visibility and caption change only if the action supplies them; otherwise they stay as
    // built.
    Regola(voce, [&voce, nome = voce.objectName(), abilitata = std::move(abilitata)] {
        const InfoAzione& azione = AzioneDi(nome);
        if (azione.Visibile)
            voce.setVisible(azione.Visibile());
        if (azione.Didascalia)
            voce.setText(azione.Didascalia());
        voce.setEnabled(abilitata() && (!azione.Abilitata || azione.Abilitata()));
    });
}

void MenuPrincipale::AggiungiFileRecenti()
{
    QAction& segnaposto = Voce("MI_Disegniprecedenti");
    // The menu that created the item with addAction is its parent, which makes the cast valid.
    auto* menu = static_cast<QMenu*>(segnaposto.parent());
    MostraVoceSe(segnaposto.objectName(), [] { return NessunFileRecente(); });
    for (int i = 0; i < MaxFileRecenti; ++i) {
        auto* voce = new QAction(menu);
        const QString nome = Format("FileRiapriD%d", i + 1);
        voce->setObjectName(nome);
        // Inserting each before the placeholder keeps the files in order. insertAction takes no
        // ownership; the parent given above does.
        menu->insertAction(&segnaposto, voce);
        LegaAzione(*voce, "FileRiapriD", i);
        MostraVoceSe(nome, [i] { return !TagliaSpazi(FileRecenti().value(i)).isEmpty(); });
        // Doubling "&" keeps it from marking a shortcut letter: "A&B" in first place becomes "&1
        // A&&B".
        RegistraDidascalia(nome, [i] { return Format("&%d %s", i + 1, FileRecenti().value(i).replace("&", "&&")); });
    }
}

} // namespace korvine
