/*
 * Checks the modal form that asks for two values, using queued steps that type into its fields and
 * press its buttons. RisposteModali holds the steps for the form and utente.Risposte the answers
 * to message boxes, so both are set before the call that opens the form.
 */
#include "cad/raster/ui/Finestre.h"
#include "support/Operatore.h"
#include "support/ProvaDisegno.h"

namespace korvine {
namespace {

using InserisciDueValori = ProvaDisegno;

RisposteModali::Passo Scrivi(const QString& primo, const QString& secondo)
{
    // The capture copies both strings, because the step runs later, when the temporaries built
    // from literals such as "x" are gone.
    return [=](const Operatore& finestra) {
        EXPECT_TRUE(finestra.Imposta("Edit1", primo));
        EXPECT_TRUE(finestra.Imposta("Edit2", secondo));
        EXPECT_TRUE(finestra.Premi("OK"));
    };
}

TEST_F(InserisciDueValori, RefusedValuesAskAgainFromThePassedValues)
{
    QString larghezza = "0.00";
    QString altezza = "0.00";
    utente.Risposte = {Risposta::Ok, Risposta::Ok};
    const RisposteModali risposte{Scrivi("x", "y"), [](const Operatore& finestra) {
                                      EXPECT_EQ(finestra.Trova<QLineEdit>("Edit1")->text(), "0.00");
                                      EXPECT_TRUE(finestra.Imposta("Edit1", "100"));
                                      EXPECT_TRUE(finestra.Imposta("Edit2", "50.5"));
                                      EXPECT_TRUE(finestra.Premi("OK"));
                                  }};
    // The korvine:: prefix is needed: inside this unnamed namespace the bare name is the fixture
    // alias, not the function.
    EXPECT_TRUE(korvine::InserisciDueValori('F', larghezza, 'f', altezza, "Rettangolo", "", "L", "H"));
    EXPECT_EQ(larghezza, "100");
    EXPECT_EQ(altezza, "50.5");
    ASSERT_EQ(utente.Finestre.size(), 2) << "both wrong values are named before the form comes back";
    EXPECT_TRUE(utente.Finestre[0].startsWith("Il primo valore inserito in Rettangolo non e' ammesso!"));
    EXPECT_TRUE(utente.Finestre[1].startsWith("Il secondo valore inserito in Rettangolo non e' ammesso!"));
}

TEST_F(InserisciDueValori, CancelLeavesTheValuesAlone)
{
    // The first pass cancels from the message raised by "no", the second from the form's own
    // button. Either way the valid 7 must not reach primo.
    for (const bool dalMessaggio : {true, false}) {
        QString primo = "1";
        QString secondo = "2";
        utente.Risposte = {Risposta::Annulla};
        const RisposteModali risposte{dalMessaggio ? Scrivi("7", "no") : [](const Operatore& finestra) {
            EXPECT_TRUE(finestra.Imposta("Edit1", "7"));
            EXPECT_TRUE(finestra.Premi("Annulla"));
        }};
        EXPECT_FALSE(korvine::InserisciDueValori('I', primo, 'I', secondo, "T", "", "A", "B"));
        EXPECT_EQ(primo, "1");
        EXPECT_EQ(secondo, "2");
    }
}

TEST_F(InserisciDueValori, AnyOtherTypeTakesAnyText)
{
    QString primo = "a";
    QString secondo = "b";
    const RisposteModali risposte{Scrivi("", "2026-13-45")};
    // Neither 'S' nor '?' has its text checked, so an empty value and an impossible date raise no
    // message.
    EXPECT_TRUE(korvine::InserisciDueValori('S', primo, '?', secondo, "T", "", "A", "B"));
    EXPECT_EQ(primo, "");
    EXPECT_EQ(utente.Finestre.size(), 0);
}

} // namespace
} // namespace korvine
