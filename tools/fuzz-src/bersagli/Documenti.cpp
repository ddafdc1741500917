// Documents: an RTF text opened in the text window, and a report file replayed on a page and written as a PDF.
#include "Bersagli.h"
#include "cad/dialogs/FileDocumento.h"
#include "cad/dialogs/Rtf.h"
#include "platform/DocumentoPDF.h"
#include "platform/File.h"
#include "platform/Pagine.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

namespace korvine::fuzz {
namespace {

/// Opens the file as the text window would, and writes it back.
void ProvaRtf(QByteArrayView byte)
{
    QTextDocument documento;
    // A refused file ends the test quietly; after a load, the writer runs on whatever the reader
    // built, and its text is dropped unchecked.
    if (CaricaDocumento(FileIngresso("ingresso.rtf", byte), documento))
        (void)ScriviRtf(documento);
}

std::vector<QByteArray> SemiRtf()
{
    QTextDocument documento;
    QTextCursor cursore(&documento);
    QTextCharFormat grassetto;
    grassetto.setFontWeight(QFont::Bold);
    grassetto.setForeground(QColor(200, 30, 30));
    cursore.insertText("Relazione del rilievo: ");
    cursore.insertText("città di Pavia", grassetto);
    QTextCharFormat corsivo;
    corsivo.setFontItalic(true);
    corsivo.setFontUnderline(true);
    corsivo.setFontPointSize(14);
    corsivo.setFontFamilies({"Courier New"});
    cursore.insertBlock();
    // Braces and the backslash are RTF syntax and the euro sign is not ASCII, so the writer has to
    // escape them; left bare, \barra would read as a control word.
    cursore.insertText("Superficie 4,2 ha \u20ac {graffe} \\barra", corsivo);
    QTextBlockFormat centrato;
    centrato.setAlignment(Qt::AlignCenter);
    cursore.insertBlock(centrato);
    cursore.insertText("Fine");
    return {ScriviRtf(documento), "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red255\\green0\\blue0;}"
                                  "\\f0\\fs24 Uno \\b due\\b0  \\cf1 tre\\par\\u8364? \\'e0 {\\*\\ignora x}}"};
}

/// Reads the file, replays its first pages on a small picture and writes them as a PDF.
void ProvaReport(QByteArrayView byte)
{
    Risultato<Pagine> pagine = LeggiFilePagine(FileIngresso("ingresso.rpt", byte));
    if (!pagine)
        return;
    // Keeps at most four pages, for the drawing and the PDF alike: 10 become 4, 2 stay 2.
    pagine->Elenco.resize(std::min<std::size_t>(pagine->Elenco.size(), 4));
    QImage immagine(64, 64, QImage::Format_RGB32);
    for (int pagina = 0; pagina < int(pagine->Elenco.size()); ++pagina) {
        // Made anew in each turn, so that it has ended before the next one opens: a picture takes
        // one painter at a time.
        QPainter pittore(&immagine);
        RiproduciPagina(pittore, *pagine, pagina);
    }
    // Reached with no pages too: the output must start with the PDF header even then.
    if (!ComponiPDF(*pagine, {595, 842}, "fuzz").startsWith("%PDF-1.4"))
        std::abort();
}

std::vector<QByteArray> SemiReport()
{
    const Tracciato quadro{{{0, 0}, QPainterPath::MoveToElement},
                           {{1000, 0}, QPainterPath::LineToElement},
                           {{1000, 1000}, QPainterPath::LineToElement},
                           {{0, 1000}, QPainterPath::LineToElement}};
    QImage figura(3, 2, QImage::Format_RGB32);
    figura.fill(QColor(10, 200, 30));
    // The empty entry takes index 0 and leaves Arial at 1, the Fonte that the first page's text
    // gives.
    Pagine pagine{.Titolo = "Report",
                  .Dimensioni = {2100, 2970},
                  .Fonti = {{}, {.Nome = "Arial", .Punti = 12, .Grassetto = true, .Sottolineato = true}}};
    pagine.Elenco.push_back(
        {SegnoTratto{.Percorso = quadro, .Spessore = 2}, SegnoPieno{.Percorso = quadro, .Riempimento = {.Alfa = 128}},
         SegnoTesto{.Testo = "Punti del lavoro", .Fonte = 1, .Posa = QTransform::fromTranslate(5, 9)},
         SegnoFigura{.Figura = figura, .Posa = QTransform::fromScale(100, 100)}});
    pagine.Elenco.push_back({SegnoTesto{.Testo = "Pagina 2", .Ritaglio = {0, 0, 500, 500}}});
    const QString file = CartellaFuzz() + "semi.rpt";
    if (!ScriviFilePagine(file, pagine))
        return {};
    return {*LeggiFile(file)};
}

// The constructor adds both targets to ElencoBersagli() during static initialization, so no call
// is needed.
const Bersagli bersagli{{.Nome = "rtf", .Prova = ProvaRtf, .Semi = SemiRtf},
                        {.Nome = "report", .Prova = ProvaReport, .Semi = SemiReport}};

} // namespace
} // namespace korvine::fuzz
