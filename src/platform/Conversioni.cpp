/*
 * Reads numbers and dates from text and writes them back, with results that do not depend on the
 * user's locale. The number readers narrow the text to ASCII, set blanks and sign aside, then
 * parse the digits, and give no value unless the whole text was taken. `LeggiInteroDiTipo` does
 * this for both integer widths, while reals try `LeggiDecimaleBreve` before `std::from_chars`. The
 * converting and verifying functions are wrappers that turn a missing value into a default or into
 * false. Both writers of reals go through `Scrivi`, which also removes the sign of a zero.
 */
#include "platform/Conversioni.h"

#include "platform/Testo.h"

#include <QStringList>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace korvine {

namespace {

constexpr int MassimoDecimali = 255;
// `max_exponent10` is 308, so the largest double has 309 digits before its point.
constexpr int MassimoCifreIntere = std::numeric_limits<double>::max_exponent10 + 1;

/// Runs a reader of bytes on a text, without allocating for texts as short as numbers are.
template <class Lettore>
auto LeggiComeAscii(QStringView testo, Lettore lettore)
{
    QVarLengthArray<char, 64> byte(testo.size());
    // Each character outside ASCII becomes one '?', which keeps the length and which no reader
    // accepts: "5" followed by a no-break space becomes "5?" and is refused, not read as 5.
    std::ranges::transform(testo, byte.begin(), [](QChar c) { return c.unicode() < 0x80 ? char(c.unicode()) : '?'; });
    return lettore(std::string_view(byte.data(), byte.size()));
}

struct NumeroConSegno {
    bool Negativo = false;
    std::string_view Cifre;
};

// Trims spaces and control characters at both ends, then takes off one sign. `Cifre` points into
// the caller's text and must not outlive it. Blanks after the sign stay, so "- 5" is refused
// later.
NumeroConSegno SeparaSegno(std::string_view testo)
{
    while (!testo.empty() && static_cast<unsigned char>(testo.front()) <= ' ')
        testo.remove_prefix(1);
    while (!testo.empty() && static_cast<unsigned char>(testo.back()) <= ' ')
        testo.remove_suffix(1);
    const bool negativo = testo.starts_with('-');
    // The condition counts as 0 or 1 characters to skip.
    return {negativo, testo.substr(negativo || testo.starts_with('+'))};
}

template <class Numero, class... Base>
std::optional<Numero> LeggiSenzaSegno(std::string_view cifre, Base... base)
{
    Numero valore{};
    const char* fine = cifre.data() + cifre.size();
    const auto letto = std::from_chars(cifre.data(), fine, valore, base...);
    // Stopping before the end refuses "12a", and an empty or out-of-range text sets `ec`. The sign
    // is already gone, but `std::from_chars` takes a minus of its own for reals, so "--5" needs
    // the last test.
    if (letto.ec != std::errc() || letto.ptr != fine || cifre.starts_with('-'))
        return std::nullopt;
    return valore;
}

template <class Intero>
std::optional<Intero> LeggiInteroDiTipo(std::string_view testo)
{
    using Naturale = std::make_unsigned_t<Intero>;
    const auto [negativo, cifre] = SeparaSegno(testo);
    const int prefisso = cifre.starts_with('$') ? 1 : cifre.starts_with("0x") || cifre.starts_with("0X") ? 2 : 0;
    const auto valore = LeggiSenzaSegno<Naturale>(cifre.substr(prefisso), prefisso ? 16 : 10);
    // The magnitude is read unsigned so that the lowest value fits: for 32 bits the decimal limit
    // is 2147483647, or one more after a minus. Hexadecimal skips this limit because its digits
    // stand for the bits themselves.
    if (!valore || (!prefisso && *valore > Naturale(std::numeric_limits<Intero>::max()) + negativo))
        return std::nullopt;
    // Negating an unsigned value wraps, and the cast brings it back: 5 becomes 4294967291, then
    // -5. It also gives the lowest integer without signed overflow.
    return static_cast<Intero>(negativo ? -*valore : *valore);
}

QString Scrivi(double valore, std::chars_format formato, int precisione)
{
    // Room for the longest fixed text: 309 digits, 255 decimals, a sign and a point. Raising
    // `MassimoDecimali` enlarges it too.
    std::array<char, MassimoCifreIntere + MassimoDecimali + 2> byte;
    const char* fine = std::to_chars(byte.begin(), byte.end(), valore, formato, precisione).ptr;
    std::string_view testo(byte.data(), fine);
    // A negative value that rounds to nothing but zeros loses its minus: -0.001 with two decimals
    // is "-0.00", then "0.00".
    if (testo.starts_with('-') && testo.find_first_not_of("-0.") == std::string_view::npos)
        testo.remove_prefix(1);
    return QString::fromLatin1(testo.data(), testo.size());
}

} // namespace

/// Digits with a point and no exponent, as drawings and tables write their numbers, when the digits make an integer
/// that a double holds exactly and the decimals are few: that integer divided by a power of ten that a double also
/// holds exactly is one correctly rounded operation, and so the very number that `std::from_chars` gives, in a tenth of
/// the time. Nothing for any other text.
std::optional<double> LeggiDecimaleBreve(std::string_view cifre)
{
    constexpr std::uint64_t MassimoEsatto = std::uint64_t{1} << 53;
    static constexpr std::array<double, 23> Potenze = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                       1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                       1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const char* c = cifre.data();
    const char* const fine = c + cifre.size();
    std::uint64_t intero = 0;
    // Past 18 digits the integer may wrap, but then the text is refused anyway.
    const auto leggiCifre = [&] {
        const char* inizio = c;
        for (; c != fine && static_cast<unsigned char>(*c - '0') < 10; ++c)
            intero = intero * 10 + static_cast<unsigned>(*c - '0');
        return static_cast<int>(c - inizio);
    };
    int numeroCifre = leggiCifre();
    int decimali = 0;
    if (c != fine && *c == '.') {
        ++c;
        decimali = leggiCifre();
        numeroCifre += decimali;
    }
    // Leading and trailing zeros count towards the 18 digits. "2.50" gives 250 with 2 decimals,
    // hence 250 / 100 = 2.5; "5." and ".5" pass, while "." alone has no digit and is refused.
    if (c != fine || numeroCifre == 0 || numeroCifre > 18 || intero > MassimoEsatto || decimali >= std::ssize(Potenze))
        return std::nullopt;
    return static_cast<double>(intero) / Potenze[decimali];
}

std::optional<double> LeggiRealeAscii(std::string_view testo)
{
    const auto [negativo, cifre] = SeparaSegno(testo);
    if (const std::optional<double> breve = LeggiDecimaleBreve(cifre))
        return negativo ? -*breve : *breve;
    const auto valore = LeggiSenzaSegno<double>(cifre);
    // `std::from_chars` also reads "inf" and "nan", which are refused here. Exponents and longer
    // numbers arrive by this slower way.
    if (!valore || !std::isfinite(*valore))
        return std::nullopt;
    return negativo ? -*valore : *valore;
}

std::optional<double> LeggiReale(const QString& testo)
{
    return LeggiComeAscii(testo, LeggiRealeAscii);
}

std::optional<double> LeggiReale(QStringView testo)
{
    return LeggiComeAscii(testo, LeggiRealeAscii);
}

std::optional<int> LeggiInteroAscii(std::string_view testo)
{
    return LeggiInteroDiTipo<int>(testo);
}

std::optional<int> LeggiIntero(const QString& testo)
{
    return LeggiComeAscii(testo, LeggiInteroAscii);
}

bool NumeroSemplice(QStringView testo)
{
    constexpr int MassimoCifre = 18;
    const QStringView cifre = testo.startsWith(u'-') ? testo.sliced(1) : testo;
    int numeroCifre = 0;
    bool punto = false;
    for (const QChar c : cifre) {
        // A second point falls through to the last branch and refuses the text, as do blanks and a
        // plus, which `LeggiReale` would take.
        if (c == u'.' && !punto)
            punto = true;
        else if (c >= u'0' && c <= u'9')
            ++numeroCifre;
        else
            return false;
    }
    return numeroCifre > 0 && numeroCifre <= MassimoCifre;
}

std::optional<int> LeggiIntero(QStringView testo)
{
    // Most integers in files are a few digits, perhaps after a minus: those need no conversion to bytes.
    constexpr qsizetype MassimoCifre = 9;
    const bool negativo = testo.startsWith(u'-');
    const QStringView cifre = testo.sliced(negativo);
    // Nine digits reach 999999999 at most, so the sum below cannot overflow an int. Blanks, a
    // plus, hexadecimal and longer texts go to the full reader.
    if (!cifre.isEmpty() && cifre.size() <= MassimoCifre &&
        std::ranges::all_of(cifre, [](QChar c) { return c >= u'0' && c <= u'9'; })) {
        int valore = 0;
        for (const QChar c : cifre)
            valore = valore * 10 + (c.unicode() - u'0');
        return negativo ? -valore : valore;
    }
    return LeggiComeAscii(testo, LeggiInteroAscii);
}

std::optional<std::int64_t> LeggiIntero64(const QString& testo)
{
    return LeggiComeAscii(testo, LeggiInteroDiTipo<std::int64_t>);
}

std::optional<QDate> LeggiData(const QString& testo)
{
    const QStringList campi = TagliaSpazi(testo).split(u'-');
    // Digits alone, four at most, leave `toInt` no sign, blank or overflow to deal with.
    const auto numerico = [](const QString& campo) {
        return !campo.isEmpty() && campo.size() <= 4 && std::ranges::all_of(campo, CifraAscii);
    };
    if (campi.size() < 2 || campi.size() > 3 || !std::ranges::all_of(campi, numerico))
        return std::nullopt;

    int anno = QDate::currentDate().year();
    if (campi.size() == 3) {
        // Short years fall in the hundred years that start 50 before the current one. If that is
        // 2040, the window starts at 1990: "95" gives 1990 + 105 % 100 = 1995, and "30" gives 1990
        // + 40 = 2030.
        const int primoAnno = anno - 50;
        anno = campi[2].toInt();
        // The length decides, not the value: "99" is placed in the window, "0099" is the year 99.
        if (campi[2].size() <= 2)
            anno = primoAnno + (anno + 100 - primoAnno % 100) % 100;
    }
    // `QDate` itself refuses days such as 31-02, and 29-02 without a year passes only in a leap
    // year.
    const QDate data(anno, campi[1].toInt(), campi[0].toInt());
    return data.isValid() ? std::optional(data) : std::nullopt;
}

int ConvertiIntero(const QString& testo)
{
    return LeggiIntero(testo).value_or(0);
}

std::int64_t ConvertiIntero64(const QString& testo)
{
    return LeggiIntero64(testo).value_or(0);
}

double ConvertiReale(const QString& testo)
{
    return LeggiReale(testo).value_or(0);
}

double ConvertiRealePredefinito(const QString& testo, double predefinito)
{
    return LeggiReale(testo).value_or(predefinito);
}

// A wider range than `ConvertiIntero` has: "3000000000" passes here, yet converts to 0 there.
bool VerificaIntero(const QString& testo)
{
    return LeggiIntero64(testo).has_value();
}

bool VerificaReale(const QString& testo)
{
    return LeggiReale(testo).has_value();
}

bool VerificaData(const QString& testo)
{
    return LeggiData(testo).has_value();
}

QString TestoReale(double valore, int cifre)
{
    // 17 significant digits are enough to tell any two doubles apart.
    const QString testo = Scrivi(valore, std::chars_format::general, std::clamp(cifre, 1, 17));
    const qsizetype esponente = testo.indexOf(u'e');
    if (esponente < 0)
        return testo;
    // The exponent comes with a sign and at least two digits; passing it through an integer makes
    // "1e-07" into "1E-7" and "1e+20" into "1E20".
    return testo.left(esponente) + u'E' + QString::number(testo.mid(esponente + 1).toInt());
}

QString TestoDecimali(double valore, int decimali)
{
    return Scrivi(valore, std::chars_format::fixed, std::clamp(decimali, 0, MassimoDecimali));
}

QString TestoData(QDate data)
{
    return data.toString(u"dd-MM-yyyy");
}

double ArrotondaDecimali(double valore, int decimali)
{
    // A negative count rounds to the left of the point: -2 takes 1234 to 1200. A product that
    // overflows, or a NaN, fails the comparison below and the value comes back unchanged.
    const double scala = std::pow(10.0, decimali);
    const double scalato = valore * scala;
    // From 2^52 on a double has no fraction left to round. Adding zero turns -0 into 0.
    return std::abs(scalato) < 0x1p52 ? std::nearbyint(scalato) / scala + 0.0 : valore;
}

} // namespace korvine
