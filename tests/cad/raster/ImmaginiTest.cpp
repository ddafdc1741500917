/*
 * Exercises pictures placed in a drawing: loading and drawing them, saving them in mosaics and
 * world files, calibrating them on known points and rectifying them. Most tests write small files
 * in the program folder, load them into the shared list ImmaginiDisegno and compare placing or
 * pixels. Loading appends to that list, so tests that reload empty it first or count what was
 * already there. The calibration tests work on point lists alone and check the computed motion, or
 * the reason given for refusing one. Many cases use coordinates in the millions, where lost
 * precision would show.
 */
#include "cad/raster/Immagini.h"

#include "cad/core/Annulla.h"
#include "cad/core/Database.h"
#include "cad/core/Programma.h"
#include "cad/core/Vista.h"
#include "cad/entities/Linee.h"
#include "cad/entities/Polilinee.h"
#include "cad/raster/Calibrazioni.h"
#include "cad/raster/DisegnoImmagini.h"
#include "cad/raster/Mosaico.h"
#include "cad/raster/PannelloImmagine.h"
#include "cad/raster/Rettifica.h"
#include "cad/raster/TabellaPunti.h"
#include "cad/raster/WorldFile.h"
#include "platform/File.h"
#include "platform/Percorsi.h"
#include "platform/TelaImmagine.h"
#include "support/ProvaDisegno.h"

#include <QImageReader>

namespace korvine {
namespace {

// Shares the picture list with the code under test, so the destructor empties it; otherwise the
// next test's indexes and counts would include this one's pictures.
class Immagini : public ProvaDisegno {
protected:
    ~Immagini() override { ImmaginiDisegno.clear(); }

    // The name is appended as it stands, so the separator has to come from CartellaProgramma.
    static QString Percorso(const QString& nome) { return Programma.CartellaProgramma + nome; }

    /// Blue but for its top left quarter.
    static QString Figura(const QString& nome, Qt::GlobalColor quarto = Qt::red)
    {
        QImage figura(200, 100, QImage::Format_RGB32);
        figura.fill(Qt::blue);
        // The painter is a temporary that ends with this statement, so the drawing is finished
        // before the save. The extension in the name then selects the file format.
        QPainter(&figura).fillRect(0, 0, 100, 50, quarto);
        figura.save(Percorso(nome));
        return Percorso(nome);
    }
};

TEST_F(Immagini, RefusesACutPicture)
{
    // Reading the user's own pictures leaves the decoders' bound as it was, for the pictures of the servers.
    const int limite = QImageReader::allocationLimit();
    for (const char* nome : {"a.bmp", "a.jpg", "a.png", "a.tif"}) {
        const QString file = Figura(nome);
        // The whole file has to load first: that shows the format can be decoded, so the refusal
        // below is due to the missing fifth of the bytes.
        EXPECT_TRUE(CaricaImmagine(file)) << nome;
        const QByteArray dati = *LeggiFile(file);
        ASSERT_TRUE(ScriviFile(file, dati.left(dati.size() * 4 / 5)));
        EXPECT_FALSE(CaricaImmagine(file)) << nome;
    }
    EXPECT_EQ(QImageReader::allocationLimit(), limite);
}

TEST_F(Immagini, ReadsAPcxInThreePlanes)
{
    QByteArray dati(128, 0);
    for (const auto& [posizione, valore] : {std::pair{0, 10}, {2, 1}, {3, 8}, {8, 1}, {65, 3}, {66, 2}})
        dati[posizione] = char(valore);
    // The run C3 F0 stands for three bytes of 240, and 1, 2, 3 follow as they are. With two bytes
    // for each plane that gives red 240 240, green 240 1 and blue 2 3, so the run crosses from the
    // red plane into the green one and the decoder must not stop it at the plane's end.
    ASSERT_TRUE(ScriviFile(Percorso("a.pcx"), dati + "\xC3\xF0\x01\x02\x03"));
    ASSERT_TRUE(CaricaImmagine(Percorso("a.pcx")));
    EXPECT_EQ(ImmaginiDisegno[0].Bitmap.pixel(0, 0), qRgb(240, 240, 2));
    EXPECT_EQ(ImmaginiDisegno[0].Bitmap.pixel(1, 0), qRgb(240, 1, 3));
}

TEST_F(Immagini, DrawsATurnedPictureAtAnyZoom)
{
    CaricaImmagine(Figura("a.png"));
    InfoImmagini& immagine = ImmaginiDisegno[0];
    immagine.Origine = {500000, 5000000};
    immagine.Rotation = PiGreco * FattoreRotazione;
    const auto coloreIn = [&](Punto2D scarto, double scala) {
        // Frames the view so that pixel (400, 300), the middle of the 800 by 600 canvas, falls on
        // the wanted offset from the picture's origin whatever the scale.
        Vista.Inquadra({scala, immagine.Origine + scarto - Punto2D{400, 300} * scala});
        TelaImmagine tela({800, 600});
        DisegnaImmagini(tela);
        return tela.LeggiPixel(400, 300);
    };
    // At 1e-6 one pixel of the picture covers a million on the canvas, so the whole picture cannot
    // be enlarged first and cut afterwards.
    for (const double scala : {1.0, 1e-6}) {
        // The expected colours are those of a quarter turn anticlockwise about the lower left
        // corner. The red quarter, at x 0 to 100 and y 50 to 100 before the turn, moves to x -100
        // to -50 and y 0 to 100: -75 falls inside it and -25 in the blue.
        EXPECT_EQ(coloreIn({-75, 50}, scala), ColoreRgb(255, 0, 0));
        EXPECT_EQ(coloreIn({-25, 50}, scala), ColoreRgb(0, 0, 255));
    }
    immagine.InsType = 2; // taken away from the white fill
    // White less red, (255, 255, 255) - (255, 0, 0), leaves (0, 255, 255).
    EXPECT_EQ(coloreIn({-75, 50}, 1), ColoreRgb(0, 255, 255));
}

TEST_F(Immagini, AMosaicKeepsNamesakesApartAndScalesExact)
{
    ASSERT_TRUE(CreaCartella(Percorso("altra")));
    CaricaImmagine(Figura("altra/a.png", Qt::green));
    CaricaImmagine(Figura("a.png"));
    ImmaginiDisegno[1].Scala.X = 0.084667;
    ImmaginiDisegno[1].QuattroPunti[2] = {"C", {1, 2}, {3, 4}};
    // The second save goes over the first one's files, and must neither number the copy again nor
    // let the green picture replace the red one.
    for (int volta = 0; volta < 2; ++volta)
        ASSERT_TRUE(SalvaMosaico(Percorso("m.mos"), Omonimi::Sostituisci));
    // The first image came from another folder, and a.png beside the mosaic is the second image's
    // own file, so the copy of the first takes the numbered name.
    EXPECT_EQ(FileIni(Percorso("m.mos")).LeggiTesto("IMG1", "ImgName"), "a_1.png");
    SvuotaListaImmagini();
    CaricaMosaico(Percorso("m.mos"));
    ASSERT_EQ(ImmaginiDisegno.size(), 2u);
    EXPECT_EQ(ImmaginiDisegno[0].Bitmap.pixel(0, 0), qRgb(0, 255, 0));
    EXPECT_EQ(ImmaginiDisegno[1].Bitmap.pixel(0, 0), qRgb(255, 0, 0));
    // Compared exactly, not within a tolerance: the scale must be written with enough digits to
    // read back as the same double.
    EXPECT_EQ(ImmaginiDisegno[1].Scala.X, 0.084667);
    EXPECT_EQ(ImmaginiDisegno[1].QuattroPunti[2].Reale, (Punto2D{3, 4}));
}

TEST_F(Immagini, AMosaicKeepsLettersThatWindows1252Lacks)
{
    ASSERT_TRUE(CreaCartella(Percorso("foto")));
    CaricaImmagine(Figura("foto/Ōtaki vigna.png"));
    // The letter stands both in the file name and in a point's name. Were it replaced on writing,
    // the picture would not be found again and the point would come back renamed.
    ImmaginiDisegno[0].NPunti = {{"Pozzo Ō", {1, 2}, {3, 4}, 1}};
    ASSERT_TRUE(SalvaMosaico(Percorso("m.mos"), Omonimi::Sostituisci));
    SvuotaListaImmagini();
    CaricaMosaico(Percorso("m.mos"));
    ASSERT_EQ(ImmaginiDisegno.size(), 1u);
    EXPECT_EQ(NomeDelFile(ImmaginiDisegno[0].File), "Ōtaki vigna.png");
    ASSERT_EQ(ImmaginiDisegno[0].NPunti.size(), 1u);
    EXPECT_EQ(ImmaginiDisegno[0].NPunti[0].Nome, "Pozzo Ō");
    EXPECT_EQ(ImmaginiDisegno[0].NPunti[0].Reale, (Punto2D{3, 4}));
}

TEST_F(Immagini, AMosaicWithMissingKeysTakesTheDefaultsAndStopsAtAGap)
{
    Figura("a.png");
    // The fields of a point are parted by the single byte A7. The literals are split after each
    // one because a hexadecimal escape takes in every hex digit that follows: \xA71 would be one
    // escape, not a separator and a 1.
    const QByteArray mosaico = "[HEADER]\r\nImageCount=1\r\n[IMG1]\r\nImgName=a.png\r\nOriginE=500000.1234\r\n"
                               "ScaleN=0.5\r\nPNTCALNP0=A\xA7"
                               "1\xA7"
                               "2\xA7"
                               "3\xA7"
                               "4\xA7"
                               "1\xA7\r\n"
                               "PNTCALNP2=C\xA7"
                               "5\xA7"
                               "6\xA7"
                               "7\xA7"
                               "8\xA7"
                               "1\xA7\r\n"
                               "[IMG2]\r\nImgName=a.png\r\n";
    ASSERT_TRUE(ScriviFile(Percorso("m.mos"), mosaico));
    // A picture is already in the list when the mosaic is read, so the new one lands at index 1.
    // The total of 2 also shows that ImageCount=1 leaves the section IMG2 unread.
    CaricaImmagine(Figura("b.png"));
    CaricaMosaico(Percorso("m.mos"));
    ASSERT_EQ(ImmaginiDisegno.size(), 2u);
    const InfoImmagini& immagine = ImmaginiDisegno[1];
    EXPECT_EQ(immagine.Origine, (Punto2D{500000.1234, 0}));
    EXPECT_EQ(immagine.Scala, (Punto2D{1, 0.5}));
    EXPECT_EQ(immagine.Rotation, 0);
    // PNTCALNP1 is missing, so reading stops there and point C, under PNTCALNP2, is not reached.
    ASSERT_EQ(immagine.NPunti.size(), 1u);
    EXPECT_EQ(immagine.NPunti[0].Nome, "A");
    EXPECT_EQ(immagine.NPunti[0].Reale, (Punto2D{3, 4}));
    EXPECT_EQ(immagine.Parametri[2].Nome, "P3");
    EXPECT_EQ(immagine.QuattroPunti[3].Nome, "4");
    EXPECT_EQ(immagine.Rettifica.ScalaUtente, "1.00");
    EXPECT_TRUE(immagine.Rettifica.Antialias);
}

TEST_F(Immagini, AMosaicsPlacingThatTheImageManagerWouldRefuseGivesTheDefault)
{
    Figura("a.png");
    // The first section holds refused values and the second holds accepted ones, several of them
    // right at the edge: transparency 300 against 255, InsType 23 against 22, background 13
    // against 12, calibration type 2 against 1. Moving one of those limits by a single step makes
    // one of the two halves fail.
    ASSERT_TRUE(ScriviFile(Percorso("m.mos"), "[HEADER]\r\nImageCount=2\r\n"
                                              "[IMG1]\r\nImgName=a.png\r\nScaleE=0\r\nScaleN=-2\r\n"
                                              "OriginE=1e300\r\nOriginN=-1e61\r\nRotation=nan\r\n"
                                              "Transparence=300\r\nInsType=23\r\nBorder=-1\r\n"
                                              "BackGroundColor=13\r\nCALPB_TYPE=2\r\nCALPB_USERSCALE=0\r\n"
                                              "PNTCALNP0=A\xA7"
                                              "1\xA7"
                                              "2\xA7"
                                              "x\xA7"
                                              "4\xA7"
                                              "1\xA7\r\n"
                                              "PNTCALNP1=B\xA7"
                                              "1\xA7"
                                              "2\xA7"
                                              "3\xA7"
                                              "4\xA7"
                                              "7\xA7\r\n"
                                              "PNTCALNP2=C\xA7"
                                              "1\xA7"
                                              "2\xA7"
                                              "3\xA7"
                                              "4\xA7"
                                              "1\xA7\r\n"
                                              "[IMG2]\r\nImgName=a.png\r\nScaleE=1e-3\r\nScaleN=2.5\r\n"
                                              "OriginE=-12.5\r\nOriginN=5000000\r\nRotation=-30\r\n"
                                              "Transparence=255\r\nInsType=22\r\nBorder=2\r\n"
                                              "BackGroundColor=12\r\nCALPB_TYPE=1\r\nCALPB_USERSCALE=0.5\r\n"));
    CaricaMosaico(Percorso("m.mos"));
    ASSERT_EQ(ImmaginiDisegno.size(), 2u);
    EXPECT_EQ(ImmaginiDisegno[0].Scala, (Punto2D{1, 1}));
    EXPECT_EQ(ImmaginiDisegno[0].Origine, (Punto2D{0, 0}));
    EXPECT_EQ(ImmaginiDisegno[0].Rotation, 0);
    EXPECT_EQ(ImmaginiDisegno[1].Scala, (Punto2D{1e-3, 2.5}));
    EXPECT_EQ(ImmaginiDisegno[1].Origine, (Punto2D{-12.5, 5000000}));
    EXPECT_EQ(ImmaginiDisegno[1].Rotation, -30);
    // The choices that its properties do not offer, and calibration points whose numbers do not read, are not taken.
    const InfoImmagini predefinita;
    const InfoImmagini& guasta = ImmaginiDisegno[0];
    EXPECT_EQ(
        std::tuple(guasta.Transparence, guasta.InsType, guasta.Border, guasta.BackGroundColor),
        std::tuple(predefinita.Transparence, predefinita.InsType, predefinita.Border, predefinita.BackGroundColor));
    EXPECT_EQ(std::tuple(guasta.Rettifica.Tipo, guasta.Rettifica.ScalaUtente), std::tuple(0, QString("1.00")));
    // A has a coordinate that is no number and B ends in a 7, and both are dropped, yet C is still
    // read. A refused point is skipped, whereas a missing key ends the list.
    ASSERT_EQ(guasta.NPunti.size(), 1u);
    EXPECT_EQ(guasta.NPunti[0].Nome, "C");
    const InfoImmagini& buona = ImmaginiDisegno[1];
    EXPECT_EQ(std::tuple(buona.Transparence, buona.InsType, buona.Border, buona.BackGroundColor),
              std::tuple(255, 22, 2, 12));
    EXPECT_EQ(std::tuple(buona.Rettifica.Tipo, buona.Rettifica.ScalaUtente), std::tuple(1, QString("0.5")));
}

TEST_F(Immagini, ReadsTheEarlierWorldFileAndRefusesAShortOne)
{
    QStringList righe{"0.500000000000", "8165619676597685.0", "0", "-0.250000000000", "10.000000000000"};
    // The sixth line is added after the first pass. That pass therefore offers five lines, which
    // must load nothing, and the second offers all six, so exactly one picture is expected at the
    // end.
    for (int volta = 0; volta < 2; ++volta, righe << "20.000000000000") {
        ASSERT_TRUE(ScriviRighe(Percorso("a.pgw"), righe));
        CaricaImmagineConWorldFile(Percorso("a.pgw"), Figura("a.png"));
    }
    ASSERT_EQ(ImmaginiDisegno.size(), 1u);
    // In this form the last two lines give the lower left corner of the picture, not the centre of
    // a pixel: 10 + 200 * 0.5 = 110 and 20 + 100 * 0.25 = 45. The huge number in the second line
    // must not be taken for a turn.
    EXPECT_TRUE(Coincidono(CalcolaAngoliImmagine(ImmaginiDisegno[0])[2], {110, 45}));
}

TEST(WorldFile, ReadsTheNumberThatALineHoldsAndNoSlip)
{
    // A lone comma is read as the decimal sign, and one at the end is dropped as a separator. A
    // comma together with a point is refused, since it could mark thousands, and so are a unit, a
    // letter among the digits and a number too large for a double.
    const std::pair<const char*, std::optional<double>> casi[] = {
        {"0,5", 0.5},  {"0.5,", 0.5}, {" 1,000.5", {}}, {"-2.5e2 ", -250}, {"100,", 100}, {"100 ;", 100},
        {",25", 0.25}, {"7 m", {}},   {"abc", {}},      {"", {}},          {"1e999", {}}, {"5O0000.25", {}}};
    for (const auto& [riga, atteso] : casi)
        EXPECT_EQ(LeggiNumeroWorld(riga), atteso) << riga;
}

TEST_F(Immagini, AWorldFileWithCommasPlacesTheCentreOfTheTopLeftPixel)
{
    // The first list ends its lines with commas, the second uses commas as decimal signs and has
    // an empty line in the middle, which must not count as one of the six.
    for (const QStringList& righe : {QStringList{"1,", "0,", "0,", "-1,", "100,", "200"},
                                     QStringList{"1,0", "0", "", "0,0", "-1", "100", "200,00"}}) {
        ImmaginiDisegno.clear();
        ASSERT_TRUE(ScriviRighe(Percorso("a.tfw"), righe));
        CaricaImmagineConWorldFile(Percorso("a.tfw"), Figura("a.png"));
        ASSERT_EQ(ImmaginiDisegno.size(), 1u) << righe.join('|').toStdString();
        EXPECT_TRUE(Coincidono(ImmaginiDisegno[0].Scala, {1, 1}));
        const auto angoli = CalcolaAngoliImmagine(ImmaginiDisegno[0]);
        // The centre of the first pixel is at (100, 200) and a pixel measures 1, so the top left
        // corner lies half a pixel out, at (99.5, 200.5). The opposite corner is 200 to the right
        // and 100 down.
        EXPECT_TRUE(Coincidono(angoli[1], {99.5, 200.5}));
        EXPECT_TRUE(Coincidono(angoli[3], {299.5, 100.5}));
        // Written back, a picture that is not turned has no step across, not a trifle of one.
        const QStringList scritte = RigheWorldFile(ImmaginiDisegno[0]);
        EXPECT_EQ(LeggiNumeroWorld(scritte[1]), 0) << scritte.join('|').toStdString();
        EXPECT_EQ(LeggiNumeroWorld(scritte[2]), 0) << scritte.join('|').toStdString();
    }
}

TEST_F(Immagini, AWorldFileThatShearsMirrorsOrHoldsASlipIsRefusedAndSaysSo)
{
    // A turn of 30 degrees written with six decimals places every corner within a tenth of a pixel all the same.
    const struct {
        // The first two numbers are the step along a row of pixels, the next two the step down a
        // column. In the first case their product is about -5e-8, mere rounding; in the second 0.5
        // * 0.2 - 0.1 * 0.5 = 0.05, so the axes are not square. In the third the step down is
        // positive, which turns the picture over.
        QStringList Righe;
        const char* Messaggio;
    } casi[] = {
        {{"0.433013", "0.250000", "0.150000", "-0.259808", "500000", "7000000"}, nullptr},
        {{"0.5", "0.1", "0.2", "-0.5", "500000", "5000000"}, "inclina"},
        {{"0.5", "0", "0", "0.5", "500000", "5000000"}, "ribalta"},
        // A slip in typing would put the picture 500 km away.
        {{"0.5", "0", "0", "-0.5", "", "5O0000.25", "5000000"}, "La riga 5 del world file"},
    };
    for (const auto& [righe, messaggio] : casi) {
        ImmaginiDisegno.clear();
        // The messages shown to the user pile up here, so they are cleared too; otherwise one
        // case's refusal would answer for the next.
        utente.Finestre.clear();
        ASSERT_TRUE(ScriviRighe(Percorso("a.pgw"), righe));
        CaricaImmagineConWorldFile(Percorso("a.pgw"), Figura("a.png"));
        EXPECT_EQ(ImmaginiDisegno.size(), messaggio ? 0u : 1u) << righe.join('|').toStdString();
        EXPECT_EQ(utente.Finestre.join('\n').contains(messaggio ? messaggio : "world file"), bool(messaggio))
            << utente.Finestre.join('\n').toStdString();
    }
}

TEST_F(Immagini, WorldFilesOfManyImagesAreNamedAfterTheirCopiesAndReadBackTheirPlacing)
{
    CaricaImmagine(Figura("a.png"));
    ImmaginiDisegno[0].Origine = {500000.25, 5000000.5};
    ImmaginiDisegno[0].Scala = {0.5, 0.25};
    ImmaginiDisegno[0].Rotation = 0.3 * FattoreRotazione;
    ASSERT_TRUE(CreaCartella(Percorso("uno")));
    // A single picture's copy takes the chosen name, as GIS programs pair them; where another picture has that name,
    // the world file takes the copy's.
    ASSERT_TRUE(CreaCartella(Percorso("due")));
    // A different picture is put under the name that the copy would take, so the save must leave
    // it alone and fall back to the image's own name for both files.
    ASSERT_TRUE(CopiaFile(Figura("b.tif"), Percorso("due/f.png")));
    ASSERT_TRUE(SalvaWorldFile(Percorso("due/f.pgw")));
    EXPECT_FALSE(EsisteFile(Percorso("due/f.pgw")));
    EXPECT_TRUE(EsisteFile(Percorso("due/a.pgw")) && EsisteFile(Percorso("due/a.png")));
    ASSERT_TRUE(SalvaWorldFile(Percorso("uno/f.pgw")));
    EXPECT_EQ(LeggiRighe(Percorso("uno/f.pgw"))->size(), 6);
    EXPECT_FALSE(EsisteFile(Percorso("uno/a.png")));
    // Taken by value, because the next load adds to the list and a reference into it might not
    // survive.
    const InfoImmagini scritta = ImmaginiDisegno[0];
    CaricaImmagineConWorldFile(Percorso("uno/f.pgw"), Percorso("uno/f.png"));
    ASSERT_EQ(ImmaginiDisegno.size(), 2u);
    EXPECT_TRUE(Coincidono(ImmaginiDisegno[1].Origine, scritta.Origine));
    // The turn is written as steps along the axes and worked out again from them, so it returns
    // within a tolerance, not bit for bit.
    EXPECT_NEAR(ImmaginiDisegno[1].Rotation, scritta.Rotation, 1e-6);
    EXPECT_TRUE(Coincidono(ImmaginiDisegno[1].Scala, scritta.Scala));

    // The second image shows the first one's picture elsewhere: it gets a copy of its own, for a world file describes
    // one picture. A TIFF's world file takes the TIFF's letters whatever extension was chosen.
    ImmaginiDisegno[1].Origine.X += 100;
    CaricaImmagine(Figura("b.tif"));
    ASSERT_TRUE(CreaCartella(Percorso("tre")));
    ASSERT_TRUE(SalvaWorldFile(Percorso("tre/f.pgw")));
    const std::array<QString, 3> copie{"tre/a.png", "tre/f.png", "tre/b.tif"};
    const std::array<QString, 3> mondi{"tre/a.pgw", "tre/f.pgw", "tre/b.tfw"};
    // The loop below appends to the list at each load, so the expected origins come from a copy
    // taken before it starts.
    const std::vector<InfoImmagini> scritte = ImmaginiDisegno;
    for (std::size_t n = 0; n < mondi.size(); ++n) {
        ASSERT_TRUE(EsisteFile(Percorso(copie[n]))) << copie[n].toStdString();
        ASSERT_TRUE(CaricaImmagineConWorldFile(Percorso(mondi[n]), Percorso(copie[n]))) << mondi[n].toStdString();
        EXPECT_TRUE(Coincidono(ImmaginiDisegno.back().Origine, scritte[n].Origine)) << mondi[n].toStdString();
    }

    ASSERT_TRUE(CreaCartella(Percorso("wld")));
    ASSERT_TRUE(SalvaWorldFile(Percorso("wld/f.wld")));
    // The list now holds six images, two of them with files called a.png in different folders,
    // hence a_1. The extension wld is kept for the TIFF as well, unlike pgw above.
    for (const char* nome : {"wld/a.wld", "wld/f.wld", "wld/b.wld", "wld/a_1.wld"})
        EXPECT_TRUE(EsisteFile(Percorso(nome))) << nome;
}

TEST_F(Immagini, ThreePointsGiveAScaleForEachAxis)
{
    // P1 and P3 carry the real coordinates, while P2 serves for the direction. East gives (1100 -
    // 1000) / (300 - 100) = 0.5 and north (2100 - 2000) / (200 - 100) = 1, so the origin is 1000 -
    // 100 * 0.5 = 950 and 2000 - 100 * 1 = 1900.
    const auto posa = CalcolaCalibrazioneParametri(
        {{{"", {100, 100}, {1000, 2000}}, {"", {300, 100}}, {"", {300, 200}, {1100, 2100}}}});
    ASSERT_TRUE(posa);
    EXPECT_TRUE(Coincidono(posa->Scala, {0.5, 1}));
    EXPECT_TRUE(Coincidono(posa->Origine, {950, 1900}));
    EXPECT_EQ(posa->Rotazione, 0);
}

TEST_F(Immagini, ThreePointsTurnByP2AndRefuseWhatGivesNoScale)
{
    // P2 straight above P1 on the image: the image axes are a quarter turn from the real ones.
    const auto girata = CalcolaCalibrazioneParametri(
        {{{"", {100, 100}, {1000, 2000}}, {"", {100, 300}}, {"", {0, 300}, {1200, 2100}}}});
    ASSERT_TRUE(girata);
    EXPECT_NEAR(girata->Rotazione, AngoloRetto, 1e-12);
    EXPECT_TRUE(Coincidono(girata->Scala, {1, 1}));

    // Each case would leave a scale that is zero or undefined: no real coordinates at all, two
    // points with the same real east, and a P3 that falls on P2 and so has no height above the
    // line from P1.
    const struct {
        InfoImgPtCal p1, p3;
        const char* motivo;
    } casi[] = {
        {{"", {100, 100}}, {"", {300, 200}}, "tutti i valori sono uguali 0"},
        {{"", {100, 100}, {1000, 2000}}, {"", {300, 200}, {1000, 2100}}, "Est e Nord diversi"},
        {{"", {100, 100}, {1000, 2000}}, {"", {300, 100}, {1100, 2100}}, "Est e Nord diversi"},
    };
    for (const auto& caso : casi) {
        const auto posa = CalcolaCalibrazioneParametri({{caso.p1, {"", {300, 100}}, caso.p3}});
        ASSERT_FALSE(posa) << caso.motivo;
        EXPECT_TRUE(posa.Motivo().contains(caso.motivo)) << posa.Motivo().toStdString();
    }
}

TEST_F(Immagini, TheFitIsRigidOrConformalAndWeighsItsPoints)
{
    // Image east is real north, at twice the size; the last point is off by 3 m.
    const std::vector<InfoImgPtCal> punti{
        {"", {0, 0}, {500000, 5000000}, 1}, {"", {10, 0}, {500000, 5000020}, 1}, {"", {0, 10}, {499977, 5000000}, 0}};
    const auto conforme = CalcolaRototraslazioneBaricentrica(punti, {.Conforme = true, .Ponderata = true});
    ASSERT_TRUE(conforme);
    EXPECT_NEAR(conforme->Scala, 2, 1e-12);
    EXPECT_NEAR(conforme->Angolo, PiGreco / 2, 1e-12);
    // Image point (5, 0) is 5 * 2 = 10 m from the first one, and the quarter turn sends that
    // distance north.
    EXPECT_TRUE(Coincidono(ApplicaRototraslazione(*conforme, {5, 0}), {500000, 5000010}));

    const auto rigida = CalcolaRototraslazioneBaricentrica(punti, {.Conforme = false, .Ponderata = true});
    ASSERT_TRUE(rigida);
    EXPECT_EQ(rigida->Scala, 1);
    EXPECT_NEAR(rigida->ScalaPotenziale, 2, 1e-12);
    // Same result although the scale is held at 1, because (5, 0) is the barycentre of the two
    // points that weigh, and the motion carries barycentre to barycentre. The scale that would
    // have fitted is reported apart.
    EXPECT_TRUE(Coincidono(ApplicaRototraslazione(*rigida, {5, 0}), {500000, 5000010}));

    const auto tutti = CalcolaRototraslazioneBaricentrica(punti, {.Conforme = true});
    ASSERT_TRUE(tutti);
    // The third point stretches 10 on the image to 23 m instead of 20, which pulls the common
    // scale above 2.
    EXPECT_GT(tutti->Scala, 2) << "the third point counts when weights do not";

    // With weights on, one point is left, which fixes neither turn nor scale. Below, two points
    // share one place on the image, so there is no length to divide by.
    const std::vector<InfoImgPtCal> unoSolo{punti[0], {"", {10, 0}, {500000, 5000020}, 0}};
    EXPECT_FALSE(CalcolaRototraslazioneBaricentrica(unoSolo, {.Ponderata = true}));
    const std::vector<InfoImgPtCal> coincidenti{punti[0], {"", {0, 0}, {500000, 5000020}}};
    EXPECT_FALSE(CalcolaRototraslazioneBaricentrica(coincidenti, {}));
}

TEST_F(Immagini, ACellOfTheCalibrationGridThatIsNoNumberStopsTheFitNamingItsPoint)
{
    TabellaPunti tabella;
    // After the name come north and east on the image, then real north and east, then the weight.
    // North stands before east, the opposite of the order in InfoImgPtCal. The empty weight of C
    // is accepted.
    tabella.Righe = {{"A", "0", "0", "5000000", "500000", "1"},
                     {"B", "0", "10", "5000020", "500000", "1"},
                     {"C", "10", "0", "5000000", "499980", ""}};
    ASSERT_TRUE(tabella.Calcola(false));
    // Commas are refused here, though world files accept them. 4e99 does read as a number but is
    // beyond what a coordinate may be.
    for (const auto& [riga, colonna, cella] : {std::tuple{1, TabellaPunti::NordReale, "5000020,5"},
                                               {2, TabellaPunti::EstReale, "4e99"},
                                               {0, TabellaPunti::Peso, "-1"},
                                               {2, TabellaPunti::EstImmagine, "dieci"}}) {
        SCOPED_TRACE(cella);
        // A fresh copy for each case keeps a single wrong cell in the table, so the point named in
        // the message is the one under test.
        TabellaPunti errata = tabella;
        errata.Righe[riga][colonna] = cella;
        const Esito esito = errata.Calcola(false);
        ASSERT_FALSE(esito);
        EXPECT_EQ(esito.Motivo(), Format("Punto %s: '%s' non è un numero valido", errata.NomeDi(riga), cella));
        EXPECT_FALSE(errata.PuntiCompleti());
    }
}

TEST(PannelloImmagine, ANumberOutOfItsRangeLeavesTheImageAsItWas)
{
    EXPECT_EQ(LeggiTrasparenza("Media"), 127);
    EXPECT_EQ(LeggiTrasparenza(" 200 "), 200);
    // An empty result stands for a refusal, so that 0 stays available as a real transparency.
    // Fractions are refused, not rounded.
    for (const char* testo : {"300", "-1", "12.5", "1,5", "", "vetro"})
        EXPECT_EQ(LeggiTrasparenza(testo), std::nullopt) << testo;
    EXPECT_EQ(MisuraPannello("0.25", 1, Limiti::ScalaImmagine), 0.25);
    // The second argument is the value in force, which comes back when the text is refused.
    for (const char* testo : {"0", "-0.5", "1e300", "0,5", ""})
        EXPECT_EQ(MisuraPannello(testo, 1, Limiti::ScalaImmagine), 1) << testo;
}

TEST_F(Immagini, ARotationIsShownWithTheSymbolOfItsUnit)
{
    const struct {
        double Unita;
        const char* Testo;
    } casi[] = {{PiGreco / 200, "140.9666 g."}, {1, "140.9666 rad"}, {PiGreco / 180, "140.9666°"}, {0.5, "140.9666"}};
    for (const auto& caso : casi)
        EXPECT_EQ(TestoAngolo(140.96655, caso.Unita, 4), caso.Testo);
}

TEST_F(Immagini, TheDrawingsCalibrationIsOneStepOfUndo)
{
    CreaEntitaLinea({.Operazione = NuovaOperazione(Comando::Linea)}, {1, 0, 0}, {2, 0, 0});
    const int polilinea = CreaPolilinea({}, std::vector<Punto2D>{{0, 0}, {10, 0}, {10, 10}});
    // A copy of the entities as they were, to compare with after the undo.
    const std::vector<InfoEntita> prima = Database.ListaEntita.Elementi();
    const std::vector<InfoImgPtCal> punti{{"", {0, 0}, {500000, 5000000}}, {"", {10, 0}, {500000, 5000020}}};
    const auto moto = CalcolaRototraslazioneBaricentrica(punti, {.Conforme = true});
    ASSERT_TRUE(moto);

    // Creating the entities may have set this flag, so it is lowered to make sure that the motion
    // itself raises it.
    Database.DisegnoModificato = false;
    RototraslaDisegno(*moto);
    EXPECT_TRUE(Database.DisegnoModificato);
    EXPECT_TRUE(Coincidono(Database.ListaEntita[0].P1.XY(), {500000, 5000002}));
    // The vertices follow the polyline's own entry, so + 3 is the third, (10, 10). Doubled and
    // given a quarter turn it becomes (-20, 20), added to the real position of the image's origin.
    EXPECT_TRUE(Coincidono(Database.ListaEntita[polilinea + 3].P1.XY(), {499980, 5000020}));

    EXPECT_EQ(NomeUltimaOperazione(), "Calibrazione vettoriale");
    AnnullaUltimaOperazione();
    ASSERT_EQ(Database.ListaEntita.Conta(), std::ssize(prima));
    for (std::size_t i = 0; i < prima.size(); ++i)
        EXPECT_EQ(Database.ListaEntita[i].P1, prima[i].P1) << i;
    EXPECT_TRUE(NomeUltimaOperazione()) << "what came before is still there to undo";
}

TEST_F(Immagini, RectifiesFarFromTheOriginAndRefusesPointsInLine)
{
    const QImage figura(Figura("a.png"));
    // Pixel positions run from 1 to the width and from 0 to the height less 1, counted upwards
    // from the bottom. The real figure is narrower at the top by 10 m on each side.
    std::vector<InfoImgPtCal> punti{{"", {1, 0}, {500000, 5000000}},
                                    {"", {200, 0}, {500100, 5000000}},
                                    {"", {200, 99}, {500090, 5000050}},
                                    {"", {1, 99}, {500010, 5000050}}};
    for (const int tipo : {0, 1}) {
        const auto risultato = CreaImmagineRettificata(figura, punti, {.Tipo = tipo, .Ritaglia = true});
        ASSERT_TRUE(risultato);
        EXPECT_EQ(risultato->Origine, (Punto2D{500000, 5000000}));
        EXPECT_EQ(risultato->Bitmap.pixel(60, 20), qRgb(255, 0, 0));
        // This pixel of the result lies outside the slanting left side, so with the crop it stays
        // white.
        EXPECT_EQ(risultato->Bitmap.pixel(2, 2), qRgb(255, 255, 255));
    }
    EXPECT_FALSE(CreaImmagineRettificata(figura, punti, {.ScalaUtente = "1e9"}));
    // The first three points now share one real north, so they lie on a line and no rectification
    // can be derived from them.
    punti[2].Reale = {500200, 5000000};
    EXPECT_FALSE(CreaImmagineRettificata(figura, punti, {}));
}

TEST_F(Immagini, SmoothingLendsTheEdgePixelsToTheLastRowAndColumn)
{
    // Yellow with a green last column and last row, placed turned by an odd angle.
    QImage figura(300, 200, QImage::Format_RGB32);
    figura.fill(Qt::yellow);
    QPainter(&figura).fillRect(0, 199, 300, 1, Qt::green);
    QPainter(&figura).fillRect(299, 0, 1, 200, Qt::green);
    // Scales by 0.4 and turns by 0.4 radians, so the rows of the result do not run along those of
    // the picture and its edge pixels must be interpolated.
    const auto reale = [](Punto2D pixel) {
        const double c = 0.4 * std::cos(0.4), s = 0.4 * std::sin(0.4);
        return Punto2D{674223.9 + c * pixel.X - s * pixel.Y, 4932591.2 + s * pixel.X + c * pixel.Y};
    };
    std::vector<InfoImgPtCal> punti;
    for (const Punto2D angolo : {Punto2D{1, 0}, {300, 0}, {300, 199}, {1, 199}})
        punti.push_back({"", angolo, reale(angolo)});
    for (const int tipo : {0, 1}) {
        const auto risultato = CreaImmagineRettificata(figura, punti, {.Tipo = tipo});
        ASSERT_TRUE(risultato);
        const QImage& uscita = risultato->Bitmap;
        int neri = 0;
        int verdi = 0;
        for (int y = 0; y < uscita.height(); ++y)
            for (int x = 0; x < uscita.width(); ++x) {
                // The picture has no black in it, so a black pixel could come only from sampling
                // beyond its edge. Pure green must survive as well, which shows that the last row
                // and column are neither dropped nor blended away.
                neri += uscita.pixel(x, y) == qRgb(0, 0, 0);
                verdi += uscita.pixel(x, y) == qRgb(0, 255, 0);
            }
        EXPECT_EQ(neri, 0) << tipo;
        EXPECT_GT(verdi, 100) << tipo;
    }
}

} // namespace
} // namespace korvine
