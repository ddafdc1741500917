// The six lines of a world file, and how an image lies by them.
#pragma once

#include "cad/raster/Immagini.h"
#include "platform/Esito.h"

#include <QStringList>

namespace korvine {

/// What a world file says, in its own terms.
struct WorldFile {
    Punto2D Colonna; ///< Lines 1 and 2: the step to the next pixel of a row.
    Punto2D Riga;    ///< Lines 3 and 4: the step to the pixel below.
    Punto2D Punto;   ///< Lines 5 and 6: the centre of the top left pixel.
    /// Written by earlier versions: the scales, their tangents and the image's origin, with twelve decimals.
    bool Precedente = false;
};

/// The number that a line holds: a "," before any "." is the decimal mark, and one separator may end the line
/// ("0,5" and "0.5," give 0.5); a line with anything else after its number ("5O0000", "1,000.5") holds none.
std::optional<double> LeggiNumeroWorld(QString riga);

/// The first six lines of `file` that are not blank, when each is a number and neither step is nothing; otherwise
/// why not, naming the line that is no number.
Risultato<WorldFile> AnalizzaWorldFile(QStringList righe, const QString& file);

/// Places the image, whose picture is loaded, as the world file `file` says; or says why its record cannot: it only
/// turns and scales a picture, so a world file whose pixel axes are not at right angles, or that mirrors the
/// picture, is refused.
Esito PosaConWorldFile(InfoImmagini& immagine, const WorldFile& world, const QString& file);

/// Ten decimals, or fifteen significant digits where that takes more.
QStringList RigheWorldFile(const InfoImmagini& immagine);

} // namespace korvine
