// The work of a job that the guidance system recorded: a filled swath along each pass, and the operator's marks.
#pragma once

#include <QString>

namespace korvine {

/// Adds to the drawing and leaves the view alone: the caller zooms when all its jobs are drawn.
void DisegnaPassateLavoro(const QString& lavoro);

} // namespace korvine
