// The steps that start commands, and those that carry a command through its file dialog.
#include "cad/core/Comandi.h"
#include "drive-src/Finestre.h"
#include "drive-src/Verbi.h"
#include "support/Operatore.h"

#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>

namespace korvine::guida {

namespace {

/// The first of the shipped profiles that other programs can read.
constexpr int ProfiloEsterno = 1;

/// The items that lead to an item, itself last.
using Cammino = QList<QAction*>;

// Goes depth first, so a submenu is listed before its own items. Disabled items are listed too,
// which lets the callers tell "disabled" from "no such item".
void RaccogliVoci(const QWidget& menu, const Cammino& finQui, QList<Cammino>& voci)
{
    for (QAction* voce : menu.actions()) {
        // A hidden submenu is left out together with all it contains.
        if (!voce->isVisible() || voce->isSeparator())
            continue;
        const Cammino cammino = finQui + Cammino{voce};
        voci << cammino;
        if (QMenu* sottomenu = voce->menu()) {
            Q_EMIT sottomenu->aboutToShow(); // menus bring their items up to date as they open
            // Only after the signal, since its handlers may replace the very actions this call
            // reads.
            RaccogliVoci(*sottomenu, cammino, voci);
        }
    }
}

// Null also when the open pop-up is something other than a menu, such as the list of a combo box.
QMenu* MenuAComparsa()
{
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// Gathering is not a passive look: it sends aboutToShow to the visible submenus, so their handlers
// run even when the step just asks whether an item is enabled.
QList<Cammino> VociRaggiungibili()
{
    QList<Cammino> voci;
    for (const QWidget* finestra : FinestreRaggiungibili())
        if (const QWidget* menu = finestra == MenuAComparsa() ? finestra : finestra->findChild<QMenuBar*>())
            RaccogliVoci(*menu, {}, voci);
    return voci;
}

// An item under a disabled submenu counts as disabled. An empty path would count as enabled, so
// callers check for one first.
bool Abilitato(const Cammino& cammino)
{
    return std::ranges::all_of(cammino, &QAction::isEnabled);
}

QString Testo(const Cammino& cammino)
{
    QStringList nomi;
    // What follows the tab is the shortcut and "&" marks the mnemonic: "&Apri\tCtrl+O" becomes
    // "Apri".
    for (const QAction* voce : cammino)
        nomi << voce->text().section('\t', 0, 0).remove('&');
    return nomi.join(" > ");
}

/// The last name must be the item's own; the others may skip levels.
bool Corrisponde(const Cammino& cammino, QStringList nomi)
{
    // Walks from the item up. For File > Esporta > DXF, the names File and DXF match: DXF is the
    // item, Esporta is skipped, File is found. Esporta alone fails, because the item itself has
    // another name.
    for (const QAction* voce : cammino | std::views::reverse) {
        if (nomi.isEmpty())
            break;
        // Without the test for an empty name, an item that has no object name would match it.
        if (StessaDidascalia(voce->text(), nomi.last()) ||
            (!nomi.last().isEmpty() && voce->objectName() == nomi.last()))
            nomi.removeLast();
        else if (voce == cammino.last())
            return false;
    }
    // Names left over were not found among the ancestors.
    return nomi.isEmpty();
}

/// Among equals: an item before a submenu, then the caption to the letter, then an enabled one, then the first.
Cammino CercaVoce(const QList<Cammino>& voci, const QString& percorso)
{
    static const QRegularExpression separatore(R"(\s*>\s*)");
    QList<Cammino> adatte = voci;
    // The whole text is tried as one caption before it is split, since a caption may itself
    // contain ">".
    adatte.removeIf([&](const Cammino& cammino) {
        return !Corrisponde(cammino, {percorso}) && !Corrisponde(cammino, percorso.split(separatore));
    });
    const QString cercata = percorso.split(separatore).last().remove('&');
    // The tuple ranks from left to right, and max_element returns the first of equals, which
    // settles ties in menu order.
    const auto merito = [&](const Cammino& cammino) {
        return std::tuple(!cammino.last()->menu(), Testo({cammino.last()}).compare(cercata, Qt::CaseInsensitive) == 0,
                          Abilitato(cammino));
    };
    // With nothing suitable, max_element would return the end, which must not be dereferenced.
    return adatte.isEmpty() ? Cammino() : *std::ranges::max_element(adatte, {}, merito);
}

/// The items that share a word with what was asked for, or failing that the top ones.
QString VociSimili(const QList<Cammino>& voci, const QString& percorso)
{
    static const QRegularExpression nonLettere(R"(\W+)");
    const QStringList parole = QString(percorso).remove('&').split(nonLettere);
    QString simili;
    QString prime;
    for (const Cammino& cammino : voci) {
        const QString testo = Testo(cammino);
        const auto compare = [&](const QString& parola) {
            // Words of up to three letters are too common to help. The rest compare by their first
            // six letters, so "Esportazione" still finds "Esporta".
            return parola.size() > 3 && testo.contains(parola.left(6), Qt::CaseInsensitive);
        };
        if (std::ranges::any_of(parole, compare))
            simili += "\n  " + testo;
        if (cammino.size() == 1)
            prime += "\n  " + testo;
    }
    return simili.isEmpty() ? prime : simili;
}

/// With the keyboard, so that whoever waits for the menu gets its answer.
Azioni PercorriMenuAComparsa(const Cammino& cammino)
{
    // One action for each level, so that a submenu has time to open before the next item is chosen
    // in it.
    Azioni azioni;
    for (const QPointer<QAction> voce : cammino)
        azioni.push_back([voce] {
            // Looked up anew at each level, since the active pop-up changes as a submenu opens.
            QMenu* menu = MenuAComparsa();
            if (!menu || !voce)
                throw Fallimento{"the menu closed by itself"};
            menu->setActiveAction(voce);
            // Return opens a submenu or chooses an item. It is left out when the submenu is
            // already showing, as there is nothing left to open.
            if (!voce->menu() || !voce->menu()->isVisible())
                Operatore(*menu).Tasto(Qt::Key_Return);
        });
    return azioni;
}

QString PercorsoAssoluto(const QString& argomento)
{
    if (argomento.isEmpty())
        throw Fallimento{"this step takes a path"};
    // A relative path is resolved against the current directory here, so it does not depend on the
    // folder a dialog starts in.
    return QFileInfo(SenzaVirgolette(argomento)).absoluteFilePath();
}

// Goes through AvviaComando, so the check that the command is registered applies here too.
Azione AzioneComando(Regia& regia, Comando id)
{
    return [&regia, id] { AvviaComando(regia, QString::number(static_cast<int>(id))); };
}

void CompilaSalvataggio(const QString& percorso)
{
    const Operatore operatore(FinestraDavanti());
    auto* profili = operatore.Trova<QComboBox>("ElencoCompatibili");
    // The profile is chosen by position, so the list needs at least two entries; the path is
    // filled in only once that holds.
    if (!profili || profili->count() <= ProfiloEsterno || !operatore.Imposta("NomeF", percorso))
        throw Fallimento{"the save dialog did not open, or has no profile for outside programs"};
    ScegliVoce(*profili, ProfiloEsterno);
    operatore.Imposta("SalvareTutto", "1");
}

} // namespace

// No value means that there is no such item, which differs from a disabled one: the caller can
// then look for a control of that name.
std::optional<bool> VoceAbilitata(const QString& percorso)
{
    const Cammino cammino = CercaVoce(VociRaggiungibili(), percorso);
    return cammino.isEmpty() ? std::nullopt : std::optional(Abilitato(cammino));
}

void ScegliMenu(Regia& regia, QString percorso)
{
    const QList<Cammino> voci = VociRaggiungibili();
    if (voci.isEmpty())
        FinestraPrincipale();
    const Cammino cammino = CercaVoce(voci, SenzaVirgolette(percorso));
    if (cammino.isEmpty())
        throw Fallimento{"there is no such menu item; there are:" + VociSimili(voci, percorso)};
    // The whole path counts, so this also refuses an enabled item below a disabled submenu.
    if (!Abilitato(cammino))
        throw Fallimento{Testo(cammino) + " is disabled"};
    if (cammino.last()->menu())
        throw Fallimento{"that is a submenu; there are:" + VociSimili(voci, percorso)};
    // An item of the open pop-up is reached by keys, in queued actions; anything else is triggered
    // directly, without opening its menu.
    if (MenuAComparsa() && MenuAComparsa()->actions().contains(cammino.first()))
        return regia.Poi(PercorriMenuAComparsa(cammino));
    // A modal dialog keeps its place in front; the main window is not activated over it.
    if (!QApplication::activeModalWidget())
        Attiva(FinestraPrincipale());
    // Comes last, since the command may open a dialog and return only when that closes.
    cammino.last()->trigger();
}

void AvviaComando(Regia&, QString numero)
{
    const auto id = static_cast<Comando>(qRound(Numeri(numero, 1)[0]));
    // The number comes from outside and the cast accepts any value, so it is looked up in the list
    // before it is run.
    if (std::ranges::count(Comandi.ListaComandi, id, &InfoOper::Id) == 0)
        throw Fallimento{"command " + numero + " is not registered"};
    Attiva(FinestraPrincipale());
    EseguiComando(id);
}

void RispondiFile(Regia& regia, QString argomento)
{
    const QString percorso = PercorsoAssoluto(argomento);
    const QPointer dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialogo)
        throw Fallimento{"no file dialog is open"};
    // To open, the file must exist as given or with the dialog's suffix added: "pianta" passes if
    // the suffix is "dwg" and "pianta.dwg" exists. To save, a new name is fine.
    if (dialogo->acceptMode() == QFileDialog::AcceptOpen && !QFileInfo::exists(percorso) &&
        !QFileInfo::exists(percorso + '.' + dialogo->defaultSuffix()))
        throw Fallimento{percorso + " does not exist"};
    // Queued before the path is entered, because accepting it may start work with an event loop of
    // its own. A dialog that is still the active modal one by then has refused the path.
    regia.Poi({[=] {
        if (dialogo && QApplication::activeModalWidget() == dialogo)
            throw Fallimento{"the dialog did not accept " + percorso};
    }});
    Operatore(*dialogo).ScegliPercorso(percorso);
}

void ApriDisegno(Regia& regia, QString argomento)
{
    // The answer is an action of its own, since the dialog exists only once the command has
    // started.
    regia.Poi({AzioneComando(regia, Comando::Apri), [=, &regia] { RispondiFile(regia, argomento); }});
}

void SalvaDisegno(Regia& regia, QString argomento)
{
    const QString percorso = PercorsoAssoluto(argomento);
    // Whether the file existed is noted before saving; afterwards it would exist in either case.
    const auto sovrascrivi = [&regia, esisteva = QFileInfo::exists(percorso)] {
        if (!esisteva || !CercaControllo("SiButton"))
            return;
        // If the script's next step is itself a "press", the question about overwriting is left
        // for that step to answer.
        if (const Passo* prossimo = regia.ProssimoPasso(); !prossimo || prossimo->Verbo != "press")
            PremiPulsante(regia, "SiButton");
    };
    // The order matters: the command opens the dialog, the fields are filled in, the button saves,
    // and only then can the question appear.
    regia.Poi({AzioneComando(regia, Comando::SalvaConNome), [=] { CompilaSalvataggio(percorso); },
               [&regia] { PremiPulsante(regia, "SalvaButton"); }, sovrascrivi});
}

} // namespace korvine::guida
