/*
 * Ties the planting menu to its handlers. An item either opens a page of the tools' panel or runs
 * a deletion once the user has said yes. The limits and the guide lines check the job before their
 * page opens, but only while no page is open, so a change from one page to another asks nothing.
 * The point and line commands that the pages start are registered through
 * RegistraComandiPuntiSesto.
 */
#include "farm/fieldlayout/AttrezziSesto.h"

#include "cad/core/Azioni.h"
#include "cad/core/Database.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Tabelle.h"
#include "farm/fieldlayout/ComandiPuntiSesto.h"
#include "farm/fieldlayout/PuntiSesto.h"
#include "farm/fieldlayout/ui/FinSestoDImpianto.h"
#include "farm/jobs/ContornoLavoro.h"
#include "farm/jobs/Tabelle.h"
#include "farm/jobs/plan/Planimetria.h"

namespace korvine {
namespace {

bool Conferma(const QString& domanda)
{
    return MostraMessaggioDomanda(domanda) == Risposta::Si;
}

/// The old limits give way only at the page's OK.
void ApriLimiti()
{
    // With a page already open the first test fails, so the job's lines are not looked up and no
    // question is put.
    if (PaginaSestoAperta() == ModoSesto::Nessuno && EsistonoLineeLavoro() &&
        !Conferma(TraduciStringa("Esistono gia' dei limiti di sesto di impianto!\n"
                                 "Creare dei nuovi limiti di sesto di impianto?")))
        return;
    MostraPannelloSesto(ModoSesto::Limiti);
}

bool LineeSulContorno()
{
    // Only lines count: an entity of another kind on this layer does not make the outline present.
    const int layer = CercaLayer("OUTLINE");
    for (const Entita entita : EntitaDi(Database.ListaEntita))
        if (entita->TipoEntita == Genere::Linea && entita->IndiceLayer == layer)
            return true;
    return false;
}

void ApriParallele()
{
    if (PaginaSestoAperta() == ModoSesto::Nessuno) {
        // A job without outline vertices stops here, before the page opens.
        if (LeggiContornoLavoro().Poligono.Vertici.empty()) {
            MostraMessaggio(TraduciStringa("Lavoro senza contorno o contorno non corretto"));
            return;
        }
        // The job can have an outline that the drawing does not hold as lines; the plan is then
        // drawn before the page opens.
        if (!LineeSulContorno())
            DisegnaPlanimetria({.ConDialogo = true});
    }
    MostraPannelloSesto(ModoSesto::Parallele);
}

void CancellaTuttiIPunti()
{
    if (!Conferma(TraduciStringa("Eliminare tutti i punti del sesto di impianto?")))
        return;
    RicordaModificheUtente();
    RiuscitoOAvvisa(EliminaTuttiIPuntiSesto());
}

void EliminaLimiti()
{
    if (Conferma(TraduciStringa("Eliminare i dati dei limiti del sesto di impianto?")))
        EliminaLimitiSesto(true);
}

} // namespace

void RegistraAttrezziSesto()
{
    RegistraComandiPuntiSesto();
    RegistraAzione("MenuOffsetContorno", ApriLimiti);
    RegistraAzione("MenuDisegnaPunto", [] { MostraPannelloSesto(ModoSesto::Punto); });
    RegistraAzione("MenuDisegnaPunti", [] { MostraPannelloSesto(ModoSesto::PuntiMultipli); });
    RegistraAzione("MenuOffsetMultiplo", ApriParallele);
    RegistraAzione("MenuDisegnaPuntiSuLinea", [] { MostraPannelloSesto(ModoSesto::PuntiDaAB); });
    RegistraAzione("MenuDisegnaLineeOrtogonali", [] { MostraPannelloSesto(ModoSesto::Ortogonali); });
    RegistraAzione("CANCELLATUTTIIPUNTIDISESTO1", CancellaTuttiIPunti);
    RegistraAzione("ELIMINALIMITIDISESTODIIMPIANTO1", EliminaLimiti);
}

} // namespace korvine
