/*
 * Converts records to UCS figures and sums the area and lengths of contours. MisuraLati turns
 * sides into a closed run of vertices and hands it to MisuraPolilinea, which does the summing.
 * Nothing here changes a record.
 */
#include "cad/dialogs/properties/Misure.h"

#include "cad/core/Ucs.h"
#include "cad/entities/Curve.h"
#include "geometry/Archi.h"

namespace korvine {

Punto3D InUcs(const Punto3D& punto)
{
    return ConvertiUcs(VersoUcs::DaMondo, punto);
}

Ellisse EllisseInUcs(const InfoEntita& ellisse)
{
    Ellisse figura = EllisseDi(ellisse);
    // The axis end must be converted while Centro is still in world coordinates, before the next
    // line replaces it.
    const Punto2D estremo = ConvertiUcs(VersoUcs::DaMondo, figura.Centro + figura.Asse);
    figura.Centro = ConvertiUcs(VersoUcs::DaMondo, figura.Centro);
    figura.Asse = estremo - figura.Centro;
    return figura;
}

Arco ArcoInUcs(const InfoEntita& arco)
{
    const double inizio = ConvertiUcsAngolo(VersoUcs::DaMondo, arco.Angolo1);
    const double ampiezza = NormalizzaAngolo(arco.Angolo2 - arco.Angolo1);
    // Equal angles mean a full circle, not an empty arc. From 350° to 10° the sweep is 20°, so the
    // end stays above the start.
    return {InUcs(arco.P1).XY(), arco.RaggioAltezza, inizio, inizio + (ampiezza > 0 ? ampiezza : AngoloGiro)};
}

MisureContorno MisuraPolilinea(std::span<const InfoEntita> vertici)
{
    MisureContorno misure;
    for (std::size_t i = 1; i < vertici.size(); ++i) {
        const Punto2D origine = InUcs(vertici.front().P1).XY();
        const Punto3D da = InUcs(vertici[i - 1].P1);
        const Punto3D a = InUcs(vertici[i].P1);
        const Segmento corda{da.XY(), a.XY()};
        const double bulge = vertici[i - 1].Bulge();

        const double lunghezza = CalcolaLunghezzaArcoBulge(corda, bulge);
        misure.Lunghezza2D += lunghezza;
        misure.Lunghezza3D += std::hypot(lunghezza, a.Z - da.Z);
        // Triangles fanned from the first vertex; the closing side would add zero.
        misure.Area += ProdottoVettoriale(corda.Inizio - origine, corda.Fine - origine) / 2;
        if (const std::optional<Arco> arco = CalcolaArcoDaBulge(corda, bulge)) {
            const double ampiezza = CalcolaAmpiezzaArcoBulge(bulge);
            // Adds the circular segment between chord and arc, signed by the bulge. Bulge 1 on a
            // chord of 2 has radius 1 and sweep π, adding π/2.
            misure.Area += std::copysign(arco->Raggio * arco->Raggio * (ampiezza - std::sin(ampiezza)) / 2, bulge);
        }
    }
    misure.Area = std::abs(misure.Area);
    return misure;
}

MisureContorno MisuraLati(std::span<const InfoEntita> lati)
{
    std::vector<InfoEntita> vertici;
    for (const InfoEntita& lato : lati)
        vertici.push_back({.P1 = lato.P1});
    // Repeating the first corner brings the last side into the lengths.
    if (!lati.empty())
        vertici.push_back({.P1 = lati.front().P1});
    return MisuraPolilinea(vertici);
}

} // namespace korvine
