// The round trip through the map viewer, an outside program: the job's points go out, and points and a picture of the
// map may come back.
#pragma once

namespace korvine {

/// Returns at once: the answers are taken when the viewer ends. A viewer that an earlier call started is closed.
/// Nothing happens when the viewer is not installed.
void ApriVisoreMappe();

} // namespace korvine
