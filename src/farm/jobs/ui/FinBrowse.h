// The browser that shows, edits and prints any dBASE table.
#pragma once

namespace korvine {

/// Asks for a file and opens the browser on it.
void ApriDatabase();

} // namespace korvine
