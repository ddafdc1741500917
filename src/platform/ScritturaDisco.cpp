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
    if (daLiberare) {
        try {
            std::thread([descrittore] { close(descrittore); }).detach();
            return;
        } catch (const std::system_error&) { // no thread to spare: here, then
        }
    }
    close(descrittore);
}

FileSostituito::FileSostituito(const QString& percorso)
    : m_descrittore(open(QFile::encodeName(percorso).constData(), O_RDONLY | O_CLOEXEC))
{
}

} // namespace korvine
