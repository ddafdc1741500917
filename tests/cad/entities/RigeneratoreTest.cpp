/*
 * Checks that a picture kept up to date from a display list, or painted in bands by several
 * threads, equals pixel for pixel the one painted plainly from the records. The fixture keeps one
 * canvas and one regenerator for a whole test, so each Aggiorna builds on what the last one left.
 * View, settings, database and hooks are shared by all painters and have to be set before the call
 * that should see them. The last tests measure the extents of the drawing and the views set from
 * them or from a window.
 */
#include "cad/entities/Rigeneratore.h"

#include "cad/core/Agganci.h"
#include "cad/core/Passi.h"
#include "cad/core/Tabelle.h"
#include "cad/core/Ucs.h"
#include "cad/entities/Aree.h"
#include "cad/entities/Blocchi.h"
#include "cad/entities/Curve.h"
#include "cad/entities/DefinizioniBlocchi.h"
#include "cad/entities/Estensioni.h"
#include "cad/entities/Generi.h"
#include "cad/entities/Linee.h"
#include "cad/entities/PittoreTela.h"
#include "cad/entities/Polilinee.h"
#include "cad/entities/Punti.h"
#include "cad/entities/Segni.h"
#include "cad/entities/Testi.h"
#include "cad/entities/Tratti.h"
#include "platform/TelaImmagine.h"
#include "support/ProvaDisegno.h"

#include <random>

namespace korvine {
namespace {

constexpr Punto2D Campo{500000, 5000000};
constexpr Colore Tinta = ColoreRgb(200, 30, 90);

// Places a point from the lower left corner of the usual view, so tests can use small numbers
// although the real coordinates run to millions.
Punto3D NelCampo(double x, double y)
{
    return ConQuota(Campo + Punto2D{x, y}, 0);
}

class Rigenerazione : public ProvaDisegno {
protected:
    // At 0.125 units a pixel the canvas of 800 by 600 shows 100 by 75 units, and one unit is 8
    // pixels.
    Rigenerazione() { Vista.Inquadra({0.125, Campo}); }
    // The hooks outlive the test while some of them refer to its local variables, so they must be
    // cleared before the next test paints.
    ~Rigenerazione() override { Agganci = {}; }

    // Goes through the current view, so it must be asked before the view changes from the one that
    // was painted.
    Colore ColoreIn(double x, double y) const
    {
        const Pixel pixel = MondoASchermo(NelCampo(x, y).XY());
        return tela.LeggiPixel(pixel.X, pixel.Y);
    }

    /// The picture kept up to date from the display list is the one painted afresh from the records.
    void ComeDaiRecord()
    {
        TelaImmagine attesa({800, 600});
        Impostazioni.ModoRigenerazione = 0;
        Rigeneratore().Aggiorna(attesa);
        Impostazioni.ModoRigenerazione = 1;
        rigeneratore.Aggiorna(tela);
        EXPECT_TRUE(tela.Immagine() == attesa.Immagine());
    }

    // Painted over and over during a test; an update that paints only what is new relies on the
    // pixels already here.
    TelaImmagine tela{{800, 600}};
    Rigeneratore rigeneratore;
};

TEST_F(Rigenerazione, FastShowsWhatPlainShowsAtEveryZoomAndAfterEveryChange)
{
    const int tratteggiata = IndiceATipoLinea(Database.ListaTipiLinea.Aggiungi(
        {.Nome = "PROVA", .Elementi = {{TipoTratto::Linea, 2}, {TipoTratto::Spazio, 1}}}));
    Impostazioni.TipoPunto = 34;
    CreaEntitaPunto({}, NelCampo(5, 5));
    CreaEntitaCerchioRaggio({.Tinta = Tinta}, NelCampo(30, 30), 10);
    CreaEntitaArcoAngoli({}, {NelCampo(60, 40).XY(), 15, 1, 4});
    CreaEntitaEllisse({}, {NelCampo(50, 50).XY(), {20, 5}, 0.4});
    CreaEntitaLinea({.TipoLinea = tratteggiata}, NelCampo(0, 10), NelCampo(90, 20));
    // Its layer state keeps this line off the picture, which the black pixel at 45,70 confirms.
    CreaEntitaLinea({.Tinta = Tinta, .StatoLayer = 1}, NelCampo(0, 70), NelCampo(90, 70));
    CreaArea({}, {.Modello = RiempimentoSolido}, std::array{NelCampo(70, 1), NelCampo(90, 1), NelCampo(80, 9)});
    CreaEntitaTesto({}, {.Testo = "Vigna", .Punto = NelCampo(10, 55), .Altezza = 4, .FattoreLarghezza = 2});
    // Texts that are bars when the view is far, but for the marks of their insertion points.
    CreaEntitaTesto(
        {.Tinta = Tinta},
        {.Testo = "Palo 7", .Punto = NelCampo(40, 5), .Altezza = 2, .Rotazione = 2.5, .FattoreLarghezza = -1});
    CreaEntitaTesto({}, {.Testo = "Filare\nSud", .Punto = NelCampo(60, 60), .Altezza = 3, .Rotazione = 0.3});
    CreaEntitaTesto({}, {.Testo = "\nNord", .Punto = NelCampo(70, 20), .Altezza = 3});
    Impostazioni.PuntoInserimentoTesti = false;
    // The polyline has to be the last entity made: the first change below adds a vertex without
    // naming an owner, and it goes on from here.
    CreaPolilinea({}, std::array{Vertice{NelCampo(2, 20), 0.5}, Vertice{NelCampo(12, 40)}, Vertice{NelCampo(3, 50)}});

    ComeDaiRecord();
    EXPECT_EQ(ColoreIn(40, 30), Tinta);
    EXPECT_EQ(ColoreIn(45, 70), Nero) << "frozen";

    // The changes pile up, each working on the drawing and view the previous ones left, so their
    // order matters. Only the switch for insertion points calls Invalida; edits to the lists, the
    // point size, the background colour and the view have to be noticed by Aggiorna itself.
    const std::function<void()> modifiche[] = {
        [] { CreaVerticePolilinea({}, {NelCampo(20, 65)}); },
        [] { CreaEntitaLinea({}, NelCampo(1, 1), NelCampo(50, 60)); },
        [] {
            // At 3 units a pixel a text 3 or 4 high is little more than a pixel tall.
            Vista.Inquadra({3, Campo - Punto2D{500, 500}});
        },
        // A setting asks for a whole repaint.
        [this] {
            Impostazioni.PuntoInserimentoTesti = true;
            rigeneratore.Invalida();
        },
        [this] {
            Impostazioni.PuntoInserimentoTesti = false;
            rigeneratore.Invalida();
        },
        [] { Database.ListaStiliTesto.Modifica(0).FattoreLarghezza = 3; },
        [] {
            // The canvas is now only 0.0008 units wide, with the easternmost point of the circle,
            // 40,30, at its centre.
            Vista.Inquadra({1e-6, NelCampo(39.9996, 29.9997).XY()});
        },
        [] {
            Vista.Inquadra({0.1, Campo});
        },
        [] { Database.ListaEntita.Modifica(0).P1.X += 3; },
        [] { Database.ListaLayer.Modifica(0).ValoreColore = Tinta; },
        [] { Impostazioni.DimensionePunto = 8; },
        [] { Impostazioni.ColoreSfondo = Tinta; },
        [] { SvuotaElenco(Database.ListaEntita); },
    };
    for (const auto& modifica : modifiche) {
        // Names the change that failed by its place in the array.
        SCOPED_TRACE(&modifica - modifiche);
        modifica();
        ComeDaiRecord();
    }
}

/// A drawing of every kind of item, many of them across the borders of the bands that threads paint.
void DisegnoDiOgniGenere()
{
    const auto tipo = [](const char* nome, std::vector<InfoElementoTipoLinea> elementi) {
        return IndiceATipoLinea(Database.ListaTipiLinea.Aggiungi({.Nome = nome, .Elementi = std::move(elementi)}));
    };
    const std::array tipi{DaLayer, tipo("TRATTI", {{TipoTratto::Linea, 2}, {TipoTratto::Spazio, 1}}),
                          tipo("PUNTI", {{TipoTratto::Punto, 0}, {TipoTratto::Spazio, 0.7}}),
                          tipo("CROCI", {{TipoTratto::Croce, 1.5}, {TipoTratto::Spazio, 1}, {TipoTratto::Linea, 3}})};

    CreaEntitaCerchioRaggio({.Tinta = 0x00FF00}, NelCampo(-5, 10), 3);
    CreaEntitaLinea({.Tinta = 0xFFFF00, .TipoLinea = tipi[3]}, NelCampo(-8, 8), NelCampo(0, 14));
    CreaEntitaTesto({}, {.Testo = "Pozzo", .Punto = NelCampo(-5, 10), .Altezza = 2});
    const QString prima = "PRIMO";
    // The definition goes in before its members, which are then copied behind it. The three
    // entities are drawn in the drawing only to be moved, so the list is emptied afterwards.
    ASSERT_TRUE(AggiungiDefinizioneBlocco({.Nome = prima, .Base = NelCampo(-5, 10)}));
    for (const InfoEntita& record : Database.ListaEntita)
        Database.ListaBlocchi.Aggiungi(record);
    SvuotaElenco(Database.ListaEntita);

    // A fixed seed repeats the same sequence at each run, so a failure can be reproduced.
    std::mt19937 caso(39);
    // Places run from -5 to 105 across and, times 0.75, from -3.75 to 78.75 upwards, so some
    // figures cross the edges of the 100 by 75 view.
    std::uniform_real_distribution<double> dove(-5, 105);
    std::uniform_real_distribution<double> passo(-3, 3);
    for (int i = 0; i < 1500; ++i) {
        const Punto3D da = NelCampo(dove(caso), dove(caso) * 0.75);
        // Kind and linetype turn at different rates, 6 and 4. The two cases that draw lines meet
        // all four linetypes between them, the other kinds two each.
        const Attributi attributi{.Tinta = static_cast<Colore>(caso() & 0xFFFFFF), .TipoLinea = tipi[i % 4]};
        switch (i % 6) {
        case 0:
        case 1: CreaEntitaLinea(attributi, da, da + Punto3D{passo(caso), passo(caso), 0}); break;
        case 2: CreaEntitaPunto(attributi, da); break;
        // The random step can be close to zero, and the added 0.1 keeps the radius above it.
        case 3: CreaEntitaCerchioRaggio(attributi, da, std::abs(passo(caso)) + 0.1); break;
        case 4: CreaEntitaArcoAngoli(attributi, {da.XY(), std::abs(passo(caso)) + 1, 0.5, 5}); break;
        case 5: CreaEntitaEllisse(attributi, {da.XY(), {passo(caso), 2}, 0.3, 1, 4}); break;
        }
    }
    // Long figures that cross every band, and one far larger than the view.
    for (int i = 0; i < 4; ++i)
        CreaEntitaLinea({.TipoLinea = tipi[i]}, NelCampo(i * 20, -10), NelCampo(100 - i * 20, 90));
    for (int raggio = 0; raggio < 24; ++raggio) {
        // Steps of about 7.5 degrees spread 24 lines over a half turn, each 140 long through the
        // middle of the view. The small extra angle breaks the regularity of the fan.
        const Punto2D verso = Versore(raggio * 0.1309 + 0.01 * (raggio % 3)) * 70;
        CreaEntitaLinea({.Tinta = static_cast<Colore>(0x40C0C0 + raggio * 0x010203), .TipoLinea = tipi[raggio % 3]},
                        ConQuota(NelCampo(50, 37).XY() - verso, 0), ConQuota(NelCampo(50, 37).XY() + verso, 0));
    }
    CreaEntitaCerchioRaggio({.Tinta = Tinta}, NelCampo(50, 37), 30);
    // With a radius of 5000 the outline stays outside the views used here although its box covers
    // every band, so this one must cost nothing and leave no mark.
    CreaEntitaCerchioRaggio({.TipoLinea = tipi[1]}, NelCampo(50, 37), 5000);
    CreaPolilinea({.TipoLinea = tipi[3]}, std::array{Vertice{NelCampo(5, 5), 0.7}, Vertice{NelCampo(40, 70)},
                                                     Vertice{NelCampo(95, 10), -0.4}, Vertice{NelCampo(5, 5)}});
    CreaArea({}, {.Modello = RiempimentoSolido, .Tinta = 0x3060A0},
             std::array{NelCampo(60, 2), NelCampo(98, 30), NelCampo(70, 70)});
    const int area = CreaArea({}, {.Modello = CercaTratteggio("ORIZZONTALE"), .Tinta = 0xA0A000, .Angolo = 0.4},
                              std::array{NelCampo(2, 30), NelCampo(45, 35), NelCampo(30, 72), NelCampo(0, 60)});
    CreaIsola(area, {}, std::array{NelCampo(10, 45), NelCampo(20, 45), NelCampo(15, 55)});
    for (int i = 0; i < 5; ++i)
        AggiungiInserimentoBlocco({}, prima,
                                  {.Punto = NelCampo(20 + i * 15, 20 + i * 9),
                                   .Scala = {i % 2 ? -1.5 : 1.0, 1.0 + i * 0.5, 1},
                                   .Rotazione = i * 0.9});
    // Texts turned, mirrored, repeated, of figures, too low to read, and far larger than a band.
    const std::array testi{"Vigna 12", "Vigna 12", "1234.5", "Filare Sud", "x"};
    // Every seventh text is 0.1 high, less than a pixel at 0.125 units a pixel, the others from 1
    // to 4; every third is mirrored. The list holds the same word twice running, so a text comes
    // back with another height and angle.
    for (int i = 0; i < 30; ++i)
        CreaEntitaTesto({.Tinta = static_cast<Colore>(0x808080 + i * 0x030507)},
                        {.Testo = testi[i % 5],
                         .Punto = NelCampo(3 * i, 2.4 * i),
                         .Altezza = i % 7 == 6 ? 0.1 : 1 + i % 4,
                         .Rotazione = i * 0.45,
                         .FattoreLarghezza = i % 3 == 2 ? -1.0 : 1.0 + i % 2});
    // 400 pixels tall at 0.125 units a pixel, two thirds of the canvas.
    CreaEntitaTesto({}, {.Testo = "Grande", .Punto = NelCampo(10, 10), .Altezza = 50, .Rotazione = 0.2});
}

TEST_F(Rigenerazione, BandsOnAnyNumberOfThreadsPaintWhatOneThreadPaintsWhole)
{
    Impostazioni.ModoRigenerazione = 1;
    Impostazioni.TipoPunto = 34;
    Impostazioni.DimensionePunto = 6;
    DisegnoDiOgniGenere();
    // Every seventh record is selected, which gives the highlight hook below something to draw.
    for (int i = 0; i < Database.ListaEntita.Conta(); i += 7)
        Database.ListaEntita.Seleziona(i, Selezionato);

    // A picture under everything and, over it all, highlights and grips with the inverting pen.
    QImage figura(40, 30, QImage::Format_RGB32);
    for (int y = 0; y < figura.height(); ++y)
        for (int x = 0; x < figura.width(); ++x)
            figura.setPixel(x, y, qRgb(x * 6, y * 8, 90));
    // A turned, stretched and half transparent picture: its pixels are blended, so a band that
    // placed it a little differently, or painted it twice, would change the colours.
    Agganci.DisegnaImmagini = [&](Tela& tela) {
        tela.Figura(figura, QTransform().rotate(20).scale(9, 7).translate(10, -5), {.Opacita = 0.8, .Levigata = true});
    };
    // With the inverting pen a second pass over a pixel undoes the first. Each highlight must
    // therefore fall exactly once on each row, or the pictures differ where bands meet.
    Agganci.EvidenziaSelezione = [](Tela& tela) {
        for (const Entita entita : EntitaDi(Database.ListaEntita))
            if (entita->Selezionata()) {
                DisegnaEntita(Elastico(tela), entita);
                // The grip is sized in canvas coordinates around the entity's first point, so it
                // does not grow with the zoom.
                const QPointF presa = PittoreTela(tela).SullaTela(entita->P1.XY());
                tela.Riquadro(presa - QPointF(3, 3), presa + QPointF(4, 4));
            }
    };

    // The usual view, a closer one and one far enough out to leave an empty margin around the
    // drawing.
    const Inquadratura vedute[] = {{0.125, Campo}, {0.05, NelCampo(20, 15).XY()}, {0.6, Campo - Punto2D{60, 40}}};
    // Two canvas scales, two pen widths and three views make twelve pictures. Each is painted
    // whole by one thread and then compared with two, three and eight threads.
    const auto confronta = [&] {
        for (const double scala : {1.0, 2.0})
            for (const double spessore : {1.0, 3.0})
                for (const Inquadratura& veduta : vedute) {
                    SCOPED_TRACE(QString("scale %1, pen %2, view %3")
                                     .arg(scala)
                                     .arg(spessore)
                                     .arg(veduta.ScalaVista)
                                     .toStdString());
                    Vista.Inquadra(veduta);
                    TelaImmagine attesa({800, 600}, scala);
                    attesa.Penna.Spessore = spessore;
                    Rigeneratore(1).Aggiorna(attesa);
                    const QImage& pixel = attesa.Immagine();
                    // Two blank pictures would also be equal, so the middle column must show
                    // something other than black on more than a twentieth of its rows.
                    EXPECT_GT(std::ranges::count_if(
                                  std::views::iota(0, pixel.height()),
                                  [&](int y) { return pixel.pixel(pixel.width() / 2, y) != qRgb(0, 0, 0); }),
                              pixel.height() / 20)
                        << "the picture is not empty";
                    for (const int fili : {2, 3, 8}) {
                        TelaImmagine tela({800, 600}, scala);
                        tela.Penna.Spessore = spessore;
                        Rigeneratore(fili).Aggiorna(tela);
                        EXPECT_TRUE(tela.Immagine() == attesa.Immagine()) << fili << " threads";
                        // The width set by the caller has to survive the painting, whatever pens
                        // the bands used.
                        EXPECT_EQ(tela.Penna.Spessore, spessore);
                    }
                }
    };
    confronta();
    // Many more entities that reach across the frame, between small ones: the bands wait for each in its turn.
    for (int i = 0; i < 60; ++i) {
        // At 0.125 units a pixel these letters are 320 pixels high, more than half the canvas, and
        // so reach over several bands.
        CreaEntitaTesto(
            {}, {.Testo = "Filare", .Punto = NelCampo(i % 7 * 9.0, i % 5 * 11.0), .Altezza = 40, .Rotazione = i * 0.3});
        CreaEntitaLinea({}, NelCampo(i, 0), NelCampo(i + 2, 1));
    }
    SCOPED_TRACE("many entities across the frame");
    confronta();
}

TEST_F(Rigenerazione, AStoredLayoutsLabelsPaintTheSameOnAnyNumberOfThreads)
{
    // Names, descriptions and heights by the ten thousand, which each band's canvas stamps once it has drawn its first
    // thousands: the stamps keep to the rows of their band, whatever the number of threads. Further out they are bars.
    Impostazioni.PuntoInserimentoTesti = false;
    for (int i = 0; i < 12000; ++i) {
        // A grid of 100 columns and 120 rows, about 41 by 32 units; the integer division gives the
        // row. With three texts at each point there are 36000.
        const Punto3D punto = NelCampo(i % 100 * 0.41, i / 100 * 0.27);
        const QString descrizione = i % 5 == 0 ? "PALO + PIANTA" : "PIANTA";
        CreaEntitaTesto({.Tinta = 0x0000FF}, {.Testo = QString::number(i + 1), .Punto = punto, .Altezza = 0.2});
        CreaEntitaTesto({.Tinta = 0x808000},
                        {.Testo = descrizione, .Punto = punto - Punto3D{0, 0.1, 0}, .Altezza = 0.2});
        CreaEntitaTesto({.Tinta = 0xFFFF00}, {.Testo = "0.000", .Punto = punto + Punto3D{0, 0.1, 0}, .Altezza = 0.2});
    }
    // At 0.05 units a pixel a text 0.2 high is 4 pixels tall, at 0.4 only half a pixel.
    for (const double scala : {0.05, 0.4}) {
        Vista.Inquadra({scala, Campo});
        TelaImmagine attesa({800, 600});
        // The reference is painted straight from the records, so the display list is checked on a
        // single thread too and not only against itself.
        Impostazioni.ModoRigenerazione = 0;
        Rigeneratore(1).Aggiorna(attesa);
        Impostazioni.ModoRigenerazione = 1;
        for (const int fili : {1, 2, 3, 8}) {
            TelaImmagine tela({800, 600});
            Rigeneratore(fili).Aggiorna(tela);
            EXPECT_TRUE(tela.Immagine() == attesa.Immagine())
                << scala << " world units a pixel, " << fili << " threads";
        }
    }
}

TEST_F(Rigenerazione, AMarkOutlivesAppendsButNotAWholeRepaint)
{
    QString passate;
    // Each hook adds its letter, so the string shows both the order of the passes, pictures,
    // selection, grid, and that an update with nothing to do calls none of them.
    Agganci = {.DisegnaImmagini = [&](Tela&) { passate += 'i'; },
               .EvidenziaSelezione = [&](Tela&) { passate += 's'; },
               .DisegnaGriglia = [&](Tela&) { passate += 'g'; }};
    EXPECT_TRUE(rigeneratore.Aggiorna(tela));
    EXPECT_FALSE(rigeneratore.Aggiorna(tela));
    EXPECT_EQ(passate, "isg");

    // Painted straight on the canvas and unknown to the database, so it lasts only as long as
    // nothing repaints the whole picture.
    PittoreTela(tela).Puntino(NelCampo(50, 50).XY());
    // At 8 pixels a unit this line is 0.08 pixels long. Being appended, it is painted over the
    // picture already there and the mark stays.
    CreaEntitaLinea({.Tinta = Tinta}, NelCampo(1, 1), NelCampo(1.01, 1));
    EXPECT_TRUE(rigeneratore.Aggiorna(tela));
    EXPECT_EQ(ColoreIn(1, 1), Tinta) << "a line shorter than a pixel still shows";
    EXPECT_EQ(ColoreIn(50, 50), Bianco);

    // Selecting changes a record already painted, which cannot be put right by adding to the
    // picture: all is repainted and the mark goes.
    Database.ListaEntita.Seleziona(0, Selezionato);
    EXPECT_TRUE(rigeneratore.Aggiorna(tela));
    EXPECT_EQ(ColoreIn(50, 50), Nero);
    // Nothing in the drawing has changed, yet after this call the next update has to paint again.
    rigeneratore.Invalida();
    EXPECT_TRUE(rigeneratore.Aggiorna(tela));
}

TEST_F(Rigenerazione, AnAreaIsFilledOnlyOnceItsCommandHasClosedIt)
{
    // With its command running, the area counts as unfinished while its sides arrive one at a
    // time.
    IniziaComando(Comando::Area);
    CreaTestaEntita(Genere::Area, {}, {.Modello = RiempimentoSolido, .Tinta = Tinta});
    const std::array angoli{NelCampo(10, 10), NelCampo(50, 10), NelCampo(30, 50)};
    for (int i = 0; i < 3; ++i) {
        // The remainder brings the third side back to the first corner. Only then may the inside
        // turn to the fill colour, although the regenerator had already met the area with fewer
        // sides.
        CreaVerticeEntita(Genere::Area, {}, angoli[i], angoli[(i + 1) % 3]);
        rigeneratore.Aggiorna(tela);
        EXPECT_EQ(ColoreIn(30, 20), i == 2 ? Tinta : Nero) << i;
    }
}

TEST_F(Rigenerazione, ALongLineStaysExactAtTheDeepestZoom)
{
    CreaEntitaLinea({}, NelCampo(-3000, -3000), NelCampo(3000, 3000));
    // The line's ends lie 3,000,000,000 pixels away, more than a 32 bit integer holds, so they
    // have to be cut to the view before becoming pixels. The view starts 300 pixels below and left
    // of the line's middle, which puts the line on the canvas diagonal.
    Vista.Inquadra({1e-6, Campo - Punto2D{3e-4, 3e-4}});
    rigeneratore.Aggiorna(tela);
    for (const int colonna : {0, 300, 599})
        EXPECT_EQ(tela.LeggiPixel(colonna, 599 - colonna), Bianco) << colonna;
}

TEST_F(Rigenerazione, RubberBandsInvertAndGiveThePenBack)
{
    tela.Cancella(Tinta);
    // The pen is inverting only while the temporary lives; at the end of the statement it goes
    // back to copying, as checked below.
    Elastico(tela)->Linea(NelCampo(1, 1).XY(), NelCampo(9, 1).XY());
    DisegnaCerchio(Elastico(tela), {NelCampo(30, 30).XY(), 10});
    EXPECT_EQ(ColoreIn(5, 1), Tinta ^ Bianco);
    EXPECT_EQ(ColoreIn(40, 30), Tinta ^ Bianco);
    EXPECT_EQ(tela.Penna.Modo, ModoPenna::Copia);

    const auto accesi = [&](double da, double a) {
        // Clears what the previous rectangle left, since inverting over it would turn its pixels
        // off again.
        tela.Cancella(Nero);
        DisegnaRettangoloSelezione(tela, NelCampo(da, 20).XY(), NelCampo(a, 10).XY(), ModoRettangolo::Selezione);
        // Steps of 1/8 unit look at 60 neighbouring pixels along the upper side, from 11 to just
        // over 18, away from the corners at 10 and 20.
        return std::ranges::count_if(std::views::iota(0, 60),
                                     [&](int i) { return ColoreIn(11 + i / 8.0, 20) != Nero; });
    };
    EXPECT_EQ(accesi(10, 20), 60);
    EXPECT_EQ(accesi(20, 10), 30) << "dotted when dragged to the left";
}

TEST_F(Rigenerazione, TheUcsIconShowsOnlyWhileTheUcsIsOn)
{
    Impostazioni.UcsParametri = {.Origine = NelCampo(40, 40)};
    // A point 5 units, or 40 pixels, along the turned X axis, where the icon's arm passes.
    const Punto2D sullAsse = Punto2D{40, 40} + Versore(RotazioneUcs()) * 5;
    for (const bool attivo : {true, false}) {
        Impostazioni.UcsAttivo = attivo;
        // The drawing itself does not change with this setting, so a whole repaint has to be asked
        // for.
        rigeneratore.Invalida();
        rigeneratore.Aggiorna(tela);
        EXPECT_EQ(ColoreIn(sullAsse.X, sullAsse.Y), attivo ? Bianco : Nero);
    }
}

TEST_F(Rigenerazione, ExtentsTakeImagesAndLeaveOutWhatIsFrozen)
{
    // A reference to the live box, so each check below sees the result of the latest calculation.
    const Rettangolo& pianta = Database.EstensioniDisegno.Pianta;
    const auto finoA = [](double x, double y) { return Rettangolo{Campo, NelCampo(x, y).XY()}; };
    // Stands for an image that is hidden: it answers only when hidden ones are asked for, as the
    // total does and the visible extents do not.
    Agganci.IngombroImmagini = [&](bool nascoste) { return nascoste ? finoA(5, 90) : Rettangolo{}; };
    CalcolaEstensioneTotale();
    CalcolaEstensioneVisibile();
    EXPECT_EQ(pianta, finoA(5, 90)) << "kept when nothing is counted";

    CreaEntitaLinea({}, NelCampo(0, 0), NelCampo(398, 10));
    CreaEntitaLinea({.StatoLayer = 1}, NelCampo(0, 0), NelCampo(900, 10));
    CalcolaEstensioneTotale();
    EXPECT_EQ(pianta, finoA(900, 90));
    CalcolaEstensioneVisibile();
    ImpostaVistaEstensione();
    // The frozen line and the hidden image are left out, so the box is 398 wide. With 2 pixels
    // free at each side the scale is 398 / (800 - 4) = 0.5, and those 2 pixels are the 1 unit by
    // which the origin moves back.
    EXPECT_EQ(Inquadratura(Vista), (Inquadratura{0.5, Campo - Punto2D{1, 1}}));

    Database.EstensioniDisegno.Pianta = finoA(0, 0);
    ImpostaVistaEstensione();
    // A box without size gives no scale to work out, so a fixed one is used.
    EXPECT_EQ(Vista.ScalaVista, 0.1) << "a single point";
}

TEST_F(Rigenerazione, ALargeDrawingIsMeasuredWholeThoughInPieces)
{
    // Records enough for three pieces, with a polyline whose vertices run on past the first piece's end and a frozen
    // line that only the total takes.
    const auto punti = [](int fino) {
        for (int i = Database.ListaEntita.Conta(); i < fino; ++i)
            CreaEntitaPunto({}, ConQuota(NelCampo(i % 300, i / 300 * 0.1).XY(), i % 7));
    };
    // Stops three records before the end of the first piece, so the polyline's head lies in it and
    // most of its ten vertices in the next.
    punti(32768 - 3);
    std::vector<Punto3D> vertici;
    for (int i = 0; i < 10; ++i)
        vertici.push_back(NelCampo(5, -5.0 * i));
    CreaPolilinea({}, vertici);
    ASSERT_GT(Database.ListaEntita.Conta(), 32768);
    punti(50000);
    CreaEntitaLinea({.StatoLayer = 1}, NelCampo(10, 10), ConQuota(NelCampo(900, 10).XY(), -3));
    // The count goes up to 98304, three full pieces. The last point, 98303, falls in row 98303 /
    // 300 = 327, which gives the upper edge expected below.
    punti(3 * 32768);

    CalcolaEstensioneTotale();
    // The lower edge, -45, comes from the polyline's last vertex, beyond the first piece; the
    // right edge, 900, from the frozen line in the second.
    EXPECT_EQ(Database.EstensioniDisegno.Pianta, (Rettangolo{NelCampo(0, -45).XY(), NelCampo(900, 327 * 0.1).XY()}));
    EXPECT_EQ(Database.EstensioniDisegno.MinZ, -3);
    EXPECT_EQ(Database.EstensioniDisegno.MaxZ, 6);
    CalcolaEstensioneVisibile();
    // Without the frozen line the right edge falls back to the last column of points, 299, and the
    // lowest height to 0.
    EXPECT_EQ(Database.EstensioniDisegno.Pianta, (Rettangolo{NelCampo(0, -45).XY(), NelCampo(299, 327 * 0.1).XY()}));
    EXPECT_EQ(Database.EstensioniDisegno.MinZ, 0);
}

TEST_F(Rigenerazione, EntitiesAddedWhileExtentsAreSuspendedAreMeasuredWholeAsOneByOne)
{
    const auto disegna = [] {
        CreaEntitaTesto({}, {.Testo = "P12", .Punto = NelCampo(-20, 40), .Altezza = 1.8, .Rotazione = 0.7});
        CreaEntitaPunto({}, ConQuota(NelCampo(300, -7).XY(), -4));
        CreaPolilinea({}, std::vector{NelCampo(0, 0), ConQuota(NelCampo(40, 120).XY(), 9)});
    };
    const auto svuota = [] {
        // The records and the counter go together; the extents are left for the caller to set.
        Database.ListaEntita.ModificaTutto().clear();
        Database.ContatoreEntita = 0;
    };
    disegna();
    // The box as it grows with each entity made, to be matched later by the one calculated in a
    // single pass.
    const Estensione unoAUno = Database.EstensioniDisegno;
    CalcolaEstensioneTotale();
    ASSERT_EQ(Database.EstensioniDisegno.Pianta, unoAUno.Pianta);

    svuota();
    const Estensione prima{{NelCampo(1, 1).XY(), NelCampo(2, 2).XY()}, 0, 0};
    Database.EstensioniDisegno = prima;
    {
        // Suspends the updates for as long as the object lives. Two at once, because one caller
        // may suspend them inside another.
        const EstensioniSospese sospese;
        const EstensioniSospese dentro;
        disegna();
    }
    EXPECT_EQ(Database.EstensioniDisegno.Pianta, prima.Pianta) << "left as they were";
    // Leaving the scope does not catch up with what was added: whoever suspends the extents has to
    // calculate them afterwards.
    CalcolaEstensioneTotale();
    EXPECT_EQ(Database.EstensioniDisegno.Pianta, unoAUno.Pianta);
    EXPECT_EQ(Database.EstensioniDisegno.MinZ, unoAUno.MinZ);
    EXPECT_EQ(Database.EstensioniDisegno.MaxZ, unoAUno.MaxZ);
    // Lies left of everything drawn so far, so the edge moves only if updates have really resumed.
    CreaEntitaPunto({}, NelCampo(-30, 0));
    EXPECT_EQ(Database.EstensioniDisegno.Pianta.Min.X, NelCampo(-30, 0).X) << "kept again once it has gone";

    svuota();
    Database.EstensioniDisegno = prima;
    {
        const EstensioniSospese sospese;
        CreaEntitaAttributo({}, {.Testo = "QUOTA", .Punto = NelCampo(10, 95), .Altezza = 2},
                            {.Tipo = TipoTesto::AttributoDiBlocco});
    }
    EXPECT_EQ(Database.EstensioniDisegno.Pianta, prima.Pianta) << "nor does a block's attribute";
}

TEST_F(Rigenerazione, AZoomWindowTakesCornersInAnyOrderButNotASinglePoint)
{
    const Inquadratura attesa{0.125, NelCampo(7, 7).XY()};
    // The window is 100 by 10 units and the width decides: 100 / 800 = 0.125. The lower left
    // corner becomes the origin although it is given second.
    EXPECT_TRUE(ImpostaVistaFinestra(NelCampo(107, 17).XY(), attesa.OrigineVista));
    EXPECT_FALSE(ImpostaVistaFinestra(Campo, Campo));
    // Read after the refused window, to show that the refusal leaves the earlier view as it was.
    EXPECT_EQ(Inquadratura(Vista), attesa);
    EXPECT_EQ(utente.Finestre, QStringList{"Impossibile effettuare lo zoom"});
    EXPECT_EQ(utente.UltimaRiga(), "Impossibile effettuare lo zoom");
}

} // namespace
} // namespace korvine
