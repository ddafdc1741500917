// The four parameter sets of prescription maps, kept beside Korvine.ini, and the layers for a map's rate classes.
#pragma once

#include "platform/Colore.h"
#include "platform/Esito.h"

#include <QStringList>

#include <array>

namespace korvine {

/// What a map can prescribe.
struct GrandezzaMappa {
    const char* Tipo;  ///< Names the set's file, and its controls.
    const char* Unita; ///< As in the names of the layers.
    bool ConMassimo;
};

inline constexpr std::array<GrandezzaMappa, 4> GrandezzeMappa{
    {{"KG", "kg", true}, {"Litri", "litri", true}, {"Semi", "semi", false}, {"Dist", "dist", false}}};

/// Step and maximum are texts, as typed or as found in the file.
struct ParametriMappa {
    QString TipoMacchina;
    QString Step;
    QString Max;
    Colore Tinta = 0;
    int Intens = 0; ///< From 0 to 10.
};

Risultato<QStringList> LeggiTipiMacchina();
/// Nothing when the set was never saved.
std::optional<ParametriMappa> LeggiParametriMappa(const GrandezzaMappa& grandezza);
/// Refuses a step or a maximum that is not an integer.
Esito SalvaParametriMappa(const GrandezzaMappa& grandezza, const ParametriMappa& parametri);

struct AssociazioneMacchina {
    QString UnitaMappa;
    int StepMappa = 0;
    int MaxMappa = 0; ///< 0 when the set has none.
};

/// The machine type of each saved set.
QStringList TipiMacchinaSalvati();
/// From the first set that is meant for that type.
Risultato<AssociazioneMacchina> CaricaParametriMacchina(const QString& tipoMacchina);
/// Adds the missing ones among the layers "50 kg ha", "100 kg ha"... up to the maximum, and gives how many they were.
Risultato<int> CreaLayerClassi(const AssociazioneMacchina& associazione);

} // namespace korvine
