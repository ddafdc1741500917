// Job points deleted by a pick or a window: CANCELLA PUNTO and CANCELLA PUNTI DA GRAFICA, and those of the planting
// tools.
#include "cad/core/Annulla.h"
#include "cad/core/Azioni.h"
#include "cad/core/Database.h"
#include "cad/core/Impostazioni.h"
#include "cad/core/Messaggi.h"
#include "cad/core/OperazioniEntita.h"
#include "cad/snapselect/ComandiSelezione.h"
#include "cad/snapselect/Osnap.h"
#include "cad/snapselect/Selezione.h"
#include "farm/jobs/ManutenzioneLavoro.h"
#include "farm/jobs/plan/Planimetria.h"
#include "farm/jobs/survey/ComandiPunti.h"
#include "farm/jobs/survey/ScritturaPunti.h"

namespace korvine {
namespace {

constexpr OpzioniSelezione SoloPunti{.Filtro = "P"};

const CancellazionePunti DaGrafica{.Punto = Comando::CancellaPuntoLavoro,
                                   .Finestra = Comando::CancellaPuntiLavoro,
                                   .TitoloPunto = Frase("CANCELLA PUNTO DA GRAFICA"),
                                   .TitoloFinestra = Frase("CANCELLA PUNTI DA GRAFICA"),
                                   .Filtro = "*",
                                   .NessunPunto = Frase("Nessun punto trovato"),
                                   .PuntoNonTrovato = Frase("Punto non trovato")};

/// Those of the running command.
CancellazionePunti Famiglia;

// Depends on the running command's code and on `Famiglia`, so it is right only once `Avvia` has
// set both.
QString Titolo()
{
    return TraduciStringa(StatoComando.Codice == Famiglia.Punto ? Famiglia.TitoloPunto : Famiglia.TitoloFinestra);
}

void Avvia(const CancellazionePunti& famiglia, Comando codice, int osnap, const QString& richiesta)
{
    IniziaComando(codice);
    // The click and end functions take no family as a parameter, so they find its texts, filter
    // and renumbering in this copy.
    Famiglia = famiglia;
    RicordaModificheUtente();
    DeselezionaTutto(); // or it would go with the first point
    Impostazioni.MascheraOsnap = osnap;
    ScriviMessaggio(Titolo() + ": " + richiesta + " " + ComeTerminare());
}

/// Where the selected point entities stand.
std::vector<Punto2D> PuntiSelezionati()
{
    std::vector<Punto2D> posizioni;
    for (const InfoEntita& entita : Database.ListaEntita)
        if (entita.StatoSelezione == Selezionato && entita.TipoEntita == Genere::Punto)
            posizioni.push_back(entita.P1.XY());
    return posizioni;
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

// The click must first hit a point entity, and then a record that the family's filter admits must
// lie at the snapped position. If either fails, `nome` stays empty, the entity is let go and the
// user is told that no point was found.
void PuntoCancellaPuntoGrafica(Punto2D clic)
{
    const Punto2D punto = ApplicaOsnap(0, clic).XY();
    std::optional<QString> nome;
    if (SelezionaEntita(MiraDelClic(punto), SoloPunti) > 0)
        nome = EliminaPuntoACoordinate(Famiglia.Filtro, punto);
    ConcludiScelta(nome.has_value(),
                   nome ? TraduciFormato("Cancellato punto %s", *nome) : TraduciStringa(Famiglia.PuntoNonTrovato));
}

// Takes two clicks for each window: the first keeps the anchor and sets `Passo` to 1, the second
// deletes. `ConcludiScelta` then sets `Passo` back to 0, so a third click starts another window.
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
    // The selection comes first because `PuntiSelezionati` reads its result from the entity list;
    // an empty window never reaches the records.
    if (SelezionaEntita(Mira::DaAngoli(ancora, punto.XY()), SoloPunti) > 0)
        cancellati = EliminaPuntiInFinestra(Famiglia.Filtro, ancora, punto.XY(), PuntiSelezionati());
    ConcludiScelta(cancellati > 0, cancellati > 0 ? TraduciFormato("Cancellati %s punti", cancellati)
                                                  : TraduciStringa(Famiglia.NessunPunto));
}

// The right button leads here at either step of the window command; a first corner without a
// second deletes nothing.
void Termina()
{
    // Renumbered before the plan is redrawn below, so that the drawing is made after the names
    // have changed.
    if (Famiglia.Rinumera)
        RinumeraPuntiLavoro();
    // Composed while the command is still open, since `Titolo` chooses the text by the command's
    // code.
    ScriviMessaggio(Titolo() + " - " + TraduciStringa("Terminato"));
    ConcludiComando();
    DeselezionaTutto();
    DisegnaPlanimetriaDopoComando();
}

} // namespace

QString ComeTerminare()
{
    return TraduciStringa("Tasto destro mouse per terminare");
}

void AvviaCancellazionePunto(const CancellazionePunti& famiglia)
{
    // Snapping to nodes brings the click onto the point itself, whose coordinates are then used to
    // look up the record.
    Avvia(famiglia, famiglia.Punto, OsnapNodo, TraduciStringa("Selezionare il punto."));
}

void AvviaCancellazionePuntiInFinestra(const CancellazionePunti& famiglia)
{
    // No snap mode is set, so the corners of the window are not drawn towards nearby points.
    Avvia(famiglia, famiglia.Finestra, 0, TraduciStringa("Selezionare primo vertice."));
}

// Uses just the two command codes of the family; everything else is taken from the copy that
// `Avvia` makes. Both commands share `Termina`, and the window one also needs its rubber band.
void RegistraPassiCancellazionePunti(const CancellazionePunti& famiglia)
{
    RegistraPassi(famiglia.Punto,
                  {.Clic = PuntoCancellaPuntoGrafica, .Destro = Termina, .Cursore = Puntatore::Selezione});
    RegistraPassi(famiglia.Finestra, {.Clic = FinestraCancellaPuntiGrafica,
                                      .Elastico = DisegnaElasticoSelezione,
                                      .Destro = Termina,
                                      .Cursore = Puntatore::Croce,
                                      .Finestra = true});
}

void RegistraComandiCancellaPunti()
{
    RegistraAzione("CANCELLAPUNTODAGRAFICA1", [] { AvviaCancellazionePunto(DaGrafica); });
    RegistraAzione("CANCELLAPUNTIDAGRAFICA1", [] { AvviaCancellazionePuntiInFinestra(DaGrafica); });
    RegistraPassiCancellazionePunti(DaGrafica);
}

} // namespace korvine
