// COMPUTO SESTO D'IMPIANTO: the dialog that counts the plants and posts between the surveyed row ends.
#pragma once

namespace korvine {

/// Offers first to delete the layout limits, which the count does not expect.
void MostraComputoSesto();

} // namespace korvine
