/*
 * Asks which stake-out points to create, then has them created and tells how many were added. The
 * controls work on one local copy of the settings, loaded before the dialog opens and handed on
 * after it closes.
 */
#include "farm/fieldlayout/pivot/ui/FinPicchettaPivot.h"

#include "cad/core/LimitiImpostazioni.h"
#include "cad/core/Messaggi.h"
#include "cad/widgets/Dialogo.h"
#include "farm/fieldlayout/pivot/Picchetti.h"
#include "farm/jobs/Tabelle.h"

namespace korvine {

void MostraPicchettaPivot()
{
    ImpostazioniPicchetti impostazioni = LeggiImpostazioniPicchetti();
    Dialogo finestra("TFPivotPicc", "Crea picchettamento (Pivot)");
    // The number of points can be edited only while the circumference is ticked, since the centre
    // alone needs no count.
    finestra.Componi(
        {finestra.Spunta("CBCentro", "Centro", impostazioni.Centro),
         finestra.Spunta("CBCirconferenza", "Circonferenza", impostazioni.Circonferenza),
         finestra.TendinaLibera("CBPercPt", "% punti:", impostazioni.Numero, {"4", "8", "16", "32", "50", "64", "100"})
             .Numerico(Limiti::PicchettiCirconferenza)
             .AttivoCon(impostazioni.Circonferenza)},
        {finestra.PulsanteOk("SBChiudi", "Ok"), finestra.PulsanteAnnulla("SBAnnulla", "Annulla")});
    if (!finestra.Esegui()) {
        // Cancelling creates no points, yet the settings are still stored; only a failure to store
        // them is shown.
        if (const Esito esito = SalvaImpostazioniPicchetti(impostazioni); !esito)
            MostraErrore(esito.Motivo());
        return;
    }
    // Said once the points and their plan are stored, so that no kill can take back what it tells.
    if (const Risultato<int> aggiunti = CreaPicchettamento(impostazioni); RiuscitoOAvvisa(aggiunti))
        MostraMessaggio(TraduciFormato("Aggiunti %s punti nuovi!", *aggiunti));
}

} // namespace korvine
