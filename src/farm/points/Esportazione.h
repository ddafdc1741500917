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

/// Every height field is written, and an unknown height as 0: other programs count on both.
Risultato<QStringList> RigheEsportazione(const Tabella& punti, const OpzioniEsportazione& opzioni);
Esito EsportaPunti(const Tabella& punti, const QString& file, const OpzioniEsportazione& opzioni);

} // namespace korvine
