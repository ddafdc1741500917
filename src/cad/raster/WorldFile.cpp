/*
 * Translates between the six numbers of a world file and the scale, rotation and origin of an
 * image. `AnalizzaWorldFile` turns the lines into steps and a point, `PosaConWorldFile` places the
 * image by them, and `RigheWorldFile` does the reverse. A usual world file gives the centre of the
 * upper left pixel while the image starts from its lower left corner, so both directions go
 * through `CentroPrimoPixel`. That needs the bitmap's height, hence a picture that is already
 * loaded.
 */
#include "cad/raster/WorldFile.h"

#include "geometry/Angoli.h"
#include "platform/Conversioni.h"
#include "platform/Traduttore.h"

#include <QRegularExpression>

namespace korvine {
namespace {

/// How far a corner may lie from where the world file puts it, in pixels.
constexpr double ScartoAmmesso = 0.1;

Punto2D CentroPrimoPixel(const InfoImmagini& immagine)
{
    // `NelMondo` counts upwards from the bottom of the picture, so the middle of the top row is at
    // the height less 0.5.
    return immagine.NelMondo({0.5, immagine.Bitmap.height() - 0.5});
}

bool FormaPrecedente(const QStringList& righe)
{
    static const QRegularExpression dodiciDecimali(R"(\.\d{12}\s*$)");
    // Both signs must be present: a second number larger than the first, and exactly twelve
    // decimals at the end of the first, fourth, fifth and sixth lines. The caller must have made
    // sure that there are six.
    return std::abs(ConvertiReale(righe[1])) > std::abs(ConvertiReale(righe[0])) &&
           std::ranges::all_of(std::array{0, 3, 4, 5}, [&](int i) { return righe[i].contains(dodiciDecimali); });
}

/// A scale in degrees keeps its digits.
QString TestoEsatto(double valore)
{
    // Aims at 15 significant digits, with 10 to 24 decimals. 0.00002 has -4 whole digits and gets
    // 19 decimals; 4500000.5 has 7 and gets 10 rather than 8.
    const int cifreIntere = valore == 0 ? 0 : int(std::floor(std::log10(std::abs(valore)))) + 1;
    return TestoDecimali(valore, std::clamp(15 - cifreIntere, 10, 24));
}

} // namespace

std::optional<double> LeggiNumeroWorld(QString riga)
{
    riga = riga.trimmed();
    const qsizetype virgola = riga.indexOf(u',');
    const qsizetype punto = riga.indexOf(u'.');
    // A comma is taken as the decimal sign only if no point comes before it: "0,5" becomes "0.5",
    // while in "1.5," it stays a closing separator.
    if (virgola >= 0 && (punto < 0 || virgola < punto))
        riga[virgola] = u'.';
    // Some writers end each line with a separator; anything else after the number is a slip, not a unit.
    static const QRegularExpression numero(R"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?(?=\s*[,;]?\s*$))");
    const QRegularExpressionMatch trovato = numero.match(riga);
    bool letto = false;
    const double valore = trovato.hasMatch() ? trovato.captured().toDouble(&letto) : 0;
    return letto && std::isfinite(valore) ? std::optional(valore) : std::nullopt;
}

Risultato<WorldFile> AnalizzaWorldFile(QStringList righe, const QString& file)
{
    const Errore nonValido(TraduciFormato("Il file %s non è un world file valido", file));
    // Blank lines go first, so the line number in the message below counts only those with text.
    // Lines after the sixth are ignored.
    righe.removeIf([](const QString& riga) { return riga.trimmed().isEmpty(); });
    if (righe.size() < 6)
        return nonValido;
    std::array<double, 6> numeri;
    for (int i = 0; i < 6; ++i) {
        const std::optional<double> numero = LeggiNumeroWorld(righe[i]);
        if (!numero)
            return Errore(TraduciFormato("La riga %d del world file %s non è un numero: '%.40s'", i + 1, file,
                                         righe[i].trimmed()));
        numeri[i] = *numero;
    }
    const WorldFile world{.Colonna = {numeri[0], numeri[1]},
                          .Riga = {numeri[2], numeri[3]},
                          .Punto = {numeri[4], numeri[5]},
                          .Precedente = FormaPrecedente(righe)};
    // A step of zero would give the image a scale of zero.
    if (world.Colonna == Punto2D() || world.Riga == Punto2D())
        return nonValido;
    return world;
}

Esito PosaConWorldFile(InfoImmagini& immagine, const WorldFile& world, const QString& file)
{
    // In this form the numbers are taken directly as scales and origin, without the shift from the
    // pixel's centre or the check of the corners. A negative angle is raised by half a turn.
    if (world.Precedente) {
        const double angolo = std::atan2(world.Colonna.Y, std::abs(world.Colonna.X));
        immagine.Scala = {world.Colonna.X, -world.Riga.Y};
        immagine.Rotation = (angolo < 0 ? angolo + PiGreco : angolo) * FattoreRotazione;
        immagine.Origine = world.Punto;
        return {};
    }
    immagine.Scala = {Lunghezza(world.Colonna), Lunghezza(world.Riga)};
    // The direction of the picture's upward side, a quarter turn to the left of the step along a
    // row. A step of (2, 0) gives 90 degrees and a horizontal scale of 2.
    immagine.Rotation = NormalizzaAngolo(std::atan2(world.Colonna.X, -world.Colonna.Y)) * FattoreRotazione;
    // With the origin at zero, `CentroPrimoPixel` gives just the offset of that centre from the
    // corner, which is then taken from the file's point. Scale and rotation must already be set.
    immagine.Origine = {};
    immagine.Origine = world.Punto - CentroPrimoPixel(immagine);

    // The record has the column's direction and both lengths; the row must be where they put it.
    const double larghezza = immagine.Bitmap.width();
    const double altezza = immagine.Bitmap.height();
    double scarto = 0;
    for (const Punto2D angolo : {Punto2D{0, 0}, {larghezza, 0}, {0, altezza}, {larghezza, altezza}}) {
        // Corners are counted from the upper left, and the 0.5 is there because the file's point
        // is a pixel's centre. `NelMondo` wants the height from the bottom, hence the subtraction
        // on the next line.
        const Punto2D nelFile = world.Punto + world.Colonna * (angolo.X - 0.5) + world.Riga * (angolo.Y - 0.5);
        scarto = std::max(scarto, CalcolaDistanza(nelFile, immagine.NelMondo({angolo.X, altezza - angolo.Y})));
    }
    // The limit follows the smaller side of a pixel: 0.05 for pixels of 0.5. When an error is
    // returned below, `immagine` already has the new placing.
    if (scarto <= ScartoAmmesso * std::min(immagine.Scala.X, immagine.Scala.Y))
        return {};
    // Going right and then down is a clockwise turn, which gives a negative product; a positive
    // one means a mirrored picture.
    if (ProdottoVettoriale(world.Colonna, world.Riga) > 0)
        return Errore(TraduciFormato("Il world file %s ribalta l'immagine, che si può solo ruotare e scalare", file));
    return Errore(TraduciFormato(
        "Il world file %s inclina l'immagine: i suoi pixel non hanno gli angoli retti, e un'immagine si può solo "
        "ruotare e scalare",
        file));
}

QStringList RigheWorldFile(const InfoImmagini& immagine)
{
    // A picture that is not turned has steps of exactly nothing across, which the sine and cosine miss by a trifle.
    const auto passo = [](Punto2D verso, double scala) {
        // Done on the unit direction, before scaling, so that a very small scale is not mistaken
        // for a rounding error.
        for (double* parte : {&verso.X, &verso.Y})
            if (std::abs(*parte) < 1e-12)
                *parte = 0;
        return verso * scala;
    };
    QStringList righe;
    // The upward direction is multiplied by a negative scale because the file's second step goes
    // down a row.
    for (const Punto2D coppia : {passo(immagine.VersoDestra(), immagine.Scala.X),
                                 passo(immagine.VersoAlto(), -immagine.Scala.Y), CentroPrimoPixel(immagine)})
        righe << TestoEsatto(coppia.X) << TestoEsatto(coppia.Y);
    return righe;
}

} // namespace korvine
