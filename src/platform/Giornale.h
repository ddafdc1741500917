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

#include <vector>

namespace korvine {

/// Names the changes that begin while it lives, for the start that has to put one back: the menu's item, the window's
/// button. Names in force one inside another are joined, the outer first; a caption's final "..." is left out.
class NomeModifica {
public:
    /// `SeSenzaNome` names only where no other name is in force: a command's own name, which the menu's item or the
    /// button that ran it names better, and which names what a typed, repeated or clicked command begins.
    enum class Quando { Sempre, SeSenzaNome };
    explicit NomeModifica(const QString& nome, Quando quando = Quando::Sempre);
    ~NomeModifica();
    NomeModifica(const NomeModifica&) = delete;
    NomeModifica& operator=(const NomeModifica&) = delete;

private:
    bool m_inVigore = false;
};

/// The name that a change begun now would bear; empty under none.
QString NomeModificaInVigore();

/// A change that a kill or a power loss cut short, as the start put it back: its name (empty for a change begun
/// under none) and the files that it had changed, which are as they were before it again.
struct ModificaAnnullata {
    QString Nome;
    QStringList File;
};

/// The folder of the journals of the changes whose files lie in `cartella` or are named by its settings.
QString CartellaGiornali(const QString& cartella);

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
/// Takes what the calls of `RiprendiGiornali` in this program have put back since it was last asked, so that the
/// start can tell the user: each change that had changed a file.
std::vector<ModificaAnnullata> ModificheAnnullate();
/// What the user is told of those changes, each by its name and its files; empty where there were none.
QString DescriviModificheAnnullate(const std::vector<ModificaAnnullata>& annullate);

} // namespace korvine
