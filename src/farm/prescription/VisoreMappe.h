// The round trip through the map viewer, an outside program: the job's points go out, and points and a picture of the
// map may come back.
#pragma once

#include "geometry/Datum.h"

namespace korvine {

class FileIni;

/// Makes the picture that the viewer's answers describe the drawing's only one. A failure is shown, and changes
/// nothing.
bool PosaImmagineMappa(const FileIni& risposte, const FusoUTM& fuso);

/// Returns at once: the answers are taken when the viewer ends. A viewer that an earlier call started is closed.
/// Nothing happens when the viewer is not installed.
void ApriVisoreMappe();

} // namespace korvine
