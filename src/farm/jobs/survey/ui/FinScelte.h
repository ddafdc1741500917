// The window in which the user picks one line of a list.
#pragma once

#include <QStringList>

#include <optional>

namespace korvine {

/// The texts are shown as given.
struct RichiestaScelta {
    QString Titolo;
    QString Invito = {};       ///< In place of the usual request to pick a line.
    QString Intestazione = {}; ///< A heading row for the list.
    QStringList Righe = {};
    bool PassoFisso = false; ///< A fixed-pitch font, for columns that are aligned with blanks.
};

/// The index of the chosen line; nothing when the user cancels.
std::optional<int> ScegliVoce(const RichiestaScelta& richiesta);

} // namespace korvine
