// The window in which a user watches one field machine from the desk and changes its settings.
#pragma once

namespace korvine {

/// Shows the telecontrol window modally; it logs in, keeps the machine's files fresh and shows them.
void MostraTelecontrollo();

} // namespace korvine
