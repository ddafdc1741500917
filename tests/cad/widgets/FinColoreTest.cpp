/*
 * Types color names, index numbers and RGB triples into the color window and checks which color
 * ScegliColore returns, or that it refuses the text with one message and stays open.
 */
#include "cad/widgets/FinColore.h"

#include "cad/core/Colori.h"
#include "cad/core/Database.h"
#include "support/Operatore.h"
#include "support/ProvaDisegno.h"

namespace korvine {
namespace {

using FinColoreTest = ProvaDisegno;

TEST_F(FinColoreTest, ReadsWhatIsTyped)
{
    constexpr Colore SenzaIndice = ColoreRgb(1, 2, 3); // opens on the RGB page
    const struct {
        const char* Testo;
        std::optional<Colore> Atteso;
        Colore Iniziale = Bianco;
    } casi[] = {{"rosso", ColoreDaIndice(1)},
                {"3", ColoreDaIndice(3)},
                {"Colore 34", ColoreDaIndice(34)},
                {" dalayer", DaLayer},
                {"DaBlocco", std::nullopt},
                {"257", std::nullopt},
                {"12,30,4", ColoreRgb(12, 30, 4), SenzaIndice},
                {"12,300,4", std::nullopt, SenzaIndice}};
    for (const auto& caso : casi) {
        utente.Finestre.clear();
        const RisposteModali risposte{[&](const Operatore& finestra) {
            // The starting color decides the page, and with it the field that takes the text.
            EXPECT_TRUE(finestra.Imposta(caso.Iniziale == Bianco ? "E_CodColore" : "E_CodColore2", caso.Testo));
            finestra.Premi("Bt_Conferma");
            // Refused text leaves the window open, so it has to be cancelled before ScegliColore
            // can return nothing.
            if (!caso.Atteso)
                finestra.Premi("Bt_Annulla");
        }};
        EXPECT_EQ(ScegliColore(caso.Iniziale, {.ConDaLayer = true}), caso.Atteso) << caso.Testo;
        EXPECT_EQ(utente.Finestre.size(), caso.Atteso ? 0 : 1) << caso.Testo;
    }
}

} // namespace
} // namespace korvine
