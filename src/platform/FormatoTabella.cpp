#include "platform/FormatoTabella.h"

#include "platform/Codifica.h"
#include "platform/Conversioni.h"
#include "platform/Testo.h"

#include <QSet>
#include <QtEndian>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <numeric>

namespace korvine {

namespace {

/// The size of the header's fixed part and of each field's entry.
constexpr int Blocco = 32;
constexpr char VersioneIII = 0x03;
constexpr char PaginaWindows1252 = 0x03;
constexpr char FineCampi = 0x0D;
constexpr int LunghezzaNomeCampo = 10;
constexpr int LarghezzaMassima = 254;
constexpr int LunghezzaMassima = 0xFFFF;

enum PosizioneInTestata { Data = 1, Conteggio = 4, MisuraTestata = 8, MisuraRecord = 10, PaginaCodici = 29 };
enum PosizioneInCampo { Tipo = 11, Larghezza = 16, Decimali = 17 };

/// With the deletion mark.
int LunghezzaDelRecord(const std::vector<Campo>& campi)
{
    return std::transform_reduce(campi.begin(), campi.end(), 1, std::plus(), std::mem_fn(&Campo::Larghezza));
}

Campo LeggiCampo(const char* voce)
{
    return {.Nome = TagliaSpazi(DaAnsi({voce, qsizetype(qstrnlen(voce, LunghezzaNomeCampo + 1))})),
            .Tipo = voce[Tipo],
            .Larghezza = quint8(voce[Larghezza]),
            .Decimali = quint8(voce[Decimali])};
}

bool CampoSano(const Campo& campo)
{
    return !campo.Nome.isEmpty() && campo.Tipo > ' ' && campo.Larghezza > 0 &&
           (campo.Tipo != 'I' || campo.Larghezza == sizeof(qint32));
}

/// Some makers keep the high byte of a long text's width in place of its decimals.
void AllargaTestiLunghi(IntestazioneTabella& intestazione)
{
    std::vector<Campo> campi = intestazione.Campi;
    for (Campo& campo : campi)
        if (campo.Tipo == 'C')
            campo.Larghezza += 256 * std::exchange(campo.Decimali, 0);
    if (LunghezzaDelRecord(campi) == intestazione.LunghezzaRecord)
        intestazione.Campi = std::move(campi);
}

bool Vuoto(char carattere)
{
    return carattere == ' ' || carattere == '\0';
}

std::string_view SenzaCoda(std::string_view cella)
{
    while (cella.ends_with("        "))
        cella.remove_suffix(8);
    while (!cella.empty() && Vuoto(cella.back()))
        cella.remove_suffix(1);
    return cella;
}

std::string_view SenzaBordi(std::string_view cella)
{
    while (!cella.empty() && Vuoto(cella.front()))
        cella.remove_prefix(1);
    return SenzaCoda(cella);
}

QString InTesto(std::string_view byte)
{
    return byte.empty() ? QString() : DaAnsi({byte.data(), qsizetype(byte.size())});
}

QString ValoreLogico(const QString& testo)
{
    const QString lettera = ConvertiMaiuscolo(testo);
    return lettera == u"T" || lettera == u"Y" ? "T" : lettera == u"F" || lettera == u"N" ? "F" : "";
}

void RiempiASinistra(QStringView testo, std::span<char> cella)
{
    const auto fine = std::ranges::transform(testo.left(cella.size()), cella.begin(), [](QChar carattere) {
        return carattere.unicode() < 0x80 ? char(carattere.unicode()) : char(CodiceAnsi(carattere).value_or('?'));
    });
    std::fill(fine.out, cella.end(), ' ');
}

bool RiempiSeEntra(const QString& testo, std::span<char> cella)
{
    if (testo.isEmpty() || testo.size() > std::ssize(cella))
        return false;
    RiempiASinistra(testo, cella);
    return true;
}

/// `valore` in fixed point with `decimali` figures, rounded from its exact binary value with ties to even, as
/// `std::to_chars` spells it, but with no sign on a zero; nothing for the values that only it can spell.
std::optional<std::string_view> VirgolaFissaEsatta(double valore, int decimali, std::span<char> cifre)
{
    // A table of points holds hundreds of thousands of coordinates: whole numbers do this several times faster.
    constexpr std::uint64_t Potenze[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};
    if (decimali < 0 || decimali >= std::ssize(Potenze) || std::abs(valore) >= 0x1p60)
        return std::nullopt;
    // The exact binary value, mantissa * 2^esponente, from the bits: frexp and ldexp would be calls.
    const auto bit = std::bit_cast<std::uint64_t>(valore);
    const int campoEsponente = static_cast<int>((bit >> 52) & 0x7FF);
    std::uint64_t mantissa = bit & ((std::uint64_t{1} << 52) - 1);
    int esponente = -1074; // of the values below the normal range, which all round to zero here
    if (campoEsponente != 0) {
        mantissa |= std::uint64_t{1} << 52;
        esponente = campoEsponente - 1075;
    }
    // |valore| * 10^decimali = mantissa * 10^decimali * 2^esponente, below 2^83 before the shift.
    const unsigned __int128 prodotto = static_cast<unsigned __int128>(mantissa) * Potenze[decimali];
    unsigned __int128 scalato = 0;
    if (esponente >= 0) {
        if (esponente > 40)
            return std::nullopt;
        scalato = prodotto << esponente;
    } else if (-esponente < 120) {
        const int spostamento = -esponente;
        scalato = prodotto >> spostamento;
        const unsigned __int128 resto = prodotto - (scalato << spostamento);
        const unsigned __int128 meta = static_cast<unsigned __int128>(1) << (spostamento - 1);
        scalato += resto > meta || (resto == meta && (scalato & 1) != 0);
    }
    if (scalato >= (static_cast<unsigned __int128>(1) << 63))
        return std::nullopt;
    const auto numero = static_cast<std::uint64_t>(scalato);

    char* posto = cifre.data();
    if (valore < 0 && numero != 0)
        *posto++ = '-';
    posto = std::to_chars(posto, cifre.data() + cifre.size(), numero / Potenze[decimali]).ptr;
    if (decimali > 0) {
        *posto++ = '.';
        std::uint64_t resto = numero % Potenze[decimali];
        for (int cifra = decimali - 1; cifra >= 0; --cifra, resto /= 10)
            posto[cifra] = static_cast<char>('0' + resto % 10);
        posto += decimali;
    }
    return std::string_view(cifre.data(), posto);
}

bool CodificaDecimale(double valore, int decimali, std::span<char> cella)
{
    char cifre[LarghezzaMassima + 2];
    std::optional<std::string_view> esatto = VirgolaFissaEsatta(valore, decimali, cifre);
    if (!esatto) {
        const auto [fine, errore] = std::to_chars(cifre, std::end(cifre), valore, std::chars_format::fixed, decimali);
        if (errore != std::errc())
            return false;
        esatto.emplace(cifre, fine);
    }
    std::string_view testo = *esatto;
    if (testo.front() == '-' && testo.find_first_not_of("-0.") == testo.npos)
        testo.remove_prefix(1);
    if (testo.size() > cella.size())
        return false;
    std::ranges::copy(testo, std::fill_n(cella.begin(), cella.size() - testo.size(), ' '));
    return true;
}

} // namespace

Esito Campo::Verifica() const
{
    const auto ammesso = [](QChar c) { return c.unicode() < 0x80 && (c.isLetterOrNumber() || c == u'_'); };
    if (!IniziaConLettera(Nome) || Nome.size() > LunghezzaNomeCampo || !std::ranges::all_of(Nome, ammesso))
        return Errore("Nome del campo non valido");
    if (Tipo != 'C' && Tipo != 'N')
        return Errore("Tipo del campo non valido");
    const int decimaliMassimi = Tipo == 'N' ? std::max(Larghezza - 2, 0) : 0;
    if (Larghezza < 1 || Larghezza > LarghezzaMassima || Decimali < 0 || Decimali > decimaliMassimi)
        return Errore("Dimensione del campo non valida");
    return {};
}

std::optional<IntestazioneTabella> LeggiIntestazione(QByteArrayView byte)
{
    if (byte.size() <= Blocco)
        return std::nullopt;
    IntestazioneTabella intestazione{.NumeroRecord = qFromLittleEndian<quint32>(byte.data() + Conteggio),
                                     .Lunghezza = qFromLittleEndian<quint16>(byte.data() + MisuraTestata),
                                     .LunghezzaRecord = qFromLittleEndian<quint16>(byte.data() + MisuraRecord)};
    if (intestazione.Lunghezza > byte.size())
        return std::nullopt;
    for (int voce = Blocco; voce + Blocco <= intestazione.Lunghezza && byte[voce] != FineCampi; voce += Blocco)
        intestazione.Campi.push_back(LeggiCampo(byte.data() + voce));
    AllargaTestiLunghi(intestazione);

    if (intestazione.Campi.empty() || !std::ranges::all_of(intestazione.Campi, CampoSano) ||
        LunghezzaDelRecord(intestazione.Campi) > intestazione.LunghezzaRecord)
        return std::nullopt;
    return intestazione;
}

QByteArray ComponiIntestazione(const std::vector<Campo>& campi)
{
    QByteArray byte(Blocco, '\0');
    QSet<QString> nomi;
    for (const Campo& campo : campi) {
        nomi.insert(ConvertiMaiuscolo(campo.Nome));
        QByteArray voce = InAnsi(campo.Nome).leftJustified(Blocco, '\0');
        voce[Tipo] = campo.Tipo;
        voce[Larghezza] = char(campo.Larghezza);
        voce[Decimali] = char(campo.Tipo == 'C' ? campo.Larghezza / 256 : campo.Decimali);
        byte += voce;
    }
    byte += FineCampi;
    if (nomi.size() != std::ssize(campi))
        throw Errore("Due campi hanno lo stesso nome");
    if (campi.empty() || std::max<qsizetype>(byte.size(), LunghezzaDelRecord(campi)) > LunghezzaMassima)
        throw Errore("Numero di campi non valido");

    byte[0] = VersioneIII;
    byte[PaginaCodici] = PaginaWindows1252;
    qToLittleEndian<quint16>(byte.size(), byte.data() + MisuraTestata);
    qToLittleEndian<quint16>(LunghezzaDelRecord(campi), byte.data() + MisuraRecord);
    AggiornaIntestazione(byte, 0);
    return byte;
}

void AggiornaIntestazione(QByteArray& intestazione, int numeroRecord)
{
    const QDate oggi = QDate::currentDate();
    intestazione[Data] = char(oggi.year() - 1900);
    intestazione[Data + 1] = char(oggi.month());
    intestazione[Data + 2] = char(oggi.day());
    qToLittleEndian<quint32>(numeroRecord, intestazione.data() + Conteggio);
}

QString TestoDellaCella(const Campo& campo, std::string_view cella)
{
    switch (campo.Tipo) {
    case 'C': return InTesto(SenzaCoda(cella));
    case 'N':
    case 'F': return InTesto(SenzaBordi(cella));
    case 'I': return QString::number(qFromLittleEndian<qint32>(cella.data()));
    case 'D': return TestoData(QDate::fromString(InTesto(cella), u"yyyyMMdd"));
    case 'L': return ValoreLogico(InTesto(SenzaBordi(cella)));
    default: return {};
    }
}

std::optional<QChar> InizialeDellaCella(const Campo& campo, std::string_view cella)
{
    if (campo.Tipo == 'C') { // a one-letter code, in most tables: no need to make the text
        const std::string_view testo = SenzaCoda(cella);
        return testo.empty() ? std::nullopt : std::optional(CarattereAnsi(static_cast<std::uint8_t>(testo.front())));
    }
    const QString testo = TestoDellaCella(campo, cella);
    return testo.isEmpty() ? std::nullopt : std::optional(testo.front());
}

double RealeDellaCella(const Campo& campo, std::string_view cella)
{
    if (campo.Tipo == 'I')
        return qFromLittleEndian<qint32>(cella.data());
    if (!campo.Numerico() && campo.Tipo != 'C')
        return 0;
    const std::string_view cifre = SenzaBordi(cella);
    if (const std::optional<double> valore = LeggiRealeAscii(cifre))
        return *valore;
    // Some makers follow their locale.
    return campo.Numerico() && !cifre.empty() ? ConvertiReale(InTesto(cifre).replace(u',', u'.')) : 0;
}

bool CodificaTesto(const Campo& campo, const QString& testo, std::span<char> cella)
{
    if (campo.Tipo == 'C') {
        RiempiASinistra(testo, cella);
        return true;
    }
    if (!campo.Modificabile())
        return false;
    const QString valore = TagliaSpazi(testo);
    if (valore.isEmpty()) {
        std::ranges::fill(cella, campo.Tipo == 'I' ? '\0' : ' ');
        return true;
    }
    if (campo.Tipo == 'D')
        return RiempiSeEntra(LeggiData(valore).value_or(QDate()).toString(u"yyyyMMdd"), cella);
    if (campo.Tipo == 'L')
        return RiempiSeEntra(ValoreLogico(valore), cella);
    const std::optional<double> numero = LeggiReale(valore);
    return numero && CodificaReale(campo, *numero, cella);
}

bool CodificaReale(const Campo& campo, double valore, std::span<char> cella)
{
    if (!std::isfinite(valore))
        return false;
    if (campo.Tipo == 'C')
        return RiempiSeEntra(TestoReale(valore), cella);
    if (campo.Tipo != 'I')
        return campo.Numerico() && CodificaDecimale(valore, campo.Decimali, cella);
    if (std::abs(valore) > std::numeric_limits<qint32>::max())
        return false;
    qToLittleEndian<qint32>(std::lround(valore), cella.data());
    return true;
}

} // namespace korvine
