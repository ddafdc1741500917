/*
 * Binds the menu actions of the planting count to their handlers. One starts the count through
 * MostraComputoSesto; the other three use the text files that a stored count left under the
 * current job's name, and recompute nothing. Each of those three asks EsisteReport first, so a job
 * with no count ends in a message.
 */
#include "farm/fieldlayout/computo/ComandiComputo.h"

#include "cad/core/Azioni.h"
#include "cad/core/Messaggi.h"
#include "cad/dialogs/EditorTesto.h"
#include "cad/printing/ReportTesto.h"
#include "farm/fieldlayout/computo/ReportComputo.h"
#include "farm/fieldlayout/computo/ui/FinComputoSesto.h"
#include "farm/jobs/Lavoro.h"
#include "farm/jobs/ProgrammiEsterni.h"
#include "farm/jobs/Tabelle.h"
#include "platform/File.h"
#include "platform/Percorsi.h"

namespace korvine {
namespace {

/// Shows that no count was stored, when the file is not there.
bool EsisteReport(const QString& file)
{
    if (EsisteFile(file))
        return true;
    MostraMessaggio(TraduciStringa("Nessun sesto di impianto e' stato calcolato!"));
    return false;
}

void StampaReportComputo()
{
    if (EsisteReport(FileReportComputo()))
        ApriEditorTesto(FileReportComputo(), {.Fonte = "Courier New"});
}

void CreaPDFReportComputo()
{
    if (!EsisteReport(FileReportComputo()))
        return;
    // The lines are dereferenced only after RiuscitoOAvvisa accepts the reading, since a file that
    // exists can still fail to be read.
    if (const Risultato<QStringList> righe = LeggiRighe(FileReportComputo()); RiuscitoOAvvisa(righe))
        CreaPDFListaTesto(*righe,
                          {.Titolo = TraduciFormato("COMPUTO SESTO D'IMPIANTO - LAVORO %s", Lavoro.LavoroCorrente),
                           .NomeFile = Lavoro.LavoroCorrente + "_REPORT_PPX.PDF"});
}

void ApriFoglioComputo()
{
    if (EsisteReport(FileFoglioComputo()))
        EseguiShell(FileFoglioComputo());
}

} // namespace

void RegistraComandiComputo()
{
    RegistraAzione("MenuComputoSestoDImpianto", MostraComputoSesto);
    RegistraAzione("STAMPA2", StampaReportComputo);
    RegistraAzione("CREAPDF2", CreaPDFReportComputo);
    RegistraAzione("SALVAINEXCEL2", ApriFoglioComputo);
}

} // namespace korvine
