#include "platform/File.h"

#include "platform/Codifica.h"
#include "platform/Format.h"
#include "platform/Memoria.h"
#include "platform/Percorsi.h"
#include "platform/ScritturaDisco.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QSysInfo>
#include <QtEndian>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

namespace korvine {

namespace {

constexpr qint64 BloccoDiCopia = 1 << 20;

/// QSaveFile takes a write that a full disk cut short for a success, and would commit the truncated file.
class FileSostitutivo : public QSaveFile {
public:
    using QSaveFile::QSaveFile;

protected:
    qint64 writeData(const char* dati, qint64 lunghezza) override
    {
        // Asking for the rest either completes the write or records the error.
        for (qint64 scritti = 0; scritti < lunghezza;) {
            const qint64 tratto = std::min(lunghezza - scritti, TrattoDaAvviare - m_inAttesa);
            RilascioDifferito::FaiPosto(handle(), tratto);
            const qint64 blocco = QSaveFile::writeData(dati + scritti, tratto);
            if (blocco <= 0)
                return -1;
            scritti += blocco;
            m_inAttesa += blocco;
            if (m_inAttesa >= TrattoDaAvviare) {
                // Bytes still in the device's buffer are left to the flush at the end.
                AvviaScrittura(handle(), m_passati, m_inAttesa);
                m_passati += std::exchange(m_inAttesa, 0);
            }
        }
        return lunghezza;
    }

private:
    qint64 m_passati = 0;  ///< Those whose writing out has been begun.
    qint64 m_inAttesa = 0; ///< Those after them.
};

/// Reads the first `byte.size()` bytes of an open file in pieces on several threads: the host clears each fresh page of
/// the buffer as it is first written, and that costs more than the copy. Gives how many bytes it read from the start
/// without a gap, or the error's number negated.
qint64 LeggiInPezzi(int descrittore, QByteArray& byte)
{
    constexpr qint64 PezzoMinimo = 4 << 20;
    constexpr qint64 MassimoPezzi = 4;
    const qint64 pezzi = std::clamp<qint64>(byte.size() / PezzoMinimo, 1, MassimoPezzi);
    std::vector<qint64> letti(static_cast<std::size_t>(pezzi));
    const auto leggi = [&](qint64 pezzo) {
        const qint64 inizio = byte.size() * pezzo / pezzi;
        const qint64 fine = byte.size() * (pezzo + 1) / pezzi;
        qint64 fatti = 0;
        while (inizio + fatti < fine) {
            const ssize_t blocco =
                pread(descrittore, byte.data() + inizio + fatti, fine - inizio - fatti, inizio + fatti);
            if (blocco < 0 && errno == EINTR)
                continue;
            if (blocco <= 0) {
                fatti = blocco < 0 ? -errno : fatti;
                break;
            }
            fatti += blocco;
        }
        letti[static_cast<std::size_t>(pezzo)] = fatti;
    };
    {
        std::vector<std::jthread> fili;
        for (qint64 pezzo = 1; pezzo < pezzi; ++pezzo)
            fili.emplace_back(leggi, pezzo);
        leggi(0);
    }
    qint64 totale = 0;
    for (qint64 pezzo = 0; pezzo < pezzi; ++pezzo) {
        const qint64 attesi = byte.size() * (pezzo + 1) / pezzi - byte.size() * pezzo / pezzi;
        if (letti[static_cast<std::size_t>(pezzo)] < 0)
            return letti[static_cast<std::size_t>(pezzo)];
        totale += letti[static_cast<std::size_t>(pezzo)];
        if (letti[static_cast<std::size_t>(pezzo)] < attesi)
            break; // the file is shorter than it said
    }
    return totale;
}

Errore ErroreDiLettura(const QFileDevice& file)
{
    return Errore(TraduciFormato("Impossibile leggere il file %s: %s", file.fileName(), file.errorString()));
}

Errore ErroreDiScrittura(const QFileDevice& file)
{
    return Errore(TraduciFormato("Impossibile scrivere il file %s: %s", file.fileName(), file.errorString()));
}

Risultato<QStringList> LeggiRigheCon(const QString& percorso, QString (*decodifica)(QByteArrayView))
{
    const auto byte = LeggiFile(percorso);
    if (!byte)
        return Errore(byte.Motivo());
    return DividiRighe(decodifica(*byte));
}

/// A copy that lacks these is still a good copy: some disks keep neither.
void CopiaAttributi(const QFile& origine, const QString& destinazione)
{
    QFile copia(destinazione);
    if (!copia.open(QIODevice::ReadOnly))
        return;
    copia.setFileTime(origine.fileTime(QFile::FileModificationTime), QFile::FileModificationTime);
    copia.setPermissions(copia.permissions() |
                         (origine.permissions() & (QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther)));
}

} // namespace

Risultato<QByteArray> LeggiFile(const QString& percorso, bool pagineGrandi)
{
    QFile file(RisolviPercorso(percorso));
    if (!file.open(QIODevice::ReadOnly))
        return ErroreDiLettura(file);
    QByteArray byte(file.size(), Qt::Uninitialized);
    if (pagineGrandi)
        PreferisciPagineGrandi(byte.constData(), byte.size());
    const qint64 letti = file.read(byte.data(), byte.size());
    byte.truncate(letti);
    byte += file.readAll(); // some files are longer than they say
    if (letti < 0 || file.error() != QFile::NoError)
        return ErroreDiLettura(file);
    return byte;
}

Risultato<QByteArray> LeggiFileInPezzi(const QString& percorso)
{
    QFile file(RisolviPercorso(percorso));
    if (!file.open(QIODevice::ReadOnly))
        return ErroreDiLettura(file);
    if (file.handle() < 0 || file.isSequential())
        return LeggiFile(percorso, false);
    QByteArray byte(file.size(), Qt::Uninitialized);
    const qint64 letti = LeggiInPezzi(file.handle(), byte);
    if (letti < 0)
        return Errore(TraduciFormato("Impossibile leggere il file %s: %s", file.fileName(),
                                     qt_error_string(static_cast<int>(-letti))));
    byte.truncate(letti);
    file.seek(letti);
    byte += file.readAll(); // some files are longer than they say
    if (file.error() != QFile::NoError)
        return ErroreDiLettura(file);
    return byte;
}

qint64 LeggiDaAperto(int descrittore, qint64 posizione, std::span<char> byte)
{
    qint64 letti = 0;
    while (letti < std::ssize(byte)) {
        const ssize_t blocco = pread(descrittore, byte.data() + letti, byte.size() - letti, posizione + letti);
        if (blocco < 0 && errno == EINTR)
            continue;
        if (blocco < 0)
            return -errno;
        if (blocco == 0)
            break;
        letti += blocco;
    }
    return letti;
}

Risultato<InizioFile> LeggiInizioFile(const QString& percorso, qint64 massimo)
{
    QFile file(RisolviPercorso(percorso));
    if (!file.open(QIODevice::ReadOnly))
        return ErroreDiLettura(file);
    InizioFile inizio{.Byte = file.read(massimo), .Dimensione = file.size()};
    if (file.error() != QFile::NoError)
        return ErroreDiLettura(file);
    return inizio;
}

Risultato<QStringList> LeggiRighe(const QString& percorso)
{
    return LeggiRigheCon(percorso, DecodificaTesto);
}

Esito ScriviFileCon(const QString& percorso, const std::function<void(QIODevice&)>& scrivi)
{
    FileSostitutivo file(RisolviPercorso(percorso));
    if (!file.open(QIODevice::WriteOnly))
        return ErroreDiScrittura(file);
    try {
        scrivi(file);
    } catch (const Errore& errore) {
        return errore;
    }
    const FileSostituito vecchio(file.fileName());
    // commit() alone overlooks a failure to write the last buffered bytes, as on a full disk.
    if (!file.flush() || !file.commit())
        return ErroreDiScrittura(file);
    return {};
}

Esito ScriviFile(const QString& percorso, QByteArrayView contenuto)
{
    return ScriviFileCon(percorso, [&](QIODevice& file) { file.write(contenuto.data(), contenuto.size()); });
}

Esito ScriviRighe(const QString& percorso, const QStringList& righe)
{
    return ScriviFile(percorso, InAnsi(UnisciRighe(righe)));
}

Esito ScriviRigheFedeli(const QString& percorso, const QStringList& righe)
{
    const bool ansi = std::ranges::all_of(righe, [](const QString& riga) { return RappresentabileInAnsi(riga); });
    return ansi ? ScriviRighe(percorso, righe) : SalvaTestoUnicode(percorso, righe);
}

Risultato<QString> LeggiTesto(const QString& percorso, QString (*altrimenti)(QByteArrayView))
{
    QFile file(RisolviPercorso(percorso));
    if (!file.open(QIODevice::ReadOnly))
        return ErroreDiLettura(file);
    if (const QByteArray marca = file.read(2); HaMarcaUtf16(marca)) {
        // No large pages: the text is filled once, in order, and a fresh large page is cleared whole at its first
        // touch.
        QString testo((file.size() - marca.size()) / 2, Qt::Uninitialized);
        const qint64 attesi = 2 * testo.size();
        // A file that is not as long as it says, or changes meanwhile, is read the usual way.
        if (file.read(reinterpret_cast<char*>(testo.data()), attesi) == attesi && file.read(1).isEmpty() &&
            file.error() == QFile::NoError) {
            const bool grande = marca == QByteArrayView("\xFE\xFF");
            if (grande != (QSysInfo::ByteOrder == QSysInfo::BigEndian))
                for (QChar& carattere : testo)
                    carattere = QChar(qbswap(carattere.unicode()));
            return testo;
        }
    }
    file.close();
    const Risultato<QByteArray> byte = LeggiFile(percorso);
    if (!byte)
        return Errore(byte.Motivo());
    return HaMarcaUtf16(*byte) ? DaUtf16(*byte) : altrimenti(*byte);
}

bool VerificaFileUnicode(const QString& percorso)
{
    QFile file(RisolviPercorso(percorso));
    return file.open(QIODevice::ReadOnly) && HaMarcaUtf16(file.read(2));
}

Risultato<QStringList> CaricaTestoUnicode(const QString& percorso)
{
    return LeggiRigheCon(percorso, DaUtf16);
}

Esito SalvaTestoUnicode(const QString& percorso, const QStringList& righe)
{
    // A block at a time: the whole text, and then its bytes, would each take as much memory as the file.
    return ScriviFileCon(percorso, [&](QIODevice& file) {
        QByteArray blocco;
        blocco.reserve(2 * BloccoDiCopia);
        AccodaUtf16(blocco, u"\uFEFF");
        for (const QString& riga : righe) {
            AccodaUtf16(blocco, riga);
            AccodaUtf16(blocco, u"\r\n");
            if (blocco.size() >= BloccoDiCopia) {
                file.write(blocco);
                blocco.resize(0);
            }
        }
        file.write(blocco);
    });
}

Esito CopiaFile(const QString& origine, const QString& destinazione)
{
    QFile sorgente(RisolviPercorso(origine));
    if (!sorgente.open(QIODevice::ReadOnly))
        return ErroreDiLettura(sorgente);
    const Esito esito = ScriviFileCon(destinazione, [&](QIODevice& copia) {
        for (QByteArray blocco; !(blocco = sorgente.read(BloccoDiCopia)).isEmpty();)
            if (copia.write(blocco) != blocco.size())
                break;
        if (sorgente.error() != QFile::NoError)
            throw ErroreDiLettura(sorgente);
    });
    if (esito)
        CopiaAttributi(sorgente, RisolviPercorso(destinazione));
    return esito;
}

Esito SpostaFile(const QString& origine, const QString& destinazione)
{
    const QString da = RisolviPercorso(origine);
    const QString a = RisolviPercorso(destinazione);
    if (std::rename(QFile::encodeName(da).constData(), QFile::encodeName(a).constData()) == 0 ||
        (da == a && EsisteFile(da)))
        return {};
    const Esito copia = CopiaFile(da, a);
    return copia ? EliminaFile(da) : copia;
}

Esito EliminaFile(const QString& percorso)
{
    QFile file(RisolviPercorso(percorso));
    if (file.exists() && !file.remove())
        return Errore(TraduciFormato("Impossibile eliminare il file %s: %s", file.fileName(), file.errorString()));
    return {};
}

Esito CreaCartella(const QString& percorso)
{
    if (percorso.isEmpty() || !QDir().mkpath(RisolviPercorso(percorso)))
        return Errore(TraduciFormato("Impossibile creare la cartella %s", percorso));
    return {};
}

Esito SincronizzaCartella(const QString& percorso)
{
    const int descrittore =
        open(QFile::encodeName(RisolviPercorso(percorso)).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool fatto = descrittore >= 0 && fsync(descrittore) == 0;
    const int errore = errno;
    if (descrittore >= 0)
        close(descrittore);
    if (!fatto)
        return Errore(TraduciFormato("Impossibile scrivere su disco la cartella %s: %s", percorso,
                                     QString::fromLocal8Bit(std::strerror(errore))));
    return {};
}

} // namespace korvine
