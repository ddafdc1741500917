// Reads and writes a shapefile set: the .shp with its .shx and its .dbf, and the .prj that a list names. It opens no
// window, and its own messages are English in every language but the refusal of a shape type.
#pragma once

#include "cad/core/Interfacce.h"
#include "farm/prescription/shape/GeoShape.h"

#include <functional>

namespace korvine {

struct TGeoFileIO {
    TGeoShapeList* ShapeList = nullptr;
    QString ImportFileName;
    QString ExportFileName;
    /// Fields that get, after a read, each polygon's area and each polygon's or line's length.
    QString AreaVariable;
    QString PerimeterVariable;
    /// Whether `Export` asks before it replaces an existing table.
    bool ConfirmReplace = true;
    /// Gets the questions of `Export`; without it the answer is always to go on.
    std::function<Risposta(const RichiestaMessaggio&)> Domanda;
    /// What the last `Export` cut to fit the table's fields, in the user's language; empty when nothing was.
    QString Changed;
    /// Why the last call failed; empty when the user called it off.
    QStringList Errors;
    /// Whether `Import` refused the set whole, for a shape type that it does not read or a table that is missing:
    /// `Errors` then holds one message for the user, in the user's language, that names it.
    bool Refused = false;

    /// 0, or -1 on failure. A damaged record, or one without a row in the table, is skipped.
    int Import();
    /// 0, or -1 when nothing was written: an older set is then left whole.
    int Export();
};

} // namespace korvine
