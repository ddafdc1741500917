// A file that nobody else, not even this program, can lock for as long as the object lives.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <initializer_list>
#include <span>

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
    /// Of the file open now; -1 where that cannot be told.
    qint64 Dimensione() const;
    /// Gives as much of `byte` as the file holds from `posizione` on: fewer bytes only at its end.
    qint64 Leggi(qint64 posizione, std::span<char> byte) const;
    /// The reading that `durante` is given: the file that the bytes just written are in, whole, while the disk makes
    /// them sure. It must not throw.
    using DuranteLaScrittura = std::function<void(const FileBloccato& scritto)>;
    void Scrivi(qint64 posizione, std::initializer_list<QByteArrayView> parti, const DuranteLaScrittura& durante = {});
    /// Writes a new file beside this one and renames it; the lock passes to it.
    void Sostituisci(std::initializer_list<QByteArrayView> parti, const DuranteLaScrittura& durante = {});

private:
    FileBloccato(const QString& percorso, int descrittore) : m_percorso(percorso), m_descrittore(descrittore) {}
    bool ScriviTutto(int descrittore, qint64 posizione, std::initializer_list<QByteArrayView> parti,
                     const DuranteLaScrittura& durante) const;

    QString m_percorso;
    int m_descrittore = -1;
};

} // namespace korvine
