#include "cad/drawingfiles/TestoMTEXT.h"

#include "cad/entities/FormaTesto.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace korvine {
namespace {

/// Codes that run to the next semicolon: alignment, colour, font, height, slant, tracking, width, paragraph.
bool CodiceConArgomento(QChar lettera)
{
    return QStringView(u"ACcFfHQTWp").contains(lettera);
}

/// Codes of one letter that switch underline, overline or strike-through.
bool CodiceInterruttore(QChar lettera)
{
    return QStringView(u"LlOoKk").contains(lettera);
}

std::optional<char16_t> CodiceUnicode(QStringView testo)
{
    constexpr int Cifre = 4;
    if (testo.size() < Cifre + 1 || testo[0] != u'+')
        return std::nullopt;
    const QStringView cifre = testo.sliced(1, Cifre);
    if (!std::ranges::all_of(cifre, [](QChar c) { return c.unicode() < 128 && std::isxdigit(c.unicode()); }))
        return std::nullopt;
    return static_cast<char16_t>(cifre.toUShort(nullptr, 16));
}

} // namespace

QString DecodificaMTEXT(QStringView testo)
{
    QString mostrato;
    mostrato.reserve(testo.size());
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const QChar carattere = testo[i];
        if (carattere == u'{' || carattere == u'}')
            continue;
        // A control character goes as a caret and a letter. The caret itself stays "^ ", as a text's record holds
        // it, since the record's caret codes are shown as they are drawn.
        if (carattere == u'^' && i + 1 < testo.size() && CodiceCaret(testo[i + 1])) {
            const QChar dopo = testo[++i];
            mostrato += dopo == u' ' ? u"^ " : SimboloCaret(dopo);
            continue;
        }
        if (carattere != u'\\' || i + 1 == testo.size()) {
            mostrato += carattere;
            continue;
        }
        const QChar codice = testo[++i];
        const QStringView resto = testo.sliced(i + 1);
        const qsizetype puntoEVirgola = resto.indexOf(u';');
        if (codice == u'P' || codice == u'N' || codice == u'X') {
            mostrato += u'\n';
        } else if (codice == u'~') {
            mostrato += u' ';
        } else if (codice == u'\\' || codice == u'{' || codice == u'}') {
            mostrato += codice;
        } else if (const auto unicode = codice == u'U' ? CodiceUnicode(resto) : std::nullopt) {
            mostrato += QChar(*unicode);
            i += 5;
        } else if (codice == u'S' && puntoEVirgola >= 0) {
            QString frazione = resto.first(puntoEVirgola).toString();
            frazione.replace(u'^', u'/').replace(u'#', u'/');
            // "12\S1/2;" is twelve and a half, not 121 halves.
            if (!mostrato.isEmpty() && mostrato.back().isDigit())
                mostrato += u' ';
            mostrato += DecodificaMTEXT(frazione);
            i += puntoEVirgola + 1;
        } else if (CodiceConArgomento(codice) && puntoEVirgola >= 0) {
            i += puntoEVirgola + 1;
        } else if (!CodiceInterruttore(codice)) {
            mostrato += carattere;
            mostrato += codice;
        }
    }
    return mostrato;
}

} // namespace korvine
