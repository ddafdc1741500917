// The dialog that picks a system font with its styles and its colour.
#pragma once

#include "platform/Colore.h"

#include <QFont>

#include <optional>

namespace korvine {

struct FonteColorata {
    QFont Fonte;
    Colore Tinta = Nero;
};

/// Nothing when the user cancels.
std::optional<FonteColorata> ScegliFonteColorata(const FonteColorata& iniziale);
/// The same dialog with only a name, a size, bold and italic.
std::optional<QFont> ScegliFonteSemplice(const QFont& iniziale);

} // namespace korvine
