/*
 * Checks a table class by changing real files on disk and then looking at them from several sides:
 * the raw bytes, a second opening, a reading in pieces, and dbfread run through Python. The
 * fixture gives each test a folder with a table of three records, a, b and c, already open for
 * editing. Changes go through Modifica, which takes a whole group of writes or none of it, so many
 * tests compare the file before and after a refusal. Tables of other programs are packed byte by
 * byte in Python scripts, so that their layout does not depend on the code under test. The last
 * test measures the writing of decimals against std::to_chars.
 */
#include "platform/Tabella.h"

#include "platform/File.h"
#include "platform/FileInLettura.h"
#include "support/Ambiente.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <charconv>
#include <random>

namespace korvine {
namespace {

/// Every record as a reading in pieces hands it on, in the file's order.
struct LettiAPezzi {
    // Prepara sizes this once to the full number of records, and Leggi then fills slots by record
    // number, so the pieces may arrive in any order and still end up in the file's order.
    std::vector<std::string> Record;
    // Both lambdas hold the address of this object. Use it where it was declared: the callbacks of
    // a copy would still fill the Record of the first one.
    Tabella::Lettura Lettura{.Prepara = [this](const Tabella&, int numero) { Record.assign(numero, {}); },
                             .Leggi =
                                 [this](const Tabella& pezzo, int da, int a) {
                                     // The range takes in da and leaves out a. The numbers count
                                     // from the start of the whole table, not of the piece, which
                                     // is why the same number serves for Record and for Grezzo.
                                     for (int record = da; record < a; ++record)
                                         Record[record] = pezzo.Grezzo(record);
                                 }};
};

/// The records of the table as it opens, or why it does not.
Risultato<std::vector<std::string>> RecordAperti(const QString& percorso)
{
    Tabella tabella;
    // Read-only, because the fixture's table usually holds the same file open for editing, and a
    // second opening for editing would be refused as in use.
    if (const Esito apertura = tabella.Apri(percorso, Accesso::SolaLettura); !apertura)
        return Errore(apertura.Motivo());
    // The records are copied into strings of their own, since the table they come from is closed
    // when this function returns.
    std::vector<std::string> record;
    for (int i = 0; i < tabella.NumeroRecord(); ++i)
        record.emplace_back(tabella.Grezzo(i));
    return record;
}

// Holds a reading in pieces against a fresh opening of the same file: both must give the same
// reason, and where the file opens, the same records. It returns void because ASSERT_EQ needs
// that; a failed assertion leaves this function but not the test that called it.
void ComeAperta(const Esito& letta, const LettiAPezzi& letti, const QString& percorso)
{
    const auto aperti = RecordAperti(percorso);
    ASSERT_EQ(letta.Motivo(), aperti.Motivo());
    // Compared inside EXPECT_TRUE, so that a difference among tens of thousands of records does
    // not print them all.
    if (aperti)
        EXPECT_TRUE(letti.Record == *aperti);
}

class TabellaTest : public testing::Test {
protected:
    // Expectations and not assertions, since the ASSERT macros return from the function and cannot
    // stand in a constructor.
    TabellaTest()
    {
        // A record takes 13 bytes: one for the deletion flag, 5 for NOME and 7 for VALORE. The raw
        // strings expected in the tests below are laid out on these widths.
        EXPECT_TRUE(Tabella::Crea(file, {{"NOME", 'C', 5}, {"VALORE", 'N', 7, 2}}));
        EXPECT_TRUE(tabella.Apri(file));
        EXPECT_TRUE(Accoda({"a", "b", "c"}));
    }

    // Adds one record for each name, all in a single change, so a failure on one leaves none of
    // them. The field is asked for as "nome" though it was created as "NOME": its name is found
    // whatever the case.
    Esito Accoda(const QStringList& nomi)
    {
        return tabella.Modifica([&] {
            for (const QString& nome : nomi)
                tabella.ScriviTesto(tabella.Aggiungi(), "nome", nome);
        });
    }

    // Reads the names back from the disk with an independent reader, so it shows what was really
    // written and not what the table holds in memory. dbfread passes over records marked as
    // deleted; print puts one space between the names.
    QString NomiPerDbfread() const
    {
        return EseguiPython("import sys, dbfread; print(*(r['NOME'] for r in dbfread.DBF(sys.argv[1])))", {file});
    }

    // The order of these three matters: file is built from cartella, and as members are destroyed
    // in reverse, the table is closed before its folder goes.
    CartellaDiProva cartella;
    QString file = cartella.Percorso("prova.tab");
    Tabella tabella;
};

TEST_F(TabellaTest, ValuesAreCutRoundedOrRefused)
{
    // The text is cut to 5 bytes with its leading space kept, " citt". -0.001 rounds to zero and
    // loses its sign. 1.25 in the text field stands at the left, "1.25 ", while 9999.994 rounds to
    // 9999.99 and fills the 7 bytes exactly.
    ASSERT_TRUE(tabella.Modifica([&] {
        tabella.ScriviTesto(0, "NOME", " città lunga");
        tabella.ScriviReale(0, "VALORE", -0.001);
        tabella.ScriviReale(1, "NOME", 1.25);
        tabella.ScriviTesto(1, "VALORE", " 9999.994");
    }));
    EXPECT_EQ(tabella.Grezzo(0), "  citt   0.00");
    EXPECT_EQ(tabella.Grezzo(1), " 1.25 9999.99");
    // A number never written is blank: it reads as an empty text, and as 0 when asked for as a
    // number.
    EXPECT_EQ(tabella.Testo(2, "VALORE"), "");
    EXPECT_EQ(tabella.Reale(2, "VALORE"), 0);

    // With two decimals 9999.999 becomes 10000.00 and -1000 becomes -1000.00, both 8 characters
    // for a field of 7. The other two are no numbers that a field can hold.
    for (const char* valore : {"9999.999", "-1000", "abc", "nan"})
        EXPECT_FALSE(tabella.Modifica([&] {
            // Emptying the table first makes the check below sharper: the count is still 3 only if
            // the refused write takes back the emptying as well.
            tabella.Svuota();
            tabella.ScriviTesto(tabella.Aggiungi(), "VALORE", valore);
        })) << valore;
    EXPECT_EQ(tabella.NumeroRecord(), 3);
}

TEST_F(TabellaTest, TheLockOutlivesAPack)
{
    // Deleting only marks the record, so the count stays at 3 until Compatta drops it.
    ASSERT_TRUE(tabella.Modifica([&] { tabella.Cancella(0); }));
    EXPECT_EQ(tabella.NumeroRecord(), 3);
    // After the pack b and c are records 0 and 1, so a record inserted at 1 stands between them.
    ASSERT_TRUE(tabella.Modifica([&] {
        tabella.Compatta();
        tabella.Inserisci(1);
        tabella.ScriviTesto(1, "NOME", "x");
    }));
    EXPECT_EQ(NomiPerDbfread(), "b x c");

    // While the first table is open, the file can be neither opened for editing nor created anew,
    // even after the pack has rewritten it; reading is still allowed. Once the first table is
    // closed, the one that was reading can reopen the file for editing.
    Tabella altra;
    EXPECT_TRUE(altra.Apri(file).Motivo().contains("prova.tab è in uso"));
    EXPECT_FALSE(Tabella::Crea(file, {{"NOME", 'C', 5}}));
    EXPECT_TRUE(altra.Apri(file, Accesso::SolaLettura));
    tabella.Chiudi();
    EXPECT_TRUE(altra.Apri(file));
}

TEST_F(TabellaTest, AFileReplacedMeanwhileIsNotOverwritten)
{
    const QByteArray copia = cartella.Leggi("prova.tab");
    ASSERT_TRUE(Accoda({"d"}));
    // Puts back the three records as they were before d, behind the back of the open table.
    ASSERT_TRUE(ScriviFile(file, copia));
    // Refused, because the file is no longer the one the table last knew. The refusal also brings
    // the table up to date with the disk, so the next change succeeds and follows a, b and c; d
    // went with the replaced content and e was never written.
    EXPECT_FALSE(Accoda({"e"}));
    EXPECT_TRUE(Accoda({"f"}));
    EXPECT_EQ(NomiPerDbfread(), "a b c f");
}

TEST_F(TabellaTest, ARestructureCutsNoTextOnTheWayUnlessItsAdapterSaysHow)
{
    ASSERT_TRUE(tabella.Modifica([&] {
        tabella.ScriviTesto(1, "NOME", "bravo");
        tabella.ScriviReale(0, "VALORE", 1234.5);
    }));
    const QByteArray prima = cartella.Leggi("prova.tab");
    // A number written as a text is cut as well as a name: both are refused whole.
    for (const auto& [campi, rifiuto] :
         {std::pair(std::vector<Campo>{{"NOME", 'C', 3}}, "Il testo bravo è più lungo dei 3 byte del campo NOME"),
          {std::vector<Campo>{{"NOME", 'C', 5}, {"VALORE", 'C', 3}}, "Il valore 1234.50 non può essere scritto"}}) {
        // The first structure leaves VALORE out, so bravo, 5 bytes for 3, is all that stands in
        // the way. In the second NOME fits, and 1234.50 does not fit in 3 characters even without
        // its decimals.
        const Esito esito = tabella.Modifica([&] { tabella.Ristruttura(campi); });
        EXPECT_TRUE(esito.Motivo().contains(rifiuto)) << esito.Motivo().toStdString();
    }
    EXPECT_EQ(cartella.Leggi("prova.tab"), prima);

    // Counts the texts that are really too long, so the result does not depend on whether the
    // adapter is also called for those that fit. Of a, bravo and c only bravo exceeds 3.
    int adattati = 0;
    ASSERT_TRUE(tabella.Modifica([&] {
        tabella.Ristruttura({{"NOME", 'C', 3}}, [&](const QString& testo, const Campo& campo) {
            adattati += testo.size() > campo.Larghezza;
            return testo.left(campo.Larghezza);
        });
    }));
    EXPECT_EQ(adattati, 1);
    EXPECT_EQ(NomiPerDbfread(), "a bra c");
}

TEST_F(TabellaTest, ARestructureRoundsNoNumberUnlessItsAdapterCountsIt)
{
    // The values are chosen so that each record behaves differently below: 1234 loses nothing
    // without its decimals, 212.75 does, "3.0" is a whole number in spite of its decimal, and
    // "1,5" is not one.
    ASSERT_TRUE(tabella.Modifica([&] {
        for (const auto& [record, nome, valore] : {std::tuple(0, "12", 1234.0), {1, "3.0", 212.75}, {2, "1,5", 0.5}}) {
            tabella.ScriviTesto(record, "NOME", nome);
            tabella.ScriviReale(record, "VALORE", valore);
        }
    }));
    const QByteArray prima = cartella.Leggi("prova.tab");
    // Fewer decimals, a narrower width, and a text that is no number in a number field.
    for (const auto& [campo, rifiuto] : {
             // With one decimal 1234.00 passes and 212.75 is the first to lose something. With a
             // width of 3 already 1234 is too wide. As a whole number "12" and "3.0" pass, and
             // "1,5" is refused.
             std::pair(Campo{"VALORE", 'N', 7, 1}, "Il numero 212.75 non entra intero nel campo VALORE"),
             {Campo{"VALORE", 'N', 3, 0}, "Il valore 1234 non può essere scritto nel campo VALORE"},
             {Campo{"NOME", 'N', 5, 0}, "Il numero 1,5 non entra intero nel campo NOME"},
         }) {
        const Esito esito = tabella.Modifica([&] { tabella.Ristruttura({campo}); });
        EXPECT_TRUE(esito.Motivo().contains(rifiuto)) << esito.Motivo().toStdString();
    }
    EXPECT_EQ(cartella.Leggi("prova.tab"), prima);

    // A number in a text field keeps the decimals that fit; what changes is told, before and after.
    QStringList cambiati;
    ASSERT_TRUE(tabella.Modifica([&] {
        // The text adapter is left empty; the function after it is told of each number whose value
        // changes, and its presence lets the change through. In 5 characters 212.75 becomes 212.8,
        // while 1234.00 becomes 1234, the same value, and is not told.
        tabella.Ristruttura({{"NOME", 'N', 5, 0}, {"VALORE", 'C', 5}}, {},
                            [&](const QString& prima, const QString& dopo, const Campo& campo) {
                                cambiati << campo.Nome + ':' + prima + '>' + dopo;
                            });
    }));
    // The change in record 1 comes before the one in record 2, although NOME precedes VALORE in
    // the new structure: changes are told record by record. "1,5" is left empty, not rounded.
    EXPECT_THAT(cambiati, testing::ElementsAre("VALORE:212.75>212.8", "NOME:1,5>"));
    EXPECT_EQ(tabella.Testo(0, "VALORE"), "1234");
    EXPECT_EQ(tabella.Testo(1, "NOME"), "3");
    EXPECT_EQ(tabella.Testo(2, "VALORE"), "0.50");
}

TEST_F(TabellaTest, ANumberOfAsterisksIsNoneAndStaysNoneThroughARestructure)
{
    // As pyshp writes a missing number, and dBASE one that overflowed its field.
    ASSERT_TRUE(tabella.Modifica([&] { tabella.ScriviGrezzo(0, " a    *******"); }));
    // The raw record written above has the flag, "a" padded to 5 bytes and seven asterisks, which
    // fill VALORE to its whole width.
    EXPECT_TRUE(tabella.Vuota(0, "VALORE"));
    EXPECT_EQ(tabella.Testo(0, "VALORE"), "");
    // It succeeds with no adapter, so a missing number does not count as one that is lost. Copied
    // as text, seven asterisks would no longer fill a field of 9; what is carried over is the
    // emptiness.
    ASSERT_TRUE(tabella.Modifica([&] { tabella.Ristruttura({{"NOME", 'C', 5}, {"VALORE", 'N', 9, 3}}); }));
    EXPECT_TRUE(tabella.Vuota(0, "VALORE"));
}

TEST_F(TabellaTest, AFullDiskLeavesTheOldRecords)
{
    const QByteArray prima = cartella.Leggi("prova.tab");
    // Either write needs more than 200 bytes for its records alone: fifty of 13 bytes are 650, and
    // three of 201 bytes are 603. The optional lets the limit be lifted before the end of the
    // test.
    std::optional<LimiteDimensioneFile> limite(200);
    const Esito accodamento = Accoda(QStringList(50, "z"));
    const Esito riscrittura = tabella.Modifica([&] { tabella.Ristruttura({{"NOME", 'C', 200}}); });
    // Both results are kept and looked at only from here on, so that neither the expectations nor
    // Python have to work under the limit.
    limite.reset();

    EXPECT_FALSE(accodamento);
    EXPECT_FALSE(riscrittura);
    // The refused restructure leaves the fields in memory as they were too, not only those on the
    // disk.
    EXPECT_EQ(tabella.Campi().size(), 2u);
    EXPECT_EQ(NomiPerDbfread(), "a b c");
    EXPECT_EQ(cartella.Leggi("prova.tab"), prima); // no part of the records that did not fit
    // The table is alone in its folder: a rewriting that fails leaves no half-written file beside
    // it.
    EXPECT_EQ(QDir(cartella.Percorso()).entryList(QDir::Files).size(), 1);
}

TEST_F(TabellaTest, ManyRecordsAddedAtOnceAreBlankedAsOneByOne)
{
    // So many are blanked by a team of threads; a binary field, as other makers' tables have, starts as zeros.
    const auto riempi = [&](const QString& nome, int perModifica) {
        const QString percorso = cartella.Percorso(nome);
        // The header packs into 32 bytes and each field's descriptor into 32 more, then comes the
        // closing \r: hence 33 + 32 for each field. A record is 17 bytes: the flag, 5, 4 and 7.
        // The table starts with no records.
        EseguiPython(R"(
import struct, sys
fields = [(b'NOME', b'C', 5, 0), (b'N', b'I', 4, 0), (b'VALORE', b'N', 7, 2)]
head = struct.pack('<4BIHH20x', 3, 124, 1, 1, 0, 33 + 32 * len(fields), 17)
open(sys.argv[1], 'wb').write(head + b''.join(struct.pack('<11sc4xBB14x', *f) for f in fields) + b'\r\x1a')
)",
                     {percorso});
        Tabella nuova;
        EXPECT_TRUE(nuova.Apri(percorso));
        // perModifica must divide 40000, or the last round would go beyond it and the two files
        // would differ in length.
        for (int fatti = 0; fatti < 40000; fatti += perModifica)
            EXPECT_TRUE(nuova.Modifica([&] {
                // Aggiungi returns the number of the first record added. One in seven then gets a
                // name, so records left as they were blanked lie among written ones.
                const int primo = nuova.Aggiungi(perModifica);
                for (int record = primo; record < primo + perModifica; ++record)
                    if (record % 7 == 0)
                        nuova.ScriviTesto(record, "NOME", QString::number(record % 1000));
            }));
        return cartella.Leggi(nome);
    };
    const QByteArray insieme = riempi("insieme.tab", 40000);
    EXPECT_EQ(insieme, riempi("a-pezzi.tab", 1000));
    // Record 1001 is one that matches: it is a multiple of 7 and 1001 % 1000 is 1. After its name
    // come four zero bytes for the integer, seven blanks for the number, and the flag of the next
    // record.
    EXPECT_TRUE(insieme.contains(QByteArray(" 1    ") + QByteArray(4, '\0') + QByteArray(7, ' ') + ' '));
}

TEST_F(TabellaTest, ALongTableIsReadInPiecesAndReadBackAsItOpens)
{
    // Nine pieces, the last one short. Records 200 on are added by the first change, whose piece of record 200 is
    // read back last; the second change rewrites the whole file.
    constexpr int Numero = 8 * Tabella::RecordPerCompito + 1234;
    // With the three of the fixture this makes 200 records, the number the first change below
    // starts from.
    ASSERT_TRUE(Accoda(QStringList(197, "x")));
    // Each change is checked twice: by the reading back that Modifica itself makes through the
    // callbacks, with its outcome in riletta, and by a separate reading in pieces of the file.
    // Both are compared with a fresh opening.
    const auto modifica = [&](const std::function<void()>& modifiche) {
        LettiAPezzi riletti;
        Esito riletta;
        EXPECT_TRUE(tabella.Modifica(modifiche, riletti.Lettura, riletta));
        ComeAperta(riletta, riletti, file);
        LettiAPezzi letti;
        ComeAperta(Tabella::LeggiAPezzi(file, letti.Lettura), letti, file);
    };
    modifica([&] {
        // Aggiungi returns 200, the first new number, so the range runs from 200 up to but not
        // including Numero, and the lambda writes just the record it is handed.
        tabella.ScriviOgniRecord(tabella.Aggiungi(Numero - 200), Numero, [&](int record) {
            tabella.ScriviTesto(record, "NOME", QString::number(record));
            tabella.ScriviReale(record, "VALORE", record * 0.25);
        });
    });
    // The last number is 8 * 4096 + 1234 - 1 = 34001, and a quarter of it is 8500.25. These fill
    // the 5 and 7 bytes exactly, so a larger RecordPerCompito changes this string and, from record
    // 40000 on, overflows VALORE.
    EXPECT_EQ(RecordAperti(file)->back(), " 340018500.25");
    modifica([&] {
        // Inserting near the start moves every record after it, so the pieces read back cover the
        // whole file.
        tabella.Inserisci(3);
        tabella.ScriviTesto(3, "NOME", "nuovo");
    });
    EXPECT_EQ(RecordAperti(file)->at(3), " nuovo       ");

    // Cut short in the middle of a piece, or by a byte, the table is refused for the same reason.
    const QByteArray intera = cartella.Leggi("prova.tab");
    const qsizetype record = tabella.Grezzo(0).size();
    // The 1 taken off below is the end mark, so both cuts reach into the records. The first takes
    // 20000 records and 3 bytes: of 34003 records 14002 stay whole, and the next keeps 10 of its
    // 13 bytes. The second takes just the last byte of the last record.
    for (const qsizetype taglio : {qsizetype(20000) * record + 3, qsizetype(1)}) {
        const QString percorso = cartella.Scrivi("corta.tab", intera.first(intera.size() - 1 - taglio));
        LettiAPezzi letti;
        const Esito letta = Tabella::LeggiAPezzi(percorso, letti.Lettura);
        EXPECT_THAT(letta.Motivo().toStdString(), testing::HasSubstr("incompleto")) << taglio;
        ComeAperta(letta, letti, percorso);
    }
}

TEST_F(TabellaTest, CutOrGarbledFilesAreNamedAndNeverCrash)
{
    const QByteArray sano = cartella.Leggi("prova.tab");
    Tabella rotta;
    EXPECT_EQ(Tabella::LeggiCampi(file), tabella.Campi());
    // Tries every length short of the last two. A file that lacks nothing but its end mark is left
    // out, since it still holds all its records.
    for (int i = 0; i < sano.size() - 1; ++i) {
        EXPECT_TRUE(rotta.Apri(cartella.Scrivi("rotta.tab", sano.left(i))).Motivo().contains("rotta.tab")) << i;
        EXPECT_FALSE(Tabella::LeggiCampi(rotta.Percorso())) << i;
        LettiAPezzi letti;
        EXPECT_EQ(Tabella::LeggiAPezzi(rotta.Percorso(), letti.Lettura).Motivo(),
                  rotta.Apri(rotta.Percorso()).Motivo());
        // The byte is replaced and the size stays the same. 'I' is also the letter of the integer
        // type, so in a descriptor it can turn a text or a number into a field of another kind;
        // zero and 0xFF push counts and widths to their extremes.
        for (const char byte : {'\0', 'I', '\xFF'}) {
            // Unlike a cut, a changed byte may leave a table that opens, so what is required is
            // not a failure but that the opening, the reading in pieces and LeggiCampi agree.
            const Esito apertura = rotta.Apri(cartella.Scrivi("rotta.tab", QByteArray(sano).replace(i, 1, &byte, 1)));
            LettiAPezzi letti;
            ComeAperta(Tabella::LeggiAPezzi(rotta.Percorso(), letti.Lettura), letti, rotta.Percorso());
            // The fields alone are read as the whole table would be.
            EXPECT_EQ(Tabella::LeggiCampi(rotta.Percorso()), apertura ? std::optional(rotta.Campi()) : std::nullopt)
                << i;
            if (!apertura)
                continue;
            // The texts are thrown away: asking for each of them is the test, as a wrong offset or
            // width accepted from the header would show itself here.
            for (int record = 0; record < rotta.NumeroRecord(); ++record)
                for (int campo = 0; campo < std::ssize(rotta.Campi()); ++campo)
                    rotta.Testo(record, campo);
        }
    }
}

TEST_F(TabellaTest, AForeignTableIsEditedAndKeepsItsMemoReferences)
{
    const QString estranea = cartella.Percorso("estranea.dbf");
    // LUNGO is declared 44 wide with 1 decimal, but its rows hold 300 bytes: for a text field the
    // decimals byte is the high part of the width, 1 * 256 + 44. The rows end with no end mark
    // after them, and no memo file is made.
    EseguiPython(R"(
import struct, sys
fields = [(b'GIORNO', b'D', 8, 0), (b'FATTO', b'L', 1, 0), (b'N', b'I', 4, 0), (b'MEMO', b'M', 10, 0),
          (b'LUNGO', b'C', 44, 1), (b'PESO', b'F', 6, 1)]
row = lambda memo: b' 20240229y' + struct.pack('<i', -7) + memo.rjust(10) + b'x' * 300 + b'   1,5'
head = struct.pack('<4BIHH20x', 0x83, 99, 1, 1, 2, 33 + 32 * len(fields), len(row(b'')))
open(sys.argv[1], 'wb').write(head + b''.join(struct.pack('<11sc4xBB14x', *f) for f in fields) + b'\r' + row(b'1') + row(b'2'))
)",
                 {estranea});
    ASSERT_TRUE(tabella.Apri(estranea));
    QStringList testi;
    for (int campo = 0; campo < 5; ++campo)
        testi.append(tabella.Testo(1, campo));
    // The date is turned to day first, 'y' becomes T, and the memo is empty because its file is
    // not there, though the record does refer to block 2.
    EXPECT_THAT(testi, testing::ElementsAre("29-02-2024", "T", "-7", "", QString(300, 'x')));
    // The comma in "   1,5" is taken as a decimal sign.
    EXPECT_EQ(tabella.Reale(1, "PESO"), 1.5);

    EXPECT_FALSE(tabella.Modifica([&] { tabella.ScriviTesto(1, "MEMO", "no"); }));
    ASSERT_TRUE(tabella.Modifica([&] {
        tabella.ScriviTesto(1, "GIORNO", "31-12-2025");
        tabella.ScriviTesto(1, "FATTO", "n");
        // Four bytes of 0x41 are the letters AAAA in either byte order, which makes the binary
        // integer easy to find in the file.
        tabella.ScriviReale(1, "N", 0x41414141);
        tabella.Cancella(0);
        tabella.Compatta();
    }));
    const QByteArray byte = cartella.Leggi("estranea.dbf");
    EXPECT_EQ(byte[0], '\x83');
    // The \r closes the header, so the second record now comes first. In a row stand the new date,
    // F for "n", the integer, and the memo reference 2 still right-aligned in its 10 bytes,
    // followed by the start of LUNGO.
    EXPECT_TRUE(byte.contains("\r 20251231FAAAA         2xxx"));
}

TEST_F(TabellaTest, ATextFieldOfNoWidthHoldsNothingAndTheTableStaysOpenToEdits)
{
    // As a census bureau's tables have it: a column that no record fills, declared 0 bytes wide.
    const QString censimento = cartella.Percorso("censimento.dbf");
    // A record is 10 bytes: the flag, 4 for GEOID, none for VUOTO and 5 for POP. POP therefore
    // begins where VUOTO does, and a width of 0 taken for anything else would shift it.
    EseguiPython(R"(
import struct, sys
fields = [(b'GEOID', b'C', 4, 0), (b'VUOTO', b'C', 0, 0), (b'POP', b'N', 5, 0)]
head = struct.pack('<4BIHH20x', 3, 124, 1, 1, 2, 33 + 32 * len(fields), 10)
open(sys.argv[1], 'wb').write(head + b''.join(struct.pack('<11sc4xBB14x', *f) for f in fields) + b'\r' + b' 0601  123 0602  456\x1a')
)",
                 {censimento});
    ASSERT_TRUE(tabella.Apri(censimento));
    ASSERT_EQ(tabella.Campi().size(), 3u);
    EXPECT_EQ(tabella.Testo(1, "GEOID"), "0602");
    EXPECT_EQ(tabella.Testo(1, "VUOTO"), "");
    EXPECT_EQ(tabella.Reale(1, "POP"), 456);
    ASSERT_TRUE(tabella.Modifica([&] {
        tabella.ScriviTesto(tabella.Aggiungi(), "GEOID", "0603");
        tabella.Cancella(0);
        tabella.Compatta();
    }));
    EXPECT_EQ(
        EseguiPython("import sys, dbfread\nfor r in dbfread.DBF(sys.argv[1]): print(r['GEOID'], repr(r['VUOTO']))",
                     {censimento}),
        "0602 ''\n0603 ''");
}

/// Makes a table of another program with Python: `scrivi(nome, versione, driver, campi, righe)` in a script.
QString TabellaEstranea(const QString& script, const QString& cartella)
{
    // The script given is joined to this one, so it can use struct, sys and os, and write bare
    // file names, as the current folder is already cartella. coda is room in the header after the
    // \r; it is counted in the header's length, so the records still start where the header says.
    return EseguiPython(R"(
import struct, sys, os
os.chdir(sys.argv[1])
def scrivi(nome, versione, driver, campi, righe, coda=b''):
    lunghezza = 1 + sum(f[2] for f in campi)
    testa = struct.pack('<4BIHH17xB2x', versione, 124, 1, 1, len(righe), 33 + 32 * len(campi) + len(coda), lunghezza, driver)
    descrittori = b''.join(struct.pack('<11sc4xBB14x', *f) for f in campi)
    open(nome, 'wb').write(testa + descrittori + b'\r' + coda + b''.join(b' ' + r for r in righe) + b'\x1a')
)" + script,
                        {cartella});
}

TEST_F(TabellaTest, TablesInOtherCodePagesAreReadAndEditedInTheirOwn)
{
    // The driver bytes name Windows-1251 and DOS Greek; the .cpg beside another one wins over its driver byte.
    TabellaEstranea(R"(
scrivi('russa.dbf', 3, 0xC9, [(b'NOME', b'C', 12, 0), ('ПОЛЕ'.encode('cp1251'), b'N', 4, 0)], ['Раздел'.encode('cp1251').ljust(12) + b'   7'])
scrivi('unicode.dbf', 3, 0x57, [(b'NOME', b'C', 12, 0)], ['Łódź'.encode('utf-8').ljust(12)])
scrivi('greca.dbf', 3, 0x6A, [(b'NOME', b'C', 12, 0)], ['Αγρός'.encode('cp737').ljust(12)])
open('unicode.cpg', 'w').write('UTF-8')
)",
                    cartella.Percorso());
    // Scritto fits in the 12 bytes, Mancante has a letter outside the page, and Lungo is too long
    // in bytes: 13 letters in the single-byte pages, but 10 accented ones in UTF-8, which take 20.
    const struct {
        const char* File;
        const char* Codifica;
        QString Letto, Scritto, Mancante, Lungo;
    } casi[] = {
        {"russa.dbf", "cp1251", "Раздел", "Поле №5", "São", "Ёлка-палка!!!"},
        {"unicode.dbf", "utf-8", "Łódź", "São 王家", {}, "ÀÈÌÒÙàèìòù"},
        {"greca.dbf", "cp737", "Αγρός", "Χωράφι 2", "São", "ΑΒΓΔΕΖΗΘΙΚΛΜΝ"},
    };
    for (const auto& caso : casi) {
        const QString percorso = cartella.Percorso(caso.File);
        ASSERT_TRUE(tabella.Apri(percorso));
        EXPECT_EQ(tabella.Testo(0, "NOME"), caso.Letto) << caso.File;
        if (tabella.Campi().size() > 1) // a field's name is in the page too
            EXPECT_EQ(tabella.Testo(0, "ПОЛЕ"), "7");
        // Read in pieces, as on the threads of a team, in the same page.
        QString aPezzi;
        // With a single record there is a single piece, so aPezzi is written once and needs no
        // guard against other threads.
        EXPECT_TRUE(Tabella::LeggiAPezzi(
            percorso, {.Prepara = [](const Tabella&, int) {},
                       .Leggi = [&](const Tabella& pezzo, int da, int) { aPezzi = pezzo.Testo(da, "NOME"); }}));
        EXPECT_EQ(aPezzi, caso.Letto);
        EXPECT_TRUE(tabella.Modifica([&] { tabella.ScriviTesto(0, "NOME", caso.Scritto); }));
        // A letter that the page lacks, or a text of more bytes than the field, changes nothing and says why.
        for (const QString& rifiutato : {caso.Mancante, caso.Lungo}) {
            if (rifiutato.isEmpty())
                continue; // UTF-8 has every letter
            const Esito esito = tabella.Modifica([&] { tabella.ScriviTesto(0, "NOME", rifiutato); });
            EXPECT_FALSE(esito) << rifiutato.toStdString();
            // The reason repeats the text when a letter is missing from the page, and gives the
            // width of 12 when the text is too long.
            EXPECT_TRUE(esito.Motivo().contains(rifiutato == caso.Mancante ? rifiutato : "12"))
                << esito.Motivo().toStdString();
        }
        EXPECT_EQ(tabella.Testo(0, "NOME"), caso.Scritto);
        // The encoding is passed to dbfread outright, so that the check does not rest on how
        // dbfread itself takes the driver byte or the .cpg.
        EXPECT_EQ(EseguiPython(
                      "import sys, dbfread; print(next(iter(dbfread.DBF(sys.argv[1], encoding=sys.argv[2])))['NOME'])",
                      {percorso, caso.Codifica}),
                  caso.Scritto);
    }
    // The program's own tables stay in Windows-1252, and refuse what it lacks in the same way.
    ASSERT_TRUE(tabella.Apri(file));
    const Esito esito = tabella.Modifica([&] { tabella.ScriviTesto(0, "NOME", "王家"); });
    EXPECT_TRUE(esito.Motivo().contains("王")) << esito.Motivo().toStdString();
    EXPECT_EQ(NomiPerDbfread(), "a b c");
    // A letter pasted as its base and its accent is the one letter that the page holds.
    ASSERT_TRUE(tabella.Modifica([&] { tabella.ScriviTesto(0, "NOME", QString::fromUtf16(u"Sa\u0303o")); }));
    EXPECT_EQ(NomiPerDbfread(), "São b c");
    // A .cpg that names a page unknown here, beside a driver byte that names none, leaves the letters unknown.
    TabellaEstranea(R"(
scrivi('ucraina.dbf', 3, 0, [(b'NOME', b'C', 12, 0)], ['Поле'.encode('cp1125').ljust(12)])
open('ucraina.cpg', 'w').write('CP1125')
)",
                    cartella.Percorso());
    EXPECT_EQ(tabella.Apri(cartella.Percorso("ucraina.dbf")).Motivo(),
              "Il file ucraina.cpg nomina la codifica CP1125, che il programma non conosce: le lettere della tabella "
              "ucraina.dbf non si possono leggere");
}

TEST_F(TabellaTest, MemoCurrencyAndDateTimeFieldsShowTheirValues)
{
    // dBASE IV with a .dbt of blocks that tell their length; Visual FoxPro with a .fpt and binary references.
    TabellaEstranea(R"(
def blocchi(testa, corpi, lunghezza):
    return testa.ljust(lunghezza, b'\0') + b''.join(c.ljust(lunghezza, b'\0') for c in corpi)
scrivi('quattro.dbf', 0x8B, 0x57, [(b'NOME', b'C', 10, 0), (b'NOTE', b'M', 10, 0)],
       [b'Vigna'.ljust(10) + b'1'.rjust(10), b'Prato'.ljust(10) + b' ' * 10])
note = 'Filari a nord, potatura in marzo'.encode('cp1252')
open('quattro.dbt', 'wb').write(blocchi(struct.pack('<I16xH', 2, 512), [b'\xff\xff\x08\x00' + struct.pack('<I', len(note)) + note], 512))
campi = [(b'NOME', b'C', 10, 0), (b'NOTE', b'M', 4, 0), (b'COSTO', b'Y', 8, 4), (b'QUANDO', b'T', 8, 0), (b'FOTO', b'G', 4, 0)]
riga = b'Mela'.ljust(10) + struct.pack('<iqiii', 8, -123456, 2460311, 13 * 3600000 + 45 * 60000, 9)
scrivi('volpe.dbf', 0x30, 0x03, campi, [riga], coda=b'\0' * 263)
foto = bytes(range(20))
open('volpe.fpt', 'wb').write(blocchi(struct.pack('>I2xH', 12, 64), [b'', b'', b'', b'', b'', b'', b'', struct.pack('>II', 1, 5) + b'Dolce', struct.pack('>II', 0, len(foto)) + foto], 64))
# dBASE IV's own: a length that counts the block's header and the fill of 0x1F that follows the text.
riempita = b'First memo\r\nseconda riga'
scrivi('riempita.dbf', 0x8B, 0x57, [(b'NOTE', b'M', 10, 0)], [b'1'.rjust(10)])
open('riempita.dbt', 'wb').write(blocchi(struct.pack('<I16xH', 2, 512), [b'\xff\xff\x08\x00' + struct.pack('<I', 512) + riempita.ljust(504, b'\x1f')], 512))
scrivi('senza.dbf', 0x83, 0x03, [(b'NOTE', b'M', 10, 0)], [b'1'.rjust(10)])
scrivi('corto.dbf', 0x83, 0x03, [(b'NOTE', b'M', 10, 0)], [b'1'.rjust(10), b'3'.rjust(10)])
open('corto.dbt', 'wb').write(blocchi(struct.pack('<I', 4), [b'Intero\x1a\x1a', b'Troncato a met'], 512)[:1024 + 14])
scrivi('mozzo.dbf', 0xF5, 0x03, [(b'NOTE', b'M', 10, 0)], [b'8'.rjust(10)])
open('mozzo.fpt', 'wb').write(blocchi(struct.pack('>I2xH', 9, 64), [b''] * 7, 64) + struct.pack('>II', 1, 40) + b'Dolce')
)",
                    cartella.Percorso());
    // The reference 1 leads to byte 512, one block after the header. This memo's length counts its
    // text alone, without the 8 bytes that precede it.
    ASSERT_TRUE(tabella.Apri(cartella.Percorso("quattro.dbf")));
    EXPECT_EQ(tabella.Testo(0, "NOTE"), "Filari a nord, potatura in marzo");
    // A reading in pieces gives the memos too.
    QStringList note;
    EXPECT_TRUE(Tabella::LeggiAPezzi(tabella.Percorso(), {.Prepara = [](const Tabella&, int) {},
                                                          .Leggi =
                                                              [&](const Tabella& pezzo, int da, int a) {
                                                                  for (int record = da; record < a; ++record)
                                                                      note << pezzo.Testo(record, "NOTE");
                                                              }}));
    EXPECT_THAT(note, testing::ElementsAre("Filari a nord, potatura in marzo", ""));
    // Ten blanks in place of a block number mean no memo, not a fault in the memo file.
    EXPECT_EQ(tabella.Testo(1, "NOTE"), "");
    EXPECT_FALSE(tabella.Campi()[1].Modificabile());
    EXPECT_TRUE(tabella.Modifica([&] { tabella.ScriviTesto(1, "NOME", "Frutteto"); }));
    EXPECT_EQ(EseguiPython("import sys, dbfread; print([(r['NOME'], r['NOTE']) for r in dbfread.DBF(sys.argv[1])])",
                           {tabella.Percorso()}),
              "[('Vigna', 'Filari a nord, potatura in marzo'), ('Frutteto', None)]");

    // The text ends where its fill begins, as other readers take it.
    ASSERT_TRUE(tabella.Apri(cartella.Percorso("riempita.dbf")));
    // Here the length is 512 and counts the 8 bytes before the text, so 504 remain, of which
    // everything from the first 0x1F on is fill.
    EXPECT_EQ(tabella.Testo(0, "NOTE"), "First memo\r\nseconda riga");
    EXPECT_EQ(tabella.MemoIncompleto(), "");
    EXPECT_EQ(EseguiPython("import sys, dbfread; print(repr(next(iter(dbfread.DBF(sys.argv[1])))['NOTE']))",
                           {tabella.Percorso()}),
              "'First memo\\r\\nseconda riga'");

    ASSERT_TRUE(tabella.Apri(cartella.Percorso("volpe.dbf")));
    QStringList testi;
    for (int campo = 0; campo < 5; ++campo)
        testi.append(tabella.Testo(0, campo));
    // The record holds whole numbers: block 8, which is byte 8 * 64 = 512 of the .fpt; -123456 in
    // ten-thousandths; day 2460311 of the Julian count with the milliseconds of 13:45; and block
    // 9, whose type 0 marks 20 bytes that are not text.
    EXPECT_THAT(testi,
                testing::ElementsAre("Mela", "Dolce", "-12.3456", "01-01-2024 13:45:00", "(dati binari, 20 byte)"));
    EXPECT_EQ(tabella.Reale(0, "COSTO"), -12.3456);
    // The time may be given without seconds, which are then written as zero. The memo's binary
    // reference is left alone, so dbfread still finds Dolce.
    EXPECT_TRUE(tabella.Modifica([&] {
        tabella.ScriviTesto(0, "COSTO", "1500.25");
        tabella.ScriviTesto(0, "QUANDO", "01-03-2024 07:05");
    }));
    EXPECT_FALSE(tabella.Modifica([&] { tabella.ScriviTesto(0, "QUANDO", "31-02-2024"); }));
    EXPECT_EQ(EseguiPython("import sys, dbfread; r = next(iter(dbfread.DBF(sys.argv[1]))); "
                           "print(r['NOTE'], r['COSTO'], r['QUANDO'])",
                           {tabella.Percorso()}),
              "Dolce 1500.25 2024-03-01 07:05:00");

    // A memo file that is not there is named; its fields stay empty and the rest reads.
    ASSERT_TRUE(tabella.Apri(cartella.Percorso("senza.dbf")));
    // The table opens all the same; what is wrong with the memo file is told apart from the
    // outcome of Apri.
    EXPECT_EQ(tabella.MemoMancante(), cartella.Percorso("senza.dbt"));
    EXPECT_EQ(tabella.Testo(0, "NOTE"), "");
    // One that is a pipe is named with the reason, without waiting on it.
    ASSERT_EQ(mkfifo(QFile::encodeName(cartella.Percorso("senza.dbt")).constData(), 0600), 0);
    ASSERT_TRUE(tabella.Apri(cartella.Percorso("senza.dbf")));
    EXPECT_EQ(tabella.MemoIlleggibile(), ErroreNonNormale(cartella.Percorso("senza.dbt")).Motivo());
    EXPECT_EQ(tabella.MemoMancante(), "");
    EXPECT_EQ(tabella.Testo(0, "NOTE"), "");

    // One cut short is named too, whether it lost a memo's block or the end of one; a whole one is not.
    for (const char* intera : {"quattro.dbf", "volpe.dbf"}) {
        ASSERT_TRUE(tabella.Apri(cartella.Percorso(intera)));
        EXPECT_EQ(tabella.MemoIncompleto(), "") << intera;
    }
    // corto.dbt ends 14 bytes into block 2, while its second record refers to block 3. In
    // mozzo.fpt the memo declares 40 bytes and just 5 follow.
    for (const char* tronca : {"corto", "mozzo"}) {
        ASSERT_TRUE(tabella.Apri(cartella.Percorso(QString(tronca) + ".dbf")));
        EXPECT_TRUE(tabella.MemoIncompleto().endsWith(QString(tronca) + (tronca[0] == 'c' ? ".dbt" : ".fpt")))
            << tabella.MemoIncompleto().toStdString();
    }
    // The table still open is mozzo, the last of the loop: what remains of a cut memo is given,
    // besides the warning.
    EXPECT_EQ(tabella.Testo(0, "NOTE"), "Dolce");
}

TEST_F(TabellaTest, MemosAtTheEdgesOfTheirBlocksReadAsOtherReadersTakeThem)
{
    // A memo that fills its block to the last byte, one with no end mark, and a block past the end of the file, in
    // both layouts: what dbfread reads, and no byte of the next memo.
    TabellaEstranea(R"(
def blocchi(testa, corpi, lunghezza):
    return testa.ljust(lunghezza, b'\0') + b''.join(c.ljust(lunghezza, b'\0') for c in corpi)
pieno = b'A' * 504
quarto = lambda corpo, lunghezza: b'\xff\xff\x08\x00' + struct.pack('<I', lunghezza) + corpo
righe = [n.rjust(10) for n in (b'1', b'2', b'3')]
scrivi('fuori.dbf', 0x8B, 0x57, [(b'NOTE', b'M', 10, 0)], [b'99'.rjust(10)])
scrivi('orlo4.dbf', 0x8B, 0x57, [(b'NOTE', b'M', 10, 0)], righe)
open('orlo4.dbt', 'wb').write(blocchi(struct.pack('<I16xH', 4, 512), [quarto(pieno, 512), quarto(b'Secondo', 15), quarto(b'Terzo', 5)], 512))
open('fuori.dbt', 'wb').write(open('orlo4.dbt', 'rb').read())
scrivi('orlo3.dbf', 0x83, 0x03, [(b'NOTE', b'M', 10, 0)], righe)
open('orlo3.dbt', 'wb').write(blocchi(struct.pack('<I', 4), [b'B' * 512, b'\x1a\x1aSecondo\x1a\x1a'], 512) + b'Terzo senza fine')
)",
                    cartella.Percorso());
    // Reads the notes of whichever table is open when it is called, so it serves all three below.
    const auto letti = [&] {
        QStringList testi;
        for (int riga = 0; riga < tabella.NumeroRecord(); ++riga)
            testi << tabella.Testo(riga, "NOTE");
        return testi;
    };
    // dBASE IV writes a length that counts the block's header: the text that fills its block ends there, where
    // dbfread runs on into the next memo's header.
    ASSERT_TRUE(tabella.Apri(cartella.Percorso("orlo4.dbf")));
    // The first two lengths count the 8 bytes before the text, 504 + 8 and 7 + 8, and the third,
    // 5, does not: both ways of counting must give the whole text.
    EXPECT_THAT(letti(), testing::ElementsAre(QString(504, u'A'), "Secondo", "Terzo"));
    EXPECT_EQ(tabella.MemoIncompleto(), "");
    ASSERT_TRUE(tabella.Apri(cartella.Percorso("orlo3.dbf")));
    // The first memo fills its block and its end mark is the first thing in block 2, so the second
    // record, which refers to that block, reads as empty. The third runs to the end of the file
    // with no mark, which is why the file is reported as incomplete.
    EXPECT_EQ(letti().join(' '), EseguiPython("import sys, dbfread; print(' '.join(r['NOTE'] for r in "
                                              "dbfread.DBF(sys.argv[1])))",
                                              {tabella.Percorso()}));
    EXPECT_TRUE(tabella.MemoIncompleto().endsWith("orlo3.dbt")) << tabella.MemoIncompleto().toStdString();
    ASSERT_TRUE(tabella.Apri(cartella.Percorso("fuori.dbf")));
    // Block 99 would begin at byte 50688 of a file of four blocks, 2048 bytes: the note is empty
    // and the file is named.
    EXPECT_THAT(letti(), testing::ElementsAre(""));
    EXPECT_TRUE(tabella.MemoIncompleto().endsWith("fuori.dbt")) << tabella.MemoIncompleto().toStdString();
}

TEST(TabellaNumeri, DecimalsAreSpelledAsTheStandardLibrarySpellsThem)
{
    // Correct rounding of the binary value, ties to even, no sign on a zero: what the files already hold.
    const auto atteso = [](double valore, int decimali, int larghezza) {
        char cifre[64];
        std::string testo(cifre, std::to_chars(cifre, std::end(cifre), valore, std::chars_format::fixed, decimali).ptr);
        // Drops the minus when nothing but zeros is left after rounding: -0.0004 gives "0.000"
        // with three decimals but keeps its sign with four, "-0.0004".
        if (testo.front() == '-' && testo.find_first_not_of("-0.") == std::string::npos)
            testo.erase(0, 1);
        // The width must be at least that of the text, or the unsigned difference would wrap
        // around. Below 1e15 with 12 decimals the longest is 29 characters: the sign, 15 digits,
        // the point and 12 more.
        return std::string(larghezza - testo.size(), ' ') + testo;
    };
    std::vector<double> valori = {0,
                                  -0.0,
                                  0.5,
                                  1.5,
                                  2.5,
                                  -2.5,
                                  0.125,
                                  -0.125,
                                  0.0005,
                                  1e-300,
                                  -1e-20,
                                  4.35,
                                  5000000.125,
                                  999999.9995,
                                  0x1p52,
                                  123456789.987654321,
                                  -0.0004,
                                  0.00049,
                                  1e14,
                                  -7.0625,
                                  0.3,
                                  1.0 / 3,
                                  5e-10,
                                  0.9999999995,
                                  std::numeric_limits<double>::denorm_min(),
                                  -0x1p-1022,
                                  0x1p49 + 0.5,
                                  -(0x1p48 - 0.25)};
    // A fixed seed, so that a value that fails comes back at the next run.
    std::mt19937_64 caso(7);
    for (int i = 0; i < 20000; ++i) {
        // Powers from -10 to 13 times a factor of up to 2000: the values run from tiny ones to
        // some beyond 1e15, which the loops below pass over.
        const double scala = std::pow(10.0, static_cast<int>(caso() % 24) - 10);
        const double valore = static_cast<double>(caso() % 2000001) / 1000 * scala * (caso() % 2 ? 1 : -1);
        valori.push_back(valore);
        // A multiple of 1/1024 is exact in binary and ends in a decimal 5, so cutting it just
        // before that digit is a true tie: 0.125 to two decimals must give 0.12.
        valori.push_back(std::round(valore * 1024) / 1024); // many exact ties
    }

    CartellaDiProva cartella;
    const QString file = cartella.Percorso("numeri.dbf");
    constexpr int Larghezza = 30;
    std::vector<Campo> campi;
    // One field for each number of decimals from 0 to 12, so the field's index is also its
    // decimals, and a single record tries a value in all of them.
    for (int decimali = 0; decimali <= 12; ++decimali)
        campi.push_back({"D" + QString::number(decimali), 'N', Larghezza, decimali});
    ASSERT_TRUE(Tabella::Crea(file, campi));
    Tabella tabella;
    ASSERT_TRUE(tabella.Apri(file));
    ASSERT_TRUE(tabella.Modifica([&] {
        for (const double valore : valori) {
            // A record is added even for a value too large to be written, so that record numbers
            // and places in valori stay in step.
            const int record = tabella.Aggiungi();
            for (int decimali = 0; decimali < std::ssize(campi); ++decimali)
                if (std::abs(valore) < 1e15)
                    tabella.ScriviReale(record, decimali, valore);
        }
    }));
    for (int record = 0; record < std::ssize(valori); ++record) {
        const std::string_view grezzo = tabella.Grezzo(record);
        // The 1 skips the deletion flag, and the fields follow it 30 bytes apart. The limit must
        // be the same as in the writing above, since the larger values have blank fields.
        for (int decimali = 0; decimali < std::ssize(campi) && std::abs(valori[record]) < 1e15; ++decimali)
            ASSERT_EQ(grezzo.substr(1 + decimali * Larghezza, Larghezza), atteso(valori[record], decimali, Larghezza))
                << valori[record] << " with " << decimali << " decimals";
    }
}

} // namespace
} // namespace korvine
