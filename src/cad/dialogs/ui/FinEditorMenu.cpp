// The menus of the editor, and the tool buttons that repeat their items.
#include "cad/core/Traduzioni.h"
#include "cad/dialogs/ui/BarraFormato.h"
#include "cad/dialogs/ui/FinEditor.h"
#include "cad/widgets/Tema.h"
#include "platform/Testo.h"

#include <QActionGroup>
#include <QMenuBar>
#include <QTextEdit>

namespace korvine {

namespace {

/// Unlike `CapitalizzaParole`, keeps the blanks and the line breaks around the words.
QString ConInizialiMaiuscole(const QString& testo)
{
    // Text selected through a QTextCursor has U+2029 between its paragraphs instead of "\n", so
    // the lines are split and joined again at that character.
    QStringList righe = testo.split(QChar::ParagraphSeparator);
    // A blank line is left alone. Elsewhere only the trimmed middle is replaced: in "  uno due "
    // it starts at 2 and is 7 long, so the blanks on both sides stay.
    for (QString& riga : righe)
        if (const QString parole = TagliaSpazi(riga); !parole.isEmpty())
            riga.replace(riga.indexOf(parole), parole.size(), CapitalizzaParole(parole));
    return righe.join(QChar::ParagraphSeparator);
}

} // namespace

// Makes one menu item and wires it up; the menu builders below go through it, so that every
// trigger ends with the same focus and refresh. m_pulsanti must already exist, because an item
// with an icon is put on it during this call.
QAction* TFinEditor::AggiungiVoce(QMenu* menu, const QString& nome, const Didascalia& didascalia, Azione azione,
                                  Voce voce)
{
    QAction* nuova = menu->addAction(didascalia);
    nuova->setObjectName(nome);
    nuova->setShortcut(voce.Tasti);
    // The handler keeps its own copy of azione, as the parameter is gone when the item is chosen.
    // Aggiorna comes last so that it sees what the action changed.
    connect(nuova, &QAction::triggered, this, [this, azione] {
        azione();
        m_testo->setFocus();
        Aggiorna();
    });
    if (!voce.Icona.isEmpty()) {
        nuova->setIcon(Icona(voce.Icona));
        // The button shares the QAction of the menu item, so enabling or ticking one does the same
        // to the other.
        m_pulsanti->addAction(nuova);
    }
    if (voce.Attiva)
        m_condizionate.emplace_back(nuova, voce.Attiva);
    return nuova;
}

QWidget* TFinEditor::CreaMenu()
{
    // The bar is made without a parent, so the caller has to take it over.
    auto* barra = new QMenuBar;
    CreaMenuFile(barra->addMenu(TraduciDizionario("&File")));
    m_pulsanti->addSeparator();
    CreaMenuEdita(barra->addMenu(TraduciDizionario("&Edita")));
    // No item of the options menu has an icon, so this separator closes the group of edit buttons.
    m_pulsanti->addSeparator();
    CreaMenuOpzioni(barra->addMenu(TraduciDizionario("&Opzioni")));
    AggiungiVoce(barra->addMenu("&?"), "Stato", "Stato", [this] { MostraStato(); }, {});
    return barra;
}

void TFinEditor::CreaMenuFile(QMenu* menu)
{
    // m_editabile is const, so the answer holds for the life of the dialog. Printing and leaving
    // carry no condition and stay available for a document that is only shown.
    const auto editabile = [this] { return m_editabile; };
    AggiungiVoce(menu, "FileNuovo", "&Nuovo", [this] { Nuovo(); }, {{"Ctrl+N"}, {}, editabile});
    AggiungiVoce(menu, "FileApri", "&Apri...", [this] { Apri(); }, {{"Ctrl+A"}, "Apri", editabile});
    AggiungiVoce(menu, "FileSalva", "&Salva", [this] { Salva(); }, {{"Ctrl+S"}, "Salva", editabile});
    AggiungiVoce(menu, "FileSalvaCome", "Salva &Come...", [this] { SalvaCome(); }, {.Attiva = editabile});
    menu->addSeparator();
    AggiungiVoce(menu, "FileStampa", "S&tampa...", [this] { Stampa(); }, {.Icona = "Stampa"});
    menu->addSeparator();
    AggiungiVoce(menu, "FileEsci", "&Esci", [this] { reject(); }, {});
}

void TFinEditor::CreaMenuEdita(QMenu* menu)
{
    const auto scrivibile = [this] { return !m_testo->isReadOnly(); };
    // The phrase files know "Annulla" as the Cancel button, and "Taglia" as the command that trims.
    const bool italiano = LinguaCorrente() == LinguaItaliana;
    const QString annulla = italiano ? "&Annulla" : TraduciDizionario("Annulla operazione");
    const QString taglia = italiano ? "&Taglia" : TraduciDizionario("Taglia negli appunti");
    AggiungiVoce(menu, "EditaAnnulla", annulla, [this] { m_testo->undo(); }, {{"Ctrl+Z"}, "Annulla", scrivibile});
    menu->addSeparator();
    AggiungiVoce(menu, "EditaTaglia", taglia, [this] { m_testo->cut(); }, {{"Ctrl+X"}, "TagliaTesto", scrivibile});
    AggiungiVoce(menu, "EditaCopia", "&Copia", [this] { m_testo->copy(); }, {{"Ctrl+C"}, "CopiaTesto"});
    AggiungiVoce(menu, "EditaIncolla", "&Incolla", [this] { m_testo->paste(); },
                 {{"Ctrl+V"}, "IncollaTesto", scrivibile});
    // textCursor returns a copy, but deleteChar works on the shared document: it removes the
    // selection or, without one, the character after the cursor.
    AggiungiVoce(menu, "EditaCancella", "&Cancella", [this] { m_testo->textCursor().deleteChar(); },
                 {{"Del"}, {}, scrivibile});
    // Ctrl+A is already taken by FileApri.
    AggiungiVoce(menu, "EditaSelezionaTutto", "&Seleziona tutto", [this] { m_testo->selectAll(); }, {{"Ctrl+F5"}});
    menu->addSeparator();
    CreaModiStato(menu);
}

void TFinEditor::CreaModiStato(QMenu* menu)
{
    // A QActionGroup is exclusive by default, so ticking one mode clears the others.
    auto* gruppo = new QActionGroup(menu);
    const Didascalie didascalie{TraduciDizionario("Linea colonna"), TraduciDizionario("Numero carattere"),
                                TraduciDizionario("Codifica ASCII")};
    for (int i = 0; i < didascalie.size(); ++i) {
        // The index becomes the enum value, so the captions must keep the order of ModoStato:
        // Modo1 is NumeroCarattere.
        const auto modo = static_cast<ModoStato>(i);
        QAction* voce = AggiungiVoce(menu, Format("Modo%d", i), didascalie[i], [=, this] { m_modoStato = modo; }, {});
        voce->setCheckable(true);
        // setChecked does not emit triggered, so building the menu runs none of the actions.
        voce->setChecked(modo == m_modoStato);
        gruppo->addAction(voce);
    }
}

void TFinEditor::CreaMenuOpzioni(QMenu* menu)
{
    const auto scrivibile = [this] { return !m_testo->isReadOnly(); };
    // Wraps a plain function as a menu action. The pointer is captured by value, so it is still
    // good after this method returns.
    const auto trasforma = [this](QString (*come)(const QString&)) { return [=, this] { TrasformaSelezione(come); }; };
    const auto aCapo = [this] {
        m_testo->setLineWrapMode(m_testo->lineWrapMode() == QTextEdit::NoWrap ? QTextEdit::WidgetWidth
                                                                              : QTextEdit::NoWrap);
    };
    AggiungiVoce(menu, "Trova", "&Trova...", [this] { m_ricerca.Trova(); }, {{"Ctrl+F"}});
    AggiungiVoce(menu, "RipetiTrova", "&Ripeti trova", [this] { m_ricerca.RipetiTrova(); },
                 {{"F3"}, {}, [this] { return m_ricerca.Ripetibile(); }});
    AggiungiVoce(menu, "Sostituisci", "&Sostituisci...", [this] { m_ricerca.Sostituisci(); },
                 {{"Ctrl+H"}, {}, scrivibile});
    AggiungiVoce(menu, "VaiAllaRiga", "&Vai alla riga...", [this] { m_ricerca.VaiAllaRiga(); }, {});
    menu->addSeparator();
    AggiungiVoce(menu, "Maiuscolo", "&Maiuscolo", trasforma([](const QString& t) { return t.toUpper(); }),
                 {.Attiva = scrivibile});
    AggiungiVoce(menu, "Minuscolo", "M&inuscolo", trasforma([](const QString& t) { return t.toLower(); }),
                 {.Attiva = scrivibile});
    AggiungiVoce(menu, "PrimaLettera", "&Prima lettera", trasforma(ConInizialiMaiuscole), {.Attiva = scrivibile});
    menu->addSeparator();
    AggiungiVoce(menu, "ACapo", "&A capo automatico", aCapo, {})->setCheckable(true);
    AggiungiVoce(menu, "Fonte", "&Fonte...", [this] { m_barraFormato->ImpostaFonte(); }, {{"F10"}, {}, scrivibile});
}

void TFinEditor::TrasformaSelezione(const std::function<QString(const QString&)>& trasforma)
{
    // Without a selection nothing is touched. insertText replaces the selected text and starts a
    // new paragraph at each U+2029 that the transformation has kept.
    if (QTextCursor cursore = m_testo->textCursor(); cursore.hasSelection())
        cursore.insertText(trasforma(cursore.selectedText()));
}

} // namespace korvine
