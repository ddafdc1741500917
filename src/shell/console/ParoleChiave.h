// The maintenance keywords of the command line, which switch settings that no window offers.
#pragma once

#include <QString>

namespace korvine {

/// Acts on the first keyword that a confirmed line holds, and tells whether it held one.
bool EseguiParolaChiave(const QString& riga);

} // namespace korvine
