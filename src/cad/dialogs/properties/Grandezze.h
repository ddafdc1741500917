// The numbers of a record as the user reads and types them: in the UCS, and in the user's angle convention.
#pragma once

#include "cad/core/Entita.h"

#include <functional>

namespace korvine {

/// It refers to the value that it was made from, which must outlive it.
struct Grandezza {
    std::function<double()> Leggi;
    std::function<void(double)> Scrivi = {};
    bool Angolare = false;
    std::function<bool(double)> Ammesso = {};

    /// With the decimals that are set for its kind.
    QString Testo() const;
    /// The number in a typed text, if it is one that can be stored.
    std::optional<double> Interpreta(const QString& testo) const;
};

enum class Asse { Est, Nord, Quota };

/// Stored as it is shown.
Grandezza Semplice(double& valore);
Grandezza Positiva(Grandezza grandezza);
/// Writing one leaves the point's other coordinates, in the UCS, as they were.
Grandezza Coordinata(Punto3D& punto, Asse asse);
Grandezza LunghezzaUcs(double& lunghezza, Asse asse);
Grandezza DirezioneUcs(double& angolo);
/// Counted from the user's zero direction, as a block's is.
Grandezza RotazioneRelativa(double& angolo);

// Of an ellipse record. Changing a radius keeps the other; the angles are polar, from the major axis.
Grandezza RotazioneAssi(InfoEntita& ellisse);
Grandezza RaggioMaggiore(InfoEntita& ellisse);
Grandezza RaggioMinore(InfoEntita& ellisse);
Grandezza AngoloInizialeEllisse(InfoEntita& ellisse);
Grandezza AngoloFinaleEllisse(InfoEntita& ellisse);

} // namespace korvine
