// The window in which a user watches one field machine from the desk and changes its settings.
#pragma once

namespace korvine {

/// Shows the telecontrol window modally; it logs in, keeps the machine's files fresh and shows them. With
/// `ultimaFinestra` the program ends when it closes, and so would a change to a machine's settings not yet sent.
void MostraTelecontrollo(bool ultimaFinestra = false);

/// Whether the program may end: a change to a machine's settings that has not been sent asks first.
bool ConfermaUscitaTelecontrollo();

} // namespace korvine
