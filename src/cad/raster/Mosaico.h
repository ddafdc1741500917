// The files that keep the placing of the images: a mosaic for all of them, or a world file for each.
#pragma once

#include "platform/Esito.h"

namespace korvine {

/// What becomes of another file that has the name of a picture's copy.
enum class Omonimi { Conserva, Sostituisci };

// The writers copy the pictures beside `file`, and write the copies with the mosaic or the world files in one change:
// a copy that fails, a kill or a full disk leaves all of them as they were.
Esito SalvaMosaico(const QString& file, Omonimi omonimi);
/// With several images each is named after its picture's copy, as GIS programs look for it.
Esito SalvaWorldFile(const QString& file);

/// Appends the images whose pictures load from the mosaic's folder; false, having said why, when the file cannot be
/// read.
bool CaricaMosaico(const QString& file);
/// Appends the image, or says why not and gives false.
bool CaricaImmagineConWorldFile(const QString& worldFile, const QString& figura);

} // namespace korvine
