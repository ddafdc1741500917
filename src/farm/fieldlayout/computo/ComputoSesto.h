// The count of a planting from surveyed row ends: the first and the last point of a range end the first row, the
// second and the second-last the next one, and so on. Plants and posts are spaced along every row from a common base
// line through the first point, across the rows.
#pragma once

#include "geometry/Punto.h"

#include <QString>

#include <vector>

namespace korvine {

enum class TipoPalo { Pianta = 0, Palo = 1, Estremo = 2 };

struct CPalo {
    QString Nome;
    Punto2D Punto;
    /// Along the row from its base point; for the second end, the distance from the first.
    double Posizione = 0;
    TipoPalo Tipo = TipoPalo::Estremo;
    int NumeroRecord = -1; ///< In the list of row ends, from 0; -1 for a plant or a post.
};

struct CFilaComputo {
    CPalo Inizio;
    CPalo Fine;
    std::vector<CPalo> Piante; ///< Plants and posts by position.
    double Lunghezza = 0;
    double Direzione = 0;          ///< From `Inizio` to `Fine`, counter-clockwise from east.
    double DistanzaPrecedente = 0; ///< From the midpoint to the line of the previous row; 0 for the first.
    double DistanzaSuccessiva = 0; ///< The same towards the next row; 0 for the last.
    double Area = 0;
    int ContaPali = 0;
};

/// A post closer than this to a row end becomes a plant.
inline constexpr double DistanzaMinimaPalo = 1.0;
/// How far a position may lie beyond a row end.
inline constexpr double ScartoPiante = 0.2;

struct CCompSesto {
    double DistanzaPiante = 0; ///< Above 0.
    int PianteFraPali = 0;     ///< Above 0.
    CPalo Punto1;
    CPalo Punto2;
    std::vector<CFilaComputo> File;
    double DirezioneBase = 0;
    int ProssimoNumero = 1; ///< The name of the next plant or post.
    int TotalePali = 0;
    int TotalePiante = 0; ///< Plants and posts.
    double AreaTotale = 0;
    double Perimetro = 0;
    double LunghezzaTotale = 0;
};

/// The rows between the ends `primo` and `ultimo` of `estremi`, with every figure and the named plants and posts.
/// The first name is `primoNumero`. A first end at or after the last one forms no row.
CCompSesto CalcolaComputo(const std::vector<CPalo>& estremi, int primo, int ultimo, double distanzaPiante,
                          int pianteFraPali, int primoNumero);

} // namespace korvine
