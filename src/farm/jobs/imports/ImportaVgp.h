// Surveys of the handheld and of the GPS product (.vgp) as new jobs.
#pragma once

#include "platform/Esito.h"

namespace korvine {

enum class ModoVgp {
    Area = 1,   ///< The file's east and north, in a closed outline.
    Strada = 2, ///< The same, in an open line.
    LatLong     ///< Coordinates from latitude and longitude, in a closed outline.
};

/// Makes a new job, which becomes current, and gives the number of its points. The job takes the file's name unless
/// `lavoro` gives another.
Risultato<int> ImportaLavoroVGP(const QString& file, ModoVgp modo, const QString& lavoro = {});

/// Asks for a file and imports it. False when there is no new job.
bool ChiediImportaVGP(ModoVgp modo);

} // namespace korvine
