// What the commands that act on a selection share.
#pragma once

#include "cad/core/Comando.h"

#include <span>
#include <vector>

namespace korvine {

enum class ConCongelate : bool { No, Si };

/// The heads of the selected entities, in list order.
std::vector<int> TesteSelezionate(ConCongelate congelate = ConCongelate::No);

/// Removes the entities that new ones have replaced, and deselects all the others.
void RimuoviSostituite(std::span<const int> teste, Timbro timbro);

} // namespace korvine
