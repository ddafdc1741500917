// The fill that new hatches, areas and 3D faces get.
#pragma once

#include "cad/core/Database.h"
#include "cad/core/Ucs.h"
#include "cad/entities/Aree.h"

namespace korvine {

/// The current pattern, colour and scale, turned with the UCS.
inline Campitura CampituraCorrente()
{
    return {.Modello = Database.TratteggioCorrente,
            .Tinta = Database.ColoreCorrente,
            .Scala = Impostazioni.ScalaTratteggio,
            .Angolo = ConvertiUcsAngolo(VersoUcs::AMondo, 0)};
}

} // namespace korvine
