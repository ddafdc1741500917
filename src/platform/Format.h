// Filling a format with values, safe even when the format comes from a settings file or a translation.
#pragma once

#include <QString>

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <variant>

namespace korvine {

/// A value that `Format` accepts: a text, an integer or a real number.
struct ArgomentoFormat {
    ArgomentoFormat(const QString& testo) : Valore(testo) {}
    ArgomentoFormat(QStringView testo) : Valore(testo.toString()) {}
    ArgomentoFormat(const char* testo) : Valore(QString(testo)) {}
    ArgomentoFormat(QChar carattere) : Valore(QString(carattere)) {}
    ArgomentoFormat(char carattere) : Valore(QString(QLatin1Char(carattere))) {}
    ArgomentoFormat(std::integral auto numero) : Valore(static_cast<std::int64_t>(numero)) {}
    ArgomentoFormat(std::floating_point auto numero) : Valore(static_cast<double>(numero)) {}

    std::variant<QString, std::int64_t, double> Valore;
};

QString FormatElenco(QStringView formato, std::initializer_list<ArgomentoFormat> argomenti);

/// Replaces each `%[-][width][.precision]letter` with the next argument, and `%%` with a percent sign. The width pads
/// with blanks, on the right after "-"; a `*` takes width or precision from the arguments.
///   s     any value; the precision cuts it
///   d, x  an integer, in decimal or upper-case hexadecimal; the precision pads it with zeros ("%.2d" gives "07")
///   f     any number, with two decimals unless the precision says otherwise
/// A specifier that is malformed, or whose argument is missing or of the wrong kind, prints as it stands.
template <class... Argomenti>
QString Format(const QString& formato, const Argomenti&... argomenti)
{
    return FormatElenco(formato, {ArgomentoFormat(argomenti)...});
}

} // namespace korvine
