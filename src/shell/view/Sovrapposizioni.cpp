/*
 * Draws what follows the pointer: the full-screen crosshair, then the running command's rubber
 * band, then its translucent selection window. It reads the shared command state, view and
 * settings, and converts between pixels and world points as needed. Each figure sets its own pen,
 * since the one before leaves its own behind.
 */
#include "shell/view/Sovrapposizioni.h"

#include "cad/core/Coordinate.h"
#include "cad/core/Impostazioni.h"
#include "cad/core/Passi.h"
#include "cad/core/Ucs.h"
#include "platform/Format.h"
#include "platform/Tela.h"

namespace korvine {

namespace {

QPointF SullaTela(Pixel pixel)
{
    return QPointF(pixel.X, pixel.Y);
}

Colore ColoreInRisalto()
{
    return Impostazioni.ColoreSfondo == Nero ? Bianco : Nero;
}

/// With ortho on it leans like the UCS, whose axes ortho follows.
void DisegnaCroce(Tela& tela, QPointF centro)
{
    // Each arm is as long as the view's width plus height, so it crosses the whole view at any
    // angle: 1400 for 800 by 600, whose diagonal is 1000. Y is negated because the screen counts
    // downwards; the second arm is the first turned by a right angle.
    const Punto2D asse =
        Versore(Impostazioni.ModoOrto ? RotazioneUcs() : 0) * (Vista.LarghezzaVista + Vista.AltezzaVista);
    tela.Penna = {.Modo = ModoPenna::Inverti};
    for (const QPointF braccio : {QPointF(asse.X, -asse.Y), QPointF(asse.Y, asse.X)})
        tela.Linea(centro - braccio, centro + braccio);
}

/// Inside the top of a tall window; else above it or, at the top of the view, below.
void ScriviDimensioni(Tela& tela, const QRectF& riquadro, Punto2D lati)
{
    // A window 30 high with its top at 22 would put the text at 17, too near the edge, so it goes
    // to 19 below the bottom, at 71.
    double base = riquadro.top() - 5;
    if (riquadro.height() > 50)
        base = riquadro.top() + 19;
    else if (base < 20)
        base = riquadro.bottom() + 19;
    tela.ColoreTesto = ColoreInRisalto();
    tela.Testo({riquadro.left() + 5, base},
               Format("%s x %s", TestoCoordinata(std::abs(lati.X)), TestoCoordinata(std::abs(lati.Y))),
               {.Famiglia = "TIMES NEW ROMAN", .Altezza = 14}, 0);
}

/// Blue when dragged to the right, green to the left.
void DisegnaRettangoloTrasparente(Tela& tela, Punto2D angolo, Punto2D opposto)
{
    const auto inVista = [](Punto2D punto) {
        const Pixel p = MondoASchermo(punto);
        // Corners far away are brought to just outside the view, so their edges stay out of sight
        // and the coordinates small. The sizes written come from the world points and are not cut.
        return QPointF(std::clamp(p.X, -2, Vista.LarghezzaVista + 2), std::clamp(p.Y, -2, Vista.AltezzaVista + 2));
    };
    const QRectF riquadro = QRectF(inVista(angolo), inVista(opposto)).normalized();
    const bool versoDestra = angolo.X <= opposto.X;
    tela.RiempiPoligono(riquadro,
                        {.Tinta = versoDestra ? ColoreRgb(80, 200, 255) : ColoreRgb(200, 255, 80), .Alfa = 100});
    tela.Penna = {.Tinta = ColoreInRisalto(), .Spessore = versoDestra ? 2.0 : 1.0};
    tela.Riquadro(riquadro.topLeft(), riquadro.bottomRight());
    if (Impostazioni.MostraDimensioniSelezione)
        ScriviDimensioni(tela, riquadro, opposto - angolo);
}

} // namespace

void DisegnaSovrapposizioni(Tela& tela, Pixel puntatore, bool dentro)
{
    if (dentro && Impostazioni.CursoreATuttoSchermo)
        DisegnaCroce(tela, SullaTela(puntatore));

    const PassiComando& passi = PassiDi(StatoComando.Codice);
    const Punto2D punto = SchermoAMondo(puntatore);
    if (passi.Elastico) {
        tela.Penna = {.Tinta = ColoreInRisalto()};
        passi.Elastico(tela, punto);
    }
    // The anchor is the first corner and the pointer the opposite one, so there is a window to
    // show only at step 1.
    if (passi.Finestra && StatoComando.Passo == 1 && Impostazioni.SelezioneTrasparente)
        DisegnaRettangoloTrasparente(tela, StatoComando.PuntoAncora.XY(), punto);
}

} // namespace korvine
