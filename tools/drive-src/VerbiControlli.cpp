// The steps that work the controls of a window, and those that look at them.
#include "drive-src/Finestre.h"
#include "drive-src/Verbi.h"
#include "support/Operatore.h"

#include <QAbstractItemView>
#include <QDeadlineTimer>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>

#include <iostream>

namespace korvine::guida {

namespace {

// An exact caption is not required: the object name without regard to case, the caption or the
// tooltip will do. A hidden or disabled button is still returned when nothing better matches, so
// that PremiPulsante can say why it cannot be pressed instead of denying that it exists.
QAbstractButton* CercaPulsante(const QWidget& finestra, const QString& nome)
{
    QAbstractButton* migliore = nullptr;
    // Tuples compare from the left, so being visible outweighs an exact object name, which
    // outweighs being enabled. The strict comparison below keeps the earlier button on a tie.
    const auto merito = [&](const QAbstractButton* pulsante) {
        return std::tuple(pulsante->isVisible(), pulsante->objectName() == nome, pulsante->isEnabled());
    };
    for (QAbstractButton* pulsante : finestra.findChildren<QAbstractButton*>()) {
        const bool adatto = pulsante->objectName().compare(nome, Qt::CaseInsensitive) == 0 ||
                            StessaDidascalia(pulsante->text(), nome) || StessaDidascalia(pulsante->toolTip(), nome);
        // findChildren also descends into dialogs parented to this window; their buttons belong to
        // another window and are passed over.
        if (adatto && pulsante->window() == &finestra && (!migliore || merito(pulsante) > merito(migliore)))
            migliore = pulsante;
    }
    return migliore;
}

/// The buttons of the toolkit's own dialogs and ours do not always share their words.
QAbstractButton* CercaPulsanteOSinonimo(const QWidget& finestra, const QString& nome)
{
    // The word as given comes first, so a synonym cannot displace a button that really bears it.
    if (QAbstractButton* pulsante = CercaPulsante(finestra, nome))
        return pulsante;
    // With "Annulla" and no button of that name, the search is repeated for "Cancel", and the
    // other way round.
    for (const auto& [italiano, inglese] : {std::pair("Si", "Yes"), std::pair("Annulla", "Cancel")})
        if (StessaDidascalia(nome, italiano) || StessaDidascalia(nome, inglese))
            return CercaPulsante(finestra, StessaDidascalia(nome, italiano) ? inglese : italiano);
    return nullptr;
}

QStringList TestiInVista()
{
    // Messages count as text in view, so the steps that look for a text find them as well as what
    // the windows show.
    QStringList testi = Messaggi();
    for (QWidget* finestra : FinestreRaggiungibili()) {
        testi << Operatore(*finestra).Testi();
        // An open pop-up menu is its own source of items; another window offers its menu bar, and
        // one without a bar adds nothing here. Items inside submenus are not gathered.
        const QWidget* menu = qobject_cast<QMenu*>(finestra) ? finestra : finestra->findChild<QMenuBar*>();
        for (const QAction* voce : menu ? menu->actions() : QList<QAction*>())
            if (voce->isVisible())
                testi << voce->text();
    }
    return testi;
}

bool Mostrato(const QString& cercato)
{
    // Any string contains the empty one, so without this test an empty argument would pass as soon
    // as there was one text.
    if (cercato.isEmpty())
        throw Fallimento{"this step takes a text"};
    return std::ranges::any_of(TestiInVista(), [&](const QString& testo) {
        return testo.contains(cercato) || TestoPiano(testo).contains(TestoPiano(SenzaVirgolette(cercato)));
    });
}

// "2.50" equals "2.5" as a number, while "2,5" does not parse and is compared as text. Both flags
// must hold, because a failed conversion yields 0 and "abc" would otherwise equal "0".
bool StessoValore(const QString& primo, const QString& secondo)
{
    bool numerico = false;
    bool numerico2 = false;
    const bool uguali = primo.toDouble(&numerico) == secondo.toDouble(&numerico2);
    return numerico && numerico2 ? uguali : TestoPiano(primo) == TestoPiano(secondo);
}

// A menu item takes precedence over a control of the same name; the control is looked up when
// VoceAbilitata finds no item at all, not when it finds a disabled one.
bool Abilitato(const QString& argomento)
{
    const QString nome = SenzaVirgolette(argomento);
    if (const std::optional<bool> voce = VoceAbilitata(nome))
        return *voce;
    return Controllo(nome).isEnabled();
}

} // namespace

void ImpostaControllo(Regia&, QString resto)
{
    // Taking the name off leaves the value in `resto`, which is why the argument is received by
    // value.
    const QString nome = StaccaParola(resto);
    const QPointer controllo = &Controllo(nome);
    Attiva(*controllo->window());
    if (!Raggiungi(controllo))
        throw Fallimento{nome + " is disabled or hidden"};
    if (!Imposta(*controllo, SenzaVirgolette(resto)))
        throw Fallimento{nome + " does not take that value"};
}

void PremiPulsante(Regia& regia, QString argomento)
{
    const QString nome = SenzaVirgolette(argomento);
    // An empty name would match a button that has no object name.
    if (nome.isEmpty())
        throw Fallimento{"this step takes a caption or a name"};
    // While a pop-up menu is in front, the name means one of its items, not a button behind it.
    if (qobject_cast<QMenu*>(&FinestraDavanti()))
        return ScegliMenu(regia, nome);
    for (QWidget* finestra : FinestreRaggiungibili()) {
        if (QAbstractButton* pulsante = CercaPulsanteOSinonimo(*finestra, nome)) {
            Attiva(*finestra);
            // The first window with a matching button settles the search: if that button cannot be
            // reached the step fails, without trying the windows after it.
            if (!Raggiungi(pulsante))
                throw Fallimento{"that button is disabled or hidden"};
            return pulsante->click();
        }
        // A tab can be pressed by its caption too, but a button in the same window goes first.
        for (QTabWidget* schede : finestra->findChildren<QTabWidget*>())
            if (Imposta(*schede, nome))
                return;
    }
    throw Fallimento{"there is no such button"};
}

void ScegliFinestra(Regia&, QString argomento)
{
    // The word is compared before its quotes come off, so a quoted "main" means a window of that
    // title.
    const QString nome = argomento == "main" ? "FinPrincipale" : SenzaVirgolette(argomento);
    for (QWidget* finestra : FinestreRaggiungibili())
        if (finestra->objectName() == nome || StessaDidascalia(finestra->windowTitle(), nome)) {
            PortaDavanti(*finestra);
            return Attiva(*finestra);
        }
    throw Fallimento{"no such window is within reach"};
}

void ChiudiFinestra(Regia& regia, QString)
{
    // Some windows finish their work before they go, and some ask first: the next step waits for either. Queued
    // first, since closing may run an event loop of its own.
    const QPointer finestra = &FinestraDavanti();
    if (!HaPulsanteChiusura(*finestra))
        throw Fallimento{"the window has no close button"};
    // The wait ends when the window is destroyed or no longer first among those within reach, so a
    // question that it puts in front of itself ends the wait too.
    regia.Poi({[&regia, finestra] {
        regia.Attendi([finestra] { return !finestra || FinestreRaggiungibili().value(0) != finestra; }, Pazienza,
                      "the window has not closed");
    }});
    finestra->close();
}

void RidimensionaFinestra(Regia& regia, QString resto)
{
    const QPointer finestra = &FinestraDavanti();
    // A leading letter means a control's name, which is taken off so that just the two numbers
    // remain.
    const QPointer misurato =
        !resto.isEmpty() && resto.front().isLetter() ? &Controllo(StaccaParola(resto)) : &*finestra;
    const QList<double> numeri = Numeri(resto, 2);
    const QSize voluta = QSizeF(numeri[0], numeri[1]).toSize();
    finestra->showNormal();
    // More than once, because toolbars wrap and splitters share the change out.
    regia.Poi(Azioni(4, [=] {
        // The difference is worked out afresh on each pass. If 800 is wanted for a control now 900
        // wide in a window of 1000, the window becomes 900; once the control measures 800 the
        // change is zero.
        if (finestra && misurato)
            finestra->resize(finestra->size() + voluta - misurato->size());
    }));
}

void EsigiTesto(Regia& regia, QString testo)
{
    regia.Attendi([testo] { return Mostrato(testo); }, Pazienza, "that text is not shown");
}

// Looks once, at the moment the step runs; AttendiAssenza is the one that gives a text time to go.
void EsigiAssenza(Regia&, QString testo)
{
    if (Mostrato(testo))
        throw Fallimento{"that text is shown"};
}

void AttendiAssenza(Regia& regia, QString testo)
{
    regia.Attendi([testo] { return !Mostrato(testo); }, Pazienza, "that text is still shown");
}

namespace {

/// What the control holds, or its cell; `atteso` loses the control's name, and the cell's.
QString ValoreControllo(QString& atteso)
{
    const QWidget& controllo = Controllo(StaccaParola(atteso));
    const auto* vista = qobject_cast<const QAbstractItemView*>(&controllo);
    // An equals sign names a cell just in an item view; elsewhere it stays part of the expected
    // value.
    if (!vista || !atteso.contains('='))
        return ValoreDi(controllo);
    const QModelIndex cella = CercaCella(*vista, atteso.section('=', 0, 0));
    if (!cella.isValid())
        throw Fallimento{"there is no such cell"};
    // Everything after the first sign is kept: "3=a=b" asks whether cell "3" holds "a=b".
    atteso = atteso.section('=', 1);
    const QVariant spunta = cella.data(Qt::CheckStateRole);
    // Against "0" or "1" a checkable cell answers with its check mark, a partial one counting as
    // 1; against anything else it answers with its text.
    const bool chiedeSpunta = spunta.isValid() && (atteso == "0" || atteso == "1");
    return chiedeSpunta ? QString::number(spunta.toInt() != Qt::Unchecked) : cella.data().toString();
}

} // namespace

void EsigiValore(Regia& regia, QString richiesta)
{
    // Like a text, a value may wait for a timer or another thread.
    const QDeadlineTimer scadenza(Pazienza);
    // The condition keeps its own deadline so that the failure can quote the value last read; the
    // limit given to Attendi is so large that it does not come first.
    regia.Attendi(
        [=] {
            // A fresh copy for each try, since ValoreControllo cuts the names off the string it is
            // given.
            QString atteso = richiesta;
            const QString valore = ValoreControllo(atteso);
            if (StessoValore(valore, SenzaVirgolette(atteso)))
                return true;
            if (scadenza.hasExpired())
                throw Fallimento{"it holds \"" + valore + '"'};
            return false;
        },
        std::numeric_limits<int>::max(), {});
}

void EsigiAbilitato(Regia&, QString nome)
{
    if (!Abilitato(nome))
        throw Fallimento{"it is disabled"};
}

void EsigiDisabilitato(Regia&, QString nome)
{
    if (Abilitato(nome))
        throw Fallimento{"it is enabled"};
}

void ElencaControlli(Regia&, QString)
{
    std::cout << (Descrivi(FinestraDavanti()) + "messages\n  " + Messaggi().join("\n  ")).toStdString() << std::endl;
}

void Fotografa(Regia&, QString argomento)
{
    const QString percorso = SenzaVirgolette(argomento);
    // The folder is made first, since writing a picture does not create it.
    QDir().mkpath(QFileInfo(percorso).absolutePath());
    if (!Operatore(FinestraDavanti()).Fotografa(percorso))
        throw Fallimento{"cannot write that file"};
}

} // namespace korvine::guida
