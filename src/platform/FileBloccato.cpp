#include "platform/FileBloccato.h"

#include "platform/Esito.h"
#include "platform/File.h"
#include "platform/Giornale.h"
#include "platform/Percorsi.h"
#include "platform/ScritturaDisco.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <thread>
#include <tuple>

namespace korvine {

namespace {

Errore ErroreDiLettura(const QString& percorso)
{
    const QString causa = qt_error_string(errno);
    return Errore(TraduciFormato("Impossibile leggere il file %s: %s", percorso, causa));
}

Errore ErroreDiScrittura(const QString& percorso)
{
    const QString causa = qt_error_string(errno);
    return Errore(TraduciFormato("Impossibile scrivere il file %s: %s", NomeDelFileScritto(percorso), causa));
}

} // namespace

bool FileBloccato::ScriviTutto(int descrittore, qint64 posizione, std::initializer_list<QByteArrayView> parti,
                               const DuranteLaScrittura& durante) const
{
    ScritturaFile scrittura(descrittore);
    for (const QByteArrayView parte : parti) {
        if (!scrittura.Scrivi(posizione, parte))
            return false;
        posizione += parte.size();
    }
    if (!durante)
        return fdatasync(descrittore) == 0;
    // Pages on their way to the disk can be read meanwhile. The descriptor stays the caller's.
    FileBloccato scritto(m_percorso, descrittore);
    const auto lascia = qScopeGuard([&] { scritto.m_descrittore = -1; });
    bool sincronizzato = false;
    int causa = 0;
    const auto sincronizza = [&] {
        sincronizzato = fdatasync(descrittore) == 0;
        causa = errno;
    };
    std::optional<std::jthread> aiutante;
    try {
        aiutante.emplace(sincronizza);
    } catch (const std::system_error&) { // no thread to spare: one after the other, then
        sincronizza();
    }
    durante(scritto);
    aiutante.reset();
    errno = causa;
    return sincronizzato;
}

FileBloccato::FileBloccato(const QString& percorso) : m_percorso(RisolviPercorso(percorso))
{
    // Written in place: never through a link, which may lead out of the folder.
    m_descrittore = open(QFile::encodeName(m_percorso).constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (m_descrittore < 0 && errno == ELOOP)
        throw Errore(VerificaFileNormale(m_percorso).Motivo());
    if (m_descrittore < 0)
        throw ErroreDiScrittura(m_percorso);
    if (struct stat stato{}; fstat(m_descrittore, &stato) != 0 || !S_ISREG(stato.st_mode)) {
        close(m_descrittore);
        throw Errore(VerificaFileNormale(m_percorso).Motivo());
    }
    // Some network disks have no locks at all: their tables are used without.
    const bool occupato = flock(m_descrittore, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    if (occupato || Soppiantato()) {
        close(m_descrittore);
        throw Errore(TraduciFormato("Il file %s è in uso in un'altra finestra o in un altro programma", m_percorso));
    }
}

FileBloccato::~FileBloccato()
{
    if (m_descrittore < 0)
        return;
    // A child between fork and exec shares the descriptor, and would keep the lock for a moment.
    flock(m_descrittore, LOCK_UN);
    close(m_descrittore);
}

bool FileBloccato::Soppiantato() const
{
    struct stat aperto, nominato;
    return fstat(m_descrittore, &aperto) != 0 || stat(QFile::encodeName(m_percorso).constData(), &nominato) != 0 ||
           aperto.st_dev != nominato.st_dev || aperto.st_ino != nominato.st_ino;
}

QByteArray FileBloccato::Leggi() const
{
    QFile file;
    if (!file.open(m_descrittore, QIODevice::ReadOnly | QIODevice::Unbuffered) || !file.seek(0))
        throw ErroreDiLettura(m_percorso);
    QByteArray byte = file.readAll();
    if (file.error() != QFile::NoError)
        throw ErroreDiLettura(m_percorso);
    return byte;
}

qint64 FileBloccato::Dimensione() const
{
    struct stat stato {};
    return fstat(m_descrittore, &stato) == 0 ? stato.st_size : -1;
}

qint64 FileBloccato::Leggi(qint64 posizione, std::span<char> byte) const
{
    const qint64 letti = LeggiDaAperto(m_descrittore, posizione, byte);
    if (letti < 0) {
        errno = int(-letti);
        throw ErroreDiLettura(m_percorso);
    }
    return letti;
}

void FileBloccato::Scrivi(qint64 posizione, std::initializer_list<QByteArrayView> parti,
                          const DuranteLaScrittura& durante)
{
    qint64 lunghezza = 0;
    for (const QByteArrayView parte : parti)
        lunghezza += parte.size();
    // A change of several files keeps what this write destroys, before it does.
    AnnotaScritturaInPosto(m_descrittore, posizione, lunghezza);
    const qint64 prima = Dimensione();
    if (!ScriviTutto(m_descrittore, posizione, parti, durante)) {
        const Errore errore = ErroreDiScrittura(m_percorso);
        // What a write past the end got in before the disk refused the rest goes, and the file ends as it did.
        if (prima >= 0 && posizione + lunghezza > prima)
            std::ignore = ftruncate(m_descrittore, prima);
        throw errore;
    }
}

void FileBloccato::Sostituisci(std::initializer_list<QByteArrayView> parti, const DuranteLaScrittura& durante)
{
    // Where a link of this user's leads, as every replacing write goes; a link that others may have planted is refused.
    const Risultato<QString> scritto = DestinazioneScrittura(m_percorso);
    if (!scritto)
        throw Errore(scritto.Motivo());
    const QFileInfo nome(*scritto);
    const QByteArray destinazione = QFile::encodeName(nome.dir().canonicalPath() + u'/' + nome.fileName());
    // Named as every copy that is to take a file's place, so that the next start can drop one that a kill left.
    QByteArray provvisorio = destinazione + ".XXXXXX~";
    const int nuovo = mkostemps(provvisorio.data(), 1, O_CLOEXEC);
    if (nuovo < 0)
        throw ErroreDiScrittura(m_percorso);
    flock(nuovo, LOCK_EX | LOCK_NB);
    if (struct stat vecchio; fstat(m_descrittore, &vecchio) == 0)
        fchmod(nuovo, vecchio.st_mode);

    if (!ScriviTutto(nuovo, 0, parti, durante) || rename(provvisorio.constData(), destinazione.constData()) != 0) {
        const Errore errore = ErroreDiScrittura(m_percorso);
        close(nuovo);
        unlink(provvisorio.constData());
        throw errore;
    }
    const int vecchio = std::exchange(m_descrittore, nuovo);
    flock(vecchio, LOCK_UN);
    ChiudiInDisparte(vecchio);
}

} // namespace korvine
