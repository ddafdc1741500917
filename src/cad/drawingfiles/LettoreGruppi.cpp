/*
 * Splits the text into code and value lines and keeps the present pair as a number and a view into
 * the caller's bytes. `Prova` does the reading, and `Avanza`, `Campo` and `SaltaOggetto` build on
 * it, differing in what they make of group 0 and of the end of the text. The value getters convert
 * that view on demand, so they may be called repeatedly until the next move. `CercaGruppoZero`
 * scans without moving the reader, and `Riprendi` can then place it on an offset.
 */
#include "cad/drawingfiles/LettoreGruppi.h"

#include "cad/core/Coordinate.h"
#include "platform/Codifica.h"
#include "platform/Conversioni.h"
#include "platform/Esito.h"
#include "platform/Numeri.h"
#include "platform/Testo.h"

#include <charconv>
#include <cstring>

namespace korvine {
namespace {

/// The group that starts an object embedded in an entity, whose groups would be taken for the entity's own.
constexpr int CodiceOggettoIncorporato = 101;

std::string_view SenzaSpazi(std::string_view testo)
{
    // The parameter is unsigned so that bytes above 0x7F, the accented letters of a code page,
    // don't compare as negative and get trimmed as blanks.
    const auto spazio = [](unsigned char c) { return c <= ' '; };
    while (!testo.empty() && spazio(testo.front()))
        testo.remove_prefix(1);
    while (!testo.empty() && spazio(testo.back()))
        testo.remove_suffix(1);
    return testo;
}

} // namespace

// The UTF-8 test covers the whole text, so a single invalid byte sends every string through the
// code page. Plain ASCII passes as UTF-8.
LettoreGruppi::LettoreGruppi(QByteArrayView testo) : m_testo(testo.data(), testo.size()), m_utf8(testo.isValidUtf8())
{
    // Neither way of reading a code accepts the byte order mark, so the first line must begin
    // after it.
    if (m_testo.starts_with("\xEF\xBB\xBF"))
        m_posizione = 3;
    // Only a text without any line feed is split at carriage returns; with CR LF the line feed
    // splits, and `LeggiRiga` drops the rest.
    if (m_testo.find('\n') == std::string_view::npos)
        m_fineRiga = '\r';
}

std::string_view LettoreGruppi::LeggiRiga()
{
    const char* inizio = m_testo.data() + m_posizione;
    const std::size_t resto = m_testo.size() - m_posizione;
    const auto* fine = static_cast<const char*>(std::memchr(inizio, m_fineRiga, resto));
    std::string_view riga(inizio, fine ? static_cast<std::size_t>(fine - inizio) : resto);
    // After a last line with no break this lands one past the size, which is why the end is tested
    // with `>=`.
    m_posizione += riga.size() + 1;
    ++m_riga;
    while (riga.ends_with('\r'))
        riga.remove_suffix(1);
    return riga;
}

bool LettoreGruppi::CodiceBreve()
{
    constexpr std::size_t MassimoCifre = 4;
    if (m_posizione >= m_testo.size())
        return false;
    m_inizioGruppo = m_posizione;
    m_rigaGruppo = m_riga;
    // One character more than the digits allowed, so that the break after a four-digit code is in
    // view.
    const std::string_view resto = m_testo.substr(m_posizione, MassimoCifre + 1);
    int codice = 0;
    std::size_t cifre = 0;
    for (; cifre < resto.size() && resto[cifre] >= '0' && resto[cifre] <= '9' && cifre < MassimoCifre; ++cifre)
        codice = codice * 10 + (resto[cifre] - '0');
    // A code with leading blanks, or with a carriage return before the line feed, ends here.
    // Position and line count are still unmoved, so `Prova` reads the same line again.
    if (cifre == 0 || cifre == resto.size() || resto[cifre] != m_fineRiga)
        return false;
    m_codice = codice;
    m_posizione += cifre + 1;
    ++m_riga;
    return true;
}

bool LettoreGruppi::Prova()
{
    if (!CodiceBreve()) {
        std::string_view codice;
        // Blank lines are skipped only before a code, and at the end of the text they are no
        // error. A blank line after a code is its value.
        while (codice.empty()) {
            if (m_posizione >= m_testo.size())
                return false;
            m_inizioGruppo = m_posizione;
            m_rigaGruppo = m_riga;
            codice = SenzaSpazi(LeggiRiga());
        }
        const auto [fine, errore] = std::from_chars(codice.begin(), codice.end(), m_codice);
        // The whole line must be a number: "10x" stops early and is refused.
        if (errore != std::errc() || fine != codice.end())
            throw Errore(TraduciFormato("Riga %d: codice di gruppo DXF non valido", m_riga));
    }
    if (m_posizione >= m_testo.size())
        throw Errore("Il file DXF è incompleto");
    m_valore = LeggiRiga();
    return true;
}

void LettoreGruppi::Avanza()
{
    if (!Prova())
        throw Errore("Il file DXF è incompleto");
}

bool LettoreGruppi::Campo()
{
    Avanza();
    // Skipping ends on group 0, so this too returns false, with the reader already on the next
    // entity's start.
    if (m_codice == CodiceOggettoIncorporato)
        SaltaOggetto();
    return m_codice != 0;
}

void LettoreGruppi::SaltaOggetto()
{
    // Moves at least once, so a call made on a group 0 goes on to the following one.
    do
        Avanza();
    while (m_codice != 0);
}

void LettoreGruppi::Riprendi(std::size_t posizione, int righe)
{
    m_posizione = posizione;
    m_riga = righe;
    // Clears the old group, so that nothing of it can be read before the next move.
    m_codice = -1;
    m_valore = {};
}

std::size_t LettoreGruppi::CercaGruppoZero(std::size_t da, std::span<const std::string_view> valori) const
{
    constexpr std::size_t Nessuna = std::string_view::npos;
    const auto riga = [&](std::size_t inizio) {
        const auto* fine =
            static_cast<const char*>(std::memchr(m_testo.data() + inizio, m_fineRiga, m_testo.size() - inizio));
        std::string_view testo(m_testo.data() + inizio, fine
                                                            ? static_cast<std::size_t>(fine - (m_testo.data() + inizio))
                                                            : m_testo.size() - inizio);
        const std::size_t prossima = inizio + testo.size() + 1;
        while (testo.ends_with('\r'))
            testo.remove_suffix(1);
        return std::pair(SenzaSpazi(testo), prossima);
    };
    const auto zero = [](std::string_view codice) {
        int numero = -1;
        const auto [fine, errore] = std::from_chars(codice.begin(), codice.end(), numero);
        return !codice.empty() && errore == std::errc() && fine == codice.end() && numero == 0;
    };
    const auto tra = [&](std::string_view valore) {
        return std::ranges::any_of(valori, [&](std::string_view parola) {
            return std::ranges::equal(valore, parola, {},
                                      [](char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; });
        });
    };

    std::size_t inizio = da;
    // An offset inside a line moves to the next line start. In "0\nLINE\n0\nEOF\n", 3 falls within
    // LINE and becomes 7, while 2 stays.
    if (inizio > 0 && inizio <= m_testo.size() && m_testo[inizio - 1] != m_fineRiga) {
        const std::size_t acapo = m_testo.find(m_fineRiga, inizio);
        if (acapo == Nessuna)
            return Nessuna;
        inizio = acapo + 1;
    }
    if (inizio >= m_testo.size())
        return Nessuna;
    auto [codice, valoreDa] = riga(inizio);
    while (valoreDa < m_testo.size()) {
        const auto [valore, dopo] = riga(valoreDa);
        if (zero(codice) && tra(valore))
            return inizio;
        // Steps by one line, not two, since it is unknown whether the scan began on a code or a
        // value.
        inizio = valoreDa;
        codice = valore;
        valoreDa = dopo;
    }
    return Nessuna;
}

LettoreGruppi LettoreGruppi::PerAltroFilo() const
{
    // The copy views the same text, which must outlive both readers.
    LettoreGruppi copia = *this;
    if (m_pagina)
        copia.m_pagina = m_pagina->PerAltroFilo();
    return copia;
}

bool LettoreGruppi::Vale(std::string_view parola) const
{
    // Only the value is raised, and only its ASCII letters, so a `parola` in lower case would
    // never match.
    return std::ranges::equal(Valore(), parola, {}, [](char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; });
}

std::string_view LettoreGruppi::Valore() const
{
    return SenzaSpazi(m_valore);
}

double LettoreGruppi::Reale() const
{
    const std::optional<double> numero = LeggiRealeAscii(m_valore);
    if (!numero || std::abs(*numero) > MassimoDisegno)
        throw Errore(TraduciFormato("Riga %d: \"%s\" non è un numero valido", m_riga, Testo().trimmed().left(40)));
    return *numero;
}

double LettoreGruppi::RealeOZero() const
{
    const double numero = LeggiRealeAscii(m_valore).value_or(0);
    return std::abs(numero) > MassimoDisegno ? 0 : numero;
}

int LettoreGruppi::Intero() const
{
    // Some programs write flags as "1.0", true colours as unsigned numbers, or stray letters after the digits.
    const std::string_view valore = Valore();
    // In 64 bits "4294967295" fits and narrows to -1, keeping its bit pattern. "1.0" stops at the
    // point and gives 1; ".5" or "+5" has no leading digit and goes through `Reale`, which throws
    // on a bad number.
    std::int64_t numero = 0;
    if (std::from_chars(valore.begin(), valore.end(), numero).ec != std::errc())
        numero = Arrotonda(Reale());
    return static_cast<int>(numero);
}

QString LettoreGruppi::Nome() const
{
    // Decoding precedes the upper case, so that a letter written as an escape is raised too.
    return ConvertiMaiuscolo(DecodificaSequenzeDXF(InCaratteri(Valore())));
}

void LettoreGruppi::ImpostaPaginaCodici(std::string_view nome)
{
    if (!m_utf8)
        m_pagina = PaginaCodici::DaNome(QString::fromLatin1(nome.data(), std::ssize(nome)));
}

QString LettoreGruppi::InCaratteri(std::string_view byte) const
{
    const QByteArrayView vista(byte.data(), std::ssize(byte));
    if (m_utf8)
        return QString::fromUtf8(vista);
    return m_pagina ? m_pagina->Decodifica(vista) : DaAnsi(vista);
}

} // namespace korvine
