/*
 * Edits cells through the table model and checks which ones refuse a text with "§": the result of
 * setData, the warning shown and the text left in the table must agree.
 */
#include "farm/points/ui/GrigliaPunti.h"

#include "platform/File.h"
#include "support/ProvaDisegno.h"

namespace korvine {
namespace {

class GrigliaPuntiTest : public ProvaDisegno {
protected:
    GrigliaPuntiTest()
    {
        EXPECT_TRUE(Tabella::Crea(file, {{"NUM", 'C', 10}, {"DESCRIZION", 'C', 20}, {"NOTA1", 'C', 20}}));
        EXPECT_TRUE(tabella.Apri(file));
        modello.Modifica([&] { tabella.ScriviTesto(tabella.Aggiungi(), 0, "1"); });
    }

    // The members are built in this order, each from those above it, and before the constructor's
    // body creates and opens the file.
    QString file = cartella.Percorso("punti.dbf");
    Tabella tabella;
    ModelloTabella modello{tabella};
    GrigliaPunti griglia{modello};
};

TEST_F(GrigliaPuntiTest, TheSignThatPartsTheReportsFieldsIsRefusedWhereTheReportPrintsTheText)
{
    for (const auto& [campo, testo, preso] :
         {std::tuple{0, "P§1", false}, {1, "filare § nord", false}, {1, "filare nord", true}, {2, "pozzo § 2", true}}) {
        utente.Finestre.clear();
        EXPECT_EQ(modello.setData(modello.index(0, campo), testo), preso) << testo;
        EXPECT_EQ(utente.Finestre.isEmpty(), preso) << testo;
        if (!preso)
            EXPECT_THAT(utente.Finestre.value(0).toStdString(), testing::HasSubstr("\"§\" non è ammesso")) << testo;
    }
    // After storing, NUM still holds the constructor's "1" and DESCRIZION the accepted text.
    modello.Memorizza();
    EXPECT_EQ(tabella.Testo(0, 0), "1");
    EXPECT_EQ(tabella.Testo(0, 1), "filare nord");
}

} // namespace
} // namespace korvine
