// The user's stock titles, and the placing of one of them at a height that suits the scale of the sheet.
#pragma once

#include "platform/Esito.h"

#include <QStringList>

#include <array>

namespace korvine {

inline constexpr std::array ScaleTestoPredefinito{50, 100, 200, 250, 500, 1000, 2000, 4000, 5000};

struct ParametriTesti {
    QString Altezza;           ///< On the sheet, in thousandths of a drawing unit, as typed.
    int Scala = 0;             ///< In `ScaleTestoPredefinito`.
    bool FattoreScala = false; ///< Whether the scale is written after the title.
};

/// Those of the last title placed.
ParametriTesti LeggiParametriTesti();

/// None while there is no list file.
QStringList CaricaTestiPredefiniti();
/// Never replaces a list file that is there but cannot be read.
Esito SalvaTestiPredefiniti(const QStringList& titoli);

/// Remembers the parameters and asks for the point where the title goes.
void InserisciTestoPredefinito(const QString& titolo, const ParametriTesti& parametri);

void RegistraPassiTestoPredefinito();

} // namespace korvine
