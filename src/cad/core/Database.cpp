#include "cad/core/Database.h"

#include "cad/core/ProprietaCorrenti.h"
#include "cad/core/Tabelle.h"
#include "cad/core/Traduzioni.h"

namespace korvine {

DatabaseDisegno Database;

namespace {

void CreaTipiLineaStandard()
{
    Database.ListaTipiLinea.Sostituisci({
        {.Nome = TraduciStringa("DaLayer")},
        {.Nome = TraduciStringa("DaBlocco")},
        TipoLineaContinua(),
    });
}

} // namespace

void CreaDatabaseDisegno()
{
    // Costs address space alone until it is used, and spares a large drawing from being moved as it grows.
    Database.ListaEntita.Riserva(1'000'000);
    CaricaFontiSistema();
    AzzeraDatabase();
}

void AzzeraDatabase()
{
    DimenticaProprietaSalvate();
    SvuotaElenco(Database.ListaEntita);
    SvuotaElenco(Database.ListaBlocchi);
    SvuotaElenco(Database.ListaModelliTratteggio);
    SvuotaElenco(Database.ListaFonti);
    Database.ListaLayer.Sostituisci({{.Nome = "0"}});
    Database.ListaStiliTesto.Sostituisci({{.Nome = "STANDARD", .Fonte = Database.ListaNomiFonti.empty() ? 1 : -1}});
    CreaTipiLineaStandard();

    Database.LayerAttivo = 0;
    Database.ColoreCorrente = DaLayer;
    Database.TipoLineaCorrente = DaLayer;
    Database.StileTestoCorrente = 0;
    Database.TratteggioCorrente = RiempimentoSolido;
    Database.ContatoreEntita = 0;
    Database.ContatoreSelezionati = 0;
    Database.ContatoreOperazioni = 0;
    Database.ProssimoHandle = 1;
}

std::int64_t AssegnaIdentificativo(std::int64_t salvato)
{
    // A handle at the very top of the range would leave none for the records after it.
    constexpr std::int64_t MassimoHandle = std::int64_t{1} << 62;
    if (salvato <= 0 || salvato > MassimoHandle || !Database.ConservaHandleDXF)
        return Database.ProssimoHandle++;
    Database.ProssimoHandle = std::max(Database.ProssimoHandle, salvato + 1);
    return salvato;
}

} // namespace korvine
