// The window that edits the colours of crops or of kinds of work.
#pragma once

#include "farm/jobs/archive/Tematismi.h"

namespace korvine {

void MostraArchivioTematismi(TipoTema tipo);

} // namespace korvine
