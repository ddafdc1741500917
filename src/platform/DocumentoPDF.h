// Recorded pages written as a PDF document by the program itself.
#pragma once

#include "platform/Pagine.h"

namespace korvine {

/// Pages of `puntiPagina`, in points, on which the marks keep the place that they have on a sheet of
/// `Pagine::Dimensioni`: texts are set in their fonts, which travel with the file as subsets.
QByteArray ComponiPDF(const Pagine& pagine, QSizeF puntiPagina, const QString& creatore);

} // namespace korvine
