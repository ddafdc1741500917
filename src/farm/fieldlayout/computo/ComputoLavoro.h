// The planting count on the current job: its row ends, its settings, the drawing and the storing of the result.
#pragma once

#include "farm/fieldlayout/computo/ComputoSesto.h"
#include "platform/Esito.h"

#include <QStringList>

namespace korvine {

enum class SceltaInizio { Primo = 0, Secondo = 1, Altro = 2 };
enum class SceltaFine { Ultimo = 0, Penultimo = 1, Altro = 2 };

/// The section [COMSESTO] of Korvine.ini. The numbers stay as typed, to be checked at confirmation.
struct ImpostazioniComputo {
    SceltaInizio Inizio = SceltaInizio::Primo;
    SceltaFine Fine = SceltaFine::Ultimo;
    QString Punto1; ///< The named first point, for `SceltaInizio::Altro`.
    QString Punto2;
    QString DistanzaPiante = "0";
    QString PianteFraPali = "0";
};

/// The named points default to the first and to the last of `nomi`.
ImpostazioniComputo LeggiImpostazioniComputo(const QStringList& nomi);
Esito SalvaImpostazioniComputo(const ImpostazioniComputo& impostazioni);

/// The job's points that the count does not make, in the order of the table: those of group "*" are left out.
Risultato<std::vector<CPalo>> EstremiLavoro();

struct RichiestaComputo {
    int Primo = 0;
    int Ultimo = 0;
    double DistanzaPiante = 0;
    int PianteFraPali = 0;
};

/// The first setting that is wrong, in the order "Primo punto non valido", "Secondo punto non valido", "Distanza non
/// valida", "Numero di viti non valido".
Risultato<RichiestaComputo> VerificaComputo(const ImpostazioniComputo& impostazioni, const std::vector<CPalo>& estremi);

/// The next name: one past the largest whole number among the row ends' names, or 1.
int PrimoNumeroComputo(const std::vector<CPalo>& estremi);

/// Rows on layer ROW, plants in green and posts in magenta on layer TREE, all generated.
void DisegnaComputo(const CCompSesto& computo);
/// Replaces the job's points of group "*" with the plants and posts, in one change; then the plan and the reports.
Esito SalvaComputoSesto(const CCompSesto& computo);

} // namespace korvine
