/*
 * Lists one checkable row for each question and turns the ticks into answers. The constructor sets
 * each row to its proposed answer, and the three flat buttons reset the rows through the same
 * lambda. Chiedi then runs the page and reads the rows back in the order of the questions.
 */
#include "installer/ui/FinSovrascrivi.h"

#include <QListWidget>

namespace korvine::kitbara {

TFinSovrascrivi::TFinSovrascrivi(const Supporto& supporto, const std::vector<FileDaCopiare>& domande,
                                 QWidget* precedente)
    : Pagina("FinSovrascrivi", supporto, precedente)
{
    m_titolo->setText(Traduci("StrNotice"));
    Aggiungi(m_corpo, "LB_Descr", new QLabel(Traduci("StrSelectOperationsToBePerformedFromListBelow") + '.'));
    m_elenco = Aggiungi(m_corpo, "LV_Domande", new QListWidget);
    m_elenco->setSpacing(3);
    for (const FileDaCopiare& domanda : domande)
        m_elenco->addItem(domanda.Domanda);

    // Without an answer for all, each row takes its own default.
    const auto spunta = [this, domande](std::optional<bool> tutte) {
        // Row i belongs to domande[i], so the list must keep its order. An empty tutte falls back
        // to Proposto, while true or false overrides it in every row.
        for (int i = 0; i < m_elenco->count(); ++i)
            m_elenco->item(i)->setCheckState(tutte.value_or(domande[i].Proposto) ? Qt::Checked : Qt::Unchecked);
    };
    spunta({});
    AggiungiPulsante(m_pulsanti, "LB_SelTutto", Traduci("StrSelectAll"), [spunta] { spunta(true); })->setFlat(true);
    AggiungiPulsante(m_pulsanti, "LB_DeSelTutto", Traduci("StrDeselectAll"), [spunta] {
        spunta(false);
    })->setFlat(true);
    AggiungiPulsante(m_pulsanti, "LB_SelDefault", Traduci("StrDefaultSelect"), [spunta] { spunta({}); })->setFlat(true);
    m_pulsanti->addStretch();
    AggiungiPulsante(m_pulsanti, "Btn_Avanti", Traduci("StrNext"), [this] { accept(); })->setDefault(true);
}

std::vector<bool> TFinSovrascrivi::Chiedi()
{
    const bool confermata = exec() == Accepted;
    std::vector<bool> risposte;
    // The result has one entry per question even when the page is dismissed: three questions then
    // give three false values, not an empty vector.
    for (int i = 0; i < m_elenco->count(); ++i)
        risposte.push_back(confermata && m_elenco->item(i)->checkState() == Qt::Checked);
    return risposte;
}

} // namespace korvine::kitbara
