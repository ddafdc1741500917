// The fixture for anything that needs a drawing.
#pragma once

#include "support/Ambiente.h"
#include "support/UtenteRegistrato.h"

#include <gmock/gmock.h>

namespace korvine {

/// A throw-away program folder with the shipped settings and libraries, an empty drawing in an 800 x 600 view, and a
/// recorded user.
class ProvaDisegno : public testing::Test {
protected:
    ProvaDisegno();

    CartellaDiProva cartella;
    UtenteRegistrato utente;
};

} // namespace korvine
