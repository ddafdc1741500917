// The range of each setting that a dialog edits: the dialog refuses what lies outside it, and the reader of the
// settings file takes the default in its place, so that a value typed into the file can do no more than the dialog.
#pragma once

#include "cad/core/Coordinate.h"
#include "platform/Colore.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

namespace korvine {

class FileIni;

/// A closed or open range of finite numbers; an integer range also asks for a whole number.
struct Intervallo {
    double Minimo = std::numeric_limits<double>::lowest();
    double Massimo = std::numeric_limits<double>::max();
    bool MinimoEscluso = false;
    bool MassimoEscluso = false;
    bool Intero = false;

    constexpr bool Ammette(double valore) const
    {
        return std::isfinite(valore) && (MinimoEscluso ? valore > Minimo : valore >= Minimo) &&
               (MassimoEscluso ? valore < Massimo : valore <= Massimo) && (!Intero || valore == std::floor(valore));
    }
    /// The bounds of a spin box.
    int MinimoIntero() const { return static_cast<int>(Minimo); }
    int MassimoIntero() const { return static_cast<int>(Massimo); }
};

constexpr Intervallo Interi(double minimo, double massimo = std::numeric_limits<int>::max())
{
    return {.Minimo = minimo, .Massimo = massimo, .Intero = true};
}

/// Any finite number.
inline constexpr Intervallo QualsiasiNumero{};

/// The ranges of `CAD.INI`, named after the setting that each key holds.
namespace Limiti {
inline constexpr Intervallo DecimaliCoordinate = Interi(0, 6);
inline constexpr Intervallo DecimaliAngoli = Interi(0, 6);
/// What rounds to a whole precision of 1 to 100, as the dialog's message says: one that rounds to 0 cuts a half
/// circle into two chords.
inline constexpr Intervallo PrecisioneCerchi{.Minimo = 0.5, .Massimo = 100, .MinimoEscluso = true};
inline constexpr Intervallo PrecisionePolilineeCurve = Interi(2, 9);
inline constexpr Intervallo ArrotondamentoPolilinee{
    .Minimo = 0, .Massimo = 1, .MinimoEscluso = true, .MassimoEscluso = true};
inline constexpr Intervallo IntervalloSalvataggio = Interi(1, 250);
inline constexpr Intervallo FattoreZoom{.Minimo = 1, .MinimoEscluso = true};
inline constexpr Intervallo LimiteTratteggio = Interi(1);
inline constexpr Intervallo LimiteTipoLinea = Interi(1);
inline constexpr Intervallo Scala{.Minimo = 0, .MinimoEscluso = true}; ///< of linetypes, hatches and the UCS
inline constexpr Intervallo RotazioneUcs{.Minimo = 0, .Massimo = 400}; ///< a turn in gon, the largest unit
inline constexpr Intervallo DimensioneContrassegno = Interi(6, 40);
inline constexpr Intervallo DirezioneAngoli = Interi(0, 3);
inline constexpr Intervallo Scelta = Interi(0, 1); ///< a pair of options or a check box
inline constexpr Intervallo ValoreColore = Interi(0, 0xFFFFFF);
inline constexpr Intervallo CorrezioneStampa{.Minimo = 0, .MinimoEscluso = true}; ///< per cent
/// The custom denominator of a plot: from life size to a map of a country; beyond either a sheet shows nothing.
inline constexpr Intervallo DenominatoreStampa{.Minimo = 1, .Massimo = 1e7};
inline constexpr Intervallo DimLineeStampa = Interi(0, 99);
inline constexpr Intervallo TipoPunto = Interi(0, 100);        ///< and a figure of `TipoPuntoAmmesso`
inline constexpr Intervallo DimensionePunto = QualsiasiNumero; ///< and not 0: see `DimensionePuntoAmmessa`
/// A point's size in whole pixels, or in metres on the ground.
inline constexpr Intervallo DimensionePuntoPixel = Interi(1, 1000);
inline constexpr Intervallo DimensionePuntoMetri{.Minimo = 0, .Massimo = 100000, .MinimoEscluso = true};

// The ranges of the program's settings file, Korvine.ini, and of the other settings files. Where no dialog bounds a
// key, its range is what the program can work with.
inline constexpr Intervallo Positivo{.Minimo = 0, .MinimoEscluso = true};
inline constexpr Intervallo Conteggio = Interi(1); ///< of anything that is counted
inline constexpr Intervallo PortaRete = Interi(1, 65535);
/// A turn either way, in gon, the unit with the largest numbers: an angle in any unit.
inline constexpr Intervallo Giro{.Minimo = -400, .Massimo = 400};
/// Metres along the ground: a field, a sheet's border or an offset lies within this many.
inline constexpr Intervallo DistanzaSulCampo{.Minimo = -100000, .Massimo = 100000};
inline constexpr Intervallo MillimetriSullaCarta{.Minimo = -1000, .Massimo = 1000};
inline constexpr Intervallo AltezzaTesto{.Minimo = 0, .Massimo = 1000, .MinimoEscluso = true}; ///< metres
inline constexpr Intervallo Baud = Interi(1);
inline constexpr Intervallo OffsetAntenna{.Minimo = -1000, .Massimo = 1000};
inline constexpr Intervallo FiltroAvanzatoGPS = Interi(0, 3);
inline constexpr Intervallo OrdineLavori = Interi(0, 3);
inline constexpr Intervallo PassoReticolo = QualsiasiNumero; ///< 0 or less for none; the sheet refuses a dense one
/// Below 0 for an automatic height, 0 for no labels.
inline constexpr Intervallo AltezzaTestiReticolo{.Minimo = -1000, .Massimo = 1000};
inline constexpr Intervallo DistanzaBordoFoglio = DistanzaSulCampo;
inline constexpr Intervallo CelleTavola = Interi(1, 99); ///< cells in a row of the survey sheet
/// Metres from one cell of the survey sheet to the next.
inline constexpr Intervallo DistanzaCelleTavola{.Minimo = 0, .Massimo = 100000, .MinimoEscluso = true};
inline constexpr Intervallo SpostamentoTestoTavola = Interi(-9998, 9998); ///< of the survey sheet's texts
inline constexpr Intervallo PuntiFonte = Interi(1, 999);
inline constexpr Intervallo PosizioneFinestra = Interi(-100000, 100000); ///< pixels
inline constexpr Intervallo DimensioneFinestra = Interi(1, 100000);
inline constexpr Intervallo LarghezzaColonna = Interi(0, 100000);
inline constexpr Intervallo MargineReport = Interi(0, 99); ///< millimetres, of STAMPA.INI
inline constexpr Intervallo DimensioneDataOraReport = Interi(1, 99);
inline constexpr Intervallo PrimaPaginaReport = Interi(0, 9999);
/// Millimetres between a table's rows, where a negative value follows the font: a row must be seen apart from the
/// next, and fit a page well inside its margins.
inline constexpr Intervallo DistanzaRigheReport{.Minimo = 0, .Massimo = 100, .MinimoEscluso = true};
/// The points of a report's fonts: a line of the largest still fits a page many times over.
inline constexpr Intervallo PuntiFonteReport = Interi(1, 72);
/// Tenths of a millimetre from the printable area's corner: beyond a metre no sheet shows the plot.
inline constexpr Intervallo OrigineStampa{.Minimo = -10000, .Massimo = 10000};
inline constexpr Intervallo ConfigurazioneDXF = Interi(0, 10000); ///< a profile for outside programs, by its number
inline constexpr Intervallo CampiTabella = Interi(0, 2046);       ///< as many as a dBASE header holds
inline constexpr Intervallo NumeroBarre = Interi(0, 99);          ///< of TOOLSBAR.INI
inline constexpr Intervallo DisposizioneSesto = Interi(0, 4); ///< regular, alternate twice, from the edge, hexagonal
/// Metres between a layout's rows, posts or plants, and of the tools that draw its limits, lines and points: 0 where
/// the form leaves one out, a field's width at most.
inline constexpr Intervallo DistanzaSesto{.Minimo = 0, .Massimo = 100000};
/// The same where it must be more than nothing: a distance of 0 draws every line over the last.
inline constexpr Intervallo DistanzaAttrezziSesto{.Minimo = 0, .Massimo = 100000, .MinimoEscluso = true};
inline constexpr Intervallo GenerePuntoSesto = Interi(0, 2);           ///< a post, a plant or another point
inline constexpr Intervallo IntensitaMappa = Interi(0, 10);            ///< of a prescription map's colour
inline constexpr Intervallo PicchettiCirconferenza = Interi(0, 10000); ///< on each pivot's circle
inline constexpr Intervallo PassoTracciaGuida = Conteggio;             ///< one point of a machine's track in so many
/// The step and the maximum of a prescription map's rate classes, in whole units.
inline constexpr Intervallo PassoMappa{.Minimo = 1, .Intero = true};
inline constexpr Intervallo MassimoMappa = PassoMappa;
/// Metres from a point to the text or the line end that goes with it in a drawing: a slip of the keyboard beyond.
inline constexpr Intervallo DistanzaRicercaDXF{.Minimo = 0, .Massimo = 1000, .MinimoEscluso = true};
/// Metres around an end post within which the layout's posts give way to it; 0 for none.
inline constexpr Intervallo DistanzaPaliTestata{.Minimo = 0, .Massimo = 100};
/// A coordinate, a turn or a scale of a placed image, as the image manager takes them.
inline constexpr Intervallo MisuraDisegno{.Minimo = -MassimoDisegno, .Massimo = MassimoDisegno};
inline constexpr Intervallo ScalaImmagine{.Minimo = 0, .Massimo = MassimoDisegno, .MinimoEscluso = true};
/// The choices of a placed image, as its properties offer them: a blend mode, a frame, a fill colour by its code, an
/// opacity, and the kind of its four-point rectification.
inline constexpr Intervallo ModoInserimentoImmagine = Interi(0, 22);
inline constexpr Intervallo BordoImmagine = Interi(0, 2);
inline constexpr Intervallo SfondoImmagine = Interi(0, 12);
inline constexpr Intervallo TrasparenzaImmagine = Interi(0, 255);
inline constexpr Intervallo TipoRettifica = Scelta;
/// A calibration point's weight: 0 until it is picked on the picture, 1 after.
inline constexpr Intervallo PesoCalibrazione{.Minimo = 0, .Massimo = 1};
/// Millimetres of a text's height on the sheet: of a set text, of the plan's texts.
inline constexpr Intervallo AltezzaTestoCarta{.Minimo = 0, .Massimo = 1000, .MinimoEscluso = true};
} // namespace Limiti

/// A figure of the point style dialog: one of five, in no frame, a circle, a square or both.
constexpr bool TipoPuntoAmmesso(int tipo)
{
    return Limiti::TipoPunto.Ammette(tipo) && tipo % 32 <= 4;
}

/// Whole pixels when positive, world units when negative.
constexpr bool DimensionePuntoAmmessa(double dimensione)
{
    return dimensione > 0 ? Limiti::DimensionePuntoPixel.Ammette(dimensione)
                          : Limiti::DimensionePuntoMetri.Ammette(-dimensione);
}

/// A report's distance between rows: negative to follow the font, else in its range.
constexpr bool DistanzaRigheAmmessa(double distanza)
{
    return (distanza < 0 && std::isfinite(distanza)) || Limiti::DistanzaRigheReport.Ammette(distanza);
}

/// The colours that the preferences offer for the background and for the control points.
inline const std::vector<Colore> ColoriSfondo{Nero, Bianco};
inline const std::vector<Colore> ColoriPuntoControllo{Nero,
                                                      ColoreRgb(255, 0, 0),
                                                      ColoreRgb(0, 255, 0),
                                                      ColoreRgb(0, 0, 255),
                                                      ColoreRgb(255, 255, 0),
                                                      ColoreRgb(0, 255, 255),
                                                      ColoreRgb(255, 0, 255),
                                                      Bianco};

/// `valore` when the list offers it, else `predefinito`.
inline Colore UnoDi(Colore valore, std::span<const Colore> offerti, Colore predefinito)
{
    return std::ranges::count(offerti, valore) ? valore : predefinito;
}

/// "`campo`: inserire un numero da ... a ...", translated: which numbers a field or an option takes. Empty for a range
/// that bounds neither end.
QString DiInIntervallo(const QString& campo, const Intervallo& limiti);

/// `valore` when there is one and it lies in `limiti`, else `predefinito`: for a number read from a settings file of
/// another form.
template <class T>
T NelIntervallo(std::optional<T> valore, T predefinito, const Intervallo& limiti)
{
    return valore && limiti.Ammette(static_cast<double>(*valore)) ? *valore : predefinito;
}

/// The key's number when it is one and lies in `limiti`, else `predefinito`.
double LeggiNelIntervallo(const FileIni& ini, const QString& sezione, const QString& chiave, double predefinito,
                          const Intervallo& limiti);
int LeggiNelIntervallo(const FileIni& ini, const QString& sezione, const QString& chiave, int predefinito,
                       const Intervallo& limiti);
/// For a number that a form keeps as it was typed: the key's text when it reads as a typed number does and lies in
/// `limiti`, else `predefinito`.
QString LeggiTestoNelIntervallo(const FileIni& ini, const QString& sezione, const QString& chiave,
                                const QString& predefinito, const Intervallo& limiti);
/// For a key whose spin edit brings a value back into its range: the key's whole number, the nearer end of `limiti`
/// when it lies outside, and `predefinito` when it holds no number.
int LeggiEntro(const FileIni& ini, const QString& sezione, const QString& chiave, int predefinito,
               const Intervallo& limiti);
/// For a code stored as its number: `predefinito` unless the key holds one of `Enum`'s values in `limiti`.
template <class Enum>
requires std::is_enum_v<Enum> Enum LeggiNelIntervallo(const FileIni& ini, const QString& sezione, const QString& chiave,
                                                      Enum predefinito, const Intervallo& limiti)
{
    return static_cast<Enum>(LeggiNelIntervallo(ini, sezione, chiave, static_cast<int>(predefinito), limiti));
}

/// Whether `[COMPATIBILITA]` hides the option of that key: only 1 does.
bool OpzioneNascosta(const FileIni& cad, const QString& chiave);

} // namespace korvine
