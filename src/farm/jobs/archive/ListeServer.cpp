/*
 * Lets the user edit a list of the guidance server through a local copy. The copy is downloaded
 * only if there is none yet, and an edited list goes to this computer's own folder, leaving the
 * common one alone.
 */
#include "farm/jobs/archive/ListeServer.h"

#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "farm/jobs/Tabelle.h"
#include "farm/jobs/archive/ui/FinFileDiTesto.h"
#include "farm/jobs/imports/ServerGuida.h"
#include "platform/NumeroComputer.h"
#include "platform/Percorsi.h"

namespace korvine {

void AggiornaListaServer(const QString& nome)
{
    const QString comune = CartellaGuidaServer() + "INF/";
    const QString propria = comune + IdentificativoPC() + u'/';
    const QString locale = Programma.CartellaProgramma + "Info/" + nome;
    TConnServer server(ServerSoftware());
    if (!EsisteFile(locale)) {
        const Clessidra clessidra;
        // This computer's own list wins over the common one, which serves only until the first has
        // been made.
        if (!RiuscitoOAvvisa(server.Connetti()) ||
            !RiuscitoOAvvisa(server.ScaricaFile((server.EsisteFile(propria + nome) ? propria : comune) + nome, locale)))
            return;
        server.Disconnetti(); // the user may edit for long
    }
    if (ModificaFileDiTesto(locale))
        AggiornaFileSulServer(server, locale, propria, nome);
}

} // namespace korvine
