/*
 * Runs the installation from its own page and shows the progress and then the outcome. The
 * constructor builds the page and leaves the start to a timer; Esegui then calls Installa, which
 * speaks to the user through callbacks and returns when the run is over. MostraEsito replaces the
 * progress texts with the result and enables the close button.
 */
#include "installer/ui/FinInstallazione.h"

#include "installer/Installazione.h"
#include "installer/ui/FinSovrascrivi.h"
#include "platform/Format.h"
#include "platform/Percorsi.h"

#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>

namespace korvine::kitbara {
namespace {

/// A question whose lines, the paths that it names among them, are broken only where they are too wide for the page.
bool Conferma(QWidget* pagina, const QString& testo)
{
    QMessageBox domanda(QMessageBox::Question, Prodotto::DirInst, testo, QMessageBox::Yes | QMessageBox::No, pagina);
    // Enter, like Escape, answers no, so consent takes a deliberate choice.
    domanda.setDefaultButton(QMessageBox::No);
    int larghezza = 0;
    for (const QString& riga : testo.split('\n'))
        larghezza = std::max(larghezza, domanda.fontMetrics().horizontalAdvance(riga));
    // On a screen 1000 pixels wide the limit is 500: a longest line of 300 gets a label of at
    // least 300, one of 900 gets 500 and is wrapped.
    const int massima = std::min(640, domanda.screen()->availableGeometry().width() / 2);
    // The label is addressed by the object name that Qt gives it inside the message box.
    domanda.setStyleSheet(Format("QLabel#qt_msgbox_label { min-width: %dpx; }", std::min(larghezza, massima)));
    return domanda.exec() == QMessageBox::Yes;
}

} // namespace

TFinInstallazione::TFinInstallazione(const Supporto& supporto, const Destinazione& destinazione, QWidget* precedente)
    : Pagina("FinInstallazione", supporto, precedente)
{
    m_titolo->setText(Traduci("StrInstallationSoftware") + ' ' + supporto.NomeEdizione());
    m_descrizione = Aggiungi(m_corpo, "LB_Descr", new QLabel(Traduci("StrProgramIsBeingInstalled") + '.'));
    QBoxLayout* riga = NuovaRiga();
    m_barra = Aggiungi(riga, "Barra", new QProgressBar);
    m_barra->setTextVisible(false);
    m_percentuale = Aggiungi(riga, "LB_Percentuale", new QLabel);
    m_file = Aggiungi(m_corpo, "LB_NomeFile", new QLabel);
    m_tipo = Aggiungi(m_corpo, "LB_TipoFile", new QLabel);
    // The names come from the medium's copy list.
    m_file->setTextFormat(Qt::PlainText);
    m_tipo->setTextFormat(Qt::PlainText);
    m_corpo->setAlignment(Qt::AlignTop);
    MostraPercentuale(0);

    m_pulsanti->addStretch();
    m_fine = AggiungiPulsante(m_pulsanti, "Btn_Fine", Traduci("StrClose"), [this] { accept(); });
    // Stays disabled during the run; MostraEsito enables it.
    m_fine->setEnabled(false);
    // The timer fires from the event loop, after the constructor has returned, so the page can
    // appear first. The destination is captured by copy because the reference may no longer be
    // valid by then.
    QTimer::singleShot(1, this, [this, destinazione] { Esegui(destinazione); });
}

void TFinInstallazione::Esegui(const Destinazione& destinazione)
{
    const DialogoInstallazione dialogo{
        .Avvisa = [this](const QString& testo) { QMessageBox::warning(this, Prodotto::DirInst, testo); },
        .Conferma = [this](const QString& testo) { return Conferma(this, testo); },
        .Chiedi = [this](const auto& domande) { return TFinSovrascrivi(m_supporto, domande, this).Chiedi(); },
        .AggiornaProgresso =
            [this](const FileDaCopiare& file, int percentuale) {
                m_file->setText(Traduci("StrCopyFile") + ": " + NomeDelFile(file.Arrivo));
                m_tipo->setText(Traduci("StrFilesType") + ": " + file.Tipo);
                MostraPercentuale(percentuale);
                // The copying keeps this thread busy and does not return to the event loop between
                // files, so the new texts must be painted at once.
                repaint();
            }};
    setCursor(Qt::WaitCursor);
    MostraEsito(Installa(m_supporto, destinazione, dialogo));
    unsetCursor();
}

void TFinInstallazione::MostraPercentuale(int percentuale)
{
    m_barra->setValue(percentuale);
    m_percentuale->setText(QString::number(percentuale) + " %");
}

void TFinInstallazione::MostraEsito(const QStringList& errori)
{
    for (QLabel* etichetta : {m_descrizione, m_file, m_tipo})
        etichetta->hide();
    if (errori.isEmpty()) {
        // The run itself stops short of 100: three files report 25, 50 and 75. After a failure the
        // bar stays where it was.
        MostraPercentuale(100);
        Aggiungi(m_corpo, "LB_Completata", new QLabel(Traduci("StrCompleteInstallation") + '!'));
    } else {
        Aggiungi(m_corpo, "LB_NonCompletata", new QLabel(Traduci("StrIncompleteInstallation") + ':'));
        Aggiungi(m_corpo, "MemoErrori", new QPlainTextEdit(errori.join('\n')))->setReadOnly(true);
    }
    // Enabled after a failure too, so that the page can be left either way.
    m_fine->setEnabled(true);
    m_fine->setFocus();
}

} // namespace korvine::kitbara
