/*
 * Feeds small track files and drawings, built as text in memory, through the code that turns them
 * into one list of lines and then into drawn faces. Pt, Traccia, Dxf and Righe build the input,
 * and Passate reads the pass numbers back out of a list. The tests follow the data: file names
 * first, then conversion of one drawing, renumbering across files, the combined list, and last the
 * faces in the drawing database. A ContatoriLavorazione passed from call to call carries the
 * numbering on, so the order of calls decides the numbers expected.
 */
#include "farm/server/Lavorazioni.h"

#include "cad/core/Database.h"
#include "cad/core/Programma.h"
#include "cad/core/Tabelle.h"
#include "cad/drawingfiles/LetturaDXF.h"
#include "cad/drawingfiles/ScritturaDXF.h"
#include "cad/entities/Linee.h"
#include "farm/server/DisegnoLavorazioni.h"
#include "platform/Conversioni.h"
#include "platform/Esito.h"
#include "platform/Format.h"
#include "platform/Tentativi.h"
#include "support/ProvaDisegno.h"

namespace korvine {
namespace {

/// A track point at (x, y) of pass `passata`, with half-widths 1 and 2.
QString Pt(double x, double y, int passata, const char* larghezze = "1;2")
{
    // Split at §, the pass is field 9 and the half-widths are field 11; the empty fields between
    // hold those places, so their count matters.
    return Format("PT=%s§%s§0§§§§§§§%d§§%s", TestoReale(x), TestoReale(y), passata, larghezze);
}

// A track of two passes of two points, one at y and one 3 above it. They are numbered 7 and 9 so
// that a list numbered from 1 shows that renumbering took place.
QStringList Traccia(double area, double y)
{
    // The area done is the one header value that varies, so a sum over several tracks can be told
    // from a copy of one.
    return {"PERIM=10",   "AREATOT=5",     "AREADONE=" + TestoReale(area),
            "UTMZONE=32", "[POINTS]",      Pt(0, y, 7),
            Pt(5, y, 7),  Pt(5, y + 3, 9), Pt(0, y + 3, 9)};
}

/// The DXF group pairs, one a line.
QByteArray Dxf(const QStringList& entita)
{
    return (QStringList{"0", "SECTION", "2", "HEADER", "0", "ENDSEC", "0", "SECTION", "2", "ENTITIES"} + entita +
            QStringList{"0", "ENDSEC", "0", "EOF", ""})
        .join("\r\n")
        .toUtf8();
}

// The last line gets no line end of its own.
QByteArray Righe(const QStringList& righe)
{
    return righe.join("\r\n").toUtf8();
}

// The pass numbers of the PT lines in list order, as text; other lines are skipped.
QStringList Passate(const QStringList& elenco)
{
    QStringList passate;
    for (const QString& riga : elenco)
        if (riga.startsWith("PT="))
            passate << riga.split(u'§').value(9);
    return passate;
}

TEST(Lavorazioni, OnlyTheMachinesNamesAreWorkFiles)
{
    // B goes with TRK, A and C with DXF, and the extension may be in either case.
    for (const char* buono : {"M1_x_B_20240501.TRK", "M1_x_A_20240501.dxf", "M1_ x _C_20240501.DXF"})
        EXPECT_TRUE(NomeFileLavorazioneValido(buono)) << buono;
    // Each name breaks the pattern in one place: letter and extension that do not match, dots in
    // the date, an unknown letter, an empty part, a part too many, or no extension. The characters
    // | and § are refused too, being the separators of the list's own lines.
    for (const char* cattivo : {"M1_x_B_20240501.DXF", "M1_x_A_20240501.TRK", "M1_x_B_2024.05.TRK", "M1_x_D_1.TRK",
                                "M1__B_20240501.TRK", "M1_x_B_1_2.TRK", "M1_x|_B_1.TRK", "M1_§_B_1.TRK", "M1_x_B"})
        EXPECT_FALSE(NomeFileLavorazioneValido(cattivo)) << cattivo;
    EXPECT_EQ(CodiceMacchinaLavorazione("M1_x_B_20240501.TRK"), "M1");
    // A letter after the digits is not part of the date.
    EXPECT_EQ(DataLavorazione("M1_x_B_20240501a.TRK"), "20240501");
}

TEST(Lavorazioni, DrawingsBecomeLinesPointsTextsAndPolylines)
{
    QStringList elenco;
    ContatoriLavorazione contatori;
    // The input has no z groups, so each z comes out as 0. Flag 70 = 1 closes the polyline, which
    // the list shows by repeating the first vertex at the end: two vertices give three lines.
    const TralasciatiDXF nulla = ConvertiDXFLavorazione(
        "M1_x_A_1", Dxf({"0",  "LINE", "8",    "0",  "10",     "1",        "20", "2",  "11",    "3.5",    "21",
                         "4",  "0",    "TEXT", "10", "5",      "20",       "6",  "1",  "Pozzo", "0",      "POINT",
                         "10", "7",    "20",   "0",  "0",      "POLYLINE", "70", "1",  "0",     "VERTEX", "10",
                         "0",  "20",   "0",    "0",  "VERTEX", "10",       "9",  "20", "0",     "0",      "SEQEND"}),
        elenco, contatori);
    EXPECT_EQ(elenco, QStringList({"LINE=M1_x_A_1|A|1|2|0|3.5|4|0", "TEXT=M1_x_A_1|A|5|6|0|Pozzo",
                                   "POINT=M1_x_A_1|A|7|0|0", "POLYLINE=M1_x_A_1|A|0|0|0|1",
                                   "POLYLINE=M1_x_A_1|A|9|0|0|1", "POLYLINE=M1_x_A_1|A|0|0|0|1"}));
    EXPECT_TRUE(nulla.Vuoto());
    EXPECT_TRUE(AvvisoNonLetti("M1_x_A_1.DXF", nulla).isEmpty());

    // In a contour file each run of points is a polyline, numbered on across the files of one import.
    elenco.clear();
    // The counter stands at 1 after the drawing above, so points 1 and 2 become polyline 2. The
    // LINE ends that run, and the two points after it become polyline 3. Missing coordinates count
    // as 0.
    ConvertiDXFLavorazione(
        "M1_x_C_1",
        Dxf({"0", "POINT", "10", "1", "0", "POINT", "10", "2", "0", "LINE", "0", "POINT", "10", "3", "0", "POINT"}),
        elenco, contatori);
    EXPECT_EQ(elenco,
              QStringList({"POLYLINE=M1_x_C_1|C|1|0|0|2", "POLYLINE=M1_x_C_1|C|2|0|0|2", "LINE=M1_x_C_1|C|0|0|0|0|0|0",
                           "POLYLINE=M1_x_C_1|C|3|0|0|3", "POLYLINE=M1_x_C_1|C|0|0|0|3"}));
    // A bad number, or a file cut short, is the drawing reader's error.
    for (const QByteArray& cattivo :
         {Dxf({"0", "POINT", "10", "1,5", "0", "LINE"}), Dxf({"0", "LINE", "10", "1"}).chopped(20)})
        EXPECT_THROW(ConvertiDXFLavorazione("M1_x_A_1", cattivo, elenco, contatori), Errore) << cattivo.data();
}

// Another maker's field map: the boundary a closed light polyline, a pump's well a circle, texts with the escapes of
// their letters, and a title in paper space.
TEST(Lavorazioni, AFieldsBoundaryOfEitherFormComesAndWhatTheListCannotHoldIsCounted)
{
    QStringList elenco;
    // Starting at 4 makes the boundary polyline 5, which shows that light polylines use the same
    // counter.
    ContatoriLavorazione contatori{.Polilinee = 4};
    const TralasciatiDXF tralasciati = ConvertiDXFLavorazione(
        "M1_x_A_1",
        Dxf({"0",  "LWPOLYLINE", "8",  "CONFINE", "90", "4",        "70", "1",
             "10", "500000.5",   "20", "-10",     "10", "500100",   "20", "-10",
             "10", "500100",     "20", "20",      "10", "500000.5", "20", "20",
             "0",  "CIRCLE",     "10", "500050",  "20", "5",        "40", "2",
             "0",  "TEXT",       "10", "500050",  "20", "5",        "1",  "Pompa \\U+014C nord",
             "0",  "TEXT",       "10", "1",       "20", "1",        "1",  "\\U+0421\\U+0435\\U+0432\\U+0435\\U+0440",
             "0",  "TEXT",       "67", "1",       "10", "0",        "20", "0",
             "1",  "Titolo"}),
        elenco, contatori);
    // Four corners give five lines, since the closed boundary returns to its first corner.
    EXPECT_EQ(elenco, QStringList({"POLYLINE=M1_x_A_1|A|500000.5|-10|0|5", "POLYLINE=M1_x_A_1|A|500100|-10|0|5",
                                   "POLYLINE=M1_x_A_1|A|500100|20|0|5", "POLYLINE=M1_x_A_1|A|500000.5|20|0|5",
                                   "POLYLINE=M1_x_A_1|A|500000.5|-10|0|5", "TEXT=M1_x_A_1|A|500050|5|0|Pompa Ō nord",
                                   "TEXT=M1_x_A_1|A|1|1|0|Север"}));
    // The title in paper space is not counted here with the circle; it goes into Layout.
    EXPECT_EQ(tralasciati.Entita, TralasciatiDXF::Conteggi({{"CIRCLE", 1}}));
    EXPECT_EQ(tralasciati.Layout.size(), 1u);
    const QString avviso = AvvisoNonLetti("M1_x_A_1.DXF", tralasciati);
    EXPECT_TRUE(avviso.startsWith("M1_x_A_1.DXF:")) << avviso.toStdString();
    EXPECT_TRUE(avviso.contains("1 CIRCLE")) << avviso.toStdString();

    // The combined list names each drawing that lost something, once.
    QStringList nonLetti;
    // The second drawing holds just a LINE, which the list can take, so it must add no notice.
    CombinaLavorazioni({{"M1_x_A_1.DXF", Dxf({"0", "CIRCLE", "40", "1", "0", "ARC", "40", "1"})},
                        {"M1_x_A_2.DXF", Dxf({"0", "LINE"})}},
                       nonLetti);
    ASSERT_EQ(nonLetti.size(), 1);
    // The kinds come in alphabetical order, not in the order of the file, where the circle is
    // first.
    EXPECT_TRUE(nonLetti[0].contains("1 ARC, 1 CIRCLE")) << nonLetti[0].toStdString();
}

// A number left empty in a drawing, which the old scan took as 0 and so put a point on the equator, or a bad number in
// one track of several: the refusal names the file and the line.
TEST(Lavorazioni, ANumberLeftEmptyIsRefusedNamingTheFileAndTheLine)
{
    const std::pair<FileLavorazione, const char*> casi[] = {
        {{"M1_x_A_2.DXF", Dxf({"0", "POINT", "10", "166150", "20", "", "30", "0"})},
         "M1_x_A_2.DXF\nRiga 16: \"\" non è un numero valido"},
        {{"M1_x_B_2.TRK", Righe({"PERIM=1", "AREADONE=molta", "[POINTS]"})}, "M1_x_B_2.TRK\n"},
    };
    for (const auto& [file, motivo] : casi) {
        QStringList nonLetti;
        // A good track goes first, so the name in the reason has to be that of the file that
        // failed and not simply the first one.
        const Esito esito = Tenta([&] {
            CombinaLavorazioni({{"M1_x_B_1.TRK", Righe(Traccia(1, 0))}, file}, nonLetti);
        });
        EXPECT_TRUE(esito.Motivo().startsWith(motivo))
            << file.Nome.toStdString() << ": " << esito.Motivo().toStdString();
    }
}

TEST(Lavorazioni, PassesAreNumberedOnAcrossTheFiles)
{
    QStringList elenco;
    ContatoriLavorazione contatori;
    // Pass 7 becomes 1 and 9 becomes 2, while -1 is kept as it is and uses up no number.
    AccodaLavorazione(
        {"AREADONE=1", Pt(0, 0, 7), Pt(1, 0, 7), "LINE=a|A|0|0|0|1|1|0", Pt(2, 0, 9), Pt(3, 0, 9), Pt(4, 0, -1)},
        elenco, contatori);
    // A pass of one point still stands apart from the next file's first pass.
    AccodaLavorazione({Pt(5, 0, 9), Pt(6, 0, 1), "POLYLINE=a|C|0|0|0|5", "POLYLINE=a|C|1|0|0|5"}, elenco, contatori);
    // The second file's pass 9 becomes 3, not 2: equal numbers in different files are different
    // passes.
    EXPECT_EQ(Passate(elenco), QStringList({"1", "1", "2", "2", "-1", "3", "4"}));
    // Both lines carried number 5, so they stay one polyline under one new number.
    EXPECT_EQ(elenco.filter("POLYLINE"), QStringList({"POLYLINE=a|C|0|0|0|1", "POLYLINE=a|C|1|0|0|1"}));
    // A short polyline line gets the fields up to its number.
    AccodaLavorazione({"POLYLINE=a|C|2"}, elenco, contatori);
    EXPECT_EQ(elenco.last(), "POLYLINE=a|C|2|||2");
    // A LINE already in the list given to AccodaLavorazione is not carried over.
    EXPECT_FALSE(std::ranges::any_of(elenco, [](const QString& riga) { return riga.startsWith("LINE="); }));
    for (const char* cattiva : {"PT=1§2§3§§§§§§§x", "PT=1,5§2§3§§§§§§§1", "PT=est§2§3§§§§§§§1", "PT=1§nord§3§§§§§§§1"})
        EXPECT_THROW(AccodaLavorazione({cattiva}, elenco, contatori), Errore) << cattiva;
}

TEST(Lavorazioni, TheCombinedListSumsTheAreasAndHoldsEachPointOnce)
{
    const QByteArray dxf = Dxf({"0", "LINE", "10", "1", "0", "POINT"});
    QStringList nonLetti;
    const QStringList elenco = CombinaLavorazioni({{"M1_x_B_20240501.TRK", Righe(Traccia(1.5, 0))},
                                                   {"M1_x_B_20240502.TRK", Righe(Traccia(2.25, 10))},
                                                   {"M1_x_A_20240502.DXF", dxf}},
                                                  nonLetti);
    // Perimeter and areas are summed, as in 1.5 + 2.25 = 3.75, but the UTM zone stays 32.
    EXPECT_EQ(elenco.mid(0, 5), QStringList({"PERIM=20", "AREATOT=10", "AREADONE=3.75", "UTMZONE=32", "[POINTS]"}));
    EXPECT_EQ(Passate(elenco), QStringList({"1", "1", "2", "2", "3", "3", "4", "4"}));
    EXPECT_EQ(elenco.filter("[POINTS]").size(), 1);
    EXPECT_FALSE(elenco.contains("[DRAW_DXF]"));
    // Five header lines and eight points come before the drawing's lines, hence 13.
    EXPECT_EQ(elenco.mid(13), QStringList({"LINE=M1_x_A_20240502|A|1|0|0|0|0|0", "POINT=M1_x_A_20240502|A|0|0|0"}));

    // Keys are matched without their blanks and in any case, and keep how they were written.
    EXPECT_EQ(
        CombinaLavorazioni({{"M1_x_B_1.TRK", Righe({" areadone =2", "Perim=1.5", "PT =1§2§§§§§§§§4§§1;1"})}}, nonLetti),
        QStringList({"areadone=2", "Perim=1.5", "[POINTS]", "PT =1§2§§§§§§§§1§§1;1"}));
    // This marker opens a list made from drawings alone; with tracks present it is absent, as
    // checked above.
    EXPECT_EQ(CombinaLavorazioni({{"M1_x_A_1.DXF", dxf}}, nonLetti).value(0), "[DRAW_DXF]");
    EXPECT_THROW(CombinaLavorazioni({{"M1_x_B_1.TRK", "AREADONE=tanta"}}, nonLetti), Errore);
    EXPECT_TRUE(nonLetti.isEmpty());
}

using DisegnoLavorazioni = ProvaDisegno;

TEST_F(DisegnoLavorazioni, EachStepOfAPassIsAFaceAsWideAsTheImplement)
{
    // Two points make one step and three make two, so with the LINE between the passes four faces
    // are due.
    ASSERT_TRUE(DisegnaLavorazioni({"[POINTS]", Pt(0, 0, 1), Pt(10, 0, 1), "LINE=a|A|0|5|0|10|5|0", Pt(0, 9, 3),
                                    Pt(10, 9, 3, "-3;0"), Pt(20, 9, 3)}));
    std::vector<std::pair<QString, std::vector<Punto3D>>> facce;
    std::vector<Colore> colori;
    for (const Entita entita : EntitaDi(Database.ListaEntita)) {
        ASSERT_EQ(entita->TipoEntita, Genere::Faccia3D);
        auto& [layer, vertici] =
            facce.emplace_back(Database.ListaLayer[entita->IndiceLayer].Nome, std::vector<Punto3D>{});
        // The entity's sides follow one another, so their first points are the corners in order.
        for (const InfoEntita& lato : entita.Seguito())
            vertici.push_back(lato.P1);
        colori.push_back(entita->ValoreColore);
    }
    ASSERT_EQ(facce.size(), 4U);
    // A failed ASSERT leaves just this lambda, so the checks after the call still run.
    const auto in = [](const std::vector<Punto3D>& vertici, std::initializer_list<Punto2D> attesi) {
        ASSERT_EQ(vertici.size(), attesi.size());
        for (std::size_t i = 0; i < vertici.size(); ++i) {
            EXPECT_NEAR(vertici[i].X, attesi.begin()[i].X, 1e-9) << i;
            EXPECT_NEAR(vertici[i].Y, attesi.begin()[i].Y, 1e-9) << i;
        }
    };
    EXPECT_EQ(facce[0].first, "PASS");
    // Going towards +x, the first half-width lies to the left (y = 1) and the second to the right
    // (y = -2).
    in(facce[0].second, {{10, -2}, {10, 1}, {0, 1}, {0, -2}});
    EXPECT_EQ(facce[1].first, "OUTLINE");
    // A LINE has no width, so the corners coincide in pairs.
    in(facce[1].second, {{10, 5}, {10, 5}, {0, 5}, {0, 5}});
    // The start keeps the pass's first widths; the end takes the point's own.
    in(facce[2].second, {{10, 9}, {10, 12}, {0, 10}, {0, 7}});
    // At x = 10 this face starts from 10 and 7, although the one before ended there at 12 and 9.
    // The width -3 counted as 3.
    in(facce[3].second, {{20, 7}, {20, 10}, {10, 10}, {10, 7}});
    EXPECT_NE(colori[0], colori[2]);
    EXPECT_EQ(colori[1], Nero);
}

TEST_F(DisegnoLavorazioni, KeepingTheUsersDrawingDrawsNothing)
{
    CreaEntitaLinea({}, {0, 0, 0}, {1, 1, 0});
    // Marked as changed, the drawing may be replaced only after asking, and the queued answer
    // refuses.
    Database.DisegnoModificato = true;
    utente.Risposte = {Risposta::Annulla};
    EXPECT_FALSE(DisegnaLavorazioni({Pt(0, 0, 1), Pt(10, 0, 1)}));
    EXPECT_EQ(Database.ContatoreEntita, 1);
    // The good point ahead of the bad one is not drawn either.
    EXPECT_THROW(DisegnaLavorazioni({Pt(0, 0, 1), "PT=x§0§0§§§§§§§1"}), Errore);
    EXPECT_EQ(Database.ContatoreEntita, 1);
}

TEST_F(DisegnoLavorazioni, TheLargestNumbersOfAMachineFileAreSavedAndOpenAgain)
{
    const QString file = Programma.CartellaTmp + "lavorazioni.dxf";
    ASSERT_TRUE(DisegnaLavorazioni({"LINE=a|A|-1e60|5|0|10|1e60|0", Pt(0, 0, 1, "0;1e60"), Pt(1, 0, 1)}));
    ASSERT_TRUE(ScriviDXF(file, {}));
    // A new drawing, so that the two faces counted below come from the file.
    CreaDatabaseDisegno();
    EXPECT_TRUE(LeggiDXF(file));
    EXPECT_EQ(Database.ContatoreEntita, 2);
    // Beyond that a drawing file would not open again, so the machine's file is refused as a typed number is.
    for (const char* riga : {"LINE=a|A|0|5|0|10|2e60|0", "PT=2e60§0§0§§§§§§§1", "PT=0§0§0§§§§§§§1§§1;-2e60"})
        EXPECT_THROW(DisegnaLavorazioni({riga}), Errore) << riga;
}

} // namespace
} // namespace korvine
