/*
 * Checks how nested waits share one window, and how a cancellable walk is stopped by the window's
 * button or by its time limit.
 */
#include "cad/core/Messaggi.h"
#include "support/UtenteRegistrato.h"

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

namespace korvine {
namespace {

using namespace std::chrono_literals;

TEST(Attesa, AnInnerWaitShowsInPlaceOfTheOuterUntilItEnds)
{
    UtenteRegistrato utente;
    {
        const AttesaAnnullabile giro("Collegamento", 1min);
        ASSERT_TRUE(utente.FinestraAttesa && utente.FinestraAttesa->Annulla);
        {
            Attesa importazione("Importazione", 10);
            EXPECT_EQ(utente.FinestraAttesa->Testo, "Importazione");
            // The inner wait cannot be cancelled, so the window offers no cancel action while it
            // covers the outer one.
            EXPECT_FALSE(utente.FinestraAttesa->Annulla);
        }
        EXPECT_EQ(utente.FinestraAttesa->Testo, "Collegamento");
        utente.FinestraAttesa->Annulla();
        EXPECT_TRUE(giro.Fermata() && giro.Arresto().stop_requested());
        EXPECT_EQ(giro.Motivo(), "Operazione annullata");
    }
    EXPECT_FALSE(utente.FinestraAttesa);
}

TEST(Attesa, AWalkEndsWhenItsTimeIsUpAndSaysSo)
{
    UtenteRegistrato utente;
    const AttesaAnnullabile giro("Collegamento", 0s);
    EXPECT_FALSE(giro.Fermata());
    EXPECT_TRUE(giro.Motivo().isEmpty());
    // Even a limit of zero does not stop the walk at once: each round sleeps and runs the event
    // queue, up to 100 times, giving the stop time to arrive.
    for (int i = 0; i < 100 && !giro.Fermata(); ++i) {
        QThread::msleep(1);
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(giro.Fermata());
    EXPECT_TRUE(giro.Motivo().contains("0 minuti")) << giro.Motivo().toStdString();
}

} // namespace
} // namespace korvine
