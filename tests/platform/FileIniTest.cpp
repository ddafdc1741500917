/*
 * Exercises the reading and writing of INI files on real files in a test folder. Changes reach the
 * disk at each call, unless a group holds them back until it ends, and lines that a change does
 * not concern are kept, even when another object wrote them in the meantime. Fresh FileIni objects
 * are used wherever the test must see the file and not what an object remembers.
 */
#include "platform/FileIni.h"

#include "platform/File.h"
#include "support/Ambiente.h"

#include <gtest/gtest.h>

namespace korvine {

TEST(FileIni, ReadsRawValuesAndFallsBackToDefaults)
{
    const CartellaDiProva cartella;
    const FileIni ini(cartella.Scrivi("a.ini",
                                      "orfana=1\n[General]\n Via = C:\\a,b;c=d \n;Nota=1\nVuota=\nN=$FF\nn=2\n"
                                      "Frase=\" a \"\nDue=\"a\" \"b\"\nR=1,5\n\x01\xFE\n[general]\nX=1\n[Tagl"));
    // Names match in any case and lose the blanks around them; the value keeps its commas,
    // semicolons and further equals signs.
    EXPECT_EQ(ini.LeggiTesto("GENERAL", "via"), "C:\\a,b;c=d");
    // A key that is present but empty wins over the default.
    EXPECT_EQ(ini.LeggiTesto("General", "Vuota", "x"), "");
    EXPECT_EQ(ini.LeggiTesto("General", "Frase"), " a ");
    // Quotes are taken off only when they enclose the whole value, and here there are two quoted
    // parts.
    EXPECT_EQ(ini.LeggiTesto("General", "Due"), "\"a\" \"b\"");
    // Of the keys N and n the first counts, so the 2 is ignored.
    EXPECT_EQ(ini.LeggiIntero("General", "N"), 255);
    EXPECT_TRUE(ini.LeggiBooleano("General", "N"));
    // A value that is not a number gives the default, as does "1,5" below.
    EXPECT_TRUE(ini.LeggiBooleano("General", "Via", true));
    EXPECT_EQ(ini.LeggiReale("General", "R", 7), 7);
    // The second [general] is not listed again and its X does not show among the keys, while the
    // unclosed "[Tagl" still counts as a section.
    EXPECT_EQ(ini.Sezioni(), (QStringList{"General", "Tagl"}));
    EXPECT_EQ(ini.Chiavi("General"), (QStringList{"Via", "Vuota", "N", "Frase", "Due", "R"}));
}

TEST(FileIni, ChangesKeepTheRestOfTheFileAndWhatOthersWrote)
{
    const CartellaDiProva cartella;
    const QString percorso =
        cartella.Scrivi("a.ini", "; nota\n[Uno]\nPasso=1\nD=1\nd=2\n\n[Via]\n[Due]\nX=\xA7\n[via]\n");
    FileIni ini(percorso);
    // Written by a second object after ini was made; the later writes through ini must not undo
    // it.
    FileIni(percorso).ScriviBooleano("Due", "Altro", true);
    ini.ScriviReale("UNO", "PASSO", 0.1 + 0.2);
    // The line break becomes a blank, or "[b]" would start a section of its own.
    ini.ScriviTesto("uno", "Nome", "a\n[b]");
    ini.ScriviIntero("Tre", "N", -3);
    // Removes D and d alike, as the next call removes both [Via] and [via].
    ini.EliminaChiave("Uno", "D");
    ini.EliminaSezione("VIA");
    EXPECT_TRUE(ini.Stato());
    EXPECT_EQ(cartella.Leggi("a.ini"),
              "; nota\r\n[Uno]\r\nPasso=0.3\r\nNome=a [b]\r\n\r\n[Due]\r\nX=\xA7\r\nAltro=1\r\n[Tre]\r\nN=-3\r\n");
}

TEST(FileIni, TurnsToUtf16WhileALetterNeedsItAndBack)
{
    const CartellaDiProva cartella;
    for (const char* nome : {"cad.ini", "Korvine.ini", "a.kri", "m.mos", "TOOLSBAR.INI"}) {
        const QString percorso = cartella.Percorso(nome);
        FileIni(percorso).ScriviTesto("FILE", "R1", "/città");
        EXPECT_EQ(cartella.Leggi(nome), "[FILE]\r\nR1=/citt\xE0\r\n");
        // These letters have no place in the one-byte encoding used above, where "à" is the byte
        // E0.
        FileIni(percorso).ScriviTesto("FILE", "R1", "/葡萄 Ōtaki");
        EXPECT_EQ(FileIni(percorso).LeggiTesto("FILE", "R1"), "/葡萄 Ōtaki") << nome;
        FileIni(percorso).ScriviTesto("FILE", "R1", "/città");
        EXPECT_FALSE(VerificaFileUnicode(percorso));
    }
}

TEST(FileIni, AGroupWritesAllOrNothing)
{
    const CartellaDiProva cartella;
    FileIni ini(cartella.Scrivi("a.ini", "[A]\nB=1\n"));
    const auto interrotto = [&] {
        ini.Svuota();
        throw Errore("guasto");
    };
    // The exception passes through to the caller, and the emptied contents are given up.
    EXPECT_THROW((void)ini.Raggruppa(interrotto), Errore);
    EXPECT_EQ(ini.LeggiIntero("A", "B"), 1);

    EXPECT_TRUE(ini.Raggruppa([&] {
        for (int i = 0; i < 50000; ++i)
            ini.ScriviIntero("PALI", QString::number(i), i);
        // In the middle of the group the disk still holds the old text.
        EXPECT_EQ(cartella.Leggi("a.ini"), "[A]\nB=1\n");
    }));
    EXPECT_EQ(FileIni(ini.Percorso()).Chiavi("Pali").size(), 50000);
}

TEST(FileIni, AFailedWriteIsReportedAndNotBelieved)
{
    const CartellaDiProva cartella;
    // The folder "manca" does not exist, so writing must fail, while a file that is merely absent
    // counts as no error.
    FileIni ini(cartella.Percorso("manca/a.ini"));
    EXPECT_TRUE(ini.Stato());
    EXPECT_FALSE(ini.ScriviIntero("A", "B", 1));
    EXPECT_TRUE(ini.Stato().Motivo().contains("a.ini"));
    // The value that could not be written must not linger in memory either.
    EXPECT_FALSE(ini.EsisteChiave("A", "B"));
}

} // namespace korvine
