#include "platform/FileInLettura.h"

#include "platform/File.h"
#include "platform/Percorsi.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace korvine {

FileInLettura::~FileInLettura()
{
    close();
}

Esito FileInLettura::Apri(const QString& percorso)
{
    close();
    m_nome = RisolviPercorso(percorso);
    m_dimensione = 0;
    const QByteArray nome = QFile::encodeName(m_nome);
    // A link in a folder that others can write may lead to a private file.
    const bool condivisa = CartellaCondivisa(CartellaDelFile(m_nome));
    // Looked at before it is opened: opening a pipe waits for a writer, and opening a device may act on it.
    struct stat stato {};
    if ((condivisa ? lstat(nome.constData(), &stato) : stat(nome.constData(), &stato)) == 0 && !S_ISREG(stato.st_mode))
        return ErroreNonNormale(m_nome);
    const int descrittore =
        ::open(nome.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | (condivisa ? O_NOFOLLOW : 0));
    if (descrittore < 0)
        return errno == ELOOP
                   ? ErroreNonNormale(m_nome)
                   : Errore(TraduciFormato("Impossibile leggere il file %s: %s", m_nome, qt_error_string(errno)));
    // The name may have been given to another file meanwhile.
    if (fstat(descrittore, &stato) != 0 || !S_ISREG(stato.st_mode)) {
        ::close(descrittore);
        return ErroreNonNormale(m_nome);
    }
    fcntl(descrittore, F_SETFL, fcntl(descrittore, F_GETFL) & ~O_NONBLOCK);
    m_dimensione = stato.st_size;
    if (!QFile::open(descrittore, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descrittore);
        return Errore(TraduciFormato("Impossibile leggere il file %s: %s", m_nome, errorString()));
    }
    return {};
}

qint64 FileInLettura::readData(char* dati, qint64 massimo)
{
    // The descriptor's own position is where the device reads next.
    const off_t qui = lseek(handle(), 0, SEEK_CUR);
    if (qui < 0)
        return QFile::readData(dati, massimo);
    return QFile::readData(dati, std::clamp<qint64>(m_dimensione - qui, 0, massimo));
}

qint64 FileInLettura::readLineData(char* dati, qint64 massimo)
{
    // Qt's own reads a line past readData.
    return QIODevice::readLineData(dati, massimo);
}

Errore ErroreNonNormale(const QString& percorso)
{
    return Errore(TraduciFormato("Il file %s è un collegamento o non è un file normale", percorso));
}

} // namespace korvine
