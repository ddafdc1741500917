#include "platform/TelaImmagine.h"

#include "platform/FontiSistema.h"

#include <gmock/gmock.h>

#include <numbers>
#include <random>

namespace korvine {
namespace {

/// The image's device pixels, a row to a line, with '#' for any that is not black.
std::string Mappa(const TelaImmagine& tela)
{
    std::string mappa;
    const QImage& immagine = tela.Immagine();
    for (int y = 0; y < immagine.height(); ++y) {
        for (int x = 0; x < immagine.width(); ++x)
            mappa += DaQRgb(immagine.pixel(x, y)) == Nero ? '.' : '#';
        mappa += ' ';
    }
    mappa.pop_back();
    return mappa;
}

std::string Disegnato(QSize dimensioni, const std::function<void(Tela&)>& disegna, double scala = 1)
{
    TelaImmagine tela(dimensioni, scala);
    // An inverting pen also shows any pixel that is touched twice.
    tela.Penna.Modo = ModoPenna::Inverti;
    disegna(tela);
    return Mappa(tela);
}

QRect Ingombro(const TelaImmagine& tela)
{
    QRect ingombro;
    for (int y = 0; y < tela.Dimensioni().height(); ++y)
        for (int x = 0; x < tela.Dimensioni().width(); ++x)
            if (tela.LeggiPixel(x, y) != Nero)
                ingombro |= QRect(x, y, 1, 1);
    return ingombro;
}

TEST(TelaImmagine, LinesLeaveOutTheirEndRoundToEvenAndClip)
{
    const struct {
        QPointF Da, A;
        const char* Attesa;
    } casi[] = {
        {{0, 1}, {3, 1}, ".... ###. ...."},          {{3, 1}, {0, 1}, ".... .### ...."},
        {{1, 2}, {1, 0}, ".... .#.. .#.."},          {{1, 1}, {2, 2}, ".... .#.. ...."},
        {{1, 1}, {1, 1}, ".... .... ...."},          {{0.5, 1.5}, {2.5, 2.5}, ".... .... ##.."},
        {{-1e300, 1}, {1e300, 1}, ".... #### ...."}, {{1e300, 1e300}, {-1e300, -1e300}, "#... .#.. ..#."},
        {{-3e6, -1e6}, {3, 1}, "##.. ..#. ...."},    {{0, 0}, {NAN, 2}, ".... .... ...."},
    };
    for (const auto& caso : casi)
        EXPECT_EQ(Disegnato({4, 3}, [&](Tela& tela) { tela.Linea(caso.Da, caso.A); }), caso.Attesa);
    EXPECT_EQ(Disegnato(
                  {3, 2},
                  [](Tela& tela) {
                      tela.Linea({0.5, 1}, {2, 1});
                  },
                  2),
              "...... ...... .###.. .###..");
}

TEST(TelaImmagine, OutlinesTouchEachPixelOnce)
{
    EXPECT_EQ(Disegnato({5, 4}, [](Tela& tela) { tela.Riquadro({4, 0}, {0, 3}); }), "####. #..#. ####. .....");
    EXPECT_EQ(Disegnato({3, 3}, [](Tela& tela) { tela.Riquadro({1, 0}, {2, 3}); }), ".#. .#. .#.");
    EXPECT_EQ(Disegnato(
                  {3, 3},
                  [](Tela& tela) {
                      tela.Riquadro({0, 0}, {3, 3});
                  },
                  2),
              "###### ###### ##..## ##..## ###### ######");
    EXPECT_EQ(Disegnato({5, 5}, [](Tela& tela) { tela.Ellisse({2, 2}, 2, 2); }), ".###. #...# #...# #...# .###.");
    EXPECT_EQ(Disegnato({5, 5},
                        [](Tela& tela) {
                            tela.Arco({2, 2}, 2, 2, 0, std::numbers::pi / 2);
                        }),
              "..##. ....# ....# ..... .....");
    EXPECT_EQ(Disegnato({5, 5},
                        [](Tela& tela) {
                            tela.Arco({2, 2}, 2, 2, std::numbers::pi / 2, 0);
                        }),
              ".##.. #.... #...# #...# .###.");
    EXPECT_EQ(Disegnato({3, 3}, [](Tela& tela) { tela.Ellisse({1, 1e8 + 1}, 1e8, 1e8); }), "... ### ...");
}

TEST(TelaImmagine, ADottedLineIsErasedFromEitherEnd)
{
    std::mt19937 caso(1);
    std::uniform_real_distribution coordinata(-40.0, 80.0);
    for (const double scala : {1.0, 1.5, 2.0}) {
        TelaImmagine tela({40, 30}, scala);
        tela.Cancella(0x123456);
        const QImage prima = tela.Immagine();
        tela.Penna = {.Tinta = 0x00FF7F, .Stile = StilePenna::Punteggiato, .Modo = ModoPenna::Xor};
        for (int i = 0; i < 500; ++i) {
            const QPointF a(coordinata(caso), coordinata(caso));
            const QPointF b(coordinata(caso), coordinata(caso));
            tela.Linea(a, b);
            tela.Linea(b, a);
        }
        EXPECT_EQ(tela.Immagine(), prima);
        tela.Linea({0, 0}, {40, 0});
        EXPECT_NE(tela.Immagine(), prima);
        EXPECT_EQ(tela.LeggiPixel(0, 0), 0x123456 ^ 0x00FF7F);
        EXPECT_EQ(tela.LeggiPixel(3, 0), 0x123456);
    }
}

TEST(TelaImmagine, FillsLeaveHolesAndBlendOverDirectWrites)
{
    const QPolygonF anelli[] = {QPolygonF({{-1e300, -1e300}, {1e300, -1e300}, {1e300, 1e300}, {-1e300, 1e300}}),
                                QRectF(1, 1, 2, 1)};
    EXPECT_EQ(Disegnato({4, 3}, [&](Tela& tela) { tela.Riempi(anelli, {.Tinta = Bianco}); }), "#### #..# ####");

    TelaImmagine tela({4, 3}, 2);
    tela.Pixel({0, 0}, ColoreRgb(255, 0, 0));
    tela.Riempi(anelli, {.Tinta = ColoreRgb(0, 0, 255), .Alfa = 51});
    EXPECT_EQ(tela.LeggiPixel(0, 0), ColoreRgb(204, 0, 51));
    EXPECT_EQ(tela.LeggiPixel(2, 1), Nero);
}

TEST(TelaImmagine, TextStandsOnItsBaselineTurnsAndStretches)
{
    for (const double scala : {1.0, 2.0}) {
        TelaImmagine tela({200, 200}, scala);
        tela.ColoreTesto = Bianco;
        const Carattere largo{.Altezza = 20, .FattoreLarghezza = 2};
        EXPECT_NEAR(tela.MisuraTesto("HHH", largo).Larghezza, 3 * 0.722 * 40, 0.5);
        tela.Testo({100, 100}, "HHH", largo, 0);
        const QRect diritto = Ingombro(tela);
        EXPECT_EQ(diritto.bottom(), 99);
        EXPECT_NEAR(diritto.height(), 14, 1);
        EXPECT_NEAR(diritto.right(), 183, 2);

        tela.Cancella(Nero);
        tela.Testo({100, 100}, "HHH", largo, std::numbers::pi / 2);
        EXPECT_NEAR(Ingombro(tela).right(), 99, 1);
        EXPECT_NEAR(Ingombro(tela).top(), 17, 2);
    }
}

/// The largest difference of a colour component between two images of one size.
int MassimaDifferenza(const QImage& a, const QImage& b)
{
    int massima = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            for (const int spostamento : {16, 8, 0})
                massima = std::max(massima, std::abs(int(a.pixel(x, y) >> spostamento & 0xFF) -
                                                     int(b.pixel(x, y) >> spostamento & 0xFF)));
    return massima;
}

/// A font as the canvas sets it up for a size of text.
QFont FonteDelloSchermo(const QString& famiglia, int corpo, bool grassetto)
{
    QFont fonte = FonteDaNome(famiglia);
    fonte.setPixelSize(corpo);
    fonte.setBold(grassetto);
    fonte.setHintingPreference(QFont::PreferNoHinting);
    fonte.setStyleStrategy(QFont::NoSubpixelAntialias);
    fonte.setKerning(false);
    return fonte;
}

TEST(TelaImmagine, FiguresAndRepeatedTextsComeOutAsTheShaperPlacesThem)
{
    // Texts of figures alone, the names and heights of points, skip the shaper; plain ones are shaped once.
    for (const char* famiglia : {"ARIAL", "COURIER NEW", "TIMES NEW ROMAN"})
        for (const int corpo : {2, 3, 5, 9, 17, 40, 120})
            for (const bool grassetto : {false, true})
                for (const double rotazione : {0.0, 0.3})
                    for (const QString& cifre : {"-1234.5, +67890", " Pianta fiffle AVA Wo 7", "Filare 3"}) {
                        TelaImmagine tela({900, 300});
                        tela.ColoreTesto = Bianco;
                        // The second time, a plain text is shaped and kept.
                        for (int volta = 0; volta < 2; ++volta) {
                            tela.Cancella(Nero);
                            tela.Testo({4, 150}, cifre,
                                       {.Famiglia = famiglia, .Altezza = 1.0 * corpo, .Grassetto = grassetto},
                                       rotazione);
                        }

                        QImage atteso(tela.Immagine().size(), QImage::Format_RGB32);
                        atteso.fill(Qt::black);
                        QPainter pittore(&atteso);
                        pittore.setTransform(QTransform::fromTranslate(4, 150).rotateRadians(-rotazione));
                        pittore.setFont(FonteDelloSchermo(famiglia, corpo, grassetto));
                        pittore.setPen(Qt::white);
                        pittore.drawText(QPointF(), cifre);
                        pittore.end();
                        EXPECT_GT(Ingombro(tela).width(), corpo * 2);
                        EXPECT_EQ(MassimaDifferenza(tela.Immagine(), atteso), 0)
                            << famiglia << ' ' << corpo << ' ' << grassetto << ' ' << rotazione;
                    }
}

TEST(TelaImmagine, CrowdedLabelsBlendAsThePainterBlendsThem)
{
    // A plan's labels by the thousand, which the canvas stamps after the first ones: they overlap in several colours,
    // over what was drawn before, and off the edges of the view; whole, and in bands of rows that cut through them.
    const QSize dimensioni(160, 90);
    const auto sfondo = [](int x, int y) {
        return ColoreRgb((x * 37 + y * 11) % 256, (x * 5 + y * 53) % 256, x * y % 256);
    };
    const auto dipingiSfondo = [&](TelaImmagine& tela) {
        for (int y = 0; y < dimensioni.height(); ++y)
            for (int x = 0; x < dimensioni.width(); ++x)
                tela.Pixel(QPointF(x, y), sfondo(x, y));
    };
    for (const int corpo : {2, 3, 5, 9, 17})
        for (const char* famiglia : {"ARIAL", "TIMES NEW ROMAN", "COURIER NEW"}) {
            const Carattere carattere{.Famiglia = famiglia, .Altezza = 1.0 * corpo, .Grassetto = corpo == 5};
            const Colore colori[] = {0x0000FF, 0xFFFF00, 0x808000, 0xFFFFFF, 0x000000};
            std::vector<std::tuple<QPoint, QString, Colore>> etichette;
            std::mt19937 caso(corpo);
            for (int i = 0; i < 3000; ++i) {
                const QPoint base(int(caso() % 190) - 15, int(caso() % 110) - 10);
                etichette.emplace_back(
                    base, i % 3 == 1 ? QString(i % 2 ? "PALO" : "PIANTA") : QString::number(i * 7.25, 'f', i % 3),
                    colori[i % std::size(colori)]);
            }
            const auto scrivi = [&](TelaImmagine& tela) {
                for (const auto& [base, testo, colore] : etichette) {
                    tela.ColoreTesto = colore;
                    tela.Testo(base, testo, carattere, 0);
                }
            };

            TelaImmagine tela(dimensioni);
            dipingiSfondo(tela);
            QImage atteso = tela.Immagine();
            QPainter pittore(&atteso);
            pittore.setFont(FonteDelloSchermo(famiglia, corpo, carattere.Grassetto));
            for (const auto& [base, testo, colore] : etichette) {
                pittore.setPen(QColor(AQRgb(colore)));
                pittore.drawText(base, testo);
            }
            pittore.end();
            scrivi(tela);
            EXPECT_EQ(MassimaDifferenza(tela.Immagine(), atteso), 0) << famiglia << ' ' << corpo;

            TelaImmagine intera(dimensioni);
            dipingiSfondo(intera);
            for (const auto& [prima, fine] :
                 {std::pair(0, 29), std::pair(29, 30), std::pair(30, 61), std::pair(61, 90)}) {
                TelaImmagine fascia;
                fascia.Fascia(intera, prima, fine);
                scrivi(fascia);
            }
            EXPECT_EQ(MassimaDifferenza(intera.Immagine(), atteso), 0) << famiglia << ' ' << corpo << " in bands";
        }
}

TEST(TelaImmagine, AMagnifiedTextShowsInAViewWhatFallsInIt)
{
    // Above the largest size of a font, the letters are outlines clipped to the view. The views see a stem, the ring
    // and the hole of the O, only the hole, a corner of the O, and nothing.
    const Carattere grande{.Altezza = 600};
    TelaImmagine intera({1600, 800});
    intera.ColoreTesto = Bianco;
    intera.Testo({0, 700}, "HOH", grande, 0);
    int pieni = 0;
    for (const QPoint angolo :
         {QPoint(20, 300), QPoint(480, 440), QPoint(620, 440), QPoint(830, 250), QPoint(1300, 20)}) {
        TelaImmagine vista({120, 90});
        vista.ColoreTesto = Bianco;
        vista.Testo(QPointF(-angolo.x(), 700 - angolo.y()), "HOH", grande, 0);
        // Antialiasing may round an edge a level apart where the ring is cut.
        EXPECT_LE(MassimaDifferenza(vista.Immagine(), intera.Immagine().copy({angolo, QSize(120, 90)})), 1)
            << angolo.x() << ',' << angolo.y();
        pieni += Ingombro(vista).isValid();
    }
    EXPECT_EQ(pieni, 3);
}

TEST(TelaImmagine, PicturesArePlacedInLogicalPixels)
{
    QImage figura(2, 1, QImage::Format_RGB32);
    figura.fill(Qt::white);
    TelaImmagine tela({20, 20}, 2);
    tela.Figura(figura, QTransform::fromTranslate(5, 6).scale(3, 4), {});
    EXPECT_EQ(Ingombro(tela), QRect(5, 6, 6, 4));
}

TEST(TelaImmagine, AnyNumberIsSafe)
{
    const double valori[] = {0, 7, -3, 1e-300, 0.02, 4e4, -2e8, 3e9, -1e300, 1.7e308, -1.7e308, INFINITY, NAN};
    std::mt19937 caso(2);
    const auto numero = [&] { return valori[caso() % std::size(valori)]; };
    const auto punto = [&] { return QPointF(numero(), numero()); };
    QImage figura(3, 3, QImage::Format_RGB32);
    figura.fill(Qt::red);
    TelaImmagine tela({16, 12}, 1.5);
    tela.Testo({1, 5}, "Ag", {.Altezza = 0.008, .FattoreLarghezza = 2e4}, 0.7);
    for (int i = 0; i < 5000; ++i) {
        tela.Penna.Spessore = numero();
        tela.Linea(punto(), punto());
        tela.Pixel(punto(), Bianco);
        tela.Riquadro(punto(), punto());
        tela.Arco(punto(), numero(), numero(), numero(), numero());
        tela.RiempiPoligono(QPolygonF({punto(), punto(), punto()}), {});
        tela.Testo(punto(), "Ag", {.Altezza = numero(), .FattoreLarghezza = numero()}, numero());
        tela.Figura(figura, QTransform(numero(), numero(), 0, numero(), numero(), numero()), {});
    }
    tela.Cancella(Nero);
    tela.RiempiPoligono(QRectF(2, 2, 4, 4), {.Tinta = Bianco});
    EXPECT_EQ(Ingombro(tela), QRect(2, 2, 4, 4));
}

} // namespace
} // namespace korvine
