#include "cad/drawingfiles/UscitaDXF.h"

#include "platform/Codifica.h"
#include "platform/Conversioni.h"
#include "platform/PagineCodici.h"

#include <QIODevice>

#include <charconv>
#include <set>

namespace korvine {
namespace {

constexpr std::size_t DimensionePagina = 1 << 18;
constexpr std::array PotenzeDi10 = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14};
/// Below this a scaled value still has the fraction that decides how it rounds.
constexpr double MassimoScalato = 1e15;

using Cifre = std::array<char, 24>;

std::string_view InCifre(Cifre& cifre, std::int64_t valore, int base = 10)
{
    return {cifre.data(), std::to_chars(cifre.begin(), cifre.end(), valore, base).ptr};
}

/// `scalato` over ten to the `decimali`.
std::string_view InVirgolaFissa(Cifre& cifre, std::int64_t scalato, int decimali)
{
    char* inizio = cifre.end();
    auto resto = static_cast<std::uint64_t>(std::abs(scalato));
    for (int scritte = 0; scritte <= decimali || resto != 0; ++scritte, resto /= 10) {
        if (scritte == decimali && decimali > 0)
            *--inizio = '.';
        *--inizio = static_cast<char>('0' + resto % 10);
    }
    if (scalato < 0)
        *--inizio = '-';
    return {inizio, cifre.end()};
}

using MappaByte = std::unordered_map<char16_t, std::uint8_t>;

/// The characters of a single-byte page above 127; empty for a page not known here.
MappaByte ByteDellaPagina(int numero)
{
    MappaByte mappa;
    const std::optional<PaginaCodici> pagina = PaginaCodici::DaNumero(numero);
    for (int byte = 128; pagina && byte < 256; ++byte) {
        const char carattere = static_cast<char>(byte);
        const QString letto = pagina->Decodifica(QByteArrayView(&carattere, 1));
        if (letto.size() == 1 && letto[0] != QChar::ReplacementCharacter)
            mappa.emplace(letto[0].unicode(), static_cast<std::uint8_t>(byte));
    }
    return mappa;
}

std::optional<std::uint8_t> CodiceNellaPagina(QChar carattere, const CodificaDXF& codifica)
{
    if (!codifica.Byte || carattere.unicode() < 128)
        return CodiceAnsi(carattere);
    const auto trovato = codifica.Byte->find(carattere.unicode());
    return trovato == codifica.Byte->end() ? std::nullopt : std::optional(trovato->second);
}

} // namespace

CodificaDXF ScegliCodificaDXF(std::span<const QStringView> testi)
{
    std::set<char16_t> altri;
    for (const QStringView testo : testi)
        for (const QChar carattere : testo)
            if (carattere.unicode() >= 128 && !CodiceAnsi(carattere))
                altri.insert(carattere.unicode());
    if (altri.empty())
        return {};
    // Central European, Cyrillic, Greek, Turkish, Hebrew, Arabic, Baltic, Vietnamese, Thai.
    for (const int numero : {1250, 1251, 1253, 1254, 1255, 1256, 1257, 1258, 874}) {
        auto mappa = std::make_shared<const MappaByte>(ByteDellaPagina(numero));
        if (!mappa->empty() && std::ranges::all_of(altri, [&](char16_t c) { return mappa->contains(c); }))
            return {.Pagina = numero, .Byte = std::move(mappa)};
    }
    return {};
}

std::string CodificaValoreDXF(QStringView testo, const CodificaDXF& codifica)
{
    const bool utf8 = codifica.Utf8;
    std::string valore;
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const QChar carattere = testo[i];
        const std::optional<std::uint8_t> codice = CodiceNellaPagina(carattere, codifica);
        const bool pareSequenza = carattere == u'\\' && testo.sliced(i + 1).startsWith(u"U+", Qt::CaseInsensitive);
        const bool coppia = carattere.isHighSurrogate() && i + 1 < testo.size() && testo[i + 1].isLowSurrogate();
        if (carattere == u'\n' || carattere == u'\r' || carattere.isNull()) {
            valore += ' ';
        } else if (utf8 && !pareSequenza) {
            valore += testo.sliced(i, coppia ? 2 : 1).toUtf8().toStdString();
            i += coppia ? 1 : 0;
        } else if (codice && !pareSequenza)
            valore += static_cast<char>(*codice);
        else
            valore += QString::asprintf("\\U+%04X", carattere.unicode()).toStdString();
    }
    return valore;
}

UscitaDXF::UscitaDXF(QIODevice& file, int decimali, CodificaDXF codifica)
    : m_file(file), m_decimali(std::max(decimali, 0)), m_codifica(std::move(codifica))
{
}

void UscitaDXF::Voce(int codice, std::string_view valore)
{
    Cifre cifre;
    for (const std::string_view riga : {InCifre(cifre, codice), valore}) {
        m_pagina += riga;
        m_pagina += '\r';
        m_pagina += '\n';
    }
    if (m_pagina.size() >= DimensionePagina)
        Riversa();
}

void UscitaDXF::Intero(int codice, std::int64_t valore)
{
    Cifre cifre;
    Voce(codice, InCifre(cifre, valore));
}

void UscitaDXF::Esadecimale(int codice, std::int64_t valore)
{
    Cifre cifre = {};
    const std::string_view testo = InCifre(cifre, valore, 16);
    for (char& cifra : cifre)
        if (cifra >= 'a')
            cifra -= 'a' - 'A';
    Voce(codice, testo);
}

void UscitaDXF::Reale(int codice, double valore, int decimali)
{
    if (!std::isfinite(valore))
        valore = 0;
    if (decimali < std::ssize(PotenzeDi10) && std::abs(valore * PotenzeDi10[decimali]) < MassimoScalato) {
        Cifre cifre;
        Voce(codice, InVirgolaFissa(cifre, std::llround(valore * PotenzeDi10[decimali]), decimali));
    } else {
        Testo(codice, TestoDecimali(valore, decimali));
    }
}

void UscitaDXF::Punto(int codice, const Punto3D& punto)
{
    Reale(codice, punto.X);
    Reale(codice + 10, punto.Y);
    Reale(codice + 20, punto.Z);
}

void UscitaDXF::ApriSezione(std::string_view nome)
{
    Voce(0, "SECTION");
    Voce(2, nome);
}

void UscitaDXF::Riversa()
{
    m_file.write(m_pagina.data(), std::ssize(m_pagina));
    m_pagina.clear();
}

} // namespace korvine
