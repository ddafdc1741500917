// The windows of prescription maps and shapefiles.
#pragma once

#include <QStringList>

namespace korvine {

void MostraParametriMappePrescrizione();
void MostraMacchineMappePrescrizione();

/// In a small window that stays on top without blocking, and that later calls use again.
void MostraErroriImportazione(const QStringList& errori);

} // namespace korvine
