/*
 * Runs the dialog that prints, previews, exports or makes a PDF of a text report. The report lives
 * as a list of lines, and text typed in the editor is taken over when the tab changes or the pages
 * are laid out. Printing, PDF and preview share one layout step fed with lines, settings and
 * sheet, while export works on the lines alone. Whether a PDF is wanted is fixed at construction
 * and decides the printer, the tabs and what confirming does.
 */
#include "cad/printing/ui/FinStampaTesto.h"

#include "cad/core/Agganci.h"
#include "cad/core/LimitiImpostazioni.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "cad/printing/EsportaReport.h"
#include "cad/printing/FoglioReport.h"
#include "cad/printing/ImpaginaReport.h"
#include "cad/printing/LineeReport.h"
#include "cad/printing/Uscita.h"
#include "cad/printing/ui/FinAnteprima.h"
#include "cad/printing/ui/ListaColonne.h"
#include "cad/widgets/FinFonte.h"
#include "platform/Conversioni.h"
#include "platform/Percorsi.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>

namespace korvine {

namespace {

QFont FonteSchermo(const FontePagina& fonte)
{
    // QFont takes whole points here, so 10.5 shows as 11; the size in the settings is not altered.
    QFont risultato(fonte.Nome, qRound(fonte.Punti));
    risultato.setBold(fonte.Grassetto);
    risultato.setItalic(fonte.Corsivo);
    risultato.setUnderline(fonte.Sottolineato);
    risultato.setStrikeOut(fonte.Barrato);
    return risultato;
}

void Vesti(QWidget& controllo, const FonteReport& carattere)
{
    QPalette tavolozza = controllo.palette();
    // The disabled group is left out, so a disabled control keeps its usual text colour.
    for (const auto gruppo : {QPalette::Active, QPalette::Inactive})
        tavolozza.setColor(gruppo, QPalette::Text, AQRgb(carattere.Tinta));
    controllo.setPalette(tavolozza);
    controllo.setFont(FonteSchermo(carattere.Fonte));
}

Qt::Alignment AllineamentoQt(AllineamentoReport allineamento)
{
    // The array follows the order of the enumeration, whose value is the index. A new alignment
    // needs an entry here, or the access runs past the end.
    return std::array{Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight}[static_cast<int>(allineamento)];
}

QString NomeProposto(const QString& nomeFile)
{
    // Only the name is kept, since the constructor puts the stored PDF folder in front of it.
    const QString nome = NomeDelFile(nomeFile);
    return CambiaEstensione(nome.isEmpty() ? TraduciStringa("Dati") : nome, ".PDF");
}

// Returns whether the step succeeded, so that callers can report a failure and branch on it in one
// expression.
bool AvvisaSeFallito(const Esito& esito)
{
    if (!esito)
        MostraErrore(esito.Motivo());
    return static_cast<bool>(esito);
}

} // namespace

TFinStampaTesto::TFinStampaTesto(const QStringList& linee, const std::optional<OpzioniListaPDF>& pdf)
    : Dialogo("FinStampaTesto", pdf ? TraduciDizionario("Crea PDF") : TraduciDizionario("Stampa")),
      m_linee(linee.isEmpty() ? QStringList{QString()} : linee), m_modoPDF(pdf), m_titolo(pdf ? pdf->Titolo : QString())
{
    // Calling first needs a list that is not empty, which the single blank line put in for an
    // empty report ensures.
    m_linee.first() += "    ";
    SelezionaStampante(m_scelta, m_modoPDF ? StampantePDF : m_dati.Stampante);
    m_scelta.Orizzontale = m_dati.Orizzontale;
    if (pdf)
        m_filePDF = BarraFinale(m_dati.CartellaPDF) + NomeProposto(pdf->NomeFile);

    Elementi schede{SchedaStampante(), SchedaIntestazione(), SchedaPieDiPagina(), SchedaEdita()};
    if (!m_modoPDF)
        schede.push_back(SchedaStampaSuFile());
    Componi({Schede("Pagine", schede).AlCambio([this] { CambiaScheda(); })},
            {PulsanteOk("StampaButton", windowTitle()), PulsanteAnnulla()},
            {Pulsante(
                "AnteprimaButton", "Anteprima", [this] { Anteprima(); }, "Cerca")});
    AllaConferma([this] { return Stampa(); });
    // These two use the header, footer, text and picture controls through their pointers, so the
    // tabs must have been built by now.
    MostraFonti();
    MostraBitmap();
    // Whatever way the dialog closes, cancelling included, the printer chosen here becomes the
    // program's current one. In PDF mode this is left out, so the PDF printer does not take that
    // place.
    if (!m_modoPDF)
        connect(this, &QDialog::finished, this, [this] { StampanteCorrente() = m_scelta; });
}

void TFinStampaTesto::MostraFonti()
{
    Vesti(*m_testo, m_dati.Corpo);
    Vesti(*m_intestazione, m_dati.Intestazione.Carattere);
    Vesti(*m_pieDiPagina, m_dati.PieDiPagina.Carattere);
    // The header is a multi-line editor and takes its alignment through the document, while the
    // footer's single-line field has a setting of its own.
    m_intestazione->document()->setDefaultTextOption(QTextOption(AllineamentoQt(m_dati.Intestazione.Allineamento)));
    m_pieDiPagina->setAlignment(AllineamentoQt(m_dati.PieDiPagina.Allineamento));
}

void TFinStampaTesto::CambiaStampante()
{
    const Clessidra clessidra;
    if (!SelezionaStampante(m_scelta, m_stampanti.value(m_stampante)))
        MostraMessaggio(TraduciStringa("La stampante selezionata non esiste o non e' disponibile al momento"));
    // Looked up again by name, so that after a refusal the list shows the printer that m_scelta
    // really holds.
    m_stampante = static_cast<int>(m_stampanti.indexOf(m_scelta.Nome));
    m_infoStampante = DescriviStampante(m_scelta.Nome);
}

void TFinStampaTesto::CambiaFonte(FonteReport& carattere)
{
    const auto scelta = ScegliFonteColorata({FonteSchermo(carattere.Fonte), carattere.Tinta});
    if (!scelta)
        return;
    const QFont& fonte = scelta->Fonte;
    // The rounded size is tested but the exact one is stored: 8.4 is judged as 8 and kept as 8.4.
    // A refused size leaves the old font untouched.
    if (!Limiti::PuntiFonteReport.Ammette(std::round(fonte.pointSizeF()))) {
        MostraErrore(TraduciFormato("La fonte di %s punti non entra nella pagina: scegliere una dimensione da %s a %s",
                                    TestoReale(fonte.pointSizeF()), TestoReale(Limiti::PuntiFonteReport.Minimo),
                                    TestoReale(Limiti::PuntiFonteReport.Massimo)));
        return;
    }
    carattere = {
        {fonte.family(), fonte.pointSizeF(), fonte.bold(), fonte.italic(), fonte.underline(), fonte.strikeOut()},
        scelta->Tinta};
    MostraFonti();
}

void TFinStampaTesto::SfogliaBitmap()
{
    QString& nomeFile = m_dati.Intestazione.Bitmap.NomeFile;
    const auto scelto = ScegliFile({.Titolo = TraduciDizionario("Sfoglia"),
                                    .Filtro = TraduciDizionario("Files BMP|*.bmp|Tutti i files|*.*"),
                                    .Percorso = nomeFile,
                                    .Estensione = "bmp"});
    if (!scelto)
        return;
    // Stored before the call, because MostraBitmap reads the name from the settings.
    nomeFile = scelto->trimmed();
    MostraBitmap();
}

void TFinStampaTesto::MostraBitmap()
{
    m_bitmap->clear();
    QString& nomeFile = m_dati.Intestazione.Bitmap.NomeFile;
    if (nomeFile.isEmpty())
        return;
    // A picture that cannot be read whole is dropped here, so that nothing of it is printed.
    const auto bitmap = CaricaBitmapReport(nomeFile);
    if (!AvvisaSeFallito(bitmap)) {
        nomeFile.clear();
        // Makes the bound field show that the name has been cleared.
        Aggiorna();
        return;
    }
    // Fits the picture inside the label without distorting it: 400 by 200 in a label of 100 by 100
    // becomes 100 by 50.
    m_bitmap->setPixmap(QPixmap::fromImage(
        bitmap->scaled(m_bitmap->contentsRect().size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void TFinStampaTesto::RaccogliTesto()
{
    QTextDocument& documento = *m_testo->document();
    // Without this test an editor that has not been filled yet would replace the report with one
    // empty line. Splitting keeps empty parts, so text ending in a line break gains a last empty
    // line.
    if (!documento.isModified())
        return;
    m_linee = documento.toPlainText().split('\n');
    documento.setModified(false);
}

void TFinStampaTesto::CambiaScheda()
try {
    // Comes first, because the editor may be filled again below and typed text would be lost. The
    // visible control then tells which form of the report is being edited.
    RaccogliTesto();
    Aggiorna();
    if (m_colonne->isVisible()) {
        m_colonne->setFocus();
        m_colonne->Ricarica();
    } else if (m_testo->isVisible()) {
        m_testo->setFocus();
        m_testo->setPlainText(m_linee.join('\n'));
        m_testo->document()->setModified(false);
    }
} catch (const Errore& errore) {
    MostraErrore(errore.Motivo());
}

std::optional<Pagine> TFinStampaTesto::Impagina()
{
    // Picks up text typed since the last change of tab, as the user may print straight from the
    // editor.
    RaccogliTesto();
    const Clessidra clessidra;
    auto pagine = ImpaginaReport(m_linee, m_dati, FoglioDi(m_scelta), m_titolo);
    if (pagine)
        return std::move(*pagine);
    MostraErroreStampa(pagine.Motivo());
    return std::nullopt;
}

void TFinStampaTesto::Anteprima()
{
    // Nothing is laid out when the checks fail, and a failed layout has already been reported by
    // Impagina.
    if (const auto pagine = Convalida() ? Impagina() : std::nullopt)
        MostraAnteprimaTesto(*pagine);
}

bool TFinStampaTesto::ConfermaFilePDF()
{
    m_filePDF = m_filePDF.trimmed();
    if (m_filePDF.isEmpty()) {
        MostraMessaggio(TraduciStringa("Non e' stato specificato il nome del file"));
        return false;
    }
    // A bare name gets the stored folder. This must precede the next step, which remembers the
    // file's folder and would otherwise store an empty one. The folder is remembered even if the
    // user then refuses to overwrite.
    if (CartellaDelFile(m_filePDF).isEmpty())
        m_filePDF.prepend(BarraFinale(m_dati.CartellaPDF));
    m_dati.CartellaPDF = CartellaDelFile(m_filePDF);
    return !EsisteFile(m_filePDF) ||
           MostraMessaggioDomanda(TraduciFormato("Il file %s esiste gia'! Sovrascriverlo?", m_filePDF)) == Risposta::Si;
}

// Saves the settings before laying out the pages, so they are kept even when the layout fails. A
// failed save is reported and printing goes on.
bool TFinStampaTesto::Stampa()
{
    if (m_modoPDF && !ConfermaFilePDF()) {
        Attiva("CBFilePDF");
        return false;
    }
    m_dati.Stampante = m_scelta.Nome;
    m_dati.Orizzontale = m_scelta.Orizzontale;
    AvvisaSeFallito(SalvaImpostazioniReport(m_dati, m_modoPDF));

    // Settings that cannot be laid out stay in the dialog, to be mended there.
    const auto pagine = Impagina();
    if (!pagine)
        return false;
    if (!m_modoPDF) {
        const Risultato<bool> stampate = StampaPagine(*pagine, m_scelta.Nome);
        if (!stampate)
            MostraErroreStampa(stampate.Motivo());
        // An error closes the dialog once it is reported, as a success does; only giving up at the
        // PDF's name, a value of false, keeps it open.
        return !stampate || *stampate;
    }
    if (const Esito esito = CreaPDF(m_filePDF, *pagine); !esito)
        MostraErroreStampa(esito.Motivo());
    else if (m_dati.ApriPDF)
        ApriPDF(m_filePDF);
    return true;
}

bool TFinStampaTesto::Esporta(const QString& separatore, bool tagliaSpazi)
{
    EsportazioneReport& dati = m_dati.Esportazione;
    // Starts from the last exported file while it still exists, otherwise from the program's text
    // output folder.
    const auto file = ScegliFile({.Modo = RichiestaFile::Scopo::Salva,
                                  .Titolo = TraduciDizionario("Salva file"),
                                  .Filtro = TraduciDizionario("File di testo|*.TXT|Tutti i file|*.*"),
                                  .Percorso = EsisteFile(dati.UltimoFile) ? dati.UltimoFile : Programma.CartellaOutTxt,
                                  .Estensione = "TXT"});
    const OpzioniEsportazioneLista opzioni{separatore, dati.Decimale, dati.Titoli, dati.Testi, tagliaSpazi};
    if (!file || !AvvisaSeFallito(EsportaListaTesto(m_linee, *file, opzioni)))
        return false;
    // Set only after the file has been written, because EditaFile and EsportaInExcel open whatever
    // is named here.
    dati.UltimoFile = *file;
    AvvisaSeFallito(SalvaEsportazioneReport(dati));
    return true;
}

void TFinStampaTesto::CreaFile()
{
    if (const auto separatore = DecodificaCodiciCarattere(m_dati.Esportazione.Separatore); AvvisaSeFallito(separatore))
        Esporta(*separatore, false);
}

void TFinStampaTesto::EditaFile()
{
    if (!EsisteFile(m_dati.Esportazione.UltimoFile))
        MostraMessaggio(TraduciStringa("Nessun file di stampa trovato!"));
    else if (Agganci.EditaFileTesto)
        Agganci.EditaFileTesto(m_dati.Esportazione.UltimoFile);
}

void TFinStampaTesto::EsportaInExcel()
{
    // Uses tabs and trimmed blanks whatever separator is stored, and opens the file only if it was
    // written.
    if (!Esporta("\t", true))
        return;
    ApriInFoglioDiCalcolo(m_dati.Esportazione.UltimoFile);
}

void StampaListaTesto(const QStringList& linee)
{
    TFinStampaTesto finestra(linee, std::nullopt);
    EseguiModale(finestra);
}

void CreaPDFListaTesto(const QStringList& linee, const OpzioniListaPDF& opzioni)
{
    // An empty title becomes the program's own and an empty file name becomes "Data.PDF", so the
    // dialog starts with both filled in.
    TFinStampaTesto finestra(
        linee, OpzioniListaPDF{.Titolo = opzioni.Titolo.isEmpty() ? Programma.TitoloProgramma : opzioni.Titolo,
                               .NomeFile = opzioni.NomeFile.isEmpty() ? "Data.PDF" : opzioni.NomeFile});
    EseguiModale(finestra);
}

} // namespace korvine
