#include "platform/ScritturaDisco.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <mutex>
#include <thread>

namespace korvine {
namespace {

/// Below this the pages are freed about as fast as a thread starts.
constexpr qint64 FileDaLiberareInDisparte = 4 << 20;

/// The outermost `RilascioDifferito` of this thread.
thread_local RilascioDifferito* RilascioCorrente = nullptr;

/// Guards what the outermost objects of every thread hold: a file may be written on another thread than the one
/// that holds the files it must make room for.
std::mutex MutexRilasci;
std::vector<RilascioDifferito*> Rilasci;
/// How many descriptors they hold, read without the mutex.
std::atomic<int> Trattenuti = 0;

/// Room beyond the bytes to write, for the blocks that map them and for the device's own buffer.
constexpr qint64 MargineDiPosto = 1 << 20;

/// Closes the descriptors on a helper thread, or here when there is none to spare.
void ChiudiSuAiutante(std::vector<int> descrittori)
{
    if (descrittori.empty())
        return;
    try {
        std::thread([descrittori] {
            for (const int descrittore : descrittori)
                close(descrittore);
        }).detach();
        return;
    } catch (const std::exception&) { // no thread to spare: here, then
    }
    for (const int descrittore : descrittori)
        close(descrittore);
}

} // namespace

void AvviaScrittura(int descrittore, qint64 da, qint64 quanti)
{
    if (descrittore >= 0 && quanti > 0)
        sync_file_range(descrittore, da, quanti, SYNC_FILE_RANGE_WRITE);
}

bool ScritturaFile::Scrivi(qint64 posizione, QByteArrayView byte)
{
    if (m_errore != 0) {
        errno = m_errore;
        return false;
    }
    // After a write elsewhere, what was left of the earlier stretch is written out by the sync at the end.
    if (posizione != m_fine)
        m_avviati = posizione;
    while (!byte.isEmpty()) {
        const qint64 tratto = std::min<qint64>(byte.size(), TrattoDaAvviare - (posizione - m_avviati));
        RilascioDifferito::FaiPosto(m_descrittore, tratto);
        const ssize_t scritti = pwrite(m_descrittore, byte.data(), static_cast<std::size_t>(tratto), posizione);
        if (scritti < 0 && errno == EINTR)
            continue;
        if (scritti <= 0) {
            // A file that takes nothing more and says no reason has no room for it.
            m_errore = scritti < 0 ? errno : ENOSPC;
            errno = m_errore;
            return false;
        }
        byte = byte.sliced(scritti);
        posizione += scritti;
        if (posizione - m_avviati >= TrattoDaAvviare) {
            AvviaScrittura(m_descrittore, m_avviati, posizione - m_avviati);
            m_avviati = posizione;
        }
    }
    m_fine = posizione;
    return true;
}

void ChiudiInDisparte(int descrittore)
{
    if (descrittore < 0)
        return;
    struct stat stato {};
    const bool daLiberare = fstat(descrittore, &stato) == 0 && S_ISREG(stato.st_mode) && stato.st_nlink == 0 &&
                            stato.st_size >= FileDaLiberareInDisparte;
    if (!daLiberare)
        close(descrittore);
    else if (!RilascioDifferito::Trattieni(descrittore))
        ChiudiSuAiutante({descrittore});
}

RilascioDifferito::RilascioDifferito() : m_esterno(RilascioCorrente == nullptr)
{
    if (!m_esterno)
        return;
    const std::scoped_lock blocco(MutexRilasci);
    Rilasci.push_back(this);
    RilascioCorrente = this;
}

RilascioDifferito::~RilascioDifferito()
{
    if (!m_esterno)
        return;
    RilascioCorrente = nullptr;
    std::vector<int> descrittori;
    {
        const std::scoped_lock blocco(MutexRilasci);
        std::erase(Rilasci, this);
        descrittori = std::move(m_descrittori);
        Trattenuti -= static_cast<int>(descrittori.size());
    }
    ChiudiSuAiutante(std::move(descrittori));
}

bool RilascioDifferito::Trattieni(int descrittore)
{
    if (!RilascioCorrente)
        return false;
    try {
        const std::scoped_lock blocco(MutexRilasci);
        RilascioCorrente->m_descrittori.push_back(descrittore);
        ++Trattenuti;
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

void RilascioDifferito::FaiPosto(int descrittore, qint64 byte)
{
    if (Trattenuti == 0)
        return;
    struct statvfs disco {};
    if (fstatvfs(descrittore, &disco) == 0 &&
        static_cast<qint64>(disco.f_bavail) * static_cast<qint64>(disco.f_frsize) >= byte + MargineDiPosto)
        return;
    std::vector<int> descrittori;
    {
        const std::scoped_lock blocco(MutexRilasci);
        for (RilascioDifferito* rilascio : Rilasci)
            descrittori.insert(descrittori.end(), rilascio->m_descrittori.begin(), rilascio->m_descrittori.end());
        for (RilascioDifferito* rilascio : Rilasci)
            rilascio->m_descrittori.clear();
        Trattenuti -= static_cast<int>(descrittori.size());
    }
    // Here, not on a helper: the write that follows needs the room now.
    for (const int trattenuto : descrittori)
        close(trattenuto);
}

FileSostituito::FileSostituito(const QString& percorso)
    : m_descrittore(open(QFile::encodeName(percorso).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK))
{
}

} // namespace korvine
