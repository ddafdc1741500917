// How the texts of a plan are sized and placed.
#pragma once

#include "geometry/Punto.h"

#include <QString>

namespace korvine {

class FileIni;

inline constexpr const char* SezioneTestiPlanimetria = "TESTI-PLANIMETRIA-PUNTI";

enum class TestoPlanimetria { Punto = 0, Quota = 1, Nota = 2, InfoLavoro = 3 };

/// The settings of one kind of text, as they are stored. Lengths are millimetres on paper.
struct ParametriTesto {
    bool Abilita = true;
    QString HTesto = "1.8";
    QString SpostEst = "0";
    QString SpostNord = "0";
    QString Rotazione = "0"; ///< In the user's convention.
    QString Distanza = "2";  ///< Between the rows of a point's heights.
};

ParametriTesto CaricaParametriTesto(const FileIni& ini, TestoPlanimetria tipo);
void SalvaParametriTesto(FileIni& ini, TestoPlanimetria tipo, const ParametriTesto& parametri);

/// The metres that millimetres on paper stand for at 1 : `scala`.
constexpr double MetriInScala(double millimetri, int scala)
{
    return millimetri * scala / 1000;
}

/// One kind of text at a scale, in metres and radians. A setting that is no number counts as 0.
struct TestoInScala {
    TestoInScala(const ParametriTesto& parametri, int scala);

    bool Visibile() const { return Abilita && std::abs(Altezza) > TolleranzaGeometrica; }

    bool Abilita;
    double Altezza;
    Punto2D Spostamento;
    double Rotazione;
    double Distanza;
};

} // namespace korvine
