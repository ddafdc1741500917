/*
 * Asks where to print a text document and then prints it, to a queue or to a PDF file.
 * StampaDocumentoEditor fills in the proposal, ChiediStampa lets the user alter it until it is
 * usable or cancelled, and Stampa does the work on a copy of the document. The choice travels in
 * one struct, in which the printer is an index into the list fetched at the start.
 */
#include "cad/dialogs/ui/StampaEditor.h"

#include "cad/core/Messaggi.h"
#include "cad/printing/ImpostazioniReport.h"
#include "cad/widgets/Dialogo.h"
#include "platform/File.h"
#include "platform/Percorsi.h"
#include "platform/Stampanti.h"

#include <QPrinter>
#include <QTextDocument>

#include <memory>

namespace korvine {
namespace {

struct SceltaStampaEditor {
    int Stampante = 0;
    QString FilePDF;
};

bool ChiediStampa(const QStringList& stampanti, SceltaStampaEditor& scelta)
{
    // Looks at the index in scelta on each call, so it follows the choice held there; value() also
    // copes with an empty list.
    const auto pdf = [&] { return stampanti.value(scelta.Stampante) == StampantePDF; };
    Dialogo f("FinStampaEditor", "Stampa");
    f.Componi(
        {f.Pila({f.Tendina("CBStampante", "Stampante:", scelta.Stampante).VociDa([&] { return stampanti; }),
                 f.CampoFile("CBFilePDF", "SfogliaPDF", "File PDF:", scelta.FilePDF, "File PDF|*.PDF|Tutti i file|*.*",
                             {.Modo = RichiestaFile::Scopo::Salva, .Estensione = "pdf"})
                     .AttivoSe(pdf)
                     .Larghezza(60)})},
        {f.PulsanteOk("StampaButton", "Stampa"), f.PulsanteAnnulla()});
    f.Attiva("StampaButton");
    // A missing file name or a refused overwrite brings the dialog back with the choice kept; only
    // a cancel leaves the loop with false. The file checks apply to the PDF printer alone.
    while (f.Esegui()) {
        scelta.FilePDF = scelta.FilePDF.trimmed();
        if (!pdf())
            return true;
        if (scelta.FilePDF.isEmpty())
            MostraMessaggio(TraduciStringa("Non e' stato specificato il nome del file"));
        else if (!EsisteFile(scelta.FilePDF) ||
                 MostraMessaggioDomanda(TraduciFormato("Il file %s esiste gia'! Sovrascriverlo?", scelta.FilePDF)) ==
                     Risposta::Si)
            return true;
    }
    return false;
}

/// The PDF is written as every file is, so that a failure leaves the old one and says why.
Esito Stampa(const QTextDocument& documento, const QString& nomeDocumento, const QString& stampante,
             const QString& filePDF)
{
    QPrinter carta(QPrinter::HighResolution);
    carta.setDocName(nomeDocumento);
    if (stampante == StampantePDF) {
        carta.setOutputFormat(QPrinter::PdfFormat);
        carta.setOutputFileName(RisolviPercorso(filePDF));
    } else {
        carta.setPrinterName(stampante);
    }
    // On paper the lines wrap, whatever the window does.
    const std::unique_ptr<QTextDocument> copia(documento.clone());
    // Set on the clone because the option belongs to the document, and the caller's must keep its
    // own wrapping.
    copia->setDefaultTextOption({});
    return StampaDocumento(carta, *copia);
}

} // namespace

void StampaDocumentoEditor(const QTextDocument& documento, const QString& nomeDocumento)
{
    const QStringList stampanti = ElencoStampanti();
    SceltaStampante& corrente = StampanteCorrente();
    const QString nome = NomeDelFile(nomeDocumento);
    // indexOf gives -1 when the current printer is not listed, and the maximum turns that into the
    // first entry.
    SceltaStampaEditor scelta{.Stampante = std::max<int>(0, int(stampanti.indexOf(corrente.Nome))),
                              .FilePDF = BarraFinale(LeggiImpostazioniReport().CartellaPDF) +
                                         CambiaEstensione(nome.isEmpty() ? TraduciStringa("Dati") : nome, ".PDF")};
    if (!ChiediStampa(stampanti, scelta))
        return;
    const QString stampante = stampanti.value(scelta.Stampante);
    // Reached only after a confirmed dialog, so cancelling leaves the current printer as it was.
    SelezionaStampante(corrente, stampante);
    const Clessidra clessidra;
    if (const Esito stampato = Stampa(documento, nome, stampante, scelta.FilePDF); !stampato)
        MostraErrore(stampato.Motivo());
    else if (stampante == StampantePDF)
        ScriviMessaggio(TraduciFormato("Creato il file %s", scelta.FilePDF));
}

} // namespace korvine
