/*
 * Exercises the platform layer that turns bytes into text and back, reads, replaces, copies and
 * moves files, and finds paths whatever their case. The encoding tests work in memory; the file
 * tests work in a CartellaDiProva, acting through the functions under test and then comparing raw
 * bytes with its Leggi. Failures come back as an Esito or Risultato whose Motivo holds the
 * message, so many checks compare that text too. The tests of failed writes follow one order: put
 * an old file in place, set a LimiteDimensioneFile, write, lift the limit, then check that the old
 * bytes and no other name remain.
 */
#include "platform/File.h"

#include "platform/Codifica.h"
#include "platform/FileBloccato.h"
#include "platform/Percorsi.h"
#include "platform/ScritturaDisco.h"
#include "platform/Tentativi.h"
#include "support/Ambiente.h"

#include <QDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <thread>

namespace korvine {

using namespace Qt::StringLiterals;

namespace {

// Gives bare names in the order that ElencaFile yields them, so a check on the result covers order
// as well as content. The write tests use it with "*" to show that no temporary copy stays in the
// folder.
QStringList NomiElencati(const QString& maschera, const QString& filtro)
{
    QStringList nomi;
    for (const VoceCartella& voce : ElencaFile(maschera, filtro))
        nomi.append(NomeDelFile(voce.Percorso));
    return nomi;
}

} // namespace

TEST(Codifica, AllBytesRoundTripAndAgreeWithPython)
{
    QByteArray byte;
    // The counter is an int because a char could never reach 256 and the loop would not end.
    for (int codice = 0; codice < 256; ++codice)
        byte += char(codice);
    EXPECT_EQ(InAnsi(DaAnsi(byte)), byte);
    // The euro sign takes byte 0x80, so U+0080 has no byte left and becomes "?", as the Chinese
    // letter does.
    EXPECT_EQ(InAnsi("§€中\u0080"), "\xA7\x80??");
    // Python drops the bytes that cp1252 leaves undefined, which gives an empty string, and "or
    // chr(b)" then puts the code point of the same number there. DaAnsi must do likewise, or the
    // round trip above would lose those bytes.
    EseguiPython("import sys\n"
                 "attesi = ''.join(bytes([b]).decode('cp1252', 'ignore') or chr(b) for b in range(256))\n"
                 "assert sys.stdin.buffer.read().decode('utf-16') == attesi",
                 {}, InUtf16(DaAnsi(byte)));
}

TEST(Codifica, ValidUtf8WithALetterBeyondAsciiIsUtf8AndAnythingElseWindows1252)
{
    // UTF-8 needs at least one whole letter beyond ASCII and no wrong byte, save a last letter cut
    // short. So E7 8E at the end of "cut" reads as two Windows-1252 letters, but after a whole ñ
    // it reads as damaged UTF-8, with one U+FFFD for each byte left. A stray B1 after a whole ñ is
    // no cut letter, and turns everything to Windows-1252. In the two long cases the deciding byte
    // comes only at offset 18, after plain ASCII.
    const std::pair<QByteArray, QString> casi[] = {
        {"Ni\xC3\xB1o \xC3\x91ond\xC3\xBA fila\xC2\xA7 2", u"Niño Ñondú fila§ 2"_s},
        {"Ni\xF1o fila\xA7 2", u"Niño fila§ 2"_s},
        {"P\xC5\x8Ck \xE7\x8E\x8B \xF0\x9F\x98\x80", u"PŌk 王 \U0001F600"_s},
        {"plain", "plain"},
        {"0123456789abcdefgh\xC3\xA9", u"0123456789abcdefghé"_s},
        {"0123456789abcdefgh\xE9", u"0123456789abcdefghé"_s},
        // One byte that is no UTF-8 makes the whole file Windows-1252, the UTF-8 before it too.
        {"\xC3\xB1 \xF1 x", u"Ã± ñ x"_s},
        {"cut \xE7\x8E", u"cut ç\u017D"_s},
        // A file in UTF-8 cut short inside its last letter.
        {"Ni\xC3\xB1o \xE7\x8E", u"Niño \uFFFD\uFFFD"_s},
        {"Ni\xC3\xB1o \xF0\x9F\x98", u"Niño \uFFFD\uFFFD\uFFFD"_s},
        {"Ni\xC3\xB1o \xC3", u"Niño \uFFFD"_s},
        {"Ni\xC3\xB1o \xC3\xB1\xB1", u"NiÃ±o Ã±±"_s},
        {"\xC0\xAF overlong", u"À¯ overlong"_s},
        {"\xED\xA0\x80 surrogate", u"í\u00A0€ surrogate"_s},
        // The section sign of the Chinese code page.
        {"PT=1\xA1\xEC 2", u"PT=1¡ì 2"_s},
    };
    for (const auto& [byte, testo] : casi) {
        EXPECT_EQ(DecodificaTesto(byte), testo) << byte.toHex().constData();
        // An ASCII line in front must not change the encoding chosen for what follows, and the
        // text of each case holds no break, so exactly two lines come out.
        EXPECT_EQ(RigheDecodificate("x\r\n" + byte), QStringList({"x", testo})) << byte.toHex().constData();
    }
}

TEST(Codifica, LinesSplitAtEachKindOfBreakAndNoneOpensAfterTheLast)
{
    // CR LF counts as one break, but LF CR as two: "\n\rb" gives two empty lines and then "b". In
    // "\r\r\n" the first CR stands alone and the other two characters pair up, which makes two
    // lines.
    const std::pair<QString, QStringList> casi[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\r", {"a"}},
        {"\n\n", {"", ""}},
        {"a\r\nb", {"a", "b"}},
        {"\r\r\n", {"", ""}},
        {"\n\rb", {"", "", "b"}},
        {"a\rb\nc\r\n\r\nd", {"a", "b", "c", "", "d"}},
    };
    for (const auto& [testo, righe] : casi) {
        EXPECT_EQ(DividiRighe(testo), righe) << testo.toStdString();
        // std::ssize gives a signed count, to match the signed size() of the list.
        EXPECT_EQ(std::ssize(VisteRighe(testo)), righe.size()) << testo.toStdString();
        // The added letters steer the decoder: a lone A7 byte is no UTF-8 and forces Windows-1252,
        // while 中 gives the unmarked UTF-8 its letter beyond ASCII. The marked UTF-8 needs no
        // help, so it alone keeps a break at the very end of the text.
        for (const QByteArray& byte :
             {InAnsi(testo + "§"), InUtf16(testo + "中"), "\xEF\xBB\xBF" + testo.toUtf8(), (testo + "中").toUtf8()})
            EXPECT_EQ(RigheDecodificate(byte), DividiRighe(DecodificaTesto(byte))) << byte.toHex().constData();
    }
}

TEST(File, LinesComeFromEveryEncodingAndLineEnd)
{
    const CartellaDiProva cartella;
    const QStringList righe = {"è", "", "b"};
    // The same three lines as Windows-1252, marked UTF-8, and UTF-16 of both byte orders. The
    // first relies on LF CR being two breaks, which makes the empty middle line.
    for (const QByteArray& byte :
         {QByteArray("\xE8\n\rb"), QByteArray("\xEF\xBB\xBFè\r\n\r\nb\r\n"),
          QByteArray::fromHex("fffe e800 0a00 0a00 6200"), QByteArray::fromHex("feff 00e8 000a 000a 0062")})
        EXPECT_EQ(*LeggiRighe(cartella.Scrivi("a.txt", byte)), righe) << byte.toHex().constData();

    // The name in capitals must find the a.txt already there and replace it, not make a second
    // file; the next check reads it under the small name. Every line gets a CR LF, the last one
    // too.
    ASSERT_TRUE(ScriviRighe(cartella.Percorso("A.TXT"), righe));
    EXPECT_EQ(cartella.Leggi("a.txt"), "\xE8\r\n\r\nb\r\n");
    EXPECT_FALSE(VerificaFileUnicode(cartella.Percorso("a.txt")));
    ASSERT_TRUE(SalvaTestoUnicode(cartella.Percorso("u.txt"), {"中"}));
    // The mark FF FE, then U+4E2D, CR and LF, each with its low byte first.
    EXPECT_EQ(cartella.Leggi("u.txt").toHex(), "fffe2d4e0d000a00");
    // Written a block at a time, a text longer than a block is what its bytes are at once.
    const QStringList lunghe(30'000, QString(40, u'中') + "§\U0001F600");
    // Each line is 40 letters, a section sign, the two halves of a surrogate pair and CR LF: 45
    // units or 90 bytes, about 2.7 MB in all. The end of a block may thus fall between the halves
    // of a pair.
    ASSERT_TRUE(SalvaTestoUnicode(cartella.Percorso("l.txt"), lunghe));
    EXPECT_EQ(cartella.Leggi("l.txt"), InUtf16(UnisciRighe(lunghe)));
    // No lines at all still leave a file with its mark, and without any line break.
    ASSERT_TRUE(SalvaTestoUnicode(cartella.Percorso("v.txt"), {}));
    EXPECT_EQ(cartella.Leggi("v.txt").toHex(), "fffe");
    // Without a mark the two bytes could pass for the ASCII text "-N"; CaricaTestoUnicode takes
    // them as UTF-16 with the low byte first all the same.
    EXPECT_EQ(*CaricaTestoUnicode(cartella.Scrivi("u.txt", "\x2D\x4E")), QStringList("中"));
    EXPECT_TRUE(LeggiRighe(cartella.Percorso("manca.txt")).Motivo().contains("manca.txt"));

    // ScriviRigheFedeli keeps to Windows-1252 while every letter fits. With 中 among the lines it
    // must change encoding rather than fail, so that LeggiRighe gets the same lines back; asked
    // for Utf8, it writes the mark EF BB BF first.
    ASSERT_TRUE(ScriviRigheFedeli(cartella.Percorso("f.txt"), righe));
    EXPECT_EQ(cartella.Leggi("f.txt"), "\xE8\r\n\r\nb\r\n");
    ASSERT_TRUE(ScriviRigheFedeli(cartella.Percorso("f.txt"), righe + QStringList("中")));
    EXPECT_EQ(*LeggiRighe(cartella.Percorso("f.txt")), righe + QStringList("中"));
    ASSERT_TRUE(ScriviRigheFedeli(cartella.Percorso("f.txt"), {"Ōtaki"}, Unicode::Utf8));
    EXPECT_EQ(cartella.Leggi("f.txt"), "\xEF\xBB\xBF\xC5\x8Ctaki\r\n");

    // Windows-1252 alone refuses a letter that it lacks, and leaves the old file, rather than write "?".
    const Esito rifiutato = ScriviRighe(cartella.Percorso("a.txt"), {"Cantina", "Ōhope Wines"});
    EXPECT_EQ(rifiutato.Motivo(),
              "Il carattere Ō di Ōhope Wines non può essere scritto nel file a.txt, che è nella codifica windows-1252");
    // These are still the bytes of the first ScriviRighe: the letters have to be checked before
    // the old content is touched.
    EXPECT_EQ(cartella.Leggi("a.txt"), "\xE8\r\n\r\nb\r\n");
}

TEST(File, TextReadStraightIsWhatItsBytesDecodeTo)
{
    const CartellaDiProva cartella;
    // Besides plain text in both byte orders, there is a mark with nothing after it, an odd last
    // byte, two surrogates in the wrong order and an empty file. The literal with A7 is split in
    // two because the hex escape would otherwise swallow the "a" that follows.
    for (const QByteArray& byte : {QByteArray::fromHex("fffe 4100 2d4e 3dd8 00de 0d00 0a00"),
                                   QByteArray::fromHex("feff 0041 4e2d d83d de00 000a"), QByteArray::fromHex("fffe"),
                                   QByteArray::fromHex("fffe 4100 42"), QByteArray::fromHex("fffe 00dc 00d8"),
                                   QByteArray("\xA7"
                                              "a=b\r\n"),
                                   QByteArray()}) {
        const Risultato<QString> letto = LeggiTesto(cartella.Scrivi("t.txt", byte), DaAnsi);
        ASSERT_TRUE(letto) << byte.toHex().constData();
        // The decoder passed in serves only for bytes without a UTF-16 mark; a mark overrides it.
        EXPECT_EQ(*letto, HaMarcaUtf16(byte) ? DaUtf16(byte) : DaAnsi(byte)) << byte.toHex().constData();
    }
    EXPECT_TRUE(LeggiTesto(cartella.Percorso("manca.txt"), DaAnsi).Motivo().contains("manca.txt"));
}

TEST(File, ALargeFileReadInPiecesIsItsBytes)
{
    // Of a size that leaves every piece a different length, and bytes that tell each place from its neighbours.
    const CartellaDiProva cartella;
    QByteArray byte(13 * (1 << 20) + 4097, Qt::Uninitialized);
    for (qsizetype i = 0; i < byte.size(); ++i)
        byte[i] = static_cast<char>((i * 7919) >> 3);
    // An empty file, a small one and the whole 13,635,585 bytes, so that both ends of the size
    // range go through the reading in pieces.
    for (const qsizetype dimensione : {qsizetype{0}, qsizetype{4096}, byte.size()}) {
        const Risultato<QByteArray> letto = LeggiFileInPezzi(cartella.Scrivi("grande.bin", byte.left(dimensione)));
        ASSERT_TRUE(letto);
        EXPECT_TRUE(*letto == byte.left(dimensione)) << dimensione;
    }
    EXPECT_TRUE(LeggiFileInPezzi(cartella.Percorso("manca.bin")).Motivo().contains("manca.bin"));
}

TEST(File, AFailedWriteLeavesTheOldFileAndNoOther)
{
    const CartellaDiProva cartella;
    const QString percorso = cartella.Scrivi("a.txt", "vecchio");
    // The callback throws when part of the content is already written. ScriviFileCon must return
    // that as a failure, not let the exception out, and must not put "meta" in place of the old
    // text.
    EXPECT_FALSE(ScriviFileCon(percorso, [](QIODevice& file) {
        file.write("meta");
        throw Errore("guasto");
    }));

    // A limit on the size of files stands in for a full disk.
    std::optional<LimiteDimensioneFile> limite(10);
    // Both sizes pass the limit of 10 bytes, but a short content may sit in a buffer and meet the
    // limit only when that is flushed, so an error that comes late has to count too.
    const Esito piccolo = ScriviFile(percorso, QByteArray(100, 'x'));
    const Esito grande = ScriviFile(percorso, QByteArray(100000, 'x'));
    limite.reset();

    EXPECT_FALSE(piccolo);
    EXPECT_FALSE(grande);
    EXPECT_EQ(cartella.Leggi("a.txt"), "vecchio");
    EXPECT_EQ(NomiElencati(cartella.Percorso("*"), "A"), QStringList("a.txt"));
}

TEST(File, AWriteCutShortFailsWhateverTheCallerDoesToTheFileAfterwards)
{
    // As the DXF writer does, each caller goes back once the body is written: to write the header again, or to start
    // over. Without a limit that gives its own file; with one below the body's size, the cut must still fail the whole,
    // say why and leave the old file, however the body was written and whatever came after it.
    const CartellaDiProva cartella;
    QByteArray corpo(200'000, Qt::Uninitialized);
    for (qsizetype i = 0; i < corpo.size(); ++i)
        corpo[i] = char('a' + i % 26);
    // Poi runs on the same device right after the body; Atteso is what the file holds when no
    // limit is set.
    struct Caso {
        const char* Nome;
        std::function<void(QIODevice&)> Poi;
        QByteArray Atteso;
    };
    // "TESTA" overwrites the first five bytes, so the length stays 200,000. A plain reopen
    // truncates, so only the six bytes of "DACAPO" remain: they would fit under the limit, yet the
    // write must still fail, because the body before them was cut.
    const std::vector<Caso> casi{
        {"seek", [](QIODevice& file) { file.seek(0), file.write("TESTA"); }, "TESTA" + corpo.sliced(5)},
        {"reset", [](QIODevice& file) { file.reset(), file.write("TESTA"); }, "TESTA" + corpo.sliced(5)},
        {"seek to the end", [&](QIODevice& file) { file.seek(file.size()), file.write("CODA"); }, corpo + "CODA"},
        {"reopen", [](QIODevice& file) { file.close(), file.open(QIODevice::WriteOnly), file.write("DACAPO"); },
         "DACAPO"},
        {"reopen to append",
         [](QIODevice& file) { file.close(), file.open(QIODevice::WriteOnly | QIODevice::Append), file.write("CODA"); },
         corpo + "CODA"},
    };
    const QString percorso = cartella.Percorso("disegno.dxf");
    for (const Caso& caso : casi)
        for (const qsizetype pezzo : {qsizetype(1000), corpo.size()}) {
            const auto scrivi = [&](QIODevice& file) {
                // Pieces of 1000 make 200 writes, and the other size makes a single one; std::min
                // keeps a last piece from running past the end.
                for (qsizetype da = 0; da < corpo.size(); da += pezzo)
                    file.write(corpo.sliced(da, std::min(pezzo, corpo.size() - da)));
                caso.Poi(file);
            };
            const std::string nome = QString("%1, pieces of %2").arg(caso.Nome).arg(pezzo).toStdString();
            ASSERT_TRUE(ScriviFileCon(percorso, scrivi)) << nome;
            EXPECT_EQ(cartella.Leggi("disegno.dxf"), caso.Atteso) << nome;

            // Puts a known old file back, since the run without a limit has just replaced it.
            cartella.Scrivi("disegno.dxf", "vecchio");
            std::optional<LimiteDimensioneFile> limite(150'000);
            const Esito esito = ScriviFileCon(percorso, scrivi);
            limite.reset();
            // The reason must be that of the cut itself, "file too large", and not some later
            // error or none, although Poi has since moved or reopened the file. The path is the
            // user's, not that of a temporary copy.
            EXPECT_EQ(esito.Motivo(), TraduciFormato("Impossibile scrivere il file %s: %s", RisolviPercorso(percorso),
                                                     qt_error_string(EFBIG)))
                << nome;
            EXPECT_EQ(cartella.Leggi("disegno.dxf"), "vecchio") << nome;
            EXPECT_EQ(NomiElencati(cartella.Percorso("*"), "A"), QStringList("disegno.dxf")) << nome;
        }
}

TEST(File, LargeFilesWrittenInUnevenPiecesAreWholeAndReplaceTheirOldSelves)
{
    // Writing out is begun every few megabytes, and a replaced large file is let go of on a helper thread: neither may
    // lose, repeat or reorder a byte, wherever the pieces fall.
    const CartellaDiProva cartella;
    QByteArray contenuto(11 << 20, Qt::Uninitialized);
    // The second term shifts the pattern by one every 4099 bytes: byte 3 is 21 and byte 4099 is
    // 22, where i * 7 alone would make both 21 and hide a block repeated 4096 bytes further on.
    for (qsizetype i = 0; i < contenuto.size(); ++i)
        contenuto[i] = char(i * 7 + i / 4099);
    const QString percorso = cartella.Percorso("grande.dxf");
    for (const qsizetype pezzo : {qsizetype(1) << 20, qsizetype(3 << 20) + 5, contenuto.size()}) {
        ASSERT_TRUE(ScriviFileCon(percorso, [&](QIODevice& file) {
            for (qsizetype da = 0; da < contenuto.size(); da += pezzo)
                file.write(contenuto.sliced(da, std::min(pezzo, contenuto.size() - da)));
        }));
        EXPECT_EQ(cartella.Leggi("grande.dxf"), contenuto) << pezzo;
        // Changes one byte so that the next round's content differs from what is on disk;
        // otherwise a replacement that did nothing would pass.
        contenuto[pezzo % contenuto.size()] = char(~contenuto[pezzo % contenuto.size()]);
    }

    const QString tabella = cartella.Scrivi("grande.dbf", "");
    FileBloccato file(tabella);
    file.Sostituisci({contenuto.first(5 << 20), contenuto.sliced(5 << 20)});
    // Writes 9 MiB in place from offset 3 into a table of 11 MiB, whose tail stays. The
    // replacement that follows must cut it to 6 MiB, so that "fine" lands exactly at the end and
    // nothing of the longer table shows behind it.
    file.Scrivi(3, {contenuto.first(9 << 20)});
    file.Sostituisci({contenuto.first(6 << 20)});
    file.Scrivi(6 << 20, {"fine"});
    EXPECT_EQ(file.Leggi(), contenuto.first(6 << 20) + "fine");
    EXPECT_EQ(NomiElencati(cartella.Percorso("*"), "A"), QStringList({"grande.dbf", "grande.dxf"}));
}

namespace {

/// A large file in a folder of its own, to be replaced while a step holds what it replaces.
class FileGrande : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(ScriviFile(percorso, contenuto)); }

    /// How many descriptors of this process still hold the file that first had that name.
    int Trattenuti() const
    {
        // Linux adds " (deleted)" to the target of a descriptor's link once the file has lost its
        // name. Each replaced version had this same path, so two replacements still held count as
        // two.
        const QString vecchio = m_primo + " (deleted)";
        int quanti = 0;
        for (const QFileInfo& voce : QDir("/proc/self/fd").entryInfoList(QDir::Files | QDir::System))
            quanti += QFile::symLinkTarget(voce.filePath()) == vecchio;
        return quanti;
    }

    // Members are built in the order of their declaration: percorso and m_primo both ask cartella
    // for a path, so it must stay above them.
    const CartellaDiProva cartella;
    const QByteArray contenuto = QByteArray(5 << 20, 'x');
    const QString percorso = cartella.Percorso("grande.dxf");

private:
    // The links under /proc show paths with symbolic links resolved, so the folder must be made
    // canonical for the comparison to match.
    const QString m_primo = QDir(cartella.Percorso("")).canonicalPath() + "/grande.dxf";
};

} // namespace

TEST_F(FileGrande, LargeFilesReplacedDuringAStepAreFreedWhenItEnds)
{
    {
        const RilascioDifferito passo;
        {
            const RilascioDifferito dentro;
            ASSERT_TRUE(ScriviFile(percorso, contenuto));
        }
        ASSERT_TRUE(ScriviFile(percorso, contenuto + "y"));
        // One was replaced inside the inner step and one after it had ended.
        EXPECT_EQ(Trattenuti(), 2) << "the inner one leaves them to the outer";
        EXPECT_EQ(cartella.Leggi("grande.dxf"), contenuto + "y");
    }
    // The files are let go of on a helper thread, so the count may fall a little after the step
    // ends; the loop waits up to 500 times 10 ms, five seconds.
    for (int i = 0; i < 500 && Trattenuti() > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(Trattenuti(), 0);
}

TEST_F(FileGrande, FilesHeldDuringAStepMakeWayForAWriteThatTheDiskHasNoRoomFor)
{
    // A store whose plan needs the room of the table it replaced must not fail on a nearly full disk.
    QFile altro(cartella.Percorso("piano.dxf"));
    ASSERT_TRUE(altro.open(QIODevice::WriteOnly));

    const RilascioDifferito passo;
    ASSERT_TRUE(ScriviFile(percorso, contenuto));
    ASSERT_TRUE(ScriviFile(percorso, contenuto));
    // The open descriptor tells which disk is meant, and one byte surely fits there.
    RilascioDifferito::FaiPosto(altro.handle(), 1);
    EXPECT_EQ(Trattenuti(), 2) << "a write that fits leaves them held";
    // As the writer of a drawing does, from a thread of its own; more than any disk has.
    std::thread([&] { RilascioDifferito::FaiPosto(altro.handle(), qint64{1} << 60); }).join();
    // Checked without waiting, unlike in the test above: the room must be there when FaiPosto
    // returns. The call came from another thread than the one that opened the step, and must reach
    // its files all the same.
    EXPECT_EQ(Trattenuti(), 0) << "freed before the write";
    ASSERT_TRUE(ScriviFile(percorso, contenuto + "y"));
    // The step is still open, so a file replaced after the release is held again.
    EXPECT_EQ(Trattenuti(), 1);
    EXPECT_EQ(cartella.Leggi("grande.dxf"), contenuto + "y");
}

TEST(File, CopyAndMoveReplaceTheirTargetAndSpareTheirOwnSource)
{
    const CartellaDiProva cartella;
    const QString origine = cartella.Scrivi("a", "dati");
    cartella.Scrivi("Sotto/b", "vecchio");
    EXPECT_TRUE(CopiaFile(origine, origine));
    // "A" finds the existing "a", so source and target are one file; clearing the target first
    // would destroy the data.
    EXPECT_TRUE(SpostaFile(origine, cartella.Percorso("A")));
    EXPECT_FALSE(CopiaFile(cartella.Percorso("manca"), origine));
    EXPECT_FALSE(SpostaFile(origine, cartella.Percorso("manca/a")));
    EXPECT_TRUE(SpostaFile(origine, cartella.Percorso("sotto\\B")));
    // The text also shows that the copy onto itself and the two failed calls before the move left
    // the source whole.
    EXPECT_EQ(cartella.Leggi("Sotto/b"), "dati");
    EXPECT_FALSE(EsisteFile(origine));
}

TEST(File, AWriteGoesThroughTheUsersOwnLinkAndAFolderThatOthersCanWriteHasItsLinksRefused)
{
    const CartellaDiProva privata;
    const QString segreto = privata.Scrivi("segreto", "mio");
    // Gives an empty name when the link cannot be made.
    const auto collega = [&](const QString& nome) { return QFile::link(segreto, nome) ? nome : QString(); };

    // In the user's own folder a link is written through, a relative one and a link to a link too: the file that it
    // leads to takes the bytes, and the links stay.
    const QString campo = privata.Scrivi("comune/campo.dxf", "vecchio");
    ASSERT_TRUE(QFile::link(campo, privata.Percorso("campo.dxf")));
    // symlink stores the target as it is given, here relative to the link's own folder. This makes
    // a chain: catena.dxf leads to campo.dxf, and that to comune/campo.dxf.
    ASSERT_EQ(symlink("campo.dxf", QFile::encodeName(privata.Percorso("catena.dxf")).constData()), 0);
    ASSERT_TRUE(ScriviFile(privata.Percorso("campo.dxf"), "nuovo"));
    EXPECT_EQ(privata.Leggi("comune/campo.dxf"), "nuovo");
    ASSERT_TRUE(CopiaFile(segreto, privata.Percorso("catena.dxf")));
    ASSERT_TRUE(SpostaFile(privata.Scrivi("spostato", "spostato"), privata.Percorso("campo.dxf")));
    EXPECT_EQ(privata.Leggi("comune/campo.dxf"), "spostato");
    privata.Scrivi("vigna.kri", "nuovo");
    for (const char* nome : {"campo.dxf", "catena.dxf"})
        EXPECT_TRUE(QFileInfo(privata.Percorso(nome)).isSymLink()) << nome;
    // Hidden files are listed too, so a temporary copy left beside the real target would show up.
    EXPECT_EQ(QDir(privata.Percorso("comune")).entryList(QDir::Files | QDir::Hidden), QStringList{"campo.dxf"});
    // A full disk names the user's file, never the copy.
    {
        const LimiteDimensioneFile limite(1 << 16);
        const QString motivo = ScriviFile(privata.Percorso("catena.dxf"), QByteArray(1 << 20, 'x')).Motivo();
        // The colon right after the name proves that the message gives the link as the user wrote
        // it, with no suffix of a temporary copy.
        EXPECT_THAT(motivo.toStdString(), testing::HasSubstr("catena.dxf:"));
        EXPECT_FALSE(motivo.contains(u'~')) << motivo.toStdString();
    }
    EXPECT_EQ(privata.Leggi("comune/campo.dxf"), "spostato");

    const CartellaDiProva condivisa;
    // Set with chmod because the umask could take the write permission away from a folder made
    // with that mode.
    ASSERT_EQ(chmod(QFile::encodeName(condivisa.Percorso()).constData(), 0777), 0);
    const QString link = collega(condivisa.Percorso("VIGNA.KRW"));
    const QString tubo = condivisa.Percorso("VIGNA.KRC");
    // Opening a pipe for writing normally waits for a reader, so a check made only after such an
    // open would hang here instead of failing.
    ASSERT_EQ(mkfifo(QFile::encodeName(tubo).constData(), 0600), 0);
    condivisa.Scrivi("VIGNA.KRL", "linee");
    for (const QString& nome : {link, tubo}) {
        const QString motivo = TraduciFormato("Il file %s è un collegamento o non è un file normale", nome);
        EXPECT_EQ(ScriviFile(nome, "altro").Motivo(), motivo);
        EXPECT_EQ(CopiaFile(privata.Percorso("vigna.kri"), nome).Motivo(), motivo);
        // The refused move must leave its source in place: the second round of the loop uses
        // vigna.kri again.
        EXPECT_EQ(SpostaFile(privata.Percorso("vigna.kri"), nome).Motivo(), motivo);
        EXPECT_EQ(CopiaFile(nome, privata.Percorso("preso")).Motivo(), motivo) << "nor read through it";
        // FileBloccato reports by throwing; Tenta turns that into an Esito, so its message can be
        // compared with the others.
        EXPECT_EQ(Tenta([&] { FileBloccato(nome).Scrivi(0, {"x"}); }).Motivo(), motivo);
    }
    // A table is never written in place through a link, wherever it lies.
    EXPECT_FALSE(Tenta([&] { FileBloccato(collega(privata.Percorso("punti.dbf"))).Scrivi(0, {"x"}); }));
    EXPECT_TRUE(CopiaFile(condivisa.Percorso("VIGNA.KRL"), privata.Percorso("preso")));
    EXPECT_EQ(privata.Leggi("segreto"), "mio");
    // "preso" may hold only what came from the regular file, never the "mio" that the link leads
    // to.
    EXPECT_FALSE(EsisteFile(privata.Percorso("preso")) && privata.Leggi("preso") != "linee");
}

TEST(File, AFailedWriteNamesTheFileThatItsCopyWasToReplace)
{
    // A dot, a run of digits or six letters and digits, and a tilde mark a temporary copy and come
    // off. A tilde alone, as in "note~", belongs to the user's own name and stays.
    const std::pair<const char*, const char*> casi[] = {
        {"/lavori/USCITA.SHP.287883135~", "/lavori/USCITA.SHP"},
        {"/lavori/punti.dbf.aB3xY9~", "/lavori/punti.dbf"},
        {"/lavori/note~", "/lavori/note~"},
        {"/lavori/campo.dxf", "/lavori/campo.dxf"},
    };
    for (const auto& [scritto, mostrato] : casi)
        EXPECT_EQ(NomeDelFileScritto(scritto), mostrato);
}

TEST(Percorsi, ExistingNamesMatchInAnyCase)
{
    const CartellaDiProva cartella;
    const QString file = cartella.Scrivi("Tipi/Città.lin", "");
    EXPECT_EQ(RisolviPercorso(cartella.Percorso("TIPI\\CITTÀ.LIN")), file);
    // The part that exists takes its spelling from the disk, "Tipi"; the part still to be made
    // keeps the one asked for, and so does the final slash.
    EXPECT_EQ(RisolviPercorso(cartella.Percorso("tipi/Nuova/")), cartella.Percorso("Tipi/Nuova/"));
    EXPECT_FALSE(EsisteFile(cartella.Percorso("tipi")));
    EXPECT_FALSE(EsisteCartella(""));
    cartella.Scrivi("Tipi/b.TXT", "");
    cartella.Scrivi("Tipi/B.txt", "");
    // Neither file is spelled as asked. The expected one is B.txt, which sorts first by character
    // code although it was made last.
    EXPECT_EQ(RisolviPercorso(cartella.Percorso("tipi/b.txt")), cartella.Percorso("Tipi/B.txt"));
}

TEST(Percorsi, NamesAndExtensions)
{
    EXPECT_EQ(BarraFinale(" a\\b "), "a/b/");
    // A blank path stays empty: a slash added to it would name the root folder.
    EXPECT_EQ(BarraFinale(" "), "");
    EXPECT_EQ(NomeSenzaEstensione("a\\Vigna.2.krw"), "Vigna.2");
    // The dot in the folder's name starts no extension, so ".dxf" is added at the end and nothing
    // is cut.
    EXPECT_EQ(CambiaEstensione("a.b/c", ".dxf"), "a.b/c.dxf");
    // Format characters show a name other than it is: a right-to-left override turns "vignafdp.exe" round.
    for (const QString& nome : {u""_s, u".."_s, u" .. "_s, u"../a"_s, u"a\\b"_s, u"a\nb"_s, u"vigna\u202Eexe.pdf"_s,
                                u"a\u200Bb"_s, u"a\u00ADb"_s, u"a\U000E0041b"_s})
        EXPECT_FALSE(NomeFileSicuro(nome)) << nome.toStdString();
    EXPECT_TRUE(NomeFileSicuro(u"Vigna è più bella 田"_s));
    // A message that names such a name shows what it holds, in the order it holds it.
    EXPECT_EQ(TestoVisibile(u"vigna\u202Eexe.pdf \U000E0041\t田\U0001F347"_s),
              u"vignaU+202Eexe.pdf U+E0041U+0009田\U0001F347"_s);
    // A message of several lines keeps its breaks and tabs.
    EXPECT_EQ(RigheVisibili(u"Salva CT_A\u202EB.dxf\r\n\tOK\u00AD\u0007"_s),
              u"Salva CT_AU+202EB.dxf\r\n\tOKU+00ADU+0007"_s);
}

TEST(Percorsi, ListingFollowsMaskAndFilter)
{
    const CartellaDiProva cartella;
    for (const char* nome : {"b.KRW", "A[1].krw", "a.krw.bak", "LEGGIMI", "dati.krw/x"})
        cartella.Scrivi(nome, "123");
    // The folder dati.krw fits the mask but not the filter for files, and a.krw.bak fails because
    // the mask must match to the end of the name.
    EXPECT_EQ(NomiElencati(cartella.Percorso("*.krw"), "a"), (QStringList{"A[1].krw", "b.KRW"}));
    // Brackets in a mask are plain characters, and only "?" and "*" stand for others: "[?]"
    // matches "[1]".
    EXPECT_EQ(NomiElencati(cartella.Percorso("a[?]*"), "T"), QStringList("A[1].krw"));
    EXPECT_EQ(NomiElencati(cartella.Percorso("*.*"), "D"), (QStringList{".", "..", "dati.krw"}));
    // As on Windows, "*.*" takes names without a dot too: LEGGIMI and the three files with an
    // extension make four, without the folder.
    EXPECT_EQ(ElencaFile(cartella.Percorso("*.*")).size(), 4u);
    EXPECT_EQ(ElencaFile(cartella.Percorso("DATI.KRW\\*")).at(0).Dimensione, 3);
    EXPECT_TRUE(ElencaFile(cartella.Percorso("manca/*"), "T").empty());
}

} // namespace korvine
