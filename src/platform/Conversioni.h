// Numbers and dates to and from text. The decimal separator is always a point, whatever the user's locale.
#pragma once

#include <QDate>
#include <QString>

#include <cstdint>
#include <optional>
#include <string_view>

namespace korvine {

/// The number that the whole trimmed text spells, if it is finite. The `string_view` forms serve file parsers.
std::optional<double> LeggiReale(const QString& testo);
std::optional<double> LeggiReale(QStringView testo);
/// Whether the text is plainly a number as files write them: an optional minus, then digits with at most one point,
/// 18 digits at most. `LeggiReale` reads every such text, to a value below 1e18: a quick check where the value is not
/// needed.
bool NumeroSemplice(QStringView testo);
std::optional<double> LeggiRealeAscii(std::string_view testo);

/// The integer that the whole trimmed text spells, in decimal or, after "$" or "0x", in hexadecimal.
/// Eight hexadecimal digits fill the 32 bits: "$FFFFFFFF" is -1.
std::optional<int> LeggiIntero(const QString& testo);
std::optional<int> LeggiIntero(QStringView testo);
std::optional<int> LeggiInteroAscii(std::string_view testo);
std::optional<std::int64_t> LeggiIntero64(const QString& testo);

/// Day, month and year separated by "-". A missing year is this one; two digits give the nearest such year.
std::optional<QDate> LeggiData(const QString& testo);

/// These give 0, or the default, for a text that does not convert.
int ConvertiIntero(const QString& testo);
std::int64_t ConvertiIntero64(const QString& testo);
double ConvertiReale(const QString& testo);
double ConvertiRealePredefinito(const QString& testo, double predefinito);

bool VerificaIntero(const QString& testo); ///< Any 64-bit integer passes.
bool VerificaReale(const QString& testo);
bool VerificaData(const QString& testo);

/// The general number format: at most `cifre` significant digits and no trailing zeros ("0.1", "5000000", "1E-7").
QString TestoReale(double valore, int cifre = 15);
/// Exactly `decimali` decimals. A value that rounds to zero has no sign.
QString TestoDecimali(double valore, int decimali);
/// "31-12-2024".
QString TestoData(QDate data);

/// Halves go to the even neighbour.
double ArrotondaDecimali(double valore, int decimali);

} // namespace korvine
