// The copies of a job's tables that let a window's Annulla take back everything done in it.
#pragma once

#include "farm/jobs/Lavoro.h"
#include "farm/jobs/RecordLavoro.h"

#include <vector>

namespace korvine {

/// The copies lie in the temporary folder: that of "VIGNA.krw" is "VIGNA.olw".
class RiservaLavoro {
public:
    /// Of the current job, which it goes on meaning. `suffisso`, after the job's name, keeps two windows' copies apart.
    static Risultato<RiservaLavoro> Crea(const std::vector<FileDi>& tabelle, const QString& suffisso = {});

    /// Keeps the changes, and drops the copies.
    void Conferma() const;
    /// Puts back the tables, which must be closed, and the labels of the height fields and the outline's measures; a
    /// table that was not there is removed. A copy that cannot be put back is kept, and the reason names it.
    Esito Ripristina() const;

private:
    struct Copia {
        QString Originale;
        QString Riserva;
        bool Esisteva;
    };

    static Esito Rimetti(const Copia& copia);
    Esito RimettiScheda() const;

    QString m_lavoro;
    std::vector<Copia> m_copie;
    /// What a change of the points alters in the job's archive record.
    std::optional<SchedaLavoro> m_scheda;
};

} // namespace korvine
