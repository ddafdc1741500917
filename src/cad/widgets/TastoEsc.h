// Lets a long job that does not return to the event loop notice the Esc key.
#pragma once

namespace korvine {

/// Whether Esc was pressed since the last call; any other input meanwhile is dropped. Cheap enough to call for every
/// item: the events are looked at a few dozen times a second.
bool EscPremuto();

} // namespace korvine
