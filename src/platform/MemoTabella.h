// The memo file beside a dBASE table: the texts and pictures that its memo fields point to, in the .dbt of dBASE
// (III: blocks of 512 bytes up to an end mark; IV: blocks that say their length) or the .fpt of FoxPro.
#pragma once

#include "platform/Tabella.h"

#include <QByteArray>

namespace korvine {

class FileMemo {
public:
    /// The memo file that a table would have, by the version byte of its header: its name in the case found on
    /// disk, or as the table's own extension is written when there is none.
    static QString PercorsoMemo(const QString& tabella, quint8 versione);
    /// Nothing for bytes too few to be a memo file.
    static std::optional<FileMemo> Da(QByteArray byte, quint8 versione);

    /// The text of a memo field's cell, in the table's code page; a picture or other binary data is described by
    /// its size. Empty for no memo, and for a reference beyond the file.
    QString Testo(const Campo& campo, std::string_view cella, const PaginaCodici& pagina) const;
    /// Whether the memo that a cell names is in the file whole: false for one that a file cut short has lost, in
    /// whole or in part.
    bool Intero(const Campo& campo, std::string_view cella) const;

private:
    enum class Formato { DBase3, DBase4, FoxPro };

    std::optional<qint64> Blocco(const Campo& campo, std::string_view cella) const;
    QByteArrayView Contenuto(qint64 blocco, bool& testo) const;

    QByteArray m_byte;
    Formato m_formato = Formato::DBase3;
    int m_lunghezzaBlocco = 512;
};

} // namespace korvine
