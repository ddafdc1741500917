/*
 * Reads the support address from the program's settings, with a built-in fallback, and gives the
 * current drawing's file only if it has a name and exists on disk.
 */
#include "cad/core/Assistenza.h"

#include "cad/core/Database.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "platform/Percorsi.h"

namespace korvine {

QString IndirizzoAssistenza()
{
    return IniProgramma().LeggiTesto("Assistenza", "Indirizzo", "assistenza@vexil.example");
}

std::optional<QString> DisegnoDaSpedire()
{
    const QString& disegno = Database.NomeDisegnoCorrente;
    if (disegno.isEmpty())
        MostraMessaggio(TraduciStringa("Il disegno da spedire non ha un nome! Usare prima la funzione SALVA o APRI."));
    else if (!EsisteFile(disegno))
        MostraMessaggio(TraduciFormato("Disegno %s non trovato!", disegno));
    else
        return disegno;
    // Both refusals have shown their message by now.
    return std::nullopt;
}

} // namespace korvine
