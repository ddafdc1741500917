// The way into the GPS section.
#pragma once

namespace korvine {

/// Asks for the receiver, guides and records until the user leaves, then draws the outline of the job's points.
void MostraSezioneGPS();

void RegistraComandiGps();

} // namespace korvine
