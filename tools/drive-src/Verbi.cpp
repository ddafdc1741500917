/*
 * Maps the first word of each script step to the function that carries it out, through one table
 * that also yields the help text and tells which steps can do without the program's windows.
 * EseguiPasso looks the word up and calls the function, which acts at once or leaves a waiting
 * condition with the Regia, and reports failure by throwing Fallimento. The steps for files,
 * outside programs and time are written out here.
 */
#include "drive-src/Verbi.h"

#include "cad/core/Messaggi.h"
#include "platform/FileIni.h"
#include "platform/ProcessoFiglio.h"

#include <QDeadlineTimer>

#include <iostream>
#include <memory>

namespace korvine::guida {

namespace {

// Waits for the program to end, so the event loop stands still meanwhile. A failed start and a
// status other than 0 both throw.
void EseguiProgramma(const QString& programma, const QStringList& argomenti)
{
    ProcessoFiglio processo;
    if (!processo.Avvia({programma, argomenti}, ProcessoFiglio::Modo::Inoltrato) || processo.Attendi() != 0)
        throw Fallimento{programma + " failed"};
}

void EseguiShell(Regia&, QString riga)
{
    // The line goes to the shell as one argument, so quotes, pipes and variables are the shell's
    // to interpret.
    EseguiProgramma("/bin/sh", {"-c", riga});
}

/// What an outside program or a slow start brings, such as the first page that the web engine asks for.
constexpr int AttesaEsterna = 60000;

const QString Python = "/usr/bin/python3";

QStringList ArgomentiGiudice(const Passo& passo, const QString& riga)
{
    // The blank lines make Python's line numbers those of the script; the `if` lets a block be indented.
    const QString testa = QString(passo.Riga - 1, '\n') + (passo.Blocco.startsWith(' ') ? "if True:" : "");
    return {"-X", "utf8", "-c", testa + riga + '\n' + passo.Blocco};
}

void EseguiGiudice(Regia& regia, QString riga)
{
    EseguiProgramma(Python, ArgomentiGiudice(regia.PassoCorrente(), riga));
}

/// The judge tried again and again while the program runs. Each try runs beside the program, so that its timers and
/// threads go on meanwhile; only the last one, once the wait is over, shows why it fails.
void AttendiGiudice(Regia& regia, QString riga)
{
    constexpr int Intervallo = 200;
    // What lasts from one call of the condition to the next: the latest try and the earliest
    // moment for another. Prossima starts out expired, so the first try begins at once.
    struct Prove {
        std::unique_ptr<ProcessoFiglio> Corrente;
        QDeadlineTimer Prossima{0};
    };
    const QStringList argomenti = ArgomentiGiudice(regia.PassoCorrente(), riga);
    const QDeadlineTimer scadenza(AttesaEsterna);
    // Attendi copies the condition into a new action at each turn. The shared pointer lets all
    // copies see the same try, and a unique_ptr captured directly could not be copied.
    const auto prove = std::make_shared<Prove>();
    // The condition keeps its own deadline in `scadenza`, so Attendi gets the largest limit there
    // is and no reason to report.
    regia.Attendi(
        [=] {
            if (prove->Corrente && prove->Corrente->InEsecuzione())
                return false;
            // Looked at before the deadline, so a try that succeeds late still counts.
            if (prove->Corrente && prove->Corrente->Codice() == 0)
                return true;
            if (scadenza.hasExpired()) {
                // Throws if the judge fails once more, so the next line is reached only on
                // success.
                EseguiProgramma(Python, argomenti);
                return true;
            }
            // Tries start at least 200 ms apart, counted from start to start: one that lasts 500
            // ms is followed by the next as soon as its failure is seen.
            if (!prove->Prossima.hasExpired())
                return false;
            prove->Corrente = std::make_unique<ProcessoFiglio>();
            if (!prove->Corrente->Avvia({Python, argomenti}))
                throw Fallimento{Python + " cannot be started"};
            prove->Prossima = QDeadlineTimer(Intervallo);
            return false;
        },
        std::numeric_limits<int>::max(), {});
}

void ScriviIni(Regia&, QString resto)
{
    // Each StaccaParola takes a word off the front of `resto`, so file, section and key must be
    // read in this order. What remains is the value, which may contain blanks.
    FileIni ini(QDir(qEnvironmentVariable("KORVINE_HOME")).filePath(StaccaParola(resto)));
    const QString sezione = StaccaParola(resto);
    const QString chiave = StaccaParola(resto);
    // An empty key means that the step had too few words.
    if (chiave.isEmpty() || !ini.ScriviTesto(sezione, chiave, SenzaVirgolette(resto)))
        throw Fallimento{"cannot write that key in " + ini.Percorso()};
}

void Aspetta(Regia& regia, QString resto)
{
    const int millisecondi = qRound(Numeri(resto, 1)[0]);
    // One fixed end, copied into the condition: however often Attendi asks, the wait does not
    // start afresh.
    const QDeadlineTimer fine(millisecondi, Qt::PreciseTimer);
    regia.Attendi([fine] { return fine.hasExpired(); }, std::numeric_limits<int>::max(), {});
}

void AttendiFile(Regia& regia, QString percorso)
{
    percorso = SenzaVirgolette(percorso);
    // Captured by value, because the condition is called again after this function has returned.
    regia.Attendi([percorso] { return QFileInfo::exists(percorso); }, AttesaEsterna, "that file has not appeared");
}

void Cronometra(Regia& regia, QString etichetta)
{
    // Parziale also restarts the clock, so each figure counts from the previous `time`. The
    // painting is done by then because AlRiposo lets idle turns pass before each step.
    std::cout << etichetta.toStdString() << ' ' << regia.Parziale() << std::endl;
}

// A row of the table. Esegui takes a plain function or a lambda without captures, and
// SenzaFinestre stays false unless the row says otherwise.
struct Verbo {
    const char* Nome;
    const char* Argomenti;
    const char* Aiuto;
    Gesto* Esegui;
    bool SenzaFinestre = false;
};

// The rows appear in the help in this order, and a name must occur once, since the search stops at
// the first. The argument column is text for the reader: each function parses its own arguments.
// Regia::Prepara plays the rows marked true up to the first other step, so of `ini`, `run`,
// `click`, `ini` the first two run before the program starts.
const Verbo Verbi[] = {
    {"menu", "CAPTION", "an item of the open pop-up menu or of the menu bar; A > B picks among equals", ScegliMenu},
    {"command", "ID", "the registered command", AvviaComando},
    {"type", "TEXT", "a line and Enter on the command line", DigitaRiga},
    {"key", "NAME", "one key (Esc, Space, Delete, F3, Ctrl+Z) in the window last opened or worked", PremiTasto},
    {"move", "PLACE", "moves the mouse", MuoviMouse},
    {"click", "PLACE [right]", "a click; also takes middle, shift and ctrl", Clicca},
    {"dblclick", "PLACE", "a double click", CliccaDueVolte},
    {"drag", "E1,N1 E2,N2 [middle]", "presses, moves and releases; or drag NAME X1,Y1 X2,Y2", Trascina},
    {"wheel", "STEPS", "turns the wheel where the mouse is; positive is away from the user", GiraRotella},
    {"view", "E1,N1 E2,N2", "frames that rectangle in the drawing view", InquadraVista},
    {"set", "NAME VALUE", "a control of the front window (see below)", ImpostaControllo},
    {"press", "CAPTION", "a button or a tab, by caption or name", PremiPulsante},
    {"file", "PATH", "answers the file dialog in front", RispondiFile},
    {"open", "PATH", "command 601 through its dialog; a question on saving is left to the script", ApriDisegno},
    {"save", "PATH", "command 603: everything, in the profile for outside programs, overwriting", SalvaDisegno},
    {"front", "NAME", "brings a window to the front, by name or title; main is the main window", ScegliFinestra},
    {"close", "", "the close button of the front window; fails where its frame has none", ChiudiFinestra},
    {"resize", "WIDTH,HEIGHT", "resizes the front window; after a NAME, so that this control gets the size",
     RidimensionaFinestra},
    {"expect", "TEXT", "fails unless the message list or the front window shows it", EsigiTesto},
    {"absent", "TEXT", "fails if they do", EsigiAssenza},
    {"gone", "TEXT", "fails unless they come to show it no more", AttendiAssenza},
    {"clear", "", "empties the message list", [](Regia&, QString) { SvuotaMessaggi(); }},
    {"value", "NAME VALUE", "fails unless the control comes to hold it; for a cell, ROW,COLUMN=TEXT", EsigiValore},
    {"enabled", "NAME", "fails unless the control or menu item is enabled", EsigiAbilitato},
    {"disabled", "NAME", "fails unless it is disabled", EsigiDisabilitato},
    {"dump", "", "prints the controls of the front window and the message list", ElencaControlli},
    {"shot", "PATH", "a PNG of the front window", Fotografa},
    {"time", "LABEL", "lets painting finish, then prints LABEL MILLISECONDS since the last time", Cronometra},
    {"wait", "MILLISECONDS", "lets the program run", Aspetta},
    {"appears", "PATH", "lets the program run until that file exists; fails after a minute", AttendiFile},
    {"random", "SEED STEPS", "a random user; then the drawing check, and a saved copy must reopen whole", UtenteACaso},
    {"ini", "FILE SECTION KEY VALUE", "writes a key in a file of the program folder", ScriviIni, true},
    {"python", "[CODE]", "runs CODE, or the lines up to `end`, with Debian's Python; fails if it does", EseguiGiudice,
     true},
    {"run", "COMMAND", "runs a shell command; fails if it does", EseguiShell, true},
    {"until", "[CODE]", "runs it as python does, again while the program runs until it passes; fails after a minute",
     AttendiGiudice},
};

const Verbo* CercaVerbo(const QString& nome)
{
    // The whole word must match, with its case: Click is not found.
    const auto trovato = std::ranges::find_if(Verbi, [&](const Verbo& verbo) { return nome == verbo.Nome; });
    return trovato != std::end(Verbi) ? trovato : nullptr;
}

} // namespace

void EseguiPasso(Regia& regia, const Passo& passo)
{
    const Verbo* verbo = CercaVerbo(passo.Verbo);
    if (!verbo)
        throw Fallimento{"no such step; tools/drive --help lists them"};
    // The function gets its own copy of the arguments and may consume it. A block of lines is not
    // passed along: a step that needs it reads PassoCorrente, which Avanza sets before this call.
    verbo->Esegui(regia, passo.Argomenti);
}

bool SenzaFinestre(const QString& verbo)
{
    const Verbo* trovato = CercaVerbo(verbo);
    // An unknown word gives false, so Prepara stops there and the failure comes when the step is
    // played.
    return trovato && trovato->SenzaFinestre;
}

QString AiutoPassi()
{
    QString aiuto;
    // Pads the name and arguments to 30 characters: "  wait MILLISECONDS" has 19 and gets 11
    // blanks. Longer ones are not cut, and their help starts further right.
    for (const Verbo& verbo : Verbi)
        aiuto += QString("  %1 %2").arg(verbo.Nome, verbo.Argomenti).leftJustified(30) + verbo.Aiuto + '\n';
    return aiuto;
}

} // namespace korvine::guida
