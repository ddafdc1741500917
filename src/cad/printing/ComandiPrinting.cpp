/*
 * Opens the plot dialog on a draft of settings and, when the dialog asks for a window, takes two
 * corners in the drawing and opens it again. The draft lives in `Bozza`, so the other choices
 * survive the pick. The second corner and the right button both lead back to `ApriFinestraStampa`.
 */
#include "cad/printing/ComandiPrinting.h"

#include "cad/core/Comandi.h"
#include "cad/core/Database.h"
#include "cad/entities/Estensioni.h"
#include "cad/entities/Segni.h"
#include "cad/printing/ui/FinStampa.h"
#include "cad/snapselect/ImmissionePunti.h"
#include "cad/snapselect/Richieste.h"

namespace korvine {
namespace {

/// What the dialog holds, kept while the window is picked.
ImpostazioniStampa& Bozza()
{
    static ImpostazioniStampa bozza;
    return bozza;
}

void ApriFinestraStampa()
{
    if (MostraFinStampa(Bozza()) != UscitaStampa::SelezionaFinestra)
        return;
    IniziaComando(Comando::FinestraStampa);
    ScriviRichiesta("STAMPA", RichiestaPunto("Inserire il primo punto"));
}

void AvviaComandoStampa()
{
    CalcolaEstensioneVisibile();
    // Reloads the draft, so it belongs to the start of the command and not to the return from a
    // pick, where it would discard the dialog's choices.
    Bozza() = LeggiImpostazioniStampa();
    Bozza().FinestraDa = Database.EstensioniDisegno.Pianta.Min;
    Bozza().FinestraA = Database.EstensioniDisegno.Pianta.Max;
    ApriFinestraStampa();
}

void AccettaAngolo(const Punto3D& angolo)
{
    if (StatoComando.Passo == 0) {
        ScriviPuntoERichiesta(angolo, RichiestaPunto("Inserire il secondo punto"));
        AvanzaDa(angolo);
        return;
    }
    // The corners are kept in the order picked, not sorted into minimum and maximum.
    ScriviCoordinate(angolo);
    Bozza().FinestraDa = StatoComando.PuntoAncora.XY();
    Bozza().FinestraA = angolo.XY();
    ConcludiComando();
    ApriFinestraStampa();
}

void ElaboraClicFinestraStampa(Punto2D clic)
{
    AccettaAngolo(PuntoCliccato(clic));
}

void DisegnaElasticoFinestraStampa(Tela& tela, Punto2D puntatore)
{
    // Before the first corner there is no anchor to stretch from.
    if (StatoComando.Passo == 1)
        DisegnaRettangoloSelezione(tela, StatoComando.PuntoAncora.XY(), puntatore);
}

void AnnullaFinestraStampa()
{
    AnnullaComandoCorrente();
    ApriFinestraStampa();
}

} // namespace

void RegistraComandiPrinting()
{
    RegistraComando({Comando::Stampa, Frase("Stampa disegno"), AvviaComandoStampa});
    RegistraPassi(Comando::FinestraStampa, PassiConPunto(AccettaAngolo, {.Clic = ElaboraClicFinestraStampa,
                                                                         .Elastico = DisegnaElasticoFinestraStampa,
                                                                         .Destro = AnnullaFinestraStampa,
                                                                         .Cursore = Puntatore::Croce}));
}

} // namespace korvine
