// The job file that the guidance system returns from the field (.dvw), read into plain values.
#pragma once

#include "farm/jobs/RecordLavoro.h"
#include "platform/Esito.h"

namespace korvine {

struct ContenutoGuida {
    /// What the header and the times of the track say; name, date, colour and import type are left empty.
    SchedaLavoro Scheda;
    /// The thinned track and the drawing records in file order, then the baler's warnings.
    std::vector<PuntoLavoro> Punti;
    int Zona = 0;            ///< 0 or less when the file gives none.
    std::optional<bool> Sud; ///< The hemisphere, where the zone names it ("33S", "33N").
    /// The RTK base, when the job is to record it.
    std::optional<Punto3D> Base;
};

/// Of each pass it keeps the ends, one point in `passo`, and the one at half the first step; of the field's boundary
/// (pass -1), every point where it turns as well. Throws `Errore`, naming the line, for a bad number.
ContenutoGuida AnalizzaFileGuida(const QStringList& righe, int passo);

Risultato<ContenutoGuida> LeggiFileGuida(const QString& file, int passo);

/// The section sign that parts the fields of a file written on a Chinese system: its two bytes in that code page, as
/// they read in Windows-1252.
inline const QString ParagrafoCinese = QStringLiteral("¡ì");
/// Whether a track line parts its fields with `ParagrafoCinese`. A "§" may stand in such a line too, as the second
/// byte of a Chinese letter ("围" of a fence): the sign that comes more often is the separator.
bool RigaCinese(QStringView riga);
/// A text of such a file as it reads in the Chinese code page. Windows-1252 gave each byte a character of its own, so
/// the bytes come back whole; a text that holds another letter was never read so, and stays.
QString TestoCinese(const QString& testo);

} // namespace korvine
