// The commands that reach layers through their entities: freeze them, colour them, move entities between them.
#pragma once

namespace korvine {

void RegistraComandiLayer();

} // namespace korvine
