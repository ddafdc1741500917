/*
 * Imports small DXF files into a job and checks the points, contours and triangles that come out.
 * An import case describes its drawing as a list of EntitaDxf, which Opzioni writes to the
 * temporary folder; Importa then runs on the points table that the fixture holds open, and the
 * results are read back mostly through the job's own lists. The number given to Opzioni or Importa
 * picks the variant of the import, so one drawing can give different results under two numbers. A
 * case that changes the points file or the job by other means than the open table must close that
 * table and open it again.
 */
#include "farm/points/import/ImportaDxf.h"

#include "cad/core/Database.h"
#include "cad/core/Programma.h"
#include "farm/jobs/CampiQuota.h"
#include "farm/points/RiservaLavoro.h"
#include "farm/points/import/Importatori.h"
#include "platform/File.h"
#include "platform/Percorsi.h"
#include "support/ProvaLavoro.h"

namespace korvine {
namespace {

/// An entity of a DXF file: its kind, its layer and its groups.
struct EntitaDxf {
    const char* Tipo;
    const char* Layer;
    // Codes may repeat and are written in this order, as the vertices of an LWPOLYLINE need.
    std::vector<std::pair<int, QString>> Gruppi;
};

// Twelve digits keep the millimetres of a large coordinate, where the default six would write
// 1234.5678 as 1234.57. The height has the default, enough for the small values used here.
EntitaDxf PuntoDxf(double x, double y, double z, const char* layer = "0")
{
    return {"POINT",
            layer,
            {{10, QString::number(x, 'g', 12)}, {20, QString::number(y, 'g', 12)}, {30, QString::number(z)}}};
}

EntitaDxf TestoDxf(double x, double y, const char* testo, const char* layer = "0")
{
    return {
        "TEXT", layer, {{10, QString::number(x, 'g', 12)}, {20, QString::number(y, 'g', 12)}, {40, "1"}, {1, testo}}};
}

EntitaDxf LineaDxf(Punto3D a, Punto3D b, const char* layer = "0")
{
    return {"LINE",
            layer,
            {{10, QString::number(a.X)},
             {20, QString::number(a.Y)},
             {30, QString::number(a.Z)},
             {11, QString::number(b.X)},
             {21, QString::number(b.Y)},
             {31, QString::number(b.Z)}}};
}

// A 3DFACE has four corners, in groups 10 to 13, 20 to 23 and 30 to 33. A triangle repeats its
// third corner as the fourth: for i = 3, min(3, 2) gives corner 2 again.
EntitaDxf FacciaDxf(std::array<Punto3D, 3> angoli)
{
    EntitaDxf faccia{"3DFACE", "0", {}};
    for (int i = 0; i < 4; ++i) {
        const Punto3D& angolo = angoli[std::min(i, 2)];
        faccia.Gruppi.insert(faccia.Gruppi.end(), {{10 + i, QString::number(angolo.X)},
                                                   {20 + i, QString::number(angolo.Y)},
                                                   {30 + i, QString::number(angolo.Z)}});
    }
    return faccia;
}

class ImportaDxf : public ProvaLavoro {
protected:
    ImportaDxf()
    {
        Esigi(CreaCartella(Programma.CartellaTmp));
        Esigi(m_punti.Apri(FileLavoro(FileDi::Punti)));
    }

    // Writes the drawing and returns the options that read it. The file name is the same at each
    // call, so a later call replaces the drawing of the earlier options; a case must run an import
    // before it prepares the next.
    static OpzioniImportazione Opzioni(int variante, const std::vector<EntitaDxf>& entita)
    {
        OpzioniImportazione opzioni{
            .Modo = ModoImporta::Dxf + variante, .Cartella = Programma.CartellaTmp, .NomeFile = "rilievo.dxf"};
        QStringList righe{"0", "SECTION", "2", "ENTITIES"};
        for (const EntitaDxf& e : entita) {
            righe << "0" << e.Tipo << "8" << e.Layer;
            for (const auto& [codice, valore] : e.Gruppi)
                righe << QString::number(codice) << valore;
        }
        righe << "0"
              << "ENDSEC"
              << "0"
              << "EOF";
        Esigi(ScriviRighe(opzioni.File(), righe));
        return opzioni;
    }

    // The table is closed while AggiungiPunti changes the file and then opened again, so that
    // m_punti sees the new records.
    void Aggiungi(const std::vector<PuntoLavoro>& punti)
    {
        m_punti.Chiudi();
        AggiungiPunti(punti);
        Esigi(m_punti.Apri(FileLavoro(FileDi::Punti)));
    }

    bool Importa(const OpzioniImportazione& opzioni) { return ImportaPunti(m_punti, opzioni); }
    bool Importa(int variante, const std::vector<EntitaDxf>& entita) { return Importa(Opzioni(variante, entita)); }

    // The contours as text, in stored order: the first point's name, the letter that is the value
    // of the segment's type, the second point's name. "1D2 2D3" is two segments that meet at point
    // 2.
    static QString Segmenti()
    {
        QStringList testi;
        for (const SegmentoLavoro& s : ContorniDelLavoro().LeggiOAvvisa())
            testi.append(s.A.Nome + char(s.Tipo) + s.B.Nome);
        return testi.join(u' ');
    }

    Tabella m_punti;
};

TEST(AlMillimetro, TruncatesAllButWholeMillimetres)
{
    // The cut is towards zero: -12.3456 gives -12.345. The double nearest to 1.005 lies just below
    // it, so a plain cut of its thousandfold would give 1.004; such a value must stay whole.
    for (const auto& [metri, atteso] : std::vector<std::pair<double, double>>{
             {1234.5678, 1234.567}, {1.005, 1.005}, {-12.3456, -12.345}, {-0.0019, -0.001}, {999999.999, 999999.999}})
        EXPECT_EQ(AlMillimetro(metri), atteso) << metri;
}

TEST_F(ImportaDxf, PointsMergeAtOnePlaceAndKeepTheDrawingAsItIs)
{
    // The revision of the open drawing is noted first, to show that the import leaves its entities
    // alone.
    const auto revisione = Database.ListaEntita.UltimaModifica();
    // The last two points share a place and become one, with the later height, 4. The first has
    // its X cut to 1234.567.
    ASSERT_TRUE(Importa(0, {PuntoDxf(1234.5678, 10, 1.005), PuntoDxf(20, 20, 3), PuntoDxf(20, 20, 4)}));
    const auto punti = PuntiDelLavoro().LeggiOAvvisa();
    ASSERT_EQ(punti.size(), 2);
    EXPECT_EQ(std::tuple(punti[0].Nome, punti[0].Posizione.X, punti[0].Quota(1)), std::tuple("1", 1234.567, 1.005));
    EXPECT_EQ(std::tuple(punti[1].Nome, punti[1].Quota(1)), std::tuple("2", 4));
    EXPECT_EQ(Database.ListaEntita.UltimaModifica(), revisione);
    EXPECT_EQ(InfoQuoteDelLavoro().LeggiOAvvisa().at(0).Origine, "X0");
}

TEST_F(ImportaDxf, HeightsAreStoredAtTheNearestMillimetre)
{
    // Heights are rounded, unlike the values that AlMillimetro cuts: -12.3456 becomes -12.346, not
    // -12.345.
    const std::vector<std::pair<const char*, double>> casi{
        {"54.98499999999999", 54.985}, {"-12.3456", -12.346}, {"1.005", 1.005}, {"0.0004", 0}};
    std::vector<EntitaDxf> entita;
    // Each point lies 1 m north of the one before, since points at one place would merge and leave
    // fewer than the cases.
    for (double nord = 5000000; const auto& [quota, atteso] : casi)
        entita.push_back({"POINT", "0", {{10, "500000.12345"}, {20, QString::number(nord++, 'f', 0)}, {30, quota}}});
    ASSERT_TRUE(Importa(0, entita));
    const auto punti = PuntiDelLavoro().LeggiOAvvisa();
    ASSERT_EQ(punti.size(), casi.size());
    for (std::size_t i = 0; i < casi.size(); ++i) {
        EXPECT_EQ(punti[i].Quota(1), casi[i].second) << casi[i].first;
        EXPECT_EQ(punti[i].Posizione.X, 500000.123) << casi[i].first;
    }
}

TEST_F(ImportaDxf, ANewPointHasNoSurveyedZeroInTheOtherHeightFields)
{
    Aggiungi({{.Nome = "A", .Posizione = {1, 1, 5}}});
    // The text 0.5 m from the first point gives it the height 7.5; the second point has no text
    // near it.
    OpzioniImportazione opzioni = Opzioni(6, {PuntoDxf(50, 50, 0), TestoDxf(50.5, 50, "7.5"), PuntoDxf(90, 90, 0)});
    // With this field reset, the imported heights go to QUOTA2, beside the QUOTA1 that holds the 5
    // of point A.
    opzioni.Destinazione.CampoQuota = {};
    opzioni.PuntoSenzaNum = true;
    ASSERT_TRUE(Importa(opzioni));
    const auto punti = PuntiDelLavoro().LeggiOAvvisa();
    ASSERT_EQ(punti.size(), 3);
    EXPECT_EQ(std::tuple(punti[1].Nome, punti[1].Quota(1), punti[1].Quota(2)), std::tuple("X2", QuotaMancante, 7.5));
    // Both values read as unknown, though the file holds them differently: QUOTA1 is blank, while
    // QUOTA2 holds 999999.999.
    EXPECT_EQ(std::tuple(punti[2].Quota(1), punti[2].Quota(2)), std::tuple(QuotaMancante, QuotaMancante));
    // The other field stays empty, as other programs see it too; the old point keeps its height there.
    EseguiPython(R"(import dbfread, sys
quote = [(r['NUM'], r['QUOTA1'], r['QUOTA2']) for r in dbfread.DBF(sys.argv[1])]
assert quote == [('A', 5, 999999.999), ('X2', None, 7.5), ('X3', None, 999999.999)], quote)",
                 {FileLavoro(FileDi::Punti)});
    // Where the blank is read as it stands, it is unknown, not a height of 0.
    EXPECT_FALSE(QuotaNota(QuotaDelRecord(m_punti, 1, "QUOTA1")));
    EXPECT_TRUE(EsistonoQuoteSconosciute(m_punti, "QUOTA1"));
    EXPECT_EQ(QuotaDelRecord(m_punti, 0, "QUOTA1"), 5);
}

// Layer names are matched loosely: "nOtE " serves for the notes and "Q_1" for the heights. The
// point at 15 has no text within reach, so it keeps its own height, 2, and is numbered 1.
TEST_F(ImportaDxf, NameHeightAndNoteComeFromTheTextsOfTheirLayers)
{
    // The texts of another program with codes give the letters that they show.
    ASSERT_TRUE(Importa(
        14, {TestoDxf(10.5, 10, "P7", "NOMI"), TestoDxf(10, 10.5, "105.30", "Q_1"), TestoDxf(9.5, 10, "palo", "nOtE "),
             TestoDxf(10, 9.6, "99", "QUOTE"), PuntoDxf(10, 10, 1), PuntoDxf(15, 10, 2),
             TestoDxf(20.5, 10, "P^ 8", "NOMI"), TestoDxf(19.5, 10, "pozzetto^I%%c200", "NOTE"), PuntoDxf(20, 10, 3),
             TestoDxf(30.5, 10, "P^J9", "NOMI"), TestoDxf(29.5, 10, "riga^M^Jsotto", "NOTE"), PuntoDxf(30, 10, 4)}));
    const auto punti = PuntiDelLavoro().LeggiOAvvisa();
    ASSERT_EQ(punti.size(), 4);
    EXPECT_EQ(std::tuple(punti[0].Nome, punti[0].Quota(1), punti[0].Nota), std::tuple("P7", 105.3, "palo"));
    EXPECT_EQ(std::tuple(punti[1].Nome, punti[1].Quota(1), punti[1].Nota), std::tuple("1", 2, ""));
    // In DXF text "^ " stands for a caret, "^I" for a tab, shown as a blank, and "%%c" for the
    // diameter sign; so "P^ 8" is read as "P^8".
    EXPECT_EQ(std::tuple(punti[2].Nome, punti[2].Nota), std::tuple("P^8", "pozzetto Ø200"));
    // A text of two rows is one line in the table.
    EXPECT_EQ(std::tuple(punti[3].Nome, punti[3].Nota), std::tuple("P 9", "riga sotto"));
}

TEST_F(ImportaDxf, ATextIsTakenOnceAndOnlyWithinReach)
{
    // The second point is nearer, but the first in the file takes the text; one exactly 1 m off is out of reach.
    ASSERT_TRUE(Importa(
        6, {TestoDxf(0, 0, "10"), TestoDxf(3, 1, "20"), PuntoDxf(0.8, 0, 0), PuntoDxf(0.5, 0, 0), PuntoDxf(3, 0, 0)}));
    const auto punti = PuntiDelLavoro().LeggiOAvvisa();
    ASSERT_EQ(punti.size(), 3);
    // The points left without a text get an unknown height, not the 0 of their own group 30.
    EXPECT_EQ(std::tuple(punti[0].Quota(1), punti[1].Quota(1), punti[2].Quota(1)),
              std::tuple(10, QuotaMancante, QuotaMancante));
}

TEST_F(ImportaDxf, AClosedPolylineEndsOnItsFirstPoint)
{
    // Group 70 with value 1 closes the ring. The file does not repeat the first vertex, so the
    // segment 4D1 has to come from this flag.
    const EntitaDxf anello{"LWPOLYLINE",
                           "0",
                           {{90, "4"},
                            {70, "1"},
                            {10, "0"},
                            {20, "0"},
                            {10, "10"},
                            {20, "0"},
                            {10, "10"},
                            {20, "10"},
                            {10, "0"},
                            {20, "10"}}};
    // The ring must close on point 1 whether or not double points are removed, with no fifth
    // point. CancellaDati empties the job before each run, so the numbering starts from 1 again.
    for (const bool doppi : {true, false}) {
        OpzioniImportazione opzioni = Opzioni(5, {anello});
        opzioni.Destinazione = {.CancellaDati = true, .EliminaDoppi = doppi};
        opzioni.SovrascriviContorni = true;
        ASSERT_TRUE(Importa(opzioni));
        EXPECT_EQ(NomiDeiPunti().join(u' '), "1 2 3 4");
        EXPECT_EQ(Segmenti(), "1D2 2D3 3D4 4D1");
    }
}

TEST_F(ImportaDxf, LinesBetweenNamedPointsBecomeSegmentsByTheirLayer)
{
    // The name 1 is already taken by a distant point, so the unnamed points of the drawing become
    // 2 and 3.
    Aggiungi({{.Nome = "1", .Posizione = {500, 500, 1}}});
    const std::vector<EntitaDxf> disegno{PuntoDxf(0, 0, 1),
                                         TestoDxf(0.2, 0, "A", "NOMI"),
                                         PuntoDxf(10, 0, 1),
                                         PuntoDxf(10, 10, 1),
                                         LineaDxf({0, 0, 1}, {10, 0, 1}, "C_RIVA"),
                                         LineaDxf({10, 0, 1}, {10, 10, 1}, "DISC"),
                                         LineaDxf({0, 0, 1}, {10, 10, 1}, "STRADA"),
                                         LineaDxf({0, 0.002, 1}, {10, 0, 1}, "CONT")};
    // Answers for the questions that the import asks, both yes.
    utente.Risposte = {Risposta::Si, Risposta::Si};
    ASSERT_TRUE(Importa(8, disegno));
    EXPECT_EQ(NomiDeiPunti().join(u' '), "1 A 2 3");
    // Variant 8 goes by the layer: C_RIVA gives a contour, DISC a D segment and STRADA nothing.
    // The line on CONT, which starts 2 mm away from A, adds no segment either.
    EXPECT_EQ(Segmenti(), "AC2 2D3");
    OpzioniImportazione opzioni = Opzioni(7, disegno);
    opzioni.SovrascriviContorni = true;
    ASSERT_TRUE(Importa(opzioni));
    // Variant 7 takes the same lines whatever their layer, as D segments, and replaces the
    // contours of the run before.
    EXPECT_EQ(Segmenti(), "AD2 2D3 AD3");
}

TEST_F(ImportaDxf, CrossesPairInFileOrderAndTakeTheFirstLinesHeight)
{
    // The first two lines meet at (5, 0), where the second merely ends, and the point takes the
    // first one's height, 7. The third line passes there too but finds no partner left, and the
    // last two are parallel, so one point comes out.
    ASSERT_TRUE(
        Importa(9, {LineaDxf({0, 0, 7}, {10, 0, 7}), LineaDxf({5, -5, 3}, {5, 0, 3}), LineaDxf({5, -5, 1}, {5, 5, 1}),
                    LineaDxf({20, 0, 0}, {30, 0, 0}), LineaDxf({20, 1, 0}, {30, 1, 0})}));
    const auto punti = PuntiDelLavoro().LeggiOAvvisa();
    ASSERT_EQ(punti.size(), 1);
    EXPECT_EQ(std::tuple(punti[0].Nome, punti[0].XY(), punti[0].Quota(1)), std::tuple("1", Punto2D{5, 0}, 7));
}

TEST_F(ImportaDxf, BlocksTakeTheirNameAndHeightFromTheTextsThatFollow)
{
    const EntitaDxf palo{"INSERT", "PALI", {{2, "PALO"}, {10, "1"}, {20, "2"}, {30, "3"}}};
    const EntitaDxf pozzo{"INSERT", "PALI", {{2, "POZZO"}, {10, "5"}, {20, "5"}, {30, "4"}}};
    // The order in the file matters: the first text after a block is its name and the second its
    // height, which replaces the block's own 3. No text follows the second block, so it keeps its
    // height, 4, and gets a number; the block's name becomes the note.
    ASSERT_TRUE(Importa(11, {palo, TestoDxf(1, 2, "12"), TestoDxf(1, 1, "105.30"), pozzo}));
    const auto punti = PuntiDelLavoro().LeggiOAvvisa();
    ASSERT_EQ(punti.size(), 2);
    EXPECT_EQ(std::tuple(punti[0].Nome, punti[0].Quota(1), punti[0].Nota), std::tuple("12", 105.3, "PALO"));
    EXPECT_EQ(std::tuple(punti[1].Nome, punti[1].Quota(1), punti[1].Nota), std::tuple("1", 4, "POZZO"));
}

TEST_F(ImportaDxf, AttributesGiveTheNameAndHeightThatTheyShow)
{
    // Another program's references with their attributes, whose caret codes the drawing shows as a blank, nothing
    // and a caret.
    const auto palo = [](double est, const char* nome, const char* quota) {
        // Group 1 is the value shown and group 2 the tag, NUM or Q, which tells the name from the
        // height.
        const auto attributo = [&](double nord, const char* etichetta, const char* valore) {
            return EntitaDxf{"ATTRIB",
                             "PALI",
                             {{10, QString::number(est + 0.5, 'f', 2)},
                              {20, QString::number(nord, 'f', 2)},
                              {40, "0.5"},
                              {1, valore},
                              {2, etichetta}}};
        };
        // Group 66 says that attributes follow the INSERT, and SEQEND ends them.
        return std::vector<EntitaDxf>{
            {"INSERT",
             "PALI",
             {{66, "1"}, {2, "PALO"}, {10, QString::number(est, 'f', 2)}, {20, "8123456.25"}, {30, "1"}}},
            attributo(8123456.25, "NUM", nome),
            attributo(8123455.25, "Q", quota),
            {"SEQEND", "PALI", {}}};
    };
    std::vector<EntitaDxf> entita;
    for (auto pali : {palo(402117.5, "P^I12", "101.5"), palo(402122.5, "R^ 4", "102.25^M")})
        entita.insert(entita.end(), pali.begin(), pali.end());
    ASSERT_TRUE(Importa(11, entita));
    const auto punti = PuntiDelLavoro().LeggiOAvvisa();
    ASSERT_EQ(punti.size(), 2);
    EXPECT_EQ(std::tuple(punti[0].Nome, punti[0].Quota(1)), std::tuple("P 12", 101.5));
    // "R^ 4" shows a caret, and the carriage return "^M" at the end of "102.25^M" must not spoil
    // the number.
    EXPECT_EQ(std::tuple(punti[1].Nome, punti[1].Quota(1)), std::tuple("R^4", 102.25));
}

TEST_F(ImportaDxf, FacesBecomeTrianglesOnANewJob)
{
    // A new job has no triangles file yet. The open table still belongs to the former job, so it
    // is closed and opened again on the new one.
    UsaNuovoLavoro("CAMPO1");
    m_punti.Chiudi();
    Esigi(m_punti.Apri(FileLavoro(FileDi::Punti)));
    ASSERT_FALSE(EsisteFile(FileLavoro(FileDi::Triangoli)));
    // The reserve is made before the import, while there is no triangles file, so restoring it has
    // to remove the one that the import makes.
    Risultato<RiservaLavoro> riserva = RiservaLavoro::Crea();
    ASSERT_TRUE(riserva);
    OpzioniImportazione opzioni = Opzioni(
        15, {FacciaDxf({{{0, 0, 1}, {10, 0, 2}, {0, 10, 3}}}), FacciaDxf({{{10, 0, 2.005}, {10, 10, 4}, {0, 10, 3}}})});
    // The corner at height 2.005 is 5 mm from the point at height 2, within this 0.01, so both
    // faces share point 2 and four points suffice. The triangle still keeps its own corner height,
    // 2.005.
    opzioni.Dxf.MaxDistCont = "0.01";
    ASSERT_TRUE(Importa(opzioni));
    EXPECT_EQ(NomiDeiPunti().join(u' '), "1 2 3 4");
    const auto triangoli = TriangoliDelLavoro().LeggiOAvvisa();
    ASSERT_EQ(triangoli.size(), 2);
    EXPECT_EQ(triangoli[1].Vertici[0].Nome, "2");
    EXPECT_EQ(triangoli[1].Vertici[0].Posizione.Z, 2.005);

    // The editor's Annulla takes away the table that the import made.
    m_punti.Chiudi();
    ASSERT_TRUE(riserva->Ripristina());
    EXPECT_FALSE(EsisteFile(FileLavoro(FileDi::Triangoli)));
}

TEST_F(ImportaDxf, AFaceCornerAtZeroIsNotTakenForAPointWithABlankHeight)
{
    // Within the distance that joins corners to points, with its height blank, as an import into another height field
    // leaves it; the corner then took its name, and the triangle stood on a point of no height.
    Aggiungi({{.Nome = "A", .Posizione = {0.005, 0, 5}}});
    Esigi(m_punti.Modifica([&] { m_punti.ScriviTesto(0, "QUOTA1", ""); }));
    ASSERT_TRUE(m_punti.Vuota(0, "QUOTA1"));
    // The first corner is 5 mm from A in plan, and a blank height read as 0 would make the two
    // match.
    OpzioniImportazione opzioni = Opzioni(15, {FacciaDxf({{{0, 0, 0}, {10, 0, 0}, {0, 10, 0}}})});
    opzioni.Dxf.MaxDistCont = "0.01";
    ASSERT_TRUE(Importa(opzioni));
    EXPECT_EQ(NomiDeiPunti().join(u' '), "A 1 2 3");
    const auto triangoli = TriangoliDelLavoro().LeggiOAvvisa();
    ASSERT_EQ(triangoli.size(), 1);
    EXPECT_EQ(triangoli[0].Vertici[0].Nome, "1");
    EXPECT_EQ(PuntiDelLavoro().LeggiOAvvisa().at(1).Quota(1), 0);
}

TEST_F(ImportaDxf, ABadNumberChangesNothing)
{
    ASSERT_TRUE(Importa(0, {PuntoDxf(1, 1, 1)}));
    // The file's bytes are kept after a good import, so that a lost or altered record would show
    // in the comparison below.
    const QByteArray prima = *LeggiFile(FileLavoro(FileDi::Punti));
    // The first text is a good number and the second is not: the import must fail as a whole,
    // without leaving the first point behind.
    OpzioniImportazione opzioni = Opzioni(4, {TestoDxf(5, 5, "12.5"), TestoDxf(6, 6, "12,5")});
    opzioni.Destinazione.CampoQuota = {};
    EXPECT_FALSE(Importa(opzioni));
    opzioni = Opzioni(6, {PuntoDxf(5, 5, 5)});
    // With deletion asked for, the distance has to be found unreadable before the old points are
    // removed.
    opzioni.Destinazione.CancellaDati = true;
    opzioni.Dxf.MaxDistTesto = "un metro";
    EXPECT_FALSE(Importa(opzioni));
    EXPECT_EQ(*LeggiFile(FileLavoro(FileDi::Punti)), prima);
    ASSERT_EQ(utente.Finestre.size(), 2);
    EXPECT_TRUE(utente.Finestre[0].contains("12,5"));
}

TEST_F(ImportaDxf, WhatAFileLacksIsUnknownOrEmptiedAndAFaceTakesThreeCorners)
{
    // A POINT without group 30 has no height at all, which differs from a height of 0.
    ASSERT_TRUE(Importa(0, {{"POINT", "0", {{10, "3"}, {20, "4"}}}}));
    auto punti = PuntiDelLavoro().LeggiOAvvisa();
    ASSERT_EQ(punti.size(), 1);
    EXPECT_EQ(punti[0].Quota(1), QuotaMancante);

    // Variant 1 takes nothing from a drawing with a single POINT, yet the old points are still
    // deleted as asked.
    OpzioniImportazione opzioni = Opzioni(1, {PuntoDxf(7, 7, 7)});
    opzioni.Destinazione.CancellaDati = true;
    ASSERT_TRUE(Importa(opzioni));
    EXPECT_EQ(PuntiDelLavoro().LeggiOAvvisa().size(), 0);

    // Four different corners, of which the first three are used: one triangle, and no point for
    // the corner (0, 10, 4).
    EntitaDxf quadro{"3DFACE", "0", {}};
    const std::array<Punto3D, 4> angoli{{{0, 0, 1}, {10, 0, 2}, {10, 10, 3}, {0, 10, 4}}};
    for (int i = 0; i < 4; ++i)
        quadro.Gruppi.insert(quadro.Gruppi.end(), {{10 + i, QString::number(angoli[i].X)},
                                                   {20 + i, QString::number(angoli[i].Y)},
                                                   {30 + i, QString::number(angoli[i].Z)}});
    opzioni = Opzioni(15, {quadro});
    opzioni.Destinazione.CancellaDati = true;
    ASSERT_TRUE(Importa(opzioni));
    EXPECT_EQ(NomiDeiPunti().join(u' '), "1 2 3");
    EXPECT_EQ(TriangoliDelLavoro().LeggiOAvvisa().size(), 1);

    // Contours overwritten by a file with no polyline.
    Esigi(ContorniDelLavoro().Modifica([](std::vector<SegmentoLavoro>& s) {
        s.push_back(
            {.A = {"1", {0, 0, 1}}, .B = {"2", {10, 0, 2}}, .Tipo = TipoSegmento::Contorno, .CampoQuota = "QUOTA1"});
    }));
    EXPECT_EQ(Segmenti(), "1C2");
    // Variant 5 finds no polyline here, and overwriting with nothing must still empty the contours
    // stored above.
    opzioni = Opzioni(5, {PuntoDxf(7, 7, 7)});
    opzioni.Destinazione.CancellaDati = true;
    opzioni.SovrascriviContorni = true;
    ASSERT_TRUE(Importa(opzioni));
    EXPECT_EQ(Segmenti(), "");
}

} // namespace
} // namespace korvine
