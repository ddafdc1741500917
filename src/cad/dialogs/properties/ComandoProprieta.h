// LISTA: shows the selected entities one after another, each in the property form of its kind.
#pragma once

namespace korvine {

/// Also fills the hook through which a new attribute definition gets its tag.
void RegistraComandoProprieta();

} // namespace korvine
