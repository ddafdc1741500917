#include "platform/PagineCodici.h"

#include "platform/Codifica.h"
#include "platform/File.h"
#include "platform/Percorsi.h"
#include "platform/Traduttore.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>

namespace korvine {
namespace {

constexpr int NumeroWindows1252 = 1252;

/// The name that Qt's decoders know a Windows code page by; empty when it has none.
QString NomeDelNumero(int numero)
{
    switch (numero) {
    case 65001: return "UTF-8";
    case 874: return "windows-874";
    case 932: return "Shift_JIS";
    case 936: return "GBK";
    case 949: return "windows-949";
    case 950: return "Big5";
    case 54936: return "GB18030";
    case 20866: return "KOI8-R";
    case 21866: return "KOI8-U";
    case 10000: return "macintosh";
    case 10006: return "x-mac-greek";
    case 10007: return "x-mac-cyrillic";
    case 10029: return "x-mac-ce";
    default: break;
    }
    if (numero >= 1250 && numero <= 1258)
        return QString("windows-%1").arg(numero);
    for (const int dos : {437, 720, 737, 775, 850, 852, 855, 857, 858, 860, 861, 862, 863, 864, 865, 866, 869})
        if (numero == dos)
            return QString("IBM%1").arg(numero);
    if (numero >= 28591 && numero <= 28605 && numero != 28600 && numero != 28601 && numero != 28602)
        return QString("ISO-8859-%1").arg(numero - 28590);
    return {};
}

} // namespace

// Stateless: a character cut in two at a text's end is a replacement character, not kept for a next text and lost.
PaginaCodici::PaginaCodici(const QString& nome)
    : m_decodifica(std::make_shared<QStringDecoder>(nome.toLatin1(), QStringConverter::Flag::Stateless)),
      m_nome(nome.toLatin1())
{
}

std::optional<PaginaCodici> PaginaCodici::DaNumero(int numero)
{
    if (numero == NumeroWindows1252)
        return PaginaCodici();
    const QString nome = NomeDelNumero(numero);
    if (nome.isEmpty())
        return std::nullopt;
    PaginaCodici pagina(nome);
    return pagina.m_decodifica->isValid() ? std::optional(std::move(pagina)) : std::nullopt;
}

std::optional<PaginaCodici> PaginaCodici::DaNome(QStringView nome)
{
    const QString testo = nome.trimmed().toString().toUpper();
    static const QRegularExpression numerico(R"(^(?:ANSI|OEM|CP|WINDOWS|IBM|MS|DOS)?[ _-]?(\d+)$)");
    static const QRegularExpression iso(R"(^(?:ISO)?[ _-]?8859[ _-]?(\d+)$)");
    if (const QRegularExpressionMatch trovato = iso.match(testo); trovato.hasMatch())
        return DaNumero(28590 + trovato.captured(1).toInt());
    if (const QRegularExpressionMatch trovato = numerico.match(testo); trovato.hasMatch())
        return DaNumero(trovato.captured(1).toInt());
    if (testo == "UTF8")
        return DaNumero(65001);
    if (testo.isEmpty() || testo.contains(QRegularExpression(R"([^A-Z0-9_ .:-])")))
        return std::nullopt;
    PaginaCodici pagina(testo);
    return pagina.m_decodifica->isValid() ? std::optional(std::move(pagina)) : std::nullopt;
}

QString PaginaCodici::Decodifica(QByteArrayView byte) const
{
    if (!m_decodifica)
        return DaAnsi(byte);
    m_decodifica->resetState();
    return m_decodifica->decode(byte);
}

bool PaginaCodici::Leggibile(QByteArrayView byte) const
{
    if (!m_decodifica)
        return true;
    // A decoder that keeps its state holds back the start of a character cut at the end; what is wrong becomes the
    // mark that stands for a letter unknown, which not every decoder counts as an error.
    QStringDecoder decodifica(m_nome.constData());
    const QString testo = decodifica.decode(byte);
    return !decodifica.hasError() && !testo.contains(QChar::ReplacementCharacter);
}

PaginaCodici PaginaCodici::PerAltroFilo() const
{
    return m_decodifica ? PaginaCodici(QString::fromLatin1(m_nome)) : PaginaCodici();
}

QString PaginaCodici::Nome() const
{
    return m_decodifica ? QString::fromLatin1(m_nome) : QString("windows-1252");
}

std::optional<QByteArray> PaginaCodici::Codifica(QStringView testo) const
{
    if (!m_decodifica) {
        QByteArray byte(testo.size(), Qt::Uninitialized);
        for (qsizetype i = 0; i < testo.size(); ++i) {
            const std::optional<std::uint8_t> codice = CodiceAnsi(testo[i]);
            if (!codice)
                return std::nullopt;
            byte[i] = char(*codice);
        }
        return byte;
    }
    // Converters keep a state, and an encoder puts some mark of its own for what it lacks: each call has its own,
    // and the bytes must give the text back.
    const char* nome = m_nome.constData();
    QStringEncoder codifica(nome);
    QByteArray byte = codifica.encode(testo);
    if (codifica.hasError())
        return std::nullopt;
    QStringDecoder decodifica(nome);
    const QString ritorno = decodifica.decode(byte);
    if (decodifica.hasError() || ritorno != testo)
        return std::nullopt;
    return byte;
}

QString PaginaCodici::Mancante(QStringView testo) const
{
    for (qsizetype i = 0; i < testo.size();) {
        const qsizetype lunghezza = testo[i].isHighSurrogate() && i + 1 < testo.size() ? 2 : 1;
        const QStringView carattere = testo.sliced(i, lunghezza);
        if (!Codifica(carattere))
            return carattere.toString();
        i += lunghezza;
    }
    return {};
}

std::optional<int> PaginaDelDriver(quint8 driver)
{
    // The drivers of dBASE, FoxPro and the GIS programs that write shapefiles.
    static const QHash<quint8, int> pagine{
        {0x01, 437},   {0x02, 850},   {0x03, 1252}, {0x04, 10000}, {0x08, 865},  {0x09, 437},  {0x0A, 850},
        {0x0B, 437},   {0x0D, 437},   {0x0E, 850},  {0x0F, 437},   {0x10, 850},  {0x11, 437},  {0x12, 850},
        {0x13, 932},   {0x14, 850},   {0x15, 437},  {0x16, 850},   {0x17, 865},  {0x18, 437},  {0x19, 437},
        {0x1A, 850},   {0x1B, 437},   {0x1C, 863},  {0x1D, 850},   {0x1F, 852},  {0x22, 852},  {0x23, 852},
        {0x24, 860},   {0x25, 850},   {0x26, 866},  {0x37, 850},   {0x40, 852},  {0x4D, 936},  {0x4E, 949},
        {0x4F, 950},   {0x50, 874},   {0x57, 1252}, {0x58, 1252},  {0x59, 1252}, {0x64, 852},  {0x65, 866},
        {0x66, 865},   {0x67, 861},   {0x6A, 737},  {0x6B, 857},   {0x6C, 863},  {0x78, 950},  {0x79, 949},
        {0x7A, 936},   {0x7B, 932},   {0x7C, 874},  {0x86, 737},   {0x87, 852},  {0x88, 857},  {0x96, 10007},
        {0x97, 10029}, {0x98, 10006}, {0xC8, 1250}, {0xC9, 1251},  {0xCA, 1254}, {0xCB, 1253}, {0xCC, 1257}};
    const auto trovata = pagine.constFind(driver);
    return trovata == pagine.cend() ? std::nullopt : std::optional(*trovata);
}

Risultato<PaginaCodici> CodificaDbf(const QString& fileDbf, quint8 driver)
{
    // The page that a .cpg names and this program does not know.
    QString ignota;
    const QString cpg = CambiaEstensione(fileDbf, ".cpg");
    if (EsisteFile(cpg)) {
        const Risultato<QByteArray> testo = LeggiFile(cpg);
        if (!testo)
            return Errore(testo.Motivo());
        const QString nome = testo->size() < 100 ? DecodificaTesto(*testo).trimmed() : QString();
        if (const auto pagina = PaginaCodici::DaNome(nome))
            return *pagina;
        ignota = nome.left(40);
    }
    const std::optional<int> numero = PaginaDelDriver(driver);
    if (const std::optional<PaginaCodici> pagina = numero ? PaginaCodici::DaNumero(*numero) : std::nullopt)
        return *pagina;
    // Read as Windows-1252, a table in a page that its maker named would come in with other letters and no word.
    if (!ignota.isEmpty())
        return Errore(TraduciFormato("Il file %s nomina la codifica %s, che il programma non conosce: le lettere della "
                                     "tabella %s non si possono leggere",
                                     NomeDelFile(cpg), ignota, NomeDelFile(fileDbf)));
    return PaginaCodici();
}

QString ReclamoPagina(const QString& testo, const PaginaCodici& pagina)
{
    // The table composes a letter pasted as a base and its accents.
    const QString mancante = pagina.Mancante(testo.normalized(QString::NormalizationForm_C));
    if (mancante.isEmpty())
        return {};
    if (pagina.Windows1252())
        return TraduciFormato("Il carattere %s non può essere memorizzato: l'archivio accetta solo i caratteri "
                              "dell'Europa occidentale (Windows-1252)",
                              mancante);
    return TraduciFormato("Il carattere %s non può essere memorizzato: l'archivio accetta solo i caratteri della "
                          "codifica %s",
                          mancante, pagina.Nome());
}

QString ReclamoLarghezza(const QString& testo, int larghezza, const PaginaCodici& pagina)
{
    // The line counts letters; the field counts bytes.
    const std::optional<QByteArray> byte = pagina.Codifica(testo.normalized(QString::NormalizationForm_C));
    if (!byte || byte->size() <= larghezza)
        return {};
    return TraduciFormato("Il testo %s è più lungo dei %d byte che l'archivio gli riserva nella codifica %s", testo,
                          larghezza, pagina.Nome());
}

} // namespace korvine
