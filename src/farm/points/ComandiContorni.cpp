/*
 * Turns clicks in the drawing into edits of the editor held in EditorAperto. One command chains
 * segments from point to point; the other marks lines by click or window and deletes them, after a
 * question, on the right button. Both count on StatoComando.Passo, where 0 waits for a first point
 * and 1 has one in PuntoAncora, and both end at a click when no editor is open.
 */
#include "farm/points/ComandiContorni.h"

#include "cad/core/Impostazioni.h"
#include "cad/core/Messaggi.h"
#include "cad/snapselect/ComandiSelezione.h"
#include "cad/snapselect/Osnap.h"
#include "cad/snapselect/Richieste.h"
#include "cad/snapselect/Selezione.h"
#include "cad/snapselect/VerificheSelezione.h"
#include "farm/points/EditorContorni.h"

namespace korvine {

namespace {

// Picked lines get the mark by which EliminaLineeMarcate later finds them.
constexpr OpzioniSelezione LineeDaEliminare{.Stato = MarcaLineeDaEliminare, .Filtro = "L"};

void ElaboraClicAggiungiContorno(Punto2D clic)
{
    if (!EditorAperto)
        return ConcludiComando();
    // AggiungiSegmento looks for a job point with exactly these X and Y, so an unsnapped position
    // would be refused as not found.
    const Punto3D punto = ApplicaOsnap(StatoComando.Passo, clic);
    if (StatoComando.Passo == 0) {
        StatoComando.PuntoAncora = StatoComando.PuntoCursore = punto;
        StatoComando.Passo = 1;
        return ScriviMessaggio(TraduciStringa("Aggiungi contorno: selezionare il secondo punto"));
    }
    // A second click on the anchor would make a segment without length; it is ignored and the
    // anchor stays.
    if (punto == StatoComando.PuntoAncora)
        return;
    // A refused segment breaks the chain: the next click counts as a new first point.
    if (const Esito aggiunto = EditorAperto->AggiungiSegmento(StatoComando.PuntoAncora, punto); !aggiunto) {
        MostraErrore(aggiunto.Motivo());
        StatoComando.Passo = 0;
        return;
    }
    // The next segment goes on from this one.
    StatoComando.PuntoAncora = punto;
}

void ElaboraClicEliminaContorno(Punto2D clic)
{
    if (!EditorAperto)
        return ConcludiComando();
    if (StatoComando.Passo == 0) {
        // A click that hits a line ends here. A miss becomes the first corner of a window, and the
        // next click gives the opposite one.
        if (SelezionaEntita(MiraDelClic(clic), LineeDaEliminare) > 0)
            return;
        StatoComando.PuntoAncora = StatoComando.PuntoCursore = ConQuota(clic, 0);
        StatoComando.Passo = 1;
        return;
    }
    SelezionaEntita(Mira::DaAngoli(StatoComando.PuntoAncora.XY(), clic), LineeDaEliminare);
    StatoComando.Passo = 0;
}

/// The band from the first point, while there is one.
void DisegnaElasticoContorno(Tela& tela, Punto2D puntatore)
{
    DisegnaElasticoLinea(tela, puntatore);
}

void LasciaLinee()
{
    DeselezionaTutto();
}

void ConcludiEliminazione()
{
    if (EditorAperto && MostraMessaggioDomanda(TraduciStringa("Eliminare i contorni selezionati?")) == Risposta::Si) {
        const Risultato<QStringList> estranee = EditorAperto->EliminaLineeMarcate();
        if (!estranee)
            MostraErrore(estranee.Motivo());
        else if (!estranee->isEmpty())
            MostraErrore(estranee->join("\n\n"));
    }
    // Needed after a No as well, and after a failed read, where EliminaLineeMarcate returns before
    // it has reset the marks.
    LasciaLinee();
    ConcludiComando();
}

} // namespace

void AvviaAggiuntaContorni()
{
    IniziaComando(Comando::AggiungiContorno);
    // Only plotted points make a segment; the mask stays so after the command.
    Impostazioni.MascheraOsnap = OsnapNodo;
    ScriviMessaggio(TraduciStringa("Aggiungi contorno: selezionare il primo punto. Tasto destro mouse per terminare"));
}

void AvviaEliminazioneContorni()
{
    IniziaComando(Comando::EliminaContorno);
    DeselezionaTutto();
    ScriviMessaggio(TraduciStringa("Elimina contorno: selezionare le linee. Tasto destro mouse per terminare"));
}

void RegistraComandiContorni()
{
    RegistraPassi(
        Comando::AggiungiContorno,
        {.Clic = ElaboraClicAggiungiContorno, .Elastico = DisegnaElasticoContorno, .Cursore = Puntatore::Osnap});
    RegistraPassi(Comando::EliminaContorno, {.Clic = ElaboraClicEliminaContorno,
                                             .Elastico = DisegnaElasticoSelezione,
                                             .Destro = ConcludiEliminazione,
                                             .Termina = LasciaLinee,
                                             .Cursore = Puntatore::Selezione,
                                             .Finestra = true});
}

} // namespace korvine
