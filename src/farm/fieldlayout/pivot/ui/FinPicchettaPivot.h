// The dialog that adds the stake-out points of every pivot to the job.
#pragma once

namespace korvine {

void MostraPicchettaPivot();

} // namespace korvine
