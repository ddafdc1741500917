/*
 * Measures picked points and writes the results as messages. A table row ties a command to its
 * steps, prompt and callbacks; starting one cancels the running command and the selection, then
 * clicks go to the row's Accetta. Distance, area and angle gather world points in
 * PuntiInterrogazione, with StatoComando.Passo as their count, and convert them to the UCS for the
 * figures. Coordinates store nothing and go on taking points until the user ends the command.
 */
#include "cad/snapselect/Interrogazioni.h"

#include "cad/core/Comandi.h"
#include "cad/core/Coordinate.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Traduzioni.h"
#include "cad/core/Ucs.h"
#include "cad/entities/PittoreTela.h"
#include "cad/snapselect/ImmissionePunti.h"
#include "cad/snapselect/Richieste.h"
#include "cad/snapselect/Selezione.h"
#include "geometry/Poligono.h"
#include "platform/Conversioni.h"

namespace korvine {
namespace {

/// The world points of the running inquiry.
std::vector<Punto3D> PuntiInterrogazione;

Punto3D InUcs(const Punto3D& punto)
{
    return ConvertiUcs(VersoUcs::DaMondo, punto);
}

/// In gon, whatever the user's angle unit.
QString TestoGon(double angolo)
{
    // A full turn is 400 gon: half of Pi gives 0.5 * 200 = 100.
    return TestoDecimali(angolo / PiGreco * 200, Impostazioni.DecimaliAngoli);
}

void Punteggia(Punto2D da, Punto2D a)
{
    // Without a view there is nothing to draw on, and the measure goes on without the dashes.
    if (!Utente.Vista)
        return;
    PittoreTela pittore(Utente.Vista->TelaDisegno());
    pittore.ImpostaColorePenna(Bianco, 0);
    pittore.Stile = StilePenna::Punteggiato;
    pittore.Linea(da, a);
}

/// Joins the point to the one before, and gives how many there are now.
int AggiungiPunto(const Punto3D& punto)
{
    // Step 0 marks a new inquiry, so points left by an earlier one, concluded or cancelled, are
    // dropped here. In later steps the list holds at least one point, which back() needs.
    if (StatoComando.Passo == 0)
        PuntiInterrogazione.clear();
    else
        Punteggia(PuntiInterrogazione.back().XY(), punto.XY());
    PuntiInterrogazione.push_back(punto);
    AvanzaDa(punto);
    return StatoComando.Passo;
}

void ScriviPunto(const Punto3D& punto)
{
    ScriviMessaggio(RichiestaPunto("Coordinate") + "= " + TestoPunto(punto));
}

void ScriviDistanza(const Punto3D& primo, const Punto3D& secondo)
{
    // Both ends are converted before the subtraction, so the differences run along the axes of the
    // UCS, not of the world.
    const Punto3D delta = InUcs(secondo) - InUcs(primo);
    const double piana = Lunghezza(delta.XY());
    ScriviMessaggio({});
    ScriviMessaggio(RichiestaPunto("Coordinate") + "   " + TestoPunto(primo) + " - " + TestoPunto(secondo));
    ScriviMessaggio(TraduciFormato("Delta Est= %s   Delta Nord= %s   Delta Quota= %s", TestoCoordinata(delta.X),
                                   TestoCoordinata(delta.Y), TestoCoordinata(delta.Z)));
    // For the inclination the plane distance stands in as X and the height difference as Y, so the
    // azimuth function measures in the vertical plane.
    ScriviMessaggio(TraduciFormato("Direzione E/N (azimut)= %s", TestoGon(CalcolaAzimut({}, delta.XY()))) + "  " +
                    TraduciFormato("Inclinazione (zenith)= %s", TestoGon(CalcolaAzimut({}, {piana, delta.Z}))));
    ScriviMessaggio(TraduciFormato("Distanza piana= %s  Distanza inclinata= %s", TestoCoordinata(piana),
                                   TestoCoordinata(std::hypot(piana, delta.Z))));
}

void AccettaPuntoDistanza(const Punto3D& punto)
{
    if (AggiungiPunto(punto) == 1)
        return ScriviMessaggio("DISTANZA TRA PUNTI - Immettere il punto finale:");
    ScriviDistanza(PuntiInterrogazione.front(), punto);
    ConcludiComando();
}

void AccettaPuntoArea(const Punto3D& punto)
{
    ScriviMessaggio(TraduciFormato("AREA TRA PUNTI - Immettere il punto %s:", AggiungiPunto(punto) + 1));
}

/// An open line gets the area that its chord closes, but a perimeter without that chord.
void ScriviArea(const std::vector<Punto3D>& punti)
{
    CPolig poligono;
    double piano = 0;
    double inQuota = 0;
    // Starting from the first vertex makes the first side zero long, so n points add n - 1 real
    // sides.
    Punto3D precedente = InUcs(punti.front());
    for (const Punto3D& punto : punti) {
        const Punto3D vertice = InUcs(punto);
        const Punto3D lato = vertice - std::exchange(precedente, vertice);
        piano += Lunghezza(lato.XY());
        inQuota += std::hypot(Lunghezza(lato.XY()), lato.Z);
        poligono.AggiungiVertice(vertice);
    }
    // The exact comparison works because hypot with a zero height difference gives back the plane
    // length: a level path adds the same terms to both sums. A side 3 long that climbs 4 adds 3 to
    // one and 5 to the other.
    const QString quota = piano == inQuota ? TraduciStringa("quota costante") : TraduciStringa("quota variabile");
    // Picking the first point again closes the figure, and the repeat is not counted: A, B, C, A
    // has 3 vertices.
    ScriviMessaggio(punti.front() == punti.back()
                        ? TraduciFormato("Poligono a %s con %s vertici.", quota, punti.size() - 1)
                        : TraduciFormato("Spezzata aperta a %s con %s vertici.", quota, punti.size()));
    ScriviMessaggio(TraduciFormato("Perimetro piano= m. %s  Perimetro in quota= m. %s", TestoCoordinata(piano),
                                   TestoCoordinata(inQuota)));
    ScriviMessaggio(TraduciFormato("Area= mq. %s", TestoCoordinata(poligono.CalcolaArea())));
}

void ConcludiArea()
{
    // Fewer than two points leave no side to measure.
    if (StatoComando.Passo < 2)
        return AnnullaComandoCorrente();
    ScriviArea(PuntiInterrogazione);
    ConcludiComando();
}

void AccettaPuntoAngolo(const Punto3D& punto)
{
    const int presi = AggiungiPunto(punto);
    if (presi == 1)
        return ScriviMessaggio("ANGOLO AL VERTICE - Immettere il vertice:");
    if (presi == 2)
        return ScriviMessaggio("ANGOLO AL VERTICE - Immettere il punto del secondo lato:");
    // Point 1 is the vertex, 0 and 2 the ends of the sides. The first azimuth is taken from the
    // second, so the order of the picks counts, and the difference may be negative until it is
    // normalized.
    const auto azimut = [](int lato) {
        return CalcolaAzimut(InUcs(PuntiInterrogazione[1]).XY(), InUcs(PuntiInterrogazione[lato]).XY());
    };
    ScriviMessaggio(TraduciFormato("Angolo al vertice= %s", TestoGon(NormalizzaAngolo(azimut(2) - azimut(0)))));
    ConcludiComando();
}

// Id is the command that the user starts, Codice the one whose steps then take the clicks.
// Concludi answers the right button and, unless a row sets it, drops the command.
struct Interrogazione {
    Comando Id;
    Comando Codice;
    const char* Nome;
    const char* Richiesta;
    void (*Accetta)(const Punto3D&);
    void (*Concludi)() = AnnullaComandoCorrente;
};

constexpr Interrogazione Interrogazioni[] = {
    {Comando::InterrogaCoordinate, Comando::PuntoInterrogaCoordinate, Frase("Interroga coordinate"),
     Frase("COORDINATE - Immettere il punto:"), ScriviPunto},
    {Comando::InterrogaDistanza, Comando::PuntiInterrogaDistanza, Frase("Interroga distanza"),
     Frase("DISTANZA TRA PUNTI - Immettere il punto iniziale:"), AccettaPuntoDistanza},
    {Comando::InterrogaArea, Comando::PuntiInterrogaArea, Frase("Interroga area"),
     Frase("AREA TRA PUNTI - Immettere il punto iniziale:"), AccettaPuntoArea, ConcludiArea},
    {Comando::InterrogaAngolo, Comando::PuntiInterrogaAngolo, Frase("Interroga angolo"),
     Frase("ANGOLO AL VERTICE - Immettere il punto del primo lato:"), AccettaPuntoAngolo},
};

} // namespace

void AvviaComandoInterroga(Comando codice, const QString& richiesta)
{
    AnnullaComandoCorrente();
    DeselezionaTutto();
    ScriviMessaggio(RichiestaPunto(richiesta) + ' ' + TraduciStringa("\"ESC\" o mouse dx per terminare"));
    ProseguiCome(codice);
}

void RegistraComandiInterrogazioni()
{
    for (const Interrogazione& voce : Interrogazioni) {
        // The lambda may keep a reference to the row because the table lasts as long as the
        // program. The prompt is translated at each start, not at registration.
        RegistraComando(
            {voce.Id, voce.Nome, [&voce] { AvviaComandoInterroga(voce.Codice, TraduciStringa(voce.Richiesta)); }});
        RegistraPassi(voce.Codice,
                      PassiConPunto(voce.Accetta, {.Destro = voce.Concludi, .Cursore = Puntatore::OsnapOSelezione}));
    }
}

} // namespace korvine
