// The look of the whole program: theme, icons and fitting of texts.
#pragma once

#include "platform/Colore.h"

#include <QIcon>

class QFontMetrics;
class QWidget;

namespace korvine {

/// Sets the application's style, palette and icon. Call it once the program folder is known.
void ApplicaTema();

/// `Icons/<nome>.svg` of the program folder. Icons are drawn on a grid of 24 with round strokes of 1.5, in slate
/// #3b4654 with one accent of blue #1f7ae0.
QIcon Icona(const QString& nome);

/// A framed swatch.
QIcon IconaColore(Colore colore, QSize dimensione = {16, 16});

/// Makes the control's text bold, and `scala` times as large.
void Grassetto(QWidget* controllo, double scala = 1);

/// The text, or as much of it as fits the width in pixels, with its last three characters turned into "...".
QString AbbreviaTesto(const QString& testo, int larghezza, const QFontMetrics& metrica);

} // namespace korvine
