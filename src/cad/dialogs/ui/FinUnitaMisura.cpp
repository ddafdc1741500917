// The dialog that chooses how angles are typed and shown.
#include "cad/core/Messaggi.h"
#include "cad/dialogs/ComandiImposta.h"
#include "cad/dialogs/SceltaImpostazioni.h"
#include "cad/widgets/Dialogo.h"

namespace korvine {

void ImpostaUnitaMisura()
{
    // The dialog edits this copy, so cancelling leaves the settings untouched.
    ConvenzioneAngoli angoli = Impostazioni.Angoli;
    int formato = FormatoAngoli(angoli.UnitaAngoli);
    Dialogo f("FinUnitaMisura", "Unità Di Misura");
    f.SenzaPulsanteChiusura();
    f.Componi({
        f.Affiancati({
            f.GruppoOpzioni("Formato", "Formato angoli:", formato,
                            {"Angoli Centesimali (0-400)", "Radianti (0-2Pi)", "Angoli Decimali (0-360)"}),
            f.GruppoOpzioni("Direzione", "Direzione:", angoli.DirezioneAngoli, {"Est", "Nord", "Ovest", "Sud"}),
        }),
        f.GruppoOpzioni("Senso", "Senso:", angoli.SensoAngoli, {"Antiorario", "Orario"}, 2),
    });
    if (!f.Esegui())
        return;
    // `formato` is the position of the chosen caption, so FattoriUnitaAngoli must follow the same
    // order: decimal degrees, the third caption, take entry 2. A negative value means no format is
    // selected, and the angle unit in use is kept.
    if (formato >= 0)
        angoli.UnitaAngoli = FattoriUnitaAngoli[formato];
    if (const Esito esito = ApplicaUnitaMisura(angoli); !esito)
        MostraErrore(esito.Motivo());
}

} // namespace korvine
