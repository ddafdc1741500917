// Rich Text Format, as far as the editor goes: fonts, sizes, colours, styles, alignment, indents and bullets.
#pragma once

#include <QByteArray>

class QTextDocument;

namespace korvine {

/// A document measures its indents in pixels of 1/96 inch.
inline constexpr double TwipPerPixel = 15;

inline bool RiconosciRtf(QByteArrayView contenuto)
{
    return contenuto.startsWith("{\\rtf");
}

/// Fills an empty document. What it does not know is skipped, and any input ends well.
void LeggiRtf(QByteArrayView contenuto, QTextDocument& documento);

QByteArray ScriviRtf(const QTextDocument& documento);

} // namespace korvine
