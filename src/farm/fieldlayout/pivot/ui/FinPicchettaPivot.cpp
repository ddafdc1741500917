#include "farm/fieldlayout/pivot/ui/FinPicchettaPivot.h"

#include "cad/core/Messaggi.h"
#include "cad/widgets/Dialogo.h"
#include "farm/fieldlayout/pivot/Picchetti.h"
#include "farm/jobs/Tabelle.h"
#include "farm/jobs/plan/Planimetria.h"

namespace korvine {

void MostraPicchettaPivot()
{
    ImpostazioniPicchetti impostazioni = LeggiImpostazioniPicchetti();
    Dialogo finestra("TFPivotPicc", "Crea picchettamento (Pivot)");
    finestra.Componi(
        {finestra.Spunta("CBCentro", "Centro", impostazioni.Centro),
         finestra.Spunta("CBCirconferenza", "Circonferenza", impostazioni.Circonferenza),
         finestra.TendinaLibera("CBPercPt", "% punti:", impostazioni.Numero, {"4", "8", "16", "32", "50", "64", "100"})
             .AttivoCon(impostazioni.Circonferenza)},
        {finestra.PulsanteOk("SBChiudi", "Ok"), finestra.PulsanteAnnulla("SBAnnulla", "Annulla")});
    const bool confermato = finestra.Esegui();
    if (const Esito esito = SalvaImpostazioniPicchetti(impostazioni); !esito)
        MostraErrore(esito.Motivo());
    if (!confermato)
        return;
    const Risultato<int> aggiunti = [&] {
        const Attesa attesa(TraduciStringa("Elaborazione..."));
        return AggiungiPicchettiPivot(impostazioni);
    }();
    if (!RiuscitoOAvvisa(aggiunti))
        return;
    MostraMessaggio(TraduciFormato("Aggiunti %s punti nuovi!", *aggiunti));
    DisegnaPlanimetria();
}

} // namespace korvine
