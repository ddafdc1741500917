// A job's general data as the user reads, prints and changes them.
#pragma once

#include "farm/jobs/RecordLavoro.h"
#include "platform/Esito.h"

#include <QStringList>

namespace korvine {

/// Between two times such as "08:30:00"; an end before the start is on the next day. An empty text is midnight.
/// Nothing when either is no time of day.
std::optional<int> SecondiDiLavoro(const QString& inizio, const QString& fine);
/// The same as "02:30:00", or an empty text.
QString CalcolaDurata(const QString& inizio, const QString& fine);

struct ModalitaLavoro {
    QString Descrizione;
    bool ConContorno = false;
};

/// Translates the descriptions: a report's are messages, a window's are forms.
using Traduzione = QString (*)(const QString&);

ModalitaLavoro DescriviModalitaLavoro(const QString& tipoImport, const QString& modalita,
                                      Traduzione traduci = TraduciStringa);

/// A stored measure with that many decimals; "NON CALCOLATA" stays as it is.
QString FormattaSuperficie(const QString& testo, int decimali);

/// What was measured, or reported by the machine, ready to show.
struct InfoSulLavoro {
    QString SuperficiePiana, Perimetro, Modalita, SuperficieTrattata, Passate, LarghezzaAttrezzo;
    QString Data, OraInizio, Durata, OraFine;
};

InfoSulLavoro DescriviLavoro(const SchedaLavoro& scheda, Traduzione traduci = TraduciStringa);

QStringList RapportoDatiGenerali(const SchedaLavoro& scheda);
/// Saves that report in the folder of text files and opens it in the editor.
void StampaDatiGenerali(const SchedaLavoro& scheda);

/// Stores the fields that the user can type, trimmed, in the record of the same name.
Esito SalvaDatiGenerali(const SchedaLavoro& dati);

} // namespace korvine
