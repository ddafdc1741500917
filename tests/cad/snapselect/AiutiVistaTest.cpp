/*
 * Drives the view commands, the snap grid, the settings reader and the inquiry commands by
 * starting a command and sending it typed lines, clicks or Esc. Results are read from shared
 * globals: Vista for the scale and origin, Impostazioni for the grid and the UCS, StatoComando for
 * the open command, utente for the printed lines. Stored settings are tested by writing CAD.INI
 * and then calling LeggiImpostazioniCAD. Since this state carries over from step to step, the
 * order within a test matters.
 */
#include "cad/core/Annulla.h"
#include "cad/core/Comandi.h"
#include "cad/core/Database.h"
#include "cad/core/Impostazioni.h"
#include "cad/core/Passi.h"
#include "cad/core/Programma.h"
#include "cad/core/Ucs.h"
#include "cad/core/Vista.h"
#include "cad/entities/Linee.h"
#include "cad/snapselect/ComandiSnapSelect.h"
#include "cad/snapselect/Griglia.h"
#include "geometry/ConvenzioneAngoli.h"
#include "platform/TelaImmagine.h"
#include "support/ProvaDisegno.h"

namespace korvine {
namespace {

using testing::Contains;

class AiutiVista : public ProvaDisegno {
protected:
    AiutiVista() { RegistraComandiSnapSelect(); }

    // Lines that do not finish the command leave it open on purpose, so that a later command, line
    // or Esc meets it half done.
    static void Esegui(Comando id, const QStringList& righe = {})
    {
        AvviaComando(id);
        for (const QString& riga : righe)
            InoltraRiga(riga);
    }

    static void AttendiVista(double scala, Punto2D origine)
    {
        EXPECT_NEAR(Vista.ScalaVista, scala, 1e-12);
        EXPECT_NEAR(CalcolaDistanza(Vista.OrigineVista, origine), 0, 1e-9);
    }

    // Draws on a black 800 by 600 canvas and counts the pixels that are exactly white. The sum
    // equals the number of nodes only while each dot is one pixel and no two share one.
    static int ContaPuntini()
    {
        TelaImmagine tela;
        tela.Ridimensiona({800, 600}, 1);
        tela.Cancella(Nero);
        DisegnaGriglia(tela);
        int puntini = 0;
        for (int i = 0; i < 800 * 600; ++i)
            puntini += tela.Immagine().pixelColor(i % 800, i / 800) == Qt::white;
        return puntini;
    }
};

TEST_F(AiutiVista, PanAndZoomInterruptACommandAndCanBeTakenBack)
{
    // The expected views fit a window of 800 by 400 pixels with 4% to spare. For the width of 200,
    // 200 / 800 * 1.04 = 0.26; the centre (100,50) less half the view, (104,52), gives the origin
    // (-4,-2).
    Vista.AltezzaVista = 400;
    CreaEntitaLinea({}, {0, 0}, {100, 50});
    CreaEntitaLinea({.StatoLayer = 1}, {0, 0}, {200, 100});
    Esegui(Comando::ZoomTutto);
    AttendiVista(0.26, {-4, -2});
    // Extents leave out the line with StatoLayer 1, which Zoom all counted, so the width is 100
    // and the scale 100 / 800 * 1.04 = 0.13.
    Esegui(Comando::ZoomEstensione);
    AttendiVista(0.13, {-2, -1});

    Esegui(Comando::InterrogaDistanza, {"5,5"});
    // A distance command waiting for its second point. The same state is set up again after the
    // undo and compared at the end, so the view commands that interrupt it must give it back
    // unchanged.
    const InfoStatoComando sospeso = StatoComando;
    // "no" is refused and asked again. Moving (10,10) to (30,40) shifts the origin by (-20,-30),
    // from (-2,-1) to (-22,-31).
    Esegui(Comando::Pan, {"10,10", "no", "30,40"});
    AttendiVista(0.13, {-22, -31});
    // The corners may come in either order. The width needs 100 / 800 = 0.125 and the height only
    // 10 / 400 = 0.025; the larger scale wins so that the whole window fits, and its lower left
    // corner becomes the origin.
    Esegui(Comando::ZoomFinestra, {"100,10", "0,0"});
    AttendiVista(0.125, {0, 0});
    Esegui(Comando::ZoomOut);
    // The point that stays still is the middle of the pixel grid, (399.5,199.5), not (400,200):
    // 399.5 * 0.125 - 399.5 * 0.25 = -49.9375.
    AttendiVista(0.25, {-49.9375, -24.9375});
    AnnullaUltimaOperazione();
    AttendiVista(0.125, {0, 0});
    Esegui(Comando::InterrogaDistanza, {"5,5"});
    // The undone zoom out is no longer among the previous views: two steps back from 0.125 pass
    // the panned view and reach that of Zoom extents.
    Esegui(Comando::ZoomPrecedente);
    Esegui(Comando::ZoomPrecedente);
    AttendiVista(0.13, {-2, -1});
    Esegui(Comando::Pan, {"1,1"});
    InoltraEsc();
    EXPECT_EQ(StatoComando, sospeso);
}

TEST_F(AiutiVista, ZoomExtentsOfNothingOfAPointAndOfTooMuch)
{
    Esegui(Comando::ZoomEstensione);
    EXPECT_EQ(utente.Righe.first(), "Nessuna entità nel disegno. Valori di default per lo Zoom estensione");
    const Inquadratura prima = Vista;
    EXPECT_NEAR(prima.OrigineVista.Y, -20, 1e-9);

    AggiungiRecord({.P1 = {7, 7}}, {});
    Esegui(Comando::ZoomTutto);
    EXPECT_EQ(utente.UltimaRiga(), "Il disegno non ha estensione");
    EXPECT_EQ(prima, Vista);

    CreaEntitaLinea({}, {0, 0}, {1e15, 0});
    Esegui(Comando::ZoomTutto);
    EXPECT_EQ(utente.UltimaRiga(), "Zoom tutto : Disegno troppo esteso! Zoom massimo");
    EXPECT_EQ(Vista.ScalaVista, ScalaVistaMassima);
}

TEST_F(AiutiVista, TheGridIsStoredDrawnAndSnappedTo)
{
    Esegui(Comando::ImpostaGriglia, {"0,0", "x", "100,50", "x", "10"});
    EXPECT_EQ(utente.Righe.count("Valore non valido - Reinserirlo"), 2);
    LeggiImpostazioniCAD();
    Vista.Inquadra({0.13, {-2, -1}});
    EXPECT_EQ(ContaPuntini(), 0);
    Impostazioni.GrigliaAttiva = true;
    // Both borders carry nodes: 0 to 100 by 10 gives 11 columns, 0 to 50 gives 6 rows.
    EXPECT_EQ(ContaPuntini(), 11 * 6);
    EXPECT_EQ(AgganciaAllaGriglia({25, 16}), Punto2D(20, 20));
    EXPECT_FALSE(AgganciaAllaGriglia({101, 16}));
    // Zoomed out until the dots would merge, the grid is not drawn, but a click still lands on a node.
    Vista.ScalaVista = 5;
    EXPECT_EQ(ContaPuntini(), 0);
    EXPECT_EQ(AgganciaAllaGriglia({25, 16}), Punto2D(20, 20));
    EXPECT_EQ(AgganciaAllaGriglia({99.996, 49.996}), Punto2D(100, 50));
    EXPECT_FALSE(AgganciaAllaGriglia({101, 16}));

    // In floating point 0.3 / 0.1 comes out just below 3, so plain truncation would lose the last
    // row and column. Four nodes a side must remain, 10 pixels apart.
    Vista.Inquadra({0.01, {-0.05, -0.05}});
    Esegui(Comando::ImpostaGriglia, {"0,0", "0.3,0.3", "0.1"});
    EXPECT_EQ(ContaPuntini(), 4 * 4);
    // The grid has about 2e9 nodes a side, but only those in view may be drawn. The canvas spans
    // -0.05 to 7.95 by -0.05 to 5.95, which holds x from 0 to 7 and y from 0 to 5.
    Esegui(Comando::ImpostaGriglia, {"-1e9,-1e9", "1e9,1e9", "1"});
    EXPECT_EQ(ContaPuntini(), 8 * 6);
}

TEST_F(AiutiVista, AGridWithoutDotsIsNeverTakenTypedClickedCancelledOrRead)
{
    Esegui(Comando::ImpostaGriglia, {"0,0", "100,50", "10"});
    const Rettangolo buona = Impostazioni.LimitiGriglia;
    utente.Righe.clear();

    // Corners in the wrong order, or in one line, and a step of 0 or less are refused and asked again.
    AvviaComando(Comando::ImpostaGriglia);
    InoltraRiga("500,500");
    for (const char* slip : {"400,600", "600,400", "500,700", "400,400"})
        InoltraRiga(slip);
    InoltraClic({450, 450});
    InoltraRiga("600,600");
    for (const char* slip : {"0", "-5", "0.0"})
        InoltraRiga(slip);
    EXPECT_EQ(utente.Righe.count("Valore non valido - Reinserirlo"), 8);
    EXPECT_FALSE(utente.Righe.contains("Griglia impostata correttamente"));
    // Cancelled half-way, the grid in use is the one before, whole.
    InoltraEsc();
    EXPECT_EQ(Impostazioni.LimitiGriglia, buona);
    EXPECT_EQ(AgganciaAllaGriglia({25, 16}), Punto2D(20, 20));

    // In a UCS turned half round, the lower left corner lies east and north of the upper right one.
    Impostazioni.UcsAttivo = true;
    Impostazioni.UcsParametri = {.Rotazione = ConvertiAngolo(ConversioneAngolo::AUtente, PiGreco, Impostazioni.Angoli)};
    // The order of the corners is judged along the UCS axes: after this half turn (100,100) lies
    // behind (0,0) and is refused, while (-100,-100) is taken.
    Esegui(Comando::ImpostaGriglia, {"0,0", "100,100", "-100,-100", "10"});
    EXPECT_EQ(utente.Righe.count("Griglia impostata correttamente"), 1);
    EXPECT_NEAR(CalcolaDistanza(AgganciaAllaGriglia({-26, -14}).value(), {-30, -10}), 0, 1e-6);
    Impostazioni.UcsAttivo = false;

    // Such a grid written into CAD.INI by hand is read as none; a good one is read as it is. One written before
    // the grid kept its direction lies along the axes in which its corners are in order, the UCS's first.
    const double mezzoGiro = ConvertiAngolo(ConversioneAngolo::AUtente, PiGreco, Impostazioni.Angoli);
    // Each row holds the step, the upper y, the stored direction, the UCS rotation and the step
    // expected after reading, where 0 means no grid. Along a direction of pi the corners (0,0) and
    // (100,50) run backwards, so that row is read as none.
    for (const auto& [passo, yMax, direzione, ucs, attesa] : {std::tuple{10.0, 50.0, "0", 0.0, 10.0},
                                                              {0.0, 50.0, "0", 0.0, 0.0},
                                                              {-10.0, 50.0, "0", 0.0, 0.0},
                                                              {10.0, -50.0, "0", 0.0, 0.0},
                                                              {10.0, 50.0, "3.14159265358979", 0.0, 0.0},
                                                              {10.0, 50.0, "", 0.0, 10.0},
                                                              {10.0, -50.0, "", mezzoGiro, 0.0},
                                                              {-10.0, -50.0, "", mezzoGiro, 0.0}}) {
        FileIni ini = IniCAD();
        ini.ScriviReale("GRIGLIA", "xMin", 0);
        ini.ScriviReale("GRIGLIA", "yMin", 0);
        // The turned rows flip the signs: a yMax of -50 is written as 50 beside an xMax of -100.
        // One axis is then in order and the other reversed, with the UCS or without it.
        ini.ScriviReale("GRIGLIA", "xMax", ucs == 0 ? 100 : -100);
        ini.ScriviReale("GRIGLIA", "yMax", ucs == 0 ? yMax : -yMax);
        ini.ScriviReale("GRIGLIA", "Passo", passo);
        ini.ScriviTesto("GRIGLIA", "Direzione", direzione);
        if (std::string_view(direzione).empty())
            ini.EliminaChiave("GRIGLIA", "Direzione");
        ini.ScriviBooleano("UCS", "Attivata", ucs != 0);
        ini.ScriviReale("UCS", "Rotazione", ucs);
        LeggiImpostazioniCAD();
        const Punto2D dentro = ucs == 0 ? Punto2D{25, 16} : Punto2D{-25, -16};
        EXPECT_EQ(Impostazioni.PassoGriglia, attesa) << passo << ' ' << yMax << ' ' << direzione << ' ' << ucs;
        EXPECT_EQ(AgganciaAllaGriglia(dentro).has_value(), attesa > 0) << passo << ' ' << yMax << ' ' << ucs;
    }
}

QString ScriviPunto(Punto2D punto)
{
    return QString("%1,%2").arg(punto.X, 0, 'f', 6).arg(punto.Y, 0, 'f', 6);
}

/// A UCS turned by `gradi`, or none.
void ImpostaUcs(std::optional<double> gradi)
{
    Impostazioni.UcsAttivo = gradi.has_value();
    Impostazioni.UcsParametri.Rotazione =
        ConvertiAngolo(ConversioneAngolo::AUtente, gradi.value_or(0) * PiGreco / 180, Impostazioni.Angoli);
}

TEST_F(AiutiVista, AGridKeepsItsRectangleAndItsDotsWhereverTheUcsTurns)
{
    // A 40 x 30 m grid of 2 m, given in the world far north of the equator, and in a UCS turned by 30 degrees
    // near 10,000 km south of it.
    for (const auto& [angolo, gradi] : {std::pair{Punto2D{500000, 5000000}, 0.0}, {Punto2D{300000, 9999960}, 30.0}}) {
        ImpostaUcs(gradi);
        const Punto2D asseX = Versore(gradi * PiGreco / 180);
        const Punto2D asseY = Perpendicolare(asseX);
        const Punto2D opposto = angolo + asseX * 40 + asseY * 30;
        Esegui(Comando::ImpostaGriglia, {ScriviPunto(angolo), ScriviPunto(opposto), "2"});
        ASSERT_EQ(utente.UltimaRiga(), "Griglia impostata correttamente");
        Impostazioni.GrigliaAttiva = true;
        // At scale 0.1 the view is 80 by 60 m around the centre of the grid. The rectangle's
        // diagonal is 50 m, so it fits whole at any turn and no dot is cut off.
        Vista.Inquadra({0.1, (angolo + opposto) / 2 - Punto2D{40, 30}});
        const auto neiLati = [&](Punto2D p) {
            return Punto2D{ProdottoScalare(p - angolo, asseX), ProdottoScalare(p - angolo, asseY)};
        };

        for (const std::optional<double> ucs :
             std::initializer_list<std::optional<double>>{37.0, 90.0, 179.5, 315.0, {}}) {
            ImpostaUcs(ucs);
            // The lattice along the UCS from the first corner, counted node by node inside the rectangle.
            int attesi = 0;
            const Punto2D origine = ConvertiUcs(VersoUcs::DaMondo, angolo);
            // Indexes up to 60 reach 120 m along each axis from the first corner, well past the 50
            // m diagonal, so no node inside the rectangle is missed.
            for (int i = -60; i <= 60; ++i)
                for (int j = -60; j <= 60; ++j) {
                    const Punto2D lati = neiLati(ConvertiUcs(VersoUcs::AMondo, origine + Punto2D(i, j) * 2));
                    attesi += lati.X > -1e-6 && lati.X < 40 + 1e-6 && lati.Y > -1e-6 && lati.Y < 30 + 1e-6;
                }
            const QString caso = QString("%1 %2").arg(angolo.Y).arg(ucs.value_or(0));
            EXPECT_GT(attesi, 250) << caso.toStdString();
            EXPECT_EQ(ContaPuntini(), attesi) << caso.toStdString();
            // A click in the rectangle goes to a node of that lattice, one outside stays where it is.
            for (const Punto2D lati : {Punto2D{0.3, 0.4}, {20.9, 15.2}, {39.7, 29.8}}) {
                const Punto2D clic = angolo + asseX * lati.X + asseY * lati.Y;
                const std::optional<Punto2D> nodo = AgganciaAllaGriglia(clic);
                ASSERT_TRUE(nodo) << caso.toStdString();
                // In a 2 m lattice the nearest node is at most half a cell diagonal away, the
                // square root of 2.
                EXPECT_LE(CalcolaDistanza(*nodo, clic), std::sqrt(2.0) + 1e-9) << caso.toStdString();
                const Punto2D passi = (ConvertiUcs(VersoUcs::DaMondo, *nodo) - origine) / 2;
                EXPECT_NEAR(CalcolaDistanza(passi, {std::round(passi.X), std::round(passi.Y)}), 0, 1e-6);
            }
            EXPECT_FALSE(AgganciaAllaGriglia(angolo + asseX * 41 + asseY * 15)) << caso.toStdString();
            EXPECT_FALSE(AgganciaAllaGriglia(angolo - asseY * 1)) << caso.toStdString();
        }

        // Read again at the next start, under the UCS turned since, it is the same grid.
        FileIni ini = IniCAD();
        ini.ScriviBooleano("UCS", "Attivata", true);
        // The reload happens under a UCS turned by 1.5 radians. The two points checked next, just
        // inside and just outside the far side, show that the rectangle kept its own direction.
        ini.ScriviReale("UCS", "Rotazione", ConvertiAngolo(ConversioneAngolo::AUtente, 1.5, Impostazioni.Angoli));
        LeggiImpostazioniCAD();
        EXPECT_EQ(Impostazioni.PassoGriglia, 2);
        EXPECT_TRUE(AgganciaAllaGriglia(angolo + asseX * 39.7 + asseY * 29.8));
        EXPECT_FALSE(AgganciaAllaGriglia(angolo + asseX * 41 + asseY * 15));
    }
}

TEST_F(AiutiVista, AZoomFactorOrUcsScaleThatThePreferencesRefuseIsNotReadFromCadIni)
{
    // A zoom factor of 1 or less is refused, and so is a scale of 0 or less. The first row sets
    // both to 3, so the later rows show that a refused value falls back to 2 or 1, not to the last
    // one read.
    for (const auto& [valore, fattore, scala] :
         {std::tuple{3.0, 3.0, 3.0}, {1.0, 2.0, 1.0}, {0.5, 2.0, 0.5}, {0.0, 2.0, 1.0}, {-2.0, 2.0, 1.0}}) {
        FileIni ini = IniCAD();
        ini.ScriviReale("ZOOM", "Incremento", valore);
        ini.ScriviReale("UCS", "xScala", valore);
        LeggiImpostazioniCAD();
        EXPECT_EQ(Impostazioni.FattoreZoom, fattore) << valore;
        EXPECT_EQ(Impostazioni.UcsParametri.Scala.X, scala) << valore;
    }
}

TEST_F(AiutiVista, InquiriesReportInTheUcs)
{
    Impostazioni.UcsAttivo = true;
    Impostazioni.UcsParametri = {.Rotazione = 37, .Origine = {500000, 5000000, 100}};
    Impostazioni.DecimaliCoordinate = 4;
    Impostazioni.DecimaliAngoli = 3;

    // Angles are in gons: atan(30 / 40) is 36.870 degrees from north, or 40.967, and the zenith
    // angle atan(50 / 12) is 76.504 degrees, or 85.005.
    Esegui(Comando::InterrogaDistanza, {"0,0,0", "30,40,12"});
    EXPECT_THAT(utente.Righe, Contains("Direzione E/N (azimut)= 40.967  Inclinazione (zenith)= 85.005"));
    EXPECT_EQ(utente.UltimaRiga(), "Distanza piana= 50.0000  Distanza inclinata= 51.4198");

    // Measured clockwise from the first arm, east, to the second, north: 270 degrees, or 300 gons.
    Esegui(Comando::InterrogaAngolo, {"10,0", "0,0", "0,10"});
    EXPECT_EQ(utente.UltimaRiga(), "Angolo al vertice= 300.000");

    // The last side climbs 7.5 over 10 and measures 12.5, which turns 30 into 32.5. The perimeter
    // leaves out the closing side, but the area is that of the closed square.
    Esegui(Comando::InterrogaArea, {"0,0", "10,0", "10,10", "0,10,7.5"});
    InoltraEsc();
    EXPECT_EQ(utente.Righe.last(3),
              QStringList({"Spezzata aperta a quota variabile con 4 vertici.",
                           "Perimetro piano= m. 30.0000  Perimetro in quota= m. 32.5000", "Area= mq. 100.0000"}));
    EXPECT_EQ(StatoComando.Codice, Comando::Nessuno);

    Impostazioni.OrdineCoordinate = OrdineAssi::NordEst;
    Esegui(Comando::InterrogaCoordinate, {"20,10,5"});
    EXPECT_EQ(utente.UltimaRiga(), "Coordinate (n,e,q)= (20.0000,10.0000,5.0000)");
}

} // namespace
} // namespace korvine
