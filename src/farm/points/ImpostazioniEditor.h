// The settings of the windows that show a job's tables.
#pragma once

#include "platform/Colore.h"
#include "platform/Esito.h"

#include <QFont>

namespace korvine {

/// The section EDITAINPUTMANUALE of Korvine.ini. Each member's initial value is the default of its key.
struct ImpostazioniEditor {
    bool AggDBInfo = true; ///< Imports record where the heights came from.
    bool ConfCanc = true;  ///< Asks before deleting a row.
    bool NascDesc = false;
    bool NascNote = false;
    QString NomeFont = "Courier New";
    int DimFont = 10;
    int StileFont = 0; ///< 1 for bold plus 2 for italic.

    QFont Fonte() const;
    void ImpostaFonte(const QFont& fonte);
};

ImpostazioniEditor LeggiImpostazioniEditor();
Esito SalvaImpostazioniEditor(const ImpostazioniEditor& impostazioni);

/// Stands for the colour of the theme's buttons.
inline constexpr Colore ColorePulsanti = static_cast<Colore>(0x8000000F);
/// What any such system colour shows as: the silver of a plain button face, which stands out on the grid's white.
inline constexpr Colore ArgentoPulsanti = ColoreRgb(192, 192, 192);

struct IntervalloColorato {
    bool Attivo = false;
    Colore Tinta = ColorePulsanti;
    double Da = 0;
    double A = 0;

    bool Contiene(double valore) const { return Attivo && valore >= Da && valore <= A; }
    /// Never a system colour: those become `ArgentoPulsanti`.
    Colore TintaEffettiva() const;
};

/// The values that the grid of the points shows in colour.
struct ColoriPunti {
    IntervalloColorato Nord, Est, Quota;
};

ColoriPunti CaricaColoriPunti();
Esito SalvaColoriPunti(const ColoriPunti& colori);

} // namespace korvine
