/*
 * Sorts a group that the reader has skipped into a loss worth counting or noise. Structural codes
 * drop out first, then some codes get a test or a counter of their own, and the rest are compared
 * with a default.
 */
#include "cad/drawingfiles/NonLettiDXF.h"

#include "platform/Conversioni.h"

namespace korvine {
namespace {

bool GruppoDiStruttura(int codice)
{
    constexpr int FineDatiEstesi = 1071;
    // 1001 stays outside the range so that the switch below can count it: an application's name
    // followed by twenty values coded 1000 to 1071 adds one, not twenty-one.
    return codice == 5 || codice == 100 || codice == 102 || codice == 105 || codice == 999 ||
           (codice >= 320 && codice <= 369) || (codice >= 390 && codice <= 399) || codice == 480 || codice == 481 ||
           (codice >= 1000 && codice <= FineDatiEstesi && codice != 1001);
}

} // namespace

bool ValorePredefinito(const LettoreGruppi& gruppi, double predefinito)
{
    const std::string_view valore = gruppi.Valore();
    if (valore.empty())
        return true;
    const std::optional<double> numero = LeggiRealeAscii(valore);
    return numero && *numero == predefinito;
}

void ContaNonLetto(const LettoreGruppi& gruppi, TralasciatiDXF& tralasciati, double predefinito)
{
    const int codice = gruppi.Codice();
    if (GruppoDiStruttura(codice))
        return;
    switch (codice) {
    case 1001: tralasciati.Conta(ProprietaDXF::DatoEsteso); return;
    case 370: {
        // By layer on an entity, the default weight on a layer.
        constexpr double DaLayer = -1;
        constexpr double PerDefinizione = -3;
        if (!ValorePredefinito(gruppi, DaLayer) && !ValorePredefinito(gruppi, PerDefinizione))
            tralasciati.Conta(ProprietaDXF::SpessoreLinea);
        return;
    }
    case 48:
        if (!ValorePredefinito(gruppi, 1))
            tralasciati.Conta(ProprietaDXF::ScalaTipoLinea);
        return;
    case 6:
        if (!gruppi.Vale("BYLAYER"))
            tralasciati.Conta(ProprietaDXF::Altre);
        return;
    // Overrides the caller's default. With 0 for the other two axes, an extrusion of 0, 0, 1
    // counts nothing, while 0, 0, -1 counts once, for this group.
    case 230: predefinito = 1; break; // the z of an extrusion
    default: break;
    }
    if (!ValorePredefinito(gruppi, predefinito))
        tralasciati.Conta(ProprietaDXF::Altre);
}

} // namespace korvine
