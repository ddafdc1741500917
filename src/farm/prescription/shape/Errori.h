// The failures of the shape model and of its files.
#pragma once

#include "platform/Esito.h"

namespace korvine {

/// These texts are English in every language.
inline Errore ErroreGeo(const QString& motivo)
{
    return Errore(motivo);
}

/// Gives the index back, or throws `Errore` when the list has no such item.
inline int IndiceVerificato(int indice, std::size_t quanti)
{
    constexpr int limite = (1 << 26) - 1;
    if (indice < 0 || indice >= limite)
        throw ErroreGeo("Array size out of allowed range of 0 to 1.6 x 10^7");
    if (std::size_t(indice) >= quanti)
        throw ErroreGeo("Requested item exceeds array bounds.");
    return indice;
}

} // namespace korvine
