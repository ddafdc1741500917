// What low folders need of higher ones. The shell fills these hooks; an empty one is skipped.
#pragma once

#include "geometry/Rettangolo.h"

#include <functional>

class QString;

namespace korvine {

class Tela;

struct AgganciProgramma {
    // Passes of a regeneration, over a canvas that shows `Vista`. What changes them calls `RigeneraDisegno`.
    std::function<void(Tela&)> DisegnaImmagini;
    /// The highlights and grips of the selected entities. A change of selection needs no call.
    std::function<void(Tela&)> EvidenziaSelezione;
    std::function<void(Tela&)> DisegnaGriglia;

    /// The box around the placed images, with or without the hidden ones; empty when there are none.
    std::function<Rettangolo(bool ancheNascoste)> IngombroImmagini;

    /// The text editor, maximised, on a file.
    std::function<void(const QString&)> EditaFileTesto;

    /// Opens the quick menu at the pointer.
    std::function<void()> MostraMenuRapido;

    /// The property editor, on the selected entities.
    std::function<void()> EditaProprietaSelezione;

    /// Adds the current job's centre pivots to its plan.
    std::function<void()> DisegnaPivot;
};

inline AgganciProgramma Agganci;

} // namespace korvine
