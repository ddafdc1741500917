#include "cad/dialogs/ui/FinEditor.h"

#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "cad/dialogs/ui/BarraFormato.h"
#include "cad/dialogs/ui/Righello.h"
#include "cad/dialogs/ui/StampaEditor.h"
#include "cad/widgets/Dialogo.h"
#include "cad/widgets/FinFile.h"
#include "platform/Codifica.h"
#include "platform/Percorsi.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QStatusBar>
#include <QTextEdit>

namespace korvine {

namespace {

constexpr int MargineTesto = 6;
constexpr int FiltroRtf = 0;
constexpr int FiltroTesto = 1;

QString FiltriDocumenti()
{
    return TraduciDizionario("Formato Rich Text (*.RTF)|*.RTF|File di testo (*.TXT)|*.TXT|Tutti i file (*.*)|*.*");
}

} // namespace

TFinEditor::TFinEditor(const OpzioniEditor& opzioni)
    : m_editabile(opzioni.Editabile), m_testo(new QTextEdit), m_pulsanti(new QToolBar), m_ricerca(*m_testo)
{
    setObjectName("FinEditor");
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    m_testo->setObjectName("LineeTesto");
    m_testo->setAcceptRichText(false); // pictures and tables would not survive a save
    m_testo->setLineWrapMode(QTextEdit::NoWrap);
    m_testo->setReadOnly(!m_editabile);
    m_testo->document()->setDocumentMargin(MargineTesto);
    m_testo->installEventFilter(this);
    if (!opzioni.Fonte.isEmpty())
        m_testo->setFont(QFont(opzioni.Fonte, 10));
    m_barraFormato = new BarraFormato(*m_testo);
    m_pulsanti->setObjectName("SpeedBar");

    auto* barre = new QHBoxLayout;
    for (QToolBar* barra : std::initializer_list<QToolBar*>{m_pulsanti, m_barraFormato}) {
        barra->setIconSize({20, 20});
        barre->addWidget(barra, barra == m_barraFormato);
    }
    auto* colonna = new QVBoxLayout(this);
    colonna->setContentsMargins({});
    colonna->setSpacing(0);
    colonna->setMenuBar(CreaMenu());
    colonna->addLayout(barre);
    colonna->addWidget(new Righello(*m_testo));
    colonna->addWidget(m_testo);
    colonna->addWidget(CreaBarraStato());

    for (const auto segnale : {&QTextEdit::cursorPositionChanged, &QTextEdit::selectionChanged})
        connect(m_testo, segnale, this, &TFinEditor::Aggiorna);
    connect(m_testo->document(), &QTextDocument::modificationChanged, this, &TFinEditor::Aggiorna);
    resize(800, 600);
    if (opzioni.Massimizzato)
        setWindowState(Qt::WindowMaximized);
}

TFinEditor::~TFinEditor()
{
    // The text outlives this part of the window, and signals as it goes.
    m_testo->disconnect(this);
    m_testo->document()->disconnect(this);
}

void TFinEditor::ShowModalFile(const QString& nomeFile)
{
    if (nomeFile.isEmpty())
        Adotta({}, FormatoDocumento::Ansi);
    else if (!Carica(nomeFile))
        return;
    m_testo->setFocus();
    EseguiModale(*this);
}

void TFinEditor::reject()
{
    if (ConfermaAbbandono())
        QDialog::reject();
}

bool TFinEditor::eventFilter(QObject* oggetto, QEvent* evento)
{
    // Ctrl+A opens a file here: the text must not claim it.
    if (evento->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(evento)->matches(QKeySequence::SelectAll))
        return true;
    return QDialog::eventFilter(oggetto, evento);
}

void TFinEditor::keyPressEvent(QKeyEvent* evento)
{
    evento->ignore(); // unlike a dialog, Esc does not close it
}

QWidget* TFinEditor::CreaBarraStato()
{
    auto* barra = new QStatusBar;
    barra->setObjectName("StatusBar");
    for (QLabel*& pannello : m_pannelli) {
        const bool ultimo = &pannello == &m_pannelli.back();
        pannello = new QLabel;
        pannello->setTextFormat(Qt::PlainText);
        pannello->setIndent(MargineTesto);
        pannello->setMinimumWidth(8 * fontMetrics().height());
        barra->addWidget(pannello, ultimo);
    }
    return barra;
}

QString TFinEditor::NomeDocumento() const
{
    return m_nomeFile.isEmpty() ? TraduciPerModulo("Nuovo") : m_nomeFile;
}

QString TFinEditor::TestoModo() const
{
    return m_testo->isReadOnly() ? TraduciPerModulo("Solo visione") : TraduciPerModulo("Editabile");
}

QString TFinEditor::TestoPosizione() const
{
    const QTextCursor cursore = m_testo->textCursor();
    if (m_modoStato == ModoStato::LineaColonna)
        return Format(TraduciPerModulo("Lin:%s Col: %s"), cursore.blockNumber() + 1, cursore.positionInBlock() + 1);
    if (m_modoStato == ModoStato::NumeroCarattere)
        return Format(TraduciPerModulo("Car: %s"), cursore.position());
    if (cursore.atEnd())
        return TraduciPerModulo("Nessun Carattere");
    const QChar carattere = cursore.atBlockEnd() ? u'\r' : m_testo->document()->characterAt(cursore.position());
    const auto ansi = CodiceAnsi(carattere);
    return Format(TraduciPerModulo("Carattere '%s': %s"), carattere.isPrint() ? carattere : u' ',
                  ansi ? int{*ansi} : int{carattere.unicode()});
}

void TFinEditor::Aggiorna()
{
    m_pannelli[0]->setText(TestoPosizione());
    m_pannelli[1]->setText(TraduciPerModulo(m_testo->document()->isModified() ? "Modificato" : "Non Modificato"));
    m_pannelli[2]->setText(TraduciPerModulo(m_testo->isReadOnly() ? "Solo visione" : "Editabile"));
    m_pannelli[3]->setText(m_nomeFile.isEmpty() ? TraduciPerModulo("Nuovo").toLower() : m_nomeFile);
    m_barraFormato->setEnabled(!m_testo->isReadOnly());
    for (const auto& [azione, attiva] : m_condizionate)
        azione->setEnabled(attiva());
}

void TFinEditor::MostraStato()
{
    const QTextDocument& documento = *m_testo->document();
    const QTextCursor cursore = m_testo->textCursor();
    const int selezionati = cursore.selectionEnd() - cursore.selectionStart();
    const QStringList righe{
        Format(TraduciPerModulo("Stato Editor: %s"), TestoModo()),
        TraduciPerModulo("Nome del documento") + ": ",
        NomeDocumento().toLower(),
        Format(TraduciPerModulo("Stato del documento: %s"),
               documento.isModified() ? TraduciPerModulo("Modificato") : TraduciPerModulo("Non modificato")),
        Format(TraduciPerModulo("Dimensione: %s linee, %s caratteri"), documento.blockCount(),
               documento.characterCount() - 1),
        Format(TraduciPerModulo("Posizione: linea %s, colonna %s, carattere %s"), cursore.blockNumber() + 1,
               cursore.positionInBlock() + 1, cursore.position()),
        Format(TraduciPerModulo("Selezione: %s"),
               selezionati ? Format(TraduciPerModulo("%s caratteri"), selezionati) : TraduciPerModulo("Nessuna"))};
    Dialogo f("FinEditorStato", "Informazioni generiche su Editor e documento");
    Elementi scritte;
    for (const QString& riga : righe)
        scritte.push_back(f.Scritta(Format("Label%d", scritte.size() + 1), riga).Larghezza(56));
    f.Componi(scritte, {f.PulsanteOk()});
    f.Esegui();
}

void TFinEditor::Adotta(const QString& nomeFile, FormatoDocumento formato)
{
    m_nomeFile = nomeFile;
    m_formato = formato;
    m_testo->document()->setModified(false);
    setWindowTitle((m_nomeFile.isEmpty() ? TraduciPerModulo("Nuovo") : NomeDelFile(m_nomeFile)) + " - Vexil EDITOR");
    Aggiorna();
}

bool TFinEditor::Carica(const QString& nomeFile)
{
    const Clessidra clessidra;
    const auto formato = CaricaDocumento(nomeFile, *m_testo->document());
    if (!formato) {
        MostraErrore(TraduciFormato("Impossibile aprire il file %s", nomeFile) + "\n(" + formato.Motivo() + ')');
        return false;
    }
    m_testo->moveCursor(QTextCursor::Start);
    Adotta(nomeFile, *formato);
    return true;
}

bool TFinEditor::Scrivi(const QString& nomeFile, FormatoDocumento formato)
{
    if (const Esito esito = SalvaDocumento(nomeFile, *m_testo->document(), formato); !esito) {
        MostraErrore(esito.Motivo());
        return false;
    }
    Adotta(nomeFile, formato);
    return true;
}

bool TFinEditor::ConfermaAbbandono()
{
    if (!m_editabile || !m_testo->document()->isModified())
        return true;
    const Risposta risposta =
        MostraMessaggioDomanda(TraduciFormato("Salvare le modifiche in %s?", NomeDocumento()), Pulsanti::SiNoAnnulla);
    return risposta == Risposta::No || (risposta == Risposta::Si && Salva());
}

void TFinEditor::Nuovo()
{
    if (!ConfermaAbbandono())
        return;
    m_testo->clear();
    m_testo->setCurrentCharFormat({});
    m_testo->setReadOnly(false);
    Adotta({}, FormatoDocumento::Ansi);
}

void TFinEditor::Apri()
{
    if (!ConfermaAbbandono())
        return;
    FinFile scelta({.Titolo = TraduciDizionario("Apri"),
                    .Filtro = FiltriDocumenti(),
                    .Percorso = m_nomeFile.isEmpty() ? Programma.CartellaProgramma : CartellaDelFile(m_nomeFile),
                    .Estensione = "txt"});
    scelta.selectNameFilter(scelta.nameFilters().value(FiltroTesto));
    auto* solaLettura = new QCheckBox(TraduciDizionario("Apri in sola lettura"));
    solaLettura->setObjectName("SolaLettura");
    if (auto* griglia = qobject_cast<QGridLayout*>(scelta.layout()))
        griglia->addWidget(solaLettura, griglia->rowCount(), 1);
    if (EseguiModale(scelta) == Accepted && Carica(scelta.selectedFiles().value(0)))
        m_testo->setReadOnly(solaLettura->isChecked());
}

bool TFinEditor::Salva()
{
    return m_nomeFile.isEmpty() ? SalvaCome() : Scrivi(m_nomeFile, m_formato);
}

bool TFinEditor::SalvaCome()
{
    const bool ricco = m_formato == FormatoDocumento::Rtf;
    FinFile scelta({.Modo = RichiestaFile::Scopo::Salva,
                    .Titolo = TraduciDizionario("Salva Come"),
                    .Filtro = FiltriDocumenti(),
                    .Percorso = m_nomeFile.isEmpty() ? Programma.CartellaProgramma : CartellaDelFile(m_nomeFile),
                    .Estensione = ricco ? "rtf" : "txt",
                    .ConfermaSovrascrittura = false});
    scelta.selectNameFilter(scelta.nameFilters().value(ricco ? FiltroRtf : FiltroTesto));
    if (EseguiModale(scelta) != Accepted)
        return false;
    const QString nome = scelta.selectedFiles().value(0);
    if (EsisteFile(nome) && MostraMessaggioDomanda(TraduciFormato("Sovrascrivere il file %s ?", nome)) != Risposta::Si)
        return false;
    const bool filtroRtf = scelta.nameFilters().indexOf(scelta.selectedNameFilter()) == FiltroRtf;
    if (HaEstensione(nome, ".rtf") || (filtroRtf && !HaEstensione(nome, ".txt")))
        return Scrivi(nome, FormatoDocumento::Rtf);
    return Scrivi(nome, ricco ? FormatoDocumento::Ansi : m_formato);
}

void TFinEditor::Stampa()
{
    StampaDocumentoEditor(*m_testo->document(), NomeDocumento());
}

} // namespace korvine
