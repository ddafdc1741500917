// TESTO and DEFINIZIONE ATTRIBUTO: insertion point, height, rotation, and then what is written.
#include "cad/core/Agganci.h"
#include "cad/core/Comandi.h"
#include "cad/core/Database.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Ucs.h"
#include "cad/drawcommands/ComandiDrawCommands.h"
#include "cad/entities/Segni.h"
#include "cad/entities/Testi.h"
#include "cad/snapselect/ImmissionePunti.h"
#include "cad/snapselect/Richieste.h"
#include "cad/snapselect/Selezione.h"
#include "platform/Conversioni.h"

namespace korvine {
namespace {

// A style with a height of its own skips AllAltezza. AlTesto takes keyboard input only.
enum PassoTesto { AlPunto, AllAltezza, AllaRotazione, AlTesto };

const Punto3D& Inserimento = StatoComando.PuntoAncora;

// What the running command has gathered besides the insertion point, which stays in StatoComando.
struct {
    double Altezza = 0; ///< In the world.
    AngoloImmesso Rotazione;
    QStringList Righe;
} InCorso;

// Saved when a text is completed, not when the angle is entered, so an abandoned command leaves
// the former proposal.
AngoloImmesso UltimaRotazioneTesto;

void AvviaComandoTesto()
{
    IniziaComando(Comando::Testo);
    ScriviRichiesta("TESTO", RichiestaPunto("Inserire il punto iniziale"));
}

void AvviaComandoDefinizioneAttributo()
{
    IniziaComando(Comando::DefinizioneAttributo);
    ScriviRichiesta("DEFINIZIONE ATTRIBUTO", RichiestaPunto("Inserire il punto iniziale"));
}

/// The world point that lies `altezza` units of the UCS above the insertion point.
Punto2D PuntoAltezza(double altezza)
{
    // The offset is added in UCS coordinates, so it follows the UCS. Where the UCS matches the
    // world, insertion (2, 3) and height 0.5 give (2, 3.5).
    return ConvertiUcs(VersoUcs::AMondo, ConvertiUcs(VersoUcs::DaMondo, Inserimento.XY()) + Punto2D{0, altezza});
}

/// Takes the height, offers the last rotation and gives the prompt for it.
QString PassaAllaRotazione(Punto2D puntoAltezza)
{
    // Measured in the world between two world points, whichever way the height was given: typed,
    // clicked or taken from the style.
    InCorso.Altezza = CalcolaDistanza(Inserimento.XY(), puntoAltezza);
    StatoComando.Passo = AllaRotazione;
    ProponiRiga(UltimaRotazioneTesto.Testo());
    return TraduciStringa("Inserire l'angolo di rotazione") + ':';
}

void AccettaInserimento(const Punto3D& punto)
{
    // Must come first: Inserimento is the anchor point, and the height is measured from it.
    AvanzaDa(punto);
    // A style height other than 0 is binding: the height prompt is skipped and the step goes
    // straight to the rotation.
    if (const double fissa = Database.ListaStiliTesto[Database.StileTestoCorrente].Altezza; fissa != 0)
        return ConfermaPunto(punto, PassaAllaRotazione(PuntoAltezza(fissa)));
    ConfermaPunto(punto, TraduciStringa("Inserire l'altezza del testo (in metri)"));
    // As coordinates are shown, unless that rounds it: Enter takes what the line holds, and 0.4 is no "0". A height
    // taken between two points of the field is good to a micrometre.
    constexpr double Micrometro = 1e-6;
    const QString mostrata = TestoCoordinata(UltimaAltezzaTesto);
    // If the display is off by a micrometre or more, the rounded value is offered instead:
    // 0.1234567 becomes 0.123457.
    ProponiRiga(std::abs(mostrata.toDouble() - UltimaAltezzaTesto) < Micrometro
                    ? mostrata
                    : TestoReale(std::round(UltimaAltezzaTesto / Micrometro) * Micrometro, 10));
}

// `altezza` is in UCS units and only echoed; the height that counts is measured from `punto`.
void AccettaAltezza(double altezza, Punto2D punto)
{
    SegnaPunto(punto);
    ConfermaValore(TestoCoordinata(altezza), PassaAllaRotazione(punto));
}

void AccettaRotazione(const AngoloImmesso& rotazione)
{
    InCorso.Rotazione = rotazione;
    // Lines of the previous text are still here, as AccettaRiga does not empty the list.
    InCorso.Righe.clear();
    StatoComando.Passo = AlTesto;
    ProponiRiga({});
    const QString richiesta = StatoComando.Codice == Comando::Testo
                                  ? TraduciStringa("Inserire il testo")
                                  : TraduciStringa("Inserire il valore di default dell'attributo");
    ConfermaValore(rotazione.Testo(), richiesta + ':');
}

Scritta CompletaScritta(const QString& testo)
{
    UltimaRotazioneTesto = InCorso.Rotazione;
    return {testo, Database.StileTestoCorrente, Inserimento, InCorso.Altezza, InCorso.Rotazione.Mondo};
}

/// An empty line ends the text.
void AccettaRiga(const QString& riga)
{
    // Lines "A" and "B" followed by an empty one become a single entity reading A, line break, B;
    // the step then returns to the insertion point, ready for another text.
    if (!riga.isEmpty()) {
        InCorso.Righe += riga;
        return ScriviMessaggio(riga);
    }
    CreaEntitaTesto(AttributiCorrenti(StatoComando.Operazione), CompletaScritta(InCorso.Righe.join('\n')));
    StatoComando.Passo = AlPunto;
    ScriviMessaggio(RichiestaPunto("Inserire il punto iniziale"));
}

/// The user gives the new definition its tag and prompt in the property editor.
void DefinisciAttributo(const QString& valore)
{
    // Clears the selection so that the property editor opens on the new definition alone.
    DeselezionaTutto();
    Attributi attributi = AttributiCorrenti(StatoComando.Operazione);
    attributi.Selezione = Selezionato;
    CreaEntitaAttributo(attributi, CompletaScritta(valore), {.Tipo = TipoTesto::DefinizioneAttributo});
    // The entity is created already marked as selected, so the count has to be set by hand.
    Database.ContatoreSelezionati = 1;
    ConcludiComando();
    if (Agganci.EditaProprietaSelezione)
        Agganci.EditaProprietaSelezione();
    DeselezionaTutto();
}

// A click counts in the first three steps and has no effect while text is awaited.
void ElaboraClicTesto(Punto2D clic)
{
    const Punto3D punto = PuntoDelClic(clic, ConPerpendicolare::No);
    if (StatoComando.Passo == AlPunto) {
        AccettaInserimento(punto);
    } else if (StatoComando.Passo == AllAltezza) {
        AccettaAltezza(DistanzaUcs(Inserimento.XY(), punto.XY()), punto.XY());
    } else if (StatoComando.Passo == AllaRotazione) {
        SegnaPunto(punto.XY());
        AccettaRotazione(AngoloIndicato(Inserimento.XY(), punto.XY()));
    }
}

void ElaboraTastieraTesto(const QString& riga)
{
    if (StatoComando.Passo == AlPunto) {
        if (const auto punto = PuntoDigitato(riga))
            AccettaInserimento(*punto);
    } else if (StatoComando.Passo == AllAltezza) {
        // An invalid number yields nothing and the step stays, so the height can be entered again.
        if (const auto altezza = NumeroDigitato(riga, Frase("Altezza non valida - Reinserirla")))
            AccettaAltezza(*altezza, PuntoAltezza(*altezza));
    } else if (StatoComando.Passo == AllaRotazione) {
        if (const auto rotazione = AngoloDigitato(riga))
            AccettaRotazione(*rotazione);
    } else if (StatoComando.Codice == Comando::Testo) {
        AccettaRiga(riga);
    } else {
        DefinisciAttributo(riga);
    }
}

} // namespace

void RegistraComandiTesto()
{
    RegistraComando({Comando::Testo, Frase("Disegna testo"), AvviaComandoTesto});
    RegistraPassi(
        Comando::Testo,
        {.Clic = ElaboraClicTesto, .Tastiera = ElaboraTastieraTesto, .Ripresa = Frase("Ripreso comando TESTO")});
    RegistraComando(
        {Comando::DefinizioneAttributo, Frase("Disegna definizione di attributo"), AvviaComandoDefinizioneAttributo});
    // Both commands share the two handlers, which look at the running command's code where the
    // commands differ.
    RegistraPassi(Comando::DefinizioneAttributo, {.Clic = ElaboraClicTesto, .Tastiera = ElaboraTastieraTesto});
}

} // namespace korvine
