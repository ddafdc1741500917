/*
 * Writes a desktop entry that launches a program, on the desktop or among the applications. Text
 * passes through up to two layers of escaping: `Argomento` quotes it for the command line, then
 * `Valore` escapes the result as a key's value.
 */
#include "platform/Scrivania.h"

#include "platform/File.h"
#include "platform/Percorsi.h"

#include <QRegularExpression>
#include <QStandardPaths>

namespace korvine {
namespace {

/// As the value of a key of a desktop entry.
QString Valore(QString testo)
{
    // Backslashes go first, or the one in the new `\n` would be doubled too.
    return testo.replace('\\', "\\\\").replace('\n', "\\n");
}

/// As one argument of the entry's command line.
QString Argomento(QString testo)
{
    // `a$b` becomes `"a\$b"`, and `Valore` then makes it `"a\\$b"`. A percent sign is doubled
    // because a single one begins a field code.
    return '"' + testo.replace(QRegularExpression(R"((["`$\\]))"), R"(\\1)").replace('%', "%%") + '"';
}

} // namespace

QStringList RadiciInstallazione()
{
    return {BarraFinale(QDir::homePath()), "/opt/"};
}

Esito CreaCollegamento(const QString& destinazione, const QString& nome, LuogoCollegamento luogo, const QString& icona)
{
    const auto cartella =
        luogo == LuogoCollegamento::Scrivania ? QStandardPaths::DesktopLocation : QStandardPaths::ApplicationsLocation;
    const QString file = BarraFinale(QStandardPaths::writableLocation(cartella)) + nome + ".desktop";
    if (Esito esito = CreaCartella(CartellaDelFile(file)); !esito)
        return esito;

    // The empty last item makes the joined text end with a newline.
    const QStringList righe{"[Desktop Entry]",
                            "Type=Application",
                            "Name=" + Valore(NomeDelFile(nome)),
                            "Exec=" + Valore(Argomento(destinazione)),
                            "Path=" + Valore(CartellaDelFile(destinazione)),
                            "Icon=" + Valore(icona),
                            "Categories=Science;Geoscience;",
                            ""};
    const Esito esito = ScriviFile(file, righe.join('\n').toUtf8());
    // Desktops start only a launcher that is executable.
    QFile::setPermissions(file, QFile::permissions(file) | QFile::ExeOwner);
    return esito;
}

} // namespace korvine
