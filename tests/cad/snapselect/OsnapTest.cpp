/*
 * Tests which point a click takes from nearby entities, for snap modes combined as bits in
 * Impostazioni.MascheraOsnap. A test builds entities, sets the mask, then asks ApplicaOsnap for
 * the final point or CercaOsnapCursore for the point with its marker type. The entity must pass
 * within the aperture of the cursor, but the point it offers may lie far outside it. Ortho mode is
 * tested last, through PuntoDelClic and PuntoDellElastico.
 */
#include "cad/snapselect/Osnap.h"

#include "cad/core/Database.h"
#include "cad/entities/Curve.h"
#include "cad/entities/Linee.h"
#include "cad/entities/Polilinee.h"
#include "cad/snapselect/ImmissionePunti.h"
#include "support/ProvaDisegno.h"

namespace korvine {
namespace {

// In adds this offset to its x and y, so that precision is tested at coordinates in the millions
// rather than near zero.
constexpr Punto2D Utm{500000, 5000000};

Punto3D In(double x, double y, double z = 0)
{
    return {Utm.X + x, Utm.Y + y, z};
}

void AttendiPunto(const Punto3D& punto, const Punto3D& atteso)
{
    EXPECT_NEAR(punto.X, atteso.X, 1e-6);
    EXPECT_NEAR(punto.Y, atteso.Y, 1e-6);
    EXPECT_NEAR(punto.Z, atteso.Z, 1e-6);
}

void Aggiungi(Genere genere, const Punto3D& punto)
{
    AggiungiEntita({.TipoEntita = genere, .P1 = punto, .RaggioAltezza = 1, .FattoreLarghezza = 1}, {});
}

/// The aperture is 0.6 m.
using Osnap = ProvaDisegno;

TEST_F(Osnap, EachModeOffersItsPointsOfEachKind)
{
    CreaEntitaLinea({}, In(20, 0, 12), In(50, 0, 15));
    CreaEntitaCerchioRaggio({}, In(100, 10, 3), 10);
    CreaEntitaArcoAngoli({}, {In(200, 0).XY(), 10, 3 * AngoloRetto, AngoloRetto}, 4);
    // The -1 makes the first side a half circle that runs clockwise below the axis: centre
    // (305,0), radius 5, lowest point (305,-5). The cursor at (308,-4) lies on it, 3 across and 4
    // down from the centre.
    const Vertice vertici[] = {{In(310, 0, 2), -1}, {In(300, 0, 6)}, {In(300, 10, 8)}};
    CreaPolilinea({}, vertici);
    CreaEntitaEllisse({}, {In(400, 0).XY(), {10, 0}, 0.5}, 9);
    Aggiungi(Genere::Punto, In(500, 0, 1));
    Aggiungi(Genere::Testo, In(600, 0, 2));
    AggiungiRecord({.TipoEntita = Genere::Faccia3D}, {});
    AggiungiRecord(
        {.TipoRecord = Ruolo::Continuazione, .TipoEntita = Genere::Faccia3D, .P1 = In(700, 0, 2), .P2 = In(710, 0, 4)},
        {});
    // Perpendiculars are dropped from this anchor. On the first line the foot falls at x = 0,
    // before its start at 20, and the height is extended with it: 12 - 20 * 3 / 30 = 10.
    StatoComando.PuntoAncora = In(0, 10);

    const struct {
        int Modi;
        Punto3D Cursore;
        std::optional<Punto3D> Atteso;
    } casi[] = {
        {OsnapFine, In(30, 0.1), In(20, 0, 12)},
        {OsnapFine, In(51, 0), {}},
        {OsnapFine, In(210, 0.1), In(200, 10, 4)},
        {OsnapFine, In(308, -4), In(310, 0, 2)},
        {OsnapFine, In(709, 0), In(710, 0, 4)},
        {OsnapFine | OsnapMedio, In(110, 10), {}},
        {OsnapMedio, In(22, 0.1), In(35, 0, 13.5)},
        {OsnapMedio, In(206, 8), In(210, 0, 4)},
        {OsnapMedio, In(308, -4), In(305, -5, 4)},
        {OsnapMedio, In(300, 9), In(300, 5, 7)},
        {OsnapCentro, In(110, 10), In(100, 10, 3)},
        {OsnapCentro, In(100, 10), {}},
        {OsnapCentro, In(308, -4), In(305, 0, 2)},
        {OsnapCentro, In(400, 5.1), In(400, 0, 9)},
        {OsnapNodo, In(500.2, 0), In(500, 0, 1)},
        {OsnapNodo | OsnapVicino, In(600.2, 0), {}},
        {OsnapTesto, In(600.2, 0), In(600, 0, 2)},
        {OsnapPerpendicolare, In(25, 0), In(0, 0, 10)},
        {OsnapPerpendicolare, In(94, 18), In(90, 10, 3)},
        {OsnapVicino, In(30, 0.3), In(30, 0, 13)},
        {OsnapVicino, In(50.2, 0.1), In(50, 0, 15)},
        {OsnapVicino, In(100, 20.3), In(100, 20, 3)},
        {OsnapVicino, In(206.12, 8.16), In(206, 8, 4)},
        {OsnapVicino, In(400, 5.1), In(400, 5, 9)},
        {OsnapFine | OsnapMedio, In(29, 0), In(35, 0, 13.5)},
        {OsnapTangente | OsnapTratteggio, In(110, 10), {}},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(&caso - casi);
        Impostazioni.MascheraOsnap = caso.Modi;
        AttendiPunto(ApplicaOsnap(1, caso.Cursore.XY()), caso.Atteso.value_or(caso.Cursore));
    }
    EXPECT_TRUE(utente.Righe.isEmpty());

    // With 0 as the first argument perpendicular offers nothing, even though the anchor is still
    // set.
    Impostazioni.MascheraOsnap = OsnapPerpendicolare;
    AttendiPunto(ApplicaOsnap(0, In(25, 0).XY()), In(25, 0));
}

TEST_F(Osnap, ACrossingNeedsTwoThawedEntitiesAndTakesTheHeightOfTheFirst)
{
    CreaEntitaLinea({}, In(0, 100), In(100, 0));
    CreaEntitaLinea({}, In(0, 0), In(100, 100, 10));
    CreaEntitaCerchioRaggio({}, In(200, 0, 3), 5);
    CreaEntitaLinea({}, In(190, 3, 8), In(210, 3, 8));
    CreaEntitaEllisse({}, {In(215, 0).XY(), {10, 0}, 0.5}, 9);
    CreaEntitaLinea({.StatoLayer = 1}, In(10, 0), In(10, 20));
    const Punto3D fiocco[] = {In(300, 0), In(310, 10), In(310, 0), In(300, 10)};
    CreaPolilinea({}, fiocco);
    Impostazioni.MascheraOsnap = OsnapIntersezione;

    // The first line is at height 0 here and the second is halfway up to 10, so the 5 comes from
    // the second. In the next two checks the entity created first gives the height, 3 and then 8.
    AttendiPunto(ApplicaOsnap(0, In(50.2, 50).XY()), In(50, 50, 5));
    AttendiPunto(ApplicaOsnap(0, In(196.2, 3).XY()), In(196, 3, 3));
    AttendiPunto(ApplicaOsnap(0, In(207.1, 3).XY()), In(207, 3, 8));
    // The line with StatoLayer 1 does cross another here, and the polyline in the next check
    // crosses itself; neither counts.
    EXPECT_FALSE(CercaOsnapCursore(In(10, 10).XY()));
    EXPECT_FALSE(CercaOsnapCursore(In(305, 5).XY()));

    Impostazioni.OsnapQuotaReale = false;
    Impostazioni.QuotaDefault = 2;
    Impostazioni.UcsAttivo = true;
    Impostazioni.UcsParametri.Origine.Z = 5;
    // With real heights off, the 5 found on the entity is ignored: the default height 2 plus the
    // UCS origin's 5 gives 7.
    AttendiPunto(ApplicaOsnap(0, In(50.2, 50).XY()), In(50, 50, 7));
}

TEST_F(Osnap, TiesGoToTheEarlierModeAndThenToTheEarlierEntity)
{
    CreaEntitaLinea({}, In(0, 0, 1), In(9, 0));
    CreaEntitaLinea({}, In(0, 0, 2), In(0, 9));
    Aggiungi(Genere::Punto, In(0, 0, 3));
    Impostazioni.MascheraOsnap = OsnapFine | OsnapIntersezione;
    // All three entities offer the same place, so distance cannot decide. End point goes before
    // crossing, and node, once added, goes before end point.
    EXPECT_EQ(CercaOsnapCursore(In(0.25, 0.25).XY()), PuntoOsnap(In(0, 0, 1), TipoMarcatoreOsnap::Fine));
    Impostazioni.MascheraOsnap |= OsnapNodo;
    EXPECT_EQ(CercaOsnapCursore(In(0.25, 0.25).XY()), PuntoOsnap(In(0, 0, 3), TipoMarcatoreOsnap::Nodo));
}

TEST_F(Osnap, AnInterruptedSearchKeepsThePointOfAnEarlierMode)
{
    for (int i = 0; i < 100; ++i)
        CreaEntitaLinea({}, In(0, i * 0.001), In(9, i * 0.001));
    CreaEntitaLinea({}, In(2, -9), In(2, 9));
    for (int i = 0; i < 100; ++i)
        CreaEntitaLinea({}, In(0, -0.001 - i * 0.001), In(9, -0.001 - i * 0.001));
    Impostazioni.MascheraOsnap = OsnapFine | OsnapIntersezione;
    // A crossing lies 0.25 m from the cursor and the nearest end 2.25 m, so a full search settles
    // on the crossing. When the callback asks to stop, the end point already found is kept.
    EXPECT_EQ(CercaOsnapCursore(In(2.25, 0).XY())->Tipo, TipoMarcatoreOsnap::Intersezione);
    EXPECT_EQ(CercaOsnapCursore(In(2.25, 0).XY(), [] { return true; }), PuntoOsnap(In(0, 0), TipoMarcatoreOsnap::Fine));
}

TEST_F(Osnap, OrthoHoldsOnlyALineThatHasItsFirstPoint)
{
    Impostazioni.ModoOrto = true;
    StatoComando = {.Codice = Comando::Linea, .Passo = 1, .PuntoAncora = In(0, 0)};
    EXPECT_EQ(PuntoDelClic(In(10, 3).XY()), In(10, 0));
    EXPECT_EQ(PuntoDelClic(In(-3, -10).XY()), In(0, -10));
    // The diagonals are ties: 45 degrees goes up to the vertical, -45 degrees up to the
    // horizontal.
    EXPECT_EQ(PuntoDelClic(In(5, 5).XY()), In(0, 5));
    EXPECT_EQ(PuntoDelClic(In(5, -5).XY()), In(5, 0));

    Impostazioni.UcsParametri.Rotazione = ConvertiAngolo(ConversioneAngolo::AUtente, 2, Impostazioni.Angoli);
    // The axes now lie at 2 and at 2 - 1.5708 = 0.4292 radians: 0.7 is nearer the second, 1.4
    // nearer the first.
    EXPECT_NEAR(CalcolaAngolo(Utm, PuntoDellElastico(Utm + Versore(0.7))), 2 - AngoloRetto, 1e-6);
    EXPECT_NEAR(CalcolaAngolo(Utm, PuntoDellElastico(Utm + Versore(1.4))), 2, 1e-6);

    StatoComando.Codice = Comando::Area;
    EXPECT_EQ(PuntoDelClic(In(10, 3).XY()), In(10, 3));
}

} // namespace
} // namespace korvine
