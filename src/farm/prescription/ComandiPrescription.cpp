/*
 * Ties action names to the functions that carry them out, wrapping the two point imports so that a
 * file is chosen first and the points editor follows.
 */
#include "farm/prescription/ComandiPrescription.h"

#include "cad/core/Azioni.h"
#include "farm/prescription/ComandiShape.h"
#include "farm/prescription/Kml.h"
#include "farm/prescription/Palmare.h"
#include "farm/prescription/Scambio.h"
#include "farm/prescription/VisoreMappe.h"
#include "farm/prescription/ui/Finestre.h"

namespace korvine {

void RegistraComandiPrescription(const std::function<void()>& editaPunti)
{
    // Captures by copy, so the handler does not depend on this call's locals. Cancelling the file
    // choice skips both steps; `importa` returns nothing, so the editor opens even after a failed
    // import.
    const auto importaPunti = [editaPunti](const char* filtro, void (*importa)(const QString&)) {
        return [=] {
            if (const auto file = ScegliFileDaImportare(filtro)) {
                importa(*file);
                editaPunti();
            }
        };
    };
    RegistraAzione("IMPORTADAFILESHAPE1", ImportaPoligonoShape);
    RegistraAzione("ESPORTAFILESHAPESHP1", EsportaPoligoniShape);
    RegistraAzione("ImportaMappePrescrizione", ImportaMappePrescrizioneShape);
    RegistraAzione("ParametriMappePrescrizione", MostraParametriMappePrescrizione);
    RegistraAzione("MacchineMappePrescrizione", MostraMacchineMappePrescrizione);
    RegistraAzione("ESPORTAKMLGOOGLE", EsportaKML);
    // `ImportaFileKML` tells a KMZ by its first bytes, not its extension.
    RegistraAzione("IMPORTAKML", importaPunti("File KML|*.kml;*.kmz", ImportaFileKML));
    RegistraAzione("IMPORTADALEICAZENOMOBILE1", importaPunti("ASCII|*.txt", ImportaPuntiPalmareASCII));
    RegistraAzione("GoogleMaps", ApriVisoreMappe);
}

} // namespace korvine
