// Points from the text export of a handheld collector: "name;kind;east;north;height", where kind "1" is a point.
#pragma once

#include <QString>

namespace korvine {

void ImportaPuntiPalmareASCII(const QString& file);

} // namespace korvine
