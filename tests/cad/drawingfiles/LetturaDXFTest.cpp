/*
 * Checks the reading of DXF, from single malformed groups to whole drawings made with ezdxf. Many
 * tests build a short text with Sezione, write it through the fixture and read it with LeggiDXF,
 * LeggiEntitaDXF or ApriImportaDisegno; Generi then sums up the records as a word of letters. The
 * outcome lies in shared state: entities, layers and blocks in Database, settings in Impostazioni,
 * messages in utente, whose lines pile up until a test clears them. AnalizzaDXF, used where only
 * the parsing matters, takes the bytes and returns its content or throws.
 */
#include "cad/drawingfiles/LetturaDXF.h"

#include "cad/core/Annulla.h"
#include "cad/core/Colori.h"
#include "cad/core/FileRecenti.h"
#include "cad/core/Impostazioni.h"
#include "cad/core/Tabelle.h"
#include "cad/core/Vista.h"
#include "cad/drawingfiles/AnalisiEntitaDXF.h"
#include "cad/drawingfiles/Apertura.h"
#include "cad/drawingfiles/Prototipo.h"
#include "cad/drawingfiles/Salvataggio.h"
#include "cad/drawingfiles/ScritturaDXF.h"
#include "cad/drawingfiles/TestoMTEXT.h"
#include "cad/entities/DefinizioniBlocchi.h"
#include "cad/entities/FormaTesto.h"
#include "cad/snapselect/Zoom.h"
#include "support/ProvaDisegno.h"

#include <set>

namespace korvine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Groups are written on one line, with blanks for the line breaks.
QByteArray Sezione(const QByteArray& nome, const QByteArray& gruppi)
{
    // Every blank becomes a line end, so no name or value may hold one: the tests write an
    // underscore instead. The blank at the end closes the last line and lets sections be joined
    // with a plus.
    return QByteArray("0 SECTION 2 " + nome + ' ' + gruppi + " 0 ENDSEC ").replace(' ', "\r\n");
}

QByteArray Generi(std::span<const InfoEntita> record = Database.ListaEntita)
{
    QByteArray lettere;
    // A head gives its capital letter and a record that follows it the small one: a polyline of
    // two vertices reads "Ooo".
    for (const InfoEntita& voce : record)
        lettere += static_cast<char>(static_cast<char>(voce.TipoEntita) + (voce.Testa() ? 0 : 'a' - 'A'));
    return lettere;
}

class LetturaDXF : public ProvaDisegno {
protected:
    // Each text goes to the same file name, so a path kept from an earlier call leads to the
    // newest text.
    QString Scrivi(const QByteArray& testo) { return cartella.Scrivi("prova.dxf", testo); }
    Esito ApriEntita(const QByteArray& gruppi) { return LeggiDXF(Scrivi(Sezione("ENTITIES", gruppi))); }

    // A reference to the live list: after each reading it shows the new records, and what was read
    // before must be checked first.
    const ElencoEntita& letti = Database.ListaEntita;
};

TEST_F(LetturaDXF, ReadsAForeignFileAndRefusesItCutShort)
{
    EseguiPython(R"(
import ezdxf, sys
d = ezdxf.new('R2010'); m = d.modelspace()
m.add_hatch(dxfattribs={'layer': 'TRATTEGGIO'}).paths.add_polyline_path([(0, 0), (1, 0), (1, 1)])
m.add_line((500000, 5000000), (500030, 5000040))
m.add_lwpolyline([(0, 0, 0, 10, 0.5), (10, 0, 10, 0, 0), (10, 10, 0, 0, 0)], close=True)
d.blocks.new('Palo').add_circle((0, 0), 1)
m.add_blockref('Palo', (5, 5)).add_attrib('NUMERO', 'città', (5, 6))
m.add_mtext('x' * 300, dxfattribs={'width': 80})
m.add_spline([(0, 0), (1, 1), (2, 0)])
d.saveas(sys.argv[1]))",
                 {cartella.Percorso("altro.dxf")});
    ASSERT_TRUE(LeggiDXF(cartella.Percorso("altro.dxf")));
    // The hatch and the spline give no record. The closed polyline has three vertices in the file
    // but four here, since the first is repeated at the end: record 5 lies on record 2. The four
    // entities counted are the heads L, O, K and T.
    ASSERT_EQ(Generi(), "LOooooKtT");
    EXPECT_EQ(Database.ContatoreEntita, 4);
    EXPECT_EQ(letti[2].Bulge(), 0.5);
    EXPECT_EQ(letti[5].P1, letti[2].P1);
    EXPECT_EQ(letti[7].Contenuto, "città");
    EXPECT_EQ(letti[8].Contenuto, QString(300, 'x'));
    // The 80 is the width of the text box, which must not end up as a width factor of the letters.
    EXPECT_EQ(letti[8].FattoreLarghezza, 1);
    EXPECT_EQ(Generi(MembriBlocco(CercaBlocco("PALO"))), "C");

    // Cut just before the name of an entity, the text ends behind a group code, with its section
    // still open.
    const QByteArray intero = cartella.Leggi("altro.dxf");
    EXPECT_FALSE(LeggiDXF(Scrivi(intero.left(intero.indexOf("\nLWPOLYLINE")))));
}

TEST_F(LetturaDXF, FindsAFontByAnyNameOfItsFamilyAndInACollection)
{
    EseguiPython(R"(
import ezdxf, sys
d = ezdxf.new('R2010')
for name, font in [('file', 'wqy-microhei.ttc'), ('famiglia', 'WenQuanYi Micro Hei Mono'), ('locale', '文泉驿微米黑'),
                   ('piccola', 'dejavu sans'), ('manca', 'Ignota Sans'), ('raccolta', 'ignota.ttc')]:
    d.styles.add(name, font=font)
d.saveas(sys.argv[1]))",
                 {cartella.Percorso("fonti.dxf")});
    ASSERT_TRUE(LeggiDXF(cartella.Percorso("fonti.dxf")));
    // Only what the host truly lacks is named.
    ASSERT_EQ(utente.Finestre.size(), 1);
    // The two missing fonts are named in one window, each once. The other names must resolve on
    // the host, so the test needs the WenQuanYi and DejaVu fonts installed.
    EXPECT_EQ(utente.Finestre.front().count("IGNOTA"), 2) << utente.Finestre.front().toStdString();
    EXPECT_TRUE(utente.Finestre.front().contains("IGNOTA SANS") && utente.Finestre.front().contains("IGNOTA.TTC"));
    const auto famiglia = [](const char* stile) {
        // A negative Fonte is an index into the list of font names, shifted by one so that 0 can
        // be told apart: -1 is entry 0, -2 is entry 1.
        const int fonte = Database.ListaStiliTesto[CercaStileTesto(stile)].Fonte;
        return fonte < 0 ? Database.ListaNomiFonti[-1 - fonte].Nome : QString();
    };
    // A file name, a family name and its Chinese form lead to the same family; the Mono member of
    // the same collection must stay distinct.
    EXPECT_EQ(famiglia("file"), "WENQUANYI MICRO HEI");
    EXPECT_EQ(famiglia("famiglia"), "WENQUANYI MICRO HEI MONO");
    EXPECT_EQ(famiglia("locale"), "WENQUANYI MICRO HEI");
    EXPECT_EQ(famiglia("piccola"), "DEJAVU SANS");
}

TEST_F(LetturaDXF, TellsGoodFramesFromBadOnes)
{
    // An empty file is an empty drawing. A section may end at EOF without its ENDSEC, and what
    // follows EOF is ignored, as are a byte order mark and a final Ctrl-Z. Refused are a file with
    // no section, a section with no end, a decimal comma, nan, a number far too large and a group
    // code that is no number.
    const std::pair<QByteArray, bool> casi[] = {
        {"", true},
        {"0\nSECTION\n2\nENTITIES\n0\nPOINT\n0\nEOF\nrubbish", true},
        {"\xEF\xBB\xBF" + Sezione("ENTITIES", "0 POINT") + "\r\n\x1A", true},
        {"some text\n", false},
        {"0\nEOF\n", false},
        {"0\nSECTION\n2\nOBJECTS\n0\nDICTIONARY\n", false},
        {Sezione("ENTITIES", "0 LINE 10 1,5"), false},
        {Sezione("ENTITIES", "0 LINE 10 nan"), false},
        {Sezione("ENTITIES", "0 CIRCLE 40 1e308"), false},
        {Sezione("ENTITIES", "0 LINE ten 1"), false},
    };
    for (const auto& [testo, buono] : casi)
        EXPECT_EQ(static_cast<bool>(LeggiDXF(Scrivi(testo))), buono) << testo.toStdString();
}

TEST_F(LetturaDXF, RefusesAFileCutAnywhereInItsEntities)
{
    // With bare line feeds, as the program and most others write them, and CR LF as others do.
    for (const QByteArray& fine : {QByteArray("\n"), QByteArray("\r\n")}) {
        const QByteArray intero =
            QByteArray("0 SECTION 2 ENTITIES 0 POINT 8 L1 10 500001.5 20 5000002.25 0 LINE 10 1 11 2 0 ENDSEC 0 EOF ")
                .replace(' ', fine);
        // Shows that the whole text is good, so that each failure below comes from the cut alone.
        ASSERT_TRUE(AnalizzaDXF(intero).Record.size() == 2);
        // Many cuts leave nothing malformed: 500001.5 cut to 500001 is still a number, and a cut
        // between groups leaves whole entities. Just the missing end of the section gives these
        // away.
        for (qsizetype taglio = intero.indexOf("POINT"); taglio < intero.indexOf("ENDSEC"); ++taglio) {
            try {
                AnalizzaDXF(intero.left(taglio));
                // Reached when no exception was thrown, which means that a shortened file passed
                // for a whole one.
                ADD_FAILURE() << "read whole when cut at " << taglio;
            } catch (const Errore& errore) {
                EXPECT_EQ(errore.Motivo(), TraduciStringa("Il file DXF è incompleto")) << taglio;
            }
        }
    }
}

TEST_F(LetturaDXF, MakesTheRecordsOfCompoundEntities)
{
    // A light polyline without vertices gives nothing. In the second row the vertex with flag 16
    // is a control point and is dropped; the other two and the repeated first make "Oooo". A mesh
    // face may have negative indices, which hide an edge, and a corner that repeats the one before
    // makes a triangle. A grid of 2 by 3 vertices gives 1 x 2 = 2 faces. A polyline without SEQEND
    // ends at the next entity, and an island without an area is dropped.
    const std::pair<QByteArray, QByteArray> casi[] = {
        {"0 LWPOLYLINE 70 1 0 POINT", "P"},
        {"0 POLYLINE 70 5 0 VERTEX 70 16 0 VERTEX 70 8 0 VERTEX 0 SEQEND", "Oooo"},
        // Meshes are read as their faces; one whose faces name no vertex of it is not read.
        {"0 POLYLINE 70 64 0 VERTEX 70 192 0 VERTEX 70 128 0 VERTEX 70 128 0 SEQEND", ""},
        {"0 POLYLINE 70 64 0 VERTEX 70 192 0 VERTEX 10 1 70 192 0 VERTEX 20 1 70 192 0 VERTEX 10 1 20 1 70 192 "
         "0 VERTEX 70 128 71 1 72 2 73 -3 0 VERTEX 70 128 71 2 72 4 73 3 74 3 0 SEQEND",
         "FfffFfff"},
        {"0 POLYLINE 70 16 71 2 72 3 0 VERTEX 70 64 0 VERTEX 70 64 10 1 0 VERTEX 70 64 10 2 0 VERTEX 20 1 70 64 "
         "0 VERTEX 70 64 10 1 20 1 0 VERTEX 70 64 10 2 20 1 0 SEQEND",
         "FffffFffff"},
        {"0 POLYLINE 0 VERTEX 0 LINE", "OoL"},
        {"0 3DFACE 10 0 11 1 12 2 13 2", "Ffff"},
        {"0 3DFACE 10 0 11 1 12 2 13 3", "Fffff"},
        {"0 3DFACE 10 0 11 1", ""},
        {"0 INTBORDER 0 BORDO 0 SEQEND 0 TRATTEGGIO 0 BORDO 0 SEQEND", "Hh"},
        {"0 SOLID 8 LINE 0 point", "P"},
    };
    for (const auto& [gruppi, attesi] : casi) {
        // Each reading replaces the drawing, so the letters are those of this row alone.
        ASSERT_TRUE(ApriEntita(gruppi));
        EXPECT_EQ(Generi(), attesi) << gruppi.toStdString();
    }
}

TEST_F(LetturaDXF, ReadsColoursFillsAndIslands)
{
    ASSERT_TRUE(ApriEntita("0 AREA 7 UNKNOWN 6 CONTINUOUS 62 1 63 3 0 SEQEND 0 INTBORDER 0 BORDO 0 SEQEND "
                           "0 LINE 62 0 0 CIRCLE 62 0 0 POINT 62 5 420 8388608 0 POLYLINE 62 1 0 VERTEX 0 SEQEND "
                           "0 3DFACE 40 1 10 0 11 1 12 2 0 3DFACE 10 0 11 1 12 2 0 INSERT 2 X 0 INSERT 2 X 62 0"));
    // In this word the area is record 0, the vertex 5, the two faces 6 and 10, the references 14
    // and 15. The island is not among them, as it hangs from its area.
    ASSERT_EQ(Generi(), "RLCPOoFfffFfffKK");
    EXPECT_EQ(Generi(letti[0].Figli), "Ii");
    // The pattern named UNKNOWN is not in the library, so the fill falls back to the first
    // pattern.
    EXPECT_EQ(letti[0].Riempimento(), 0);
    EXPECT_EQ(letti[0].TipoLineaBordo(), IndiceATipoLinea(IndiceTipoLineaContinua));
    EXPECT_EQ(letti[0].ColoreRiempimento(), ColoreDaIndice(3));
    // The line and the circle both have 62 0, yet the line comes out as Nero and the circle as
    // DaBlocco.
    EXPECT_EQ(letti[1].ValoreColore, Nero);
    EXPECT_EQ(letti[2].ValoreColore, DaBlocco);
    // The true colour wins over index 5: 8388608 is 128 x 65536, which is red 128 with no green or
    // blue.
    EXPECT_EQ(letti[3].ValoreColore, ColoreRgb(128, 0, 0));
    // The vertex has no colour of its own and takes that of its polyline.
    EXPECT_EQ(letti[5].ValoreColore, ColoreDaIndice(1));
    // Group 40 with value 1 marks a face without fill; the second face, which lacks the group, is
    // filled solid.
    EXPECT_EQ(letti[6].Riempimento(), RiempimentoNessuno);
    EXPECT_EQ(letti[10].Riempimento(), RiempimentoSolido);
    // A file without a header may come from a small exporter: a reference without a colour is by layer there too.
    EXPECT_EQ(letti[14].ValoreColore, DaLayer);
    EXPECT_EQ(letti[15].ValoreColore, DaBlocco);
}

TEST_F(LetturaDXF, TakesTheHeaderAndTheTables)
{
    // The layers and styles stand outside any TABLE and are read all the same. An entity without a
    // height takes $THICKNESS, here 7.
    ASSERT_TRUE(LeggiDXF(Scrivi(
        Sezione("HEADER", "9 $THICKNESS 40 7 9 $LTSCALE 40 0 9 $ANGBASE 50 90") +
        Sezione("TABLES", "0 TABLE 2 LTYPE 0 LTYPE 2 mia 49 2 49 -1 49 0 49 x3 0 ENDTAB 0 TABLE 2 VIEW 0 ENDTAB "
                          "0 LAYER 2 0 62 1 6 MIA 0 LAYER 2 gelo 70 1 0 STYLE 2 A 3 arial.ttf 0 STYLE 2 B 3 ignota") +
        Sezione("ENTITIES", "0 TEXT 8 Gelo 7 a 1 \xE8\\U+4E2D"))));
    // A scale of 0 in the header would make patterns vanish, so it is read as 1.
    EXPECT_EQ(Impostazioni.ScalaTipoLinea, 1);
    // The base angle is held in quarter turns: 90 degrees is 1.
    EXPECT_EQ(Impostazioni.Angoli.DirezioneAngoli, 1);
    EXPECT_EQ(Database.ListaLayer[0].ValoreColore, ColoreDaIndice(1));
    using enum TipoTratto;
    // The sign of group 49 tells the kind: 2 is a dash, -1 a gap of 1, 0 a dot, and x3 a cross of
    // size 3. Layer 0 names the linetype in capitals and must still find it.
    EXPECT_EQ(Database.ListaTipiLinea[Database.ListaLayer[0].IndiceTipoLinea].Elementi,
              (std::vector<InfoElementoTipoLinea>{{Linea, 2}, {Spazio, 1}, {Punto, 0}, {Croce, 3}}));
    EXPECT_THAT(utente.Finestre, ElementsAre("Fonte non trovata: IGNOTA"));
    // The text names its layer with another mix of capitals than the table, and must find the
    // frozen one.
    EXPECT_TRUE(letti[0].Congelata());
    EXPECT_EQ(letti[0].P1.Z, 7);
    EXPECT_EQ(letti[0].Stile(), CercaStileTesto("A"));
    // One letter is a byte of the code page and the other an escape; both must come out in the
    // same text.
    EXPECT_EQ(letti[0].Contenuto, "è中");
}

TEST_F(LetturaDXF, ReadsNamesAndTextsInTheCodePageThatTheHeaderNames)
{
    // "Поле" and "Дом" in Windows-1251, as a program set to Cyrillic writes a drawing before AC1021.
    const QByteArray poleDom = "0 LAYER 2 \xCF\xEE\xEB\xE5 62 3 0 ENDTAB";
    const QByteArray testo = "0 TEXT 8 \xCF\xEE\xEB\xE5 1 \xC4\xEE\xEC\\U+03A9";
    ASSERT_TRUE(LeggiDXF(Scrivi(Sezione("HEADER", "9 $ACADVER 1 AC1009 9 $DWGCODEPAGE 3 ANSI_1251") +
                                Sezione("TABLES", "0 TABLE 2 LAYER " + poleDom) + Sezione("ENTITIES", testo))));
    ASSERT_EQ(Database.ContatoreEntita, 1);
    EXPECT_EQ(Database.ListaLayer[letti[0].IndiceLayer].Nome.toUpper(), "ПОЛЕ");
    EXPECT_EQ(letti[0].Contenuto, "ДомΩ");
    // Without the header, the same bytes are Windows-1252, as before.
    ASSERT_TRUE(LeggiDXF(Scrivi(Sezione("ENTITIES", testo))));
    // The bytes C4 EE EC change their meaning with the code page, while the escape for the omega
    // names the letter itself and gives the same in both readings.
    EXPECT_EQ(letti[0].Contenuto, "ÄîìΩ");
}

TEST_F(LetturaDXF, DecodesTheCodesOfAnotherProgramsMTEXTOnceItsChunksAreJoined)
{
    // The letter "м" falls across the chunks; the second MTEXT has no subclass mark, but the file a version.
    const QByteArray altro = R"(0 MTEXT 100 AcDbMText 10 1 20 2 40 2.5 3 {\fArial|b1;\C1;Поле\Pраз\U+04 )"
                             R"(3 3cе 1 ров}\~\A1;\H0.5x;\S1^2;\\\{x\}\L%%d )"
                             R"(0 MTEXT 1 \Wdue\Prighe^Jtre^Iquattro)";
    ASSERT_TRUE(LeggiDXF(Scrivi(Sezione("HEADER", "9 $ACADVER 1 AC1015") + Sezione("ENTITIES", altro))));
    ASSERT_EQ(Generi(), "TT");
    // The escape is cut after \U+04 and goes on with 3c, which gives U+043C only once the chunks
    // are joined. \P breaks the line, \~ is a blank, \S1^2; becomes 1/2, and codes for font,
    // colour, height and underline leave no trace. %%d stays as it is.
    EXPECT_EQ(letti[0].Contenuto, "Поле\nразмеров 1/2\\{x}%%d");
    EXPECT_EQ(letti[1].Contenuto, "\\Wdue\nrighe\ntre quattro");
    // A caret stays a caret code, so that the text does not show a line break where the file has "^ J".
    EXPECT_EQ(DecodificaMTEXT(u"quattro^ J^ "), "quattro^ J^ ");
    EXPECT_EQ(SimboliTesto(DecodificaMTEXT(u"quattro^ J^ ")), "quattro^J^");

    // The program's own MTEXT holds its lines as they stand, backslashes and all.
    ASSERT_TRUE(LeggiDXF(Scrivi(Sezione("ENTITIES", R"(0 MTEXT 1 C:\dati\P\U+0041)"))));
    // \P stays as two letters here, because it is part of a path, but the \U+ escape is still
    // decoded.
    EXPECT_EQ(letti[0].Contenuto, "C:\\dati\\PA");
}

TEST_F(LetturaDXF, KeepsTheHandlesOfTheFileAndRepeatsNone)
{
    ASSERT_TRUE(LeggiDXF(Scrivi(Sezione("BLOCKS", "0 BLOCK 2 B 0 LINE 5 2 0 ENDBLK") +
                                Sezione("ENTITIES", "0 LWPOLYLINE 5 2 70 1 10 0 0 LINE 5 1 0 LINE 5 1 0 POINT 5 3"))));
    // Both this polyline and the line in the block ask for handle 2: the entity of the drawing
    // gets it, and the member of the block another number.
    EXPECT_EQ(letti[0].Identificativo, 2);
    EXPECT_EQ(letti.Ultimo().Identificativo, 3);
    // The set starts with a fresh number and that of the block member, so a record that shared
    // either would fail, as would the two lines that both ask for 1. The vertices, which have no
    // handle in the file, are checked too.
    std::set<std::int64_t> usati{AssegnaIdentificativo(), Database.ListaBlocchi.Ultimo().Identificativo};
    for (const InfoEntita& record : letti)
        EXPECT_TRUE(usati.insert(record.Identificativo).second);
}

TEST_F(LetturaDXF, ReadsAFileAsABlockOrAsAList)
{
    const QString file = Scrivi(Sezione("ENTITIES", "0 INSERT 2 B 66 1 0 ATTRIB 0 SEQEND 0 LINE 8 strade 0 POINT"));
    // The filter takes the letters of the wanted kinds, capital or small. The records come back in
    // a list of their own, with the layer name in each, and the drawing gains no layer from them.
    const auto linee = LeggiEntitaDXF(file, "l");
    ASSERT_EQ(Generi(*linee), "L");
    EXPECT_EQ(linee->front().NomeLayer(), "STRADE");
    // The line has no second point, and its missing height must be told apart from a height of 0.
    EXPECT_EQ(linee->front().P2.Z, QuotaMancante);
    EXPECT_EQ(CercaLayer("STRADE"), -1);

    ASSERT_TRUE(LeggiDXF(file, {.Modo = ModoLettura::Blocco, .NomeBlocco = "PORTA"}));
    // The K is the head of the new block PORTA, followed by its members. The reference to B and
    // its attribute are left out, and the entity list of the drawing stays empty.
    EXPECT_EQ(Generi(Database.ListaBlocchi), "KLP");
    EXPECT_TRUE(letti.Vuoto());
}

TEST_F(LetturaDXF, AFileOfManyMegabytesGivesWhatItsTextGives)
{
    // The reader gives back the text behind it as it goes: nothing read later may depend on what lay there.
    QByteArray gruppi;
    // Two lines for each text, and a layer that first appears in the sixth part of the rounds,
    // long after the early text has been given back.
    for (int i = 0; i < 60'000; ++i) {
        const QByteArray n = QByteArray::number(i);
        gruppi +=
            i % 3 ? "0 LINE 8 primo 10 " + n + " 20 1 11 2 21 " + n + ' '
                  : "0 TEXT 8 " + QByteArray(i > 50'000 ? "ultimo" : "secondo") + " 10 " + n + " 40 2 1 T" + n + ' ';
    }
    const QByteArray testo = Sezione("ENTITIES", gruppi);
    // Makes sure that the text is longer than 3 x 2^20 bytes, so that the file is large enough for
    // the release of text to matter.
    ASSERT_GT(testo.size(), 3 << 20);
    const ContenutoDXF atteso = AnalizzaDXF(testo);
    const auto letti = LeggiEntitaDXF(Scrivi(testo), "*");
    ASSERT_TRUE(letti);
    ASSERT_EQ(letti->size(), atteso.Record.size());
    for (std::size_t i = 0; i < letti->size(); ++i) {
        const InfoEntita& r = (*letti)[i];
        const InfoEntita& e = atteso.Record[i];
        // In the list the layer name lies in the record, while the parser gives an index into its
        // own names, so the two are compared through the name.
        ASSERT_EQ(std::tuple(r.TipoEntita, r.P1.XY(), r.P2.XY(), r.Contenuto.Testo(), r.NomeLayer()),
                  std::tuple(e.TipoEntita, e.P1.XY(), e.P2.XY(), e.Contenuto.Testo(), atteso.Nomi[e.IndiceLayer]))
            << i;
    }
    // This is record 59997, a multiple of 3 beyond 50000: a text on the late layer.
    EXPECT_EQ((*letti)[letti->size() - 3].NomeLayer(), "ULTIMO");
}

TEST_F(LetturaDXF, AFailureNeverLeavesADrawingUnderTheWrongName)
{
    const QString buono = cartella.Scrivi("buono.dxf", Sezione("ENTITIES", "0 LINE"));
    const QString guasto = Scrivi(Sezione("ENTITIES", "0 POINT 8 NUOVO 0 LINE 10 x"));
    ApriImportaDisegno(buono, true);
    ApriImportaDisegno(cartella.Percorso("assente.dxf"), true);
    // With false the file is added to the drawing, with true it takes its place. The failed import
    // must leave no trace: not the point read before the fault, not its layer NUOVO, no change to
    // save and nothing to undo.
    ApriImportaDisegno(guasto, false);
    EXPECT_EQ(Generi(), "L");
    EXPECT_EQ(Database.NomeDisegnoCorrente, buono);
    EXPECT_EQ(Database.ListaLayer.Conta(), 1);
    EXPECT_FALSE(Database.DisegnoModificato || NomeUltimaOperazione());

    ApriImportaDisegno(guasto, true);
    // When opening fails halfway, the old drawing is gone, so its name must go too: otherwise a
    // save would write an empty drawing over the good file.
    EXPECT_TRUE(letti.Vuoto());
    EXPECT_EQ(Database.NomeDisegnoCorrente, "");
    // A file that failed to open does not enter the recent ones, so the good one is still first.
    EXPECT_EQ(FileRecenti().value(0), buono);
    ASSERT_EQ(utente.Finestre.size(), 3);
    // The line counted is that of the bad value: four for the section, four for the point with its
    // layer, then 0, LINE, 10 and x.
    EXPECT_THAT(utente.Finestre.last().toStdString(), HasSubstr("\n(Riga 12"));
}

TEST_F(LetturaDXF, AnImportIsOneUndoableChange)
{
    ASSERT_TRUE(ApriEntita("0 LINE"));
    const QString file = Scrivi(Sezione("BLOCKS", "0 BLOCK 2 B 0 LINE 8 NUOVO 0 ENDBLK") +
                                Sezione("ENTITIES", "0 INSERT 2 B 66 1 0 ATTRIB 0 SEQEND"));
    ApriImportaDisegno(file, false);
    EXPECT_EQ(Generi(), "LKt");

    // The import has changed the drawing, so opening another asks first; the answer Annulla must
    // keep both the drawing and its undo.
    utente.Risposte = {Risposta::Annulla};
    ApriImportaDisegno(file, true);
    AnnullaUltimaOperazione();
    EXPECT_EQ(Generi(), "L");
    EXPECT_EQ(Database.ListaLayer.Conta(), 1);
    // The definition of the block outlives the undo, but its line must not point to the layer that
    // the undo took away.
    EXPECT_EQ(Database.ListaBlocchi.Ultimo().IndiceLayer, 0);
}

TEST_F(LetturaDXF, SaysOnceWhatItPassedOverAndWhichNamesTheCutMerged)
{
    const QString altro = cartella.Percorso("altro.dxf");
    EseguiPython(R"(
import ezdxf, sys
d = ezdxf.new('R2010'); m = d.modelspace()
for i in range(3):
    m.add_line((500000 + i, 5000000), (500000 + i, 5000010), dxfattribs={'layer': f'IRRIGAZIONE_SETTORE_NORD_{i}'})
m.add_line((500000, 5000000), (500001, 5000001), dxfattribs={'layer': 'CONFINE_DELLA_PROPRIETA_AGRICOLA'})
for lato in 'NORD', 'SUD':
    d.linetypes.add(f'TRATTEGGIO_CONFINE_PROPRIETA_{lato}', pattern=[1.5, 1, -0.5])
    m.add_line((500000, 5000000), (500002, 5000001), dxfattribs={'linetype': f'TRATTEGGIO_CONFINE_PROPRIETA_{lato}'})
m.add_hatch().paths.add_polyline_path([(0, 0), (1, 0), (1, 1)])
m.add_spline([(0, 0), (1, 1), (2, 0), (3, 1)])
m.add_linear_dim(base=(0, 2), p1=(0, 0), p2=(3, 0)).render()
d.blocks.new('DENTRO').add_circle((0, 0), 1)
fuori = d.blocks.new('FUORI'); fuori.add_blockref('DENTRO', (1, 1)); fuori.add_line((0, 0), (1, 1))
m.add_blockref('FUORI', (5, 5))
d.saveas(sys.argv[1]))",
                 {altro});
    ApriImportaDisegno(altro, true);
    // One of the three references in blocks is that of FUORI to DENTRO; the others come from the
    // block that render() makes for the dimension.
    EXPECT_THAT(utente.Righe.filter("lett").join('|').toStdString(),
                HasSubstr("Entità non lette: 1 DIMENSION, 1 HATCH, 1 SPLINE|Entità non lette nei blocchi: 3 INSERT"));
    // Layer names are cut to 20 characters, which leaves the three IRRIGAZIONE names alike: they
    // become one layer and share one line of the message. A name that is cut but stays unique gets
    // a line of its own.
    EXPECT_THAT(
        utente.Righe.filter("layer").join('|').toStdString(),
        HasSubstr("3 layer uniti in IRRIGAZIONE_SETTORE_: IRRIGAZIONE_SETTORE_NORD_0, IRRIGAZIONE_SETTORE_NORD_1, "
                  "IRRIGAZIONE_SETTORE_NORD_2|Il layer CONFINE_DELLA_PROPRIETA_AGRICOLA diventa "
                  "CONFINE_DELLA_PROPRI"));
    // Linetype names have room for 25 characters, and these two differ only after that.
    EXPECT_TRUE(utente.Righe.contains("2 tipi di linea uniti in TRATTEGGIO_CONFINE_PROPRI: "
                                      "TRATTEGGIO_CONFINE_PROPRIETA_NORD, TRATTEGGIO_CONFINE_PROPRIETA_SUD"));
    EXPECT_TRUE(utente.Righe.contains("DXF caricato in parte"));
    EXPECT_EQ(Database.FileLettoInParte, altro);

    // What the program wrote of it holds all that it read; a new drawing forgets the file.
    const QString nostro = cartella.Percorso("nostro.dxf");
    ASSERT_TRUE(ScriviDXF(nostro, {}));
    utente.Righe.clear();
    ApriImportaDisegno(nostro, true);
    EXPECT_TRUE(utente.Righe.contains("DXF caricato correttamente")) << utente.Righe.join('|').toStdString();
    EXPECT_EQ(Database.FileLettoInParte, "");
    ApriImportaDisegno(altro, true);
    AzzeraDisegno();
    EXPECT_EQ(Database.FileLettoInParte, "");

    // A reading that asks for some kinds only, or none, loses nothing that it does not know.
    const QString ignoto = Scrivi(Sezione("ENTITIES", "0 SPLINE 8 0 0 LINE"));
    EXPECT_FALSE(LeggiDXF(ignoto)->PerIntero);
    EXPECT_TRUE(LeggiDXF(ignoto, {.Filtro = "L"})->PerIntero);
    EXPECT_TRUE(LeggiDXF(ignoto, {.Filtro = {}})->PerIntero);

    // An array of references is held as its first copy: the others are named as not read.
    const QString filari = Scrivi(Sezione("ENTITIES", "0 INSERT 2 VITE 10 0 20 0 70 5 71 1 44 10 0 INSERT 2 VITE "
                                                      "10 0 20 0 70 1 71 1 0 INSERT 2 VITE 10 0 20 0 71 4 45 2.5"));
    utente.Righe.clear();
    EXPECT_FALSE(LeggiDXF(filari)->PerIntero);
    // The first reference has 5 columns and the third 4 rows, so both are arrays. The second
    // spells out one by one and is an ordinary reference. All three keep their first copy.
    EXPECT_TRUE(utente.Righe.contains("Entità non lette: 2 MINSERT")) << utente.Righe.join('|').toStdString();
    EXPECT_EQ(Generi(), "KKK");
}

TEST_F(LetturaDXF, SaysWhatItKeptOfAnEntityButNotAll)
{
    const QString altro = cartella.Percorso("altro.dxf");
    EseguiPython(R"(
import ezdxf, sys
from ezdxf.enums import TextEntityAlignment
d = ezdxf.new('R2000'); m = d.modelspace()
m.add_text('Pozzo', dxfattribs={'height': 2}).set_placement((500010, 5000010), align=TextEntityAlignment.MIDDLE_CENTER)
m.add_text('Filare 3', dxfattribs={'text_generation_flag': 6}).set_placement((500020, 5000020))
m.add_lwpolyline([(500000, 5000000), (500040, 5000000), (500040, 5000030)], dxfattribs={'const_width': 0.8})
m.add_polyline2d([(500000, 5000000, 0.5, 0.5), (500010, 5000000, 0, 0)], format='xyse')
m.add_line((500000, 5000000), (500001, 5000001), dxfattribs={'thickness': 3})
m.add_text('Cancello').set_placement((500030, 5000030))
m.add_mtext('Vasca', dxfattribs={'insert': (500040, 5000040), 'attachment_point': 5})
m.add_mtext('Serra', dxfattribs={'insert': (500050, 5000050), 'attachment_point': 1})
d.saveas(sys.argv[1]))",
                 {altro});
    ApriImportaDisegno(altro, true);
    // The middle-centred text and the MTEXT attached at 5 make the two alignments; an MTEXT
    // attached at 1 is at its default. The generation flag 6 is 2 + 4, both backward and upside
    // down, and so counts twice.
    EXPECT_TRUE(utente.Righe.contains("Proprietà non lette: 2 allineamenti di testo, 1 testo speculare, 1 testo "
                                      "capovolto, 2 larghezze di polilinea, 1 spessore, 2 altre proprietà"))
        << utente.Righe.join('|').toStdString();
    EXPECT_TRUE(utente.Righe.contains("DXF caricato in parte"));
    EXPECT_EQ(Database.FileLettoInParte, altro);
    // Saving over the file would drop what was not read, and this is what warns of it.
    EXPECT_TRUE(PerderebbeDati(altro));

    // What the program writes of it holds none of those, nor do the defaults that another program spells out.
    const QString nostro = cartella.Percorso("nostro.dxf");
    ASSERT_TRUE(ScriviDXF(nostro, {}));
    // The same code means different things by entity: on an ATTDEF group 73 is a field length, so
    // the 8 is no alignment, and on an MTEXT 71 1 is the usual attachment.
    const QString predefiniti = Scrivi(
        Sezione("ENTITIES", "0 TEXT 1 a 10 0 20 0 40 1 39 0 71 0 72 0 73 0 0 MTEXT 1 b 71 1 72 1 0 LWPOLYLINE 43 0 "
                            "10 0 20 0 40 0 41 0 10 1 20 1 0 ATTDEF 1 c 2 T 3 p 73 8 74 0"));
    for (const QString& file : {nostro, predefiniti}) {
        utente.Righe.clear();
        ApriImportaDisegno(file, true);
        EXPECT_TRUE(utente.Righe.contains("DXF caricato correttamente")) << utente.Righe.join('|').toStdString();
        EXPECT_EQ(Database.FileLettoInParte, "");
    }
}

TEST_F(LetturaDXF, NamesWhatTheFileNamesWithoutDefiningAndWhatItDefinesTwice)
{
    // Both strings end with a blank so that they can be repeated or followed by other groups.
    const QByteArray tipoTratteggiato = "0 LTYPE 2 DASHED 3 __. 72 65 73 2 40 1.5 49 1 49 -0.5 ";
    const QByteArray pozzo = "0 BLOCK 2 POZZO 10 0 20 0 0 CIRCLE 40 1 0 ENDBLK ";
    // Each row pairs a file with the one line that it must bring up. A name missing several times
    // is listed once, whatever its capitals: DASHED and dashed are the same. A linetype named only
    // by a layer counts as well.
    const std::pair<QByteArray, const char*> casi[] = {
        {Sezione("ENTITIES", "0 LINE 6 DASHED 11 1 0 LINE 6 HIDDEN2 11 1 0 LINE 6 dashed 11 2"),
         "Tipi di linea che il file nomina senza definirli, sostituiti: DASHED, HIDDEN2"},
        {Sezione("TABLES", "0 TABLE 2 LAYER 0 LAYER 2 FOSSI 6 DASHED 0 ENDTAB") +
             Sezione("ENTITIES", "0 LINE 8 FOSSI 11 1"),
         "Tipi di linea che il file nomina senza definirli, sostituiti: DASHED"},
        {Sezione("ENTITIES", "0 TEXT 7 ROMANS_IT 1 Pozzo 40 2"),
         "Stili di testo che il file nomina senza definirli, sostituiti da STANDARD: ROMANS_IT"},
        {Sezione("ENTITIES", "0 TRATTEGGIO 6 VIGNETO_FITTO 0 BORDO 11 1 0 SEQEND"),
         "Modelli di tratteggio che la libreria non ha, sostituiti dal primo: VIGNETO_FITTO"},
        {Sezione("BLOCKS", pozzo + QByteArray(pozzo).replace("CIRCLE", "POINT")) +
             Sezione("ENTITIES", "0 INSERT 2 POZZO"),
         "Blocchi definiti più volte, letta solo la prima definizione: POZZO"},
        {Sezione("TABLES", "0 TABLE 2 LAYER 0 LAYER 2 FOSSI 62 1 0 LAYER 2 FOSSI 62 5 0 ENDTAB"),
         "Layer definiti più volte, letta solo la prima definizione: FOSSI"},
        {Sezione("TABLES", "0 TABLE 2 LTYPE " + tipoTratteggiato + tipoTratteggiato + "0 ENDTAB"),
         "Tipi di linea definiti più volte, letta solo la prima definizione: DASHED"},
        {Sezione("TABLES", "0 TABLE 2 STYLE 0 STYLE 2 NOTE 40 1 0 STYLE 2 NOTE 40 2 0 ENDTAB"),
         "Stili di testo definiti più volte, letta solo la prima definizione: NOTE"},
    };
    for (const auto& [testo, riga] : casi) {
        utente.Righe.clear();
        const QString file = Scrivi(testo);
        ApriImportaDisegno(file, true);
        EXPECT_TRUE(utente.Righe.contains(TraduciStringa(riga))) << utente.Righe.join('|').toStdString();
        EXPECT_TRUE(utente.Righe.contains("DXF caricato in parte")) << riga;
        // A substituted or dropped definition is a loss like an unread entity, so the file must be
        // marked in each of these cases.
        EXPECT_TRUE(PerderebbeDati(file)) << riga;
    }

    // Defined once, each name is the file's own.
    const QString definiti = Scrivi(Sezione("TABLES", "0 TABLE 2 LTYPE " + tipoTratteggiato +
                                                          "0 ENDTAB 0 TABLE 2 "
                                                          "LAYER 0 LAYER 2 FOSSI 6 DASHED 0 ENDTAB 0 TABLE 2 STYLE "
                                                          "0 STYLE 2 ROMANS_IT 40 0 0 ENDTAB") +
                                    Sezione("BLOCKS", pozzo) +
                                    Sezione("ENTITIES", "0 LINE 6 DASHED 8 FOSSI 11 1 0 TEXT 7 ROMANS_IT 1 Pozzo "
                                                        "40 2 0 INSERT 2 POZZO"));
    utente.Righe.clear();
    ApriImportaDisegno(definiti, true);
    EXPECT_TRUE(utente.Righe.contains("DXF caricato correttamente")) << utente.Righe.join('|').toStdString();

    // A text of another kind is named as such, and the model's own block of a later version is no block.
    EXPECT_EQ(LeggiDXF(Scrivi("E;N;Q\n500000;5000000;12\n")).Motivo(), TraduciStringa("Il file non è un file DXF"));
    ASSERT_TRUE(LeggiDXF(
        Scrivi(Sezione("BLOCKS", "0 BLOCK 2 *Model_Space 0 ENDBLK 0 BLOCK 2 *Paper_Space 0 ENDBLK " + pozzo))));
    // The model and paper blocks are left out of the names offered, or the user could insert them
    // like ordinary ones.
    EXPECT_EQ(NomiBlocchi(), QStringList{"POZZO"});
}

TEST_F(LetturaDXF, ReadsAMeshAsItsFacesAndNamesWhatItFlattens)
{
    const QString altro = cartella.Percorso("altro.dxf");
    EseguiPython(R"(
import ezdxf, sys
e, n = 612000, 4500000
for versione in 'R12', 'R2000':
    d = ezdxf.new(versione); m = d.modelspace()
    cubo = m.add_polyface(dxfattribs={'layer': 'VASCA', 'color': 3})
    p = [(e + x, n + y, z) for z in (0, 2) for y in (0, 2) for x in (0, 2)]
    cubo.append_faces([[p[0], p[1], p[3], p[2]], [p[4], p[5], p[7], p[6]], [p[0], p[1], p[5], p[4]],
                       [p[2], p[3], p[7], p[6]], [p[0], p[2], p[6], p[4]], [p[1], p[3], p[7], p[5]]])
    rete = m.add_polymesh((3, 3))
    for i in range(3):
        for j in range(3):
            rete.set_mesh_vertex((i, j), (e + 10 + i, n + j, i * j))
    m.add_circle((n, 0), 1.5, dxfattribs={'extrusion': (1, 0, 0)})
    d.saveas(sys.argv[1].replace('.dxf', versione + '.dxf'))
)",
                 {altro});
    for (const QString versione : {"R12", "R2000"}) {
        const QString file = cartella.Percorso("altro" + versione + ".dxf");
        utente.Righe.clear();
        ApriImportaDisegno(file, true);
        // The cube gives 6 faces and the grid of 3 by 3 vertices 2 x 2 = 4, ten in all with four
        // corners each. The circle stands upright, so in plan it is no longer a circle and comes
        // in as an ellipse.
        EXPECT_EQ(Generi(), QByteArray("Fffff").repeated(10) + "E") << versione.toStdString();
        EXPECT_THAT(utente.Righe.join('|').toStdString(), HasSubstr("1 entità appiattita in pianta"));
        // The faces take the layer of the mesh that they come from.
        EXPECT_EQ(Database.ListaLayer[letti[0].IndiceLayer].Nome, "VASCA");
        // The faces import takes them too.
        const auto facce = LeggiEntitaDXF(file, "F");
        ASSERT_TRUE(facce);
        EXPECT_EQ(Generi(*facce), QByteArray("Fffff").repeated(10));
    }

    const QString nostro = cartella.Percorso("nostro.dxf");
    ASSERT_TRUE(ScriviDXF(nostro, {}));
    // The bounds reach from the cube's corner to the last column of the grid, 612000 + 10 + 2. A
    // corner left at 0 or read from the wrong vertex would fall outside them.
    EseguiPython(R"(
import ezdxf, sys
d = ezdxf.readfile(sys.argv[1])
facce = d.modelspace().query('3DFACE')
assert len(facce) == 10, len(facce)
assert all(612000 <= f.dxf.vtx2.x <= 612012 and f.dxf.vtx2.y >= 4500000 for f in facce), [f.dxf.vtx2 for f in facce]
)",
                 {nostro});
}

TEST_F(LetturaDXF, CountsEveryValueThatItDoesNotKeepByWhatItMeans)
{
    // SPENTO has a negative colour, so it is off, and its flags 5 are 1 for frozen and 4 for
    // locked; frozen is kept and not counted. Not plotting is usual for DEFPOINTS but counts for
    // NASCOSTO. The slant of the style counts, its last used height does not.
    const QByteArray tabelle =
        Sezione("TABLES", "0 TABLE 2 LAYER 0 LAYER 2 SPENTO 62 -3 70 5 0 LAYER 2 DEFPOINTS 62 7 290 0 "
                          "0 LAYER 2 NASCOSTO 62 1 290 0 370 -3 0 ENDTAB 0 TABLE 2 STYLE 0 STYLE 2 CORSIVO 3 txt "
                          "50 10 42 2.5 0 ENDTAB");
    // In the row with two true colours, 16711680 is pure red, the colour of index 1 beside it, and
    // costs nothing; 1193046 is not, and is counted. In the row of polylines the 75 tells a cubic
    // curve, 6, from a quadratic one, 5, and the flags 129 are closed, 1, plus the continuous
    // pattern, 128.
    const struct {
        QByteArray Testo;
        const char* Atteso; ///< The line of properties; empty for none.
    } casi[] = {
        // Structure, and defaults spelled out, count for nothing.
        {Sezione("ENTITIES", "0 LINE 5 1F 330 1A 100 AcDbEntity 102 {ACAD_REACTORS 330 2 102 } 360 A 8 0 370 -1 "
                             "48 1.0 60 0 67 0 210 0 220 0 230 1 440 0 100 AcDbLine 10 1 20 2 11 3 21 4"),
         ""},
        {Sezione("ENTITIES", "0 LINE 8 0 370 50 48 2.0 10 1 20 2 11 3 21 4 1001 RILIEVO 1000 P1042 1040 12.5 "
                             "1002 { 1070 3 1002 }"),
         "1 dato esteso, 1 spessore di linea, 1 scala del tipo di linea"},
        {Sezione("ENTITIES", "0 TEXT 1 Pozzo 10 0 20 0 40 2 51 15 0 CIRCLE 10 0 20 0 40 1 440 33554661 "
                             "0 POINT 10 0 20 0 60 1"),
         "1 inclinazione, 2 altre proprietà"},
        // A true colour beside no index of its own, in a file of another program, is held as a number that other
        // programs take for an index.
        {Sezione("HEADER", "9 $ACADVER 1 AC1015") +
             Sezione("ENTITIES", "0 LINE 62 1 420 16711680 10 0 20 0 0 LINE 62 1 420 1193046 10 0 20 0"),
         "1 altra proprietà"},
        // A named coordinate system, which the drawing does not hold, and another program's MTEXT, whose box would
        // come back one unit wide, in a file without a header; a table with no entries holds nothing.
        {Sezione("TABLES", "0 TABLE 2 UCS 0 UCS 2 CAMPO 10 433210 20 6123456 0 ENDTAB 0 TABLE 2 VIEW 0 ENDTAB") +
             Sezione("ENTITIES", "0 MTEXT 100 AcDbMText 10 0 20 0 40 1 41 40 71 1 1 Largo"),
         "2 altre proprietà"},
        // A cubic spline and a pattern run along the whole line are not held; the quadratic spline is, as the
        // program writes it.
        {Sezione("ENTITIES", "0 POLYLINE 66 1 70 4 75 6 0 VERTEX 70 16 10 0 20 0 0 VERTEX 70 16 10 1 20 1 0 SEQEND "
                             "0 POLYLINE 66 1 70 5 75 5 0 VERTEX 70 16 10 0 20 0 0 VERTEX 70 16 10 1 20 1 0 SEQEND "
                             "0 LWPOLYLINE 90 2 70 129 10 0 20 0 10 1 20 1"),
         "2 altre proprietà"},
        // A multiline attribute, whose lines are in an embedded object: counted once, and never taken for a text
        // written backward.
        {Sezione("BLOCKS", "0 BLOCK 2 B 10 0 20 0 0 ATTDEF 1 a 2 NOTA 3 p 10 0 20 0 40 1 0 ENDBLK") +
             Sezione("ENTITIES", "0 INSERT 2 B 66 1 10 0 20 0 0 ATTRIB 100 AcDbText 10 0 20 0 40 1 1 uno "
                                 "100 AcDbAttribute 2 NOTA 70 0 71 2 101 Embedded 10 0 20 0 40 1 71 1 1 due 0 SEQEND"),
         "1 altra proprietà"},
        {tabelle + Sezione("ENTITIES", "0 LINE 8 SPENTO"),
         "1 inclinazione, 1 layer spento, 1 layer bloccato, 1 altra proprietà"},
    };
    // The row with the tables must stay last: the check behind the loop looks for its layer SPENTO
    // in the drawing that the loop leaves.
    for (const auto& [testo, atteso] : casi) {
        utente.Righe.clear();
        const auto lettura = LeggiDXF(Scrivi(testo));
        ASSERT_TRUE(lettura) << lettura.Motivo().toStdString();
        const QStringList righe = utente.Righe.filter("Proprietà non lette");
        // An empty expectation means that no line of properties may appear at all.
        EXPECT_EQ(righe.join('|').toStdString(), *atteso ? "Proprietà non lette: " + std::string(atteso) : "")
            << testo.toStdString();
        EXPECT_EQ(Database.FileLettoInParte.isEmpty(), !*atteso && !testo.contains("ACADVER"));
    }
    // What the drawing keeps of a layer it writes back: frozen here.
    EXPECT_TRUE(Database.ListaLayer[CercaLayer("SPENTO")].Congelato());

    // Header variables that are not the drawing's are named, unless they hold their defaults or tell of the file.
    utente.Righe.clear();
    ASSERT_TRUE(LeggiDXF(Scrivi(Sezione("HEADER", "9 $INSBASE 10 0.0 20 0.0 30 0.0 9 $TDUPDATE 40 2460000.5 "
                                                  "9 $LIMMAX 10 420 20 297 9 $LTSCALE 40 2 9 $CLAYER 8 MURI"))));
    // $INSBASE is at its default, $TDUPDATE tells of the file and $LTSCALE is kept, which leaves
    // two.
    EXPECT_TRUE(utente.Righe.contains("Variabili di testata non lette: 2 ($LIMMAX, $CLAYER)"))
        << utente.Righe.join('|').toStdString();
    // Nor those that it holds in part: angles in degrees, minutes and seconds are measured in degrees, and a base
    // angle between the quarters is lost.
    utente.Righe.clear();
    ASSERT_TRUE(LeggiDXF(Scrivi(Sezione("HEADER", "9 $AUNITS 70 1 9 $ANGBASE 50 45 9 $ANGDIR 70 1"))));
    // $ANGDIR is held and so is not named, while 45 degrees has no place in a base angle counted
    // in quarters.
    EXPECT_TRUE(utente.Righe.contains("Variabili di testata non lette: 2 ($AUNITS, $ANGBASE)"))
        << utente.Righe.join('|').toStdString();
    EXPECT_DOUBLE_EQ(Impostazioni.Angoli.UnitaAngoli, PiGreco / 180);
    EXPECT_FALSE(Database.FileLettoInParte.isEmpty());

    // A linetype's description keeps its letters, as the library does; one longer than its field is cut, and counted.
    utente.Righe.clear();
    ASSERT_TRUE(LeggiDXF(Scrivi(Sezione("TABLES", "0 TABLE 2 LTYPE 0 LTYPE 2 BREVE 3 Tratto_breve 49 1 0 LTYPE 2 "
                                                  "LUNGO 3 " +
                                                      QByteArray(31, 'x') + " 49 1 0 ENDTAB"))));
    EXPECT_EQ(Database.ListaTipiLinea[CercaTipoLinea("BREVE")].Descrizione, "Tratto_breve");
    // The count of 1 is for LUNGO alone, with its 31 letters; BREVE fits and loses nothing.
    EXPECT_TRUE(utente.Righe.contains("Proprietà non lette: 1 altra proprietà"))
        << utente.Righe.join('|').toStdString();
    // An import takes no header, and so loses none.
    utente.Righe.clear();
    ApriImportaDisegno(cartella.Percorso("prova.dxf"), false);
    EXPECT_TRUE(utente.Righe.filter("testata").isEmpty()) << utente.Righe.join('|').toStdString();
}

TEST_F(LetturaDXF, PassesOverPaperLayoutsAndCountsThemByLayoutApartFromTheModel)
{
    // A title block on the sheet beside a field at UTM coordinates, as a program writes paper space in one file.
    const QByteArray foglio = "0 LINE 8 CARTIGLIO 67 1 10 0 20 0 11 297 21 210 0 HATCH 8 0 67 1 0 TEXT 67 1 1 Tav.1 "
                              "0 LINE 8 0 10 433210 20 6123456 11 433290 21 6123530 0 HATCH 8 0 67 0 "
                              "0 INSERT 2 ALBERO 10 433250 20 6123500";
    // A member of a model block lies where its references place it, whatever its group 67 says.
    const QByteArray albero = "0 BLOCK 2 ALBERO 10 0 20 0 0 CIRCLE 8 0 67 1 10 0 20 0 40 1 "
                              "0 LINE 10 -1 20 0 11 1 21 0 0 ENDBLK";
    // The header claims extents from 0,0, the corner of the sheet, while the field lies at 433210,
    // 6123456: the view checked below tells which of the two was used.
    const QString campo = Scrivi(Sezione("HEADER", "9 $EXTMIN 10 0 20 0 9 $EXTMAX 10 433290 20 6123530") +
                                 Sezione("BLOCKS", albero) + Sezione("ENTITIES", foglio));
    ApriImportaDisegno(campo, true);
    EXPECT_EQ(Generi(), "LK");
    EXPECT_EQ(Generi(Database.ListaBlocchi), "KCL");
    EXPECT_TRUE(utente.Righe.contains("Entità non lette: 1 HATCH")) << utente.Righe.join('|').toStdString();
    // The line, the hatch and the text with 67 1 make three, named by the layout and not by kind.
    // The hatch with 67 0 belongs to the model and is counted there.
    EXPECT_TRUE(utente.Righe.contains("Entità di layout non lette: *PAPER_SPACE (3)"));
    EXPECT_TRUE(utente.Righe.contains("DXF caricato in parte"));
    EXPECT_TRUE(PerderebbeDati(campo));
    ZoomTutto();
    // Had the sheet or the header's corner counted, the view would reach back to the origin and
    // these bounds would fail.
    EXPECT_GT(Vista.OrigineVista.X, 433100);
    EXPECT_GT(Vista.OrigineVista.Y, 6123300);
    EXPECT_LT(Vista.ScalaVista, 1);
    // Nor does a job's import of lines, or a block made of the file, take the sheet's.
    const auto linee = LeggiEntitaDXF(campo, "LT");
    ASSERT_TRUE(linee);
    ASSERT_EQ(linee->size(), 1U);
    EXPECT_EQ((*linee)[0].P1.X, 433210);
    ASSERT_TRUE(LeggiDXF(campo, {.Modo = ModoLettura::Blocco, .NomeBlocco = "CAMPO"}));
    // The first three records are ALBERO with its members, the last two the new block CAMPO with
    // its only line; the reference to ALBERO is not taken into it.
    EXPECT_EQ(Generi(Database.ListaBlocchi), "KCLKL");

    // Layouts of a later version, each named as its LAYOUT object names it: the active one in the ENTITIES section,
    // the others in blocks of their own. Neither the model's counts nor its blocks hold theirs, and a reference with
    // its attribute is one entity there too.
    const QString fogli = cartella.Percorso("fogli.dxf");
    EseguiPython(R"(
import ezdxf, sys
d = ezdxf.new('R2004'); m = d.modelspace()
m.add_line((433210, 6123456), (433290, 6123530))
m.add_hatch().paths.add_polyline_path([(433210, 6123456), (433220, 6123456), (433220, 6123466)])
legenda = d.blocks.new('LEGENDA')
legenda.add_circle((0, 0), 1)
legenda.add_attdef('NOTA', (0, 0))
d.layouts.rename('Layout1', 'PLAN')
pianta = d.layouts.get('PLAN')
pianta.add_line((0, 0), (297, 210))
for i in range(3):
    pianta.add_text(f'Nota {i}')
pianta.add_hatch().paths.add_polyline_path([(0, 0), (10, 0), (10, 10)])
sezione = d.layouts.new('SECTION')
sezione.add_circle((10, 10), 5)
sezione.add_blockref('LEGENDA', (5, 5)).add_auto_attribs({'NOTA': 'B-B'})
sezione.add_hatch().paths.add_polyline_path([(0, 0), (10, 0), (10, 10)])
d.saveas(sys.argv[1]))",
                 {fogli});
    utente.Righe.clear();
    ApriImportaDisegno(fogli, true);
    EXPECT_EQ(Generi(), "L");
    EXPECT_TRUE(utente.Righe.contains("Entità non lette: 1 HATCH")) << utente.Righe.join('|').toStdString();
    // PLAN holds a line, three texts and a hatch. SECTION holds a circle, a reference whose
    // attribute is not counted apart, and a hatch; its name is also a word of the file format and
    // must be read as a plain value.
    EXPECT_TRUE(utente.Righe.contains("Entità di layout non lette: PLAN (5), SECTION (3)"));
    // Layouts lie in blocks too, so their hatches would show up here if those blocks were taken
    // for ordinary ones.
    EXPECT_TRUE(utente.Righe.filter("nei blocchi").isEmpty());
    EXPECT_EQ(NomiBlocchi(), QStringList{"LEGENDA"});
    EXPECT_EQ(Database.FileLettoInParte, fogli);
}

TEST_F(LetturaDXF, EveryTextTakesTheLettersOfItsEscapesAndCountsThoseThatGiveNone)
{
    struct Caso {
        QString Scritto;
        QString Letto;
        int NonDecodificate;
    };
    // Eight digits are taken when they make a letter: 0001d538 does, 00E9cafe lies beyond the last
    // code point, so four are used and "cafe" is text. The digit after \M+ picks the code page: 1
    // Japanese, 2 and 5 Chinese, 3 Korean. A sequence that is not well formed, like \U+zz, stays
    // as text and is not counted. One that is but gives no letter, such as half a pair, a control
    // character or bytes outside the code page, also stays, and is counted.
    const Caso casi[] = {
        {R"(\U+0001d538 x)", "𝔸 x", 0},             // as ezdxf writes a letter beyond the first plane
        {R"(\U+D835\U+DD38)", "𝔸", 0},              // a UTF-16 pair
        {R"(\U+00E9cafe \U+00410)", "écafe A0", 0}, // four digits, then text
        {R"(\U+000000E9)", "é", 0},
        {R"(\M+182A0\M+2A440\M+3B0A1\M+5B0A1)", "あ一가啊", 0},
        {R"(C:\dati\U+zz\M+9)", R"(C:\dati\U+zz\M+9)", 0},
        {R"(\U+D835x \U+0001 \M+4B0A1 \M+1FFFF)", R"(\U+D835x \U+0001 \M+4B0A1 \M+1FFFF)", 4},
    };
    for (const Caso& caso : casi) {
        int nonDecodificate = 0;
        EXPECT_EQ(DecodificaSequenzeDXF(caso.Scritto, &nonDecodificate), caso.Letto) << caso.Scritto.toStdString();
        EXPECT_EQ(nonDecodificate, caso.NonDecodificate) << caso.Scritto.toStdString();
    }
    int nonDecodificate = 0;
    // The second escape is the latter half of a pair with no first half before it, so it is kept
    // as written and counted.
    EXPECT_EQ(DecodificaMTEXT(uR"({\fArial;\U+0001d538}\P\M+182A0\U+DD38)", &nonDecodificate), "𝔸\nあ\\U+DD38");
    EXPECT_EQ(nonDecodificate, 1);

    // Texts, attributes, their tags and MTEXT alike; a letter that cannot be read marks the file as read in part.
    const QByteArray testi = R"(0 TEXT 1 \U+0001d538 0 INSERT 2 B 66 1 0 ATTRIB 2 \U+0001d539 1 \M+182A0 0 SEQEND )"
                             R"(0 MTEXT 100 AcDbMText 71 1 3 \U+0001 1 d538 0 TEXT 1 ok)";
    ASSERT_TRUE(LeggiDXF(Scrivi(Sezione("HEADER", "9 $ACADVER 1 AC1015") + Sezione("ENTITIES", testi))));
    ASSERT_EQ(Generi(), "TKtTT");
    EXPECT_EQ(letti[0].Contenuto, "𝔸");
    EXPECT_EQ(letti[2].Etichetta(), "𝔹");
    EXPECT_EQ(letti[2].Contenuto, "あ");
    // The escape lies across two chunks: decoded before they are joined, \U+0001 would be a
    // control character and d538 plain text.
    EXPECT_EQ(letti[3].Contenuto, "𝔸");
    utente.Righe.clear();
    ApriImportaDisegno(Scrivi(Sezione("ENTITIES", R"(0 TEXT 1 \U+D835 0 TEXT 1 \U+0001d538)")), true);
    EXPECT_TRUE(utente.Righe.contains("Codici di carattere non decodificati: 1"))
        << utente.Righe.join('|').toStdString();
    EXPECT_TRUE(utente.Righe.contains("DXF caricato in parte"));
    // The undecoded escape stays in the text as written, so the user can still see it and writing
    // the drawing does not lose it.
    EXPECT_EQ(letti[0].Contenuto, R"(\U+D835)");
}

} // namespace
} // namespace korvine
