// The dealer's access to the machines, through the outside program Dorlith in the program folder.
#pragma once

namespace korvine {

/// Unpacks the dealer's table, runs Dorlith to its end, and deletes the table. False when Dorlith is not installed,
/// which the user has been told.
bool MostraAccessoRivenditore();

/// Starts Dorlith beside the main window, if it is installed.
void AvviaDorlith();

} // namespace korvine
