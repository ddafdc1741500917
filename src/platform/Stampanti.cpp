/*
 * Lets the user choose a printer and sheet, and turns recorded pages into paper or PDF. A
 * `SceltaStampante` carries the choice: `SelezionaStampante` and `ImpostaPagina` change it,
 * `Prepara` applies it to a `QPrinter`, and `FoglioDi` derives the sheet to draw on. Printing
 * replays the pages through `Riproduci`. PDF files are composed in memory and reach the disk
 * through `ScriviFile`, after a pass through qpdf when there is an owner password. Recorded sizes
 * and margins are in tenths of a millimetre, while Qt's layouts use millimetres or points.
 */
#include "platform/Stampanti.h"

#include "platform/DocumentoPDF.h"
#include "platform/File.h"
#include "platform/PagineDocumento.h"

#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScopeGuard>
#include <qpdf/qpdf-c.h>

namespace korvine {
namespace {

/// In tenths of a millimetre: enough for the outermost lines of a plot that is fitted to the sheet.
constexpr double MarginePDF = 5;

// Stands in wherever a printer names no formats of its own, which keeps `InfoStampante::Formati`
// from being empty.
QList<QPageSize> FormatiUsuali()
{
    using enum QPageSize::PageSizeId;
    QList<QPageSize> formati;
    for (const auto formato :
         {A0, A1, A2, A3, A4, A5, B0, B1, B2, B3, B4, B5, Letter, Legal, Tabloid, AnsiC, AnsiD, AnsiE})
        formati.emplaceBack(formato);
    return formati;
}

QPageLayout::Orientation Orientamento(bool orizzontale)
{
    return orizzontale ? QPageLayout::Landscape : QPageLayout::Portrait;
}

void Prepara(QPrinter& stampante, const SceltaStampante& scelta)
{
    // The PDF printer is not a queue of the host, so it is chosen by output format and not by
    // name.
    if (scelta.Nome == StampantePDF)
        stampante.setOutputFormat(QPrinter::PdfFormat);
    else
        stampante.setPrinterName(scelta.Nome);
    stampante.setPageSize(scelta.Formato);
    stampante.setPageOrientation(Orientamento(scelta.Orizzontale));
    // Puts the origin at the corner of the paper instead of the printable area, as the recorded
    // pages expect.
    stampante.setFullPage(true);
}

/// The sheet that the pages were recorded for.
SceltaStampante SceltaPer(const Pagine& pagine, const QString& nome)
{
    // The format is kept upright and the orientation turns it. Pages of 4200 x 2970 become 420 x
    // 297 mm, hence a 297 x 420 format with `orizzontale` true. A square sheet counts as upright.
    const QSizeF millimetri = pagine.Dimensioni / 10;
    const bool orizzontale = millimetri.width() > millimetri.height();
    return {nome, QPageSize(orizzontale ? millimetri.transposed() : millimetri, QPageSize::Millimeter), orizzontale};
}

bool Riproduci(const Pagine& pagine, QPagedPaintDevice& dispositivo)
{
    QPainter pittore;
    if (!pittore.begin(&dispositivo))
        return false;
    // Dots per inch over tenths per inch gives dots per tenth, so the pages can be painted in
    // their recorded units on a device of any resolution.
    pittore.scale(dispositivo.logicalDpiX() / DecimiPerPollice, dispositivo.logicalDpiY() / DecimiPerPollice);
    for (int pagina = 0; pagina < std::ssize(pagine.Elenco); ++pagina) {
        // `begin` has already opened the first sheet; asking for a new one only between pages
        // avoids a blank one at either end.
        if (pagina > 0 && !dispositivo.newPage())
            return false;
        RiproduciPagina(pittore, pagine, pagina);
    }
    return pittore.end();
}

// Encrypts a finished PDF in memory and writes the result to `percorso`. The key is Latin-1 when
// the password survives the trip there and back, and UTF-8 otherwise: "é" is one byte, while "€",
// which Latin-1 lacks, takes three.
Esito ScriviCifrato(const QString& percorso, const QByteArray& pdf, const QString& password)
{
    // Viewers try a typed password in Latin-1 where it fits.
    const QByteArray chiave =
        QString::fromLatin1(password.toLatin1()) == password ? password.toLatin1() : password.toUtf8();
    qpdf_data documento = qpdf_init();
    // Runs on every return, and only after the returned expression is evaluated. The last line
    // needs that, as the buffer it writes belongs to `documento`.
    const auto allaFine = qScopeGuard([&] { qpdf_cleanup(&documento); });
    const auto errore = [&] {
        const char* dettaglio = qpdf_get_error_message_detail(documento, qpdf_get_error(documento));
        return Errore(TraduciFormato("Impossibile proteggere il file PDF: %s", QString::fromUtf8(dettaglio)));
    };
    qpdf_set_suppress_warnings(documento, true);
    // The results are bit masks; testing `QPDF_ERRORS` lets a mere warning pass.
    if (qpdf_read_memory(documento, "PDF", pdf.constData(), pdf.size(), "") & QPDF_ERRORS ||
        qpdf_init_write_memory(documento) & QPDF_ERRORS)
        return errore();
    qpdf_set_r4_encryption_parameters_insecure(documento, "", chiave.constData(), /*accessibility*/ true,
                                               /*extract*/ true,
                                               /*assemble*/ false, /*annotate*/ false, /*fill forms*/ false,
                                               /*modify*/ false, qpdf_r3p_full, /*metadata*/ true, /*AES*/ true);
    if (qpdf_write(documento) & QPDF_ERRORS)
        return errore();
    return ScriviFile(percorso,
                      {qpdf_get_buffer(documento), static_cast<qsizetype>(qpdf_get_buffer_length(documento))});
}

} // namespace

QStringList ElencoStampanti()
{
    QStringList nomi = QPrinterInfo::availablePrinterNames();
    // A queue that bears the PDF printer's name would appear twice; that name stands for the
    // program's own PDF output.
    nomi.removeAll(StampantePDF);
    return nomi << StampantePDF;
}

InfoStampante DescriviStampante(const QString& nome)
{
    if (nome == StampantePDF)
        return {.Driver = "PDF", .Percorso = "File", .Formati = FormatiUsuali()};
    const QPrinterInfo coda = QPrinterInfo::printerInfo(nome);
    // For a name that no queue has, Qt gives an empty description and no formats, so the usual
    // ones are returned.
    const QList<QPageSize> formati = coda.supportedPageSizes();
    return {coda.makeAndModel(), coda.location(), formati.isEmpty() ? FormatiUsuali() : formati};
}

SceltaStampante& StampanteCorrente()
{
    // Worked out at the first call and then shared by reference, so a change made through one
    // caller is seen by all. Without a default printer the name is empty, `SelezionaStampante`
    // refuses it, and the initial PDF printer and A4 remain.
    static SceltaStampante corrente = [] {
        SceltaStampante scelta;
        const QPrinterInfo predefinita = QPrinterInfo::defaultPrinter();
        if (predefinita.defaultPageSize().isValid())
            scelta.Formato = predefinita.defaultPageSize();
        SelezionaStampante(scelta, predefinita.printerName());
        return scelta;
    }();
    return corrente;
}

bool SelezionaStampante(SceltaStampante& scelta, const QString& nome)
{
    if (!ElencoStampanti().contains(nome))
        return false;
    scelta.Nome = nome;
    const QList<QPageSize> formati = DescriviStampante(nome).Formati;
    // In order of preference: the format already chosen, the queue's default, A4. The list holds
    // copies, so assigning `scelta.Formato` inside the loop does not disturb it.
    for (const QPageSize& voluto :
         {scelta.Formato, QPrinterInfo::printerInfo(nome).defaultPageSize(), QPageSize(QPageSize::A4)}) {
        const auto uguale = std::ranges::find_if(formati, [&](const QPageSize& f) { return f.isEquivalentTo(voluto); });
        if (uguale != formati.end()) {
            // Takes the printer's own entry, not the equivalent one that was asked for, so the
            // choice is an element of its `Formati`.
            scelta.Formato = *uguale;
            return true;
        }
    }
    // Relies on `Formati` having at least one entry.
    scelta.Formato = formati.first();
    return true;
}

void ImpostaPagina(SceltaStampante& scelta, QWidget* padre)
{
    // The dialog edits a temporary printer; `scelta` changes only after it is accepted with a
    // valid layout.
    QPrinter stampante;
    Prepara(stampante, scelta);
    QPageSetupDialog finestra(&stampante, padre);
    finestra.setObjectName("FinImpostaStampante");
    if (finestra.exec() != QDialog::Accepted || !stampante.pageLayout().isValid())
        return;
    scelta.Formato = stampante.pageLayout().pageSize();
    scelta.Orizzontale = stampante.pageLayout().orientation() == QPageLayout::Landscape;
}

Foglio FoglioDi(const SceltaStampante& scelta)
{
    const QPageLayout pagina(scelta.Formato, Orientamento(scelta.Orizzontale), {}, QPageLayout::Millimeter);
    // An A4 sheet on its side gives 297 x 210 mm, so 2970 x 2100. Adding a number to empty margins
    // sets all four sides to it.
    Foglio foglio{pagina.fullRect().size() * 10, QMarginsF() + MarginePDF};
    if (scelta.Nome != StampantePDF) {
        QPrinter stampante;
        Prepara(stampante, scelta);
        QPageLayout raggiungibile = stampante.pageLayout();
        // The layout may count in points; without this the margins would be multiplied in the
        // wrong unit.
        raggiungibile.setUnits(QPageLayout::Millimeter);
        foglio.Margini = raggiungibile.minimumMargins() * 10;
    }
    return foglio;
}

Esito InviaAllaStampante(const Pagine& pagine, const QString& nome)
{
    if (QPrinterInfo::printerInfo(nome).isNull())
        return Errore("La stampante selezionata non esiste o non e' disponibile al momento");
    QPrinter stampante(QPrinter::HighResolution);
    Prepara(stampante, SceltaPer(pagine, nome));
    stampante.setDocName(pagine.Titolo);
    // A queue can fail although the painter ended well, so the printer's state is checked too.
    if (!Riproduci(pagine, stampante) || stampante.printerState() == QPrinter::Error)
        return Errore("La stampante non ha accettato il documento");
    return {};
}

Esito StampaDocumento(QPrinter& stampante, const QTextDocument& documento)
{
    // Pagination reads the layout as the caller set it, before `setFullPage` below changes its
    // mode.
    const Pagine pagine = ImpaginaDocumento(documento, stampante.pageLayout(), stampante.docName());
    if (const QString file = stampante.outputFileName();
        stampante.outputFormat() == QPrinter::PdfFormat && !file.isEmpty())
        return ScriviFile(file, ComponiPDF(pagine, stampante.pageLayout().fullRectPoints().size(),
                                           QCoreApplication::applicationName()));
    // The pages count from the corner of the paper.
    stampante.setFullPage(true);
    if (!Riproduci(pagine, stampante) || stampante.printerState() == QPrinter::Error)
        return Errore("Errore durante la stampa");
    return {};
}

Esito ScriviPDF(const QString& percorso, const Pagine& pagine, const QString& passwordProprietario)
{
    const SceltaStampante foglio = SceltaPer(pagine, StampantePDF);
    // Without margins the full rectangle is the sheet itself, in whole points: 595 x 842 for an
    // upright A4.
    const QPageLayout impaginazione(foglio.Formato, Orientamento(foglio.Orizzontale), {});
    const QByteArray pdf =
        ComponiPDF(pagine, impaginazione.fullRectPoints().size(), QCoreApplication::applicationName());
    // A password of blanks alone counts as none. Otherwise it is used untrimmed, so blanks at its
    // ends are part of it.
    if (passwordProprietario.trimmed().isEmpty())
        return ScriviFile(percorso, pdf);
    return ScriviCifrato(percorso, pdf, passwordProprietario);
}

} // namespace korvine
