// Between the two ways to fail: throwing an `Errore` and answering with an `Esito`.
#pragma once

#include "platform/Esito.h"

namespace korvine {

/// Throws the reason of a failure.
inline void Esigi(const Esito& esito)
{
    if (!esito)
        throw Errore(esito.Motivo());
}

/// Runs the action and answers with the `Errore` that it throws, if any.
Esito Tenta(const auto& azione)
{
    try {
        azione();
        return {};
    } catch (const Errore& errore) {
        return errore;
    }
}

} // namespace korvine
