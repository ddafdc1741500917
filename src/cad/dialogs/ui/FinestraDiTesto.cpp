/*
 * Shows a list of text lines in a read-only window, from which they can be saved, edited, printed
 * or turned into a PDF. Each command works from the window's own copy of the lines and not from
 * the text control. Editing goes through saving: the lines are first written to a file the user
 * names, and the text editor then opens that file. MostraFinestraTesto is the way in, and returns
 * when the window is closed.
 */
#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "cad/dialogs/EditorTesto.h"
#include "cad/dialogs/FileDocumento.h"
#include "cad/dialogs/FinestraTesto.h"
#include "cad/printing/ReportTesto.h"
#include "cad/widgets/Dialogo.h"
#include "platform/Codifica.h"

#include <QPlainTextEdit>

namespace korvine {

namespace {

class TFinestraDiTesto : public Dialogo {
public:
    TFinestraDiTesto(const QString& titolo, const QStringList& righe, const OpzioniFinestraTesto& opzioni)
        : Dialogo("FinestraDiTesto", "Finestra Di Testo"), m_righe(righe)
    {
        const Clessidra clessidra;
        if (!titolo.isEmpty())
            setWindowTitle(TraduciPerModulo(titolo));
        // The report keeps the language of the messages, which its pages can always show.
        const QString titoloPDF = titolo.isEmpty() ? windowTitle() : TraduciStringa(titolo);
        // The options are a local of the constructor, so the PDF button's handler captures them by
        // value.
        const OpzioniListaPDF pdf{.Titolo = titoloPDF.toUpper(), .NomeFile = opzioni.NomeFile};
        Componi({Controllo("Testo", {}, CreaTesto(opzioni.InFondo)).Altezza(8)},
                {Pulsante(
                     "EditaButton", "Edita", [this] { Edita(); }, "Modifica"),
                 Pulsante(
                     "SalvaButton", "Salva...", [this] { Salva(); }, "Salva"),
                 Pulsante(
                     "StampaButton", "Stampa...", [this] { StampaListaTesto(m_righe); }, "Stampa"),
                 PulsanteOk()},
                {Pulsante(
                    "PDFButton", "Crea PDF...", [this, pdf] { CreaPDFListaTesto(m_righe, pdf); }, "Pdf")});
        setWindowFlag(Qt::WindowMaximizeButtonHint);
        // The size follows the font: a text height of 16 pixels gives a window of 736 by 416.
        resize(fontMetrics().height() * QSize(46, 26));
        if (opzioni.Massimizzata)
            setWindowState(Qt::WindowMaximized);
        Attiva("OkButton");
    }

private:
    QPlainTextEdit* CreaTesto(bool inFondo) const
    {
        auto* testo = new QPlainTextEdit;
        QFont fonte("Courier New", 10);
        // If the named font is not installed, the hint makes Qt choose another fixed-pitch one, so
        // columns in the report still line up.
        fonte.setStyleHint(QFont::TypeWriter);
        testo->setFont(fonte);
        testo->setReadOnly(true);
        // The text takes the focus by a click but not by the Tab key, which moves among the
        // buttons.
        testo->setFocusPolicy(Qt::ClickFocus);
        testo->setLineWrapMode(QPlainTextEdit::NoWrap);
        testo->setPlainText(m_righe.join('\n'));
        if (inFondo) {
            // Going to the end scrolls to the last line; going back to the start of that line
            // keeps a long one from leaving the view scrolled sideways.
            testo->moveCursor(QTextCursor::End);
            testo->moveCursor(QTextCursor::StartOfBlock);
        }
        return testo;
    }

    /// The file that was written, if any.
    std::optional<QString> Salva() const
    {
        const auto file = ScegliFile(
            {.Modo = RichiestaFile::Scopo::Salva,
             .Titolo = TraduciDizionario("Salva file..."),
             .Filtro = TraduciDizionario("File di testo (*.TXT)|*.txt|Documento (*.DOC)|*.doc|Tutti i file|*.*"),
             .Percorso = Programma.CartellaOutTxt + "Vexil.Txt",
             .Estensione = "txt"});
        if (!file)
            return std::nullopt;
        const Esito esito = SalvaTestoSemplice(*file, UnisciRighe(m_righe));
        if (!esito)
            MostraErrore(esito.Motivo());
        // Cancelling and a failed write both give no value, so Edita never opens a file that was
        // not written. The write error has already been shown.
        return esito ? file : std::nullopt;
    }

    void Edita() const
    {
        if (const auto file = Salva())
            ApriEditorTesto(*file, {.Massimizzato = true});
    }

    // A copy, which keeps the lines valid whatever the caller does with its own list.
    QStringList m_righe;
};

} // namespace

void MostraFinestraTesto(const QString& titolo, const QStringList& righe, const OpzioniFinestraTesto& opzioni)
{
    TFinestraDiTesto(titolo, righe, opzioni).Esegui();
}

} // namespace korvine
