/*
 * Builds a row of tool buttons that act on the model of a grid passed in by reference, which must
 * outlive the row. Each button pairs an action with a condition, and the condition is evaluated
 * once at creation and again whenever the model reports a change. Actions that move or change
 * records first have the grid conclude the writing in its open cell, then call the model. The edit
 * button instead opens the current cell.
 */
#include "cad/widgets/NavigatoreTabella.h"

#include "cad/widgets/GrigliaTabella.h"
#include "cad/widgets/Tema.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace korvine {

NavigatoreTabella::NavigatoreTabella(GrigliaTabella& griglia) : m_griglia(griglia)
{
    auto* fila = new QHBoxLayout(this);
    fila->setContentsMargins({});
    fila->setSpacing(2);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    AggiungiMovimenti();
    fila->addSpacing(fontMetrics().height() / 2);
    AggiungiModifiche();
}

void NavigatoreTabella::AggiungiMovimenti()
{
    ModelloTabella* modello = &m_griglia.Modello();
    const auto vai = [=, this](auto riga) {
        // riga is called at the click and after ConcludiScrittura, so the target is worked out
        // from the row that is current by then.
        return [=, this] {
            m_griglia.ConcludiScrittura();
            modello->VaiARiga(riga());
        };
    };
    const auto indietro = [=] { return modello->RigaCorrente() > 0; };
    // With 5 rows the last index is 4, and 4 + 1 < 5 is false, so the forward buttons go off
    // there. An empty model disables them too.
    const auto avanti = [=] { return modello->RigaCorrente() + 1 < modello->rowCount(); };

    Pulsante("NavPrimo", "Primo", "Sposta all'inizio", vai([] { return 0; }), indietro);
    Pulsante("NavPrecedente", "Precedente", "Sposta al precedente", vai([=] { return modello->RigaCorrente() - 1; }),
             indietro);
    Pulsante("NavSuccessivo", "Successivo", "Sposta al successivo", vai([=] { return modello->RigaCorrente() + 1; }),
             avanti);
    Pulsante("NavUltimo", "Ultimo", "Sposta alla fine", vai([=] { return modello->rowCount(); }), avanti);
}

void NavigatoreTabella::AggiungiModifiche()
{
    ModelloTabella* modello = &m_griglia.Modello();
    // Wraps a model method so that the cell being written is concluded before it runs; memorizza
    // is handed to ConcludiScrittura, and only NavAnnulla passes false. The focus then returns to
    // the grid.
    const auto esegui = [=, this](void (ModelloTabella::*azione)(), bool memorizza = true) {
        return [=, this] {
            m_griglia.ConcludiScrittura(memorizza);
            (modello->*azione)();
            m_griglia.setFocus();
        };
    };
    const auto modificabile = [=] { return modello->Modificabile(); };
    const auto suUnaRiga = [=] { return modello->Modificabile() && modello->RecordCorrente(); };
    const auto inModifica = [=] { return modello->InModifica(); };
    // This does not go through esegui, which would conclude the very writing it is meant to start.
    // A cell already being written is left as it is.
    const auto scriviCella = [this] {
        if (!m_griglia.InScrittura())
            m_griglia.edit(m_griglia.currentIndex());
    };

    Pulsante("NavInserisci", "Aggiungi", "Inserisce riga", esegui(&ModelloTabella::Inserisci), modificabile);
    Pulsante("NavCancella", "Rimuovi", "Cancella riga", esegui(&ModelloTabella::Cancella), suUnaRiga);
    Pulsante("NavModifica", "Modifica", "Edit riga", scriviCella, suUnaRiga);
    Pulsante("NavMemorizza", "Conferma", "Memorizza modifiche sulla riga", esegui(&ModelloTabella::Memorizza),
             inModifica);
    Pulsante("NavAnnulla", "Annulla", "Annulla modifiche sulla riga", esegui(&ModelloTabella::AnnullaModifiche, false),
             inModifica);
    Pulsante("NavRigenera", "Aggiorna", "Rigenera visualizzazione", esegui(&ModelloTabella::Rigenera),
             [=] { return modello->Dati().Aperta(); });
}

void NavigatoreTabella::Pulsante(const QString& nome, const QString& icona, const Didascalia& suggerimento,
                                 std::function<void()> azione, std::function<bool()> abilitato)
{
    auto* pulsante = new QToolButton;
    pulsante->setObjectName(nome);
    pulsante->setIcon(Icona(icona));
    pulsante->setIconSize({20, 20});
    pulsante->setToolTip(suggerimento);
    pulsante->setAccessibleName(suggerimento);
    pulsante->setAutoRaise(true);
    // Without this a click would take the focus from the cell editor before the action could
    // conclude the writing itself.
    pulsante->setFocusPolicy(Qt::NoFocus);
    pulsante->setEnabled(abilitato());
    connect(pulsante, &QToolButton::clicked, this, std::move(azione));
    // The button is passed along with the callback that uses it. The condition depends on the
    // model alone, so a state that changes without AlCambio would leave the button as it was.
    m_griglia.Modello().AlCambio(pulsante, [=] { pulsante->setEnabled(abilitato()); });
    layout()->addWidget(pulsante);
}

} // namespace korvine
