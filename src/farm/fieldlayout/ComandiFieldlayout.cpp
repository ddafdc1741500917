/*
 * Gathers the registration of the planting layout, the planting tools, the pivots and the computo
 * behind one call. The menu names of the layout lead to functions defined elsewhere, except the
 * drawing of the layout with its rows, which is put together here from the plan and a rebuilt
 * layout.
 */
#include "farm/fieldlayout/ComandiFieldlayout.h"

#include "cad/core/Azioni.h"
#include "cad/snapselect/Zoom.h"
#include "farm/fieldlayout/AttrezziSesto.h"
#include "farm/fieldlayout/CreazioneSesto.h"
#include "farm/fieldlayout/GuidaSesto.h"
#include "farm/fieldlayout/PaliTestata.h"
#include "farm/fieldlayout/ReportSesto.h"
#include "farm/fieldlayout/computo/ComandiComputo.h"
#include "farm/fieldlayout/pivot/ComandiPivot.h"
#include "farm/fieldlayout/ui/FinestreSesto.h"
#include "farm/jobs/plan/Planimetria.h"

namespace korvine {
namespace {

/// The plan, and over it the job's layout with its rows.
void DisegnaSestoConLinee()
{
    // The order matters: the layout goes over a plan already drawn, and the zoom comes last so
    // that its extent takes in both.
    DisegnaPlanimetria();
    // Lasts for this one drawing; the rebuild fills it.
    CCreaSesto sesto;
    RicostruisciSesto(sesto, true, false);
    EseguiZoomEstensione({.Annullabile = false});
}

/// The planting layout: its window, end posts, reports and machine file.
void RegistraSestoAutomatico()
{
    RegistraPassiRiferimentiSesto();
    RegistraPassiPaliTestata();
    RegistraAzione("CREASESTODIMPIANTO1", MostraFinCreaSesto);
    RegistraAzione("DISEGNAPUNTICONLINEE1", DisegnaSestoConLinee);
    RegistraAzione("CREAPALIDITESTATATIRANTI1", MostraFinPaliTestata);
    RegistraAzione("DISEGNAPALIDITESTATATIRANTI1", DisegnaPaliTestataTiranti);
    RegistraAzione("CANCELLAPALIDITESTATATIRANTI1", CancellaPaliTestataTiranti);
    RegistraAzione("STAMPA1", StampaReportSesto);
    RegistraAzione("DisegnaPuntiCont1", CreaPDFReportSesto);
    RegistraAzione("SALVAINEXCEL1", ApriReportSestoExcel);
    RegistraAzione("SALVAINDVW1", EsportaSestoPerGuida);
}

} // namespace

void RegistraComandiFieldlayout()
{
    RegistraSestoAutomatico();
    RegistraAttrezziSesto();
    RegistraComandiPivot();
    RegistraComandiComputo();
}

} // namespace korvine
