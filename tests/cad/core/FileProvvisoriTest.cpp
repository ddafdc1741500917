#include "cad/core/FileProvvisori.h"

#include "cad/core/Programma.h"
#include "platform/File.h"
#include "platform/Percorsi.h"
#include "support/Ambiente.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace korvine {
namespace {

TEST(FileProvvisori, TheRunsFolderIsMadeFreshForTheUserAloneAndALinkInItsPlaceIsRefused)
{
    // A temporary folder that every user may write, where another has left links under the names of earlier days.
    const CartellaDiProva cartella;
    const QString condivisa = cartella.Percorso("condivisa/");
    ASSERT_TRUE(CreaCartella(condivisa));
    ASSERT_EQ(chmod(QFile::encodeName(condivisa).constData(), 01777), 0);
    cartella.Scrivi("mia/lavoro.krw", "mio");
    ASSERT_TRUE(QFile::link(cartella.Percorso("mia/lavoro.krw"), condivisa + "FIni.ini"));
    const QString prima = Programma.CartellaTmp;
    Programma.CartellaTmp = condivisa;

    const Risultato<QString> file = FileProvvisorio("FIni.ini");
    ASSERT_TRUE(file) << file.Motivo().toStdString();
    EXPECT_TRUE(file->startsWith(condivisa + "Korvine-")) << file->toStdString();
    const QFileInfo run(CartellaDelFile(*file));
    EXPECT_EQ(run.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther), 0);
    EXPECT_EQ(*CartellaProvvisoria(), CartellaDelFile(*file));
    ASSERT_TRUE(ScriviFile(*file, "[Punti]\nSalva=true\n"));
    EXPECT_EQ(cartella.Leggi("mia/lavoro.krw"), "mio");

    // The run's folder swapped for a link to the user's own is refused by name, never followed.
    const QString run0 = CartellaDelFile(*file);
    ASSERT_TRUE(QDir(run0).removeRecursively());
    ASSERT_TRUE(QFile::link(cartella.Percorso("mia"), QDir::cleanPath(run0)));
    const Risultato<QString> rifiutato = FileProvvisorio("FIni.ini");
    ASSERT_FALSE(rifiutato);
    EXPECT_TRUE(rifiutato.Motivo().contains("è un collegamento")) << rifiutato.Motivo().toStdString();

    // Another temporary folder makes a folder of its own there.
    Programma.CartellaTmp = cartella.Percorso("altra/");
    const Risultato<QString> altro = FileProvvisorio("x");
    ASSERT_TRUE(altro);
    EXPECT_TRUE(altro->startsWith(cartella.Percorso("altra/Korvine-")));
    EXPECT_EQ(cartella.Leggi("mia/lavoro.krw"), "mio");

    // The next start drops what a killed run left, and neither the folder of a run going on nor a link.
    cartella.Scrivi("altra/Korvine-uccisa/.in-uso", "");
    cartella.Scrivi("altra/Korvine-uccisa/FIni.ini", "[Punti]\n");
    ASSERT_TRUE(QFile::link(cartella.Percorso("mia"), cartella.Percorso("altra/Korvine-legame")));
    EliminaCartelleProvvisorieLasciate();
    EXPECT_FALSE(QFileInfo::exists(cartella.Percorso("altra/Korvine-uccisa")));
    EXPECT_TRUE(QFileInfo(CartellaDelFile(*altro)).isDir());
    EXPECT_TRUE(QFileInfo(cartella.Percorso("altra/Korvine-legame")).isSymLink());
    EXPECT_EQ(cartella.Leggi("mia/lavoro.krw"), "mio");
    Programma.CartellaTmp = prima;
}

} // namespace
} // namespace korvine
