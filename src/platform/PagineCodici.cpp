#include "platform/PagineCodici.h"

#include "platform/Codifica.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace korvine {
namespace {

constexpr int Windows1252 = 1252;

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

PaginaCodici::PaginaCodici(const QString& nome) : m_decodifica(std::make_shared<QStringDecoder>(nome.toLatin1())) {}

std::optional<PaginaCodici> PaginaCodici::DaNumero(int numero)
{
    if (numero == Windows1252)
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

PaginaCodici PaginaCodici::PerAltroFilo() const
{
    return m_decodifica ? PaginaCodici(QString::fromLatin1(m_decodifica->name())) : PaginaCodici();
}

} // namespace korvine
