// What a plot is made from, and the part of it that CAD.INI keeps.
#pragma once

#include "geometry/Punto.h"
#include "platform/Stampanti.h"

namespace korvine {

enum class IntervalloStampa { Visualizza, Estensione, Finestra };

// Values of `ImpostazioniStampa::Scala` that are no denominator.
inline constexpr int NessunaScala = 0;
inline constexpr int ScalaPersonalizzata = -1;

struct ImpostazioniStampa {
    SceltaStampante Stampante;
    bool ScalaAuto = true;           ///< Fits the range to the sheet, whatever the scale.
    int Scala = ScalaPersonalizzata; ///< The denominator of a preset scale.
    double Denominatore = 1;         ///< Of the custom scale.
    Punto2D Origine; ///< From the lower left corner of the printable area to the range's, in tenths of a millimetre.
    Punto2D Correzione{100, 100}; ///< In per cent, about the top left corner of the sheet.
    int DimLinee = 2;             ///< In 1/300 inch.
    bool OttimizzaImmagini = true;

    // Not kept.
    IntervalloStampa Intervallo = IntervalloStampa::Visualizza;
    Punto2D FinestraDa;
    Punto2D FinestraA;
    bool SuFile = false;
    QString NomeFile;
};

struct ScalaPredefinita {
    int Italiana;     ///< The denominator that names its button.
    int Denominatore; ///< In the present language: the scales of the Italian cadastre give way to others.
};

std::vector<ScalaPredefinita> ScalePredefinite();

ImpostazioniStampa LeggiImpostazioniStampa();
Esito SalvaImpostazioniStampa(const ImpostazioniStampa& stampa);

} // namespace korvine
