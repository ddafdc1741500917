// The Save as window.
#pragma once

#include "cad/drawingfiles/OpzioniDXF.h"

#include <QString>

#include <optional>

namespace korvine {

struct RichiestaSalvataggio {
    QString File;
    OpzioniScritturaDXF Opzioni;
};

/// Starts from that file and scope and the last configuration. Nothing when the user cancels; a file that exists is
/// one that they agreed to replace.
std::optional<RichiestaSalvataggio> MostraFinSalva(const QString& file, AmbitoDXF ambito);

} // namespace korvine
