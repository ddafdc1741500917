/*
 * Turns clicks, typed points and the closing buttons into a selection of entities.
 * `StatoComando.Passo` carries the state: at 0 a point picks what lies under it or, if it hits
 * nothing, opens a window and moves to 1; at 1 the next point closes the window and returns to 0.
 * `PassiDiSelezione` packs this behaviour for commands that need entities first, with the action
 * to run afterwards. The same point handling serves when no command is running.
 */
#include "cad/snapselect/ComandiSelezione.h"

#include "cad/core/Agganci.h"
#include "cad/core/Comandi.h"
#include "cad/core/Coordinate.h"
#include "cad/core/Database.h"
#include "cad/core/Impostazioni.h"
#include "cad/core/Messaggi.h"
#include "cad/core/ProprietaCorrenti.h"
#include "cad/entities/Segni.h"
#include "cad/snapselect/Evidenziazione.h"
#include "cad/snapselect/Selezione.h"
#include "platform/Traduttore.h"

namespace korvine {
namespace {

void PrendiOApriFinestra(Punto2D punto, std::string_view filtro)
{
    // Stored before the pick is tried; it counts only when that misses, as the first corner for
    // `ChiudiFinestra` and the rubber band. A hit leaves `Passo` at 0, so the next click picks
    // again.
    StatoComando.PuntoAncora = ConQuota(punto, 0);
    if (SelezionaEntita(MiraDelClic(punto), {.Filtro = filtro}) > 0) {
        ++Database.ContatoreSelezionati;
        ScriviMessaggio(TraduciFormato("Trovato: %s", 1));
    } else {
        StatoComando.Passo = 1;
        ScriviMessaggio("Inserire il secondo punto");
    }
}

// The step goes back to 0 even when nothing was found, so an empty window leaves the user free to
// pick again.
void ChiudiFinestra(Punto2D punto, std::string_view filtro)
{
    const int trovate = SelezionaEntita(Mira::DaAngoli(StatoComando.PuntoAncora.XY(), punto), {.Filtro = filtro});
    Database.ContatoreSelezionati += trovate;
    StatoComando.Passo = 0;
    ScriviMessaggio(TraduciFormato("Trovati: %s", trovate));
}

void AccettaPunto(Punto2D punto, std::string_view filtro)
{
    if (StatoComando.Passo == 0)
        PrendiOApriFinestra(punto, filtro);
    else
        ChiudiFinestra(punto, filtro);
}

void ElaboraClicSelezione(Punto2D punto, std::string_view filtro)
{
    AccettaPunto(punto, filtro);
    AggiornaElenchiDaSelezione();
}

void ElaboraTastieraSelezione(const QString& riga, std::string_view filtro)
{
    // A line that does not read as a point is ignored and changes neither the step nor the
    // selection.
    if (const std::optional<Punto3D> punto = PuntoDigitato(riga))
        AccettaPunto(punto->XY(), filtro);
}

void ConfermaSelezione(bool ancheVuota)
{
    // Looked up while `Codice` still names the command that is waiting. With no action to run, as
    // for the plain selection command, confirming comes down to cancelling.
    const std::function<void()>& dopo = PassiDi(StatoComando.Codice).DopoSelezione;
    if (!dopo || (Database.ContatoreSelezionati <= 0 && !ancheVuota))
        return AnnullaComandoCorrente();
    // The waiting command is closed before the action runs, so the action can start a command of
    // its own.
    ConcludiComando();
    dopo();
}

// With a window half drawn the right button gives it up; otherwise it opens the quick menu, if one
// has been hooked in.
void DestroARiposo()
{
    if (StatoComando.Passo > 0) {
        ConcludiComando();
        ScriviMessaggio("- Annullato -");
    } else if (Agganci.MostraMenuRapido) {
        Agganci.MostraMenuRapido();
    }
}

void ComandoSelezionaFinestra()
{
    IniziaComando(Comando::Selezione);
    const bool primaIlNord = Impostazioni.OrdineCoordinate == OrdineAssi::NordEst;
    ScriviMessaggio(primaIlNord ? Frase("SELEZIONE FINESTRA: Inserire il primo punto (n,e)")
                                : Frase("SELEZIONE FINESTRA: Inserire il primo punto (e,n)"));
}

void ComandoSelezionaTutto()
{
    // A command in progress is cancelled first, so that ending it does not fall on the new
    // selection.
    AnnullaComandoCorrente();
    ScriviMessaggio("Seleziona tutto:");
    SelezionaTutto();
    ScriviMessaggio(TraduciFormato("trovati %s", Database.ContatoreSelezionati));
}

void ComandoDeselezionaTutto()
{
    DeselezionaTutto(true);
}

} // namespace

// `vuota` decides what an empty selection does: with Annulla both the right button and Esc cancel,
// with Accettada both go on, and with any other value only the right button goes on. The filter is
// captured as a view that does not own its text, so the characters must live as long as the steps,
// as a literal does.
PassiComando PassiDiSelezione(std::function<void()> dopo, SelezioneVuota vuota, std::string_view filtro)
{
    return {.Clic = [filtro](Punto2D punto) { ElaboraClicSelezione(punto, filtro); },
            // An empty line is no point either: only the right button and Esc end the selection.
            .Tastiera = [filtro](const QString& riga) { ElaboraTastieraSelezione(riga, filtro); },
            .Elastico = DisegnaElasticoSelezione,
            .Destro = [vuota] { ConfermaSelezione(vuota != SelezioneVuota::Annulla); },
            .Esc = [vuota] { ConfermaSelezione(vuota == SelezioneVuota::Accettata); },
            .DopoSelezione = std::move(dopo),
            .Cursore = Puntatore::Selezione,
            .Finestra = true};
}

// The steps of `attesa` must be registered beforehand. The command is started first because
// `ConfermaSelezione` finds the action through the current code. With entities already selected
// the action runs at once and the request is not shown.
void SelezionaPoiAgisci(Comando attesa, const char* richiesta)
{
    IniziaComando(attesa);
    if (Database.ContatoreSelezionati > 0)
        ConfermaSelezione(false);
    else
        ScriviMessaggio(richiesta);
}

void DisegnaElasticoSelezione(Tela& tela, Punto2D puntatore)
{
    // Only a window with its first corner placed has a rubber band, and the transparent selection
    // setting turns this drawing off.
    if (StatoComando.Passo == 1 && !Impostazioni.SelezioneTrasparente)
        DisegnaRettangoloSelezione(tela, StatoComando.PuntoAncora.XY(), puntatore, ModoRettangolo::Selezione);
}

void RegistraComandiSelezione()
{
    RegistraComando({Comando::SelezionaFinestra, Frase("Seleziona finestra"), ComandoSelezionaFinestra});
    RegistraComando({Comando::SelezionaTutto, Frase("Seleziona tutto"), ComandoSelezionaTutto});
    RegistraComando({Comando::DeselezionaTutto, Frase("Deseleziona tutto"), ComandoDeselezionaTutto});
    // An empty action: the entities stay as picked and confirming only ends the command.
    RegistraPassi(Comando::Selezione, PassiDiSelezione({}));
    // The steps for when no command is running: points select with the filter "*", but the right
    // button goes to `DestroARiposo`, as there is no action to confirm.
    RegistraPassi(Comando::Nessuno, {.Clic = [](Punto2D punto) { ElaboraClicSelezione(punto, "*"); },
                                     .Elastico = DisegnaElasticoSelezione,
                                     .Destro = DestroARiposo,
                                     .Cursore = Puntatore::Croce,
                                     .Finestra = true});
    Agganci.EvidenziaSelezione = EvidenziaSelezione;
}

} // namespace korvine
