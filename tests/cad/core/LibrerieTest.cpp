/*
 * Loads library files from a test folder into the drawing's tables and checks what was added, what
 * the user was told and whether the database revision moved. A load either adds its definitions or
 * reports an error and returns false. The tests also cover where a bare name is looked up, a file
 * rewritten between two loads, and the libraries that ship with the program, including a font cut
 * at many different bytes.
 */
#include "cad/core/Librerie.h"

#include "cad/core/LetturaLibrerie.h"
#include "cad/core/Programma.h"
#include "cad/core/Tabelle.h"
#include "platform/Codifica.h"
#include "platform/File.h"
#include "support/ProvaDisegno.h"

namespace korvine {
namespace {

using Librerie = ProvaDisegno;

TEST_F(Librerie, KeepsTheFirstDefinitionOfALinetype)
{
    Elenco<InfoTipoLinea> elenco;
    elenco.Aggiungi(TipoLineaContinua());
    // Names match regardless of case, so continua meets the entry already in the list and SIEPE
    // meets Siepe; both later definitions are dropped and two entries remain. The trailing 0x1A,
    // the old end-of-text mark, must not count as an element.
    const QString file = cartella.Scrivi("a.lin", "*continua\nA,1,-1\n*Siepe\nA,2,-1\n*SIEPE\nA,3,-1\n\x1a");

    EXPECT_TRUE(CaricaFileTipiLinea(file, elenco));
    ASSERT_EQ(elenco.Conta(), 2);
    EXPECT_EQ(elenco[0].Elementi, TipoLineaContinua().Elementi);
    EXPECT_EQ(elenco[1].Elementi[0].Lunghezza, 2);
    EXPECT_EQ(utente.UltimaRiga(), "Caricamento file tipolinea: " + file + " ... Ok");
}

TEST_F(Librerie, ABadFileChangesNothing)
{
    // Each file opens with a good definition and fails on the second. An unchanged revision shows
    // that the good one was not added either.
    const Revisione prima = RevisioneDatabase;
    EXPECT_FALSE(CaricaFileTipiLinea(cartella.Scrivi("a.lin", "*A\nA,1\n*B\nA,due"), Database.ListaTipiLinea));
    EXPECT_FALSE(CaricaFileTratteggi(cartella.Scrivi("a.pat", "*A\n0,0,0,0,1\n*B\n0,due")));
    EXPECT_FALSE(CaricaFileFonte(cartella.Scrivi("a.fnt", "*0\n9\n*65\n010,0\n*66\ndue")));
    EXPECT_EQ(RevisioneDatabase, prima);
    for (const QString& riga : utente.Righe.last(3))
        EXPECT_TRUE(riga.endsWith(" ... Errore (\"due\" non e' un numero valido)")) << qPrintable(riga);
}

TEST_F(Librerie, AFontCutShortIsRefusedByTheNameOfItsFile)
{
    const QByteArray intera = *LeggiFile(Programma.CartellaTipi + "TXT.FNT");
    const InfoFonte attesa = LeggiFonte(QString::fromLatin1(intera).split('\n'));
    // A cut in a middle shape and in the last, at every byte: only one between two shapes is whole.
    for (const qsizetype inizio : {intera.size() / 2, intera.size() - 400})
        for (qsizetype taglio = inizio; taglio < inizio + 400 && taglio < intera.size(); ++taglio) {
            const QByteArray parte = intera.left(taglio);
            // What follows the cut, blanks aside, tells where it fell: nothing left, or a new
            // header, means that the shapes before it are whole. Any other rest means a shape was
            // split, and the reader must throw.
            const QByteArray resto = intera.mid(parte.trimmed().size()).trimmed();
            const bool traLeForme = resto.isEmpty() || resto.startsWith('*');
            try {
                const InfoFonte letta = LeggiFonte(QString::fromLatin1(parte).split('\n'));
                EXPECT_TRUE(traLeForme) << taglio;
                // A shape may be absent from the shortened font, but one that is present must
                // equal the complete one.
                for (int codice = 0; codice < 256; ++codice)
                    EXPECT_TRUE(letta.Caratteri[codice].empty() || letta.Caratteri[codice] == attesa.Caratteri[codice])
                        << taglio << ' ' << codice;
            } catch (const Errore& errore) {
                EXPECT_FALSE(traLeForme) << taglio << ' ' << qPrintable(errore.Motivo());
            }
        }

    const Revisione prima = RevisioneDatabase;
    const QString file = cartella.Scrivi("mozza.fnt", intera.left(intera.size() - 30));
    EXPECT_FALSE(CaricaFileFonte(file));
    EXPECT_EQ(RevisioneDatabase, prima);
    EXPECT_EQ(utente.UltimaRiga(),
              "Caricamento fonte: " + file +
                  " ... Errore (Il file finisce dentro la forma *255,61,latin small letter y with diaeresis: è "
                  "troncato, e le forme che la seguono mancano)");
    EXPECT_FALSE(CaricaFileFonte(cartella.Scrivi("vuota.fnt", intera.left(intera.indexOf("\n*", 10)))));
}

TEST_F(Librerie, AMissingLinetypeFileStillGivesTheContinuousOne)
{
    // The list starts empty, so the continuous type at index 0 can only come from the failed load.
    Elenco<InfoTipoLinea> elenco;
    EXPECT_FALSE(CaricaFileTipiLinea("assente.lin", elenco));
    EXPECT_EQ(utente.UltimaRiga(), "File non trovato: \"assente.lin\"");
    EXPECT_EQ(CercaTipoLinea("CONTINUA", elenco), 0);
}

TEST_F(Librerie, FindsABareNameInTheTypesFolderThenInTheProgramFolder)
{
    // The file is found although its case differs from the name asked for. Once Types holds one as
    // well, that one wins.
    cartella.Scrivi("MIO.PAT", "*FUORI");
    ASSERT_TRUE(CaricaFileTratteggi("Mio.pat"));
    EXPECT_EQ(Database.ListaModelliTratteggio.Ultimo().Nome, "FUORI");

    cartella.Scrivi("Types/mio.pat", "*DENTRO");
    ASSERT_TRUE(CaricaFileTratteggi("Mio.pat"));
    EXPECT_EQ(Database.ListaModelliTratteggio.Ultimo().Nome, "DENTRO");
}

TEST_F(Librerie, EachLoadTakesTheFileAsItIsNow)
{
    // Every drawing loads its libraries again, from a parse that is kept while the file stays the same.
    const QString file = cartella.Scrivi("a.pat", "*UNO");
    ASSERT_TRUE(CaricaFileTratteggi(file));
    ASSERT_TRUE(CaricaFileTratteggi(file));
    // UNO and DUE give files of equal length, so comparing sizes alone would miss this change.
    cartella.Scrivi("a.pat", "*DUE");
    ASSERT_TRUE(CaricaFileTratteggi(file));
    cartella.Scrivi("a.pat", "*TRE\n0,due");
    EXPECT_FALSE(CaricaFileTratteggi(file));
    // Counting back from the end leaves aside the patterns the table held before. UNO appears
    // twice because patterns, unlike linetypes, are not merged by name, and the failed load adds
    // nothing.
    const int conta = Database.ListaModelliTratteggio.Conta();
    ASSERT_GE(conta, 3);
    EXPECT_EQ(Database.ListaModelliTratteggio[conta - 3].Nome, "UNO");
    EXPECT_EQ(Database.ListaModelliTratteggio[conta - 2].Nome, "UNO");
    EXPECT_EQ(Database.ListaModelliTratteggio[conta - 1].Nome, "DUE");
}

TEST_F(Librerie, TheShippedOnesAreComplete)
{
    ASSERT_TRUE(CaricaFileTipiLinea("CROCI.LIN", Database.ListaLibreriaTipiLinea));
    EXPECT_GE(Database.ListaTipiLinea.Conta() + Database.ListaLibreriaTipiLinea.Conta(), 14);
    EXPECT_GE(Database.ListaModelliTratteggio.Conta(), 12);
    ASSERT_EQ(CercaFonte(Programma.CartellaTipi + "TXT.FNT"), 0);

    const InfoFonte& fonte = Database.ListaFonti[0];
    // Adds up all moves, pen up or down, to find where the pen stands after the character, which
    // is where the next one begins.
    const auto arrivo = [&](QChar carattere) {
        Punto2D penna;
        for (const InfoTrattoGlifo& tratto : fonte.Caratteri[CodiceAnsi(carattere).value()])
            penna = penna + tratto.Spostamento;
        return penna;
    };
    QString caratteri = "àèéìòùÀÈÉÌÒÙ°";
    for (char16_t codice = 32; codice < 127; ++codice)
        caratteri += QChar(codice);
    // Printable characters must advance to the right and end exactly on the baseline, or text
    // would drift line by line. The line feed instead keeps X and drops by more than the height.
    for (const QChar carattere : caratteri)
        EXPECT_TRUE(arrivo(carattere).X > 0 && arrivo(carattere).Y == 0) << int(carattere.unicode());
    EXPECT_EQ(arrivo(u'\n').X, 0);
    EXPECT_LT(arrivo(u'\n').Y, -fonte.UnitaAltezza);
}

} // namespace
} // namespace korvine
