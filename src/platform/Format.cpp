/*
 * Expands a format in one pass from left to right, copying plain text and turning each specifier
 * into padded text. Lettore holds the unread format and the next argument; Espandi finds a percent
 * sign, Specificatore parses what follows it, and Converti turns the argument into text as the
 * letter asks. A failure travels up as an empty optional, and Espandi answers it by printing the
 * percent sign and carrying on just after it.
 */
#include "platform/Format.h"

#include "platform/Conversioni.h"
#include "platform/Testo.h"

#include <algorithm>
#include <optional>

namespace korvine {

namespace {

/// Keeps a garbled format from asking for gigabytes of padding.
constexpr std::int64_t MisuraMassima = 1000;

QString ComeTesto(const ArgomentoFormat& argomento)
{
    if (const auto* intero = std::get_if<std::int64_t>(&argomento.Valore))
        return QString::number(*intero);
    if (const auto* reale = std::get_if<double>(&argomento.Valore))
        return TestoReale(*reale);
    return std::get<QString>(argomento.Valore);
}

QString ComeIntero(std::int64_t valore, int base, int cifreMinime)
{
    // Negating as unsigned also works for the lowest 64-bit value, whose magnitude no signed one
    // can hold.
    const std::uint64_t modulo = valore < 0 ? -static_cast<std::uint64_t>(valore) : valore;
    // The sign is added afterwards and does not count among the digits: -7 with two digits gives
    // "-07", and -255 in hexadecimal gives "-FF".
    const QString cifre = QString::number(modulo, base).toUpper().rightJustified(cifreMinime, u'0');
    return valore < 0 ? u'-' + cifre : cifre;
}

std::optional<QString> Converti(const ArgomentoFormat& argomento, char lettera, std::optional<int> precisione)
{
    const auto* intero = std::get_if<std::int64_t>(&argomento.Valore);
    const auto* reale = std::get_if<double>(&argomento.Valore);
    // A length of -1 makes left return the whole text, so no precision means no cut.
    if (lettera == 's')
        return ComeTesto(argomento).left(precisione.value_or(-1));
    if (lettera == 'f' && (intero || reale))
        return TestoDecimali(reale ? *reale : *intero, precisione.value_or(2));
    if ((lettera == 'd' || lettera == 'x') && intero)
        return ComeIntero(*intero, lettera == 'd' ? 10 : 16, precisione.value_or(0));
    return std::nullopt;
}

/// What is left of a format and of its arguments.
class Lettore {
public:
    Lettore(QStringView formato, std::initializer_list<ArgomentoFormat> argomenti)
        : m_resto(formato), m_prossimo(argomenti.begin()), m_fine(argomenti.end())
    {
    }

    QString Espandi()
    {
        QString risultato;
        for (qsizetype segno; (segno = m_resto.indexOf(u'%')) >= 0;) {
            risultato += m_resto.first(segno);
            const QStringView dopoSegno = m_resto = m_resto.sliced(segno + 1);
            if (const auto testo = Specificatore()) {
                risultato += *testo;
            } else {
                risultato += u'%';
                // Only the format goes back. Arguments already taken stay taken: in "%d %d" a text
                // given to the first prints "%d", and the second still gets its own number.
                m_resto = dopoSegno;
            }
        }
        return risultato += m_resto;
    }

private:
    bool Accetta(QChar carattere)
    {
        const bool presente = m_resto.startsWith(carattere);
        m_resto = m_resto.sliced(presente);
        return presente;
    }

    /// A width or a precision; 0 when none is written.
    std::optional<int> Misura()
    {
        std::int64_t misura = 0;
        if (Accetta(u'*')) {
            const auto* intero = m_prossimo == m_fine ? nullptr : std::get_if<std::int64_t>(&m_prossimo->Valore);
            if (!intero)
                return std::nullopt;
            ++m_prossimo;
            return std::clamp<std::int64_t>(*intero, 0, MisuraMassima);
        }
        for (; !m_resto.isEmpty() && CifraAscii(m_resto.front()); m_resto = m_resto.sliced(1)) {
            misura = misura * 10 + m_resto.front().digitValue();
            // Checked at each digit, so the number cannot overflow however long it is. A written
            // 1001 spoils the specifier, while 1001 from an argument is cut to 1000.
            if (misura > MisuraMassima)
                return std::nullopt;
        }
        return misura;
    }

    std::optional<QString> Specificatore()
    {
        if (Accetta(u'%'))
            return "%";
        const bool aSinistra = Accetta(u'-');
        const std::optional<int> larghezza = Misura();
        const bool conPrecisione = Accetta(u'.');
        // A point with no digits gives 0, no point gives nothing, and only the latter lets
        // Converti use its default.
        const std::optional<int> precisione = conPrecisione ? Misura() : std::nullopt;
        if (!larghezza || (conPrecisione && !precisione) || m_resto.isEmpty() || m_prossimo == m_fine)
            return std::nullopt;

        const QChar lettera = m_resto.front().toLower();
        if (!QStringView(u"sdxf").contains(lettera))
            return std::nullopt;
        m_resto = m_resto.sliced(1);
        const auto testo = Converti(*m_prossimo++, lettera.toLatin1(), precisione);
        if (!testo)
            return std::nullopt;
        return aSinistra ? testo->leftJustified(*larghezza) : testo->rightJustified(*larghezza);
    }

    // The reader owns neither format nor arguments: both must outlive it.
    QStringView m_resto;
    const ArgomentoFormat* m_prossimo;
    const ArgomentoFormat* m_fine;
};

} // namespace

QString FormatElenco(QStringView formato, std::initializer_list<ArgomentoFormat> argomenti)
{
    return Lettore(formato, argomenti).Espandi();
}

} // namespace korvine
