// A job's points as a text file: plain columns, or the point section that the handheld programs read.
#pragma once

#include "platform/Esito.h"

#include <QStringList>

namespace korvine {

class Tabella;

enum class FormatoEsportazione { SenzaNome = 0, ConNome = 1, Palmare };

struct OpzioniEsportazione {
    FormatoEsportazione Formato = FormatoEsportazione::SenzaNome;
    bool Generici = false;
    bool Pivot = false;
    bool Sesto = false;
};

struct PuntiEsportati {
    QStringList Righe;
    /// What had to change in the notes, for the user; empty when nothing did.
    QString Cambiati;
};

/// Every height field is written, and an unknown height as 0: other programs count on both. A name that holds the
/// handheld file's separator, or a line break, refuses the export with a message that names it; a plain file quotes
/// a name with a comma or a quote.
Risultato<PuntiEsportati> RigheEsportazione(const Tabella& punti, const OpzioniEsportazione& opzioni);
/// Gives what `PuntiEsportati::Cambiati` says. Nothing is written when the export is refused.
Risultato<QString> EsportaPunti(const Tabella& punti, const QString& file, const OpzioniEsportazione& opzioni);

} // namespace korvine
