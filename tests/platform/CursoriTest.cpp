/*
 * Loads the cursors shipped with the program and checks size, hot spot and transparency, then
 * checks that an unreadable file gives the plain arrow instead of an error.
 */
#include "platform/Cursori.h"

#include "support/Ambiente.h"

#include <gmock/gmock.h>

namespace korvine {
namespace {

TEST(Cursori, ShippedCursorsLoadWithTheirHotSpot)
{
    for (const QString nome : {"CROCE", "CROCE1", "CROCE2", "LISTA", "CROCEA", "CROCE1A", "CROCE2A"}) {
        const QCursor cursore = CaricaCursore(CartellaProgrammaDistribuita() + "Support/" + nome + ".CUR");
        ASSERT_EQ(cursore.pixmap().size(), QSize(32, 32));
        EXPECT_EQ(cursore.hotSpot(), QPoint(15, 15));
        // A corner that is not transparent would mean that the cursor's mask was not applied.
        EXPECT_EQ(cursore.pixmap().toImage().pixelColor(0, 0).alpha(), 0);
    }
}

TEST(Cursori, AMissingOrCutFileGivesTheArrow)
{
    const CartellaDiProva cartella;
    EXPECT_EQ(CaricaCursore(cartella.Percorso("manca.CUR")).shape(), Qt::ArrowCursor);
    // Six bytes end before any picture could begin.
    EXPECT_EQ(CaricaCursore(cartella.Scrivi("corto.CUR", QByteArray::fromHex("000002000100"))).shape(),
              Qt::ArrowCursor);
}

} // namespace
} // namespace korvine
