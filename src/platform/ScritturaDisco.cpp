#include "platform/ScritturaDisco.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <thread>

namespace korvine {
namespace {

/// Below this the pages are freed about as fast as a thread starts.
constexpr qint64 FileDaLiberareInDisparte = 4 << 20;

/// The outermost `RilascioDifferito` of this thread.
thread_local RilascioDifferito* RilascioCorrente = nullptr;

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
    if (m_esterno)
        RilascioCorrente = this;
}

RilascioDifferito::~RilascioDifferito()
{
    if (!m_esterno)
        return;
    RilascioCorrente = nullptr;
    ChiudiSuAiutante(std::move(m_descrittori));
}

bool RilascioDifferito::Trattieni(int descrittore)
{
    if (!RilascioCorrente)
        return false;
    try {
        RilascioCorrente->m_descrittori.push_back(descrittore);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

FileSostituito::FileSostituito(const QString& percorso)
    : m_descrittore(open(QFile::encodeName(percorso).constData(), O_RDONLY | O_CLOEXEC))
{
}

} // namespace korvine
