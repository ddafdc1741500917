#include "cad/drawingfiles/UscitaDXF.h"

#include "platform/Codifica.h"
#include "platform/Conversioni.h"
#include "platform/PagineCodici.h"

#include <QIODevice>

#include <algorithm>
#include <bit>
#include <charconv>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

namespace korvine {
namespace {

/// Pages are written once they reach this size.
constexpr std::size_t DimensionePagina = 1 << 18;
/// Room for a code line and a value line that holds a number.
constexpr std::size_t SpazioGruppo = 64;
constexpr std::array PotenzeDi10 = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14};
/// Below this a scaled value still has the fraction that decides how it rounds.
constexpr double MassimoScalato = 1e15;
constexpr std::size_t CifreNumero = 24;

/// Halves away from zero, as `std::llround`, for a value below 2^53.
std::int64_t Arrotonda(double valore)
{
    // The difference from the truncated value is exact, being smaller than it or the value itself.
    const auto troncato = static_cast<std::int64_t>(valore);
    const double resto = valore - static_cast<double>(troncato);
    return troncato + (resto >= 0.5) - (resto <= -0.5);
}

/// A group code, nearly always of one or two digits.
char* InCodice(char* cifre, int codice)
{
    if (codice >= 0 && codice < 10) {
        *cifre++ = static_cast<char>('0' + codice);
        return cifre;
    }
    if (codice >= 10 && codice < 100) {
        *cifre++ = static_cast<char>('0' + codice / 10);
        *cifre++ = static_cast<char>('0' + codice % 10);
        return cifre;
    }
    return std::to_chars(cifre, cifre + CifreNumero, codice).ptr;
}

/// `scalato` over ten to the `decimali`, with a digit at least before the point.
char* InVirgolaFissa(char* cifre, std::int64_t scalato, int decimali)
{
    // A drawing has millions of these: the figures of the fraction go two at a time.
    static constexpr std::array Coppie = [] {
        std::array<char, 200> coppie{};
        for (int i = 0; i < 100; ++i) {
            coppie[2 * i] = static_cast<char>('0' + i / 10);
            coppie[2 * i + 1] = static_cast<char>('0' + i % 10);
        }
        return coppie;
    }();
    if (scalato < 0)
        *cifre++ = '-';
    const std::uint64_t resto = static_cast<std::uint64_t>(std::abs(scalato));
    const auto potenza = static_cast<std::uint64_t>(PotenzeDi10[decimali]);
    cifre = std::to_chars(cifre, cifre + CifreNumero, resto / potenza).ptr;
    if (decimali == 0)
        return cifre;
    *cifre++ = '.';
    char* const fine = cifre + decimali;
    std::uint64_t frazione = resto % potenza;
    char* cifra = fine;
    for (; cifra - cifre >= 2; frazione /= 100) {
        cifra -= 2;
        std::copy_n(&Coppie[2 * (frazione % 100)], 2, cifra);
    }
    if (cifra > cifre)
        *--cifra = static_cast<char>('0' + frazione % 10);
    return fine;
}

/// Whether the code page keeps every character as it is, and nothing looks like an escape.
bool Semplice(QStringView testo)
{
    return std::ranges::all_of(testo, [](QChar carattere) {
        return carattere.unicode() >= u' ' && carattere.unicode() < 0x7F && carattere != u'\\';
    });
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

/// Writes one page at a time, in the order handed over.
class UscitaDXF::Scrivano {
public:
    explicit Scrivano(QIODevice& file) : m_file(file), m_pagina(NuovaPagina()) {}

    ~Scrivano()
    {
        {
            const std::scoped_lock blocco(m_mutex);
            m_fine = true;
        }
        m_cambiata.notify_all();
    }

    /// Takes `pagina` once the previous one has been written, and gives back that one's buffer.
    void Consegna(std::unique_ptr<char[]>& pagina, std::size_t usati)
    {
        std::unique_lock blocco(m_mutex);
        m_cambiata.wait(blocco, [&] { return m_usati == 0; });
        std::swap(pagina, m_pagina);
        m_usati = usati;
        blocco.unlock();
        m_cambiata.notify_all();
    }

    void Attendi()
    {
        std::unique_lock blocco(m_mutex);
        m_cambiata.wait(blocco, [&] { return m_usati == 0; });
    }

    static std::unique_ptr<char[]> NuovaPagina()
    {
        return std::make_unique_for_overwrite<char[]>(DimensionePagina + SpazioGruppo);
    }

private:
    void Scrivi()
    {
        std::unique_lock blocco(m_mutex);
        while (true) {
            m_cambiata.wait(blocco, [&] { return m_usati > 0 || m_fine; });
            if (m_usati == 0)
                return;
            blocco.unlock();
            m_file.write(m_pagina.get(), static_cast<qint64>(m_usati));
            blocco.lock();
            m_usati = 0;
            m_cambiata.notify_all();
        }
    }

    QIODevice& m_file;
    std::mutex m_mutex;
    std::condition_variable m_cambiata;
    std::unique_ptr<char[]> m_pagina;
    std::size_t m_usati = 0; ///< Of the page being written; 0 when there is none.
    bool m_fine = false;
    std::jthread m_filo{[this] { Scrivi(); }}; ///< Last, so that it starts after the rest and stops first.
};

CodificaDXF ScegliCodificaDXF(std::span<const QStringView> testi)
{
    std::set<char16_t> altri;
    for (const QStringView testo : testi)
        for (const QChar carattere : testo)
            // A letter beyond the first plane is in no page, and goes as an escape whatever the page is.
            if (carattere.unicode() >= 128 && !CodiceAnsi(carattere) && !carattere.isSurrogate())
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
    // Nearly every name and text is printable ASCII, which goes as it is.
    if (std::ranges::all_of(testo, [](QChar c) { return c >= u' ' && c < u'\x7F' && c != u'\\'; })) {
        std::string valore(static_cast<std::size_t>(testo.size()), ' ');
        std::ranges::transform(testo, valore.begin(), [](QChar c) { return static_cast<char>(c.unicode()); });
        return valore;
    }
    const bool utf8 = codifica.Utf8;
    std::string valore;
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const QChar carattere = testo[i];
        const std::optional<std::uint8_t> codice = CodiceNellaPagina(carattere, codifica);
        // A backslash that a reader would take for the start of an escape goes as an escape itself.
        const bool pareSequenza = carattere == u'\\' && (testo.sliced(i + 1).startsWith(u"U+", Qt::CaseInsensitive) ||
                                                         testo.sliced(i + 1).startsWith(u"M+", Qt::CaseInsensitive));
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
    : m_file(file), m_decimali(std::max(decimali, 0)), m_codifica(std::move(codifica)),
      m_pagina(Scrivano::NuovaPagina())
{
}

UscitaDXF::~UscitaDXF() = default;

void UscitaDXF::Consegna()
{
    if (m_usati == 0)
        return;
    if (!m_scrivano)
        m_scrivano = std::make_unique<Scrivano>(m_file);
    m_scrivano->Consegna(m_pagina, std::exchange(m_usati, 0));
}

char* UscitaDXF::IniziaGruppo(int codice, std::size_t spazio)
{
    if (m_usati + spazio > DimensionePagina)
        Consegna();
    char* inizio = m_pagina.get() + m_usati;
    inizio = InCodice(inizio, codice);
    *inizio++ = '\r';
    *inizio++ = '\n';
    return inizio;
}

void UscitaDXF::ChiudiGruppo(char* fine)
{
    *fine++ = '\r';
    *fine++ = '\n';
    m_usati = static_cast<std::size_t>(fine - m_pagina.get());
    if (m_usati >= DimensionePagina)
        Consegna();
}

void UscitaDXF::Voce(int codice, std::string_view valore)
{
    if (valore.size() > DimensionePagina - SpazioGruppo) { // longer than a page: it goes straight to the file
        m_usati = static_cast<std::size_t>(IniziaGruppo(codice, 0) - m_pagina.get());
        Riversa();
        m_file.write(valore.data(), std::ssize(valore));
        m_file.write("\r\n", 2);
        return;
    }
    char* valoreInizio = IniziaGruppo(codice, valore.size());
    ChiudiGruppo(std::ranges::copy(valore, valoreInizio).out);
}

void UscitaDXF::Testo(int codice, QStringView testo)
{
    if (!Semplice(testo) || testo.size() > qsizetype(DimensionePagina - SpazioGruppo))
        return Voce(codice, Codifica(testo));
    char* fine = IniziaGruppo(codice, testo.size());
    for (const QChar carattere : testo)
        *fine++ = static_cast<char>(carattere.unicode());
    ChiudiGruppo(fine);
}

void UscitaDXF::Intero(int codice, std::int64_t valore)
{
    char* cifre = IniziaGruppo(codice, CifreNumero);
    ChiudiGruppo(std::to_chars(cifre, cifre + CifreNumero, valore).ptr);
}

void UscitaDXF::Esadecimale(int codice, std::int64_t valore)
{
    char* const cifre = IniziaGruppo(codice, CifreNumero);
    if (valore <= 0) {
        char* const fine = std::to_chars(cifre, cifre + CifreNumero, valore, 16).ptr;
        std::transform(cifre, fine, cifre, [](char cifra) { return cifra >= 'a' ? char(cifra - 'a' + 'A') : cifra; });
        ChiudiGruppo(fine);
        return;
    }
    const auto resto = static_cast<std::uint64_t>(valore);
    char* const fine = cifre + (std::bit_width(resto) + 3) / 4;
    std::uint64_t cifreRestanti = resto;
    for (char* cifra = fine; cifra != cifre; cifreRestanti >>= 4)
        *--cifra = "0123456789ABCDEF"[cifreRestanti & 0xF];
    ChiudiGruppo(fine);
}

void UscitaDXF::Reale(int codice, double valore, int decimali)
{
    if (!std::isfinite(valore))
        valore = 0;
    if (decimali < std::ssize(PotenzeDi10) && std::abs(valore * PotenzeDi10[decimali]) < MassimoScalato) {
        char* const cifre = IniziaGruppo(codice, CifreNumero + 8);
        ChiudiGruppo(InVirgolaFissa(cifre, Arrotonda(valore * PotenzeDi10[decimali]), decimali));
    } else {
        Testo(codice, TestoDecimali(valore, decimali));
    }
}

void UscitaDXF::Misura(int codice, double valore)
{
    constexpr std::size_t Spazio = 40;
    if (!std::isfinite(valore))
        valore = 0;
    const double modulo = std::abs(valore);
    const auto forma = modulo == 0 || (modulo >= 1e-9 && modulo < MassimoScalato) ? std::chars_format::fixed
                                                                                  : std::chars_format::general;
    char* const cifre = IniziaGruppo(codice, Spazio);
    ChiudiGruppo(std::to_chars(cifre, cifre + Spazio, valore, forma).ptr);
}

void UscitaDXF::Punto(int codice, const Punto3D& punto)
{
    Reale(codice, punto.X);
    Reale(codice + 10, punto.Y);
    Reale(codice + 20, punto.Z);
}

void UscitaDXF::Accoda(std::string_view gruppi)
{
    while (!gruppi.empty()) {
        const std::size_t parte = std::min(gruppi.size(), DimensionePagina - m_usati);
        std::ranges::copy(gruppi.substr(0, parte), m_pagina.get() + m_usati);
        m_usati += parte;
        gruppi.remove_prefix(parte);
        if (m_usati >= DimensionePagina)
            Consegna();
    }
}

void UscitaDXF::ApriSezione(std::string_view nome)
{
    Voce(0, "SECTION");
    Voce(2, nome);
}

void UscitaDXF::Riversa()
{
    if (m_scrivano)
        m_scrivano->Attendi();
    m_file.write(m_pagina.get(), static_cast<qint64>(m_usati));
    m_usati = 0;
}

} // namespace korvine
