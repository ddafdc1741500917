// What the editor does to the current job's open points table as a whole, and the colours of its cells.
#pragma once

#include "farm/points/ImpostazioniEditor.h"

#include <QStringList>

namespace korvine {

class Tabella;

/// Names the points with a known first height `prefisso` + 1, 2..., in the segments and triangles too. A name that
/// another point keeps is passed over.
Esito RinumeraPunti(Tabella& punti, const QString& prefisso);

/// The texts of a field that are not blank, in the order of the table.
QStringList ValoriDelCampo(const Tabella& punti, const QString& campo);
/// Marks as found the records whose field equals the value, blanks and case apart, and clears every other mark.
/// Without a value it only clears.
Esito MarcaPuntiTrovati(Tabella& punti, const QString& campo, const std::optional<QString>& valore);

/// Whether the cell is an unknown height, or the note of one.
bool CellaSconosciuta(const Tabella& punti, int record, int campo);
/// By the fault that the check found in the row, else by the ranges, else by the mark of the search.
std::optional<Colore> ColoreCella(const Tabella& punti, int record, int campo, const ColoriPunti& colori);

} // namespace korvine
