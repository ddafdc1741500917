// The records of the linetype, hatch-pattern and stroke-font libraries.
#pragma once

#include "geometry/Punto.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace korvine {

inline constexpr int MaxNomeTipoLinea = 25;
inline constexpr int MaxDescrizioneTipoLinea = 30;
inline constexpr int MaxNomeModello = 60;
/// The most elements of a linetype, lines of a hatch pattern and dashes of one of its lines.
inline constexpr int MaxElementiLibreria = 150;
/// The length of the single dash of a continuous linetype. Scaling it may overflow.
inline constexpr double LunghezzaContinua = 1.7e308;

enum class TipoTratto : std::uint8_t {
    Punto = 0,
    Spazio = 1,
    Linea = 2,
    Croce = 3,  ///< linetypes only
    Gruppo = 5, ///< linetypes only: a text or shape in brackets, kept but never drawn
};

struct InfoElementoTipoLinea {
    TipoTratto Tipo = TipoTratto::Linea;
    double Lunghezza = 0;
    QString Testo = {}; ///< of a `Gruppo`

    friend bool operator==(const InfoElementoTipoLinea&, const InfoElementoTipoLinea&) = default;
};

struct InfoTipoLinea {
    QString Nome;
    QString Descrizione = {};
    std::vector<InfoElementoTipoLinea> Elementi = {}; ///< empty only for DaLayer and DaBlocco
};

/// The linetype that every drawing has, whatever its library.
inline InfoTipoLinea TipoLineaContinua()
{
    return {.Nome = "CONTINUA", .Descrizione = QString(29, '_'), .Elementi = {{TipoTratto::Linea, 1e7}}};
}

struct InfoTrattoTratteggio {
    TipoTratto Tipo = TipoTratto::Linea;
    double Lunghezza = 0;

    friend bool operator==(const InfoTrattoTratteggio&, const InfoTrattoTratteggio&) = default;
};

/// A family of parallel lines, in drawing units at scale 1.
struct InfoLineaTratteggio {
    Punto2D Origine = {};
    double DeltaX = 0;                             ///< shift along the line from one line to the next
    double DeltaY = 0;                             ///< spacing, across the lines
    double AngoloLinea = 0;                        ///< radians in [0, 2π)
    double LunghezzaTotale = 0;                    ///< of the dashes
    std::vector<InfoTrattoTratteggio> Tratti = {}; ///< none: continuous lines
};

struct InfoModelloTratteggio {
    QString Nome;
    std::vector<InfoLineaTratteggio> Linee = {};
};

/// One move of the pen.
struct InfoTrattoGlifo {
    bool Penna = false;       ///< down: the move is drawn
    Punto2D Spostamento = {}; ///< font units, x along the baseline

    friend bool operator==(const InfoTrattoGlifo&, const InfoTrattoGlifo&) = default;
};

/// The moves of a character, the last of which leaves the pen where the next character starts.
using Glifo = std::vector<InfoTrattoGlifo>;

struct InfoFonte {
    QString Nome;                          ///< the path it was loaded from
    int UnitaAltezza = 1;                  ///< the height of a capital in font units, 1 to 255
    std::array<Glifo, 256> Caratteri = {}; ///< by Windows-1252 code
};

} // namespace korvine
