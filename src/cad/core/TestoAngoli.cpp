#include "cad/core/TestoAngoli.h"

#include "cad/core/Impostazioni.h"
#include "platform/Conversioni.h"

namespace korvine {

std::optional<double> LeggiAngolo(const QString& testo)
{
    const auto valore = LeggiReale(testo);
    if (!valore)
        return std::nullopt;
    return ConvertiAngolo(ConversioneAngolo::DaUtente, *valore, Impostazioni.Angoli);
}

} // namespace korvine
