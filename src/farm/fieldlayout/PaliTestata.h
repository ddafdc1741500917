// End posts where the rows of a planting layout meet the field contour and the layout limits, the head lines that
// join them, and the tie rods that anchor the limits.
#pragma once
#include "farm/fieldlayout/ImpostazioniSesto.h"
#include "farm/fieldlayout/Sesto.h"

#include <span>

namespace korvine {

/// The head lines that the user picked; none means that every side of both outlines is a head side.
inline std::vector<Segmento> LineeTestata;
/// The job on which they were picked.
inline QString LavoroLineeTestata;
/// Those picked on the current job: another job's are none of its sides.
std::span<const Segmento> LineeTestataLavoro();

struct ContorniTestata {
    CPolig Contorno; ///< The field's.
    CPolig Limiti;   ///< The layout's limits; may be empty.
};

/// One pass over the rows of `righe`, rebuilt as they are or turned: the end posts and head lines go to `sesto`,
/// in groups numbered from `gruppo` on.
void CalcolaPaliTestata(CCreaSesto& sesto, const CCreaSesto& righe, const ContorniTestata& contorni,
                        std::span<const Segmento> linee, bool perpendicolare, bool trasversali, int& gruppo);

/// The tie rods of the limits' sides that carry end posts, where those sides, prolonged, meet the contour: each
/// crosses no other side of the limits and lies wholly inside the field.
void CalcolaTiranti(CCreaSesto& sesto, const ContorniTestata& contorni, int& gruppo);

/// All end posts of the job's layout rebuilt from its settings and `testata`, into `sesto`; drawn with `disegna`.
/// `Nessuno` when the job has no layout to rebuild.
EsitoSesto CalcolaPaliTestataTiranti(CCreaSesto& sesto, bool disegna, const ImpostazioniTestata& testata);

/// Draws the end posts and their lines of a computed layout on "PP_POLE" and "PP_LINE".
void DisegnaPaliTestata(const CCreaSesto& sesto);

/// Stores the end posts as points "PALO TT" of the current job in place of the earlier ones, first deleting the
/// layout's posts that lie nearer than `distanzaMinima` to one of them; all in one change.
Esito SalvaPaliTestataTiranti(const CCreaSesto& sesto, double distanzaMinima);

/// False as well when the points cannot be read.
bool EsistonoPaliTestataTiranti();
Esito EliminaPaliTestataTiranti();

/// Computes and draws the end posts from the window's settings and, if the user wants, stores them with those
/// settings and their reports.
void CreaPaliTestataTiranti();
/// Draws those of the job's settings, and stores nothing.
void DisegnaPaliTestataTiranti();
/// The menu item that deletes them, after a question.
void CancellaPaliTestataTiranti();

} // namespace korvine
