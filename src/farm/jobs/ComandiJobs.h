// The commands and menu items of this folder.
#pragma once

namespace korvine {

void RegistraComandiJobs();

} // namespace korvine
