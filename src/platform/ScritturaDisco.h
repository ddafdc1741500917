// How the files that this program writes reach the disk sooner: writing out begun while the rest is still being made,
// and a replaced file let go of on a helper thread. Only the writers of `platform/` need these, but for
// `RilascioDifferito`, which a step that writes several large files holds.
#pragma once

#include <QByteArrayView>

#include <vector>

namespace korvine {

/// Once this much more has been written, writing it out is begun: the flush that ends the file then waits only for
/// what is left, while the disk and the making of the rest overlap.
inline constexpr qint64 TrattoDaAvviare = 4 << 20;

/// Begins writing out those bytes of the file, and returns at once. Where the host cannot, the flush does it all.
void AvviaScrittura(int descrittore, qint64 da, qint64 quanti);

/// How every writer of this program puts bytes into an open file: a write goes whole to the file or stops at an
/// error, a short one is followed to its end or to the error that stops it, room is made first where the disk is
/// nearly full (`RilascioDifferito::FaiPosto`), and writing out is begun every `TrattoDaAvviare` bytes that follow each
/// other. The first error is kept: every later write fails with it, wherever it goes.
class ScritturaFile {
public:
    explicit ScritturaFile(int descrittore) : m_descrittore(descrittore) {}
    /// False, with `errno` set, when this write or an earlier one failed.
    bool Scrivi(qint64 posizione, QByteArrayView byte);
    /// The number of the first error; 0 while every write went whole.
    int Errore() const { return m_errore; }

private:
    int m_descrittore;
    int m_errore = 0;
    qint64 m_avviati = 0; ///< Where the bytes whose writing out has not been begun start.
    qint64 m_fine = 0;    ///< Just after the last byte written.
};

/// Closes the descriptor, on a helper thread when it is the last hold on a large file that has lost its name: the last
/// close of such a file frees its pages and its blocks, which takes a good part of the time it took to write them.
void ChiudiInDisparte(int descrittore);

/// While one lives, the large replaced files that this thread lets go of are kept until it ends, and then freed all
/// on one helper thread, or sooner where a write needs their room. Freeing a file's blocks holds the disk's journal for
/// a while, and every file synced meanwhile would wait for it: a step that replaces several large files one after the
/// other syncs each of them sooner. The files themselves are written, synced and renamed just as without it. One inside
/// another leaves them to the outer.
class RilascioDifferito {
public:
    RilascioDifferito();
    ~RilascioDifferito();
    /// False when no such object lives on this thread, and the descriptor is still the caller's to close.
    static bool Trattieni(int descrittore);
    /// Before `byte` more bytes are written to the open file, from any thread: where its disk has less room left than
    /// that, the files that these objects hold are freed at once, here, so that holding them never makes a write fail.
    static void FaiPosto(int descrittore, qint64 byte);

    RilascioDifferito(const RilascioDifferito&) = delete;
    RilascioDifferito& operator=(const RilascioDifferito&) = delete;

private:
    std::vector<int> m_descrittori;
    bool m_esterno;
};

/// A hold on the file that a path names now, if any, so that replacing it does not free it on this thread.
class FileSostituito {
public:
    explicit FileSostituito(const QString& percorso);
    FileSostituito(const FileSostituito&) = delete;
    FileSostituito& operator=(const FileSostituito&) = delete;
    ~FileSostituito() { ChiudiInDisparte(m_descrittore); }

private:
    int m_descrittore = -1;
};

} // namespace korvine
