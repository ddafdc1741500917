// AREA and FACCIA 3D: filled figures. From its second point on, the figure grows at the end of the list.
#include "cad/core/Comandi.h"
#include "cad/drawcommands/CampituraCorrente.h"
#include "cad/drawcommands/ComandiDrawCommands.h"
#include "cad/snapselect/ImmissionePunti.h"
#include "cad/snapselect/Richieste.h"

namespace korvine {
namespace {

constexpr int VerticiFaccia = 4;

// Position of the figure's head in the entity list, set with the second point. Cutting the list to
// this length withdraws the figure, which works only while the figure is the last thing there.
int Testa = 0;
// Kept apart because the anchor moves on with each point, while closing needs the first.
Punto3D& Primo = StatoComando.PuntoTerzo;

void AvviaComandoArea()
{
    IniziaComando(Comando::Area);
    ScriviRichiesta("AREA", RichiestaPunto("Inserire il primo punto"));
}

void AvviaComandoFaccia3D()
{
    IniziaComando(Comando::Faccia3D);
    ScriviRichiesta("FACCIA 3D", RichiestaPunto("Inserire il primo punto"));
}

void AggiungiLato(const Punto3D& punto)
{
    const Genere genere = StatoComando.Codice == Comando::Area ? Genere::Area : Genere::Faccia3D;
    Attributi attributi = AttributiCorrenti(StatoComando.Operazione);
    if (StatoComando.Passo == 1)
        Testa = CreaTestaEntita(genere, attributi, CampituraCorrente());
    // Changed only after the head is made, so the head keeps the current colour while the sides of
    // a face get DaLayer.
    if (genere == Genere::Faccia3D)
        attributi.Tinta = DaLayer;
    CreaVerticeEntita(genere, attributi, StatoComando.PuntoAncora, punto);
}

/// Closes the figure, or withdraws one that has a single side.
void CompletaFigura()
{
    // The step counts the points taken: 2 means one side, 3 a triangle still lacking the side back
    // to the first point. Below 2 nothing has been added yet.
    if (StatoComando.Passo == 2) {
        Database.ListaEntita.ModificaTutto().resize(Testa);
        --Database.ContatoreEntita;
    } else if (StatoComando.Passo > 2) {
        AggiungiLato(Primo);
        AggiornaEstensione(Testa);
        RigeneraDisegno();
    }
}

void AccettaPunto(const Punto3D& punto)
{
    if (StatoComando.Passo == 0)
        Primo = punto;
    else
        AggiungiLato(punto);
    // Comes after the side, which starts at the old anchor and needs the old step to know whether
    // to make the head.
    AvanzaDa(punto);

    // The fourth point ends a face by itself: three sides exist, and CompletaFigura adds the
    // fourth.
    if (StatoComando.Codice == Comando::Faccia3D && StatoComando.Passo == VerticiFaccia) {
        ScriviCoordinate(punto);
        CompletaFigura();
        ConcludiComando();
    } else {
        ConfermaPunto(punto, RichiestaPunto("Inserire il secondo punto"));
    }
}

PassiComando PassiFigura(const char* ripresa)
{
    return PassiConPunto(AccettaPunto,
                         {.Elastico = DisegnaElasticoLinea, .Termina = CompletaFigura, .Ripresa = ripresa});
}

} // namespace

void RegistraComandiArea()
{
    RegistraComando({Comando::Area, Frase("Disegna area"), AvviaComandoArea});
    RegistraPassi(Comando::Area, PassiFigura(Frase("Ripreso comando AREA")));
    RegistraComando({Comando::Faccia3D, Frase("Disegna faccia 3D"), AvviaComandoFaccia3D});
    RegistraPassi(Comando::Faccia3D, PassiFigura(Frase("Ripreso comando FACCIA 3D")));
}

} // namespace korvine
