// CANCELLA PUNTO and CANCELLA PUNTI DA GRAFICA: job points deleted by a pick or a window.
#include "cad/core/Annulla.h"
#include "cad/core/Azioni.h"
#include "cad/core/Impostazioni.h"
#include "cad/core/Messaggi.h"
#include "cad/core/OperazioniEntita.h"
#include "cad/snapselect/ComandiSelezione.h"
#include "cad/snapselect/Osnap.h"
#include "cad/snapselect/Selezione.h"
#include "farm/jobs/ManutenzioneLavoro.h"
#include "farm/jobs/plan/Planimetria.h"
#include "farm/jobs/survey/ComandiPunti.h"

namespace korvine {
namespace {

constexpr OpzioniSelezione SoloPunti{.Filtro = "P"};
constexpr const char* OgniPunto = "*";

QString Titolo()
{
    return StatoComando.Codice == Comando::CancellaPuntoLavoro ? TraduciStringa("CANCELLA PUNTO DA GRAFICA")
                                                               : TraduciStringa("CANCELLA PUNTI DA GRAFICA");
}

QString ComeTerminare()
{
    return TraduciStringa("Tasto destro mouse per terminare");
}

void Avvia(Comando codice, int osnap, const QString& richiesta)
{
    IniziaComando(codice);
    RicordaModificheUtente();
    DeselezionaTutto(); // or it would go with the first point
    Impostazioni.MascheraOsnap = osnap;
    ScriviMessaggio(Titolo() + ": " + richiesta + " " + ComeTerminare());
}

/// The selected point entities follow their records, or are let go.
void ConcludiScelta(bool cancellati, const QString& messaggio)
{
    if (cancellati)
        CancellaEntitaMarcate(Selezionato, NuovaOperazione(Comando::Cancella));
    else
        DeselezionaTutto();
    StatoComando.Passo = 0;
    ScriviMessaggio(messaggio);
    ScriviMessaggio(Titolo() + ": " + ComeTerminare());
}

void PuntoCancellaPuntoGrafica(Punto2D clic)
{
    const Punto2D punto = ApplicaOsnap(0, clic).XY();
    std::optional<QString> nome;
    if (SelezionaEntita(MiraDelClic(punto), SoloPunti) > 0)
        nome = EliminaPuntoACoordinate(OgniPunto, punto);
    ConcludiScelta(nome.has_value(),
                   nome ? TraduciFormato("Cancellato punto %s", *nome) : TraduciStringa("Punto di sesto non trovato"));
}

void FinestraCancellaPuntiGrafica(Punto2D clic)
{
    const Punto3D punto = ApplicaOsnap(0, clic);
    if (StatoComando.Passo == 0) {
        StatoComando.PuntoAncora = punto;
        StatoComando.Passo = 1;
        return ScriviMessaggio(TraduciStringa("Selezionare secondo vertice.") + " " + ComeTerminare());
    }
    const Punto2D ancora = StatoComando.PuntoAncora.XY();
    int cancellati = 0;
    if (SelezionaEntita(Mira::DaAngoli(ancora, punto.XY()), SoloPunti) > 0)
        cancellati = EliminaPuntiInFinestra(OgniPunto, ancora, punto.XY());
    ConcludiScelta(cancellati > 0, cancellati > 0 ? TraduciFormato("Cancellati %s punti", cancellati)
                                                  : TraduciStringa("Nessun punto trovato"));
}

void Termina()
{
    ScriviMessaggio(Titolo() + " - " + TraduciStringa("Terminato"));
    ConcludiComando();
    DisegnaPlanimetriaDopoComando();
}

} // namespace

void RegistraComandiCancellaPunti()
{
    RegistraAzione("CANCELLAPUNTODAGRAFICA1",
                   [] { Avvia(Comando::CancellaPuntoLavoro, OsnapNodo, TraduciStringa("Selezionare il punto.")); });
    RegistraPassi(Comando::CancellaPuntoLavoro,
                  {.Clic = PuntoCancellaPuntoGrafica, .Destro = Termina, .Cursore = Puntatore::Selezione});

    RegistraAzione("CANCELLAPUNTIDAGRAFICA1",
                   [] { Avvia(Comando::CancellaPuntiLavoro, 0, TraduciStringa("Selezionare primo vertice.")); });
    RegistraPassi(Comando::CancellaPuntiLavoro, {.Clic = FinestraCancellaPuntiGrafica,
                                                 .Elastico = DisegnaElasticoSelezione,
                                                 .Destro = Termina,
                                                 .Cursore = Puntatore::Croce,
                                                 .Finestra = true});
}

} // namespace korvine
