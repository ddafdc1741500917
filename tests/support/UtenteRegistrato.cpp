/*
 * Plays the user's part in a test: one object stands behind all three interfaces of Utente, logs
 * what it is shown and answers from two queues that the test fills beforehand. Answers are taken
 * in the order in which the questions come.
 */
#include "support/UtenteRegistrato.h"

#include "cad/core/Vista.h"
#include "platform/TelaImmagine.h"

#include <gtest/gtest.h>

namespace korvine {

namespace {

// An empty queue marks the test as failed but does not stop it: the program goes on with ripiego,
// which the callers choose to mean that the user cancelled.
template <class T>
T Prossima(std::deque<T>& risposte, const QString& domanda, T ripiego)
{
    if (risposte.empty()) {
        ADD_FAILURE() << "No answer is queued for: " << domanda.toStdString();
        return ripiego;
    }
    T risposta = risposte.front();
    risposte.pop_front();
    return risposta;
}

} // namespace

UtenteRegistrato::UtenteRegistrato()
{
    Utente = {this, this, this};
}

UtenteRegistrato::~UtenteRegistrato()
{
    Utente = {};
}

Risposta UtenteRegistrato::Mostra(const RichiestaMessaggio& richiesta)
{
    Finestre.append(richiesta.Testo);
    // A box with only an Ok button takes nothing from the queue, so queue answers only for boxes
    // that offer a choice.
    return richiesta.Scelte == Pulsanti::Ok ? Risposta::Ok : Prossima(Risposte, richiesta.Testo, Risposta::Annulla);
}

std::optional<QString> UtenteRegistrato::Chiedi(const RichiestaValore& richiesta)
{
    Proposte.append(richiesta.Predefinito);
    return Prossima(Valori, richiesta.Richiesta, {});
}

std::optional<QString> UtenteRegistrato::Scegli(const RichiestaFile& richiesta)
{
    // Takes from the same queue as Chiedi: values and file names must be queued in the order in
    // which they are asked for.
    return Prossima(Valori, richiesta.Titolo, {});
}

Risposta UtenteRegistrato::ChiediSalvataggio()
{
    return Prossima(Risposte, "the question whether to save", Risposta::Annulla);
}

Tela& UtenteRegistrato::TelaDisegno()
{
    // The canvas is made at the first request. Later a new view size takes effect only after
    // Invalida; without it the old picture comes back with what was painted on it.
    const QSize dimensioni(Vista.LarghezzaVista, Vista.AltezzaVista);
    if (!m_tela)
        m_tela = std::make_unique<TelaImmagine>(dimensioni);
    else if (m_invalidata)
        m_tela->Ridimensiona(dimensioni);
    m_invalidata = false;
    return *m_tela;
}

} // namespace korvine
