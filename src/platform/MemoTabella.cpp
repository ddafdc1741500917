#include "platform/MemoTabella.h"

#include "platform/File.h"
#include "platform/Percorsi.h"
#include "platform/Testo.h"

#include <QDir>
#include <QFileInfo>
#include <QtEndian>

#include <charconv>

namespace korvine {
namespace {

constexpr int BloccoDBase3 = 512;
constexpr char FineMemo = 0x1A;
constexpr char FineTestoDBase4 = 0x1F;
constexpr QByteArrayView MarcaDBase4 = "\xFF\xFF\x08\x00";

bool DiFoxPro(quint8 versione)
{
    return versione == 0x30 || versione == 0x31 || versione == 0x32 || versione == 0xF5 || versione == 0xFB;
}

/// A memo of text ends at the first end mark; what pads its last block is no part of it. dBASE IV fills what its
/// length counts beyond the text with `FineTestoDBase4`.
QByteArrayView SenzaRiempimento(QByteArrayView byte, bool dBase4 = false)
{
    if (const qsizetype fine = byte.indexOf(FineMemo); fine >= 0)
        byte.truncate(fine);
    if (const qsizetype fine = dBase4 ? byte.indexOf(FineTestoDBase4) : -1; fine >= 0)
        byte.truncate(fine);
    while (!byte.isEmpty() && byte.back() == '\0')
        byte.chop(1);
    return byte;
}

} // namespace

QString FileMemo::PercorsoMemo(const QString& tabella, quint8 versione)
{
    const QFileInfo info(RisolviPercorso(tabella));
    const QString estensione = DiFoxPro(versione) ? "fpt" : "dbt";
    const QDir cartella = info.dir();
    for (const QString& nome : cartella.entryList(QDir::Files))
        if (const QFileInfo candidato(nome); UgualiSenzaCaso(candidato.completeBaseName(), info.completeBaseName()) &&
                                             UgualiSenzaCaso(candidato.suffix(), estensione))
            return CambiaEstensione(tabella, '.' + candidato.suffix());
    const bool maiuscolo = !info.suffix().isEmpty() && info.suffix() == info.suffix().toUpper();
    return CambiaEstensione(tabella, '.' + (maiuscolo ? estensione.toUpper() : estensione));
}

std::optional<FileMemo> FileMemo::Da(QByteArray byte, quint8 versione)
{
    if (byte.size() < 8)
        return std::nullopt;
    FileMemo memo;
    memo.m_byte = std::move(byte);
    const char* dati = memo.m_byte.constData();
    if (DiFoxPro(versione)) {
        memo.m_formato = Formato::FoxPro;
        memo.m_lunghezzaBlocco = qFromBigEndian<quint16>(dati + 6);
    } else if (versione != 0x83 && memo.m_byte.size() >= 22) {
        memo.m_formato = Formato::DBase4;
        memo.m_lunghezzaBlocco = qFromLittleEndian<quint16>(dati + 20);
    }
    if (memo.m_lunghezzaBlocco <= 0)
        memo.m_lunghezzaBlocco = BloccoDBase3;
    return memo;
}

std::optional<qint64> FileMemo::Blocco(const Campo& campo, std::string_view cella) const
{
    // Visual FoxPro keeps the block as a binary integer, the others in digits.
    if (cella.size() == sizeof(qint32) && campo.Binario())
        return qFromLittleEndian<qint32>(cella.data());
    std::string_view cifre = cella;
    while (!cifre.empty() && (cifre.front() == ' ' || cifre.front() == '\0'))
        cifre.remove_prefix(1);
    while (!cifre.empty() && (cifre.back() == ' ' || cifre.back() == '\0'))
        cifre.remove_suffix(1);
    qint64 blocco = 0;
    if (cifre.empty() || std::from_chars(cifre.data(), cifre.data() + cifre.size(), blocco).ptr != cifre.end())
        return std::nullopt;
    return blocco;
}

QByteArrayView FileMemo::Contenuto(qint64 blocco, bool& testo) const
{
    testo = true;
    // The number comes from the table, which may be damaged: it is checked before it is multiplied.
    if (blocco <= 0 || blocco >= m_byte.size() / m_lunghezzaBlocco + 1)
        return {};
    const qint64 inizio = blocco * m_lunghezzaBlocco;
    if (inizio >= m_byte.size())
        return {};
    QByteArrayView resto = QByteArrayView(m_byte).sliced(inizio);
    switch (m_formato) {
    case Formato::DBase3: return SenzaRiempimento(resto);
    case Formato::DBase4: {
        if (resto.size() < 8 || !resto.startsWith(MarcaDBase4))
            return SenzaRiempimento(resto);
        // Writers differ on whether the length counts the eight bytes before the text: the padding tells, and so
        // does the mark of the next memo where a text fills its last block to the end.
        const qint64 lunghezza = qFromLittleEndian<quint32>(resto.data() + 4);
        QByteArrayView corpo = resto.sliced(8).first(std::min<qint64>(lunghezza, resto.size() - 8));
        for (qint64 blocco = m_lunghezzaBlocco; blocco - 8 < corpo.size(); blocco += m_lunghezzaBlocco)
            if (corpo.sliced(blocco - 8).startsWith(MarcaDBase4)) {
                corpo.truncate(blocco - 8);
                break;
            }
        return SenzaRiempimento(corpo, true);
    }
    case Formato::FoxPro: {
        if (resto.size() < 8)
            return {};
        testo = qFromBigEndian<quint32>(resto.data()) == 1;
        const qint64 lunghezza = qFromBigEndian<quint32>(resto.data() + 4);
        return resto.sliced(8).first(std::min<qint64>(lunghezza, resto.size() - 8));
    }
    }
    return {};
}

QString FileMemo::Testo(const Campo& campo, std::string_view cella, const PaginaCodici& pagina) const
{
    const std::optional<qint64> blocco = Blocco(campo, cella);
    if (!blocco)
        return {};
    bool testo = true;
    const QByteArrayView contenuto = Contenuto(*blocco, testo);
    if (contenuto.isEmpty())
        return {};
    if (!testo || campo.Tipo != 'M')
        return TraduciFormato("(dati binari, %d byte)", contenuto.size());
    return pagina.Decodifica(contenuto);
}

bool FileMemo::Intero(const Campo& campo, std::string_view cella) const
{
    const std::optional<qint64> blocco = Blocco(campo, cella);
    if (!blocco || *blocco <= 0)
        return true;
    const qint64 inizio = *blocco * m_lunghezzaBlocco;
    if (inizio >= m_byte.size())
        return false;
    const QByteArrayView resto = QByteArrayView(m_byte).sliced(inizio);
    // The formats that state a memo's length say whether its end is there; dBASE III only marks the end.
    switch (m_formato) {
    case Formato::DBase3: return resto.contains(FineMemo);
    case Formato::DBase4:
        return !resto.startsWith(MarcaDBase4) ||
               (resto.size() >= 8 && qFromLittleEndian<quint32>(resto.data() + 4) <= resto.size());
    case Formato::FoxPro: return resto.size() >= 8 && qFromBigEndian<quint32>(resto.data() + 4) <= resto.size() - 8;
    }
    return true;
}

} // namespace korvine
