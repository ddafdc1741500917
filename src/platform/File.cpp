#include "platform/File.h"

#include "platform/Codifica.h"
#include "platform/FileInLettura.h"
#include "platform/Format.h"
#include "platform/Memoria.h"
#include "platform/PagineCodici.h"
#include "platform/Percorsi.h"
#include "platform/ScritturaDisco.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QtEndian>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <thread>
#include <vector>

namespace korvine {

namespace {

constexpr qint64 BloccoDiCopia = 1 << 20;

/// A file written beside its target under a name of its own, and renamed over the target's name once it is whole:
/// the rename replaces whatever had the name, a link too, and never writes through one. It keeps the first write that
/// failed or fell short until the end, whatever the caller does to it afterwards (a seek, a reset, a close and a new
/// open): a QFile forgets its error at the next seek, and QSaveFile takes a write that a full disk cut short for a
/// success. Once a write has failed, the new file never takes the target's name.
class FileSostitutivo : public QIODevice {
public:
    explicit FileSostitutivo(const QString& destinazione) : m_destinazione(destinazione) {}
    ~FileSostitutivo() override
    {
        if (m_descrittore >= 0)
            ::close(m_descrittore);
        if (!m_provvisorio.isEmpty())
            unlink(m_provvisorio.constData());
    }

    /// Creates the new file, with the permissions of the regular file that it replaces, or the usual ones.
    bool Apri()
    {
        const QByteArray destinazione = QFile::encodeName(m_destinazione);
        for (int prova = 0; m_descrittore < 0 && prova < 100; ++prova) {
            m_provvisorio = destinazione + Format(".%s~", QRandomGenerator::global()->generate()).toLatin1();
            m_descrittore = ::open(m_provvisorio.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (m_descrittore < 0 && errno != EEXIST)
                break;
        }
        if (m_descrittore < 0) {
            m_provvisorio.clear();
            return Fallisci(qt_error_string(errno));
        }
        // Held while it is written, so that a start never takes it for one that a kill left behind.
        flock(m_descrittore, LOCK_EX | LOCK_NB);
        if (struct stat vecchio{}; lstat(destinazione.constData(), &vecchio) == 0 && S_ISREG(vecchio.st_mode))
            fchmod(m_descrittore, vecchio.st_mode & 07777);
        m_scrittura.emplace(m_descrittore);
        return QIODevice::open(QIODevice::WriteOnly);
    }

    /// Makes the bytes sure and gives the new file the target's name, unless a write failed on the way.
    bool Conferma()
    {
        if (!Riversa())
            return false;
        struct stat scritto {};
        if (fdatasync(m_descrittore) != 0 || fstat(m_descrittore, &scritto) != 0)
            return Fallisci(qt_error_string(errno));
        // Whatever reached the file past this device, or cut it, would otherwise pass unseen.
        if (scritto.st_size != m_dimensione)
            return Fallisci(TraduciStringa("il file scritto non ha la lunghezza dovuta"));
        const int descrittore = std::exchange(m_descrittore, -1);
        if (::close(descrittore) != 0)
            return Fallisci(qt_error_string(errno));
        if (::rename(m_provvisorio.constData(), QFile::encodeName(m_destinazione).constData()) != 0)
            return Fallisci(qt_error_string(errno));
        m_provvisorio.clear();
        QIODevice::close();
        return true;
    }

    /// Whether a write has failed, and why.
    bool Fallito() const { return m_fallito; }
    QString Motivo() const { return m_motivo; }
    QString fileName() const { return m_destinazione; }
    int handle() const { return m_descrittore; }

    bool isSequential() const override { return false; }
    qint64 size() const override { return std::max(m_dimensione, m_inizioAttesa + m_attesa.size()); }

    bool seek(qint64 posizione) override { return Riversa() && QIODevice::seek(posizione); }

    /// As a QFile does: writing only, from the start of an emptied file unless it appends.
    bool open(OpenMode modo) override
    {
        if (m_descrittore < 0 || isOpen() || (modo & QIODevice::ReadOnly) || !(modo & QIODevice::WriteOnly))
            return false;
        if (!(modo & QIODevice::Append)) {
            if (ftruncate(m_descrittore, 0) != 0)
                return Fallisci(qt_error_string(errno));
            m_dimensione = 0;
        }
        if (!QIODevice::open(modo))
            return false;
        if (m_fallito)
            setErrorString(m_motivo); // which opening cleared
        return (modo & QIODevice::Append) == 0 || QIODevice::seek(m_dimensione);
    }

    void close() override
    {
        Riversa();
        QIODevice::close();
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }

    qint64 writeData(const char* dati, qint64 lunghezza) override
    {
        const qint64 posizione = pos();
        if (!m_attesa.isEmpty() && posizione != m_inizioAttesa + m_attesa.size() && !Riversa())
            return -1;
        if (m_fallito)
            return -1;
        if (lunghezza >= InAttesaMassimi) {
            if (!Riversa() || !Scrivi(posizione, {dati, lunghezza}))
                return -1;
            return lunghezza;
        }
        if (m_attesa.isEmpty()) {
            m_attesa.reserve(InAttesaMassimi);
            m_inizioAttesa = posizione;
        }
        m_attesa.append(dati, lunghezza);
        if (m_attesa.size() >= InAttesaMassimi && !Riversa())
            return -1;
        return lunghezza;
    }

private:
    /// Small writes gather up to this before they go to the file.
    static constexpr qsizetype InAttesaMassimi = 64 << 10;

    bool Fallisci(const QString& motivo)
    {
        if (!m_fallito) {
            m_motivo = motivo;
            setErrorString(motivo);
        }
        m_fallito = true;
        return false;
    }

    bool Scrivi(qint64 posizione, QByteArrayView byte)
    {
        if (m_fallito)
            return false;
        if (!m_scrittura->Scrivi(posizione, byte))
            return Fallisci(qt_error_string(m_scrittura->Errore()));
        m_dimensione = std::max(m_dimensione, posizione + byte.size());
        return true;
    }

    /// Writes what has gathered.
    bool Riversa()
    {
        if (m_attesa.isEmpty())
            return !m_fallito;
        const bool scritto = Scrivi(m_inizioAttesa, m_attesa);
        m_attesa.resize(0);
        return scritto;
    }

    QString m_destinazione;
    QByteArray m_provvisorio; ///< Until it has the target's name.
    int m_descrittore = -1;
    std::optional<ScritturaFile> m_scrittura;
    QByteArray m_attesa;       ///< Bytes not yet in the file.
    qint64 m_inizioAttesa = 0; ///< Where they go.
    qint64 m_dimensione = 0;   ///< Of what is in the file.
    bool m_fallito = false;
    QString m_motivo;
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

Errore ErroreDiLettura(const QString& percorso, qint64 errore)
{
    return Errore(TraduciFormato("Impossibile leggere il file %s: %s", percorso, qt_error_string(int(errore))));
}

Errore ErroreDiScrittura(const QString& nome, const FileSostitutivo& file)
{
    return Errore(TraduciFormato("Impossibile scrivere il file %s: %s", NomeDelFileScritto(nome), file.Motivo()));
}

Risultato<QStringList> LeggiRigheCon(const QString& percorso, QString (*decodifica)(QByteArrayView))
{
    const auto byte = LeggiFile(percorso);
    if (!byte)
        return Errore(byte.Motivo());
    return DividiRighe(decodifica(*byte));
}

/// A copy that lacks these is still a good copy: some disks keep neither.
void CopiaAttributi(const struct stat& origine, int copia)
{
    const timespec tempi[2]{{.tv_sec = 0, .tv_nsec = UTIME_OMIT}, origine.st_mtim};
    futimens(copia, tempi);
    if (struct stat nuova{}; fstat(copia, &nuova) == 0)
        fchmod(copia, (nuova.st_mode | (origine.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH))) & 07777);
}

/// `prima` may set the new file's times and permissions, through its descriptor, before it takes the name.
Esito ScriviSostituendo(const QString& percorso, const std::function<void(QIODevice&)>& scrivi,
                        const std::function<void(int)>& prima)
{
    const QString nome = RisolviPercorso(percorso);
    const Risultato<QString> destinazione = DestinazioneScrittura(nome);
    if (!destinazione)
        return Errore(destinazione.Motivo());
    FileSostitutivo file(*destinazione);
    if (!file.Apri())
        return ErroreDiScrittura(nome, file);
    try {
        scrivi(file);
    } catch (const Errore& errore) {
        // A write that failed is why the rest went wrong.
        return file.Fallito() ? ErroreDiScrittura(nome, file) : errore;
    }
    if (file.Fallito())
        return ErroreDiScrittura(nome, file);
    if (prima)
        prima(file.handle());
    const FileSostituito vecchio(*destinazione);
    if (!file.Conferma())
        return ErroreDiScrittura(nome, file);
    return {};
}

} // namespace

Risultato<QByteArray> LeggiFile(const QString& percorso, bool pagineGrandi)
{
    FileInLettura file;
    if (const Esito aperto = file.Apri(percorso); !aperto)
        return Errore(aperto.Motivo());
    QByteArray byte(file.size(), Qt::Uninitialized);
    if (pagineGrandi)
        PreferisciPagineGrandi(byte.constData(), byte.size());
    const qint64 letti = LeggiDaAperto(file.handle(), 0, byte);
    if (letti < 0)
        return ErroreDiLettura(file.fileName(), -letti);
    byte.truncate(letti);
    return byte;
}

Risultato<QByteArray> LeggiFileInPezzi(const QString& percorso)
{
    FileInLettura file;
    if (const Esito aperto = file.Apri(percorso); !aperto)
        return Errore(aperto.Motivo());
    QByteArray byte(file.size(), Qt::Uninitialized);
    const qint64 letti = LeggiInPezzi(file.handle(), byte);
    if (letti < 0)
        return ErroreDiLettura(file.fileName(), -letti);
    byte.truncate(letti);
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
    FileInLettura file;
    if (const Esito aperto = file.Apri(percorso); !aperto)
        return Errore(aperto.Motivo());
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
    return ScriviSostituendo(percorso, scrivi, {});
}

Esito ScriviFile(const QString& percorso, QByteArrayView contenuto)
{
    return ScriviFileCon(percorso, [&](QIODevice& file) { file.write(contenuto.data(), contenuto.size()); });
}

Esito ScriviRighe(const QString& percorso, const QStringList& righe)
{
    for (const QString& riga : righe)
        if (const QString mancante = PaginaCodici().Mancante(riga); !mancante.isEmpty())
            return Errore(TraduciFormato("Il carattere %s di %s non può essere scritto nel file %s, che è nella "
                                         "codifica windows-1252",
                                         mancante, riga, NomeDelFile(percorso)));
    return ScriviFile(percorso, InAnsi(UnisciRighe(righe)));
}

Esito ScriviRigheFedeli(const QString& percorso, const QStringList& righe, Unicode unicode)
{
    const bool ansi = std::ranges::all_of(righe, [](const QString& riga) { return RappresentabileInAnsi(riga); });
    if (ansi)
        return ScriviRighe(percorso, righe);
    if (unicode == Unicode::Utf8)
        return ScriviFile(percorso, InUtf8ConMarca(UnisciRighe(righe)));
    return SalvaTestoUnicode(percorso, righe);
}

Risultato<QString> LeggiTesto(const QString& percorso, QString (*altrimenti)(QByteArrayView))
{
    FileInLettura file;
    if (const Esito aperto = file.Apri(percorso); !aperto)
        return Errore(aperto.Motivo());
    QByteArray marca(std::min<qint64>(file.size(), 2), Qt::Uninitialized);
    if (const qint64 letti = LeggiDaAperto(file.handle(), 0, marca); letti != marca.size())
        return ErroreDiLettura(file.fileName(), letti < 0 ? -letti : EIO);
    if (!HaMarcaUtf16(marca)) {
        QByteArray byte(file.size(), Qt::Uninitialized);
        const qint64 letti = LeggiDaAperto(file.handle(), 0, byte);
        if (letti < 0)
            return ErroreDiLettura(file.fileName(), -letti);
        byte.truncate(letti);
        return altrimenti(byte);
    }
    // Read straight into the text. No large pages: the text is filled once, in order, and a fresh large page is
    // cleared whole at its first touch.
    QString testo((file.size() - marca.size()) / 2, Qt::Uninitialized);
    const qint64 letti = LeggiDaAperto(file.handle(), marca.size(),
                                       {reinterpret_cast<char*>(testo.data()), std::size_t(2 * testo.size())});
    if (letti < 0)
        return ErroreDiLettura(file.fileName(), -letti);
    testo.truncate(letti / 2); // a file that shrank meanwhile
    const bool grande = marca == QByteArrayView("\xFE\xFF");
    if (grande != (QSysInfo::ByteOrder == QSysInfo::BigEndian))
        for (QChar& carattere : testo)
            carattere = QChar(qbswap(carattere.unicode()));
    return testo;
}

bool VerificaFileUnicode(const QString& percorso)
{
    FileInLettura file;
    return file.Apri(percorso) && HaMarcaUtf16(file.read(2));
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
    FileInLettura sorgente;
    if (const Esito aperta = sorgente.Apri(origine); !aperta)
        return aperta;
    const QString da = sorgente.fileName();
    struct stat stato {};
    if (fstat(sorgente.handle(), &stato) != 0)
        return ErroreDiLettura(da, errno);
    return ScriviSostituendo(
        destinazione,
        [&](QIODevice& copia) {
            for (QByteArray blocco; !(blocco = sorgente.read(BloccoDiCopia)).isEmpty();)
                if (copia.write(blocco) != blocco.size())
                    break;
            if (sorgente.error() != QFile::NoError)
                throw Errore(TraduciFormato("Impossibile leggere il file %s: %s", da, sorgente.errorString()));
        },
        [&](int copia) { CopiaAttributi(stato, copia); });
}

Esito SpostaFile(const QString& origine, const QString& destinazione)
{
    const QString da = RisolviPercorso(origine);
    const Risultato<QString> a = DestinazioneScrittura(destinazione);
    if (!a)
        return Errore(a.Motivo());
    if (std::rename(QFile::encodeName(da).constData(), QFile::encodeName(*a).constData()) == 0 ||
        (da == *a && EsisteFile(da)))
        return {};
    const Esito copia = CopiaFile(da, *a);
    return copia ? EliminaFile(da) : copia;
}

Esito EliminaFile(const QString& percorso)
{
    QFile file(RisolviPercorso(percorso));
    if (file.exists() && !file.remove())
        return Errore(TraduciFormato("Impossibile eliminare il file %s: %s", file.fileName(), file.errorString()));
    return {};
}

std::optional<StatoSulDisco> StatoDelFile(const QString& percorso)
{
    struct stat stato {};
    if (::stat(QFile::encodeName(RisolviPercorso(percorso)).constData(), &stato) != 0)
        return std::nullopt;
    return StatoSulDisco{.Dimensione = stato.st_size,
                         .Modifica = stato.st_mtim.tv_sec * 1'000'000'000LL + stato.st_mtim.tv_nsec,
                         .Dispositivo = stato.st_dev,
                         .Inode = stato.st_ino};
}

QString FileDellaCopia(const QString& nome)
{
    const qsizetype punto = nome.lastIndexOf(u'.');
    if (punto <= 0 || !nome.endsWith(u'~'))
        return {};
    const QStringView segno = QStringView(nome).sliced(punto + 1).chopped(1);
    const auto cifra = [](QChar c) { return c >= u'0' && c <= u'9'; };
    const auto lettera = [&](QChar c) { return cifra(c) || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); };
    // A random 32-bit number (`FileSostitutivo`), or the six characters of mkostemps (`FileBloccato`).
    const bool numero = !segno.isEmpty() && segno.size() <= 10 && std::ranges::all_of(segno, cifra) &&
                        segno.toULongLong() <= std::numeric_limits<quint32>::max();
    const bool sei = segno.size() == 6 && std::ranges::all_of(segno, lettera);
    return numero || sei ? nome.first(punto) : QString();
}

void EliminaCopieInterrotte(const QString& cartella, const std::function<bool(const QString& file)>& proprio)
{
    const QDir qui(RisolviPercorso(cartella));
    for (const QString& nome : qui.entryList({"*~"}, QDir::Files | QDir::Hidden | QDir::System)) {
        if (const QString file = FileDellaCopia(nome); file.isEmpty() || !proprio(file))
            continue;
        const QByteArray percorso = QFile::encodeName(qui.filePath(nome));
        const int descrittore = open(percorso.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (descrittore < 0)
            continue;
        struct stat stato {};
        if (fstat(descrittore, &stato) == 0 && S_ISREG(stato.st_mode) && stato.st_uid == geteuid() &&
            flock(descrittore, LOCK_EX | LOCK_NB) == 0)
            unlink(percorso.constData());
        close(descrittore);
    }
}

Risultato<QString> DestinazioneScrittura(const QString& percorso)
{
    QString nome = RisolviPercorso(percorso);
    // As many links as the host follows in a path.
    for (int passo = 0; passo < 40; ++passo) {
        const QByteArray codificato = QFile::encodeName(nome);
        const bool condivisa = CartellaCondivisa(CartellaDelFile(nome));
        struct stat stato {};
        if (lstat(codificato.constData(), &stato) != 0 || !S_ISLNK(stato.st_mode)) {
            if (condivisa)
                if (const Esito normale = VerificaFileNormale(nome); !normale)
                    return Errore(normale.Motivo());
            return nome;
        }
        // Only this user could have made it, and only this user can point it elsewhere.
        if (condivisa || stato.st_uid != geteuid())
            return ErroreNonNormale(nome);
        std::vector<char> bersaglio(std::max<std::size_t>(stato.st_size, 255) + 2);
        const ssize_t lunghezza = readlink(codificato.constData(), bersaglio.data(), bersaglio.size() - 1);
        if (lunghezza <= 0)
            return ErroreNonNormale(nome);
        const QString dove = QFile::decodeName(QByteArray(bersaglio.data(), lunghezza));
        nome = QDir::cleanPath(QFileInfo(nome).dir().absoluteFilePath(dove));
    }
    return ErroreNonNormale(RisolviPercorso(percorso));
}

QString NomeDelFileScritto(const QString& percorso)
{
    const QFileInfo nome(percorso);
    const QString file = FileDellaCopia(nome.fileName());
    return file.isEmpty() ? percorso : QDir(nome.path()).filePath(file);
}

bool CartellaCondivisa(const QString& cartella)
{
    struct stat stato {};
    const QByteArray nome = QFile::encodeName(RisolviPercorso(cartella.isEmpty() ? QString(".") : cartella));
    return stat(nome.constData(), &stato) != 0 || (stato.st_mode & (S_IWGRP | S_IWOTH)) != 0 ||
           stato.st_uid != geteuid();
}

Esito VerificaFileNormale(const QString& percorso)
{
    struct stat stato {};
    const QString nome = RisolviPercorso(percorso);
    if (lstat(QFile::encodeName(nome).constData(), &stato) != 0 || S_ISREG(stato.st_mode))
        return {};
    return ErroreNonNormale(nome);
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
