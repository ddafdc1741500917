/*
 * Ties the list of loaded images to the .MOS file of the current job. Loading replaces the list
 * with what the file holds, while two actions save the list or put the file aside. Both actions
 * require a current job, since its name gives the file's path.
 */
#include "farm/jobs/MosaicoLavoro.h"

#include "cad/core/Azioni.h"
#include "cad/core/Messaggi.h"
#include "cad/raster/Immagini.h"
#include "cad/raster/Mosaico.h"
#include "farm/jobs/Lavoro.h"
#include "farm/jobs/Tabelle.h"
#include "platform/File.h"
#include "platform/Percorsi.h"

namespace korvine {
namespace {

void SalvaMosaicoLavoro()
{
    RiuscitoOAvvisa(SalvaMosaico(FileLavoro(FileDi::Mosaico), Omonimi::Conserva));
}

void CancellaMosaicoLavoro()
{
    const QString file = FileLavoro(FileDi::Mosaico);
    // The file is renamed to .MBK rather than deleted, and the loaded images stay in the list.
    if (MostraMessaggioDomanda(TraduciFormato("Cancellare il file mosaico %s?", file)) == Risposta::Si &&
        EsisteFile(file))
        RiuscitoOAvvisa(SpostaFile(file, CambiaEstensione(file, ".MBK")));
}

} // namespace

void CaricaMosaicoLavoro()
{
    // Emptied before the file is looked for, so a job without a mosaic does not keep the previous
    // images.
    SvuotaListaImmagini();
    if (const QString file = FileLavoro(FileDi::Mosaico); EsisteFile(file))
        CaricaMosaico(file);
}

void RegistraAzioniMosaico()
{
    const auto conLavoro = [] { return Lavoro.Impostato(); };
    RegistraAzione("SALVAFILEMOS1", SalvaMosaicoLavoro, conLavoro);
    RegistraAzione("CANCELLAFILEMOSAICO1", CancellaMosaicoLavoro, conLavoro);
}

} // namespace korvine
