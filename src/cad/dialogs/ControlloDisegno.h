// The check that finds and repairs faults of the drawing in memory.
#pragma once

#include <QStringList>

namespace korvine {

/// The optional corrections. References that point nowhere and missing handles are always corrected.
struct OpzioniControllo {
    bool Poly2Vert = false;
    bool Linea2Vert = false;
    bool CerchioRaggio0 = false;
    bool ArcoAmpiezza0 = false;
    bool TestoAltezza0 = false;
    bool TestoVuoto = false;
    bool BloccoScala = false;
    bool RigeneraGestori = false;
};

/// Gives the lines of the report, whose positions are those before any deletion. It cannot be undone.
QStringList ControllaDisegno(const OpzioniControllo& opzioni);

} // namespace korvine
