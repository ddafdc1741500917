// The graphic steps of the contour editor: a segment between two plotted points, and the deletion of picked lines.
#pragma once

namespace korvine {

void AvviaAggiuntaContorni();
void AvviaEliminazioneContorni();
void RegistraComandiContorni();

} // namespace korvine
