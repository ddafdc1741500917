#include "cad/editing/Raccorda.h"

#include "cad/core/Annulla.h"
#include "cad/core/Comandi.h"
#include "cad/core/Database.h"
#include "cad/core/Messaggi.h"
#include "cad/editing/Indicazione.h"
#include "cad/editing/Spezzate.h"
#include "cad/snapselect/Richieste.h"
#include "cad/snapselect/Selezione.h"

namespace korvine {
namespace {

bool EseguiRaccorda(Timbro operazione, std::array<int, 2> indici, std::array<Punto2D, 2> prese)
{
    const auto linea = [&](int k) {
        const InfoEntita& record = Database.ListaEntita[indici[k]];
        return LineaPresa{record.P1, record.P2, prese[k]};
    };
    const auto raccordate = RaccordaLinee(linea(0), linea(1));
    if (!raccordate)
        return false;
    for (const int k : {0, 1}) {
        InfoEntita& record = ModificaEntita(operazione, indici[k]).front();
        record.P1 = (*raccordate)[k].Inizio;
        record.P2 = (*raccordate)[k].Fine;
        AggiornaEstensione(indici[k]);
    }
    Database.DisegnoModificato = true;
    return true;
}

bool LineaLibera(const InfoEntita& testa)
{
    return testa.TipoEntita == Genere::Linea && !testa.Selezionata();
}

void AvviaComandoRaccorda()
{
    IniziaComando(Comando::Raccorda);
    DeselezionaTutto();
    ScriviMessaggio("RACCORDA: Selezionare la prima linea");
}

void AccettaPrimaLinea(Punto2D presa)
{
    const std::optional<int> prima = CercaEntitaAlPunto(presa, LineaLibera);
    if (!prima)
        return ScriviMessaggio("L'entità selezionata non e' corretta - Selezionare la prima linea");
    TrattieniEntita(*prima);
    AvanzaDa(ConQuota(presa, 0));
    ScriviMessaggio("RACCORDA: Selezionare la seconda linea");
}

void AccettaSecondaLinea(Punto2D presa)
{
    const std::optional<int> seconda = CercaEntitaAlPunto(presa, LineaLibera);
    if (!seconda)
        return;
    const std::optional<int> prima = RilasciaEntita();
    if (prima &&
        EseguiRaccorda(NuovaOperazione(Comando::Raccorda), {*prima, *seconda}, {StatoComando.PuntoAncora.XY(), presa}))
        ScriviMessaggio("Linee raccordate");
    else
        ScriviMessaggio("Impossibile raccordare le linee selezionate");
    ConcludiComando();
}

void AccettaLinea(Punto2D presa)
{
    if (StatoComando.Passo == 0)
        AccettaPrimaLinea(presa);
    else
        AccettaSecondaLinea(presa);
}

} // namespace

void RegistraComandoRaccorda()
{
    RegistraComando({Comando::Raccorda, Frase("Raccorda"), AvviaComandoRaccorda});
    RegistraPassi(Comando::Raccorda,
                  PassiDiIndicazione(AccettaLinea, {.Termina = RilasciaEntita, .Cursore = Puntatore::Selezione}));
}

} // namespace korvine
