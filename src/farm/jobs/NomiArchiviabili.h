// Names and texts that come from other programs' files, made fit for a job's tables: those hold the letters of their
// code page (Windows-1252 for the program's own) in fields of fixed width. What had to change is counted, so that the
// import can say so.
#pragma once

#include "platform/PagineCodici.h"

#include <QString>

#include <functional>
#include <optional>

namespace korvine {

/// Each character that the page lacks is replaced: a letter with marks by the letter without them, where that one is
/// in the page ("Ō" by "O"), anything else by "_". A letter typed as a base and its marks counts as the one letter.
QString InPagina(const QString& testo, const PaginaCodici& pagina);
QString InWindows1252(const QString& testo);

/// The longest start of the text that a field of `larghezza` bytes holds in the page; a letter is never cut in two.
QString TagliaAlCampo(const QString& testo, int larghezza, const PaginaCodici& pagina = {});

/// The name cut to `larghezza` characters: it keeps its end of figures and separators, the number that tells it from
/// its siblings, and loses the letters before it; of an end too long by itself, the last characters.
QString AccorciaNome(const QString& nome, int larghezza);

/// A name of its own that fits `larghezza` characters: the name itself when it does and is not in use. One too long
/// is cut as `AccorciaNome` cuts it; one in use gets "~2", "~3"... in front of that end. Nothing when none fits.
std::optional<QString> NomeCheEntra(const QString& nome, int larghezza,
                                    const std::function<bool(const QString&)>& inUso);

/// What an import changed, and how, for its report.
class NomiCambiati {
public:
    /// A name or a text whose letters changed, or a name made to fit.
    void Conta(const QString& prima, const QString& dopo);
    /// A text cut to its field.
    void ContaTaglio(const QString& intero, const QString& tagliato);
    /// The text as a field of `larghezza` bytes in the page stores it: letters that the page lacks changed as
    /// `InPagina` does, then cut to the width; each change counted. A width of 0 or less cuts nothing.
    QString Adatta(const QString& testo, int larghezza, const PaginaCodici& pagina = {});
    /// The same for a text of a file that a field of one line stores: each line break, tab or other control
    /// character becomes a blank first, and that too is counted.
    QString AdattaSuUnaRiga(const QString& testo, int larghezza, const PaginaCodici& pagina = {});
    /// Only that first step, for a name that is then made one of its own.
    QString SuUnaRiga(const QString& testo);

    /// Changed texts, cut ones included.
    int Numero() const { return m_lettere.Numero + m_tagli.Numero + m_righe.Numero; }
    /// One message for both kinds, each with an example; empty when nothing changed.
    QString Resoconto() const;

private:
    /// How many of a kind, and the first of them.
    struct Esempi {
        int Numero = 0;
        QString Prima, Dopo;

        void Conta(const QString& prima, const QString& dopo);
    };

    Esempi m_lettere, m_tagli, m_righe;
};

} // namespace korvine
