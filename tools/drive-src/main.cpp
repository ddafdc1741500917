/*
 * Turns the command line into an OpzioniGuida and hands Guida() a stream of steps, whose result
 * becomes the exit code. The steps come from one script file or from standard input. A bad
 * argument or an unreadable script ends the run with code 2 before Guida() is called.
 */
#include "drive-src/Guida.h"
#include "drive-src/Verbi.h"

#include <QFileInfo>

#include <fstream>
#include <iostream>

namespace {

constexpr const char* Uso = R"(Usage: tools/drive [--home DIR] [SCRIPT] [-- PROGRAM ARGUMENTS]

Runs the real main window off screen at 1920 x 1080, past the splash and the start-mode chooser, in a throw-away
program folder unless DIR is given. Reads one step a line, from standard input without SCRIPT. Exits non-zero, naming
the line, when a step fails or a modal window is left unanswered. QT_SCALE_FACTOR=2 shows it at 200 %.

)";

constexpr const char* Note = R"(
Blank lines and lines that begin with # are skipped. Paths are relative to the current folder; ${KORVINE_HOME} is the
program folder and ${SCRIPT_DIR} the script's. The ini, python and run steps at the head of a script run before
start-up, and they still work after the main window has closed.

The front window is an open pop-up, else the modal window, else the one opened last. Captions match whatever their
case, "&", accents and final "..."; a NAME may also be a caption or a label, in double quotes if it has blanks.

A PLACE is a world point E,N, good to the nearest pixel (the view first centres on one that is out of sight), or a
control: NAME for its middle, NAME X,Y for a pixel of it, NAME ROW[,COLUMN] in a list or a table.

set types into edits, spin boxes and memos (\n breaks a line); ticks with 1 or 0; picks the item of a combo box, a
radio group or a set of tabs by its text or its number; goes to ROW[,COLUMN] in a list, a tree or a table, and changes
or ticks a cell with ROW,COLUMN=TEXT. Numbers count from 0, and a ROW may be a text in that row.
)";

int Rifiuta(const QString& motivo)
{
    std::cerr << "drive: " << motivo.toStdString() << "; see tools/drive --help\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace korvine::guida;

    OpzioniGuida opzioni;
    QString copione;
    for (QStringList argomenti(argv + 1, argv + argc); !argomenti.isEmpty();) {
        const QString argomento = argomenti.takeFirst();
        if (argomento == "--help" || argomento == "-h") {
            std::cout << Uso << AiutoPassi().toStdString() << Note << "\nexpect, gone, value and close wait up to "
                      << Pazienza / 1000 << " s for what a timer or another thread has yet to show.\n";
            return 0;
        }
        // The exchange empties the list, which ends the loop: in "a.txt -- --home x" the last two
        // go to the program unread. A --home with nothing after it falls through to the
        // "unexpected" branch, as does a second script.
        if (argomento == "--")
            opzioni.Argomenti = std::exchange(argomenti, {});
        else if (argomento == "--home" && !argomenti.isEmpty())
            opzioni.Cartella = argomenti.takeFirst();
        else if (argomento.startsWith("--home="))
            opzioni.Cartella = argomento.section('=', 1);
        else if (argomento.startsWith("--") || !copione.isEmpty())
            return Rifiuta("unexpected " + argomento);
        else
            copione = argomento;
    }
    // A lone "-" gets past the option test, which looks for two dashes, and means standard input
    // too.
    if (copione.isEmpty() || copione == "-")
        return Guida(std::cin, opzioni);

    std::ifstream file(copione.toStdString());
    // On Linux an ifstream opens a folder without error and only reading from it fails, hence
    // isDir().
    if (!file || QFileInfo(copione).isDir())
        return Rifiuta("cannot read " + copione);
    opzioni.Nome = copione;
    // Set before Guida() runs, so that the steps can use it, and absolute, so that it holds even
    // if the current folder changes.
    qputenv("SCRIPT_DIR", QFileInfo(copione).absolutePath().toUtf8());
    return Guida(file, opzioni);
}
