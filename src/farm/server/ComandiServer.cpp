#include "farm/server/ComandiServer.h"

#include "cad/core/Azioni.h"
#include "farm/server/ui/FinImportDirettoServer.h"
#include "farm/server/ui/FinTelecontrollo.h"

namespace korvine {
namespace {

/// The item of MACCHINE that watches one machine through the remote-control server.
void RegistraTelecontrollo()
{
    RegistraAzione("TelecontrolloMacchine", [] { MostraTelecontrollo(); });
}

/// The items of MACCHINE that reach the machines' folders on the software server.
void RegistraLavorazioniServer()
{
    using enum ModoImportServer;
    for (const auto& [voce, modo] :
         {std::pair("ServerAggiornaMappe", Mappe), std::pair("ServerDownloadLavorazioni", Lavorazioni),
          std::pair("ServerGestioneMacchine", Macchine), std::pair("ServerRealTime", TempoReale)})
        RegistraAzione(voce, [modo] { MostraImportDirettoServer(modo); });
}

} // namespace

void RegistraComandiServer()
{
    RegistraTelecontrollo();
    RegistraLavorazioniServer();
}

} // namespace korvine
