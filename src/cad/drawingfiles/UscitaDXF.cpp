#include "cad/drawingfiles/UscitaDXF.h"

#include "platform/Codifica.h"
#include "platform/Conversioni.h"

#include <QIODevice>

#include <charconv>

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

/// `scalato` over ten to the `decimali`, which are fewer than `PotenzeDi10` holds.
std::string_view InVirgolaFissa(Cifre& cifre, std::int64_t scalato, int decimali)
{
    // A drawing has millions of these: the figures go two at a time.
    static constexpr std::array Coppie = [] {
        std::array<char, 200> coppie{};
        for (int i = 0; i < 100; ++i) {
            coppie[2 * i] = static_cast<char>('0' + i / 10);
            coppie[2 * i + 1] = static_cast<char>('0' + i % 10);
        }
        return coppie;
    }();
    const auto potenza = static_cast<std::uint64_t>(PotenzeDi10[decimali]);
    const auto valore = static_cast<std::uint64_t>(std::abs(scalato));
    char* fine = cifre.data();
    if (scalato < 0)
        *fine++ = '-';
    fine = std::to_chars(fine, cifre.end(), valore / potenza).ptr;
    if (decimali == 0)
        return {cifre.data(), fine};
    *fine++ = '.';
    char* cifra = fine + decimali;
    std::uint64_t frazione = valore % potenza;
    for (; cifra - fine >= 2; frazione /= 100) {
        cifra -= 2;
        std::copy_n(&Coppie[2 * (frazione % 100)], 2, cifra);
    }
    if (cifra > fine)
        *--cifra = static_cast<char>('0' + frazione % 10);
    return {cifre.data(), fine + decimali};
}

} // namespace

std::string CodificaValoreDXF(QStringView testo)
{
    // Nearly every name and text is printable ASCII, which goes as it is.
    if (std::ranges::all_of(testo, [](QChar c) { return c >= u' ' && c < u'\x7F' && c != u'\\'; })) {
        std::string valore(static_cast<std::size_t>(testo.size()), ' ');
        std::ranges::transform(testo, valore.begin(), [](QChar c) { return static_cast<char>(c.unicode()); });
        return valore;
    }
    std::string valore;
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const QChar carattere = testo[i];
        const std::optional<std::uint8_t> codice = CodiceAnsi(carattere);
        const bool pareSequenza = carattere == u'\\' && testo.sliced(i + 1).startsWith(u"U+", Qt::CaseInsensitive);
        if (carattere == u'\n' || carattere == u'\r' || carattere.isNull())
            valore += ' ';
        else if (codice && !pareSequenza)
            valore += static_cast<char>(*codice);
        else
            valore += QString::asprintf("\\U+%04X", carattere.unicode()).toStdString();
    }
    return valore;
}

UscitaDXF::UscitaDXF(QIODevice& file, int decimali) : m_file(file), m_decimali(std::max(decimali, 0)) {}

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
