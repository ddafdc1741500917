// Surveys of the handheld and of the GPS product (.vgp) as new jobs.
#pragma once

#include "platform/Esito.h"

#include <optional>

namespace korvine {

enum class ModoVgp {
    Area = 1,   ///< The file's east and north, in a closed outline.
    Strada = 2, ///< The same, in an open line.
    LatLong     ///< Coordinates from latitude and longitude, in a closed outline.
};

/// Makes a new job, which becomes current, and gives the number of its points; nothing when the user cancels the
/// question for a zone that the file gives wrong, and then no job is made. The job takes the file's name unless
/// `lavoro` gives another.
Risultato<std::optional<int>> ImportaLavoroVGP(const QString& file, ModoVgp modo, const QString& lavoro = {});

/// Asks for a file and imports it. False when there is no new job.
bool ChiediImportaVGP(ModoVgp modo);

} // namespace korvine
