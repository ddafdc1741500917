#include "farm/jobs/ProgrammiEsterni.h"

#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "farm/jobs/Lavoro.h"
#include "farm/jobs/Tabelle.h"
#include "platform/File.h"
#include "platform/Percorsi.h"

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
    const QString punti = FileLavoro(FileDi::Punti);
    // Where the job's .cpg names the page of its tables, the copy takes it along, and loses one that an earlier copy
    // left where the job has none: the spreadsheet then reads the letters as the program does.
    const QString pagina = punti.chopped(EstensioneDi(FileDi::Punti).size()) + ".cpg";
    const Esito copiata = TuttoONiente({copia + ".dbf", copia + ".cpg"}, [&]() -> Esito {
        const Esito tabella = CopiaFile(punti, copia + ".dbf");
        if (!tabella)
            return tabella;
        if (EsisteFile(pagina))
            return CopiaFile(pagina, copia + ".cpg");
        return EsisteFile(copia + ".cpg") ? EliminaFile(copia + ".cpg") : Esito();
    });
    if (RiuscitoOAvvisa(copiata) &&
        MostraMessaggioDomanda(TraduciFormato("Editare il file %s.dbf?", copia)) == Risposta::Si)
        EseguiShell(copia + ".dbf", ApriFoglioDiCalcolo);
}

} // namespace korvine
