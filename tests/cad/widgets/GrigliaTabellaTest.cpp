/*
 * Drives a table grid through its navigator buttons and cell editors over a real file on disk. An
 * edit goes from the cell editor through the model into the Tabella, and the checks reopen the
 * file to see what was stored. The current row is known to both model and grid, and the two must
 * agree after every move, insertion, deletion and sort. The last test paints cells into an image
 * to find the side a text starts from.
 */
#include "cad/widgets/GrigliaTabella.h"

#include "cad/widgets/NavigatoreTabella.h"
#include "platform/File.h"
#include "support/ProvaDisegno.h"

#include <QImage>
#include <QPainter>
#include <QToolButton>

namespace korvine {
namespace {

class GrigliaTabellaTest : public ProvaDisegno {
protected:
    // Fills the rows a, b and c with the quotas 10, 9 and 10; the tie between a and c matters to
    // the sorting test. The writes go through Modifica, so that the model learns of them.
    GrigliaTabellaTest()
    {
        EXPECT_TRUE(
            Tabella::Crea(file, {{"NUM", 'C', 5}, {"QUOTA1", 'N', 10, 3}, {"NOTA1", 'C', 15}, {"TMP", 'C', 1}}));
        EXPECT_TRUE(tabella.Apri(file));
        modello.Modifica([&] {
            for (const auto& [nome, quota] : {std::pair{"a", 10}, {"b", 9}, {"c", 10}}) {
                const int record = tabella.Aggiungi();
                tabella.ScriviTesto(record, 0, nome);
                tabella.ScriviReale(record, 1, quota);
            }
        });
    }

    void Premi(const char* nome) { navigatore.findChild<QToolButton*>(nome)->click(); }

    // Leaves the editor open with the text in it. Nothing is stored until the caller ends the
    // edit, with ConcludiScrittura or by moving to another row.
    void Digita(int colonna, const QString& testo)
    {
        griglia.setCurrentIndex(modello.index(modello.RigaCorrente(), colonna));
        Premi("NavModifica");
        qobject_cast<QLineEdit*>(griglia.indexWidget(griglia.currentIndex()))->setText(testo);
    }

    /// The names as the file has them, in the order of the rows; the current one is in brackets.
    QString Nomi() const
    {
        // Reads through a second table opened from the file, so a change held only in memory would
        // not pass.
        Tabella salvata;
        EXPECT_TRUE(salvata.Apri(file, Accesso::SolaLettura));
        EXPECT_EQ(griglia.currentIndex().row(), modello.RigaCorrente());
        QString nomi;
        for (const int record : modello.Righe())
            nomi += Format(record == modello.RecordCorrente() ? "[%s]" : "%s", salvata.Testo(record, 0));
        return nomi;
    }

    QString file = cartella.Percorso("punti.dbf");
    // Each of these members refers to the one before it, so their order of declaration is also the
    // order in which they must be built.
    Tabella tabella;
    ModelloTabella modello{tabella};
    GrigliaTabella griglia{modello};
    NavigatoreTabella navigatore{griglia};
};

TEST_F(GrigliaTabellaTest, TheNavigatorInsertsEditsUndoesAndDeletes)
{
    modello.AllInserimento = [&](int record) { tabella.ScriviTesto(record, 0, "?"); };
    Premi("NavSuccessivo");
    // The new record goes in before the current one, b, and undoing it makes b current again.
    Premi("NavInserisci");
    EXPECT_EQ(Nomi(), "a[?]bc");
    Premi("NavAnnulla");
    EXPECT_EQ(Nomi(), "a[b]c");

    Digita(0, "x");
    griglia.ConcludiScrittura();
    EXPECT_EQ(Nomi(), "a[x]c");
    // Undo also reaches an edit already stored: x goes back to b.
    Premi("NavAnnulla");
    Digita(1, "1,5");
    // Moving away stores the open edit. The comma is read as a decimal sign, so record 1 gets 1.5.
    Premi("NavUltimo");
    EXPECT_EQ(Nomi(), "ab[c]");
    EXPECT_EQ(tabella.Reale(1, 1), 1.5);

    // Letters in a numeric column bring up one message.
    Digita(1, "alto");
    griglia.ConcludiScrittura();
    EXPECT_EQ(utente.Finestre.size(), 1);

    modello.ConfermaCancellazione = [] { return false; };
    Premi("NavCancella");
    EXPECT_EQ(Nomi(), "ab[c]");
    modello.ConfermaCancellazione = {};
    // Deleting the last row makes the one before it current, down to an empty table, where
    // inserting must still work.
    for (const char* resto : {"a[b]", "[a]", ""}) {
        Premi("NavCancella");
        EXPECT_EQ(Nomi(), resto);
    }
    Premi("NavInserisci");
    EXPECT_EQ(Nomi(), "[?]");
}

TEST_F(GrigliaTabellaTest, OrderFollowsTheEdits)
{
    // Between equal quotas the file order holds, so a comes before c.
    modello.sort(1, Qt::DescendingOrder);
    EXPECT_EQ(Nomi(), "[a]cb");
    // The edit is still open when the next line moves to row 1, which is c. Storing 2 for a then
    // sends it to the end, and c stays current although its row becomes 0.
    Digita(1, "2");
    griglia.setCurrentIndex(modello.index(1, 1));
    EXPECT_EQ(Nomi(), "[c]ba");

    // While the rows are sorted an insertion is refused with a message.
    Premi("NavInserisci");
    EXPECT_EQ(utente.Finestre.size(), 1);
    // Removes the column the rows were sorted by: they return to file order and c stays current.
    modello.Modifica([&] { tabella.Ristruttura({{"NUM", 'C', 5}}); });
    EXPECT_EQ(Nomi(), "ab[c]");
}

TEST_F(GrigliaTabellaTest, ANumberTypedIntoTheGridIsStoredWholeOrRefusedWithTheReason)
{
    modello.Modifica([&] { tabella.Ristruttura({{"NUM", 'C', 5}, {"COSTO", 'N', 5, 2}}); });
    Premi("NavPrimo");
    // The cases share one cell, so a refused entry must leave the value of the case before it, and
    // their order matters. The field is 5 characters wide with 2 decimals: -9.50 just fits, 999.99
    // needs six.
    const struct {
        const char* Digitato;
        double Tenuto;
        const char* Motivo; ///< a part of the message, none where the number is stored
    } casi[] = {
        {"1.23", 1.23, nullptr},
        {"1,25", 1.25, nullptr},
        {"1.234", 1.25, "Il campo COSTO tiene 2 decimali: 1.234 non vi entra senza essere arrotondato"},
        {"0.001", 1.25, "Il campo COSTO tiene 2 decimali: 0.001"},
        {"999.99", 1.25, ""},
        {"1e5", 1.25, ""},
        {"-9.5", -9.5, nullptr},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.Digitato);
        utente.Finestre.clear();
        Digita(1, caso.Digitato);
        griglia.ConcludiScrittura();
        Tabella salvata;
        ASSERT_TRUE(salvata.Apri(file, Accesso::SolaLettura));
        EXPECT_EQ(salvata.Reale(*modello.RecordCorrente(), 1), caso.Tenuto);
        ASSERT_EQ(utente.Finestre.size(), caso.Motivo ? 1 : 0);
        if (caso.Motivo)
            EXPECT_TRUE(utente.Finestre[0].contains(caso.Motivo)) << utente.Finestre[0].toStdString();
    }
}

TEST_F(GrigliaTabellaTest, ColumnsHideByNamePrefixAndTitle)
{
    const auto nascoste = [&] {
        QString segni;
        for (int colonna = 0; colonna < 4; ++colonna)
            segni += griglia.isColumnHidden(colonna) ? '-' : 'v';
        return segni;
    };
    // Names match whatever their case and outer spaces, and the columns must stay hidden after a
    // record is appended.
    griglia.NascondiColonne({"tmp "});
    griglia.NascondiColonnePrefisso("nota");
    modello.Accoda();
    EXPECT_EQ(nascoste(), "vv--");

    modello.ImpostaTitolo("QUOTA1", "Rilievo");
    griglia.NascondiTutteLeColonne();
    griglia.MostraColonneTitolo({" rilievo"});
    EXPECT_EQ(nascoste(), "-v--");
    // The current cell has to move to the one column still shown.
    EXPECT_EQ(griglia.currentIndex().column(), 1);
}

class GrigliaTabellaDirezione : public ProvaDisegno {};

TEST_F(GrigliaTabellaDirezione, ACellIsSetInTheDirectionOfItsFirstLetter)
{
    // The grid took the window's direction for every cell, and set a Hebrew line that ends in Latin letters as a
    // left-to-right one, where the drawing, the preview and the PDF set it from the right.
    const QString file = cartella.Percorso("righe.dbf");
    ASSERT_TRUE(Tabella::Crea(file, {{"NOTA1", 'C', 60}}));
    // The file beside the table names its encoding, and must be there before the table is opened
    // for the Hebrew letters to be stored.
    ASSERT_TRUE(ScriviFile(cartella.Percorso("righe.cpg"), "UTF-8"));
    Tabella tabella;
    ASSERT_TRUE(tabella.Apri(file));
    ModelloTabella modello{tabella};
    modello.Modifica([&] {
        for (const QString& testo : QStringList{"גפן 2024 Merlot", "Merlot 2024 גפן"})
            tabella.ScriviTesto(tabella.Aggiungi(), 0, testo);
    });
    GrigliaTabella griglia{modello};
    // Where the ink of a cell begins: a line set from the right starts on the cell's right.
    const auto inizio = [&](int riga) {
        QImage immagine(400, 24, QImage::Format_ARGB32);
        immagine.fill(Qt::white);
        QPainter pittore(&immagine);
        QStyleOptionViewItem opzione;
        opzione.initFrom(&griglia);
        opzione.rect = immagine.rect();
        griglia.itemDelegate()->paint(&pittore, opzione, modello.index(riga, 0));
        pittore.end();
        for (int x = 0; x < immagine.width(); ++x)
            for (int y = 0; y < immagine.height(); ++y)
                if (qGray(immagine.pixel(x, y)) < 128)
                    return x;
        return -1;
    };
    EXPECT_GT(inizio(0), 200);
    const int latino = inizio(1);
    // Without this check a blank cell, at -1, would pass the next one.
    EXPECT_GE(latino, 0);
    EXPECT_LT(latino, 50);
}

} // namespace
} // namespace korvine
