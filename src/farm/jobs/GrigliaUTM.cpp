#include "farm/jobs/GrigliaUTM.h"

#include "platform/Esito.h"
#include "platform/Testo.h"

#include <cmath>

namespace korvine {

namespace {

/// Half a zone and the whole of the next one, either side of the axis: the neighbours' far borders.
constexpr double PortataGriglia = 9 / GradiPerRadiante * (1 + 1e-12);

} // namespace

bool GradiValidi(Punto2D gradi)
{
    return std::abs(gradi.X) <= 180 + TolleranzaGradi && std::abs(gradi.Y) <= 90 + TolleranzaGradi;
}

Punto2D GradiNelMondo(Punto2D gradi)
{
    return {std::clamp(gradi.X, -180.0, 180.0), std::clamp(gradi.Y, -90.0, 90.0)};
}

bool NellaGrigliaUTM(Punto2D gradi)
{
    return GradiValidi(gradi) && gradi.Y <= 84 && gradi.Y >= -80;
}

bool NellaPortataDelFuso(Punto2D gradi, int zona)
{
    return NellaGrigliaUTM(gradi) && std::abs(std::remainder(gradi.X / GradiPerRadiante - MeridianoCentraleZona(zona),
                                                             AngoloGiro)) <= PortataGriglia;
}

Punto2D ConvertiGradiInUTM(Punto2D gradi, GrigliaUTM& griglia)
{
    if (!GradiValidi(gradi))
        throw Errore(TraduciStringa(
            "Il file contiene punti di latitudine o longitudine non valida: non è stato importato nulla"));
    gradi = GradiNelMondo(gradi);
    if (!NellaGrigliaUTM(gradi))
        throw Errore(TraduciStringa(
            "Il file contiene punti oltre 84° N o 80° S, fuori dalla griglia UTM: non è stato importato nulla"));
    const Punto2D radianti = gradi / GradiPerRadiante;
    if (griglia.Zona == -1)
        griglia.Zona = ZonaUTMDaLongitudine(radianti.X);
    // A field on the border of two zones lies in both: the grid reaches the far side of each neighbour, as far west
    // as east of its axis, and round the world.
    if (!NellaPortataDelFuso(gradi, griglia.Zona))
        throw Errore(TraduciFormato(
            "Il file contiene punti lontani più di un fuso dal fuso %d: non è stato importato nulla", griglia.Zona));
    // Across the equator a point keeps the grid's hemisphere, as PROJ puts it: a northern grid's point a little to
    // the south has a small negative northing, a southern grid's one a little to the north passes 10,000,000.
    if (!griglia.Sud)
        griglia.Sud = gradi.Y < 0;
    Datum datum{.Sistema = SistemaDatum::UTM,
                .Zona = griglia.Zona,
                .EmisferoSud = *griglia.Sud,
                .Latitudine = radianti.Y,
                .Longitudine = radianti.X};
    datum.GeograficheAPiane();
    return {datum.Est, datum.Nord};
}

Punto2D ConvertiUTMInGradi(Punto2D punto, const FusoUTM& fuso)
{
    const PosizioneGeografica posizione =
        UTMAGeografiche({.Zona = fuso.Zona, .Punto = ConQuota(punto, 0), .Sud = fuso.Sud});
    return Punto2D{posizione.Longitudine, posizione.Latitudine} * GradiPerRadiante;
}

} // namespace korvine
