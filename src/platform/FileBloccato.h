// A file that nobody else, not even this program, can lock for as long as the object lives.
#pragma once

#include <QByteArray>
#include <QString>

#include <initializer_list>

namespace korvine {

/// Failures throw an `Errore` that names the file. What a call wrote is on the disk when it returns.
class FileBloccato {
public:
    explicit FileBloccato(const QString& percorso);
    FileBloccato(const FileBloccato&) = delete;
    FileBloccato& operator=(const FileBloccato&) = delete;
    ~FileBloccato();

    /// Whether the path now leads to another file, or to none.
    bool Soppiantato() const;
    QByteArray Leggi() const;
    void Scrivi(qint64 posizione, std::initializer_list<QByteArrayView> parti);
    /// Writes a new file beside this one and renames it; the lock passes to it.
    void Sostituisci(std::initializer_list<QByteArrayView> parti);

private:
    QString m_percorso;
    int m_descrittore = -1;
};

} // namespace korvine
