/*
 * Paints the button bar of the GPS screen and the question asked before leaving it. Both take
 * their buttons, areas included, from lists built out of the current state, so nothing about the
 * layout is kept here between frames.
 */
#include "farm/gps/Pulsanti.h"
#include "farm/gps/screen/Schermo.h"

namespace korvine {
namespace {

void DisegnaPulsanteBarra(Schermo& schermo, const TPTBtn& pulsante)
{
    const QRectF area = QRectF(pulsante.Area).adjusted(0.5, 0.5, -0.5, -0.5);
    const bool disabilitato = pulsante.Aspetto == AspettoPulsante::Disabilitato;
    schermo.Usa(disabilitato ? Grigio : Qt::black, Qt::black);
    schermo.drawRoundedRect(area, 3, 3);
    if (pulsante.Aspetto == AspettoPulsante::Attivo) {
        schermo.Usa(ConAlfa(Grigio, 150), Grigio);
        schermo.drawRoundedRect(area, 3, 3);
    }
    // The order of layers matters: the highlight of an active button lies under the icon, the pale
    // veil of a disabled one over it, and the caption comes last so that neither dims it.
    schermo.Icona(pulsante.Icona, area.center());
    if (disabilitato) {
        schermo.Usa(ConAlfa(Qt::white, 150), Argento);
        schermo.drawRoundedRect(area, 3, 3);
    }
    schermo.Etichetta(area.topLeft() + QPointF(5, 20), pulsante.Didascalia, {.Tinta = ConAlfa(Qt::red, 220)});
}

void DisegnaRiquadro(Schermo& schermo, const QRectF& area, const QColor& fondo, const QString& testo)
{
    schermo.Usa(ConAlfa(fondo, 180), Qt::black, 2);
    schermo.drawRoundedRect(area, 10, 10);
    // Black text is kept for the silver box; the coloured ones take white.
    const QColor tinta = fondo == Argento ? Qt::black : Qt::white;
    schermo.Scrivi(area.center(), testo,
                   {.Corpo = 50, .Tinta = tinta, .Allineamento = Qt::AlignCenter, .Larghezza = area.width() - 20});
}

} // namespace

void DisegnaBarraPulsanti(Schermo& schermo)
{
    schermo.fillRect(schermo.Stato.VistaGPS.AreaBarra(), Argento);
    for (const TPTBtn& pulsante : PulsantiBarra(schermo.Stato))
        DisegnaPulsanteBarra(schermo, pulsante);
}

void DisegnaBoxPulsanti(Schermo& schermo)
{
    const TViewPort& vista = schermo.Stato.VistaGPS;
    const std::vector<TPTBtn> pulsanti = PulsantiUscita(vista);
    // The question hangs above the first button, so the list must not be empty. With that button's
    // top at 300 the box runs from 200 to 290, which leaves a gap of 10.
    DisegnaRiquadro(schermo, QRectF(5, pulsanti.front().Area.top() - 100, vista.AreaMappa().width() - 10, 90), Argento,
                    TraduciStringa("Uscire dalla sezione GPS?"));
    for (const TPTBtn& pulsante : pulsanti)
        DisegnaRiquadro(schermo, pulsante.Area.adjusted(5, 0, -5, 0),
                        pulsante.Codice == CodicePulsante::Esci ? Qt::red : VerdeMedio, pulsante.Didascalia);
}

} // namespace korvine
