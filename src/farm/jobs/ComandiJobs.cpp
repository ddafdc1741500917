#include "farm/jobs/ComandiJobs.h"

#include "cad/core/Azioni.h"
#include "cad/core/Comandi.h"
#include "farm/jobs/MosaicoLavoro.h"
#include "farm/jobs/ProgrammiEsterni.h"
#include "farm/jobs/archive/ui/FinGestioneArchivi.h"
#include "farm/jobs/imports/AzioniImportazione.h"
#include "farm/jobs/plan/Planimetria.h"
#include "farm/jobs/survey/ComandiPunti.h"
#include "farm/jobs/survey/ReportPunti.h"
#include "farm/jobs/ui/FinBrowse.h"
#include "farm/jobs/ui/FinImpostaLavoro.h"
#include "platform/Traduttore.h"

namespace korvine {

void RegistraComandiJobs()
{
    RegistraComando({Comando::ImpostaRilievi, Frase("Imposta rilievi"), MostraImpostaLavori, GruppoComandi::Rilievi});
    RegistraAzione("EditaPuntiInExcel", EditaPuntiInExcel);
    RegistraAzione("StampaDatiPuntiLavoro", StampaDatiPuntiLavoro);
    RegistraAzione("MenuCartografia", MostraGestioneArchivi);
    RegistraAzione("UtilityApriDatabase", ApriDatabase);
    RegistraAzioniImportazione();
    RegistraAzioniMosaico();
    RegistraComandiPlanimetria();
    RegistraComandiCreaPunti();
    RegistraComandiCancellaPunti();
}

} // namespace korvine
