// The part of the world that the drawing view shows, and the way between world and screen.
#pragma once

#include "geometry/Rettangolo.h"
#include "platform/Colore.h"
#include "platform/Numeri.h"

#include <vector>

namespace korvine {

/// A pixel of the view: columns grow to the right, rows downwards.
struct Pixel {
    int X = 0;
    int Y = 0;

    friend bool operator==(Pixel, Pixel) = default;
};

inline constexpr double ScalaVistaMassima = 1e11;

/// Where the view looks.
struct Inquadratura {
    double ScalaVista = 0.1; ///< World units for each pixel; always positive.
    Punto2D OrigineVista;    ///< The world point at the bottom-left pixel.

    friend bool operator==(const Inquadratura&, const Inquadratura&) = default;
};

struct StatoVista : Inquadratura {
    int LarghezzaVista = 800;
    int AltezzaVista = 600;
    std::vector<Inquadratura> StoriaZoom; ///< Newest last.

    void Inquadra(const Inquadratura& inquadratura) { Inquadratura::operator=(inquadratura); }
};

inline StatoVista Vista;

inline int MondoASchermoX(double x)
{
    return Arrotonda((x - Vista.OrigineVista.X) / Vista.ScalaVista);
}

inline int MondoASchermoY(double y)
{
    return Arrotonda(Vista.AltezzaVista - (y - Vista.OrigineVista.Y) / Vista.ScalaVista - 1);
}

inline double SchermoAMondoX(int colonna)
{
    return colonna * Vista.ScalaVista + Vista.OrigineVista.X;
}

inline double SchermoAMondoY(int riga)
{
    return (Vista.AltezzaVista - riga - 1) * Vista.ScalaVista + Vista.OrigineVista.Y;
}

inline Pixel MondoASchermo(Punto2D punto)
{
    return {MondoASchermoX(punto.X), MondoASchermoY(punto.Y)};
}

inline Punto2D SchermoAMondo(Pixel pixel)
{
    return {SchermoAMondoX(pixel.X), SchermoAMondoY(pixel.Y)};
}

/// The world rectangle in view.
Rettangolo FinestraVisibile();

/// Pushes the present view onto the zoom history.
void SalvaVista();

/// Saves the view and moves it, so that the world point `da` shows where `a` did.
void SpostaVista(Punto2D da, Punto2D a);

/// One step of `FattoreZoom` in or out, with a world point kept where it is on the screen. Beyond the limits of the
/// scale it changes nothing, and says so in a box and at the end of the last message.
void ZoomAttorno(Punto2D fisso, bool avvicina);

/// Paints the view again. Changes to the database and to `Vista` show without it; a changed setting needs it.
void RigeneraDisegno();

/// A colour with "by layer" resolved. One that reaches here as "by block" has no block, and goes by layer too.
Colore ColoreEffettivo(Colore colore, int layer);

/// The colour to draw with on `sfondo`: black or white in place of one that would not show.
constexpr Colore ColoreVisibile(Colore colore, Colore sfondo)
{
    return colore != sfondo ? colore : sfondo == Nero ? Bianco : Nero;
}

} // namespace korvine
