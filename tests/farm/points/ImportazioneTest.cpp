/*
 * Runs point imports, renumbering, colouring and undo against a real job on disk, then compares
 * what the job holds, and what the user was told, with known results. Small survey files are
 * written to the temporary folder, read into the open points table, and checked through the job's
 * own readers as names, segments, heights and areas. The fixture's options replace the job's
 * points unless a test switches that off. Messages pile up in `utente.Finestre` across imports
 * until a test clears them, so comparing the whole list also shows that the earlier steps said
 * nothing. Answers go into `utente.Risposte` before the import that asks for them.
 */
#include "cad/core/Programma.h"
#include "farm/jobs/AttributiLavoro.h"
#include "farm/jobs/CampiQuota.h"
#include "farm/points/RiservaLavoro.h"
#include "farm/points/TabellaPunti.h"
#include "farm/points/import/Importatori.h"
#include "farm/points/import/TriangoliDaLinee.h"
#include "platform/File.h"
#include "platform/Percorsi.h"
#include "support/ProvaLavoro.h"

namespace korvine {
namespace {

// Keeps the points table of the test's job open, as the import functions take an open table. The
// helpers write a source file, run the import and turn the resulting outline into one comparable
// string.
class PuntiAperti : public ProvaLavoro {
protected:
    PuntiAperti()
    {
        // The folder comes first: `Opzioni` writes every source file into it.
        Esigi(CreaCartella(Programma.CartellaTmp));
        Esigi(m_punti.Apri(FileLavoro(FileDi::Punti)));
    }

    // Besides building the options it writes `righe` to rilievo.txt, over whatever an earlier call
    // left there. Options kept from one call therefore read the lines of the latest call.
    // `CancellaDati` is set, so a test that adds to the job has to clear it before importing.
    static OpzioniImportazione Opzioni(int modo, const QStringList& righe)
    {
        OpzioniImportazione opzioni{.Modo = modo, .Cartella = Programma.CartellaTmp, .NomeFile = "rilievo.txt"};
        opzioni.Destinazione.CancellaDati = true;
        opzioni.BordiAutomatici = opzioni.VxGps.ImportaCD = true;
        Esigi(ScriviRighe(opzioni.File(), righe));
        return opzioni;
    }

    bool Importa(int modo, const QStringList& righe) { return ImportaPunti(m_punti, Opzioni(modo, righe)); }

    // Gives the outline in stored order, each segment as first name, type letter, second name:
    // "1C2 2D3" is a segment of type C from 1 to 2, then one of type D from 2 to 3. A segment
    // built without a type reads C.
    static QString Segmenti()
    {
        QStringList testi;
        for (const SegmentoLavoro& s : ContorniDelLavoro().LeggiOAvvisa())
            testi.append(s.A.Nome + char(s.Tipo) + s.B.Nome);
        return testi.join(u' ');
    }

    /// The first text of each row is the field's name; a field is numeric if its first value is.
    static void ScriviTabella(const QString& file, const std::vector<QStringList>& colonne)
    {
        // The second text of a column decides its type, so each column needs at least one value,
        // even an empty one. "1." makes an N field of 14 digits with 3 decimals, while "1" makes a
        // C field of 10 letters.
        std::vector<Campo> campi;
        for (const QStringList& colonna : colonne)
            campi.push_back(colonna[1].contains(u'.') ? Campo{colonna[0], 'N', 14, 3} : Campo{colonna[0], 'C', 10});
        Tabella tabella;
        Esigi(Tabella::Crea(file, campi));
        Esigi(tabella.Apri(file));
        Esigi(tabella.Modifica([&] {
            // The first column sets the number of records, its name not counted. A shorter column
            // leaves its last cells as the new records have them, which is how the tests get blank
            // values; a longer one would write past the last record.
            tabella.Aggiungi(int(colonne[0].size()) - 1);
            for (const QStringList& colonna : colonne)
                for (int i = 1; i < colonna.size(); ++i)
                    tabella.ScriviTesto(i - 1, colonna[0], colonna[i]);
        }));
    }

    // Stays open between imports. A test that alters or removes the file by other means closes it
    // first and opens it again if it needs it later.
    Tabella m_punti;
};

TEST_F(PuntiAperti, ARingClosesOnItsFirstPointAndIsNotDoubledByASecondImport)
{
    // The uncoded x becomes point 3 but stays out of the outline without breaking it, so 2 joins
    // 4. The repeated c adds neither a point nor a segment of no length. The last a, 0.4 mm from
    // the first, is taken as point 1 and closes the ring with 4C1.
    const QStringList anello{"n,e,n", "a,0,0,1,B", "b,9,0,2,B", "x,5,2,0,", "c,9,9,3,B", "c,9,9,3,B", "a,0.0004,0,7,B"};
    for (int volta = 0; volta < 2; ++volta) {
        ASSERT_TRUE(Importa(ModoImporta::Txt, anello));
        EXPECT_EQ(NomiDeiPunti().join(u' '), "1 2 3 4");
        EXPECT_EQ(Segmenti(), "1C2 2C4 4C1");
    }
    // The closing point wrote its height over the first one's: 1 became 7, though no record was
    // added.
    EXPECT_EQ(m_punti.Reale(0, "QUOTA1"), 7);
    EXPECT_EQ(InfoQuoteDelLavoro().LeggiOAvvisa().at(0).Origine, "TX");
}

TEST_F(PuntiAperti, AGuidancePointThatComesTwiceIsRenamedInItsSegments)
{
    // The fourth line falls on the first point and adds no record. The record in first place takes
    // the number 4, and the segment already drawn from 1 has to follow: 1C2 becomes 4C2, or it
    // would name a point that is gone.
    ASSERT_TRUE(Importa(ModoImporta::Dvw, {"[POINTS]", "PT=0§0§1§§B", "PT=9§0§1§§B", "PT=9§9§1§§B", "PT=0§0§1§§B"}));
    EXPECT_EQ(NomiDeiPunti().join(u' '), "4 2 3");
    EXPECT_EQ(Segmenti(), "4C2 2C3 3C4");
}

// Points taken relative to the survey's base lie in no grid: the job becomes local, as the job import makes such a
// job, and a UTM job whose points came in as they were stays in its zone.
TEST_F(PuntiAperti, HandheldPointsTakenFromTheirBaseMakeTheJobLocal)
{
    ASSERT_TRUE(ScriviPosizioneLavoro({.TipoCoordinate = "UTM", .Zona = 55, .Sud = true}));
    const QStringList rilievo{"1|BASE|321400|5812600|100|0|base|", "2|P1|321450|5812650|101|0|a|"};
    ASSERT_TRUE(Importa(ModoImporta::VgpUtm, rilievo));
    EXPECT_EQ(LeggiPosizioneLavoro().TipoCoordinate, "UTM");
    OpzioniImportazione locali = Opzioni(ModoImporta::VgpUtm, rilievo);
    locali.VxGps.ImportaLocali = true;
    ASSERT_TRUE(ImportaPunti(m_punti, locali));
    // The base is subtracted from the point: 321450 - 321400 = 50, 5812650 - 5812600 = 50, and 101
    // - 100 = 1 for the height.
    EXPECT_EQ(PuntiDelLavoro().LeggiOAvvisa().back().Posizione, (Punto3D{50, 50, 1}));
    EXPECT_EQ(LeggiPosizioneLavoro().TipoCoordinate, "LOC");
}

TEST_F(PuntiAperti, HandheldChainsStopAtAnUntaggedPoint)
{
    // A segment takes its type from the point where it ends: B is tagged C and E is tagged D,
    // which gives C and then D. F has no tag and ends the chain, so G, though tagged, has nothing
    // to join. The quote in the first name must come through unchanged.
    ASSERT_TRUE(Importa(ModoImporta::VgpUtm, {"2|A\"|0|0|1|||T:C", "2|B|1|0|1|||T:C", "2|E|2|0|1|||T:D", "2|F|3|0|1|||",
                                              "2|G|4|0|1|||T:C"}));
    EXPECT_EQ(Segmenti(), "A\"CB BDE");
}

TEST_F(PuntiAperti, PointsThatReplaceTheJobsTakeItsOutlineTrianglesAndMeasuresAlong)
{
    // An old field whose names come again in every file below, at other places.
    const auto campoVecchio = [] {
        // The old outline is a right triangle with two sides of 90, so its area is 90 * 90 / 2 =
        // 4050. Its points are named 1, 2 and 3, just as the imports number or name theirs, so
        // names alone could not tell an old segment from a new one.
        const std::vector<SegmentoLavoro> lati{{{"1", {900, 900}}, {"2", {990, 900}}},
                                               {{"2", {990, 900}}, {"3", {990, 990}}},
                                               {{"3", {990, 990}}, {"1", {900, 900}}, TipoSegmento::Vincolo}};
        Esigi(ContorniDelLavoro().Riscrivi(lati));
        Esigi(LineeDelLavoro().Riscrivi(lati));
        Esigi(TriangoliDelLavoro().Riscrivi(std::vector{TriangoloLavoro{.CampoQuota = "QUOTA1"}}));
        Esigi(ModificaSchedaLavoro("PROVA", [](SchedaLavoro& scheda) { scheda.SuperficiePiana = "4050"; }));
    };
    // Only the first case closes its ring: a triangle with sides 40, 30 and 50 has area 600 and
    // perimeter 120. The two open chains enclose nothing, and the untagged points draw no outline
    // at all; in those cases the old 4050 must still give way to 0.
    const struct {
        int Modo;
        QStringList Righe;
        QString Segmenti;
        double Area;
    } casi[] = {
        {ModoImporta::Txt, {"n,e,n", "a,0,0,1,B", "b,40,0,1,B", "c,40,30,1,B", "a,0,0,1,B"}, "1C2 2C3 3C1", 600},
        {ModoImporta::Dvw, {"[POINTS]", "P=0§0§1§§B", "P=40§0§1§§B", "P=40§30§1§§B"}, "1C2 2C3", 0},
        {ModoImporta::VgpUtm, {"2|1|0|0|1|||T:C", "2|2|40|0|1|||T:C", "2|3|40|30|1|||T:D"}, "1C2 2D3", 0},
        {ModoImporta::VgpUtm, {"2|1|0|0|1|||", "2|2|40|0|1|||"}, "", 0},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.Modo);
        campoVecchio();
        ASSERT_TRUE(Importa(caso.Modo, caso.Righe));
        EXPECT_EQ(Segmenti(), caso.Segmenti);
        // Places tell old from new where names cannot: the ends of a new segment add up to at most
        // 40 + 40 = 80 in X, those of an old one to at least 900 + 900.
        for (const SegmentoLavoro& lato : ContorniDelLavoro().LeggiOAvvisa())
            EXPECT_LT(lato.A.Posizione.X + lato.B.Posizione.X, 100);
        EXPECT_TRUE(LineeDelLavoro().LeggiOAvvisa().empty());
        EXPECT_TRUE(TriangoliDelLavoro().LeggiOAvvisa().empty());
        EXPECT_EQ(LeggiSuperficiLavoro().Piana, caso.Area);
        EXPECT_EQ(LeggiSuperficiLavoro().Perimetro, caso.Area ? 120 : 0);
    }
}

TEST_F(PuntiAperti, AddedPointsLeaveASegmentBetweenOtherPointsOfTheirNames)
{
    ASSERT_TRUE(Importa(32, {"A,500,0,1", "B,509,0,1"}));
    // This segment bears the names of the points about to be added but lies 500 away from them. An
    // import that looked up its segments by name only would move or rewrite it.
    Esigi(ContorniDelLavoro().Aggiungi(SegmentoLavoro{{"A", {500, 0}}, {"B", {509, 0}}}));
    OpzioniImportazione opzioni = Opzioni(ModoImporta::VgpUtm, {"2|A|0|0|1|||T:C", "2|B|9|0|1|||T:C"});
    opzioni.Destinazione.CancellaDati = false;
    // One yes for each of the two runs below.
    utente.Risposte = {Risposta::Si, Risposta::Si};
    // A second run over the same file finds its own segment, where its points are, and rewrites it.
    for (int volta = 0; volta < 2; ++volta) {
        ASSERT_TRUE(ImportaPunti(m_punti, opzioni));
        const auto lati = ContorniDelLavoro().LeggiOAvvisa();
        ASSERT_EQ(lati.size(), 2u);
        EXPECT_EQ(std::pair(lati[0].A.Posizione.X, lati[0].B.Posizione.X), std::pair(500.0, 509.0));
        EXPECT_EQ(std::pair(lati[1].A.Posizione.X, lati[1].B.Posizione.X), std::pair(0.0, 9.0));
    }
    // Still four records after two runs: the second found its points where the first had put them
    // and did not add them again.
    EXPECT_EQ(NomiDeiPunti().join(u' '), "A B A B");
}

TEST_F(PuntiAperti, ANewLayerMatchesOldPointsAndAFullOneIsAskedAbout)
{
    ASSERT_TRUE(Importa(32, {"A,1,1,10"}));
    OpzioniImportazione opzioni = Opzioni(30, {"1,1,11,nota", "2,2,12"});
    // Assigning the whole destination also drops the `CancellaDati` that `Opzioni` had set, so A
    // stays. The empty field name asks for a new height field, here QUOTA2.
    opzioni.Destinazione = {.CampoQuota = {}};
    opzioni.PuntoSenzaNum = true;
    ASSERT_TRUE(ImportaPunti(m_punti, opzioni));
    const auto punti = PuntiDelLavoro().LeggiOAvvisa();
    EXPECT_EQ(NomiDeiPunti().join(u' '), "A X2");
    // The row at 1,1 falls on A: its height and note go to the second layer, and the 10 of the
    // first is left alone. The row at 2,2 matches nothing and becomes X2, with no height in the
    // first layer.
    EXPECT_EQ(std::tuple(punti[0].Quota(1), punti[0].Quota(2), punti[0].NotaDi(2)), std::tuple(10, 11, "nota"));
    EXPECT_EQ(punti[1].Quota(1), QuotaMancante);

    // QUOTA2 now holds heights, so importing into it again asks first, and a no makes the import
    // return false.
    opzioni.Destinazione.CampoQuota = "QUOTA2";
    utente.Risposte = {Risposta::No};
    EXPECT_FALSE(ImportaPunti(m_punti, opzioni));
}

TEST_F(PuntiAperti, AStopHalfWayChangesNothing)
{
    ASSERT_TRUE(Importa(32, {"A,1,1,10"}));
    // Both files are compared byte for byte, the points table and the jobs archive, since an
    // import writes to the two of them.
    const auto contenuto = [] { return *LeggiFile(FileLavoro(FileDi::Punti)) + *LeggiFile(FileArchivioLavori()); };
    const QByteArray prima = contenuto();
    // The first row is good and only the second fails, so the import has already begun its work
    // when it has to give up.
    EXPECT_FALSE(Importa(ModoImporta::Krd, {"a,b", "45,11,1", "45,12,1e30"}));
    EXPECT_FALSE(Importa(40, {"1,1,1"}));
    EXPECT_EQ(utente.Finestre.size(), 2);
    // A refusal of the file names it first.
    EXPECT_TRUE(utente.Finestre[0].startsWith("rilievo.txt\n")) << utente.Finestre[0].toStdString();
    EXPECT_FALSE(utente.FinestraAttesa);
    EXPECT_EQ(contenuto(), prima);
    // This kind of file brings height fields of its own, so a field added before the failure would
    // show here.
    EXPECT_EQ(ElencaCampiQuota(m_punti).size(), 1);
}

TEST_F(PuntiAperti, EscHalfWayThroughALongImportLeavesTheJobAsItWasAndSaysSo)
{
    ASSERT_TRUE(Importa(32, {"A,1,1,10"}));
    // The outline file may not exist yet and then counts as empty, so an outline left behind by
    // the cancelled import would show as a difference.
    const auto contenuto = [] {
        return *LeggiFile(FileLavoro(FileDi::Punti)) + *LeggiFile(FileArchivioLavori()) +
               (EsisteFile(FileLavoro(FileDi::Contorni)) ? *LeggiFile(FileLavoro(FileDi::Contorni)) : QByteArray());
    };
    const QByteArray prima = contenuto();
    QStringList righe{"NUM,EST,NORD,QUOTA,CODICE"};
    // Eastings grow by one per row, so no two rows share a place and none is merged: a full import
    // gives exactly 2000 records.
    for (int i = 0; i < 2000; ++i)
        righe << QString("%1,%2,%3,5,B").arg(i + 1).arg(500000 + i).arg(5000000 + i % 7);
    utente.AnnullaAl = 1000;
    EXPECT_FALSE(Importa(ModoImporta::Txt, righe));
    EXPECT_EQ(utente.Finestre, QStringList{"Importazione annullata: il lavoro è rimasto com'era"});
    EXPECT_FALSE(utente.FinestraAttesa);
    EXPECT_EQ(contenuto(), prima);
    // Asked of the table that stayed open, as the files alone would not show whether it still
    // counts the cancelled rows.
    EXPECT_EQ(m_punti.NumeroRecord(), 1);
    // The cancel was of that import only.
    EXPECT_TRUE(Importa(ModoImporta::Txt, righe));
    EXPECT_EQ(m_punti.NumeroRecord(), 2000);
}

TEST_F(PuntiAperti, NamesTheJobCannotHoldAreChangedUniqueAndCounted)
{
    // A file in UTF-8 from another program: letters that Windows-1252 lacks, and names longer than the 40 of NUM that
    // differ only at their end.
    const QString lungo = "FILARE_DEL_VIGNETO_NORD_OVEST_SOTTO_LA_STRADA_";
    OpzioniImportazione opzioni = Opzioni(32, {});
    // Takes the place of the empty file that `Opzioni` wrote, to fix the exact bytes: the UTF-8
    // mark, then the lines parted by CR LF, with none after the last.
    Esigi(ScriviFile(opzioni.File(),
                     "\xEF\xBB\xBF" + QStringList{"王家1,1,1,10,Nota 王", "Ōtaki 2,2,2,10,ok", lungo + "001,3,3,10,",
                                                  lungo + "002,4,4,10,", "corto,5,5,10,"}
                                          .join("\r\n")
                                          .toUtf8()));
    ASSERT_TRUE(ImportaPunti(m_punti, opzioni));
    // The two long names have 49 letters and would be the same if simply cut at 40. Keeping 36 and
    // adding "_001" or "_002" makes exactly 40 and keeps them apart.
    EXPECT_THAT(NomiDeiPunti(),
                testing::ElementsAre("__1", "Otaki 2", lungo.left(36) + "_001", lungo.left(36) + "_002", "corto"));
    EXPECT_EQ(m_punti.Testo(0, "NOTA1"), "Nota _");
    ASSERT_FALSE(utente.Finestre.isEmpty());
    // The five are 王家1 and its note, Ōtaki 2, and the two long names. The short name and its empty
    // note are stored as given and do not count.
    EXPECT_TRUE(utente.Finestre.back().contains("5 nomi o testi")) << utente.Finestre.back().toStdString();
    EXPECT_TRUE(utente.Finestre.back().contains("王家1")) << utente.Finestre.back().toStdString();
}

// A quoted code of two lines is one line of its field, and the report says so; a TXT file cut inside a quote is
// refused naming the file and the line, and leaves the points as they were.
TEST_F(PuntiAperti, ALineBreakInAQuotedCodeIsCountedAndACutFileIsNamed)
{
    ASSERT_TRUE(
        Importa(ModoImporta::Txt, {"NUM,EST,NORD,QUOTA,CODICE", R"(1,10,20,5,"riga)", R"(spezzata")", "2,11,21,5,B"}));
    EXPECT_EQ(m_punti.Testo(0, "DESCRIZION"), "riga spezzata");
    ASSERT_FALSE(utente.Finestre.isEmpty());
    EXPECT_TRUE(utente.Finestre.back().contains("1 testi andavano a capo") &&
                utente.Finestre.back().contains("riga↵spezzata"))
        << utente.Finestre.back().toStdString();

    utente.Finestre.clear();
    // The opening quote on the third line, the header being the first, has no partner before the
    // file ends. The comma inside it does not part fields.
    EXPECT_FALSE(Importa(ModoImporta::Txt, {"NUM,EST,NORD,QUOTA,CODICE", "1,10,20,5,A", R"(2,11,21,5,"Pozo, su)"}));
    EXPECT_EQ(utente.Finestre, QStringList{"rilievo.txt\nRiga 3: le virgolette aperte non si chiudono"});
    // The two points of the first import are still there, although this import was set to replace
    // them.
    EXPECT_EQ(m_punti.NumeroRecord(), 2);
}

// The table keeps millimetres: a digit below them that the file gave is rounded away, and the report says so, while a
// position projected from degrees, whose digits are the projection's, is rounded without a word.
TEST_F(PuntiAperti, DigitsBelowTheMillimetreAreRoundedAndCounted)
{
    ASSERT_TRUE(
        Importa(ModoImporta::Txt, {"N,E,N,Q,C", "1,166095.25559,9999958.5,812.45678,B", "2,166096,9999959,0,B"}));
    EXPECT_EQ(m_punti.Reale(0, "EST"), 166095.256);
    ASSERT_FALSE(utente.Finestre.isEmpty());
    // The two are the easting and the height 812.45678. The northing 9999958.5 fits in three
    // decimals and is not counted.
    EXPECT_EQ(utente.Finestre.back(),
              "2 coordinate o quote avevano più decimali di quanti l'archivio ne tiene, e sono "
              "state arrotondate (per esempio 166095.25559 del punto 1 è diventato 166095.256)");

    utente.Finestre.clear();
    ASSERT_TRUE(Importa(ModoImporta::Krd, {"lat,lon", "-0.0005,9.01,820.5,821,,2PER", "-0.0004,9.01,820,821.0004,,"}));
    ASSERT_EQ(utente.Finestre.size(), 1);
    // Only 821.0004 counts. The degrees have four decimals too, but they are projected and not
    // stored as written.
    EXPECT_TRUE(utente.Finestre[0].startsWith("1 coordinate o quote") &&
                utente.Finestre[0].contains("821.0004 del punto 2 è diventato 821"))
        << utente.Finestre[0].toStdString();
}

TEST_F(PuntiAperti, AJobInAnotherCodePageKeepsItsLettersAndACutIsSaidWithWhatWasStored)
{
    // A job whose points table says Windows-1250: the Czech name and note come in whole, the letter that the page
    // lacks changes, and a note longer than its 15 letters is cut; one message says both.
    m_punti.Chiudi();
    // The code page is marked in the file itself, so the table is closed for the change and opened
    // again to take it up.
    ImpostaDriver(FileLavoro(FileDi::Punti), char(0xC8));
    Esigi(m_punti.Apri(FileLavoro(FileDi::Punti)));
    OpzioniImportazione opzioni = Opzioni(32, {});
    Esigi(
        ScriviFile(opzioni.File(),
                   "\xEF\xBB\xBF" +
                       QStringList{"Zámek Řež,1,1,10,Řež", "Ōtaki,2,2,10,Pozzo irrigazione 12"}.join("\r\n").toUtf8()));
    ASSERT_TRUE(ImportaPunti(m_punti, opzioni));
    m_punti.Chiudi();
    // dbfread picks its decoding from the same mark in the file, so the names come out right only
    // if the stored bytes agree with it.
    EXPECT_EQ(EseguiPython(R"(
import sys, dbfread
print(*(p["NUM"] + "/" + p["NOTA1"] for p in dbfread.DBF(sys.argv[1])), sep="|")
)",
                           {FileLavoro(FileDi::Punti)}),
              "Zámek Řež/Řež|Otaki/Pozzo irrigazio");
    ASSERT_FALSE(utente.Finestre.isEmpty());
    const QString messaggio = utente.Finestre.back();
    // Only Ōtaki counts as changed, since the page has every letter of the Czech name and note.
    // The cut note is counted apart and shown as stored, with its 15 letters.
    EXPECT_TRUE(messaggio.contains("1 nomi o testi") && messaggio.contains("Ōtaki")) << messaggio.toStdString();
    EXPECT_TRUE(messaggio.contains("1 testi erano più lunghi") && messaggio.contains("come Pozzo irrigazio"))
        << messaggio.toStdString();
}

TEST_F(PuntiAperti, ImportsAFieldBookAndReplacesOnlyTheBreakLines)
{
    Esigi(ContorniDelLavoro().Aggiungi(
        std::vector<SegmentoLavoro>{{{"a"}, {"b"}}, {{"b"}, {"c"}, TipoSegmento::Vincolo}}));
    OpzioniImportazione opzioni = Opzioni(ModoImporta::Ferrund, {});
    // Five rows, of which S, P and Q become points. The third is left out for the "*" in SI, the
    // fourth for the 3 in RIGA. The columns that stop early leave blanks, among them the absolute
    // height of Q.
    ScriviTabella(opzioni.File(), {{"RIGA", "1.", "2", "2", "3", "2"},
                                   {"NUM", "S", "P", "no", "no", "Q"},
                                   {"SI", "", "", "*"},
                                   {"SA", ""},
                                   {"NOTA", "", "12.5", "", "", "palo"},
                                   {"EST_LOC", "1.", "2", "3", "4", "5"},
                                   {"NORD_LOC", "1."},
                                   {"EST_ASS", "0."},
                                   {"ESTLOC_ST", "70."},
                                   {"NORDLOC_ST", "80."},
                                   {"QUOTA_ASS", "100.", "101"}});
    // The lines come from a second table beside the first, with the same name but another
    // extension. Neighbouring points with the same code are joined: 3, 3, 3, 5, 5 gives 1D2, 2D3
    // and 4D5, with nothing between 3 and 4, where the code changes.
    ScriviTabella(CambiaEstensione(opzioni.File(), ".vx7"), {{"PUNTO", "1", "2", "3", "4", "5"},
                                                             {"X", "1."},
                                                             {"Y", "1."},
                                                             {"Z", "1."},
                                                             {"CODICE", "3.", "3", "3", "5", "5"}});
    opzioni.Vexil.Linee7 = opzioni.SovrascriviContorni = true;
    // Points that replace the job's take its outline along, so with `CancellaDati` still set the
    // segment from a to b could not survive.
    opzioni.Destinazione.CancellaDati = false;
    ASSERT_TRUE(ImportaPunti(m_punti, opzioni));
    EXPECT_EQ(NomiDeiPunti().join(u' '), "S P Q");
    EXPECT_EQ(m_punti.Reale(1, "QUOTA1"), 101);
    EXPECT_EQ(m_punti.Reale(2, "QUOTA1"), QuotaMancante); // a blank height is none, not 0
    // The plain segment aCb is kept, while the break line from b to c makes way for those of the
    // file.
    EXPECT_EQ(Segmenti(), "aCb 1D2 2D3 4D5");

    // The same table read in the other mode: the position comes from ESTLOC_ST and NORDLOC_ST, and
    // the height from NOTA. "12.5" is a height, while "palo" is not a number and leaves Q without
    // one.
    opzioni.Modo = ModoImporta::Lumbro;
    opzioni.Destinazione.CancellaDati = true;
    ASSERT_TRUE(ImportaPunti(m_punti, opzioni));
    EXPECT_EQ(m_punti.Reale(0, "EST"), 70);
    EXPECT_EQ(m_punti.Reale(1, "QUOTA1"), 12.5);
    EXPECT_EQ(m_punti.Reale(2, "QUOTA1"), QuotaMancante);

    opzioni.Vexil.Assolute = true;
    EXPECT_FALSE(ImportaPunti(m_punti, opzioni));
    // The list was never cleared, so the single entry also shows that the two imports above opened
    // no window.
    EXPECT_EQ(utente.Finestre, QStringList{"rilievo.txt\nATTENZIONE: Impossibile importare le coordinate locali"});
}

TEST_F(PuntiAperti, RenumberingSwapsTheNamesInAContourToo)
{
    ASSERT_TRUE(Importa(32, {"2,0,0,1", "1,5,0,1"}));
    Esigi(ContorniDelLavoro().Aggiungi(SegmentoLavoro{{"2"}, {"1"}}));
    // Each new name is still the old name of the other point. Renaming the segment's ends one
    // after the other would turn 2 into 1 and then both into 2, so both must be looked up among
    // the old names.
    ASSERT_TRUE(RinumeraPunti(m_punti, ""));
    EXPECT_EQ(NomiDeiPunti().join(u' '), "1 2");
    EXPECT_EQ(Segmenti(), "1C2");
}

TEST_F(PuntiAperti, RenumberingPassesOverANameThatIsKept)
{
    ASSERT_TRUE(Importa(32, {"B,0,0,1", "p2,1,0,", "P1,2,0,1"}));
    Esigi(ContorniDelLavoro().Aggiungi(std::vector<SegmentoLavoro>{{{"B"}, {"p2"}}, {{"p2"}, {"P1"}}}));
    // p2, the one point without a height, keeps its name. B becomes P1; the next number would give
    // P2, which differs from p2 only in case, so it is passed over and the old P1 becomes P3.
    ASSERT_TRUE(RinumeraPunti(m_punti, "P"));
    EXPECT_EQ(NomiDeiPunti().join(u' '), "P1 p2 P3");
    // The second segment ended at the old P1 and must follow it to P3, not stay with the B that
    // now bears that name.
    EXPECT_EQ(Segmenti(), "P1Cp2 p2CP3");
}

TEST_F(PuntiAperti, ARangeColoursItsCellAndTheSearchTheRestOfTheRow)
{
    ASSERT_TRUE(Importa(32, {"Palo,5,7,1", "altro,6,8,"}));
    // The text is found in "Palo" despite the spaces around it and the other case.
    ASSERT_TRUE(MarcaPuntiTrovati(m_punti, "NUM", " pALO "));
    const ColoriPunti colori{.Nord = {true, 0x123456, 0, 7}};
    // The northing 7 lies on the upper end of the range, which is included. Its cell takes the
    // range's colour although the whole row was found, so the range goes before the search.
    EXPECT_EQ(ColoreCella(m_punti, 0, 3, colori), 0x123456);
    EXPECT_EQ(ColoreCella(m_punti, 0, 2, colori), 0xC080FF);
    EXPECT_FALSE(ColoreCella(m_punti, 1, 3, colori));
    EXPECT_TRUE(CellaSconosciuta(m_punti, 1, 5));
    // A range left at its default colour, which names the theme's buttons, still shows on the grid's white.
    const ColoriPunti predefiniti{.Est = {.Attivo = true, .Da = 5, .A = 5}};
    const Colore tinta = ColoreCella(m_punti, 0, 2, predefiniti).value();
    // The colour given must be a real one, 0 or above, and not just the name of a theme colour.
    EXPECT_GE(tinta, 0);
    EXPECT_LT(Rosso(tinta) + Verde(tinta) + Blu(tinta), 3 * 0xD0) << std::hex << tinta;
    EXPECT_EQ(CaricaColoriPunti().Nord.Tinta, ColorePulsanti);

    // No text to look for takes the marks off the rows again.
    ASSERT_TRUE(MarcaPuntiTrovati(m_punti, "NUM", std::nullopt));
    EXPECT_FALSE(ColoreCella(m_punti, 0, 2, colori));
}

TEST_F(PuntiAperti, AnnullaBringsBackTheJobAndAFileItCouldNotPutBackIsNeverWrittenOver)
{
    // A file with the job's name lies in the temporary folder before the backup is made; it
    // belongs to no backup and must outlive both the undo and the confirmation.
    Esigi(ScriviFile(Programma.CartellaTmp + "PROVA.olt", "stale"));
    auto riserva = RiservaLavoro::Crea();
    ASSERT_TRUE(riserva);
    ASSERT_TRUE(Importa(ModoImporta::Krs, {"a,b", "45,11,1"}));
    // Runs the import frame with a step of its own: three points and one triangle, given by their
    // indices from 0. The points are numbered from 1, so the vertex with index 2 is named "3".
    ASSERT_TRUE(EseguiImportazione(m_punti, Opzioni(ModoImporta::Txt, {}), [](Importazione& importazione) {
        SalvaTriangolazione(importazione, {{{0, 0, 1}, {1, 0, 1}, {0, 1, 1}}, {{0, 1, 2}}});
    }));
    EXPECT_EQ(utente.Finestre, QStringList{"1 TRIANGOLI TROVATI"});
    EXPECT_EQ(TriangoliDelLavoro().LeggiOAvvisa().at(0).Vertici[2].Nome, "3");
    // The table lets go of its file before that is deleted and a folder takes its name.
    m_punti.Chiudi();

    // A folder in the table's place stands for a disk that refuses the copy.
    const QString file = FileLavoro(FileDi::Punti);
    Esigi(EliminaFile(file));
    Esigi(CreaCartella(file));
    const Esito annullato = riserva->Ripristina();
    ASSERT_FALSE(annullato);
    EXPECT_TRUE(annullato.Motivo().contains("prossimo avvio")) << annullato.Motivo().toStdString();
    // The triangles, which could go back, did, with the job's record.
    EXPECT_FALSE(EsisteFile(FileLavoro(FileDi::Triangoli)));
    EXPECT_EQ(LeggiSchedaLavoro()->EtichetteQuote.size(), 1u);
    // What is still to be put back is never written over by the next window, which opens only once it is back.
    EXPECT_FALSE(RiservaLavoro::Crea());
    QDir().rmdir(file);
    // With the folder gone, opening a new backup first finishes the undo left pending. The job had
    // no points when the first backup was made, so none may be left now.
    auto seconda = RiservaLavoro::Crea();
    ASSERT_TRUE(seconda);
    EXPECT_TRUE(NomiDeiPunti().isEmpty());
    EXPECT_TRUE(seconda->Conferma());
    EXPECT_EQ(*LeggiFile(Programma.CartellaTmp + "PROVA.olt"), "stale");
}

TEST_F(PuntiAperti, GeographicPointsStayInTheFirstZoneAndEachImportAddsAHeightField)
{
    // The first two points share the code 2PER and are joined; the third has none and stays alone.
    // The fifth column goes nowhere.
    const QStringList file{"lat,lon", "45.5,11.2,100.0,101.5,x,2PER", "45.5,12.1,5,6,,2PER", "45.6,12.2,5,6,,"};
    ASSERT_TRUE(Importa(ModoImporta::Krd, file));
    const auto punti = PuntiDelLavoro().LeggiOAvvisa();
    ASSERT_EQ(punti.size(), 3);
    EXPECT_EQ(std::tuple(punti[0].Nome, punti[0].Quota(1), punti[0].Quota(2), punti[0].Descrizione),
              std::tuple("1", 100.0, 101.5, "2PER"));
    // 12.1 E lies in zone 33, but is put in zone 32 with the first point: far east of its central meridian.
    EXPECT_NEAR(punti[0].Posizione.X, 671878.283, 0.002);
    EXPECT_NEAR(punti[0].Posizione.Y, 5040850.684, 0.002);
    EXPECT_NEAR(punti[1].Posizione.X, 742191.158, 0.05);
    EXPECT_EQ(Segmenti(), "1C2");

    ASSERT_TRUE(Importa(ModoImporta::Krd, file));
    // Replacing the points does not take away their height fields. The first import left two and
    // the second adds a third, which stays unknown in the new points.
    EXPECT_EQ(ElencaCampiQuota(m_punti).size(), 3);
    const auto dopo = PuntiDelLavoro().LeggiOAvvisa();
    EXPECT_EQ(std::tuple(dopo[0].Quota(1), dopo[0].Quota(2), dopo[0].Quota(3)),
              std::tuple(100.0, 101.5, QuotaMancante));
}

TEST_F(PuntiAperti, DegreesAddedToAJobJoinItsGridAcrossTheEquator)
{
    // A northern job in zone 37, and a file whose first point lies south of the equator, in zone 36: as pyproj
    // puts them in EPSG:32637. A handheld file names its zone, not its hemisphere.
    constexpr int lonLat = 53; // Num,Lon,Lat,Quota,Nota
    // Both files give points 3 and 4 the same degrees, so one pair of expected places serves for
    // both.
    const std::pair<int, QStringList> aggiunti[] = {
        {lonLat, {"3,35.9999,-0.0004,1950", "4,37.0750,0.0004,1950"}},
        {int(ModoImporta::VgpWgs84),
         {"[#<POINT]", "2|3|||1950|||LAT:-0.0004Â§LON:35.9999Â§ELEV:1", "2|4|||1950|||LAT:0.0004Â§LON:37.0750Â§ELEV:1",
          "[#POINT>]", "SysFuse=37"}},
    };
    for (const auto& [modo, righe] : aggiunti) {
        ASSERT_TRUE(Importa(lonLat, {"1,37.0741,0.0009,1950", "2,37.0762,0.0011,1950"}));
        EXPECT_EQ(LeggiFusoLavoro(), (FusoUTM{37, false}));
        OpzioniImportazione opzioni = Opzioni(modo, righe);
        opzioni.Destinazione.CancellaDati = false;
        utente.Risposte = {Risposta::Si};
        ASSERT_TRUE(ImportaPunti(m_punti, opzioni));
        const auto punti = PuntiDelLavoro().LeggiOAvvisa();
        ASSERT_EQ(punti.size(), 4);
        // The northing south of the equator is negative, as the job's grid is the northern one. In
        // a southern grid, which adds 10,000,000, the same point would read 9999955.7269 and land
        // far from its neighbours.
        EXPECT_LT(CalcolaDistanza(punti[2].Posizione.XY(), {166010.3002, -44.2731}), 0.001) << modo;
        EXPECT_LT(CalcolaDistanza(punti[3].Posizione.XY(), {285755.1142, 44.2372}), 0.001) << modo;
        EXPECT_EQ(LeggiFusoLavoro(), (FusoUTM{37, false}));
    }
}

} // namespace
} // namespace korvine
