/*
 * Tests the path of a report from marked lines of text to printed pages, PDF files and text
 * exports. Lines come from TabellaReport or are written by hand. ImpaginaReport turns them into
 * pages of drawing marks or gives a reason for refusing, and ScriviPDF writes those pages. Some
 * tests read the marks directly, while others write a PDF and let a Python script examine it with
 * the Poppler tools. The dialog tests queue their answers in utente and build a RisposteModali
 * before calling the function that opens the dialog. Settings tests go through STAMPA.INI in the
 * program's folder, and other files live in cartella.
 */
#include "cad/core/Programma.h"
#include "cad/printing/EsportaReport.h"
#include "cad/printing/FoglioReport.h"
#include "cad/printing/ImpaginaReport.h"
#include "cad/printing/ReportTesto.h"
#include "platform/File.h"
#include "platform/Percorsi.h"
#include "platform/Stampanti.h"
#include "support/Operatore.h"
#include "support/ProvaDisegno.h"

#include <QListWidget>
#include <QMouseEvent>

namespace korvine {
namespace {

using testing::ElementsAre;
using Report = ProvaDisegno;

// The smallest complete table, shared by many tests. The first line announces two columns, the
// next two declare them with widths 8 and 15, and the last is the row. R2 makes EST a number with
// two decimals, so 1234.5 prints as 1234.50. Taking first(2) leaves one declaration where two were
// announced, which several tests use as broken markup.
const QStringList DueColonne{"§S§2", "§C§1§NOME§8§S§000§", "§C§2§EST§15§R2§000§", "§P1§1234.5§"};

/// The texts of a report that has no header.
QStringList TestiDi(const QStringList& linee)
{
    // The texts come in drawing order and from the first page alone. The layout result is used
    // unchecked, so callers must pass lines that ImpaginaReport accepts.
    QStringList testi;
    const auto pagine = ImpaginaReport(linee, {.Intestazione = {.Abilita = false}}, {});
    // Even an empty list of lines must give one page, since at(0) needs it; the call with {} in
    // MarkupDecidesWhatIsPrinted relies on that.
    for (const Segno& segno : pagine->Elenco.at(0))
        if (const auto* testo = std::get_if<SegnoTesto>(&segno))
            testi << testo->Testo;
    return testi;
}

// One row of a table of settings to lay out, with the outcome expected for them. ControllaRifiuti
// runs the rows over DueColonne, so the result depends on the settings alone.
struct CasoRifiuto {
    ImpostazioniReport Impostazioni;
    const char* Motivo; ///< The start of the message; none where the report is printed.
};

// A refused case that gets laid out ends this helper at its ASSERT, so the cases after it go
// unchecked in that run, while the calling test carries on.
void ControllaRifiuti(std::span<const CasoRifiuto> casi)
{
    for (const CasoRifiuto& caso : casi) {
        // The distance from the first element is the index of the case, so a failure in the third
        // row is reported with 2.
        SCOPED_TRACE(&caso - casi.data());
        const auto pagine = ImpaginaReport(DueColonne, caso.Impostazioni, {});
        // A null reason marks settings that must be accepted. They sit next to the refused ones to
        // pin both sides of a limit.
        if (!caso.Motivo) {
            EXPECT_TRUE(pagine) << pagine.Motivo().toStdString();
            continue;
        }
        ASSERT_FALSE(pagine);
        EXPECT_TRUE(pagine.Motivo().startsWith(caso.Motivo)) << pagine.Motivo().toStdString();
    }
}

// Drags a row by a press at the centre of row da and a release at the centre of row a, with no
// move event between. Both rows must exist in the list.
void Trascina(QListWidget& lista, int da, int a)
{
    for (const auto& [tipo, riga] : {std::pair{QEvent::MouseButtonPress, da}, {QEvent::MouseButtonRelease, a}}) {
        // visualItemRect answers in viewport coordinates, which is why the event goes to the
        // viewport and not to the list itself. The place is worked out anew for each event, after
        // the press has been handled.
        const QPointF posto = lista.visualItemRect(lista.item(riga)).center();
        QMouseEvent evento(tipo, posto, posto, Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(lista.viewport(), &evento);
    }
}

TEST_F(Report, ALongTableRepeatsItsHeadingAndNumbersItsPages)
{
    // Columns with decimals are right aligned. The script checks this on EST, whose right edges
    // must lie within 0.15 points of 173 on every page.
    TabellaReport tabella({{.Nome = "NOME", .Larghezza = 8},
                           {.Nome = "EST", .Larghezza = 15, .Decimali = 2},
                           {.Nome = "NORD", .Larghezza = 15, .Decimali = 2},
                           {.Nome = "QUOTA", .Larghezza = 10, .Decimali = 2},
                           {.Nome = "DESCRIZIONE", .Larghezza = 25},
                           {.Nome = "NOTE", .Larghezza = 20}});
    // Five values for six columns: the missing NOTE must not upset the row. With i = 7 the row is
    // P7, 500007.5, 5000000, an empty QUOTA because 7 is odd, and Vigna.
    for (int i = 0; i < 200; ++i)
        tabella.Riga({Format("P%d", i), Format("%d.5", 500'000 + i), "5000000", i % 2 ? "" : "12.3", "Vigna"});
    // Numbering starts from 5, so the page at index n in the script must read Pagina 5 + n; the
    // third one reads Pagina 7.
    const ImpostazioniReport impostazioni{.PieDiPagina = {.Numero = {.Abilita = true, .Inizio = 5}}};
    const QString file = cartella.Percorso("punti.pdf");
    ASSERT_TRUE(ScriviPDF(file, *ImpaginaReport(tabella.Linee(), impostazioni, {})));
    // The rows of a page are sorted by their lower edge, so the check doesn't depend on the order
    // in which pdftotext lists words. The names joined over the pages must be P0 to P199 exactly,
    // which catches a row lost or printed twice at a page break.
    EseguiPython(R"py(
import re, subprocess, sys
pagine = subprocess.check_output(['pdftotext', '-bbox', sys.argv[1], '-'], text=True).split('<page ')[1:]
nomi = []
for n, pagina in enumerate(pagine):
    parole = re.findall(r'xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)<', pagina)
    testi = [t for _, _, t in parole]
    assert testi.count('DESCRIZIONE') == 1 and testi[testi.index('Pagina') + 1] == str(5 + n), testi
    righe = sorted((float(y), t) for _, y, t in parole if re.fullmatch(r'P\d+', t))
    est = [float(x) for x, _, t in parole if re.fullmatch(r'500\d{3}\.50', t)]
    assert righe and len(est) == len(righe) and all(abs(x - 173.0) < 0.15 for x in est), est
    nomi += [t for _, t in righe]
assert nomi == [f'P{i}' for i in range(200)], nomi
)py",
                 {file});
}

TEST_F(Report, AValueWiderThanThePageGoesOnMoreLinesWhole)
{
    // A table's note of 254 letters beside a number, and a word longer than a line of the page.
    TabellaReport tabella({{.Nome = "NOTE", .Larghezza = 254}, {.Nome = "N", .Larghezza = 10, .Decimali = 2}});
    // 25 times 9 letters plus 4 makes 229, within the declared 254 but too long for one line of
    // the page. This value has blanks to break at.
    tabella.Riga({QString("parola00 ").repeated(25) + "fine", "0.25"});
    // 301 letters without a blank, more than the column declares, so the word itself has to be
    // broken. The script joins the pieces again and must get the 300 x and the Z back, with
    // nothing added or dropped at the breaks.
    tabella.Riga({QString(300, u'x') + "Z", "1.25"});
    // A short row after two tall ones. It must come after the Z in the text read back, which shows
    // that the next row starts below the last line of a broken value.
    tabella.Riga({"corta", "2.25"});
    const QString file = cartella.Percorso("lungo.pdf");
    ASSERT_TRUE(ScriviPDF(file, *ImpaginaReport(tabella.Linee(), {.Intestazione = {.Abilita = false}}, {})));
    EseguiPython(R"py(
import re, subprocess, sys
testo = subprocess.check_output(['pdftotext', sys.argv[1], '-'], text=True)
parole = testo.split()
assert parole.count('parola00') == 25 and 'fine' in parole, parole
assert ''.join(p for p in parole if re.fullmatch('x+Z?', p)) == 'x' * 300 + 'Z', parole
assert parole.index('fine') < min(i for i, p in enumerate(parole) if p.startswith('x')), parole
assert parole.index('corta') > max(i for i, p in enumerate(parole) if p.endswith('Z')), parole
)py",
                 {file});
}

TEST_F(Report, AValueWithALineOrParagraphSeparatorPrintsWhole)
{
    // As another program's table holds them: U+2028, U+2029, NEL, a form feed, line breaks and a tab between the words
    // of a value; the tab once ran them into one.
    TabellaReport tabella({{.Nome = "NOTE", .Larghezza = 60}, {.Nome = "N", .Larghezza = 10, .Decimali = 2}});
    // Eight separators give eight rows. If one were dropped, its row would read filarenord, and
    // the counts of both words would fall to seven.
    for (const char16_t separatore : {u'\u2028', u'\u2029', u'\u0085', u'\f', u'\n', u'\r', u'\v', u'\t'})
        tabella.Riga({QString("filare") + QChar(separatore) + "nord", "1.25"});
    const QString file = cartella.Percorso("separatori.pdf");
    ASSERT_TRUE(ScriviPDF(file, *ImpaginaReport(tabella.Linee(), {.Intestazione = {.Abilita = false}}, {})));
    EseguiPython(R"py(
import subprocess, sys
parole = subprocess.check_output(['pdftotext', sys.argv[1], '-'], text=True).split()
assert parole.count('filare') == 8 and parole.count('nord') == 8, parole
)py",
                 {file});
}

TEST_F(Report, ATableTooWideForThePagePrintsItsColumnsInBandsWithEveryTextWhole)
{
    // A table browser's 64 fields, each given its share of the page, as narrow columns get it.
    std::vector<ColonnaReport> colonne;
    // Each name has seven letters in a column declared one wide, so the layout must give the
    // columns more than their declared width. Numbers are padded to two digits, as in CAMPO03, so
    // that no name is the start of another.
    for (int j = 1; j <= 64; ++j)
        colonne.push_back({.Nome = QString("CAMPO%1").arg(j, 2, 10, QChar(u'0')), .Larghezza = 1});
    TabellaReport tabella(colonne);
    // The title is expected at least twice in the PDF, so it must not stay on the first page
    // alone.
    tabella.Testo("TABELLA.DBF", {.Allineamento = AllineamentoReport::Centro, .Scala = 1.5});
    for (int i = 0; i < 70; ++i) {
        QStringList valori;
        // Every cell has a text of its own, such as V03-07 for column 3 and row 7. The script can
        // then demand each of the 64 by 70 cells exactly once, wherever its band lands. The last
        // cell of row 0 also gets letters of another script, to test a change of font inside one
        // cell.
        for (int j = 1; j <= 64; ++j)
            valori << QString("V%1-%2").arg(j, 2, 10, QChar(u'0')).arg(i, 2, 10, QChar(u'0')) +
                          (j == 64 && i == 0 ? "王Ō" : "");
        tabella.Riga(valori);
    }
    const QString file = cartella.Percorso("largo.pdf");
    ASSERT_TRUE(ScriviPDF(file, *ImpaginaReport(tabella.Linee(), {}, {})));
    // Words whose tops differ by less than one point count as being on the same line, and there
    // the left one must end before the right one begins, give or take 0.1 points.
    EseguiPython(R"py(
import re, subprocess, sys
pagine = subprocess.check_output(['pdftotext', '-bbox', sys.argv[1], '-'], text=True).split('<page ')[1:]
parole = []
for pagina in pagine:
    celle = re.findall(r'xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)<', pagina)
    celle = [(float(a), float(b), float(c), float(d), t) for a, b, c, d, t in celle]
    # No two words of a line overlap.
    for a in celle:
        for b in celle:
            if a is not b and abs(a[1] - b[1]) < 1 and a[0] < b[0]:
                assert a[2] <= b[0] + 0.1, (a, b)
    parole += [t for *_, t in celle]
for j in range(1, 65):
    assert parole.count(f'CAMPO{j:02d}') >= 1, j
    for i in range(70):
        # The last cell of the first row ends in letters of another font, which may come as a word of their own.
        assert sum(p in (f'V{j:02d}-{i:02d}', f'V{j:02d}-{i:02d}王Ō') for p in parole) == 1, (j, i)
assert parole.count('TABELLA.DBF') >= 2
# A letter of another font, which the layout found, comes out with its cell.
assert 'V64-00王Ō' in subprocess.check_output(['pdftotext', sys.argv[1], '-'], text=True)
)py",
                 {file});

    // A letter that no font holds is named, and only those.
    Pagine pagine = *ImpaginaReport(tabella.Linee(), {}, {});
    // The untouched pages hold the Chinese letter as well, so an empty answer shows that letters
    // found in another font are not reported as missing.
    EXPECT_EQ(LettereSenzaGlifo(pagine), "");
    for (Segno& segno : pagine.Elenco[0])
        if (auto* testo = std::get_if<SegnoTesto>(&segno))
            testo->Testo = QString::fromUcs4(U"a\U0001E900ñ\U00011000");
    // Many texts of the page hold the same string, yet each missing letter is named once, in the
    // order met. The a and the ñ beside them are not named.
    EXPECT_EQ(LettereSenzaGlifo(pagine), QString::fromUcs4(U"\U0001E900\U00011000"));

    // A control that a value read from another program's table holds comes out as no letter, and is named too.
    const std::pair<QString, QString> casi[] = {
        {"a\u0081b", "\u0081"}, {"c\x01trl", "\x01"}, {"t\tab", ""},
        {"x\u200By", ""},       {"c\u00ADz", ""},     {"\uE000 privata", "\uE000"},
    };
    // Control characters and a private use letter are reported, while a tab, a zero width space
    // and a soft hyphen are not, though none of these three draws a letter either.
    for (const auto& [testo, mancanti] : casi) {
        // Each pass replaces all the texts of the first page, so no letter of the case before is
        // left to be reported.
        for (Segno& segno : pagine.Elenco[0])
            if (auto* scritta = std::get_if<SegnoTesto>(&segno))
                scritta->Testo = testo;
        EXPECT_EQ(LettereSenzaGlifo(pagine), mancanti) << qPrintable(TestoVisibile(testo));
    }
}

TEST_F(Report, MarkupDecidesWhatIsPrinted)
{
    // A semicolon in a name breaks the heading into lines. They are drawn line by line across the
    // table, which gives NORD, Q and then IMMAGINE. The hidden column prints neither its name nor
    // its value, and zero decimals turn 1234.4 into 1234.
    TabellaReport tabella({{.Nome = "NORD;IMMAGINE"}, {.Nome = "Via", .Nascosta = true}, {.Nome = "Q", .Decimali = 0}});
    tabella.Testo("A", {.Scala = 2});
    // The rule is drawn without any text, so it leaves no entry in the list expected below.
    tabella.Filetto();
    tabella.Riga({"a§b", "nascosto", "1234.4"});
    EXPECT_THAT(TestiDi(tabella.Linee()), ElementsAre("A ", "NORD", "Q", "IMMAGINE", "a§b", "1234"));
    EXPECT_THAT(TestiDi(DueColonne), ElementsAre("NOME", "EST", "P1", "1234.50"));
    // A line announcing zero columns prints as ordinary text, the one that starts with "1§" gives
    // no text, and a sign inside a sentence changes nothing.
    EXPECT_THAT(TestiDi({"§S§0", "1§ rule", "art. § 3"}), ElementsAre("§S§0", "art. § 3"));
    EXPECT_THAT(TestiDi({}), ElementsAre());
}

TEST_F(Report, BadMarkupIsAnError)
{
    // The export must refuse a missing column declaration too, and not just the layout.
    EXPECT_FALSE(EsportaListaTesto(DueColonne.first(2), cartella.Percorso("corto.txt"), {}));
    // Each list breaks one rule: fewer columns than announced, letters in a number column, a
    // column index that is no number, and a width that is no number.
    for (const QStringList& linee : {DueColonne.first(2),
                                     DueColonne + QStringList{"§P2§abc§"},
                                     {"§S§1", "§C§x§NOME§8§S§"},
                                     {"§S§1", "§C§1§NOME§largo§S§"}})
        EXPECT_FALSE(ImpaginaReport(linee, {}, {})) << linee.last().toStdString();
}

// The header is on the first page and the footer starts from the second, so the two pages have
// different limits. The first body begins at 30 because of the header and ends at 277, which is
// 297 less a margin of 20. The second begins at the margin, 20, and ends earlier to leave room for
// the footer.
TEST_F(Report, TheBodyKeepsClearOfHeaderAndFooter)
{
    const ImpostazioniReport impostazioni{.Intestazione = {.DataOra = {.Abilita = false}},
                                          .PieDiPagina = {.DallaSeconda = true}};
    FoglioReport foglio({}, impostazioni);
    EXPECT_DOUBLE_EQ(foglio.InizioCorpoPagina, 30);
    EXPECT_DOUBLE_EQ(foglio.FineCorpoPagina, 277);
    // Starting a page updates the limits in the same object, so the values of the first page must
    // be read before this call.
    foglio.NuovaPagina();
    EXPECT_DOUBLE_EQ(foglio.InizioCorpoPagina, 20);
    EXPECT_LT(foglio.FineCorpoPagina, 270);
    // Capital letters give names and small ones numbers: %G is the weekday and %g the day, %M the
    // month's name and %m its number. %s%a together give 2026, and the parts of the time are
    // padded to two digits.
    EXPECT_EQ(FormattaDataOraReport("%G %g/%m/%s%a %M, %o:%n:%c (%g)", {{2026, 12, 21}, {9, 5, 7}}),
              "Lunedi' 21/12/2026 Dicembre, 09:05:07 (21)");
}

TEST_F(Report, TheExportQuotesOnlyCellsThatHoldTheSeparatorOrAQuote)
{
    const QStringList linee = DueColonne + QStringList{"Totale§C§", "§a\"b.c  §7§", "§x,\"y\"§"};
    ASSERT_TRUE(EsportaListaTesto(linee, cartella.Percorso("e.txt"),
                                  {.Separatore = ",", .Titoli = false, .TagliaSpaziFinali = true}));
    // The decimal point becomes a comma, which is the separator here, so 1234,5 is quoted while P1
    // is not. A quote inside a value is doubled. The text a"b.c keeps its point, the blanks after
    // it are trimmed, and a row with one value still gets its second, empty cell. The line of
    // plain text gets no separator.
    EXPECT_EQ(cartella.Leggi("e.txt"), "P1,\"1234,5\",\r\nTotale\r\n\"a\"\"b.c\",7,\r\n\"x,\"\"y\"\"\",,\r\n");
    // A "§" that a value brings from another program's file is exported as it stands, quoted where it separates.
    TabellaReport tabella({{.Nome = "N§1", .Larghezza = 3}, {.Nome = "Q", .Decimali = 1}});
    tabella.Riga({"Nord§Est", "2"});
    tabella.Testo("art. § 3");
    // A letter of private use that the file held comes back too, beside the sign.
    tabella.Riga({"p\uE0A7s§\uE0A7", "3"});
    ASSERT_TRUE(EsportaListaTesto(tabella.Linee(), cartella.Percorso("s.txt"), {.Separatore = ";", .Testi = true}));
    // Titles are padded to the width of their column and values are not. The number 2 stays 2,
    // because the decimals of a column apply to print and not to this export.
    EXPECT_THAT(*LeggiRighe(cartella.Percorso("s.txt")),
                ElementsAre("N§1;Q         ;", "Nord§Est;2;", "art. § 3", "p\uE0A7s§\uE0A7;3;"));
    // The separator is now the very sign that the markup uses. Values that contain it are quoted,
    // while the line of plain text is left unquoted.
    ASSERT_TRUE(EsportaListaTesto(tabella.Linee(), cartella.Percorso("p.txt"), {.Separatore = "§", .Titoli = false}));
    EXPECT_THAT(*LeggiRighe(cartella.Percorso("p.txt")),
                ElementsAre("\"Nord§Est\"§2§", "art. § 3", "\"p\uE0A7s§\uE0A7\"§3§"));
    // With no columns declared the lines must come back unchanged, even those made of the sign
    // itself, and the Chinese letter must survive being written and read.
    const QStringList cinese = {"Lavoro 中", "§", "1§"};
    ASSERT_TRUE(EsportaListaTesto(cinese, cartella.Percorso("c.txt"), {}));
    EXPECT_EQ(*LeggiRighe(cartella.Percorso("c.txt")), cinese);
    // A code is a # with three decimal digits. 009 gives a tab and 035 the # itself, which could
    // not be written plainly, and the bar between them stands for itself.
    EXPECT_EQ(*DecodificaCodiciCarattere("#009|#035"), "\t|#");
    EXPECT_FALSE(DecodificaCodiciCarattere("#a"));
    // A slip past the byte, or a code that ends the line, is refused before anything is written.
    for (const char* scritto : {"#300", "#256", "#000"})
        EXPECT_FALSE(DecodificaCodiciCarattere(scritto)) << scritto;
    // A line break is refused anywhere in the separator, as ";\n" shows, because it would split
    // one row into several.
    for (const char* separatore : {"\r", "\n", ";\n"})
        EXPECT_FALSE(EsportaListaTesto(tabella.Linee(), cartella.Percorso("a.txt"), {.Separatore = separatore}));
    // The refused exports share one file name, so this single check covers them all.
    EXPECT_FALSE(EsisteFile(cartella.Percorso("a.txt")));
}

// Without a separator the columns are told apart by their widths: each value fills its own, and none runs into the
// next, however long; a line break in a value would start a row of its own.
TEST_F(Report, WithoutASeparatorEachValueKeepsItsColumn)
{
    // A blank follows each column, so the title line takes 4 + 1, 11 + 1 and 6 + 1 letters.
    // Numbers are right aligned within their width.
    TabellaReport tabella({{.Nome = "NOME", .Larghezza = 4},
                           {.Nome = "EST", .Larghezza = 11, .Decimali = 3},
                           {.Nome = "NOTA", .Larghezza = 6}});
    tabella.Riga({"P;1", "674210.250", "muro\r\nnord"});
    // PALO12 is two letters too long for its column. It is kept whole and moves the rest of its
    // line two places to the right, still with a blank after it. The tab becomes one blank, as the
    // \r and the \n of the row above become one each.
    tabella.Riga({"PALO12", "-0.5", "a\tb"});
    ASSERT_TRUE(EsportaListaTesto(tabella.Linee(), cartella.Percorso("f.txt"), {.Separatore = ""}));
    EXPECT_THAT(*LeggiRighe(cartella.Percorso("f.txt")),
                ElementsAre("NOME EST         NOTA   ", "P;1   674210,250 muro  nord ", "PALO12        -0,5 a b    "));
}

TEST_F(Report, AnExportThatTheSpreadsheetCannotOpenIsReported)
{
    // Nothing creates the folder manca, so opening the file must fail. The error has to reach the
    // user as a single window of two lines.
    ApriInFoglioDiCalcolo(cartella.Percorso("manca/e.txt"));
    EXPECT_THAT(utente.Finestre, ElementsAre("ATTENZIONE! Chiave di registro non trovata!\n"
                                             "Il percorso specificato non e' stato trovato!"));
}

TEST_F(Report, TheDialogExportsColumnsInTheOrderTheyWereDraggedInto)
{
    // One file name for each press of BtCreaFile, in the order of the presses, so the export
    // before the drag and the one after it land in different files.
    utente.Valori = {cartella.Percorso("prima.txt"), cartella.Percorso("dopo.txt")};
    const RisposteModali risposte{[](const Operatore& o) {
        EXPECT_TRUE(o.Premi("BtCreaFile"));
        // Unticks the first row, NOME, before it is moved. After the drag it stands in row 1 and
        // must still be unticked, which shows that the tick travels with its column.
        EXPECT_TRUE(o.Imposta("ListaColonne", "0,0=0"));
        Trascina(*o.Trova<QListWidget>("ListaColonne"), 1, 0);
        EXPECT_EQ(o.Trova<QListWidget>("ListaColonne")->item(1)->checkState(), Qt::Unchecked);
        EXPECT_TRUE(o.Premi("BtCreaFile"));
        o.Premi("AnnullaButton");
    }};
    StampaListaTesto(DueColonne);
    EXPECT_EQ(cartella.Leggi("prima.txt"), "NOME    ;EST            ;\r\nP1;1234,5;\r\n");
    // NOME is unticked and still exported: for the text file the order of the list counts, not the
    // ticks.
    EXPECT_EQ(cartella.Leggi("dopo.txt"), "EST            ;NOME    ;\r\n1234,5;P1;\r\n");
}

TEST_F(Report, APrintErrorKeepsTheOldPdf)
{
    // The old file holds a known word, so any write to it, even a partial one, would show in the
    // last check.
    const QString file = cartella.Scrivi("vecchio.PDF", "vecchio");
    utente.Risposte = {Risposta::Si};
    const RisposteModali risposte{[&](const Operatore& o) {
        o.Imposta("CBFilePDF", file);
        o.Premi("StampaButton");
        // The settings stay in front, to be mended.
        EXPECT_TRUE(o.Premi("AnnullaButton"));
    }};
    // One declaration is missing, so the layout fails after the settings have been accepted.
    CreaPDFListaTesto(DueColonne.first(2));
    // The error is the second window to open. value(1) gives an empty string if there were fewer,
    // so the check fails without reading past the end.
    EXPECT_TRUE(utente.Finestre.value(1).startsWith("Errore durante la stampa"));
    EXPECT_EQ(cartella.Leggi("vecchio.PDF"), "vecchio");
}

/// A picture of `formato` cut to half its length.
QString FiguraTagliata(const CartellaDiProva& cartella, const char* formato)
{
    QImage figura(40, 20, QImage::Format_RGB32);
    // The colour changes from pixel to pixel. The factors keep it in range: at most 39 * 6 = 234
    // for red and 19 * 12 = 228 for green.
    for (int y = 0; y < figura.height(); ++y)
        for (int x = 0; x < figura.width(); ++x)
            figura.setPixel(x, y, qRgb(x * 6, y * 12, 90));
    const QString file = cartella.Percorso(QString("logo.") + formato);
    EXPECT_TRUE(figura.save(file, formato));
    const QByteArray dati = *LeggiFile(file);
    // A bmp keeps its first 70 bytes, the other formats half of theirs. Comparing through
    // string_view compares the letters and not the addresses of the two strings.
    EXPECT_TRUE(ScriviFile(file, dati.left(formato == std::string_view("bmp") ? 70 : dati.size() / 2)));
    return file;
}

TEST_F(Report, AHeaderPictureCutShortIsRefusedAndNothingOfItIsPrinted)
{
    for (const char* formato : {"bmp", "png", "jpg"}) {
        const QString logo = FiguraTagliata(cartella, formato);
        const ImpostazioniReport impostazioni{.Intestazione = {.Bitmap = {.Abilita = true, .NomeFile = logo}}};
        const auto pagine = ImpaginaReport(DueColonne, impostazioni, {});
        ASSERT_FALSE(pagine) << formato;
        EXPECT_TRUE(pagine.Motivo().startsWith("Impossibile caricare il file " + logo))
            << pagine.Motivo().toStdString();

        // Named in the settings: the dialog says so, forgets the name and prints the rest.
        ASSERT_TRUE(ScriviFile(Programma.CartellaProgramma + "STAMPA.INI",
                               "[BMP]\nAbilita=1\nNomeFile=" + logo.toUtf8() + "\nAltezza=20\n"));
        const QString pdf = cartella.Percorso(QString(formato) + ".pdf");
        // The windows add up over the three formats, so the list is emptied to let the size check
        // below count those of this printing alone.
        utente.Finestre.clear();
        const RisposteModali risposte{[&](const Operatore& o) {
            o.Imposta("CBFilePDF", pdf);
            o.Premi("StampaButton");
        }};
        CreaPDFListaTesto(DueColonne);
        ASSERT_EQ(utente.Finestre.size(), 1) << formato;
        EXPECT_TRUE(utente.Finestre[0].startsWith("Impossibile caricare il file " + logo)) << formato;
        // The settings are read from the file again, so this checks what the next printing will
        // find.
        EXPECT_EQ(LeggiImpostazioniReport().Intestazione.Bitmap.NomeFile, "");
        // pdfimages prints two lines of heading before its list, so exactly two lines mean that
        // the PDF holds no picture. The P1 in the text shows that the table was printed all the
        // same.
        EseguiPython(R"py(
import subprocess, sys
righe = subprocess.check_output(['pdfimages', '-list', sys.argv[1]], text=True).splitlines()
assert len(righe) == 2, righe
assert 'P1' in subprocess.check_output(['pdftotext', sys.argv[1], '-'], text=True)
)py",
                     {pdf});
    }
}

TEST_F(Report, AHeaderPictureIsPrintedOnWhiteWhereItIsTransparent)
{
    // Qt::transparent is black with zero alpha, so a picture that merely lost its alpha would
    // print black. The opaque pixel must keep its colour, and the far corner must come out white.
    QImage figura(8, 4, QImage::Format_ARGB32);
    figura.fill(Qt::transparent);
    figura.setPixel(0, 0, qRgba(200, 0, 0, 255));
    const QString logo = cartella.Percorso("trasparente.png");
    ASSERT_TRUE(figura.save(logo));
    const ImpostazioniReport impostazioni{.Intestazione = {.Bitmap = {.Abilita = true, .NomeFile = logo}}};
    const auto pagine = ImpaginaReport(DueColonne, impostazioni, {});
    ASSERT_TRUE(pagine);
    const auto segno = std::ranges::find_if(pagine->Elenco.at(0),
                                            [](const Segno& s) { return std::holds_alternative<SegnoFigura>(s); });
    ASSERT_NE(segno, pagine->Elenco.at(0).end());
    const QImage& stampata = std::get<SegnoFigura>(*segno).Figura;
    EXPECT_EQ(stampata.pixel(0, 0), qRgb(200, 0, 0));
    EXPECT_EQ(stampata.pixel(7, 3), qRgb(255, 255, 255));
}

TEST_F(Report, AHeaderThatLeavesNoRoomForTheBodyIsRefused)
{
    const QString logo = cartella.Percorso("logo.png");
    QImage(40, 20, QImage::Format_RGB32).save(logo);
    // Each case uses up the height differently. A logo of 280 mm leaves 17 of the 297, less than
    // the bottom margin. Margins of 99 and 99 leave 99 mm for a logo of 120. The last case does it
    // with 60 lines of text and no picture.
    const ImpostazioniReport troppo[] = {
        {.Intestazione = {.Bitmap = {.Abilita = true, .NomeFile = logo, .Altezza = 280}}},
        {.Margini = {.Superiore = 99, .Inferiore = 99},
         .Intestazione = {.SuTutte = true, .Bitmap = {.Abilita = true, .NomeFile = logo, .Altezza = 120}}},
        {.Intestazione = {.Testo = QStringList(60, "Vigna").join('\n')}},
    };
    for (const ImpostazioniReport& impostazioni : troppo) {
        const auto pagine = ImpaginaReport(DueColonne, impostazioni, {});
        ASSERT_FALSE(pagine);
        EXPECT_EQ(pagine.Motivo(), "L'intestazione, il piè di pagina e i margini non lasciano spazio al testo sulla "
                                   "pagina alta 297 mm");
    }
    // Just room for one line on every page: each row has a page of its own.
    const ImpostazioniReport stretta{.Intestazione = {.Bitmap = {.Abilita = true, .NomeFile = logo, .Altezza = 225}}};
    const auto pagine = ImpaginaReport(QStringList(3, "riga"), stretta, {});
    ASSERT_TRUE(pagine) << pagine.Motivo().toStdString();
}

TEST_F(Report, MarginsThatLeaveATableNoRoomForItsHeadingsAndARowAreRefusedWhereTheyAreSetReadAndPrinted)
{
    // 297 mm less 99 above and 99 below leave 99 mm: rows 60 mm apart would break the table after every row.
    const ImpostazioniReport alte{.Margini = {.Superiore = 99, .Inferiore = 99}, .Griglia = {.Distanza = 60}};
    // The room is 297 - 99 - 99 = 99 mm, and the need is two rows, one of titles and one of
    // values: 2 * 60 = 120.
    EXPECT_EQ(ReclamoMargini(alte, {210, 297}),
              "I margini superiore e inferiore lasciano 99.0 mm sulla pagina alta "
              "297 mm: una tabella ne chiede 120.0 per i titoli delle colonne e una riga");
    // Rows 40 mm apart need 80 mm, which fits in 99, and an empty string means no complaint. On
    // the sheet turned sideways the same margins leave 210 - 198 = 12 mm, so the complaint
    // returns.
    EXPECT_EQ(ReclamoMargini({.Margini = alte.Margini, .Griglia = {.Distanza = 40}}, {210, 297}), "");
    EXPECT_NE(ReclamoMargini({.Margini = alte.Margini, .Griglia = {.Distanza = 40}}, {297, 210}), "");
    // The layout has its own wording for the refusal, different from that of ReclamoMargini. The
    // accepted case turns the header off, since a header would take part of the 99 mm.
    const CasoRifiuto casi[] = {
        {alte, "Sulla pagina restano "},
        {{.Margini = alte.Margini, .Griglia = {.Distanza = 40}, .Intestazione = {.Abilita = false}}, nullptr},
    };
    ControllaRifiuti(casi);

    const QString file = Programma.CartellaProgramma + "STAMPA.INI";
    // When the margins read don't go with the grid, the margins as a group return to their
    // defaults, even the left one that did no harm, while the distance of 60 is kept. With a
    // distance of 40, below, the same margins are accepted.
    ASSERT_TRUE(ScriviFile(file, "[MARGINI]\nSuperiore=99\nInferiore=99\nSinistro=7\n[GRIGLIA]\nDistanza=60\n"));
    const ImpostazioniReport letta = LeggiImpostazioniReport();
    EXPECT_EQ(letta.Margini.Superiore, MarginiReport{}.Superiore);
    EXPECT_EQ(letta.Margini.Sinistro, MarginiReport{}.Sinistro);
    EXPECT_EQ(letta.Griglia.Distanza, 60);
    ASSERT_TRUE(ScriviFile(file, "[MARGINI]\nSuperiore=99\nInferiore=99\n[GRIGLIA]\nDistanza=40\n"));
    EXPECT_EQ(LeggiImpostazioniReport().Margini.Superiore, 99);
}

TEST_F(Report, ALogoThatLeavesTheHeaderNoRoomAcrossIsRefused)
{
    const QString logo = cartella.Percorso("logo.png");
    QImage(40, 20, QImage::Format_RGB32).save(logo);
    const QString righe = "Azienda Agricola Colle Sud\nVia dei Vigneti 12";
    // Builds settings that differ in the place and width of the logo and in the lines beside it.
    // An empty text tests the width of the picture by itself.
    const auto con = [&](PostoBitmap posto, double larghezza, QString testo) {
        return ImpostazioniReport{
            .Intestazione = {
                .Testo = std::move(testo),
                .Bitmap = {
                    .Abilita = true, .NomeFile = logo, .Posizione = posto, .Larghezza = larghezza, .Altezza = 20}}};
    };
    // Starts from the same settings and turns the picture off, so the length of the lines is the
    // only thing tested.
    const auto senzaLogo = [&](QString testo) {
        ImpostazioniReport impostazioni = con(PostoBitmap::Sopra, 30, std::move(testo));
        impostazioni.Intestazione.Bitmap.Abilita = false;
        return impostazioni;
    };
    const QString lunga = righe + '\n' + QString(80, 'x');
    // A4 upright between margins of 20 mm: 170 mm across, 210 mm of sheet for a picture above.
    const CasoRifiuto casi[] = {
        {con(PostoBitmap::Sinistra, 30, righe), nullptr},
        {con(PostoBitmap::Destra, 100, righe), nullptr},
        {con(PostoBitmap::Sopra, 200, righe), nullptr},
        {con(PostoBitmap::Sinistra, 170, {}), nullptr},
        {con(PostoBitmap::Sinistra, 300, righe), "Il logo largo 300.0 mm non entra nei 170.0 mm della pagina"},
        {con(PostoBitmap::Destra, 171, {}), "Il logo largo 171.0 mm non entra nei 170.0 mm della pagina"},
        {con(PostoBitmap::Sopra, 300, righe), "Il logo largo 300.0 mm non entra nei 210.0 mm della pagina"},
        {con(PostoBitmap::Sinistra, 150, righe), "Accanto al logo largo 150.0 mm restano 16.0 mm"},
        {con(PostoBitmap::Destra, 150, righe), "Accanto al logo largo 150.0 mm restano 16.0 mm"},
        // Lines that would run past the margins, with or without a picture.
        {senzaLogo(QString(78, 'x')), nullptr},
        {senzaLogo(lunga), "La riga più lunga dell'intestazione chiede"},
        {con(PostoBitmap::Sopra, 30, lunga), "La riga più lunga dell'intestazione chiede"},
    };
    ControllaRifiuti(casi);
}

TEST_F(Report, ADateOrAFooterWiderThanThePageIsRefused)
{
    using enum AllineamentoReport;
    const auto con = [](int dimensioneData, QString pie, AllineamentoReport posto, QString numero = "Pagina %p") {
        return ImpostazioniReport{
            .Intestazione = {.Testo = "Vigna Nord", .DataOra = {.Abilita = true, .Dimensione = dimensioneData}},
            .PieDiPagina = {.Testo = std::move(pie),
                            .Allineamento = posto,
                            .Numero = {.Abilita = true, .Formato = std::move(numero), .Posizione = Destra}}};
    };
    // Courier of 10 points: 80 letters fit in the 170 mm between margins of A4, 99 in the 210 mm of the sheet.
    const CasoRifiuto casi[] = {
        {con(10, QString(80, 'x'), Destra), nullptr},
        {con(10, QString(99, 'x'), Centro), nullptr},
        {con(40, "Vigna", Sinistra), "La data chiede"},
        {con(10, QString(81, 'x'), Destra), "Il piè di pagina chiede"},
        {con(10, QString(100, 'x'), Centro), "Il piè di pagina chiede"},
        {con(10, "Vigna", Sinistra, "Pagina %p " + QString(80, 'x')), "Il piè di pagina chiede"},
    };
    ControllaRifiuti(casi);
}

TEST_F(Report, TheDateNeverPrintsOverTheHeaderLinesOrTheLogo)
{
    const QString logo = cartella.Percorso("logo.png");
    QImage(40, 20, QImage::Format_RGB32).save(logo);
    using enum AllineamentoReport;
    // Where the header lines stand, whether there is a logo on the right, and whether the date,
    // also on the right, still finds room beside the last line.
    struct Caso {
        AllineamentoReport Righe;
        bool Logo;
        bool Affiancata; ///< The date stays on the last line's baseline, beside it.
    };
    // The date keeps its place only when the right side is free. Lines set right or centred get in
    // its way, and so does the logo even when the lines are on the left.
    const Caso casi[] = {
        {Sinistra, false, true}, {Destra, false, false}, {Centro, false, false}, {Sinistra, true, false}};
    for (const Caso& caso : casi) {
        const ImpostazioniReport impostazioni{
            .Intestazione = {.Testo = "Cantina Sociale Val di Non\nReparto Rilievi Agronomici",
                             .Allineamento = caso.Righe,
                             .Bitmap = {.Abilita = caso.Logo,
                                        .NomeFile = logo,
                                        .Posizione = PostoBitmap::Destra,
                                        .Larghezza = 60,
                                        .Altezza = 20},
                             .DataOra = {.Abilita = true, .Posizione = Destra}}};
        const auto pagine = ImpaginaReport(DueColonne, impostazioni, {});
        ASSERT_TRUE(pagine) << pagine.Motivo().toStdString();
        // Positions in the marks are in hundredths of a millimetre and grow downwards, hence the
        // division by 100 and the larger value for what stands lower.
        double riga = 0, data = 0, fondoLogo = 0;
        for (const Segno& segno : pagine->Elenco.at(0)) {
            if (const auto* testo = std::get_if<SegnoTesto>(&segno)) {
                if (testo->Testo.startsWith("Reparto"))
                    riga = testo->Posa.dy() / 100;
                else if (testo->Testo.startsWith("Roma"))
                    data = testo->Posa.dy() / 100;
            } else if (const auto* figura = std::get_if<SegnoFigura>(&segno)) {
                // The transform maps the picture from its pixels to the page, so mapping its whole
                // rectangle gives the lower edge as printed.
                fondoLogo = figura->Posa.mapRect(QRectF(QPointF(), figura->Figura.size())).bottom() / 100;
            }
        }
        ASSERT_GT(riga, 0);
        // A date that was not found would stay at 0 and fail either check. Without a logo
        // fondoLogo is 0, so the last line alone sets the limit.
        if (caso.Affiancata)
            EXPECT_NEAR(data, riga, 0.01);
        else
            EXPECT_GT(data, std::max(riga, fondoLogo) + 2.5) << static_cast<int>(caso.Righe);
    }
}

TEST_F(Report, TheFooterGoesUpALineOnlyWhereItWouldPrintOverThePageNumber)
{
    for (const bool lungo : {false, true}) {
        // 78 letters take about 165 of the 170 mm between the margins, too much to leave room for
        // the 8 letters of Pagina 1 on the same line. Vigna leaves plenty.
        const ImpostazioniReport impostazioni{
            .Intestazione = {.Abilita = false},
            .PieDiPagina = {.Testo = lungo ? QString(78, 'x') : "Vigna",
                            .Numero = {.Abilita = true, .Posizione = AllineamentoReport::Destra}}};
        const auto pagine = ImpaginaReport(DueColonne, impostazioni, {});
        ASSERT_TRUE(pagine) << pagine.Motivo().toStdString();
        double pie = 0, numero = 0;
        for (const Segno& segno : pagine->Elenco.at(0)) {
            const auto* testo = std::get_if<SegnoTesto>(&segno);
            if (testo && testo->Testo == "Pagina 1")
                numero = testo->Posa.dy() / 100;
            else if (testo && testo->Testo == impostazioni.PieDiPagina.Testo)
                pie = testo->Posa.dy() / 100;
        }
        ASSERT_GT(numero, 0);
        // Heights grow downwards, so a footer moved up a line has the smaller value.
        if (lungo)
            EXPECT_LT(pie, numero - 2.5);
        else
            EXPECT_NEAR(pie, numero, 0.01);
    }
}

TEST_F(Report, SettingsAreBroughtIntoRangeAndWrittenBack)
{
    const QString file = Programma.CartellaProgramma + "STAMPA.INI";
    // Every section holds something to mend: an unknown orientation, a margin past 99, a colour
    // given as a number, three lines announced and one given, styles in another order, and a
    // picture that does not exist.
    ASSERT_TRUE(ScriviFile(file, "[PRINTER]\nOrient=5\n[MARGINI]\nDestro=150\n[FONTETESTO]\nColore=255\n"
                                 "[INTESTAZIONE]\nNumRighe=3\nRiga0=Vigna\nStileFonte=Barrato Grassetto\n"
                                 "[BMP]\nAbilita=1\nNomeFile=sparito.bmp\n"));
    ASSERT_TRUE(SalvaImpostazioniReport(LeggiImpostazioniReport(), true));
    // Reading mends the values and saving writes them in their standard form: 150 becomes 99, 255
    // becomes Rosso, and the missing Riga2 is written empty. Stile=Normale appears though the file
    // had no such entry. Other lines may be present, and their order does not matter.
    EXPECT_THAT(*LeggiRighe(file),
                testing::IsSupersetOf({"Orient=1", "Destro=99", "Colore=Rosso", "NumRighe=3",
                                       "Riga2=", "StileFonte=Grassetto+Barrato+", "NomeFile=", "Stile=Normale"}));
    // Saving must not add this section to a file that did not have it.
    EXPECT_FALSE(FileIni(file).EsisteSezione("PRINTFILE"));
}

} // namespace
} // namespace korvine
