// The one way in which the program opens a file to read it.
#pragma once

#include "platform/Esito.h"

#include <QFile>

namespace korvine {

/// A file opened to be read. A pipe, a device or a socket is refused without waiting on it or opening it, and so is a
/// link in a folder that others can write; elsewhere a link to a regular file is followed. Reads end at the size that
/// the file had when it was opened, however it grows meanwhile. A reader of Qt's devices takes it as it is.
class FileInLettura : public QFile {
public:
    FileInLettura() = default;
    ~FileInLettura() override;
    FileInLettura(const FileInLettura&) = delete;
    FileInLettura& operator=(const FileInLettura&) = delete;

    /// The reason of a failure names the file.
    Esito Apri(const QString& percorso);

    QString fileName() const override { return m_nome; }
    qint64 size() const override { return m_dimensione; }

protected:
    qint64 readData(char* dati, qint64 massimo) override;
    qint64 readLineData(char* dati, qint64 massimo) override;

private:
    QString m_nome;
    qint64 m_dimensione = 0;
};

/// The reason that every reader and writer gives for a link or a special file that it refuses.
Errore ErroreNonNormale(const QString& percorso);

} // namespace korvine
