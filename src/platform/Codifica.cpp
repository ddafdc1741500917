#include "platform/Codifica.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace korvine {

namespace {

/// The bytes 80 to 9F, where Windows-1252 departs from Latin-1. The five unassigned ones stand for themselves.
constexpr std::u16string_view Speciali = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
constexpr unsigned PrimoSpeciale = 0x80;
static_assert(Speciali.size() == 32);

constexpr QByteArrayView MarcaLittleEndian = "\xFF\xFE";
constexpr QByteArrayView MarcaBigEndian = "\xFE\xFF";
constexpr QByteArrayView MarcaUtf8 = "\xEF\xBB\xBF";

bool Speciale(unsigned codice)
{
    return codice >= PrimoSpeciale && codice < PrimoSpeciale + Speciali.size();
}

} // namespace

QChar CarattereAnsi(std::uint8_t codice)
{
    return Speciale(codice) ? Speciali[codice - PrimoSpeciale] : char16_t(codice);
}

std::optional<std::uint8_t> CodiceAnsi(QChar carattere)
{
    const char16_t codice = carattere.unicode();
    if (codice <= 0xFF && !Speciale(codice))
        return codice;
    const std::size_t indice = Speciali.find(codice);
    if (indice == Speciali.npos)
        return std::nullopt;
    return PrimoSpeciale + indice;
}

QString DaAnsi(QByteArrayView byte)
{
    QString testo(byte.size(), Qt::Uninitialized);
    std::ranges::transform(byte, testo.begin(), CarattereAnsi);
    return testo;
}

QByteArray InAnsi(const QString& testo)
{
    QByteArray byte(testo.size(), Qt::Uninitialized);
    std::ranges::transform(testo, byte.begin(), [](QChar carattere) { return CodiceAnsi(carattere).value_or('?'); });
    return byte;
}

bool RappresentabileInAnsi(const QString& testo)
{
    return std::ranges::all_of(testo, [](QChar carattere) { return CodiceAnsi(carattere).has_value(); });
}

bool HaMarcaUtf16(QByteArrayView byte)
{
    return byte.startsWith(MarcaLittleEndian) || byte.startsWith(MarcaBigEndian);
}

QString DaUtf16(QByteArrayView byte)
{
    return QStringDecoder(byte.startsWith(MarcaBigEndian) ? QStringDecoder::Utf16BE : QStringDecoder::Utf16LE)(byte);
}

QByteArray InUtf16(const QString& testo)
{
    QByteArray byte = QStringEncoder(QStringEncoder::Utf16LE)(testo);
    return byte.prepend(MarcaLittleEndian);
}

QByteArray InUtf8ConMarca(const QString& testo)
{
    return MarcaUtf8.toByteArray() + testo.toUtf8();
}

void AccodaUtf16(QByteArray& byte, QStringView testo)
{
    const qsizetype inizio = byte.size();
    byte.resize(inizio + 2 * testo.size());
    qToLittleEndian<char16_t>(testo.utf16(), testo.size(), byte.data() + inizio);
}

namespace {

/// Where the first byte beyond ASCII lies; the size when there is none. Eight bytes at a time: a machine job may be
/// tens of megabytes of digits.
qsizetype PrimoOltreAscii(QByteArrayView byte)
{
    constexpr std::uint64_t Alti = 0x8080808080808080;
    qsizetype i = 0;
    for (std::uint64_t otto; i + 8 <= byte.size(); i += 8) {
        std::memcpy(&otto, byte.data() + i, 8);
        if (otto & Alti)
            break;
    }
    while (i < byte.size() && static_cast<unsigned char>(byte[i]) < 0x80)
        ++i;
    return i;
}

} // namespace

bool TestoInUtf8(QByteArrayView byte)
{
    if (byte.startsWith(MarcaUtf8))
        return true;
    // What comes before the first byte beyond ASCII is valid in any case.
    const qsizetype oltre = PrimoOltreAscii(byte);
    if (oltre == byte.size())
        return false;
    if (byte.sliced(oltre).isValidUtf8())
        return true;
    // A file cut short may end inside a letter: the letters before it tell, when there are any.
    for (qsizetype coda = 1; coda <= 3 && byte.size() - coda > oltre; ++coda) {
        const auto codice = static_cast<unsigned char>(byte[byte.size() - coda]);
        if ((codice & 0xC0) == 0x80)
            continue;
        const qsizetype lunghezza = codice >= 0xF0 ? 4 : codice >= 0xE0 ? 3 : codice >= 0xC0 ? 2 : 1;
        return lunghezza > coda && byte.sliced(oltre, byte.size() - coda - oltre).isValidUtf8();
    }
    return false;
}

QString DecodificaTesto(QByteArrayView byte)
{
    if (HaMarcaUtf16(byte))
        return DaUtf16(byte);
    if (byte.startsWith(MarcaUtf8))
        return QString::fromUtf8(byte.sliced(MarcaUtf8.size()));
    return TestoInUtf8(byte) ? QString::fromUtf8(byte) : DaAnsi(byte);
}

namespace {

/// Where `VisteRighe` cuts, for a text or for bytes whose line breaks are the same bytes.
template <class Vista, class Carattere>
std::vector<Vista> DividiVista(Vista testo, Carattere acapo, Carattere avanti)
{
    std::vector<Vista> righe;
    // The next CR and the next LF, each looked for again only once it is passed: one scan of the text for each.
    qsizetype cr = testo.indexOf(acapo);
    qsizetype lf = testo.indexOf(avanti);
    for (qsizetype inizio = 0; inizio < testo.size();) {
        const qsizetype fine = cr < 0 ? lf : lf < 0 ? cr : std::min(cr, lf);
        if (fine < 0) {
            righe.push_back(testo.sliced(inizio));
            break;
        }
        righe.push_back(testo.sliced(inizio, fine - inizio));
        inizio = fine + (fine == cr && lf == fine + 1 ? 2 : 1);
        if (cr >= 0 && cr < inizio)
            cr = testo.indexOf(acapo, inizio);
        if (lf >= 0 && lf < inizio)
            lf = testo.indexOf(avanti, inizio);
    }
    return righe;
}

} // namespace

std::vector<QStringView> VisteRighe(QStringView testo)
{
    return DividiVista(testo, QChar(u'\r'), QChar(u'\n'));
}

QStringList RigheDecodificate(QByteArrayView byte)
{
    if (HaMarcaUtf16(byte) || TestoInUtf8(byte))
        return DividiRighe(DecodificaTesto(byte));
    // Windows-1252 breaks its lines with the very bytes of CR and LF: each line is decoded alone, and no text of
    // the whole file is made.
    const std::vector<QByteArrayView> viste = DividiVista(byte, '\r', '\n');
    QStringList righe;
    righe.reserve(qsizetype(viste.size()));
    for (const QByteArrayView riga : viste)
        righe.append(DaAnsi(riga));
    return righe;
}

QStringList DividiRighe(const QString& testo)
{
    const std::vector<QStringView> viste = VisteRighe(testo);
    QStringList righe;
    righe.reserve(qsizetype(viste.size()));
    for (const QStringView riga : viste)
        righe.append(riga.toString());
    return righe;
}

QString UnisciRighe(const QStringList& righe)
{
    return righe.isEmpty() ? QString() : righe.join(u"\r\n").append(u"\r\n");
}

} // namespace korvine
