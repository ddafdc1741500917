#include "cad/drawingfiles/TestoMTEXT.h"

#include "cad/entities/FormaTesto.h"
#include "platform/PagineCodici.h"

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

/// The number that the hexadecimal digits at the start of the text make, when it has that many.
std::optional<char32_t> Esadecimale(QStringView testo, qsizetype cifre)
{
    if (testo.size() < cifre)
        return std::nullopt;
    char32_t numero = 0;
    for (const QChar c : testo.first(cifre)) {
        const char16_t u = c.unicode();
        const int cifra = u >= '0' && u <= '9'   ? u - '0'
                          : u >= 'a' && u <= 'f' ? u - 'a' + 10
                          : u >= 'A' && u <= 'F' ? u - 'A' + 10
                                                 : -1;
        if (cifra < 0)
            return std::nullopt;
        numero = numero * 16 + static_cast<char32_t>(cifra);
    }
    return numero;
}

struct Sequenza {
    QString Lettere;
    qsizetype Lunghezza = 0;
};

/// The UTF-16 unit of a `\U+XXXX` at the start of the text.
std::optional<char32_t> UnitaUnicode(QStringView testo)
{
    return testo.startsWith(u"\\U+") ? Esadecimale(testo.sliced(3), 4) : std::nullopt;
}

Sequenza SequenzaUnicode(QStringView testo)
{
    // Eight digits that make no letter as four do, "\U+0001d538", are a letter of a later plane.
    if (const auto lungo = Esadecimale(testo.sliced(3), 8);
        lungo && testo.sliced(3).startsWith(u"000") && *lungo <= 0x10FFFF)
        return {QChar::isSurrogate(*lungo) ? QString() : QString::fromUcs4(&*lungo, 1), 11};
    const char32_t unita = *UnitaUnicode(testo);
    if (QChar::isHighSurrogate(unita))
        if (const auto seconda = UnitaUnicode(testo.sliced(7)); seconda && QChar::isLowSurrogate(*seconda))
            return {QString(QChar(static_cast<char16_t>(unita))) + QChar(static_cast<char16_t>(*seconda)), 14};
    // A control character is no letter, and would go back into a file as it stands.
    if (QChar::isSurrogate(unita) || unita < u' ')
        return {{}, 7};
    return {QChar(static_cast<char16_t>(unita)), 7};
}

Sequenza SequenzaMultibyte(QStringView testo)
{
    static constexpr int Pagine[] = {932, 950, 949, 1361, 936};
    const int pagina = testo[3].unicode() - u'1';
    const char32_t codice = *Esadecimale(testo.sliced(4), 4);
    const std::optional<PaginaCodici> decodifica = PaginaCodici::DaNumero(Pagine[pagina]);
    const char byte[] = {static_cast<char>(codice >> 8), static_cast<char>(codice & 0xFF)};
    const QString lettera = decodifica ? decodifica->Decodifica(QByteArrayView(byte, 2)) : QString();
    const bool buona =
        lettera.size() == 1 && !lettera.front().isSurrogate() && lettera.front() != QChar::ReplacementCharacter;
    return {buona ? lettera : QString(), 8};
}

/// Of an escape at the start of the text, its backslash; nothing when the text starts with none. The letters are
/// empty where it gives none.
std::optional<Sequenza> LeggiSequenza(QStringView testo)
{
    if (UnitaUnicode(testo))
        return SequenzaUnicode(testo);
    if (testo.startsWith(u"\\M+") && testo.size() >= 8 && testo[3] >= u'1' && testo[3] <= u'5' &&
        Esadecimale(testo.sliced(4), 4))
        return SequenzaMultibyte(testo);
    return std::nullopt;
}

/// Appends the letters of the escape at the start of the text, or the escape itself where it gives none, and tells
/// its length; 0 where the text starts with no escape.
qsizetype AggiungiSequenza(QString& testo, QStringView resto, int* nonDecodificate)
{
    const std::optional<Sequenza> sequenza = LeggiSequenza(resto);
    if (!sequenza)
        return 0;
    if (!sequenza->Lettere.isEmpty()) {
        testo += sequenza->Lettere;
    } else {
        testo += resto.first(sequenza->Lunghezza);
        if (nonDecodificate)
            ++*nonDecodificate;
    }
    return sequenza->Lunghezza;
}

} // namespace

QString DecodificaSequenzeDXF(const QString& testo, int* nonDecodificate)
{
    qsizetype i = testo.indexOf(u'\\');
    if (i < 0)
        return testo;
    QString decodificato = testo.first(i);
    while (i < testo.size()) {
        if (const qsizetype lunghezza = AggiungiSequenza(decodificato, QStringView(testo).sliced(i), nonDecodificate)) {
            i += lunghezza;
            continue;
        }
        const qsizetype barra = testo.indexOf(u'\\', i + 1);
        const qsizetype fine = barra < 0 ? testo.size() : barra;
        decodificato += QStringView(testo).sliced(i, fine - i);
        i = fine;
    }
    return decodificato;
}

QString DecodificaMTEXT(QStringView testo, int* nonDecodificate)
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
        if (const qsizetype lunghezza = AggiungiSequenza(mostrato, testo.sliced(i), nonDecodificate)) {
            i += lunghezza - 1;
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
        } else if (codice == u'S' && puntoEVirgola >= 0) {
            QString frazione = resto.first(puntoEVirgola).toString();
            frazione.replace(u'^', u'/').replace(u'#', u'/');
            // "12\S1/2;" is twelve and a half, not 121 halves.
            if (!mostrato.isEmpty() && mostrato.back().isDigit())
                mostrato += u' ';
            mostrato += DecodificaMTEXT(frazione, nonDecodificate);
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
