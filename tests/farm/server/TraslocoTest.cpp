/*
 * Checks that an update's file moves either complete or leave the program folder as it was. The
 * first test builds on disk the state that an interrupted move leaves, then calls
 * RiprendiTrasloco, which reads the record and either undoes or completes the steps. The second
 * drives a Trasloco through Ritira, Prevedi and Esegui. The others hand RiprendiTrasloco records
 * that it must refuse, and check that the files they name stay as they were.
 */
#include "farm/server/Trasloco.h"

#include "platform/File.h"
#include "platform/FileIni.h"
#include "support/Ambiente.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <gtest/gtest.h>
#include <unistd.h>

namespace korvine {
namespace {

/// A program folder with an old file that an update replaces, and the staging folder of that update.
class Traslochi : public testing::Test {
protected:
    // Both paths end in a slash because names are appended to them directly. Staging lies inside
    // the program folder, as the paths named by an accepted record must.
    QString Programma() const { return cartella.Percorso("programma/"); }
    QString Staging() const { return Programma() + "Tmp/Agg/"; }

    /// The moves of the update: the old file aside, the new one in, a new folder and a file in it.
    std::vector<PassoTrasloco> Passi() const
    {
        // An empty origin marks a step that creates a folder. The order matters: the old a.txt
        // must go before the new one takes its name, and d must exist before d/b.txt arrives.
        return {{Programma() + "a.txt", Staging() + "Riserva/a.txt"},
                {Staging() + "File/a.txt", Programma() + "a.txt"},
                {{}, Programma() + "d"},
                {Staging() + "File/d/b.txt", Programma() + "d/b.txt"}};
    }

    /// The folder as a kill leaves it after the first `fatti` steps, with the record written before the first.
    void Interrompi(std::size_t fatti, bool copiaInterrotta = false) const
    {
        cartella.Scrivi("programma/a.txt", "vecchio");
        cartella.Scrivi("programma/Tmp/Agg/File/a.txt", "nuovo");
        cartella.Scrivi("programma/Tmp/Agg/File/d/b.txt", "nuovo b");
        ASSERT_TRUE(CreaCartella(Staging() + "Riserva"));
        // Tabs divide the fields and line ends the entries, so paths are percent-encoded: a tab in
        // a name becomes %09 and cannot split a field. The K line holds the setting that reaches
        // Korvine.ini only if the move completes.
        QByteArray registro = "Trasloco 1\nT\t" + QUrl::toPercentEncoding(Staging()) + "\nK\t" +
                              QUrl::toPercentEncoding(Programma() + "Korvine.ini") + "\tGeneral\tAGG\tnuovo.exe\n";
        const std::vector<PassoTrasloco> passi = Passi();
        for (std::size_t i = 0; i < passi.size(); ++i) {
            const PassoTrasloco& passo = passi[i];
            registro += passo.Origine.isEmpty() ? "C\t" + QUrl::toPercentEncoding(passo.Destinazione) + '\n'
                                                : "M\t" + QUrl::toPercentEncoding(passo.Origine) + '\t' +
                                                      QUrl::toPercentEncoding(passo.Destinazione) + '\n';
            // The record lists the steps not done as well and marks none as done, so recovery has
            // to tell from the disk how far the move got.
            if (i >= fatti)
                continue;
            if (passo.Origine.isEmpty())
                ASSERT_TRUE(CreaCartella(passo.Destinazione));
            else
                ASSERT_TRUE(SpostaFile(passo.Origine, passo.Destinazione));
        }
        // A copy to another disk that was cut short after it was whole, before its origin went.
        if (copiaInterrotta)
            ASSERT_TRUE(CopiaFile(passi[fatti].Origine, passi[fatti].Destinazione));
        ASSERT_TRUE(ScriviFile(FileRegistroTrasloco(Programma()), registro));
    }

    CartellaDiProva cartella;
};

TEST_F(Traslochi, AMoveCutShortIsUndoneAtTheNextStartAndAFinishedOneIsCompleted)
{
    // `copia` duplicates the origin of step `fatti`, so it fits only where that step is a move:
    // step 2 creates a folder and 4 is past the end. With {1, true} the new a.txt is both in
    // staging and in the program folder, and "vecchio" must still come back.
    const struct {
        std::size_t fatti;
        bool copia;
    } casi[]{{0, false}, {1, false}, {1, true}, {2, false}, {3, false}, {3, true}, {4, false}};
    for (const auto& caso : casi) {
        const QString nome = QString("%1 steps%2").arg(caso.fatti).arg(caso.copia ? ", a copy cut short" : "");
        Interrompi(caso.fatti, caso.copia);
        ASSERT_TRUE(RiprendiTrasloco(Programma())) << nome.toStdString();
        // Taking it up again finds nothing to do.
        ASSERT_TRUE(RiprendiTrasloco(Programma())) << nome.toStdString();
        // Only four steps out of four count as finished. After three, b.txt is still in staging,
        // so d must go again and the old a.txt return.
        const bool finito = caso.fatti == Passi().size();
        EXPECT_EQ(cartella.Leggi("programma/a.txt"), finito ? "nuovo" : "vecchio") << nome.toStdString();
        EXPECT_EQ(QFileInfo::exists(Programma() + "d/b.txt"), finito) << nome.toStdString();
        EXPECT_EQ(QFileInfo::exists(Programma() + "d"), finito) << nome.toStdString();
        EXPECT_EQ(FileIni(Programma() + "Korvine.ini").LeggiTesto("General", "AGG"), finito ? "nuovo.exe" : "")
            << nome.toStdString();
        EXPECT_FALSE(QFileInfo::exists(FileRegistroTrasloco(Programma()))) << nome.toStdString();
        EXPECT_FALSE(QFileInfo::exists(Staging())) << nome.toStdString();
        // All cases use the same folder, so what one leaves behind must not reach the next.
        QDir(Programma()).removeRecursively();
    }
}

TEST_F(Traslochi, AFinishedMovePutsOldFilesAsideAndLeavesNoRecord)
{
    cartella.Scrivi("programma/Doc", "un file dove va una cartella");
    cartella.Scrivi("programma/vecchio.zip", "pacchetto vecchio");
    cartella.Scrivi("programma/Tmp/Agg/File/Doc/manuale.pdf", "nuovo");
    Trasloco trasloco(Programma(), Staging() + "Riserva/", Staging());
    trasloco.Ritira("vecchio.zip");
    // Doc is still a plain file here and was not passed to Ritira, so the move itself has to clear
    // it before a folder can take its name.
    ASSERT_TRUE(trasloco.Prevedi(Staging() + "File/Doc/manuale.pdf", "Doc/manuale.pdf"));
    ASSERT_TRUE(trasloco.Esegui({}));
    EXPECT_EQ(cartella.Leggi("programma/Doc/manuale.pdf"), "nuovo");
    EXPECT_FALSE(QFileInfo::exists(Programma() + "vecchio.zip"));
    EXPECT_FALSE(QFileInfo::exists(FileRegistroTrasloco(Programma())));
    EXPECT_FALSE(QFileInfo::exists(Staging()));

    // A folder where a file must go is refused before anything moves.
    cartella.Scrivi("programma/Tmp/Agg/File/Doc", "nuovo");
    Trasloco rifiutato(Programma(), Staging() + "Riserva/", Staging());
    EXPECT_FALSE(rifiutato.Prevedi(Staging() + "File/Doc", "Doc"));
    // So are two files for one name, which would leave only the later.
    Trasloco gemelli(Programma(), Staging() + "Riserva/", Staging());
    // Neither file was written to disk, so the clash is found among the planned moves. Names that
    // differ only in case count as one, and the message gives the later spelling.
    ASSERT_TRUE(gemelli.Prevedi(Staging() + "File/a.exe", "a.exe"));
    const Esito doppio = gemelli.Prevedi(Staging() + "Estratti/A.exe", "A.exe");
    EXPECT_TRUE(doppio.Motivo().contains("andrebbero allo stesso nome A.exe")) << doppio.Motivo().toStdString();
}

TEST_F(Traslochi, ARecordThatCannotBeReadIsReportedAndTouchesNothing)
{
    cartella.Scrivi("programma/a.txt", "vecchio");
    // The first record has a wrong heading; the second has the right one, then an entry with an
    // unknown letter.
    for (const QByteArray& registro : {QByteArray("Altro 1\n"), QByteArray("Trasloco 1\nX\tqualcosa\n")}) {
        ASSERT_TRUE(ScriviFile(FileRegistroTrasloco(Programma()), registro));
        const Esito esito = RiprendiTrasloco(Programma());
        ASSERT_FALSE(esito);
        EXPECT_TRUE(esito.Motivo().startsWith("Impossibile riprendere l'aggiornamento interrotto"))
            << esito.Motivo().toStdString();
        EXPECT_EQ(cartella.Leggi("programma/a.txt"), "vecchio");
    }
}

TEST_F(Traslochi, ARecordOfAnotherUserOrThatNamesAnythingOutsideTheProgramFolderIsRefusedByName)
{
    cartella.Scrivi("programma/a.txt", "vecchio");
    cartella.Scrivi("vittima/tesi.txt", "mia");
    cartella.Scrivi("altro.ini", "[General]\n");
    const auto campo = [](const QString& testo) { return QUrl::toPercentEncoding(testo); };
    const QByteArray chiave = "K\t" + campo(Programma() + "Korvine.ini") + "\tGeneral\tAGG\tnuovo.exe\n";
    const QByteArray passo = "M\t" + campo(Programma() + "a.txt") + '\t' + campo(Staging() + "Riserva/a.txt") + '\n';
    // Each record has one kind of path out of place: the staging folder, the settings file or the
    // origin of a move. The second begins with the program folder's own path and leaves it through
    // "..", which a plain comparison of prefixes would let through.
    const struct {
        QByteArray Registro;
        QString Nominato;
    } casi[]{
        {"Trasloco 1\nT\t" + campo(cartella.Percorso("vittima/")) + '\n' + chiave + passo,
         cartella.Percorso("vittima/")},
        {"Trasloco 1\nT\t" + campo(Programma() + "../vittima/") + '\n' + chiave + passo, Programma() + "../vittima/"},
        {"Trasloco 1\nT\t" + campo(Staging()) + "\nK\t" + campo(cartella.Percorso("altro.ini")) +
             "\tGeneral\tAGG\tx\n" + passo,
         cartella.Percorso("altro.ini")},
        {"Trasloco 1\nT\t" + campo(Staging()) + '\n' + chiave + "M\t" + campo(cartella.Percorso("vittima/tesi.txt")) +
             '\t' + campo(Programma() + "tesi.txt") + '\n',
         cartella.Percorso("vittima/tesi.txt")},
    };
    for (const auto& caso : casi) {
        ASSERT_TRUE(ScriviFile(FileRegistroTrasloco(Programma()), caso.Registro));
        const Esito esito = RiprendiTrasloco(Programma());
        ASSERT_FALSE(esito) << caso.Nominato.toStdString();
        EXPECT_TRUE(esito.Motivo().contains(caso.Nominato + ", fuori dalla cartella del programma"))
            << esito.Motivo().toStdString();
    }
    EXPECT_EQ(cartella.Leggi("vittima/tesi.txt"), "mia");
    EXPECT_EQ(cartella.Leggi("altro.ini"), "[General]\n");
    EXPECT_EQ(cartella.Leggi("programma/a.txt"), "vecchio");

    // A record behind a link, or another user's, is not followed either, however well it reads.
    const QByteArray proprio = "Trasloco 1\nT\t" + campo(Staging()) + '\n' + chiave + passo;
    // This record names only paths inside the program folder, so the link alone is the reason to
    // refuse it.
    ASSERT_TRUE(ScriviFile(cartella.Percorso("altrove.lst"), proprio));
    ASSERT_TRUE(EliminaFile(FileRegistroTrasloco(Programma())));
    ASSERT_TRUE(QFile::link(cartella.Percorso("altrove.lst"), FileRegistroTrasloco(Programma())));
    Esito esito = RiprendiTrasloco(Programma());
    EXPECT_TRUE(esito.Motivo().contains("è un collegamento o non è un file normale")) << esito.Motivo().toStdString();
    // Giving a file to another user takes root's rights, so other users skip this part.
    if (geteuid() == 0) {
        ASSERT_TRUE(EliminaFile(FileRegistroTrasloco(Programma())));
        ASSERT_TRUE(ScriviFile(FileRegistroTrasloco(Programma()), proprio));
        ASSERT_EQ(chown(QFile::encodeName(FileRegistroTrasloco(Programma())).constData(), 65534, 65534), 0);
        esito = RiprendiTrasloco(Programma());
        EXPECT_TRUE(esito.Motivo().contains("non è dell'utente: non viene seguito")) << esito.Motivo().toStdString();
    }
    EXPECT_EQ(cartella.Leggi("programma/a.txt"), "vecchio");
    // The file would be here if the record's only step had been carried out.
    EXPECT_FALSE(QFileInfo::exists(Staging() + "Riserva/a.txt"));
}

} // namespace
} // namespace korvine
