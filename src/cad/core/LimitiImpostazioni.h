// The range of each setting that a dialog edits: the dialog refuses what lies outside it, and the reader of the
// settings file takes the default in its place, so that a value typed into the file can do no more than the dialog.
#pragma once

#include "platform/Colore.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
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
} // namespace Limiti

/// A figure of the point style dialog: one of five, in no frame, a circle, a square or both.
constexpr bool TipoPuntoAmmesso(int tipo)
{
    return Limiti::TipoPunto.Ammette(tipo) && tipo % 32 <= 4;
}

/// Whole pixels when positive, world units when negative.
constexpr bool DimensionePuntoAmmessa(double dimensione)
{
    return std::isfinite(dimensione) && (dimensione < 0 || (dimensione > 0 && dimensione == std::floor(dimensione)));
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

/// The key's number when it is one and lies in `limiti`, else `predefinito`.
double LeggiNelIntervallo(const FileIni& ini, const char* sezione, const char* chiave, double predefinito,
                          const Intervallo& limiti);
int LeggiNelIntervallo(const FileIni& ini, const char* sezione, const char* chiave, int predefinito,
                       const Intervallo& limiti);

} // namespace korvine
