#include "farm/jobs/ProgrammiEsterni.h"

#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "farm/jobs/Lavoro.h"
#include "farm/jobs/Tabelle.h"
#include "platform/File.h"

namespace korvine {

bool EseguiShell(const QString& file, EsitoApertura (*apri)(const QString&))
{
    const EsitoApertura esito = apri(file);
    if (esito != EsitoApertura::Aperto)
        Utente.Dialoghi->Mostra({TraduciStringa("Errore"), MotivoApertura(esito), IconaMessaggio::Errore});
    return esito == EsitoApertura::Aperto;
}

void EditaPuntiInExcel()
{
    const QString copia = Programma.CartellaOutTxt + Lavoro.LavoroCorrente;
    if (RiuscitoOAvvisa(CopiaFile(FileLavoro(FileDi::Punti), copia + ".dbf")) &&
        MostraMessaggioDomanda(TraduciFormato("Editare il file %s.dbf?", copia)) == Risposta::Si)
        EseguiShell(copia + ".dbf", ApriFoglioDiCalcolo);
}

} // namespace korvine
