/*
 * Shows the licence in the chosen language and holds back Btn_Avanti until the accepting radio
 * button is on. Going on runs TFinDestinazione modally over this page through Prosegui, so this
 * page ends only if that one is accepted. Printing uses the very document that the memo displays.
 */
#include "installer/ui/FinLicenza.h"

#include "installer/ui/FinDestinazione.h"
#include "platform/Licenza.h"
#include "platform/Stampanti.h"

#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>

namespace korvine::kitbara {

TFinLicenza::TFinLicenza(const Supporto& supporto, QWidget* precedente) : Pagina("FinLicenza", supporto, precedente)
{
    m_titolo->setText(Traduci("StrUserLicenseAgreement"));

    const QString testo = TestoLicenza(supporto.LinguaScelta() == Lingua::Italiano).join('\n');
    QPlainTextEdit* memo = Aggiungi(m_corpo, "MemoLicenza", new QPlainTextEdit(testo));
    memo->setReadOnly(true);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    QRadioButton* accetto = Aggiungi(m_corpo, "RB_Accetto", new QRadioButton(Traduci("StrAcceptLicenseAgreement")));
    Aggiungi(m_corpo, "RB_NonAccetto", new QRadioButton(Traduci("StrDoNotAcceptLicenseAgreement")));

    AggiungiPulsante(m_pulsanti, "Btn_Stampa", Traduci("StrPrint"), [this, memo] {
        QPrinter stampante;
        // Cancelling the print dialog is not an error: nothing is printed and the page stays open.
        if (QPrintDialog(&stampante, this).exec() != Accepted)
            return;
        const Esito stampato = StampaDocumento(stampante, *memo->document());
        if (!stampato)
            QMessageBox::warning(this, Prodotto::DirInst, stampato.Motivo());
    });
    m_pulsanti->addStretch();
    AggiungiPulsante(m_pulsanti, "Btn_Annulla", Traduci("StrCancel"), [this] { reject(); });
    QPushButton* avanti = AggiungiPulsante(m_pulsanti, "Btn_Avanti", Traduci("StrNext"),
                                           [this] { Prosegui(TFinDestinazione(m_supporto, this)); });
    avanti->setDefault(true);
    avanti->setEnabled(false);
    // The signal carries the new state, so picking RB_NonAccetto, which switches this button off
    // as its sibling, disables Btn_Avanti again.
    connect(accetto, &QRadioButton::toggled, avanti, &QWidget::setEnabled);
}

} // namespace korvine::kitbara
