// Leaving the current drawing, and starting a new one from a prototype.
#pragma once

namespace korvine {

enum class ModoPrototipo {
    Avvio = 0, ///< The CAD prototype, unless the settings say to ask for one.
    Nuovo = 1, ///< The CAD prototype, or the one that the user is asked for.
    Vuoto = 2,
    Prototipo1 = 3, ///< For job plans.
    Prototipo2 = 4,
    Prototipo3 = 5,
};

/// Offers to save a modified drawing. False when it must be kept: the user cancelled, or it was not saved after all.
bool ConfermaAbbandonoDisegno();

/// Leaves an empty drawing without a name or changes, with the settings and libraries read again. Asks nothing.
void AzzeraDisegno();

/// Starts a new drawing. False, with nothing changed, when the user keeps the current one.
bool CaricaPrototipo(ModoPrototipo modo);

void ComandoNuovoDisegno();

} // namespace korvine
