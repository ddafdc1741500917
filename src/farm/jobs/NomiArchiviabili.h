// Names and texts that come from other programs' files, made fit for a job's tables: those are in Windows-1252 and
// have fields of fixed width. What had to change is counted, so that the import can say so.
#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace korvine {

/// Each character that Windows-1252 lacks is replaced: a letter with marks by the letter without them, where that
/// one fits ("Ō" by "O"), anything else by "_".
QString InWindows1252(const QString& testo);

/// A name of its own that fits `larghezza` characters: the name itself when it does and is not in use. One too long
/// keeps its end of figures and separators, the number that tells it from its siblings, and loses the letters before
/// it; one in use gets "~2", "~3"... in front of that end. Nothing when no such name fits.
std::optional<QString> NomeCheEntra(const QString& nome, int larghezza,
                                    const std::function<bool(const QString&)>& inUso);

/// What an import changed, and how, for its report.
class NomiCambiati {
public:
    void Conta(const QString& prima, const QString& dopo);
    int Numero() const { return m_numero; }
    /// Empty when nothing changed.
    QString Resoconto() const;

private:
    int m_numero = 0;
    QString m_prima, m_dopo;
};

} // namespace korvine
