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

} // namespace korvine
