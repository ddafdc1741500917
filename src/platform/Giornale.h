// A change of several files, all or nothing across a kill or a power loss as well.
//
// Before the change writes anything, a journal in a folder of its own names every file and keeps its old state: a
// link to the old file (a copy where no link can be made), or that there was none. Before a write in place, the
// journal takes the bytes that the write will destroy. The journal is sure on disk before the first write; once the
// change is over and the folders that it touched are sure on disk, the journal goes. At the next start
// `RiprendiGiornali` puts back the old files of every journal left behind that no running change holds.
#pragma once

#include "platform/Esito.h"

#include <QStringList>

namespace korvine {

class Giornale {
public:
    /// Begins a change of `file` with its journal in `cartella`. Inside another change it joins that one's journal:
    /// a kill puts back the files as they were before the outer change, a failure those of this one.
    static Risultato<Giornale> Inizia(const QString& cartella, const QStringList& file);
    /// Whether a change runs in this program, which a further one would join.
    static bool ModificaInCorso();
    Giornale(Giornale&& altro) noexcept;
    Giornale& operator=(Giornale&&) = delete;
    /// Puts the files back where the change was neither ended nor undone.
    ~Giornale();

    /// The change is done. A failure to make it sure on disk puts the files back, and says why.
    Esito Concludi();
    /// Puts the files back as they were when this change began.
    Esito Annulla();

private:
    explicit Giornale(int livello) : m_livello(livello) {}
    int m_livello = -1; ///< -1 once ended.
};

/// Before a write in place of `lunghezza` bytes at `posizione` of an open file: while a change runs, its journal
/// takes the bytes that the write will destroy, and is sure on disk when this returns. Throws `Errore`.
void AnnotaScritturaInPosto(int descrittore, qint64 posizione, qint64 lunghezza);

/// Puts back the files of every change in `cartella` that was cut short and that no running program holds; fails,
/// naming each file that it could not put back, and then tries again at the next call.
Esito RiprendiGiornali(const QString& cartella);

} // namespace korvine
