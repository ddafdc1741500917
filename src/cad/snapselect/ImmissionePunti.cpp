/*
 * Turns clicks and typed lines into world points. A click passes through ortho first and object
 * snap second, while a typed line goes to PuntoDigitato instead; PassiConPunto sends both results
 * to the one function that a command gives it.
 */
#include "cad/snapselect/ImmissionePunti.h"

#include "cad/core/Coordinate.h"
#include "cad/core/Impostazioni.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Ucs.h"
#include "cad/snapselect/Osnap.h"

namespace korvine {

Punto3D PuntoDelClic(Punto2D clic, ConPerpendicolare perpendicolare)
{
    // A step of -1 keeps the perpendicular snap out even when the command is past its first point.
    return ApplicaOsnap(perpendicolare == ConPerpendicolare::Si ? StatoComando.Passo : -1, PuntoDellElastico(clic));
}

Punto2D PuntoDellElastico(Punto2D puntatore)
{
    return Impostazioni.ModoOrto ? ApplicaOrto(puntatore, StatoComando.PuntoAncora.XY()) : puntatore;
}

PassiComando PassiConPunto(std::function<void(const Punto3D&)> accetta, PassiComando passi,
                           ConPerpendicolare perpendicolare)
{
    if (!passi.Clic)
        passi.Clic = [=](Punto2D clic) { accetta(PuntoDelClic(clic, perpendicolare)); };
    if (!passi.Tastiera)
        passi.Tastiera = [=](const QString& riga) {
            if (const auto punto = PuntoDigitato(riga))
                accetta(*punto);
        };
    return passi;
}

void ScriviPuntoERichiesta(const Punto3D& punto, const QString& richiesta)
{
    ScriviCoordinate(punto);
    CompletaMessaggio("- " + richiesta);
}

Punto2D ApplicaOrto(Punto2D punto, Punto2D base)
{
    if ((StatoComando.Codice != Comando::Linea && StatoComando.Codice != Comando::Polilinea) || StatoComando.Passo <= 0)
        return punto;
    // Brings the rotation between -45 and 45 degrees, so that asseX is the axis closer to the
    // horizontal: 100 degrees become 10, with the same two lines through the base.
    const Punto2D asseX = Versore(std::remainder(RotazioneUcs(), AngoloRetto));
    const Punto2D asseY = Perpendicolare(asseX);
    const double u = ProdottoScalare(punto - base, asseX);
    const double v = ProdottoScalare(punto - base, asseY);
    // An exact diagonal goes to the axis that follows it counter-clockwise.
    const bool lungoX = std::abs(u) == std::abs(v) ? u * v < 0 : std::abs(u) > std::abs(v);
    return base + (lungoX ? asseX * u : asseY * v);
}

} // namespace korvine
