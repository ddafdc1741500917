#include "farm/server/ComandiServer.h"

#include "cad/core/Azioni.h"
#include "farm/server/ui/FinTelecontrollo.h"

namespace korvine {
namespace {

void RegistraTelecontrollo()
{
    RegistraAzione("TelecontrolloMacchine", MostraTelecontrollo);
}

} // namespace

void RegistraComandiServer()
{
    RegistraTelecontrollo();
}

} // namespace korvine
