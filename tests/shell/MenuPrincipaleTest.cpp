/*
 * Checks the main window's menus, lists and buttons against the registered commands and actions:
 * each can be reached, is enabled when it should be and does what its item says. The fixture
 * builds the command list, completes the window and shows it. Most tests then fetch an item
 * through Trova, which refreshes the window and its menus first, trigger it, and look at the
 * shared state in Database, StatoComando or the settings files. Tests that open a modal dialog set
 * up its answers beforehand, because the trigger does not return until the dialog is closed.
 */
#include "cad/core/Agganci.h"
#include "cad/core/Azioni.h"
#include "cad/core/Comandi.h"
#include "cad/core/Database.h"
#include "cad/core/FileRecenti.h"
#include "cad/core/Modalita.h"
#include "cad/core/Passi.h"
#include "cad/core/Programma.h"
#include "cad/core/Tabelle.h"
#include "platform/FileIni.h"
#include "shell/AlberoMenu.h"
#include "shell/Collegamenti.h"
#include "shell/FinPrincipale.h"
#include "shell/IconeComandi.h"
#include "shell/console/Alias.h"
#include "shell/toolbars/FileBarre.h"
#include "support/Operatore.h"
#include "support/ProvaDisegno.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>

namespace korvine {
namespace {

class MenuPrincipaleTest : public ProvaDisegno {
protected:
    // The window is a member, so it already exists when this body runs. The commands are listed
    // before the window is completed and shown.
    MenuPrincipaleTest()
    {
        CreaElencoComandi();
        CompletaFinestra(finestra);
        finestra.show();
    }

    template <class T = QAction>
    T& Trova(const QString& nome)
    {
        finestra.Sincronizza();
        // As the user sees it: a menu brings its items up to date as it opens.
        for (QMenu* menu : finestra.findChildren<QMenu*>())
            Q_EMIT menu->aboutToShow();
        // Used unchecked, so the name must belong to an existing child of type T. The same name
        // can stand for a QMenu and for other types, which is why T matters.
        return *finestra.findChild<T*>(nome);
    }

    TFinPrincipale finestra;
};

TEST_F(MenuPrincipaleTest, EveryActionHasAnItemAndNoTwoItemsShareAName)
{
    // The buttons of the job manager are actions too.
    const QRegularExpression pulsante("Btn|Button|^ImportazioniAutomatiche$");
    // An action that takes a list index has numbered items instead of one under its own name, so
    // the name followed by 1 counts as well.
    for (const auto& [nome, azione] : Azioni)
        EXPECT_TRUE(finestra.findChild<QAction*>(nome) || finestra.findChild<QAction*>(nome + "1") ||
                    nome.contains(pulsante))
            << nome.toStdString();
    QStringList nomi;
    // Unnamed actions are left out, since several empty names would be counted as duplicates.
    for (const QAction* voce : finestra.findChildren<QAction*>())
        if (!voce->objectName().isEmpty())
            nomi.append(voce->objectName());
    // removeDuplicates returns how many entries it removed, so zero means that all names differ.
    EXPECT_EQ(nomi.removeDuplicates(), 0);
}

// Walks the tree depth first and adds the Id of each node, submenus included. An entry without
// children ends the recursion, and the set absorbs commands that appear in several places.
void RaccogliComandi(const std::vector<VoceMenu>& voci, std::set<Comando>& comandi)
{
    for (const VoceMenu& voce : voci) {
        comandi.insert(voce.Id);
        RaccogliComandi(voce.Voci, comandi);
    }
}

TEST_F(MenuPrincipaleTest, EveryCommandCanBeReachedFromWhatShips)
{
    // A command that no menu item, no button of the shipped bars and no alias starts is lost to the user.
    std::set<Comando> raggiungibili;
    RaccogliComandi(AlberoMenu(), raggiungibili);
    // The quick menu is a single root entry, wrapped in a list to suit the collector.
    RaccogliComandi({AlberoMenuRapido()}, raggiungibili);
    for (const auto& [numero, barra] : LeggiBarreUtente())
        for (const Comando pulsante : barra.Pulsanti) {
            raggiungibili.insert(pulsante);
            EXPECT_FALSE(IconaComando(pulsante).pixmap(16).isNull()) << "no icon for " << int(pulsante);
        }
    const FileIni alias(cartella.Percorso("CAD_KEY.INI"));
    // The alias is whatever follows the first comma of the value: "a,b,c" gives "b,c". Entries
    // that match no command are skipped.
    for (const QString& chiave : alias.Chiavi("Keys"))
        if (const auto comando = CercaAlias(alias.LeggiTesto("Keys", chiave).section(',', 1)))
            raggiungibili.insert(*comando);

    // Without this an empty or shortened command list would let the loop below pass with little or
    // nothing checked.
    ASSERT_GT(Comandi.ListaComandi.size(), 80u);
    for (const InfoOper& comando : Comandi.ListaComandi)
        EXPECT_TRUE(raggiungibili.contains(comando.Id)) << int(comando.Id) << " " << comando.Nome;
}

TEST_F(MenuPrincipaleTest, WindowsWithoutACloseBoxShowNoneAndEscStillLeavesThem)
{
    for (const char* voce :
         {"ImpostaPreferenze", "ModificaCongScong", "ModificaEliminaLayerVuoti", "ModificaControllaEntita",
          "ImpostaStilePunto", "ImpostaStileTratteggio", "ImpostaUnitaMisura"}) {
        // Reset for each window, and set by the handler, so an item that opens nothing fails
        // instead of passing unnoticed.
        bool vista = false;
        const RisposteModali risposte{[&](const Operatore& davanti) {
            const Qt::WindowFlags segni = davanti.Finestra().windowFlags();
            vista = true;
            // Qt adds its default title bar buttons unless CustomizeWindowHint is set, so both
            // flags have to be checked.
            EXPECT_TRUE(segni.testFlag(Qt::CustomizeWindowHint) && !segni.testFlag(Qt::WindowCloseButtonHint)) << voce;
            // Also what lets trigger() below return, as the dialog is modal.
            davanti.Tasto(Qt::Key_Escape);
        }};
        Trova(voce).trigger();
        EXPECT_TRUE(vista) << voce;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << voce;
    }
}

TEST_F(MenuPrincipaleTest, TheProgramFillsEveryHook)
{
    // An empty hook is skipped without a word, so one left out would just lose its feature.
    EXPECT_TRUE(Agganci.DisegnaImmagini && Agganci.EvidenziaSelezione && Agganci.DisegnaGriglia &&
                Agganci.IngombroImmagini && Agganci.EditaFileTesto && Agganci.MostraMenuRapido &&
                Agganci.EditaProprietaSelezione && Agganci.DisegnaPivot);
}

TEST_F(MenuPrincipaleTest, ItemsComeAliveWithWhatIsRegistered)
{
    // With no action behind it the whole submenu must be greyed out, and registering one brings it
    // back without rebuilding the window.
    Azioni.erase("ImportaPuntiDXF");
    EXPECT_FALSE(Trova<QMenu>("ImportaPuntiDXF").menuAction()->isEnabled());
    int formato = -1;
    RegistraAzioneElenco("ImportaPuntiDXF", [&](int indice) { formato = indice; });
    EXPECT_TRUE(Trova<QMenu>("ImportaPuntiDXF").menuAction()->isEnabled());
    // Item names count from 1 and the index passed on from 0, so item 16 delivers 15.
    Trova("ImportaPuntiDXF16").trigger();
    EXPECT_EQ(formato, 15);

    RegistraComando({.Id = Comando::Cerchio3Punti, .Nome = "Cerchio", .Avvia = [] {}, .SoloSenzaUcs = true});
    EXPECT_FALSE(Trova("Ripeticomando1").isVisible());
    Trova("DisegnaCerchio3P").trigger();
    // Redrawing runs after the circle but must not take its place as the command to repeat.
    Trova("VistaRidisegna").trigger();
    EXPECT_EQ(Trova("Ripeticomando1").text(), "Ripeti Cerchio");
    Trova("VistaModalitaUcs").trigger();
    // The circle was registered with SoloSenzaUcs, so switching the UCS mode on disables its item.
    EXPECT_FALSE(Trova("DisegnaCerchio3P").isEnabled());
    EXPECT_TRUE(IniCAD().LeggiBooleano("UCS", "Attivata"));

    AggiornaFileRecenti("/campi/A&B.dxf");
    // A lone ampersand in menu text marks the shortcut key, so the one in the file name is doubled
    // while the one before the number stays single.
    EXPECT_EQ(Trova("FileRiapriD1").text(), "&1 /campi/A&&B.dxf");
    EXPECT_FALSE(Trova("FileRiapriD2").isVisible());
}

TEST_F(MenuPrincipaleTest, WhatCanBeSeenFollowsTheStateAtOnce)
{
    bool abilitata = false;
    // The condition captures abilitata by reference and is asked again at each refresh, so the
    // variable must outlive its use.
    RegistraAzione(
        "VistaFinestraDiTesto", [] {}, [&] { return abilitata; });
    // Looked up directly, because Trova announces the opening of every menu and would itself do
    // the update being tested.
    auto& voce = *finestra.findChild<QAction*>("VistaFinestraDiTesto");
    auto& menu = *static_cast<QMenu*>(voce.parent());
    // Each round checks one value as the menu opens and the opposite while it is open. With true
    // first, the item is enabled on opening and must go grey on the next synchronisation.
    for (const bool valore : {true, false}) {
        abilitata = valore;
        finestra.Sincronizza();
        menu.popup({});
        EXPECT_EQ(voce.isEnabled(), valore) << "as the menu opens";
        abilitata = !valore;
        finestra.Sincronizza();
        EXPECT_EQ(voce.isEnabled(), !valore) << "while it is open";
        menu.hide();
    }

    // An item that is a button too follows with no menu open.
    const auto& orto = *finestra.findChild<QToolButton*>("SpeedOrto");
    // Two inversions cover both directions and leave the mode as it was found.
    for (int volta = 0; volta < 2; ++volta) {
        InvertiModalita(Modalita::Orto);
        finestra.Sincronizza();
        EXPECT_EQ(orto.isChecked(), ModalitaAttiva(Modalita::Orto));
    }
}

TEST_F(MenuPrincipaleTest, RegeneratingLeavesAHalfDrawnAreaLast)
{
    Database.ListaEntita.Aggiungi({.TipoEntita = Genere::Linea});
    Database.ListaEntita.Aggiungi({.TipoEntita = Genere::Area});
    // Makes the area count as still being drawn, so regenerating must keep it as the last entity.
    // Once the command is concluded, the same item moves the area ahead of the line.
    StatoComando.Codice = Comando::Area;
    Trova("VistaRigenera").trigger();
    EXPECT_EQ(Database.ListaEntita.Ultimo().TipoEntita, Genere::Area);
    ConcludiComando();
    Trova("VistaRigenera").trigger();
    EXPECT_EQ(Database.ListaEntita.Ultimo().TipoEntita, Genere::Linea);
}

TEST_F(MenuPrincipaleTest, CancellingTheColourDialogChangesNothing)
{
    // Selected, so that the colour list shows this entity's own colour, 1,2,3.
    Database.ListaEntita.Aggiungi({.StatoSelezione = Selezionato, .ValoreColore = ColoreRgb(1, 2, 3)});
    auto& colori = Trova<QComboBox>("ElencoColori");
    // Must exist before the entry is chosen, as choosing it opens the modal dialog.
    const RisposteModali risposte{[](const Operatore& dialogo) { dialogo.Premi("Bt_Annulla"); }};
    EXPECT_TRUE(Operatore(finestra).Imposta("ElencoColori", "Seleziona colore..."));
    EXPECT_EQ(colori.currentText(), "1,2,3");
    // Undo staying disabled shows that cancelling recorded no change at all, not even one to the
    // same colour.
    EXPECT_FALSE(Trova("ModificaAnnulla").isEnabled());
}

TEST_F(MenuPrincipaleTest, TheLayerListFreezesByItsIconAndRefusesAFrozenName)
{
    AggiungiLayer({.Nome = "VIGNA"});
    auto& elenco = Trova<QComboBox>("ElencoLayer");
    elenco.showPopup();
    // Clicks at column x in the second row, the one for VIGNA. Press and release are both sent, to
    // the viewport, where an item view receives its mouse events.
    const auto clic = [&](int x) {
        const QPointF punto(x, elenco.view()->visualRect(elenco.model()->index(1, 0)).center().y());
        for (const auto tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent evento(tipo, punto, punto, Qt::LeftButton, Qt::LeftButton, {});
            QApplication::sendEvent(elenco.view()->viewport(), &evento);
        }
    };
    // Column 10 hits the icon and freezes the layer. Column 80 hits the name, which is refused now
    // that the layer is frozen: "0" stays current and the list stays open. In the opposite order
    // the name click would choose a layer not yet frozen.
    clic(10);
    clic(80);
    EXPECT_TRUE(Database.ListaLayer[1].Congelato());
    EXPECT_EQ(elenco.currentText(), "0");
    EXPECT_TRUE(elenco.view()->isVisible());
}

} // namespace
} // namespace korvine
