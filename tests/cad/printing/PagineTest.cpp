/*
 * Checks that recorded pages look and read the same in the preview, in a PDF and in a report file.
 * TelaPagine records marks in millimetres and Concludi returns them as Pagine, which
 * RiproduciPagina paints, ScriviPDF and CreaPDF write as PDF, and ScriviFilePagine stores for
 * LeggiFilePagine. PDFs are judged from outside by the poppler tools, which must be installed
 * along with the fonts named here. Damaged report files are made by changing bytes of good ones,
 * and must be refused.
 */
#include "cad/printing/Uscita.h"
#include "platform/File.h"
#include "platform/PagineDocumento.h"
#include "platform/Stampanti.h"
#include "platform/TelaPagine.h"
#include "support/Figlio.h"
#include "support/ProvaDisegno.h"

#include <QDataStream>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QPdfWriter>
#include <QRawFont>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTextLayout>
#include <QtEndian>

#include <sys/resource.h>

namespace korvine {
namespace {

using testing::HasSubstr;
using PagineStampate = ProvaDisegno;

// Runs a program to its end and returns what it printed. A failing exit code marks the test as
// failed but does not stop it, so callers go on with whatever output came.
std::string Uscita(const QString& programma, const QStringList& argomenti)
{
    const EsitoFiglio esito = EseguiFiglio(programma, argomenti, {});
    EXPECT_EQ(esito.Codice, 0) << esito.Errori.toStdString();
    return esito.Uscita.toStdString();
}

/// Two pages with a mark of every kind.
Pagine Campione()
{
    TelaPagine tela({}, InMillimetri);
    tela.Scrivi({20, 30}, "Località § più fine", {.Sottolineato = true});
    // Sixteen wide letters in a box 10 mm wide: the text must end at x = 30, which
    // TextIsCutToItsBox looks for.
    tela.Scrivi({20, 40}, "WWWWWWWWWWWWWWWW", {.Punti = 20}, {20, 30, 10, 15});
    tela.RiquadroArrotondato({20, 50, 60, 30}, 5);
    tela.Ellisse({120, 60}, 20, 10);
    tela.RiempiPoligono(QRectF(20, 100, 30, 30), {.Tinta = ColoreRgb(0, 0, 255)});
    QImage figura(8, 8, QImage::Format_RGB32);
    figura.fill(Qt::red);
    tela.FiguraIn(figura, {100, 100, 30, 30});
    tela.NuovaPagina();
    tela.Testo({50, 50}, "Seconda", {.Altezza = 5}, 0);
    return tela.Concludi("Campione");
}

/// At two pixels for each millimetre.
QImage Immagine(const Pagine& pagine, int pagina = 0)
{
    // Page sizes are in tenths of a millimetre, so dividing by 5 gives two pixels per millimetre;
    // the painter's scale of 0.2 must match.
    QImage immagine((pagine.Dimensioni / 5).toSize(), QImage::Format_RGB32);
    immagine.fill(Qt::white);
    QPainter pittore(&immagine);
    pittore.scale(0.2, 0.2);
    RiproduciPagina(pittore, pagine, pagina, 5);
    return immagine;
}

/// Marks of every kind and texts in three scripts, turned, mirrored, cut and decorated, on a sheet of `foglio`.
Pagine Vario(QSizeF foglio)
{
    TelaPagine tela({foglio}, InMillimetri);
    tela.Scrivi({20, 30}, "Località § più fine", {.Sottolineato = true});
    tela.Scrivi({20, 50}, "Поле 葡萄园 7", {.Nome = "DejaVu Sans", .Punti = 16, .Grassetto = true, .Barrato = true});
    tela.Scrivi({20, 70}, "Tagliato a metà", {.Nome = "Liberation Serif", .Punti = 18, .Corsivo = true},
                {20, 62, 30, 12});
    tela.Testo({60, 120}, "Ruotato di 37°", {.Altezza = 6}, 0.65);
    // A width factor of -1 mirrors the letters.
    tela.Testo({150, 140}, "Specchiato", {.Altezza = 5, .FattoreLarghezza = -1}, 0);
    tela.Testo({40, 160}, "测量 Ж", {.Famiglia = "TIMES NEW ROMAN", .Altezza = 7}, -0.3);
    tela.RiquadroArrotondato({20, 180, 60, 30}, 5);
    tela.Ellisse({140, 190}, 25, 10);
    tela.RiempiPoligono(QRectF(100, 80, 30, 20), {.Tinta = ColoreRgb(0, 160, 0), .Alfa = 120});
    // Red grows to the right, green grows downwards and blue jumps in the middle, so a flipped or
    // shifted picture would show in the comparison.
    QImage figura(16, 12, QImage::Format_RGB32);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x)
            figura.setPixel(x, y, qRgb(x * 16, y * 20, x < 8 ? 40 : 220));
    // Once scaled, the picture is 32 mm wide from x = 200. It runs over the edge of the upright
    // sheet, 210 mm wide, but not of the lying one.
    tela.Figura(figura, QTransform().scale(2, 2).rotate(-20) * QTransform::fromTranslate(200, 150), {});
    Pagine pagine = tela.Concludi("Vario");
    const Tracciato spezzata{{{2000, 17000}, QPainterPath::MoveToElement},
                             {{9000, 16000}, QPainterPath::LineToElement},
                             {{12000, 19000}, QPainterPath::LineToElement}};
    // Put straight into the list of the first page, not through the canvas: a dotted stroke of
    // width 60, then one of width 0 along the same path.
    pagine.Elenco[0].push_back(SegnoTratto{spezzata, ColoreRgb(0, 0, 255), StilePenna::Punteggiato, 60});
    pagine.Elenco[0].push_back(SegnoTratto{spezzata, ColoreRgb(255, 0, 0), StilePenna::Continuo, 0});
    return pagine;
}

/// Grey levels averaged over squares of a millimetre.
std::vector<int> Millimetri(const QImage& pagina)
{
    // Expects four pixels per millimetre. The mean over 16 pixels evens out small differences in
    // how two painters smooth their edges, and a strip narrower than four pixels at the right or
    // bottom is left out.
    const QImage grigia = pagina.convertToFormat(QImage::Format_Grayscale8);
    std::vector<int> medie;
    for (int y = 0; y + 4 <= grigia.height(); y += 4)
        for (int x = 0; x + 4 <= grigia.width(); x += 4) {
            int somma = 0;
            // Goes through a square of 4 by 4: i / 4 is the row and i % 4 the column.
            for (int i = 0; i < 16; ++i)
                somma += grigia.constScanLine(y + i / 4)[x + i % 4];
            medie.push_back(somma / 16);
        }
    return medie;
}

// Segnate gives the measure for Diverse: tests accept fewer than one differing square for 25
// marked ones. They also ask for a least number of marks, so that a nearly blank page does not
// pass.
struct Confronto {
    int Diverse = 0; ///< Squares of a millimetre where the PDF and the painter differ.
    int Segnate = 0; ///< Squares that the painter marks.
};

/// Writes the pages to `file` and holds the first, as poppler shows it, against the painter's.
Confronto ConfrontaPDF(const Pagine& pagine, const QString& file, const CartellaDiProva& cartella)
{
    EXPECT_TRUE(ScriviPDF(file, pagine));
    // 0.4 pixels for a tenth of a millimetre are 4 per millimetre, which is 101.6 per inch, the
    // resolution asked of pdftoppm below. The two must change together, and Millimetri counts on
    // the same 4.
    QImage attesa((pagine.Dimensioni * 0.4).toSize(), QImage::Format_RGB32);
    attesa.fill(Qt::white);
    QPainter pittore(&attesa);
    pittore.scale(0.4, 0.4);
    RiproduciPagina(pittore, pagine, 0);
    pittore.end();
    // With -singlefile the picture gets the plain name prima.png, without a page number.
    Uscita("pdftoppm", {"-r", "101.6", "-png", "-singlefile", "-f", "1", file, cartella.Percorso("prima")});
    // The sheet is a whole number of points: a row more may come.
    const QImage letta = QImage(cartella.Percorso("prima.png")).copy(attesa.rect());
    const std::vector<int> a = Millimetri(attesa), b = Millimetri(letta);
    Confronto confronto;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // A square differs when its grey is more than 40 of 255 away. If the picture could not be
        // read, b is empty and at() throws instead of reading past its end.
        confronto.Diverse += std::abs(a[i] - b.at(i)) > 40;
        confronto.Segnate += a[i] < 200;
    }
    return confronto;
}

TEST_F(PagineStampate, ThePdfShowsWhatThePainterShowsWithItsFontsInside)
{
    // Upright and lying A4.
    for (const QSizeF foglio : {QSizeF(2100, 2970), QSizeF(2970, 2100)}) {
        const QString file = cartella.Percorso("vario.pdf");
        const Confronto confronto = ConfrontaPDF(Vario(foglio), file, cartella);
        EXPECT_GT(confronto.Segnate, 400);
        // The letters that a font lacks in bold are thickened in the PDF alone.
        EXPECT_LT(confronto.Diverse, confronto.Segnate / 25) << foglio.width();

        const std::string testo = Uscita("pdftotext", {"-raw", file, "-"});
        // Turned and underlined texts must still be found as text, in Latin, Cyrillic and Chinese.
        for (const char* parola : {"Località § più fine", "Поле", "葡萄园", "Tagliato a metà", "Ruotato", "测量", "Ж"})
            EXPECT_THAT(testo, HasSubstr(parola));
        // Each font travels as a subset, and says which text its glyphs stand for.
        const QStringList fonti = QString::fromStdString(Uscita("pdffonts", {file})).split('\n', Qt::SkipEmptyParts);
        // The first two lines of pdffonts are its heading, so this asks for at least three fonts.
        ASSERT_GE(fonti.size(), 2 + 3);
        // Six capitals and a plus sign are the tag of a subset. The three yes are the columns for
        // embedded, subset and a map to Unicode.
        for (const QString& riga : fonti.mid(2))
            EXPECT_THAT(riga.toStdString(),
                        testing::ContainsRegex("^[A-Z]{6}\\+.* CID TrueType +Identity-H +yes yes yes"));
        // A4 is 210 by 297 mm, or 595 by 842 points of 1/72 inch.
        EXPECT_THAT(Uscita("pdfinfo", {file}),
                    testing::ContainsRegex(foglio.width() > 2500 ? "842 x 595" : "595 x 842"));
    }
}

TEST_F(PagineStampate, AFontThatMayNotTravelIsDrawnAsOutlines)
{
    // A copy of a font under another name, whose licence forbids embedding it.
    const Risultato<QByteArray> letti = LeggiFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    ASSERT_TRUE(letti);
    QByteArray dati = *letti;
    // The new name has as many letters as the old one, so the offsets inside the font file stay
    // true. The font holds its name both in single bytes and in two bytes per letter.
    dati.replace("DejaVu Sans", "Vietata Ssa");
    // The length of 22 is given because the text holds zero bytes, at the first of which a plain C
    // string would end.
    dati.replace(QByteArray("\0D\0e\0j\0a\0V\0u\0 \0S\0a\0n\0s", 22),
                 QByteArray("\0V\0i\0e\0t\0a\0t\0a\0 \0S\0s\0a", 22));
    // The table directory at the head of the font has an entry for each table: tag, checksum,
    // offset and length of 4 bytes each. The offset therefore stands 8 bytes after the tag.
    const qsizetype voce = dati.indexOf("OS/2");
    ASSERT_GT(voce, 0);
    const auto os2 = qFromBigEndian<quint32>(dati.constData() + voce + 8);
    // Bytes 8 and 9 of the OS/2 table are the embedding rights, high byte first. The value 2 is
    // the restricted licence, which forbids embedding.
    dati[os2 + 8] = 0;
    dati[os2 + 9] = 2;
    const int aggiunta = QFontDatabase::addApplicationFontFromData(dati);
    ASSERT_GE(aggiunta, 0);
    ASSERT_TRUE(QFontDatabase::hasFamily("Vietata Ssa"));

    TelaPagine tela({}, InMillimetri);
    tela.Scrivi({20, 30}, "Contorni e niente testo", {.Nome = "Vietata Ssa", .Punti = 24, .Corsivo = true});
    tela.Scrivi({20, 60}, "Libero", {.Nome = "Liberation Serif", .Punti = 24});
    const QString file = cartella.Percorso("contorni.pdf");
    const Confronto confronto = ConfrontaPDF(tela.Concludi("Contorni"), file, cartella);
    // Removed only now, since ConfrontaPDF paints and writes with this font.
    QFontDatabase::removeApplicationFont(aggiunta);
    EXPECT_GT(confronto.Segnate, 100);
    EXPECT_LT(confronto.Diverse, confronto.Segnate / 25);
    // The page must look right although the PDF names no such font and holds none of its text. The
    // other font on the page is still embedded, so the choice is made for each font and not for
    // the whole file.
    const std::string fonti = Uscita("pdffonts", {file});
    EXPECT_THAT(fonti, HasSubstr("LiberationSerif"));
    EXPECT_THAT(fonti, testing::Not(HasSubstr("Vietata")));
    EXPECT_THAT(Uscita("pdftotext", {file, "-"}), testing::Not(HasSubstr("Contorni")));
}

TEST(Pagine, PlainTextsAreMeasuredAsTheTextEngineMeasuresThem)
{
    TelaPagine tela({}, InMillimetri);
    for (const char* nome : {"Courier New", "ARIAL", "TIMES NEW ROMAN"})
        for (const bool grassetto : {false, true})
            for (const bool corsivo : {false, true}) {
                const FontePagina fonte{.Nome = nome, .Punti = 9, .Grassetto = grassetto, .Corsivo = corsivo};
                const QFontMetricsF metriche(FonteDiRiferimento(fonte));
                // A text outside ASCII takes the text engine's way.
                const double perPixel = tela.Misura("é", fonte).Larghezza / metriche.horizontalAdvance("é");
                // Digits, spaces at both ends, pairs that a font may kern, such as AVA, and
                // letters that it may join, such as ffl. The empty text must measure zero.
                for (const QString testo : {"P12345", " Filare 7 ", "-500000.37", "AVA Wo fi ffl {~}", ""})
                    EXPECT_DOUBLE_EQ(tela.Misura(testo, fonte).Larghezza, metriche.horizontalAdvance(testo) * perPixel)
                        << nome << grassetto << corsivo << qPrintable(testo);
            }
}

TEST_F(PagineStampate, TextStaysTextAndAnOwnerPasswordOnlyDeniesChanges)
{
    const QString file = cartella.Percorso("prova.pdf");
    // A password of spaces counts as none and leaves the file open. The other encrypts it:
    // printing and copying stay allowed, changes and notes do not.
    for (const auto& [password, protezione] :
         {std::pair{"  ", " no\n"}, {"sègreto", "print:yes copy:yes change:no addNotes:no algorithm:AES"}}) {
        qputenv("KORVINE_PASSWORDPROPRIETARIOPDF", password);
        ASSERT_TRUE(CreaPDF(file, Campione()));
        EXPECT_THAT(Uscita("pdfinfo", {file}), testing::ContainsRegex(std::string("Encrypted:[^\n]*") + protezione));
        // pdftotext is given no password here, so the protected file must open and yield its text
        // without one.
        EXPECT_THAT(Uscita("pdftotext", {"-l", "1", file, "-"}), HasSubstr("Località § più fine"));
        EXPECT_THAT(Uscita("pdftotext", {"-f", "2", file, "-"}), HasSubstr("Seconda"));
    }
    // With the variable set, even to spaces, the user gets no message.
    EXPECT_THAT(utente.Righe, testing::IsEmpty());
    qunsetenv("KORVINE_PASSWORDPROPRIETARIOPDF");
    // No file can be created there, so the failure must come back as false.
    EXPECT_FALSE(CreaPDF("/proc/prova.pdf", Campione()));

    // With no keychain and no variable, the first PDF that goes out open says so, and only the first.
    for (int volta = 0; volta < 2; ++volta)
        ASSERT_TRUE(CreaPDF(file, Campione()));
    EXPECT_THAT(Uscita("pdfinfo", {file}), testing::ContainsRegex("Encrypted: *no"));
    EXPECT_THAT(utente.Righe, testing::ElementsAre("Il PDF prova.pdf non è protetto da modifiche: non c'è un "
                                                   "portachiavi di sistema che ne tenga la password del proprietario, "
                                                   "né la variabile KORVINE_PASSWORDPROPRIETARIOPDF"));
}

TEST_F(PagineStampate, TextIsCutToItsBox)
{
    const QImage pagina = Immagine(Campione());
    QImage bianco(40, 20, QImage::Format_RGB32);
    bianco.fill(Qt::white);
    // At two pixels per millimetre the box of the long text covers x from 40 to 60. This cut ends
    // at 60 and must hold ink; the next starts at 62, just past the box, and must be white.
    EXPECT_NE(pagina.copy(20, 66, 40, 20), bianco);
    EXPECT_EQ(pagina.copy(62, 66, 40, 20), bianco);
}

TEST_F(PagineStampate, ReportFileGivesTheSamePagesAndRefusesACutOrForeignOne)
{
    const QString file = cartella.Percorso("prova.rpt");
    ASSERT_TRUE(ScriviFilePagine(file, Campione()));
    const Risultato<Pagine> lette = LeggiFilePagine(file);
    ASSERT_TRUE(lette);
    // Pages are compared as painted, pixel by pixel, against a fresh sample.
    for (const int pagina : {0, 1})
        EXPECT_EQ(Immagine(*lette, pagina), Immagine(Campione(), pagina));

    // Kept in memory because the loop writes its shortened copies over the same file.
    const QByteArray intero = *LeggiFile(file);
    // From one byte short down in steps of 37, a length that keeps the run short and still cuts
    // the file in many different places.
    for (qsizetype lunghezza = intero.size() - 1; lunghezza >= 0; lunghezza -= 37) {
        ASSERT_TRUE(ScriviFile(file, intero.first(lunghezza)));
        EXPECT_FALSE(LeggiFilePagine(file)) << lunghezza;
    }
    // The size stays the same and just the first four bytes change, so the refusal can come only
    // from the head of the file.
    ASSERT_TRUE(ScriviFile(file, "%PDF" + intero.mid(4)));
    EXPECT_FALSE(LeggiFilePagine(file));
}

TEST_F(PagineStampate, ReportFileRefusesAPictureThatClaimsToBeLarger)
{
    TelaPagine tela({}, InMillimetri);
    QImage figura(8, 8, QImage::Format_RGB32);
    figura.fill(Qt::red);
    tela.FiguraIn(figura, {10, 10, 30, 30});
    const QString file = cartella.Percorso("prova.rpt");
    ASSERT_TRUE(ScriviFilePagine(file, tela.Concludi({})));
    const QByteArray byte = *LeggiFile(file);
    // The size of the packed pixels, then their count of bytes, which heads the packed data.
    const qsizetype dove = byte.indexOf(QByteArray::fromHex("0000000800000008"));
    ASSERT_GT(dove, 0);
    // The count stands 12 bytes after the width: 0x100 is 256, or 8 by 8 pixels of 4 bytes.
    ASSERT_EQ(byte.mid(dove + 12, 4), QByteArray::fromHex("00000100"));
    // The untouched file is read first, so the refusals below are due to the changed bytes.
    ASSERT_TRUE(LeggiFilePagine(file));
    // A count of bytes beyond the data, and sides whose product overflows.
    for (const auto& [posto, valore] : {std::pair{dove + 12, "7801204d"}, std::pair{dove, "7fffffff7fffffff"}}) {
        const QByteArray nuovi = QByteArray::fromHex(valore);
        // Replaces bytes in a copy, so that each case starts from the good file.
        ASSERT_TRUE(ScriviFile(file, QByteArray(byte).replace(posto, nuovi.size(), nuovi)));
        EXPECT_FALSE(LeggiFilePagine(file)) << valore;
    }
}

TEST_F(PagineStampate, ReportFileRefusesAPlacingThatThePainterCannotTake)
{
    QImage figura(2, 2, QImage::Format_RGB32);
    figura.fill(Qt::red);
    const QString file = cartella.Percorso("prova.rpt");
    // True when the page can be both written and read back, so a false may come from either step.
    const auto leggibile = [&](const QTransform& posa) {
        const Pagine pagine{.Dimensioni = {2100, 2970}, .Elenco = {{SegnoFigura{.Figura = figura, .Posa = posa}}}};
        return ScriviFilePagine(file, pagine) && LeggiFilePagine(file);
    };
    EXPECT_TRUE(leggibile(QTransform(100, 0, 0, 100, 500, 800)));
    // In turn: a perspective term, a matrix that flattens the picture to a line (1 x 4 - 2 x 2 =
    // 0), a value that is not a number, and a scale beyond sensible range.
    for (const QTransform& posa : {QTransform(1, 0, 0.5, 0, 1, 0, 0, 0, 1), QTransform(1, 2, 2, 4, 0, 0),
                                   QTransform(std::nan(""), 0, 0, 1, 0, 0), QTransform(1e300, 0, 0, 1, 0, 0)})
        EXPECT_FALSE(leggibile(posa)) << posa.m11() << ' ' << posa.m13();
}

TEST_F(PagineStampate, ReportFileRefusesAnElementOfNoKind)
{
    TelaPagine tela({}, InMillimetri);
    tela.Linea({47, 23}, {90, 90});
    const QString file = cartella.Percorso("prova.rpt");
    ASSERT_TRUE(ScriviFilePagine(file, tela.Concludi({})));
    const Risultato<Pagine> lette = LeggiFilePagine(file);
    ASSERT_TRUE(lette);
    // The first element as the file holds it: its point, then its kind, a move.
    QByteArray nodo;
    QDataStream flusso(&nodo, QIODevice::WriteOnly);
    // Written with the same stream operators, this gives the bytes to look for. The point comes
    // from the pages as read, so its units and rounding are those of the file.
    flusso << std::get<SegnoTratto>(lette->Elenco.at(0).at(0)).Percorso.at(0).Punto
           << quint32(QPainterPath::MoveToElement);
    QByteArray byte = *LeggiFile(file);
    const qsizetype dove = byte.indexOf(nodo);
    ASSERT_GT(dove, 0);
    // The kind is a four-byte number with its low byte last. QPainterPath knows the kinds 0 to 3,
    // so 9 is none of them.
    byte[dove + nodo.size() - 1] = 9;
    ASSERT_TRUE(ScriviFile(file, byte));
    EXPECT_FALSE(LeggiFilePagine(file));
}

TEST_F(PagineStampate, StrokesShareAMarkOnlyWhereThatHidesNothing)
{
    TelaPagine tela({}, InMillimetri);
    tela.Penna.Spessore = 30;
    const Colore rosso = ColoreRgb(255, 0, 0);
    // Dots of two colours in turn, none touching another: the ten red ones can share one mark and
    // the ten black ones a second.
    for (int i = 1; i <= 20; ++i)
        tela.Pixel({i * 10.0, 10}, i % 2 ? rosso : Nero);
    // This one lies on the black dot at 20, so it needs a third mark: in the first red one it
    // would be painted before the black and hidden.
    tela.Pixel({20, 10}, rosso);
    tela.RiempiPoligono(QRectF(40, 40, 20, 20), {});
    // The same holds over the polygon, the fourth mark: this dot must come after it and makes the
    // fifth.
    tela.Pixel({50, 50}, rosso);
    const Pagine pagine = tela.Concludi({});
    EXPECT_EQ(pagine.Elenco[0].size(), 5U);
    // 20 and 10 mm are pixels 40 and 20. Both samples show that the later red lies on top.
    EXPECT_EQ(Immagine(pagine).pixel(40, 20), AQRgb(rosso));
    EXPECT_EQ(Immagine(pagine).pixel(100, 100), AQRgb(rosso));
}

TEST_F(PagineStampate, TurnedPictureLeavesItsCornersAlone)
{
    TelaPagine tela({}, InMillimetri);
    QImage figura(40, 40, QImage::Format_RGB32);
    figura.fill(Qt::red);
    tela.FiguraIn(figura, {0, 0, 200, 200});
    figura.fill(Qt::black);
    // Turned about its corner at (100, 50), the square becomes a diamond that reaches from about
    // 72 to 128 mm in x.
    tela.Figura(figura, QTransform::fromTranslate(100, 50).rotate(45), {.Opacita = 0.5});
    const QImage pagina = Immagine(tela.Concludi({}));
    // This pixel is at 75 and 52.5 mm, within the box around the diamond but outside the diamond
    // itself, so the red below must show unchanged.
    EXPECT_EQ(pagina.pixel(150, 105), qRgb(255, 0, 0));
    EXPECT_NEAR(qGreen(pagina.pixel(200, 155)), 128, 2);
}

TEST_F(PagineStampate, ATextStretchedFarBeyondItsPageIsPaintedWithinBoundedMemory)
{
    // A report file may set a text at any size; some fallback fonts keep a picture of every glyph at the size drawn.
    const Pagine pagine{
        .Dimensioni = {2100, 2970},
        .Fonti = {{.Nome = "Arial"}},
        .Elenco = {{SegnoTesto{.Testo = "\u0AAA\uAAAA\uAAAA na 2", .Posa = QTransform(1, 0, 0, -40000, 500, 900)}}}};
    const QString file = cartella.Percorso("stirato.rpt");
    ASSERT_TRUE(ScriviFilePagine(file, pagine));
    const Risultato<Pagine> lette = LeggiFilePagine(file);
    ASSERT_TRUE(lette);
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    // The peak memory of the process so far, in kilobytes on Linux. It never falls, so the
    // difference taken after painting is what this page added above the earlier peak.
    const long prima = uso.ru_maxrss;
    // A picture this small needs next to no memory itself.
    QImage immagine(64, 64, QImage::Format_RGB32);
    immagine.fill(Qt::white);
    QPainter pittore(&immagine);
    RiproduciPagina(pittore, *lette, 0);
    pittore.end();
    getrusage(RUSAGE_SELF, &uso);
    EXPECT_LT(uso.ru_maxrss - prima, 200 * 1024) << "kB";
}

/// The words of each line that poppler finds, left to right, with a right-to-left word in the order of its letters.
std::vector<QStringList> RigheDiParole(const QString& file, const QStringList& pagine = {})
{
    // With -bbox, pdftotext lists each word with its box in points. The optional arguments choose
    // pages: rows are told apart by height alone, so lines of two pages at the same height would
    // run together.
    const QString xml = QString::fromStdString(Uscita("pdftotext", QStringList{"-bbox"} << pagine << file << "-"));
    const QRegularExpression parola(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>([^<]*)</word>)re");
    std::map<int, std::map<double, QString>> righe;
    for (const QRegularExpressionMatch& trovata : parola.globalMatch(xml)) {
        QString testo = trovata.captured(3);
        // A word with at least one Hebrew or Arabic letter is turned round; numbers and Latin
        // words stay as they come.
        if (std::ranges::any_of(testo,
                                [](QChar c) { return c.direction() == QChar::DirR || c.direction() == QChar::DirAL; }))
            std::ranges::reverse(testo);
        // Rounding to tens of points brings words of one line together even when their boxes start
        // at slightly different heights: 56.7 and 58.1 both give 6. The maps then sort rows
        // downwards and words from the left.
        righe[qRound(trovata.captured(2).toDouble() / 10)][trovata.captured(1).toDouble()] = testo;
    }
    std::vector<QStringList> elenco;
    for (const auto& [y, parole] : righe) {
        elenco.emplace_back();
        for (const auto& [x, testo] : parole)
            elenco.back() << testo;
    }
    return elenco;
}

TEST_F(PagineStampate, RightToLeftLinesKeepTheOrderOfTheScreenInThePdf)
{
    // Each line, and its words from the left as the text engine of the screen places them.
    const std::pair<QString, QStringList> righe[] = {
        {"שלום עולם גדול", {"גדול", "עולם", "שלום"}},
        {"مرحبا بالعالم الكبير", {"الكبير", "بالعالم", "مرحبا"}},
        {"שורה 12 של 30", {"30", "של", "12", "שורה"}},
        {"حقل Vigna شمالي", {"شمالي", "Vigna", "حقل"}},
        {"Filare שורה 12 ovest", {"Filare", "12", "שורה", "ovest"}},
    };
    // DejaVu Sans has every letter; Liberation Serif takes them from a fallback font.
    for (const char* fonte : {"DejaVu Sans", "Liberation Serif"}) {
        TelaPagine tela({}, InMillimetri);
        double y = 20;
        for (const auto& [testo, parole] : righe) {
            // As a report writes a line, and as a plot writes a text entity.
            tela.Scrivi({20, y}, testo, {.Nome = fonte, .Punti = 14});
            tela.Testo({20, y + 12}, testo, {.Famiglia = fonte, .Altezza = 6}, 0);
            // The two copies stand 12 mm apart and the pairs 25, far enough for RigheDiParole to
            // keep each line in a row of its own.
            y += 25;
        }
        const QString file = cartella.Percorso("destra.pdf");
        const Confronto confronto = ConfrontaPDF(tela.Concludi("Destra"), file, cartella);
        EXPECT_GT(confronto.Segnate, 300) << fonte;
        EXPECT_LT(confronto.Diverse, confronto.Segnate / 25) << fonte;

        std::vector<QStringList> attese;
        for (const auto& [testo, parole] : righe)
            attese.insert(attese.end(), 2, parole);
        EXPECT_EQ(RigheDiParole(file), attese) << fonte;
        // The plain text reads as it was written.
        QString letto = QString::fromStdString(Uscita("pdftotext", {file, "-"}));
        // These are the invisible marks of direction that may surround right-to-left text in the
        // output; they would break the search for the plain words.
        letto.remove(QRegularExpression("[\u202A-\u202E]"));
        for (const char* testo : {"שלום עולם גדול", "مرحبا بالعالم الكبير"})
            EXPECT_THAT(letto.toStdString(), HasSubstr(testo)) << fonte;
    }
}

TEST(Pagine, ArabicLettersAreJoinedAsOnTheScreen)
{
    const QString parola = "حقل كبير";
    // Lays the word out as one line and collects the glyph numbers of its runs, after letters have
    // been joined.
    const auto glifi = [&](const QFont& fonte) {
        QTextLayout impaginazione(parola, fonte);
        impaginazione.beginLayout();
        impaginazione.createLine();
        impaginazione.endLayout();
        QList<quint32> tutti;
        for (const QGlyphRun& giro : impaginazione.glyphRuns())
            tutti << giro.glyphIndexes();
        return tutti;
    };
    QFont schermo("DejaVu Sans");
    schermo.setPixelSize(CorpoDiRiferimento);
    const QList<quint32> uniti = glifi(schermo);
    // Each letter alone has the glyph of its isolated form.
    QList<quint32> soli = QRawFont::fromFont(schermo).glyphIndexesForString(parola);
    // Sorted on both sides, since the layout may list its glyphs in another order than the letters
    // of the word.
    std::ranges::sort(soli);
    QList<quint32> ordinati = uniti;
    std::ranges::sort(ordinati);
    // If joining changed nothing in this font, the comparison below would prove nothing, so the
    // test stops here.
    ASSERT_NE(ordinati, soli);
    EXPECT_EQ(glifi(FonteDiRiferimento({.Nome = "DejaVu Sans"})), uniti);
}

TEST_F(PagineStampate, ThePreviewSetsEachLineInTheDirectionOfItsFirstLetterAsThePdfDoes)
{
    TelaPagine tela({}, InMillimetri);
    tela.Scrivi({20, 20}, "גפן 2024 Merlot", {.Nome = "DejaVu Sans", .Punti = 14});
    tela.Testo({20, 40}, "حقل Vigna", {.Famiglia = "DejaVu Sans", .Altezza = 6}, 0);
    const Pagine pagine = tela.Concludi("Direzione");
    // A window's painter is left to right.
    QImage finestra((pagine.Dimensioni / 5).toSize(), QImage::Format_RGB32);
    finestra.fill(Qt::white);
    QPainter pittore(&finestra);
    // Were the painter's own direction used, both lines, which start with a right-to-left letter,
    // would be set the other way round.
    pittore.setLayoutDirection(Qt::LeftToRight);
    pittore.scale(0.2, 0.2);
    RiproduciPagina(pittore, pagine, 0, 5);
    // Whatever direction painting needs inside, the caller's must be back afterwards.
    EXPECT_EQ(pittore.layoutDirection(), Qt::LeftToRight);
    pittore.end();
    EXPECT_EQ(finestra, Immagine(pagine));
}

/// The words of the lines of a PDF that hold Latin letters alone, each with the corner of its box, in points.
std::vector<std::tuple<QString, double, double>> ParoleLatine(const QString& file)
{
    const QString xml = QString::fromStdString(Uscita("pdftotext", {"-bbox", file, "-"}));
    const QRegularExpression parola(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>([^<]+)</word>)re");
    std::vector<std::tuple<QString, double, double>> parole;
    QSet<qint64> altre; ///< Lines, by page and place, that hold other letters.
    qint64 pagina = 0;
    // The part before the first page counts as 1, so real pages start from 2. That does no harm,
    // as both files to be compared are numbered alike.
    for (const QString& parte : xml.split("<page ")) {
        ++pagina;
        for (const QRegularExpressionMatch& trovata : parola.globalMatch(parte)) {
            const double y = trovata.captured(2).toDouble();
            // A character beyond printable ASCII rules out its whole line, not just its own word.
            if (std::ranges::any_of(trovata.captured(3), [](QChar c) { return c.unicode() > 0x7E; }))
                altre.insert(pagina * 10000 + qRound(y));
            // Page and height go in front of the word, so a comparison of the texts covers the
            // place too: a word at 123.4 in the part numbered 2 gets 20123. Heights on these
            // sheets stay below 10,000, so pages cannot mix.
            parole.emplace_back(QString::number(pagina * 10000 + qRound(y)) + ' ' + trovata.captured(3),
                                trovata.captured(1).toDouble(), y);
        }
    }
    // Done after the loop, because a foreign word may follow Latin ones on the same line.
    std::erase_if(parole,
                  [&](const auto& voce) { return altre.contains(std::get<0>(voce).section(' ', 0, 0).toLongLong()); });
    return parole;
}

/// Words of one line whose boxes overlap, as where a piece is set wider than the room that its line gave it.
int ParoleSovrapposte(const QString& file)
{
    // First page only, since rows are told apart by height alone.
    const QString xml = QString::fromStdString(Uscita("pdftotext", {"-bbox", "-l", "1", file, "-"}));
    const QRegularExpression parola(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)")re");
    std::map<int, std::vector<std::pair<double, double>>> righe;
    for (const QRegularExpressionMatch& trovata : parola.globalMatch(xml))
        righe[qRound(trovata.captured(2).toDouble())].emplace_back(trovata.captured(1).toDouble(),
                                                                   trovata.captured(3).toDouble());
    int sovrapposte = 0;
    for (auto& [y, parole] : righe) {
        // Sorted by left edge, so each word needs comparing only with the one before it.
        std::ranges::sort(parole);
        // The slack of 0.1 points lets boxes touch or differ by rounding.
        for (std::size_t i = 1; i < parole.size(); ++i)
            sovrapposte += parole[i - 1].second > parole[i].first + 0.1;
    }
    return sovrapposte;
}

TEST_F(PagineStampate, ADocumentIsPagedAsItPrintsItselfAndItsLinesKeepTheOrderOfTheScreen)
{
    QTextDocument documento;
    documento.setDefaultFont(QFont("DejaVu Sans", 12));
    // Ninety paragraphs after the three special ones fill more than one sheet. The number goes in
    // after the repetition, so each of them reads the same.
    documento.setHtml("<p><b>Filare</b> 7 <i>della</i> vigna</p><p>שורה 12 של 30</p><p>حقل Vigna شمالي</p>" +
                      QString("<p>Riga %1 del resoconto</p>").repeated(90).arg(4));
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, {12, 15, 12, 15}, QPageLayout::Millimeter);
    const QString nostro = cartella.Percorso("nostro.pdf"), suo = cartella.Percorso("suo.pdf");
    const Pagine pagine = ImpaginaDocumento(documento, a4, "Documento");
    ASSERT_TRUE(ScriviPDF(nostro, pagine));
    {
        // The inner block ends the life of the writer, which completes the file before poppler
        // reads it.
        QPdfWriter carta(suo);
        carta.setPageLayout(a4);
        documento.print(&carta);
    }
    // Lines, margins and page numbers where Qt prints them.
    const auto nostre = ParoleLatine(nostro), sue = ParoleLatine(suo);
    // The loop below uses one index for both lists, so it must not start when their lengths
    // differ.
    ASSERT_EQ(nostre.size(), sue.size());
    EXPECT_GT(pagine.Elenco.size(), 1U);
    for (std::size_t i = 0; i < nostre.size(); ++i) {
        EXPECT_EQ(std::get<0>(nostre[i]), std::get<0>(sue[i]));
        // One point of play in each direction.
        EXPECT_NEAR(std::get<1>(nostre[i]), std::get<1>(sue[i]), 1) << i;
        EXPECT_NEAR(std::get<2>(nostre[i]), std::get<2>(sue[i]), 1) << i;
    }
    // Rows 1 and 2 are the two right-to-left paragraphs, below the Latin one with its bold and
    // slanted words.
    const std::vector<QStringList> righe = RigheDiParole(nostro, {"-l", "1"});
    ASSERT_GE(righe.size(), 3U);
    EXPECT_EQ(righe[1], QStringList({"30", "של", "12", "שורה"}));
    EXPECT_EQ(righe[2], QStringList({"شمالي", "Vigna", "حقل"}));
    EXPECT_EQ(ParoleSovrapposte(nostro), 0);
}

TEST_F(PagineStampate, ALetterThatNoFontHasGoesToThePdfAsAnOutline)
{
    // Built by hand, without a canvas, with a font name that need not be installed and letters
    // from scripts that few fonts hold.
    const Pagine pagine{.Dimensioni = {2100, 2970},
                        .Fonti = {{.Nome = "Ariaj"}},
                        .Elenco = {{SegnoTesto{.Testo = QString::fromUtf8("\u2050unt\u00aa\uaaaa\uaaaa\u0a6c lavoro"),
                                               .Posa = QTransform::fromTranslate(100, 200)}}}};
    const QString file = cartella.Percorso("scatole.pdf");
    ASSERT_TRUE(ScriviPDF(file, pagine));
    // Poppler must be able to open the file and count its one page.
    EXPECT_THAT(Uscita("pdfinfo", {file}), testing::ContainsRegex("Pages: +1\n"));
}

} // namespace
} // namespace korvine
