/*
 * Marks equal parts of a line, arc, circle, ellipse or polyline by creating points on it, and
 * leaves the figure itself whole. The command first picks and highlights an entity, then waits for
 * the number of parts; `Passo` tells the two steps apart. Each kind of figure supplies a function
 * from a fraction to a point, and one shared routine calls it at the equal fractions. The
 * highlight is taken off before the points are made, or when the command ends early.
 */
#include "cad/editing/Dividi.h"

#include "cad/core/Comandi.h"
#include "cad/core/Coordinate.h"
#include "cad/core/Database.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Passi.h"
#include "cad/entities/Curve.h"
#include "cad/entities/Polilinee.h"
#include "cad/entities/Punti.h"
#include "cad/snapselect/Selezione.h"
#include "platform/Conversioni.h"
#include "platform/Traduttore.h"

namespace korvine {
namespace {

/// A point a metre along a hundred kilometres. A slip of the finger must not fill the memory with points.
constexpr int PartiMassime = 100'000;

/// The picked entity, which is highlighted until the number of parts is given.
struct {
    // The identifier is kept and not the index, because the entity must be found again at a later
    // step, when its index may have changed.
    std::int64_t Identificativo = 0;
    int StatoPrecedente = NonSelezionato;
} Scelta;

/// The points at equal fractions of a figure; a closed one gets its start too.
std::vector<Punto3D> Ripartisci(int parti, bool chiusa, const std::function<Punto3D(double)>& puntoA)
{
    std::vector<Punto3D> punti;
    // Four parts of an open figure give the fractions 1/4, 1/2 and 3/4, so three points. A closed
    // one also gets 0, so four points for four parts.
    for (int k = chiusa ? 0 : 1; k < parti; ++k)
        punti.push_back(puntoA(static_cast<double>(k) / parti));
    return punti;
}

Punto3D PuntoTra(const Punto3D& da, const Punto3D& a, double frazione)
{
    return da + (a - da) * frazione;
}

std::vector<Punto3D> DividiArco(const Arco& arco, double quota, int parti, bool chiuso)
{
    return Ripartisci(parti, chiuso, [&](double frazione) {
        return ConQuota(arco.PuntoA(arco.Inizio + arco.Ampiezza() * frazione), quota);
    });
}

std::vector<Punto3D> DividiEllisse(const InfoEntita& record, int parti)
{
    const Ellisse ellisse = EllisseDi(record);
    const int precisione = Arrotonda(Impostazioni.PrecisioneCerchi);
    const std::vector<Punto2D> corde = ApprossimaArcoEllisse(ellisse, precisione);
    const double lunghezza = CalcolaLunghezzaArcoEllisse(ellisse, precisione);
    // Equal angles would not give equal lengths on an ellipse, so the points are sought by
    // distance along its chords. Where none is found at that distance, the last point of the
    // chords is used.
    return Ripartisci(parti, QuasiZero(ellisse.Ampiezza() - AngoloGiro), [&](double frazione) {
        return ConQuota(TrovaPuntoADistanza(corde, lunghezza * frazione).value_or(corde.back()), record.P1.Z);
    });
}

Punto3D PuntoDelTratto(const TrattoPolilinea& tratto, double frazione)
{
    const Punto3D sullaCorda = PuntoTra(tratto.Da.P1, tratto.A.P1, frazione);
    const std::optional<Arco> arco = tratto.Curva();
    if (!arco)
        return sullaCorda;
    // The arc is measured in its own direction, which a segment with a negative bulge runs
    // against. There a quarter of the segment, 0.25, lies at 0.75 of the arc. The height still
    // follows the chord from vertex to vertex.
    const double percorsa = tratto.Da.Bulge() > 0 ? frazione : 1 - frazione;
    return ConQuota(arco->PuntoA(arco->Inizio + arco->Ampiezza() * percorsa), sullaCorda.Z);
}

/// By its length in space.
std::vector<Punto3D> DividiPolilinea(const Entita& polilinea, int parti)
{
    const auto tratti = TrattiDi(polilinea);
    if (tratti.empty())
        return {};
    // Holds the length covered at each vertex, starting at 0, so it has one value more than there
    // are segments.
    std::vector<double> progressive{0};
    for (const TrattoPolilinea tratto : tratti) {
        const double inPianta = CalcolaLunghezzaArcoBulge(tratto.Corda(), tratto.Da.Bulge());
        // The length in plan and the difference in height are combined: 3 in plan and 4 in height
        // count as 5.
        progressive.push_back(progressive.back() + std::hypot(inPianta, tratto.A.P1.Z - tratto.Da.P1.Z));
    }
    return Ripartisci(parti, polilinea->Chiusa(), [&](double frazione) {
        const double distanza = progressive.back() * frazione;
        // Finds the segment that holds the distance. With lengths {0, 3, 7}, distance 5 gives the
        // second segment at (5 - 3) / 4 = 0.5, and distance 3 the end of the first. The last value
        // is left out of the search, so `da[1]` exists even if rounding carries the distance past
        // the end.
        const auto da = std::lower_bound(progressive.begin() + 1, progressive.end() - 1, distanza) - 1;
        const double lunghezza = da[1] - da[0];
        // A segment of no length, from two vertices in one place, would divide by zero; its start
        // is taken instead.
        return PuntoDelTratto(tratti[da - progressive.begin()], lunghezza > 0 ? (distanza - da[0]) / lunghezza : 0);
    });
}

std::vector<Punto3D> PuntiDiDivisione(const Entita& entita, int parti)
{
    const InfoEntita& testa = entita.Testa();
    switch (testa.TipoEntita) {
    case Genere::Linea:
        return Ripartisci(parti, false, [&](double frazione) { return PuntoTra(testa.P1, testa.P2, frazione); });
    case Genere::Arco: return DividiArco(ArcoDi(testa), testa.P1.Z, parti, false);
    case Genere::Cerchio:
        // A circle is treated as an arc of a whole turn from angle 0, which is where its first
        // point falls.
        return DividiArco({testa.P1.XY(), testa.RaggioAltezza, 0, AngoloGiro}, testa.P1.Z, parti, true);
    case Genere::Ellisse: return DividiEllisse(testa, parti);
    case Genere::Polilinea: return DividiPolilinea(entita, parti);
    default: return {};
    }
}

bool DividiEntita(int testa, int parti, Timbro timbro)
{
    const Clessidra clessidra;
    // All points are computed before the first is created, because creating them adds to the list
    // that the entity is read from.
    const std::vector<Punto3D> punti = PuntiDiDivisione(Database.ListaEntita.EntitaIn(testa), parti);
    for (const Punto3D& punto : punti)
        CreaEntitaPunto(AttributiCorrenti(timbro), punto);
    return !punti.empty();
}

void Scegli(Punto2D punto)
{
    // While the number is awaited further picks are ignored; a second one would overwrite `Scelta`
    // and leave the first entity highlighted.
    if (StatoComando.Passo > 0)
        return;
    const std::optional<int> testa = CercaEntitaAlPunto(punto);
    if (!testa)
        return ScriviMessaggio("Entità non trovata o non valida");
    // The old selection state must be saved before the highlight replaces it.
    Scelta = {Database.ListaEntita[*testa].Identificativo, Database.ListaEntita[*testa].StatoSelezione};
    Database.ListaEntita.Seleziona(*testa, SelezionatoComeRiferimento);
    StatoComando.Passo = 1;
    ScriviMessaggio("Inserire il numero di tratti");
}

/// Takes the highlight off the picked entity and gives its head, unless it was deselected meanwhile.
std::optional<int> RilasciaScelta()
{
    // Both the highlight and the identifier must match, so an entity that was deselected in the
    // meantime is not found and keeps its new state. The same function serves as the handler for
    // the end of the command.
    for (const Entita entita : EntitaDi(Database.ListaEntita)) {
        if (entita->StatoSelezione == SelezionatoComeRiferimento && entita->Identificativo == Scelta.Identificativo) {
            Database.ListaEntita.Seleziona(entita.Indice(), Scelta.StatoPrecedente);
            return entita.Indice();
        }
    }
    return std::nullopt;
}

void AccettaNumero(const QString& riga)
{
    // A text that is no whole number counts as none: it is a count that was asked for, not a point.
    const std::optional<int> parti = LeggiIntero(riga);
    // A rejected number returns with the entity still highlighted and the step unchanged, so
    // another can be typed.
    if (!parti || *parti < 2)
        return ScriviMessaggio("Il numero di tratti deve essere maggiore di 1");
    if (*parti > PartiMassime)
        return ScriviMessaggio(TraduciFormato("Il numero di tratti non può superare %s", PartiMassime));
    const std::optional<int> testa = RilasciaScelta();
    // Without a released entity the division is not tried, and the message tells of failure.
    const bool divisa = testa && DividiEntita(*testa, *parti, StatoComando.Operazione);
    ScriviMessaggio(divisa ? Frase("Entità divisa") : Frase("Impossibile dividere l'entità selezionata"));
    ConcludiComando();
}

void ElaboraTastieraDividi(const QString& riga)
{
    // The same typed line is a count in the second step and a point in the first.
    if (StatoComando.Passo > 0)
        AccettaNumero(riga);
    else if (const std::optional<Punto3D> punto = PuntoDigitato(riga))
        Scegli(punto->XY());
}

void AvviaComandoDividi()
{
    IniziaComando(Comando::Dividi);
    ScriviMessaggio("DIVIDI: Selezionare l'entità da dividere");
}

} // namespace

void RegistraComandoDividi()
{
    RegistraComando({Comando::Dividi, Frase("Dividi"), AvviaComandoDividi});
    RegistraPassi(Comando::Dividi, {.Clic = Scegli,
                                    .Tastiera = ElaboraTastieraDividi,
                                    .Termina = RilasciaScelta,
                                    .Cursore = Puntatore::Selezione});
}

} // namespace korvine
