// POLILINEA: straight pieces and tangent arcs. From its second point on, the polyline grows at the end of the list.
#include "cad/core/Comandi.h"
#include "cad/core/Database.h"
#include "cad/core/Messaggi.h"
#include "cad/drawcommands/ComandiDrawCommands.h"
#include "cad/entities/PittoreTela.h"
#include "cad/entities/Polilinee.h"
#include "cad/entities/Tratti.h"
#include "cad/snapselect/ImmissionePunti.h"
#include "cad/snapselect/Richieste.h"

namespace korvine {
namespace {

enum class ModoSegmento { Linea, Arco, Direzione };

// What must survive between one point and the next. The rest of the command's progress, the step
// and the points, lives in `StatoComando`.
struct {
    ModoSegmento Modo = ModoSegmento::Linea;
    double DirezioneArco = 0; ///< The tangent at the last vertex.
    // What `CreaTestaPolilinea` returned. It refers to the polyline being drawn only once `Passo`
    // is above 1, so the functions that use it test the step first.
    int Testa = 0;
} InCorso;

// Both names are references into the shared command state, not copies: `Ultimo` changes by itself
// when the anchor moves, and assigning `Primo` writes `PuntoTerzo`.
const Punto3D& Ultimo = StatoComando.PuntoAncora;
Punto3D& Primo = StatoComando.PuntoTerzo;

void AvviaComandoPolilinea()
{
    IniziaComando(Comando::Polilinea);
    // Without this a new polyline would start in the mode and with the tangent of the one before.
    InCorso = {};
    ScriviRichiesta("POLILINEA", RichiestaPunto("Inserire il primo punto"));
}

void ScriviOpzioni()
{
    ScriviMessaggio(Format(R"(  %s  "A"=%s\"AD"=%s\"L"=%s\"CH"=%s)", TraduciStringa("oppure digitare:"),
                           TraduciStringa("Arco(Auto)"), TraduciStringa("Direzione arco"), TraduciStringa("Linea"),
                           TraduciStringa("Chiude")));
}

// Appends one piece from `Ultimo` to the given point. It must run before `AvanzaDa`, since it
// reads both the old anchor and the old step.
void AggiungiTratto(const Punto3D& punto)
{
    const Segmento corda{Ultimo.XY(), punto.XY()};
    // Any mode but `Arco` gives a straight piece, whose final direction is that of its chord. This
    // covers `Direzione` too, when the polyline is closed before the direction point is given.
    const ArcoTangente tratto = InCorso.Modo == ModoSegmento::Arco
                                    ? CalcolaArcoTangente(corda, InCorso.DirezioneArco)
                                    : ArcoTangente{.DirezioneFinale = CalcolaAngolo(corda.Inizio, corda.Fine)};
    const Attributi attributi = AttributiCorrenti(StatoComando.Operazione);
    // The head is made with the second point, not the first, so a command left after one point has
    // added no entity. This first piece writes the head and two vertices; each later piece writes
    // one vertex.
    if (StatoComando.Passo == 1) {
        InCorso.Testa = CreaTestaPolilinea(attributi);
        CreaVerticePolilinea(attributi, {Ultimo, tratto.Bulge});
    } else if (tratto.Bulge != 0) {
        // A bulge is kept on the vertex where its piece starts. That vertex was written by the
        // previous call as the last record of the list, before the shape of this piece was known,
        // so it is filled in now. Nothing else may be appended to the list between two points.
        Database.ListaEntita.Modifica(Database.ListaEntita.Conta() - 1).RaggioAltezza = tratto.Bulge;
    }
    CreaVerticePolilinea(attributi, {punto});
    // Kept after straight pieces as well, so that an arc that follows a line leaves it along the
    // tangent.
    InCorso.DirezioneArco = tratto.DirezioneFinale;
}

void CambiaModo(ModoSegmento modo, const char* messaggio)
{
    InCorso.Modo = modo;
    ScriviMessaggio(messaggio);
}

void AccettaPunto(const Punto3D& punto)
{
    if (StatoComando.Passo == 0) {
        Primo = punto;
        InCorso.DirezioneArco = 0;
    } else if (InCorso.Modo == ModoSegmento::Direzione) {
        // Here the point gives only an angle seen from the last vertex. The early return skips
        // `AvanzaDa`, so no vertex is added and the anchor stays; the next point ends an arc that
        // starts in this direction.
        InCorso.DirezioneArco = CalcolaAngolo(Ultimo.XY(), punto.XY());
        return CambiaModo(ModoSegmento::Arco, Frase("Direzione inserita"));
    } else {
        AggiungiTratto(punto);
    }
    AvanzaDa(punto);
    ConfermaPunto(punto, RichiestaPunto("Inserire il secondo punto"));
    ScriviOpzioni();
}

void CompletaPolilinea()
{
    // Above 1 there is at least one piece. After a single point no head exists yet and `Testa`
    // must not be used.
    if (StatoComando.Passo > 1) {
        ImpostaChiusuraPolilinea(InCorso.Testa);
        AggiornaEstensione(InCorso.Testa);
    }
    // Makes the next point the first of a new polyline. The mode in `InCorso` is left alone, so
    // after "CH" the next polyline goes on in the same mode.
    StatoComando.Passo = 0;
}

/// Ends the command without marking the polyline as closed, wherever its last point lies.
void LasciaAperta()
{
    if (StatoComando.Passo > 1)
        AggiornaEstensione(InCorso.Testa);
    // With the step at zero, `CompletaPolilinea` finds nothing to close should the cancelling run
    // it as the command's `Termina`.
    StatoComando.Passo = 0;
    AnnullaComandoCorrente();
}

void ChiudiPolilinea()
{
    // The closing piece follows the current mode, so in arc mode it is an arc back to the first
    // point. With one point there is nothing to close, and the command just asks for a first point
    // again.
    if (StatoComando.Passo > 1)
        AggiungiTratto(Primo);
    CompletaPolilinea();
    ConfermaPunto(Primo, RichiestaPunto("Inserire il primo punto"));
}

void ElaboraTastieraPolilinea(const QString& riga)
{
    // Options count only once there is a first point; before that the whole line is tried as a
    // point. Letters are accepted in either case, while `PuntoDigitato` gets the line as typed.
    const QString opzione = StatoComando.Passo > 0 ? riga.toUpper() : QString();
    if (opzione == "A")
        CambiaModo(ModoSegmento::Arco, Frase("Polilinea in arco automatico"));
    else if (opzione == "AD")
        CambiaModo(ModoSegmento::Direzione, Frase("Specificare la direzione per l'arco di polilinea"));
    else if (opzione == "L")
        CambiaModo(ModoSegmento::Linea, Frase("Polilinea in linea"));
    else if (opzione == "CH")
        ChiudiPolilinea();
    else if (const auto punto = PuntoDigitato(riga))
        AccettaPunto(*punto);
}

/// The chord and, in arc mode, the arc over it.
void DisegnaElasticoPolilinea(Tela& tela, Punto2D puntatore)
{
    DisegnaElasticoLinea(tela, puntatore);
    if (StatoComando.Passo == 0 || InCorso.Modo != ModoSegmento::Arco)
        return;
    const Segmento corda{Ultimo.XY(), PuntoDellElastico(puntatore)};
    // Uses the same tangent computation as `AggiungiTratto`, so the preview matches the piece that
    // a click would add. When no arc can be made from the bulge, the chord alone is shown.
    if (const auto arco = CalcolaArcoDaBulge(corda, CalcolaArcoTangente(corda, InCorso.DirezioneArco).Bulge))
        DisegnaArco(Elastico(tela), *arco);
}

} // namespace

void RegistraComandoPolilinea()
{
    RegistraComando({Comando::Polilinea, Frase("Disegna polilinea"), AvviaComandoPolilinea});
    RegistraPassi(Comando::Polilinea, PassiConPunto(AccettaPunto, {.Tastiera = ElaboraTastieraPolilinea,
                                                                   .Elastico = DisegnaElasticoPolilinea,
                                                                   .Destro = LasciaAperta,
                                                                   .Termina = CompletaPolilinea,
                                                                   .Ripresa = Frase("Ripreso comando POLILINEA")}));
}

} // namespace korvine
