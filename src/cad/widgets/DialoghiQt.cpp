/*
 * Answers the requests of `IDialoghi` with modal windows and turns the way each one closes into a
 * `Risposta` or an optional text. Messages go through a `QMessageBox`, values and the save
 * question through `Dialogo`, files through `FinFile`. Each of these windows lives for one call;
 * the wait window alone is kept between calls, until an empty state ends it.
 */
#include "cad/widgets/DialoghiQt.h"

#include "cad/widgets/FinAttesa.h"
#include "cad/widgets/FinFile.h"
#include "platform/Percorsi.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace korvine {

namespace {

QMessageBox::Icon IconaQt(IconaMessaggio icona)
{
    switch (icona) {
    case IconaMessaggio::Errore: return QMessageBox::Critical;
    case IconaMessaggio::Domanda: return QMessageBox::Question;
    case IconaMessaggio::Avviso: return QMessageBox::Warning;
    case IconaMessaggio::Informazione: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

class FinMessaggio : public QMessageBox {
public:
    explicit FinMessaggio(const RichiestaMessaggio& richiesta)
    {
        setObjectName("FinMessaggio");
        // A name in the text that holds a character that does not show, or turns the text round it, shows its code.
        setWindowTitle(TestoVisibile(richiesta.Titolo));
        setIcon(IconaQt(richiesta.Icona));
        // Plain text keeps Qt from reading markup into names or paths that the message quotes.
        setTextFormat(Qt::PlainText);
        setText(RigheVisibili(richiesta.Testo));
        if (richiesta.Scelte == Pulsanti::Ok || richiesta.Scelte == Pulsanti::OkAnnulla) {
            Aggiungi("OkButton", "Ok", Risposta::Ok, AcceptRole);
        } else {
            Aggiungi("SiButton", "Si", Risposta::Si, YesRole);
            Aggiungi("NoButton", "No", Risposta::No, NoRole);
            // Replaces the default that `Aggiungi` gave to the first button: Enter now answers No.
            if (richiesta.PredefinitoNo)
                setDefaultButton(static_cast<QPushButton*>(m_risposte.key(Risposta::No)));
        }
        // Added last on purpose, to take Esc over from the button before it. With Si, No and
        // Annulla, Esc gives `Annulla`; with Si and No alone it gives `No`; a lone Ok answers
        // `Ok`.
        if (richiesta.Scelte == Pulsanti::OkAnnulla || richiesta.Scelte == Pulsanti::SiNoAnnulla)
            Aggiungi("AnnullaButton", "Annulla", Risposta::Annulla, RejectRole);
    }

    Risposta Chiedi()
    {
        EseguiModale(*this);
        // If no recorded button was clicked, the answer is that of the Esc button.
        return m_risposte.value(clickedButton(), m_risposte.value(escapeButton()));
    }

private:
    /// The first button answers Enter, the last one Esc.
    void Aggiungi(const QString& nome, const Didascalia& didascalia, Risposta risposta, ButtonRole ruolo)
    {
        QPushButton* pulsante = addButton(didascalia, ruolo);
        pulsante->setObjectName(nome);
        if (m_risposte.isEmpty())
            setDefaultButton(pulsante);
        // Each call moves Esc to the newest button, so the order of the calls decides what Esc
        // answers.
        setEscapeButton(pulsante);
        m_risposte.insert(pulsante, risposta);
    }

    QHash<QAbstractButton*, Risposta> m_risposte;
};

struct TFinInserisciValore : Dialogo {
    TFinInserisciValore(const RichiestaValore& richiesta, QString& valore)
        : Dialogo("FinInserisciValore", TestoVisibile(richiesta.Titolo))
    {
        SenzaPulsanteChiusura();
        Componi({Scritta("Messaggio", RigheVisibili(richiesta.Richiesta)),
                 CampoTesto("Valore", {}, valore).Larghezza(richiesta.Largo ? 60 : 36)});
        Attiva("Valore");
    }
};

struct TFinChiusura : Dialogo {
    TFinChiusura() : Dialogo("FinChiusura", "Attenzione")
    {
        SenzaPulsanteChiusura();
        QLabel* messaggio = nullptr;
        // The answers travel as dialog results. The numbers of `Si` and `No` must differ from
        // `Rejected`, which `Esegui` takes for a cancel.
        Componi({Scritta("Messaggio", "Il disegno è stato modificato! Salvare le modifiche?").Altezza(2).In(messaggio)},
                {Predefinito(PulsanteRisposta("SiButton", "Si", static_cast<int>(Risposta::Si))),
                 PulsanteRisposta("NoButton", "No", static_cast<int>(Risposta::No)),
                 PulsanteRisposta("AnnullaButton", "Annulla", Rejected)});
        messaggio->setAlignment(Qt::AlignCenter);
    }
};

} // namespace

DialoghiQt::DialoghiQt() = default;
// Defined here, where `TFinAttesa` is a complete type, because the `unique_ptr` needs that to
// delete it.
DialoghiQt::~DialoghiQt() = default;

Risposta DialoghiQt::Mostra(const RichiestaMessaggio& richiesta)
{
    return FinMessaggio(richiesta).Chiedi();
}

std::optional<QString> DialoghiQt::Chiedi(const RichiestaValore& richiesta)
{
    // The field is bound to this copy, so the request stays untouched. A confirmed empty text
    // comes back as an empty string, distinct from the `nullopt` of a cancel.
    QString valore = richiesta.Predefinito;
    return TFinInserisciValore(richiesta, valore).Esegui() ? std::optional(valore) : std::nullopt;
}

std::optional<QString> DialoghiQt::Scegli(const RichiestaFile& richiesta)
{
    FinFile finestra(richiesta);
    if (EseguiModale(finestra) == QDialog::Rejected)
        return std::nullopt;
    // `value(0)` gives an empty string if the list of files is empty, where indexing would fail.
    return finestra.selectedFiles().value(0);
}

Risposta DialoghiQt::ChiediSalvataggio()
{
    TFinChiusura finestra;
    return finestra.Esegui() ? static_cast<Risposta>(finestra.result()) : Risposta::Annulla;
}

// The first state creates the window, later ones update it, and an empty one destroys it.
void DialoghiQt::GestisciFinestraAttesa(const std::optional<StatoAttesa>& stato)
{
    if (!stato)
        return m_attesa.reset();
    if (!m_attesa)
        m_attesa = std::make_unique<TFinAttesa>();
    m_attesa->Mostra(*stato);
}

void DialoghiQt::MostraClessidra(bool visibile)
{
    // Qt stacks override cursors, so each call with true needs its own call with false.
    if (visibile)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

} // namespace korvine
