/*
 * Translates between the bytes of a dBASE table and the program's values, in both directions.
 * LeggiIntestazione turns a header into a list of fields and refuses one whose fields do not fit
 * its records; ComponiIntestazione builds the header of an empty table. TestoDellaCella and
 * RealeDellaCella choose by the field's type how to read a cell, while CodificaTesto and
 * CodificaReale write one, testing the value before they touch the cell. Nothing is kept between
 * calls, and the caller must pass a cell that matches its field.
 */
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

// Byte offsets from the start of the header. The record count takes four bytes and the two lengths
// two each, low byte first. PosizioneInCampo counts from the start of a field's entry instead.
enum PosizioneInTestata { Data = 1, Conteggio = 4, MisuraTestata = 8, MisuraRecord = 10, Driver = 29 };
enum PosizioneInCampo { Tipo = 11, Larghezza = 16, Decimali = 17 };

/// With the deletion mark.
int LunghezzaDelRecord(const std::vector<Campo>& campi)
{
    // The sum starts at 1 for that mark: widths of 10 and 5 give 16.
    return std::transform_reduce(campi.begin(), campi.end(), 1, std::plus(), std::mem_fn(&Campo::Larghezza));
}

Campo LeggiCampo(const char* voce)
{
    // Eleven bytes come before the type, so a name without a closing zero stops there. The width
    // goes through quint8 because a plain char may be signed and would turn 200 into -56.
    return {.Nome = TagliaSpazi(DaAnsi({voce, qsizetype(qstrnlen(voce, LunghezzaNomeCampo + 1))})),
            .Tipo = voce[Tipo],
            .Larghezza = quint8(voce[Larghezza]),
            .Decimali = quint8(voce[Decimali])};
}

/// A text field of no width holds nothing, as some makers write a column that no record fills.
bool CampoSano(const Campo& campo)
{
    return !campo.Nome.isEmpty() && campo.Tipo > ' ' && (campo.Larghezza > 0 || campo.Tipo == 'C') &&
           (campo.Tipo != 'I' || campo.Larghezza == sizeof(qint32));
}

/// Some makers keep the high byte of a long text's width in place of its decimals.
void AllargaTestiLunghi(IntestazioneTabella& intestazione)
{
    // Works on a copy, since only the record length can confirm the wider reading. A text with
    // width byte 44 and decimals 1 becomes 300 wide; this is kept only when the records are
    // exactly as long as the fields and the mark, here 301 for a single field.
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

/// The figures of a number cell. One of asterisks holds none: so some makers write a blank number, and dBASE one that
/// overflowed its field.
std::string_view CifreDellaCella(std::string_view cella)
{
    const std::string_view cifre = SenzaBordi(cella);
    return std::ranges::all_of(cifre, [](char c) { return c == '*'; }) ? std::string_view() : cifre;
}

QString InTesto(std::string_view byte)
{
    return byte.empty() ? QString() : DaAnsi({byte.data(), qsizetype(byte.size())});
}

QString InTesto(std::string_view byte, const PaginaCodici& pagina)
{
    return byte.empty() ? QString() : pagina.Decodifica({byte.data(), qsizetype(byte.size())});
}

/// Visual FoxPro's currency: a 64-bit integer of ten-thousandths.
constexpr int ScalaValuta = 10000;
constexpr qint64 MillisecondiAlGiorno = 24 * 60 * 60 * 1000;

QString TestoValuta(std::string_view cella)
{
    const qint64 valore = qFromLittleEndian<qint64>(cella.data());
    // Subtracting from an unsigned zero gives the magnitude of even the lowest value. The sign is
    // printed apart because the whole part may be zero: -5 gives "-0.0005".
    const quint64 assoluto = valore < 0 ? 0 - quint64(valore) : quint64(valore);
    return QString("%1%2.%3")
        .arg(valore < 0 ? "-" : "")
        .arg(assoluto / ScalaValuta)
        .arg(assoluto % ScalaValuta, 4, 10, QChar(u'0'));
}

/// Visual FoxPro's date and time: the Julian day, then the milliseconds since midnight.
QString TestoDataOra(std::string_view cella)
{
    const qint32 giorno = qFromLittleEndian<qint32>(cella.data());
    const qint32 millisecondi = qFromLittleEndian<qint32>(cella.data() + 4);
    if (giorno == 0 && millisecondi == 0)
        return {};
    const QTime ora =
        QTime::fromMSecsSinceStartOfDay(int(std::clamp<qint64>(millisecondi, 0, MillisecondiAlGiorno - 1)));
    return TestoData(QDate::fromJulianDay(giorno)) + u' ' + ora.toString(ora.msec() ? u"HH:mm:ss.zzz" : u"HH:mm:ss");
}

std::optional<std::pair<qint32, qint32>> LeggiDataOra(const QString& testo)
{
    // With no blank, indexOf gives -1 and left(-1) takes the whole text as the date; the time then
    // stays at midnight.
    const qsizetype spazio = testo.indexOf(u' ');
    const std::optional<QDate> data = LeggiData(testo.left(spazio));
    const QString resto = spazio < 0 ? QString() : TagliaSpazi(testo.mid(spazio + 1));
    QTime ora(0, 0);
    if (!resto.isEmpty())
        for (const QStringView formato : {u"H:mm:ss.zzz", u"H:mm:ss", u"H:mm"})
            if ((ora = QTime::fromString(resto, formato)).isValid())
                break;
    // An unreadable time has left ora invalid after the loop, so it refuses the whole text instead
    // of passing as midnight. "7:30" is read by the last format and gives 27000000 milliseconds.
    if (!data || !data->isValid() || !ora.isValid())
        return std::nullopt;
    return std::pair{qint32(data->toJulianDay()), qint32(ora.msecsSinceStartOfDay())};
}

/// What a field of a type of its own holds, as far as it can be said.
QString TestoGenerico(std::string_view cella, const PaginaCodici& pagina)
{
    const std::string_view testo = SenzaBordi(cella);
    if (std::ranges::all_of(testo, [](char c) { return quint8(c) >= 0x20; }))
        return InTesto(testo, pagina);
    return QByteArray(cella.data(), qsizetype(cella.size())).toHex(' ').toUpper();
}

QString ValoreLogico(const QString& testo)
{
    const QString lettera = ConvertiMaiuscolo(testo);
    // Anything else, such as "?", becomes an empty text, which CodificaTesto then has refused by
    // RiempiSeEntra.
    return lettera == u"T" || lettera == u"Y" ? "T" : lettera == u"F" || lettera == u"N" ? "F" : "";
}

/// Cut to the width, in Windows-1252; false, leaving the cell alone, for a character that the page lacks.
bool RiempiASinistra(QStringView testo, std::span<char> cella)
{
    // The cut comes before the check, so a character beyond the width cannot cause a refusal. The
    // check ends before the first byte is written, which is what leaves a refused cell untouched.
    testo = testo.left(cella.size());
    const auto manca = [](QChar carattere) { return carattere.unicode() >= 0x80 && !CodiceAnsi(carattere); };
    if (std::ranges::any_of(testo, manca))
        return false;
    const auto fine = std::ranges::transform(testo, cella.begin(), [](QChar carattere) {
        return carattere.unicode() < 0x80 ? char(carattere.unicode()) : char(*CodiceAnsi(carattere));
    });
    std::fill(fine.out, cella.end(), ' ');
    return true;
}

/// In a page of several bytes for a character, a text that does not fit is refused: cut, it could end in half a one.
bool RiempiInPagina(const QString& testo, std::span<char> cella, const PaginaCodici& pagina)
{
    if (pagina.Windows1252())
        return RiempiASinistra(testo, cella);
    const std::optional<QByteArray> byte = pagina.Codifica(testo);
    if (!byte || byte->size() > std::ssize(cella))
        return false;
    std::fill(std::ranges::copy(*byte, cella.begin()).out, cella.end(), ' ');
    return true;
}

bool RiempiSeEntra(const QString& testo, std::span<char> cella)
{
    // A number or date cut short would read as another value, so it is refused whole. An empty
    // text is how a failed conversion arrives here, and it is refused too.
    if (testo.isEmpty() || testo.size() > std::ssize(cella))
        return false;
    return RiempiASinistra(testo, cella);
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
    // Stays zero when the shift would be 120 or more: a product below 2^83 is then far less than
    // half a unit.
    unsigned __int128 scalato = 0;
    if (esponente >= 0) {
        // Finite values that passed the first test have an exponent of 7 at most. A NaN passes
        // that test because its comparison is false, arrives with 972 and leaves here. The limit
        // also keeps the shifted product inside 128 bits.
        if (esponente > 40)
            return std::nullopt;
        scalato = prodotto << esponente;
    } else if (-esponente < 120) {
        const int spostamento = -esponente;
        scalato = prodotto >> spostamento;
        const unsigned __int128 resto = prodotto - (scalato << spostamento);
        const unsigned __int128 meta = static_cast<unsigned __int128>(1) << (spostamento - 1);
        // Adds one above the half, or at exactly the half when the number is odd. With two
        // decimals, 0.125 is 12.5 hundredths and stays 12, while 0.375 is 37.5 and becomes 38.
        scalato += resto > meta || (resto == meta && (scalato & 1) != 0);
    }
    // For example, 10000000000 with nine decimals is 10^19, above 2^63, and is left to
    // std::to_chars.
    if (scalato >= (static_cast<unsigned __int128>(1) << 63))
        return std::nullopt;
    const auto numero = static_cast<std::uint64_t>(scalato);

    char* posto = cifre.data();
    // Tests the rounded number, so that -0.004 with two decimals gives "0.00".
    if (valore < 0 && numero != 0)
        *posto++ = '-';
    posto = std::to_chars(posto, cifre.data() + cifre.size(), numero / Potenze[decimali]).ptr;
    if (decimali > 0) {
        *posto++ = '.';
        // Filled from the last figure back, which keeps the zeros in front: 705 with two decimals
        // gives "7.05".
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
    // Needed for the text of std::to_chars, which keeps the sign of a negative value that rounds
    // to zero. Dropping it before the size check also frees a place.
    if (testo.front() == '-' && testo.find_first_not_of("-0.") == testo.npos)
        testo.remove_prefix(1);
    if (testo.size() > cella.size())
        return false;
    std::ranges::copy(testo, std::fill_n(cella.begin(), cella.size() - testo.size(), ' '));
    return true;
}

} // namespace

bool Campo::Memo() const
{
    // A B field of eight bytes holds a double in the cell itself; with another width it counts as
    // a memo.
    return Tipo == 'M' || Tipo == 'G' || Tipo == 'P' || (Tipo == 'B' && Larghezza != sizeof(double));
}

Esito Campo::Verifica() const
{
    const auto ammesso = [](QChar c) { return c.unicode() < 0x80 && (c.isLetterOrNumber() || c == u'_'); };
    if (!IniziaConLettera(Nome) || Nome.size() > LunghezzaNomeCampo || !std::ranges::all_of(Nome, ammesso))
        return Errore("Nome del campo non valido");
    if (Tipo != 'C' && Tipo != 'N')
        return Errore("Tipo del campo non valido");
    // Two places are kept for a figure and the point: width 5 allows three decimals, as in
    // "0.123", and widths 1 and 2 allow none.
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
    // Stops at the end mark or where a whole entry no longer fits the header, whose length was
    // checked against the bytes above. A length below 32 gives no fields, and the header is
    // refused further down.
    for (int voce = Blocco; voce + Blocco <= intestazione.Lunghezza && byte[voce] != FineCampi; voce += Blocco)
        intestazione.Campi.push_back(LeggiCampo(byte.data() + voce));
    // Must come before the checks, because it changes the widths that they add up.
    AllargaTestiLunghi(intestazione);

    // Records may be longer than their fields but not shorter, or the last cells would run past
    // the record's end.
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
        // Zeros pad the name to a whole entry. A name of at most ten characters, as
        // Campo::Verifica asks, leaves the type's place free.
        QByteArray voce = InAnsi(campo.Nome).leftJustified(Blocco, '\0');
        voce[Tipo] = campo.Tipo;
        // The cast keeps the low byte. For a text the next line puts the high byte in the
        // decimals, the form that AllargaTestiLunghi reads: 300 is written as 44 and 1.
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
    byte[Driver] = PaginaWindows1252;
    qToLittleEndian<quint16>(byte.size(), byte.data() + MisuraTestata);
    qToLittleEndian<quint16>(LunghezzaDelRecord(campi), byte.data() + MisuraRecord);
    AggiornaIntestazione(byte, 0);
    return byte;
}

quint8 DriverDellIntestazione(QByteArrayView intestazione)
{
    return intestazione.size() > Driver ? quint8(intestazione[Driver]) : 0;
}

void ImpostaDriver(QByteArray& intestazione, quint8 driver)
{
    intestazione[Driver] = char(driver);
}

void CopiaDriver(QByteArray& intestazione, QByteArrayView da)
{
    ImpostaDriver(intestazione, DriverDellIntestazione(da));
}

void AggiornaIntestazione(QByteArray& intestazione, int numeroRecord)
{
    const QDate oggi = QDate::currentDate();
    intestazione[Data] = char(oggi.year() - 1900);
    intestazione[Data + 1] = char(oggi.month());
    intestazione[Data + 2] = char(oggi.day());
    qToLittleEndian<quint32>(numeroRecord, intestazione.data() + Conteggio);
}

QString TestoDellaCella(const Campo& campo, std::string_view cella, const PaginaCodici& pagina)
{
    switch (campo.Tipo) {
    case 'C': return InTesto(SenzaCoda(cella), pagina);
    case 'N':
    case 'F': return InTesto(CifreDellaCella(cella));
    case 'I': return QString::number(qFromLittleEndian<qint32>(cella.data()));
    case 'D': return TestoData(QDate::fromString(InTesto(cella), u"yyyyMMdd"));
    case 'L': return ValoreLogico(InTesto(SenzaBordi(cella)));
    case 'Y': return cella.size() == sizeof(qint64) ? TestoValuta(cella) : TestoGenerico(cella, pagina);
    case 'T': return cella.size() == sizeof(qint64) ? TestoDataOra(cella) : TestoGenerico(cella, pagina);
    default: break;
    }
    if (campo.Tipo == 'B' && cella.size() == sizeof(double))
        return TestoReale(qFromLittleEndian<double>(cella.data()));
    return campo.Memo() ? QString() : TestoGenerico(cella, pagina);
}

std::optional<QChar> InizialeDellaCella(const Campo& campo, std::string_view cella, const PaginaCodici& pagina)
{
    if (campo.Tipo == 'C' && pagina.Windows1252()) { // a one-letter code, in most tables: no need to make the text
        const std::string_view testo = SenzaCoda(cella);
        return testo.empty() ? std::nullopt : std::optional(CarattereAnsi(static_cast<std::uint8_t>(testo.front())));
    }
    const QString testo = TestoDellaCella(campo, cella, pagina);
    return testo.isEmpty() ? std::nullopt : std::optional(testo.front());
}

double RealeDellaCella(const Campo& campo, std::string_view cella)
{
    if (campo.Tipo == 'I')
        return qFromLittleEndian<qint32>(cella.data());
    if (campo.Tipo == 'Y')
        return cella.size() == sizeof(qint64) ? double(qFromLittleEndian<qint64>(cella.data())) / ScalaValuta : 0;
    if (!campo.Numerico() && campo.Tipo != 'C')
        return 0;
    const std::string_view cifre = campo.Numerico() ? CifreDellaCella(cella) : SenzaBordi(cella);
    // Plain ASCII comes first; only when that fails is a numeric cell read again with commas as
    // points, so "12,5" gives 12.5. Blank and unreadable cells both give 0.
    if (const std::optional<double> valore = LeggiRealeAscii(cifre))
        return *valore;
    // Some makers follow their locale.
    return campo.Numerico() && !cifre.empty() ? LeggiReale(InTesto(cifre).replace(u',', u'.')).value_or(0) : 0;
}

bool CodificaTesto(const Campo& campo, const QString& testo, std::span<char> cella, const PaginaCodici& pagina)
{
    // Texts leave before the trimming below, so their leading blanks reach the cell.
    if (campo.Tipo == 'C')
        return RiempiInPagina(testo, cella, pagina);
    if (!campo.Modificabile())
        return false;
    const QString valore = TagliaSpazi(testo);
    // An empty text clears the cell instead of failing, with zero bytes for binary fields and
    // blanks for the others.
    if (valore.isEmpty()) {
        std::ranges::fill(cella, campo.Binario() ? '\0' : ' ');
        return true;
    }
    if (campo.Tipo == 'T') {
        const auto dataOra = LeggiDataOra(valore);
        if (!dataOra)
            return false;
        qToLittleEndian<qint32>(dataOra->first, cella.data());
        qToLittleEndian<qint32>(dataOra->second, cella.data() + 4);
        return true;
    }
    // An unreadable date becomes an invalid QDate, whose text is empty, and RiempiSeEntra refuses
    // that.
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
    if (campo.Tipo == 'Y') {
        if (cella.size() != sizeof(qint64))
            return false;
        // In ten-thousandths, 1.5 is stored as 15000. The bound is tested before the cast to
        // qint64, which is undefined for a double outside its range.
        const double scalato = std::round(valore * ScalaValuta);
        if (std::abs(scalato) >= 0x1p63)
            return false;
        qToLittleEndian<qint64>(qint64(scalato), cella.data());
        return true;
    }
    if (campo.Tipo != 'I')
        return campo.Numerico() && CodificaDecimale(valore, campo.Decimali, cella);
    // Tested before rounding, so the rounded value fits; -2147483648 is refused as well. Halves go
    // away from zero here: 2.5 is stored as 3, while CodificaDecimale without decimals writes "2".
    if (std::abs(valore) > std::numeric_limits<qint32>::max())
        return false;
    qToLittleEndian<qint32>(std::lround(valore), cella.data());
    return true;
}

} // namespace korvine
