#include "farm/server/ui/FinTelecontrollo.h"

#include "support/Operatore.h"
#include "support/ProvaDisegno.h"

#include <QDialog>

namespace korvine {
namespace {

using FinTelecontrollo = ProvaDisegno;

TEST_F(FinTelecontrollo, ASecondCloseWhileTheFirstWaitsForTheThreadEndsIt)
{
    const RisposteModali risposte{[](const Operatore& finestra) {
        // Without a user or a code there is no connection, but the download thread runs.
        ASSERT_TRUE(finestra.Premi("BtnLogin"));
        auto& dialogo = static_cast<QDialog&>(finestra.Finestra());
        // Comes while the first close keeps the window painting until the thread ends its cycle.
        QTimer::singleShot(0, &dialogo, [&dialogo] { dialogo.reject(); });
        dialogo.reject();
    }};
    MostraTelecontrollo();
}

} // namespace
} // namespace korvine
