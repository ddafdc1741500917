/*
 * Tests the DXF writer from its number and text output up to whole files. The first group drives
 * the low-level output class over an in-memory buffer and compares exact bytes. The others build
 * entities in the global drawing, write them to a temporary folder and check the text itself, the
 * drawing read back, or what ezdxf and GDAL find when run through Python. The global drawing,
 * settings and scripted user replies are shared state: a read replaces the entities in the
 * drawing, so a later step in the same test works on what was read, not on what was first drawn.
 */
#include "cad/drawingfiles/ScritturaDXF.h"

#include "cad/core/Colori.h"
#include "cad/core/Impostazioni.h"
#include "cad/core/Programma.h"
#include "cad/core/ProprietaCorrenti.h"
#include "cad/core/Tabelle.h"
#include "cad/drawingfiles/Apertura.h"
#include "cad/drawingfiles/Compatibilita.h"
#include "cad/drawingfiles/ContenutoDXF.h"
#include "cad/drawingfiles/LetturaDXF.h"
#include "cad/drawingfiles/Salvataggio.h"
#include "cad/drawingfiles/ScritturaEntitaDXF.h"
#include "cad/drawingfiles/UscitaDXF.h"
#include "cad/entities/Blocchi.h"
#include "cad/entities/Curve.h"
#include "cad/entities/DefinizioniBlocchi.h"
#include "cad/entities/Linee.h"
#include "cad/entities/Polilinee.h"
#include "cad/entities/Punti.h"
#include "cad/entities/Riempimenti.h"
#include "cad/entities/Testi.h"
#include "platform/Conversioni.h"
#include "platform/Percorsi.h"
#include "support/Operatore.h"
#include "support/ProvaDisegno.h"

#include <QBuffer>
#include <QFileInfo>
#include <QLineEdit>

#include <random>

namespace korvine {
namespace {

using testing::HasSubstr;

// Red stands in the low byte of a colour value, as ColoreRgb(1, 2, 3) being written as 197121
// shows (1 + 2 * 256 + 3 * 65536), so 128 is a dark red with no green or blue.
constexpr Colore Marrone = 128;

// Shifts small offsets to the size of projected map coordinates, so that a loss of digits in large
// numbers shows up. Utm(30.125, 40, -2.5) is (500030.125, 5000040, -2.5), which one of the Python
// checks looks for literally.
Punto3D Utm(double x, double y, double z = 0)
{
    return {500'000 + x, 5'000'000 + y, z};
}

// Five points for four corners: the first is repeated at the end, so the ring is closed and side i
// runs from point i to point i + 1 for i from 0 to 3, as the hatch loops rely on.
std::vector<Punto3D> Quadrato(double da, double a)
{
    return {Utm(da, da), Utm(a, da), Utm(a, a), Utm(da, a), Utm(da, da)};
}

/// Without fills, the pattern lines that the versions before R13 write for a hatch or an area's pattern are left out.
void DisegnaOgniGenere(bool conRiempimenti = true)
{
    // Layer 0 gets a true colour that has to come back by itself: Descrivi records an entity's
    // layer index but nothing of the layer's own colour, so the round trip test compares this
    // value separately.
    Database.ListaLayer.Modifica(0).ValoreColore = ColoreRgb(10, 200, 30);
    const Attributi vigna{.Layer = AggiungiLayer({.Nome = "VIGNA"}), .Tinta = Marrone};
    // Keep this line the first entity drawn: a Python check takes the first entity of the model
    // space and compares its end point.
    CreaEntitaLinea({.Tinta = Nero}, Utm(0, 0), Utm(30.125, 40, -2.5));
    CreaEntitaLinea(vigna, Utm(1, 0), Utm(2, 3));
    CreaEntitaPunto({}, Utm(3, 4, 5));
    CreaEntitaCerchioRaggio(vigna, Utm(5, 5), 2);
    CreaEntitaArcoAngoli({}, {Utm(5, 5).XY(), 3, 0.5, 2});
    CreaEntitaEllisse({}, {Utm(5, 5).XY(), {4, 3}, 0.5, 0, 2});
    CreaEntitaTesto({}, {.Testo = "Città 田 \\U+0041", .Punto = Utm(1, 1)});
    CreaPolilinea(vigna, std::vector<Vertice>{{Utm(0, 0), 0.5}, {Utm(9, 0)}, {Utm(9, 9)}, {Utm(0, 0)}});
    CreaFaccia3D({}, {}, std::vector{Utm(0, 0, 1), Utm(4, 0, 2), Utm(4, 4, 3)});
    CreaIsola(CreaArea(vigna, {.Modello = conRiempimenti ? 0 : RiempimentoNessuno}, Quadrato(0, 10)), vigna,
              Quadrato(4, 6));
    if (conRiempimenti) {
        CreaTestaEntita(Genere::Tratteggio, vigna, {.Modello = RiempimentoSolido});
        for (const std::vector<Punto3D> angoli = Quadrato(0, 3); const int i : {0, 1, 2, 3})
            CreaVerticeEntita(Genere::Tratteggio, vigna, angoli[i], angoli[i + 1]);
    }

    // The record added to ListaBlocchi straight after a definition becomes part of that
    // definition, so the order of these two steps matters. In the same way the attribute created
    // right after the reference is found as that reference's own, by its tag NUMERO.
    AggiungiDefinizioneBlocco({.Nome = "PALO"});
    Database.ListaBlocchi.Aggiungi(
        {.TipoEntita = Genere::Linea, .Identificativo = AssegnaIdentificativo(), .P2 = {1, 1, 0}});
    AggiungiInserimentoBlocco({}, "PALO", {.Punto = Utm(7, 7)});
    CreaEntitaAttributo({}, {.Testo = "12", .Punto = Utm(7, 8)}, {TipoTesto::AttributoDiBlocco, "NUMERO"});
}

/// What must survive of each entity.
QStringList Descrivi(std::span<const InfoEntita> record)
{
    // Gives one row for an entity and then the rows of its children, by recursion, so an island
    // follows its area in the flat list. Handles are not part of a row, since a save may number
    // records anew; their uniqueness is checked on the file instead.
    QStringList righe;
    for (const Entita entita : EntitaDi(record)) {
        const Genere genere = entita->TipoEntita;
        QString riga =
            QString::asprintf("%c %d %d", static_cast<char>(genere), entita->IndiceLayer, entita->ValoreColore);
        if (genere == Genere::Area || genere == Genere::Faccia3D)
            riga += QString::asprintf(" fill %d %d", entita->Riempimento(), entita->ColoreRiempimento());
        // An entity with following records, such as a polyline with its vertices, is described by
        // those alone and its head's position is not compared. One without them is described by
        // its own record. Three decimals keep tiny differences of the last bits out of the
        // comparison.
        for (const InfoEntita& r : entita.Seguito().empty() ? entita.Record() : entita.Seguito())
            riga +=
                QString::asprintf(" %.3f,%.3f,%.3f %.3f %.3f ", r.P1.X, r.P1.Y, r.P1.Z, r.RaggioAltezza, r.Angolo1) +
                r.Etichetta() + r.Contenuto;
        righe << riga << Descrivi(entita->Figli);
    }
    return righe;
}

// Gives each test a fresh fixture with the temporary folder of the base class and one file name in
// it that the tests write over again and again.
class ScritturaDXF : public ProvaDisegno {
protected:
    /// The file that these options give, with "|" between its lines.
    std::string Scritto(const OpzioniScritturaDXF& opzioni)
    {
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and so cannot
        // stand in a function that returns a string.
        EXPECT_TRUE(ScriviDXF(file, opzioni));
        // With a bar for each line end, a group code and its value can be sought as one string.
        // The bars at both ends matter: "|1|B|" cannot match the tail of a longer code or the
        // start of a longer value.
        return cartella.Leggi("disegno.dxf").replace("\r\n", "|").toStdString();
    }

    // Initialised from cartella, which belongs to the base class and is therefore already built
    // when this member is.
    const QString file = cartella.Percorso("disegno.dxf");
};

TEST(UscitaDXF, ValuesAreSpelledAsEveryReaderTakesThemAcrossPages)
{
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    UscitaDXF dxf(file, 3);
    const std::string lungo(300'000, 'x');
    // Three decimals are this writer's default and a third argument overrides them for one value.
    // -0.0004 must come out as 0.000 without a minus sign, -2.5 with no decimals as -3, and a NaN
    // as zero, since a reader could not parse "nan".
    dxf.Reale(10, 0.5);
    dxf.Reale(20, -0.0004);
    dxf.Reale(30, -2.5, 0);
    dxf.Reale(40, std::nan(""));
    dxf.Reale(41, 5'000'000.25, 14);
    dxf.Reale(42, 1e20);
    dxf.Esadecimale(5, 0xABC);
    dxf.Intero(70, -12);
    // The accented letter goes out as the single byte E0, and the line break as a space, because a
    // raw one would end the value and shift each following pair of code and value. The backslash
    // of a literal \U+ is itself escaped as \U+005C, so a reader gives back the typed characters
    // instead of the letter A.
    dxf.Testo(1, u"Città \\U+0041\nb");
    // \M+ also begins an escape in DXF text, so its backslash needs the same treatment as that of
    // \U+.
    dxf.Testo(1, u"P12\\M+182A0");
    dxf.Voce(1, lungo);
    // Many pages, each written while the next one fills.
    std::string numeri;
    for (int i = 0; i < 200'000; ++i) {
        dxf.Intero(90, i);
        numeri += "90\r\n" + std::to_string(i) + "\r\n";
    }
    dxf.Voce(0, "EOF");
    // The output is buffered, so the bytes in the QBuffer are complete only after this call; the
    // other tests that use the class directly call it before they compare too.
    dxf.Riversa();
    EXPECT_EQ(file.data().toStdString(),
              "10\r\n0.500\r\n20\r\n0.000\r\n30\r\n-3\r\n40\r\n0.000\r\n"
              "41\r\n5000000.25000000000000\r\n42\r\n100000000000000000000.000\r\n"
              "5\r\nABC\r\n70\r\n-12\r\n1\r\nCitt\xE0 \\U+005CU+0041 b\r\n1\r\nP12\\U+005CM+182A0\r\n1\r\n" +
                  lungo + "\r\n" + numeri + "0\r\nEOF\r\n");
}

TEST(UscitaDXF, RealsAreInFixedPointAndHalvesGoAwayFromZero)
{
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    UscitaDXF dxf(file, 3);
    // Covers a negative value that rounds to zero (no sign), halves that go away from zero
    // (-5000000.0625 gives -5000000.063) and a carry through every digit: 99999999999.9996 gains a
    // digit and becomes 100000000000.000.
    for (const double valore : {0.0, -0.0004, -0.0005, 2.5e-3, 500000.1234, -5000000.0625, 7.0, 99999999999.9996})
        dxf.Reale(10, valore);
    dxf.Reale(40, 2.5, 0);
    dxf.Reale(40, -0.05, 1);
    dxf.Reale(40, 1.0 / 3, 12);
    // The value has 301 digits before the point, so the expected text is taken from TestoDecimali
    // rather than spelled out here.
    dxf.Reale(40, 1e300, 3);
    dxf.Riversa();
    EXPECT_EQ(file.data().split('\n').join(' ').replace('\r', ""),
              "10 0.000 10 0.000 10 -0.001 10 0.003 10 500000.123 10 -5000000.063 10 7.000 10 100000000000.000 "
              "40 3 40 -0.1 40 0.333333333333 40 " +
                  TestoDecimali(1e300, 3).toLatin1() + " ");
}

// Measures ignore the writer's number of decimals, here 0, and take the shortest digits that give
// the same double again: 0.0625 stays 0.0625, while 0.1 + 0.2 needs all of 0.30000000000000004.
// Very small and very large values use an exponent, and a NaN becomes 0.
TEST(UscitaDXF, MeasuresTakeTheDigitsThatBringThemBack)
{
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    UscitaDXF dxf(file, 0);
    for (const double valore : {0.0625, 0.0004, 830.5, 0.1 + 0.2, -2.0, 3e-12, 1e300, std::nan("")})
        dxf.Misura(40, valore);
    dxf.Riversa();
    EXPECT_EQ(file.data().split('\n').join(' ').replace('\r', ""),
              "40 0.0625 40 0.0004 40 830.5 40 0.30000000000000004 40 -2 40 3e-12 40 1e+300 40 0 ");
}

// Compares whole-number output with std::llround, which rounds halves away from zero and gives a
// plain 0 for small negative values, so no "-0" may appear. The fixed seed repeats the same
// sequence at each run, which lets a failure be reproduced.
TEST(UscitaDXF, HalvesGoAwayFromZeroAndHandlesAreUpperCase)
{
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    UscitaDXF dxf(file, 0);
    std::string atteso;
    std::mt19937_64 caso(7);
    // 0.49999999999999994 is the largest double below one half. Adding 0.5 to it gives exactly 1
    // in floating point, so rounding by adding a half and cutting off would write 1 where 0 is
    // right. The values near 1e15 test the same step where few bits are left for the fraction.
    std::vector<double> valori = {
        0.49999999999999994, 0.5, 1.5, 2.5, -0.5, -2.5, -0.49999999999999994, 4503599627370495.5 / 8, 999999999999999.4,
        -999999999999999.6};
    std::uniform_real_distribution<double> frazione(-0.5, 0.5);
    for (int i = 0; i < 2000; ++i) {
        // The exponent runs from 0 to 49, which spreads the random values from fractions to
        // hundreds of millions of millions. The next line adds exact halves of both signs: i = 0
        // gives -4999.5, written as -5000, and i = 1 gives 2919.5, written as 2920.
        valori.push_back(std::ldexp(frazione(caso), i % 50));
        valori.push_back(static_cast<double>(i * 7919 - 5000) + 0.5);
    }
    for (const double valore : valori) {
        dxf.Reale(10, valore);
        atteso += "10\r\n" + std::to_string(std::llround(valore)) + "\r\n";
    }
    for (const std::int64_t handle : {0x0LL, 0x1LL, 0xFFLL, 0x1A2B3C4D5E6FLL, -0xABLL}) {
        dxf.Esadecimale(5, handle);
        atteso += "5\r\n" + QString::number(handle, 16).toUpper().toStdString() + "\r\n";
    }
    dxf.Riversa();
    EXPECT_EQ(file.data().toStdString(), atteso);
}

TEST_F(ScritturaDXF, ManyEntitiesComeOutAsWrittenOneAtATime)
{
    // Runs of entities that take no handle of their own, between some that take several.
    const Attributi vigna{.Layer = AggiungiLayer({.Nome = "VIGNA"}), .Tinta = Marrone};
    // One text in 97 holds a line break and one index in 301 adds a polyline with its vertices, so
    // entities that need more handles fall at irregular places among the plain ones. A writer that
    // shares out the list in runs must still number them as a single pass does.
    for (int i = 0; i < 12'000; ++i) {
        CreaEntitaPunto(vigna, Utm(i * 0.5, i * 0.25, i % 7));
        CreaEntitaTesto(
            {}, {.Testo = i % 97 == 0 ? QString("riga\nseconda %1").arg(i) : QString::number(i), .Punto = Utm(i, 1)});
        if (i % 301 == 0)
            CreaPolilinea(vigna, std::vector<Vertice>{{Utm(i, 0)}, {Utm(i, 5), 0.5}, {Utm(i + 3, 5)}});
    }
    for (const OpzioniScritturaDXF& opzioni : {OpzioniScritturaDXF{.SoloEntita = true},
                                               {.SoloEntita = true, .Formato = {.Punti = FormatoPunto::CroceDritta}}}) {
        // The reference output: one writer that takes the entities strictly one after the other.
        // The section it gives must be found unchanged in the file from ScriviDXF, handles
        // included, and is sought as a part because the file also holds its closing EOF.
        QBuffer uno;
        uno.open(QIODevice::WriteOnly);
        ScrittoreDXF dxf(uno, opzioni, {});
        dxf.ApriSezione("ENTITIES");
        for (const Entita entita : EntitaDi(Database.ListaEntita))
            ScriviEntita(dxf, entita);
        dxf.ChiudiSezione();
        dxf.Riversa();
        EXPECT_THAT(Scritto(opzioni), HasSubstr(QByteArray(uno.data()).replace("\r\n", "|").toStdString()));
    }
}

TEST_F(ScritturaDXF, EveryKindSurvivesTwoRoundTripsWithUniqueHandles)
{
    DisegnaOgniGenere();
    // Taken once, before the first save, so the second round is compared with the original drawing
    // and not with the result of the first; a small drift at each round would otherwise pass.
    const QStringList prima = Descrivi(Database.ListaEntita);
    for (int giro = 0; giro < 2; ++giro) {
        ASSERT_TRUE(ScriviDXF(file, {}));
        // The file is read as pairs of lines, code and value. The first value of code 5 is the
        // seed in the header and the rest are handles: they must be distinct and all below the
        // seed, or a program that continues numbering from the seed would give out a handle twice.
        EseguiPython(R"(
import sys
righe = open(sys.argv[1], encoding='cp1252').read().splitlines()
seme, *handle = [int(v, 16) for c, v in zip(righe[::2], righe[1::2]) if c == '5']
assert len(set(handle)) == len(handle) and seme > max(handle), (seme, handle))",
                     {file});
        ASSERT_TRUE(LeggiDXF(file));
        EXPECT_EQ(Descrivi(Database.ListaEntita), prima);
        EXPECT_EQ(Database.ListaLayer[0].ValoreColore, ColoreRgb(10, 200, 30));
    }
}

// 0xFE is the last handle but one with two hexadecimal digits, and the seed comes out as 100, with
// three. The seed stands ahead of the tables and entities, so the text right after it is checked
// too: a place kept for two digits would spoil it.
TEST_F(ScritturaDXF, TheHandleSeedMayGainADigitWhileWriting)
{
    // The tables and the SEQEND take handles above the highest of the records.
    Database.ListaEntita.Modifica(CreaPolilinea({}, Quadrato(0, 10))).Identificativo = 0xFE;
    const std::string testo = Scritto({});
    EXPECT_THAT(testo, HasSubstr("$HANDSEED|5|100|0|ENDSEC|0|SECTION|2|TABLES|"));
    EXPECT_THAT(testo, testing::EndsWith("|0|ENDSEC|0|EOF|"));
}

TEST_F(ScritturaDXF, EveryProfileWritesItsOwnFileAgainByteForByte)
{
    // Every kind, without fills: a profile for the versions before R13 writes a pattern as its lines, which come back
    // as lines of their own.
    DisegnaOgniGenere(false);
    Database.ListaEntita.Modifica(CreaPolilinea({}, Quadrato(20, 30))).FattoreLarghezza = 1;
    // As a mesh read as its faces leaves them: sides whose handles no file holds, numbered above every other.
    for (int i = 0; i < 3; ++i)
        CreaFaccia3D({}, {}, std::vector{Utm(i, 0, 1), Utm(i + 1, 0, 2), Utm(i + 1, 1, 3), Utm(i, 1, 4)});
    const QString secondo = cartella.Percorso("secondo.dxf");
    // The drawing is not built again for each profile: every turn after the first starts from what
    // the turn before read back. What is compared is therefore two files of the same profile, one
    // from before a reading and one from after it.
    for (int profilo = 0; profilo < NomiConfigurazioni().size(); ++profilo) {
        const FormatoDXF formato = LeggiConfigurazione(profilo);
        ASSERT_TRUE(ScriviDXF(file, {.Formato = formato}));
        ASSERT_TRUE(LeggiDXF(file));
        // Two saves of the same drawing must give the same bytes even if the next free handle has
        // moved on, so the handles that the writer adds may not be counted from ProssimoHandle.
        Database.ProssimoHandle += 40; // as a reading that numbers records it then drops
        ASSERT_TRUE(ScriviDXF(secondo, {.Formato = formato}));
        EXPECT_EQ(cartella.Leggi("secondo.dxf"), cartella.Leggi("disegno.dxf"))
            << NomiConfigurazioni()[profilo].toStdString();
        // Some profiles write no handles at all, so an empty list is accepted here, unlike in the
        // round trip test.
        EseguiPython(R"(
import sys
righe = open(sys.argv[1], encoding='cp1252').read().splitlines()
valori = [int(v, 16) for c, v in zip(righe[::2], righe[1::2]) if c == '5']
if valori:
    seme, *handle = valori
    assert len(set(handle)) == len(handle) and seme > max(handle), (seme, handle))",
                     {secondo});
    }
}

TEST_F(ScritturaDXF, ALinetypeKeepsTheDigitsOfEachElementInEveryProfile)
{
    // In the file a gap is a negative length, so 0.41235 is sought as -0.41235. These lengths have
    // more decimals than the coordinates are usually written with, and rounding each element would
    // make the pattern drift along a line.
    Database.ListaTipiLinea.Aggiungi({.Nome = "FILARE",
                                      .Elementi = {{TipoTratto::Linea, 1.8814},
                                                   {TipoTratto::Spazio, 0.41235},
                                                   {TipoTratto::Croce, 0.0625},
                                                   {TipoTratto::Spazio, 0.41235}}});
    for (int profilo = 0; profilo < NomiConfigurazioni().size(); ++profilo) {
        const std::string testo = Scritto({.Formato = LeggiConfigurazione(profilo)});
        EXPECT_THAT(testo, HasSubstr("|49|1.8814|49|-0.41235|")) << profilo;
        ASSERT_TRUE(LeggiDXF(file));
        // Writing again after a read covers what the search above does not, namely the cross
        // element and the last gap: if one of them lost digits or its kind, the two texts would
        // differ.
        EXPECT_EQ(Scritto({.Formato = LeggiConfigurazione(profilo)}), testo) << profilo;
    }
}

TEST_F(ScritturaDXF, AStyleKeepsTheFontFileThatItsFileNamedUntilItsFontChanges)
{
    // Three styles whose font files differ in spelling: capitals, small letters and a third name.
    // Each must be written exactly as it came, so a name derived again from the style's font would
    // fail here.
    const QString stili =
        cartella.Scrivi("stili.dxf", "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nSTYLE\n70\n3\n"
                                     "0\nSTYLE\n2\nCORSIVO\n70\n0\n40\n0\n41\n1\n50\n0\n71\n0\n42\n2.5\n3\nARIALI.TTF\n"
                                     "0\nSTYLE\n2\nTITOLI\n70\n0\n40\n0\n41\n1\n50\n0\n71\n0\n42\n2.5\n3\narial.ttf\n"
                                     "0\nSTYLE\n2\nPERSA\n70\n0\n40\n0\n41\n1\n50\n0\n71\n0\n42\n2.5\n3\nNONCE.TTF\n"
                                     "0\nENDTAB\n0\nENDSEC\n0\nEOF\n");
    ASSERT_TRUE(LeggiDXF(stili));
    std::string testo = Scritto({});
    for (const char* fonte : {"|2|CORSIVO|", "|3|ARIALI.TTF|", "|2|TITOLI|", "|3|arial.ttf|", "|3|NONCE.TTF|"})
        EXPECT_THAT(testo, HasSubstr(fonte));
    // A style given another font in the program, here the first stroke font, takes that font's file.
    Database.ListaStiliTesto.Modifica(CercaStileTesto("CORSIVO")).Fonte = 1;
    testo = Scritto({});
    EXPECT_THAT(testo, testing::Not(HasSubstr("ARIALI.TTF")));
}

TEST_F(ScritturaDXF, OutsideProgramsReadTheirProfile)
{
    DisegnaOgniGenere();
    // As another program's MTEXT reads: ezdxf refuses the whole file for an MTEXT in its TEXT form.
    CreaEntitaAttributo({}, {.Testo = "Fg. 12", .Punto = Utm(2, 2)}, {TipoTesto::Multilinea});
    // Writing gives out handles for tables and other records of the file, yet must leave the
    // drawing's own counter as it was, so that a save does not change the drawing.
    const std::int64_t handle = Database.ProssimoHandle;
    ASSERT_TRUE(ScriviDXF(file, {.Formato = LeggiConfigurazione(1)}));
    EXPECT_EQ(Database.ProssimoHandle, handle);
    // The set of kinds shows what the profile turned into something else: the multiline text is
    // found among the plain texts, no hatch or lightweight polyline is left, and 3DFACE is there
    // for the face. With check=True a failure of ogrinfo fails the script too.
    EXPECT_EQ(EseguiPython(R"(
import ezdxf, subprocess, sys
subprocess.run(['ogrinfo', '-al', '-so', sys.argv[1]], check=True, capture_output=True)
doc = ezdxf.readfile(sys.argv[1])
esame = doc.audit()
assert not esame.errors and not esame.fixes, [e.message for e in esame.errors + esame.fixes]
modello = doc.modelspace()
assert modello[0].dxf.end == (500030.125, 5000040, -2.5)
assert modello.query('INSERT')[0].get_attrib_text('NUMERO') == '12'
assert 'Fg. 12' in [t.dxf.text for t in modello.query('TEXT')]
print(*sorted({e.dxftype() for e in modello})))",
                           {file}),
              "3DFACE ARC CIRCLE ELLIPSE INSERT LINE POINT POLYLINE TEXT");
}

TEST_F(ScritturaDXF, IndexColoursComeBackAsOtherProgramsWroteThem)
{
    const QString altro = cartella.Percorso("altro.dxf");
    // The file has one line for each index from 1 to 255, so the line at position n has colour n +
    // 1. References with 256 and 0 stand for by layer and by block, which must not turn into plain
    // colours.
    EseguiPython(R"(
import ezdxf, sys
d = ezdxf.new('R2010'); m = d.modelspace()
for i in range(1, 256):
    m.add_line((500000 + i, 5000000), (500000 + i, 5000010), dxfattribs={'color': i})
b = d.blocks.new('PALO'); b.add_line((0, 0), (1, 1), dxfattribs={'color': 0}); b.add_circle((0, 0), 1, dxfattribs={'color': 0})
for colore in (256, 0, 34):
    m.add_blockref('PALO', (500000, 5000020), dxfattribs={'color': colore})
d.layers.add('BIANCO', color=255)
m.add_lwpolyline([(500000, 5000030), (500010, 5000030)], dxfattribs={'color': 255})
d.saveas(sys.argv[1]))",
                 {altro});
    // Gives one line of text for a file, so both rounds compare against the same string. A
    // polyline may come as either kind by version; the old kind has vertices with a colour each,
    // and for the new one a set holding 255 stands in, so the output has the same shape.
    const auto colori = [](const QString& dxf) {
        return EseguiPython(R"(
import ezdxf, sys
d = ezdxf.readfile(sys.argv[1]); m = d.modelspace()
polilinea = m.query('LWPOLYLINE POLYLINE')[0]
vertici = {v.dxf.color for v in polilinea.vertices} if polilinea.dxftype() == 'POLYLINE' else {255}
print([e.dxf.color for e in m.query('LINE')] == list(range(1, 256)), [e.dxf.color for e in m.query('INSERT')],
      [e.dxf.color for e in d.blocks.get('PALO')], d.layers.get('BIANCO').dxf.color, polilinea.dxf.color, *vertici))",
                            {dxf});
    };
    // Once more over what the first round wrote, which declares its version as well.
    for (const QString& da : {altro, file}) {
        ASSERT_TRUE(LeggiDXF(da));
        ASSERT_TRUE(ScriviDXF(file, {.Formato = LeggiConfigurazione(1)}));
        EXPECT_EQ(colori(file), "True [256, 0, 34] [0, 0] 255 255 255");
    }
    // White chosen by the user is the palette's first white.
    Database.ListaEntita.Seleziona(254, Selezionato);
    // Entity 254 is the line that came with index 255, also a white. Once the user chooses white
    // the index read from the file no longer counts, and 7 is written.
    ApplicaColore(Bianco);
    ASSERT_TRUE(ScriviDXF(file, {.Formato = LeggiConfigurazione(1)}));
    EXPECT_EQ(EseguiPython("import ezdxf, sys; print(ezdxf.readfile(sys.argv[1]).modelspace()[254].dxf.color)", {file}),
              "7");

    // The program's own files keep their meaning: 255 is pure red, and a point or a line numbered 0 is black.
    const QByteArray proprio = "0 SECTION 2 ENTITIES 0 LINE 62 255 0 POINT 62 0 0 CIRCLE 62 255 0 ENDSEC 0 EOF";
    ASSERT_TRUE(LeggiDXF(cartella.Scrivi("proprio.dxf", QByteArray(proprio).replace(' ', '\n'))));
    EXPECT_EQ(Database.ListaEntita[0].ValoreColore, ColoreRgb(255, 0, 0));
    EXPECT_EQ(Database.ListaEntita[1].ValoreColore, Nero);
    ASSERT_TRUE(ScriviDXF(file, {}));
    ASSERT_TRUE(LeggiDXF(file));
    EXPECT_EQ(Database.ListaEntita[2].ValoreColore, ColoreRgb(255, 0, 0));
}

TEST_F(ScritturaDXF, LayerNamesKeepTheLettersThatTheVersionHoldsAndNeverMerge)
{
    // The first name mixes Greek with German letters, so no single code page holds it, and the
    // last two differ in case and accent alone, so they collide once a profile writes capitals
    // without accents.
    const QStringList nomi = {"ΛΑΓΕΡÄÜÖ", "ΑΒΓΔΕΖΗΘ", "Straße 3", "a<b", "Città 1", "CITTA 1"};
    for (const QString& nome : nomi)
        CreaEntitaLinea({.Layer = AggiungiLayer({.Nome = nome})}, Utm(0, 0), Utm(1, 1));
    const auto letti = [this] {
        return EseguiPython(R"(
import ezdxf, sys
from ezdxf import recover
d, esame = recover.readfile(sys.argv[1])
assert not esame.has_errors
print(*[e.dxf.layer for e in d.modelspace()], sep='|'))",
                            {file});
    };
    FormatoDXF duemila = LeggiConfigurazione(8);
    // Profiles are chosen by position, so this stops the test with a clear reason if the order of
    // the list changes.
    ASSERT_EQ(duemila.AcadVer, 5) << "the profile for 2000 and later";
    ASSERT_TRUE(ScriviDXF(file, {.Formato = duemila}));
    EXPECT_EQ(letti(), "ΛΑΓΕΡÄÜÖ|ΑΒΓΔΕΖΗΘ|Straße 3|a_b|Città 1|CITTA 1");
    // Each name that the form changes is told, not only those that would merge.
    using Rinominato = std::pair<QString, QString>;
    EXPECT_EQ(LayerRinominatiNelFormato(duemila), std::vector{Rinominato("a<b", "a_b")});
    // The older profile alters every one of the six names, "CITTA 1" too, since its space becomes
    // an underscore. That makes it CITTA_1, already taken by "Città 1", so it gets the suffix _2:
    // two layers must not become one.
    EXPECT_EQ(LayerRinominatiNelFormato(LeggiConfigurazione(1)).size(), nomi.size());
    // Before, in capitals, an accented letter giving its plain one.
    ASSERT_TRUE(ScriviDXF(file, {.Formato = LeggiConfigurazione(1)}));
    EXPECT_EQ(letti(), "_____AUO|________|STRA_E_3|A_B|CITTA_1|CITTA_1_2");

    // From 2007 on the file is UTF-8, which every reader takes as it stands.
    duemila.AcadVer = 10;
    ASSERT_TRUE(ScriviDXF(file, {.Formato = duemila}));
    EXPECT_EQ(EseguiPython("import ezdxf, sys; print(*[e.dxf.layer for e in ezdxf.readfile(sys.argv[1]).modelspace()])",
                           {file}),
              "ΛΑΓΕΡÄÜÖ ΑΒΓΔΕΖΗΘ Straße 3 a_b Città 1 CITTA 1");
    ASSERT_TRUE(LeggiDXF(file));
    // Index 0 is layer 0, so the first name added is at index 1.
    EXPECT_EQ(Database.ListaLayer[1].Nome, "ΛΑΓΕΡÄÜÖ");
}

TEST_F(ScritturaDXF, ALayerThatTheProfileRenamesChoosesNoCodePage)
{
    // Written as "____" before R13, the Cyrillic name once took the Cyrillic page, which lacks the text's letters:
    // they went as escapes, and a second save over that file, naming no such layer, wrote another file.
    const int layer = AggiungiLayer({.Nome = "Межа"});
    CreaEntitaTesto({.Layer = layer}, {.Testo = "Ø Pozzo ä", .Punto = Utm(0, 0)});
    ASSERT_TRUE(ScriviDXF(file, {.Formato = LeggiConfigurazione(1)}));
    const QByteArray primo = cartella.Leggi("disegno.dxf");
    EXPECT_FALSE(primo.contains("$DWGCODEPAGE"));
    EXPECT_FALSE(primo.contains("\\U+"));
    EXPECT_EQ(EseguiPython("import ezdxf, sys; print(ezdxf.readfile(sys.argv[1]).modelspace()[0].dxf.text)", {file}),
              "Ø Pozzo ä");
    // The second save is made from a drawing that holds the renamed layer, no longer the Cyrillic
    // one. Equal bytes show that the code page was not chosen from the name that the profile
    // replaces.
    ASSERT_TRUE(LeggiDXF(file));
    ASSERT_TRUE(ScriviDXF(file, {.Formato = LeggiConfigurazione(1)}));
    EXPECT_EQ(cartella.Leggi("disegno.dxf"), primo);
}

TEST_F(ScritturaDXF, ADrawingInOneScriptIsWrittenInItsCodePage)
{
    // Neither GDAL nor ezdxf takes \U+ escapes in a layer name, and ezdxf refuses a file whose insert lies on one.
    const int layer = AggiungiLayer({.Nome = "Поле"});
    // All the names and the text, the numero sign included, fit in code page 1251, so the header
    // can declare it and the letters go out as single bytes without escapes.
    CreaEntitaTesto({.Layer = layer}, {.Testo = "Дом №1", .Punto = Utm(0, 0)});
    AggiungiDefinizioneBlocco({.Nome = "Сад"});
    Database.ListaBlocchi.Aggiungi({.TipoEntita = Genere::Linea, .P2 = {10, 0, 0}});
    AggiungiInserimentoBlocco({.Layer = layer}, "Сад", {Utm(5, 5), {1, 1, 1}, 0});
    ASSERT_TRUE(ScriviDXF(file, {.Formato = LeggiConfigurazione(8)}));
    EXPECT_EQ(EseguiPython(R"(
import ezdxf, subprocess, sys
d = ezdxf.readfile(sys.argv[1])
gdal = subprocess.check_output(['ogrinfo', '-al', '-q', sys.argv[1]], text=True)
print(d.header['$DWGCODEPAGE'], *[e.dxf.layer for e in d.modelspace()], d.modelspace()[0].dxf.text,
      d.modelspace()[1].dxf.name, 'Layer (String) = Поле' in gdal))",
                           {file}),
              "ANSI_1251 Поле Поле Дом №1 Сад True");
    ASSERT_TRUE(LeggiDXF(file));
    EXPECT_EQ(Database.ListaEntita[0].Contenuto, "Дом №1");

    // Enough texts for the helper threads to spell some of them, in the same page.
    for (int i = 0; i < 20000; ++i)
        CreaEntitaTesto({.Layer = layer}, {.Testo = QString("Ряд %1").arg(i), .Punto = Utm(i, 0)});
    ASSERT_TRUE(ScriviDXF(file, {.Formato = LeggiConfigurazione(8)}));
    EXPECT_THAT(cartella.Leggi("disegno.dxf").toStdString(), testing::Not(testing::HasSubstr("\\U+")));
    ASSERT_TRUE(LeggiDXF(file));
    // Counts the texts and at the same time checks their order: the n-th one found must be "Ряд
    // n". Chunks put together in the wrong order would fail even with every text present.
    int ryady = 0;
    for (const InfoEntita& record : Database.ListaEntita)
        if (record.Contenuto.Testo().startsWith(u"Ряд "))
            EXPECT_EQ(record.Contenuto, QString("Ряд %1").arg(ryady++));
    EXPECT_EQ(ryady, 20000);

    // The program's own profile keeps its bytes.
    ASSERT_TRUE(ScriviDXF(file, {.Formato = LeggiConfigurazione(0)}));
    EXPECT_THAT(cartella.Leggi("disegno.dxf").toStdString(), testing::Not(testing::HasSubstr("DWGCODEPAGE")));
}

TEST_F(ScritturaDXF, TheLinesOfATextAreWrittenWhereTheyAreDrawn)
{
    // A stroke font spaces its lines by its own step; letters that it lacks are drawn in the host's font, a height
    // apart.
    Database.ListaStiliTesto.Modifica(0).Fonte = 1;
    for (const QString& testo : {QString("AB\nCD"), QString("Поле\nЛист")})
        CreaEntitaTesto({}, {.Testo = testo, .Punto = Utm(0, 0), .Altezza = 2});
    ASSERT_TRUE(ScriviDXF(file, {.Formato = LeggiConfigurazione(1)}));
    ASSERT_TRUE(LeggiDXF(file));
    // Two texts of two lines come back as four, one for each line: entities 0 and 1 from the first
    // text, 2 and 3 from the second. At height 2 a step of one height puts the second line at -2,
    // which must hold for the Cyrillic text and not for the one in the stroke font.
    ASSERT_EQ(Database.ListaEntita.Conta(), 4);
    EXPECT_NE(Database.ListaEntita[1].P1.Y, Utm(0, -2).Y);
    EXPECT_EQ(Database.ListaEntita[3].Contenuto, "Лист");
    EXPECT_NEAR(Database.ListaEntita[3].P1.Y, Utm(0, -2).Y, 1e-6);
}

TEST_F(ScritturaDXF, AnExplodedHatchLeavesItsHoleEmpty)
{
    // Horizontal strokes one unit apart, starting at 0.5, cross the 10 by 10 square at 0.5, 1.5
    // and so on to 9.5. Eight run whole (80 in length); those at 4.5 and 5.5 are cut by the hole
    // into two pieces of 4 each (16). That makes 12 lines and a length of 96, with none inside the
    // hole.
    const int modello = Database.ListaModelliTratteggio.Aggiungi({"RIGHE", {{.Origine = {0, 0.5}, .DeltaY = 1}}});
    CreaPolilinea({.Selezione = Selezionato}, Quadrato(0, 10));
    CreaPolilinea({.Selezione = Selezionato}, Quadrato(4, 6));
    CreaTratteggioDaSelezione({}, {.Modello = modello});
    ASSERT_TRUE(ScriviDXF(file, {.Formato = LeggiConfigurazione(1)}));
    EXPECT_EQ(EseguiPython(R"(
import ezdxf, sys
from shapely.geometry import MultiLineString, box
linee = MultiLineString([(l.dxf.start.xyz, l.dxf.end.xyz) for l in ezdxf.readfile(sys.argv[1]).query('LINE')])
print(len(linee.geoms), linee.length, linee.intersection(box(500004, 5000004, 500006, 5000006)).length))",
                           {file}),
              "12 96.0 0.0");
}

TEST_F(ScritturaDXF, GdalPlacesABlockWhereItExplodes)
{
    // The base point is off the origin so that the order of the steps shows. The line from x = 0
    // to 10 is first moved by the base to -1 to 9, then scaled by 2 to -2 to 18, then turned by 90
    // degrees onto the y axis and moved to (10, 20): it runs from y = 18 to 38 at x = 10.
    AggiungiDefinizioneBlocco({.Nome = "ASTA", .Base = {1, 0, 0}});
    Database.ListaBlocchi.Aggiungi({.TipoEntita = Genere::Linea, .P2 = {10, 0, 0}});
    const PosaBlocco posa{{10, 20, 0}, {2, 1, 1}, PiGreco / 2};
    AggiungiInserimentoBlocco({}, "ASTA", posa);
    // The same placement is also exploded into plain lines, so the file holds both the reference
    // and the program's own idea of where it lies, and GDAL has to give the same bounds for the
    // two.
    EsplodiBlocco(RecordInserimento({}, "ASTA", posa), {});
    ASSERT_TRUE(ScriviDXF(file, {.Formato = LeggiConfigurazione(1)}));
    EXPECT_EQ(EseguiPython(R"(
import subprocess, sys
from shapely import wkt
righe = subprocess.check_output(['ogrinfo', '-al', '-q', sys.argv[1]], text=True).splitlines()
print(*[[round(v, 6) for v in wkt.loads(r).bounds] for r in righe if 'LINESTRING' in r]))",
                           {file}),
              "[10.0, 18.0, 10.0, 38.0] [10.0, 18.0, 10.0, 38.0]");
}

TEST_F(ScritturaDXF, OptionsChooseTheForm)
{
    // The size of 2 counts to each side of the point in the cross form: from x = -0.5 the arm runs
    // from -2.5 to 1.5, written as -3 and 2 with no decimals.
    Impostazioni.DimensionePunto = -2;
    CreaEntitaPunto({.Tinta = ColoreRgb(1, 2, 3)}, {-0.5, 2.5, -0.1});
    CreaEntitaTesto({}, {.Testo = "\nA\n\nB"});
    CreaPolilinea({}, std::vector<Punto3D>{{0, 0, 5}, {1, 0, 5}, {0, 0, 5}});
    // Each expected string isolates one option. The same colour is 197121 with red in the low byte
    // and 66051 with red in the high byte; a closed polyline has flag 1 at its height 5, and the
    // open spatial one flag 8. Without handles the layer follows LINE directly, and the second
    // side starts at x = 1.
    const std::pair<FormatoDXF, const char*> casi[] = {
        {{}, "|POINT|5|1|8|0|62|197121|10|-1|20|3|30|0|"},
        {{}, "|1|B|"},
        {{}, "|30|5|70|1|75|0|"},
        {{.Punti = FormatoPunto::CroceDritta}, "|10|-3|20|3|30|0|11|2|21|3|"},
        {{.Colori = FormatoColori::Completo}, "|420|66051|"},
        {{.PolilineaTipo = FormatoPolilinea::Spaziale, .PolilineaChiusa = FormatoChiusura::SoloAperte}, "|30|0|70|8|"},
        {{.PolilineaTipo = FormatoPolilinea::Linea, .Gestori = false}, "|LINE|8|0|6|DaLayer|10|1|20|0|30|5|11|0|"},
        {{.AcadVer = 13}, "|HEADER|9|$ANGBASE|"},
    };
    for (const auto& [formato, atteso] : casi)
        EXPECT_THAT(Scritto({.Decimali = 0, .Formato = formato}), HasSubstr(atteso));
}

TEST_F(ScritturaDXF, ScalesHeightsRadiiAndAnglesKeepTheirDigitsWhateverTheCoordinatesDecimals)
{
    AggiungiDefinizioneBlocco({.Nome = "PALO"});
    AggiungiInserimentoBlocco({}, "PALO", {.Punto = Utm(7, 7), .Scala = {0.0625, 0.0004, 3e-12}, .Rotazione = 1.2345});
    CreaEntitaTesto({},
                    {.Testo = "q", .Punto = Utm(1, 1), .Altezza = 0.0004, .Rotazione = 0.3, .FattoreLarghezza = 0.37});
    CreaEntitaCerchioRaggio({}, Utm(5, 5), 0.0004);
    CreaEntitaArcoAngoli({}, {Utm(5, 5).XY(), 830.123456789, 0.123456789, 3.0001});
    // Picks the values that are not coordinates, by kind: a reference keeps its scales in P2, a
    // text has a height, an angle and a width factor, and a circle or an arc its radius and two
    // angles.
    const auto misure = [] {
        std::vector<double> valori;
        for (const Entita entita : EntitaDi(Database.ListaEntita)) {
            const InfoEntita& r = entita.Testa();
            if (r.TipoEntita == Genere::Blocco)
                valori.insert(valori.end(), {r.P2.X, r.P2.Y, r.P2.Z, r.Angolo1});
            else if (r.TipoEntita == Genere::Testo)
                valori.insert(valori.end(), {r.RaggioAltezza, r.Angolo1, r.FattoreLarghezza});
            else
                valori.insert(valori.end(), {r.RaggioAltezza, r.Angolo1, r.Angolo2});
        }
        return valori;
    };
    const std::vector<double> prima = misure();
    // No decimals is the hard case: a radius of 0.0004 written like a coordinate would become 0.
    // Each turn writes what the turn before read, while the comparison stays with the first
    // values. The tolerance is relative, as a fixed one would let a scale of 3e-12 vanish
    // unnoticed.
    for (const int decimali : {0, 3})
        for (const FormatoDXF& formato : {FormatoDXF{}, LeggiConfigurazione(1)}) {
            ASSERT_TRUE(ScriviDXF(file, {.Decimali = decimali, .Formato = formato}));
            ASSERT_TRUE(LeggiDXF(file));
            const std::vector<double> dopo = misure();
            ASSERT_EQ(dopo.size(), prima.size());
            for (std::size_t i = 0; i < prima.size(); ++i)
                EXPECT_NEAR(dopo[i], prima[i], std::abs(prima[i]) * 1e-12) << i << " decimals " << decimali;
        }
}

TEST_F(ScritturaDXF, APolylineWrittenAsLinesKeepsItsArcs)
{
    // A bulge of 1 is a half circle run counterclockwise. From (0, 0) to (10, 0) its centre is (5,
    // 0) and its radius 5, so it passes below the chord through (5, -5), the point sought at the
    // end.
    CreaPolilinea({}, std::vector<Vertice>{{{0, 0, 0}, 1}, {{10, 0, 0}}});
    const std::string testo = Scritto({.Decimali = 0, .Formato = {.PolilineaTipo = FormatoPolilinea::Linea}});
    // The chords of the curve precision, through the lowest point of the half circle.
    EXPECT_GT(std::ranges::distance(std::views::split(testo, std::string_view("|LINE|"))), 100);
    EXPECT_THAT(testo, HasSubstr("|10|5|20|-5|"));
}

TEST_F(ScritturaDXF, ASelectedReferenceTakesItsDefinitionAlong)
{
    DisegnaOgniGenere();
    // The reference is the last entity of the list and the only selected one, so finding INSERT
    // directly after ENTITIES shows that those before it were left out. The block section comes
    // although just entities were asked for, since the reference would otherwise name a block that
    // the file lacks.
    AggiungiInserimentoBlocco({.Selezione = Selezionato}, "PALO", {});
    const std::string testo = Scritto({.Ambito = AmbitoDXF::Selezionate, .SoloEntita = true});
    EXPECT_THAT(testo, testing::ContainsRegex("^0.SECTION.2.BLOCKS.*PALO.*LINE.*ENDBLK.*ENTITIES.0.INSERT"));
}

TEST_F(ScritturaDXF, AFullDiskPartWayThroughLeavesTheOldFile)
{
    cartella.Scrivi("disegno.dxf", "vecchio");
    for (int i = 0; i < 20'000; ++i)
        CreaEntitaPunto({}, Utm(i, i));
    std::optional<LimiteDimensioneFile> limite(1 << 20);
    const Esito esito = ScriviDXF(file, {});
    // The limit is lifted before the checks, since it would otherwise also bear on whatever they
    // write. The old content must still be there, so the new file may replace it only once it is
    // complete.
    limite.reset();

    EXPECT_THAT(esito.Motivo().toStdString(), HasSubstr("disegno.dxf"));
    EXPECT_EQ(cartella.Leggi("disegno.dxf"), "vecchio");
}

TEST_F(ScritturaDXF, AFailedSaveSaysSoAndLeavesTheDrawingModified)
{
    // The folder does not exist, so the save cannot create its file. One window tells the user,
    // and the drawing stays marked as modified so that the work is not taken for saved.
    Database.NomeDisegnoCorrente = cartella.Percorso("manca/disegno.dxf");
    Database.DisegnoModificato = true;
    utente.Risposte = {Risposta::Ok};
    SalvaDisegno();
    EXPECT_TRUE(Database.DisegnoModificato);
    EXPECT_EQ(utente.Finestre.size(), 1);

    Database.NomeDisegnoCorrente = file;
    SalvaDisegno();
    EXPECT_FALSE(Database.DisegnoModificato);
}

TEST_F(ScritturaDXF, AnAutomaticSaveLeavesTheDrawingUnsaved)
{
    DisegnaOgniGenere();
    const QStringList prima = Descrivi(Database.ListaEntita);
    Database.DisegnoModificato = true;
    SalvaAutomaticamente();
    EXPECT_TRUE(Database.DisegnoModificato);
    // The automatic save must not give the drawing its own file name either, or a later save would
    // go there instead of asking for one.
    EXPECT_EQ(Database.NomeDisegnoCorrente, "");
    ASSERT_TRUE(LeggiDXF(Programma.CartellaProgramma + "CAD~AUTO.SAV"));
    EXPECT_EQ(Descrivi(Database.ListaEntita), prima);
}

TEST_F(ScritturaDXF, AConfigurationIsStoredOnceUnderItsName)
{
    const FormatoDXF formato{.Layer = FormatoLayer::Numerico, .AcadVer = 12};
    EXPECT_EQ(LeggiConfigurazione(0), FormatoDXF{});
    // The shipped profiles take positions 0 to 8, so the first one registered gets 9. The next
    // call finds the same name despite its case and the spaces around it, replaces the stored
    // format and returns 9 again.
    EXPECT_EQ(*RegistraConfigurazione("Catasto", {}), 9);
    EXPECT_EQ(*RegistraConfigurazione(" CATASTO ", formato), 9);
    EXPECT_EQ(LeggiConfigurazione(UltimaConfigurazione()), formato);
    // The stored entry does not quote: a name with its separator is refused, not stored as another one.
    const Risultato<int> separato = RegistraConfigurazione("Ca§tasto", {});
    ASSERT_FALSE(separato);
    EXPECT_EQ(separato.Motivo(), "Nome con carattere \"§\" non ammesso");
    EXPECT_EQ(NomiConfigurazioni().size(), 10);
    EXPECT_EQ(LeggiConfigurazione(9), formato);
}

TEST_F(ScritturaDXF, EveryProfileReadsInOtherProgramsAndTheProgramsOwnComesBackWhole)
{
    DisegnaOgniGenere();
    const int foglio = CreaEntitaAttributo({}, {.Testo = "Fg. 12", .Punto = Utm(2, 2)}, {TipoTesto::Multilinea});
    Database.ListaEntita.Modifica(foglio).FattoreLarghezza = 0.75;
    // As Esplodi leaves an attribute of a reference: other programs drop an ATTRIB that follows no INSERT.
    CreaEntitaAttributo({}, {.Testo = "Merlot", .Punto = Utm(3, 2)}, {TipoTesto::Attributo, "VITIGNO"});
    // A polyline drawn as a curve through its frame.
    Database.ListaEntita.Modifica(CreaPolilinea({}, Quadrato(20, 30))).FattoreLarghezza = 1;
    // As another program's drawing leaves them: a line by block, and the block of a second paper layout.
    CreaEntitaLinea({.TipoLinea = DaBlocco}, Utm(0, 1), Utm(1, 2));
    AggiungiDefinizioneBlocco({.Nome = "*Paper_Space0"});
    Database.ListaBlocchi.Aggiungi(
        {.TipoEntita = Genere::Linea, .Identificativo = AssegnaIdentificativo(), .P2 = {1, 1, 0}});
    const QStringList prima = Descrivi(Database.ListaEntita);
    QStringList argomenti;
    QStringList attesi;
    // Each turn adds two arguments, the path and whose profile it is, which the script takes in
    // pairs; that is why the path just added is the last but one. The expected answers grow in the
    // same order.
    for (int profilo = 0; profilo < NomiConfigurazioni().size(); ++profilo) {
        const FormatoDXF formato = LeggiConfigurazione(profilo);
        argomenti << cartella.Percorso(QString::number(profilo) + ".dxf")
                  << (PerAltriProgrammi(formato) ? "altrui" : "proprio");
        ASSERT_TRUE(ScriviDXF(argomenti[argomenti.size() - 2], {.Formato = formato}));
        // For other programs an attribute without its reference is a definition; the program's own keeps it so.
        attesi << (PerAltriProgrammi(formato) ? "True True" : "False True");
    }
    EXPECT_EQ(EseguiPython(R"(
import ezdxf, subprocess, sys
for file, chi in zip(sys.argv[1::2], sys.argv[2::2]):
    esito = subprocess.run(['ogrinfo', '-al', '-so', file], capture_output=True, text=True)
    assert esito.returncode == 0 and 'ERROR' not in esito.stdout + esito.stderr, (file, esito.stderr)
    doc = ezdxf.readfile(file)
    esame = doc.audit()
    assert not esame.errors, (file, [e.message for e in esame.errors])
    # The program's own profile keeps kinds that only it reads, which the audit leaves out of its copy.
    assert chi == 'proprio' or not esame.fixes, (file, [e.message for e in esame.fixes])
    testi = {e.dxftype() + ' ' + e.dxf.text for e in doc.modelspace().query('TEXT MTEXT ATTRIB')}
    definizioni = {e.dxf.tag + ' ' + e.dxf.text for e in doc.modelspace().query('ATTDEF')}
    print('VITIGNO Merlot' in definizioni, 'MTEXT Fg. 12' in testi or 'TEXT Fg. 12' in testi))",
                           argomenti),
              attesi.join('\n'));
    // Nor does the program count any value that it wrote itself as not read, in any profile: the second paper layout
    // alone is counted, as another program left it.
    for (int i = 0; i < argomenti.size(); i += 2) {
        // Parses the file without touching the drawing, which is still the original one when it is
        // saved and compared further down.
        TralasciatiDXF persi = AnalizzaDXF(cartella.Leggi(QFileInfo(argomenti[i]).fileName())).Tralasciati;
        persi.Layout.clear();
        EXPECT_TRUE(persi.Vuoto()) << argomenti[i].toStdString() << ' ' << persi.Variabili.size() << ' '
                                   << std::ranges::count_if(persi.Proprieta, [](int n) { return n > 0; });
    }
    ASSERT_TRUE(ScriviDXF(file, {}));
    ASSERT_TRUE(LeggiDXF(file));
    EXPECT_EQ(Descrivi(Database.ListaEntita), prima);
    // The width factor is not part of a row of Descrivi, so the multiline text is looked up and
    // its value compared on its own.
    const auto multilinea = std::ranges::find_if(Database.ListaEntita, [](const InfoEntita& r) {
        return r.TipoEntita == Genere::Testo && r.SottoTipo == TipoTesto::Multilinea;
    });
    ASSERT_NE(multilinea, Database.ListaEntita.end());
    EXPECT_EQ(multilinea->FattoreLarghezza, 0.75);
}

TEST_F(ScritturaDXF, AFillThatTheProfileDoesNotWriteIsCounted)
{
    CreaTestaEntita(Genere::Tratteggio, {}, {.Modello = RiempimentoSolido});
    for (const std::vector<Punto3D> angoli = Quadrato(0, 3); const int i : {0, 1, 2, 3})
        CreaVerticeEntita(Genere::Tratteggio, {}, angoli[i], angoli[i + 1]);
    CreaArea({}, {.Modello = RiempimentoSolido}, Quadrato(10, 20));
    CreaArea({}, {.Modello = 0}, Quadrato(30, 40));
    CreaArea({}, {.Modello = RiempimentoNessuno}, Quadrato(50, 60));
    // Every shipped profile for other programs writes patterns as their strokes, and no solid fill.
    for (int profilo = 0; profilo < NomiConfigurazioni().size(); ++profilo) {
        // The profiles for other programs lose two fills: the solid hatch and the area with a
        // solid fill. The patterned area is not counted because its strokes are written, nor is
        // the one without a fill.
        const FormatoDXF formato = LeggiConfigurazione(profilo);
        EXPECT_EQ(EntitaTralasciateNelFormato({.Formato = formato}).Riempimenti, PerAltriProgrammi(formato) ? 2 : 0)
            << profilo;
    }
    // Dropping hatches loses one fill, the solid hatch. Writing the areas as lines as well adds
    // the solid and the patterned area, which makes three. Leaving out the areas alone gives those
    // two, as the fourth area has no fill to lose.
    const struct {
        FormatoDXF Formato;
        int Riempimenti;
    } casi[] = {
        {{}, 0},
        {{.Tratteggi = FormatoTratteggio::Nessuno}, 1},
        {{.Tratteggi = FormatoTratteggio::Nessuno, .Area = FormatoArea::Linea}, 3},
        {{.Area = FormatoArea::Nessuno}, 2},
    };
    for (const auto& caso : casi)
        EXPECT_EQ(EntitaTralasciateNelFormato({.Formato = caso.Formato}).Riempimenti, caso.Riempimenti);
}

// A profile of the 256 colours writes a colour beyond them as the nearest one: each entity and layer so written is
// counted, by every profile, and none of a colour that the palette holds or of one by layer or by block, nor a block's
// definition, whose record gives the file no colour.
TEST_F(ScritturaDXF, AColourThatTheProfileRoundsToThePaletteIsCounted)
{
    const QString pozzo = cartella.Scrivi("pozzo.dxf", "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0.1234567\n20\n0\n"
                                                       "11\n10.7654321\n21\n0.5\n0\nENDSEC\n0\nEOF\n");
    ASSERT_TRUE(LeggiDXF(pozzo, {.Modo = ModoLettura::Blocco, .NomeBlocco = "POZZO"}));
    Database.ListaLayer.Modifica(0).ValoreColore = ColoreRgb(10, 200, 30);
    AggiungiLayer({.Nome = "ROSSO", .ValoreColore = ColoreDaIndice(1)});
    CreaEntitaLinea({.Tinta = ColoreRgb(200, 100, 50)}, Utm(0, 0), Utm(1, 1));
    CreaEntitaCerchioRaggio({.Tinta = ColoreDaIndice(30)}, Utm(5, 5), 2);
    CreaEntitaTesto({.Tinta = DaBlocco}, {.Testo = "Pozzo", .Punto = Utm(1, 1)});
    CreaEntitaPunto({}, Utm(3, 4));
    for (int profilo = 0; profilo < NomiConfigurazioni().size(); ++profilo) {
        const FormatoDXF formato = LeggiConfigurazione(profilo);
        // The two counted are layer 0 and the line, whose colours are outside the palette. The red
        // layer and the circle have colours of the palette, and the text takes its colour by
        // block.
        EXPECT_EQ(EntitaTralasciateNelFormato({.Formato = formato}).Colori,
                  formato.Colori == FormatoColori::Indice ? 2 : 0)
            << profilo;
    }
    // With entities alone no layer table is written, so layer 0 drops out of the count and the
    // line remains.
    EXPECT_EQ(EntitaTralasciateNelFormato({.SoloEntita = true, .Formato = {.Colori = FormatoColori::Indice}}).Colori,
              1);
    EXPECT_EQ(EntitaTralasciateNelFormato({.Formato = {.Colori = FormatoColori::Completo}}).Colori, 0);

    AvvisaDelleEntitaTralasciate({.Formato = LeggiConfigurazione(8)});
    EXPECT_THAT(utente.Righe.join('\n').toStdString(),
                HasSubstr("Colori scritti come il più vicino dei 256 nel formato scelto: 2"));
}

TEST_F(ScritturaDXF, AHiddenAttributeStaysHiddenForOtherProgramsAndALetterBeyondTheFirstPlaneComesBack)
{
    // As Esplodi leaves the attributes of a reference: a hidden one would be a text that other programs show.
    CreaEntitaAttributo({}, {.Testo = "1987", .Punto = Utm(1, 1)}, {TipoTesto::Attributo, "ANNO", {}, 1});
    CreaEntitaAttributo({}, {.Testo = "Merlot", .Punto = Utm(1, 2)}, {TipoTesto::Attributo, "VITIGNO"});
    CreaEntitaTesto({}, {.Testo = "Vigna 𝔸", .Punto = Utm(2, 2)});
    // It spoils no code page for the other letters, which other programs then read whole.
    CreaEntitaTesto({}, {.Testo = "Поле", .Punto = Utm(2, 3)});
    QStringList argomenti;
    QStringList attesi;
    // Runs one step past the last profile on purpose, for the extra format built in the body.
    for (int profilo = 0; profilo <= NomiConfigurazioni().size(); ++profilo) {
        // Beyond the shipped profiles, one of a version whose files are UTF-8.
        const FormatoDXF formato =
            profilo < NomiConfigurazioni().size() ? LeggiConfigurazione(profilo) : FormatoDXF{.AcadVer = 10};
        const bool altrui = PerAltriProgrammi(formato);
        argomenti << cartella.Percorso(QString::number(profilo) + ".dxf");
        ASSERT_TRUE(ScriviDXF(argomenti.last(), {.Formato = formato}));
        // Of the two attributes just the hidden one is counted as lost for other programs; the
        // visible one reaches them as a definition.
        EXPECT_EQ(EntitaTralasciateNelFormato({.Formato = formato}).Attributi, altrui ? 1 : 0);
        // ezdxf drops an ATTRIB that follows no INSERT, as only this program's own profile writes one; the others write
        // a definition.
        attesi << (altrui ? "False True True True" : "False False True False");
    }
    // ezdxf reads the letter itself from a UTF-8 file, and from the others the pair of UTF-16 units that stands for it.
    EXPECT_EQ(EseguiPython(R"(
import ezdxf, sys
from ezdxf import recover
for file in sys.argv[1:]:
    doc = ezdxf.readfile(file)
    if doc.dxfversion < 'AC1021':
        doc, esame = recover.readfile(file)
    testi = [t.dxf.text.encode('utf-16', 'surrogatepass').decode('utf-16')
             for t in doc.modelspace().query('TEXT ATTRIB ATTDEF')]
    print('1987' in testi, 'Merlot' in testi, 'Vigna \U0001d538' in testi,
          'Поле' in [t.dxf.text for t in ezdxf.readfile(file).modelspace().query('TEXT')]))",
                           argomenti),
              attesi.join('\n'));
    // The program's own keeps them all.
    ASSERT_TRUE(LeggiDXF(argomenti.first()));
    ASSERT_EQ(Database.ListaEntita.Conta(), 4);
    EXPECT_EQ(Database.ListaEntita[0].Opzioni, 1);
    EXPECT_EQ(Database.ListaEntita[2].Contenuto, "Vigna 𝔸");
}

TEST_F(ScritturaDXF, ASaveOverAFileReadInPartAsksAndTheDefaultKeepsTheFile)
{
    // The reader does not take in the SPLINE, so the drawing holds less than its file. A plain
    // save would destroy the curve for good, hence the question that the rest of the test answers
    // in each way.
    cartella.Scrivi("disegno.dxf", "0\nSECTION\n2\nENTITIES\n0\nSPLINE\n0\nLINE\n0\nENDSEC\n0\nEOF\n");
    const QByteArray originale = cartella.Leggi("disegno.dxf");
    ApriImportaDisegno(file, true);
    ASSERT_EQ(Database.FileLettoInParte, file);
    Database.DisegnoModificato = true;

    utente.Risposte = {Risposta::Annulla};
    SalvaDisegno();
    EXPECT_EQ(utente.Righe.last(), "- Annullato -");
    {
        // The default answer: Save as, under a name beside it that is free.
        utente.Risposte = {Risposta::Si};
        // Answers the file dialog that the reply Si opens. The suggested name must be a new one
        // beside the original, and cancelling there must leave both the file and the modified mark
        // as they were.
        const RisposteModali risposte{[](const Operatore& finestra) {
            EXPECT_TRUE(finestra.Trova<QLineEdit>("NomeF")->text().endsWith("/disegno_1.dxf"));
            finestra.Premi("Annulla");
        }};
        SalvaDisegno();
    }
    ASSERT_TRUE(utente.Risposte.empty());
    EXPECT_EQ(cartella.Leggi("disegno.dxf"), originale);
    EXPECT_TRUE(Database.DisegnoModificato);

    // The automatic save asks too, where it would write over the file.
    Database.FileLettoInParte = Programma.CartellaProgramma + "CAD~AUTO.SAV";
    utente.Risposte = {Risposta::Si};
    SalvaAutomaticamente();
    EXPECT_FALSE(EsisteFile(Database.FileLettoInParte));
    Database.FileLettoInParte = file;

    // No is the answer that writes over the file. After it the path is no longer remembered as
    // read in part, so the next save runs without a reply prepared.
    utente.Risposte = {Risposta::No};
    SalvaDisegno();
    EXPECT_NE(cartella.Leggi("disegno.dxf"), originale);
    EXPECT_EQ(Database.FileLettoInParte, "");
    SalvaDisegno(); // asks no more: the file is the program's own now
    EXPECT_FALSE(Database.DisegnoModificato);
}

TEST_F(ScritturaDXF, SavesOfTheProgramNeverRoundToTheDisplayedPrecision)
{
    // The displayed precision can raise the decimals of a save but not lower them below three: 6
    // gives 6, and 0 gives 3.
    Impostazioni.DecimaliCoordinate = 6;
    EXPECT_EQ(DecimaliSalvataggio(), 6);
    Impostazioni.DecimaliCoordinate = 0;
    EXPECT_EQ(DecimaliSalvataggio(), 3);
    CreaEntitaLinea({}, Utm(0.127, 0.5), Utm(30.25, 40.004));
    Database.NomeDisegnoCorrente = file;
    SalvaDisegno();
    SalvaAutomaticamente();
    for (const QString& salvato : {file, Programma.CartellaProgramma + "CAD~AUTO.SAV"}) {
        ASSERT_TRUE(LeggiDXF(salvato));
        EXPECT_NEAR(Database.ListaEntita[0].P1.X, 500'000.127, 1e-9) << salvato.toStdString();
        EXPECT_NEAR(Database.ListaEntita[0].P2.Y, 5'000'040.004, 1e-9) << salvato.toStdString();
    }
}

/// Another program's coordinates keep every decimal that they came with, up to the nine that Save as offers: Save, the
/// automatic save and the first choice of Save as never round them to the three of the program's own, and a drawing
/// that holds no such file goes back to those.
TEST_F(ScritturaDXF, SavesKeepTheDecimalsOfTheFilesRead)
{
    const auto conLinea = [&](const char* nome, const char* x, const char* y) {
        return cartella.Scrivi(nome, QByteArray("0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n") + x + "\n20\n" + y +
                                         "\n11\n500030.25\n21\n5000040\n0\nENDSEC\n0\nEOF\n");
    };
    struct Caso {
        const char* X;
        const char* Y;
        int Decimali;
    };
    // The number expected is the most decimals found in the coordinates, with a cap of nine: the
    // 13 of 0.0116621447931 give 9. A value such as 1.06581410364e-14 is rounding noise near zero
    // and does not count, which leaves the 2 of 500000.12.
    for (const Caso caso : {Caso{"500000.1234567", "5000000.5", 7}, Caso{"0.0116621447931", "-5.4381", 9},
                            Caso{"500000.12", "1.06581410364e-14", 2}, Caso{"312345.123456789", "7123456.987654321", 9},
                            Caso{"312345.5", "7123456.98765432", 8}}) {
        const QString letto = conLinea("letto.dxf", caso.X, caso.Y);
        ASSERT_TRUE(LeggiDXF(letto));
        Database.NomeDisegnoCorrente = letto;
        EXPECT_EQ(Database.DecimaliLetti, caso.Decimali) << caso.X;
        EXPECT_EQ(DecimaliSalvataggio(), std::max({caso.Decimali, Impostazioni.DecimaliCoordinate, 3}));
        SalvaDisegno();
        SalvaAutomaticamente();
        for (const QString& salvato : {letto, Programma.CartellaProgramma + "CAD~AUTO.SAV"}) {
            ASSERT_TRUE(LeggiDXF(salvato));
            // Within half a unit of the ninth decimal, as nine decimals keep any value.
            EXPECT_NEAR(Database.ListaEntita[0].P1.X, *LeggiReale(caso.X), 5e-10) << salvato.toStdString();
            EXPECT_NEAR(Database.ListaEntita[0].P1.Y, *LeggiReale(caso.Y), 5e-10) << salvato.toStdString();
        }
    }
    ASSERT_TRUE(LeggiDXF(conLinea("tondo.dxf", "500000.5", "5000000")));
    // The first point has one decimal, but the other end of the line is at 500030.25, which gives
    // 2. The nine of an earlier file must not linger.
    EXPECT_EQ(Database.DecimaliLetti, 2);
}

/// An angle read from another program's file comes back in the digits that it was given, for an arc, a text and a
/// reference alike, while an angle that no short number of degrees gives keeps every digit that it needs.
TEST_F(ScritturaDXF, AnAngleReadComesBackAsTheFileSpeltIt)
{
    for (const char* gradi : {"30", "45.5", "12.345678", "359.9999", "-73.25"}) {
        const QByteArray g(gradi);
        const QString letto =
            cartella.Scrivi("angoli.dxf", "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nB\n10\n0\n20\n0\n0\nENDBLK\n0\nENDSEC\n"
                                          "0\nSECTION\n2\nENTITIES\n0\nINSERT\n2\nB\n10\n612370\n20\n4987670\n50\n" +
                                              g + "\n0\nTEXT\n10\n612350\n20\n4987670\n40\n2.5\n1\nPozzo\n50\n" + g +
                                              "\n0\nARC\n10\n612360\n20\n4987660\n40\n3\n50\n" + g +
                                              "\n51\n359.5\n0\nENDSEC\n0\nEOF\n");
        ASSERT_TRUE(LeggiDXF(letto));
        const std::string testo = Scritto({});
        std::size_t volte = 0;
        // Counts the places where code 50 has the same spelling as in the file. Three are
        // expected: the reference, the text and the start of the arc, whose end angle has code 51
        // and is not counted.
        for (std::size_t i = testo.find("|50|" + g.toStdString() + "|"); i != std::string::npos;
             i = testo.find("|50|" + g.toStdString() + "|", i + 1))
            ++volte;
        EXPECT_EQ(volte, 3u) << gradi << "\n" << testo;
    }
    // Angles are held in radians, and 1 radian is 57.29577951308232 degrees, which no short number
    // gives. The comparison is exact, so every digit needed to get the same double back must be in
    // the file.
    Database.ListaEntita.Modifica(0).Angolo1 = 1.0;
    ASSERT_TRUE(ScriviDXF(file, {}));
    ASSERT_TRUE(LeggiDXF(file));
    EXPECT_EQ(Database.ListaEntita[0].Angolo1, 1.0);
}

} // namespace
} // namespace korvine
