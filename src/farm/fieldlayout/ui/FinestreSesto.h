// The planting layout's windows: the layout itself, with its reference points, and the end posts.
#pragma once

namespace korvine {

/// Starts afresh from the saved settings, with no reference point picked.
void MostraFinCreaSesto();
/// Starts with no head line picked.
void MostraFinPaliTestata();

void RegistraPassiPaliTestata();

} // namespace korvine
