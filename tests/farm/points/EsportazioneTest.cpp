/*
 * Checks that job points written to text files come back unchanged, and that whatever a format
 * cannot hold is either reported or refused. Quoting and splitting of delimited fields are tested
 * first on plain strings. The fixture then runs the round trip: points go into the current job,
 * are exported from its table, imported into a second job, and read there by a separate Python
 * process. A successful export returns a notice, empty when there is nothing to report.
 * Reimporting changes the current job, so checks on the source job must come before it.
 */
#include "farm/points/Esportazione.h"

#include "cad/core/Programma.h"
#include "farm/jobs/CampiQuota.h"
#include "farm/points/import/Importatori.h"
#include "platform/CampiDelimitati.h"
#include "platform/Codifica.h"
#include "platform/File.h"
#include "platform/Percorsi.h"
#include "support/Ambiente.h"
#include "support/ProvaLavoro.h"

#include <QProcess>

namespace korvine {
namespace {

// The names carry a comma, a semicolon and quotes, and one note a tab. None holds "|" or a line
// break, so the handheld export can take them all without a notice.
const std::vector<PuntoLavoro> Nominati = {
    {.Nome = "F3,12", .Posizione = {500110.25, 5000210.5, 101.5}, .Nota = "vite, filare 3"},
    {.Nome = "B;7", .Posizione = {500120, 5000220, 102}},
    {.Nome = "\"C\"", .Posizione = {500130, 5000230, 103}, .Nota = "pozzo \"vecchio\""},
    {.Nome = "D", .Posizione = {500140, 5000240, 104}, .Nota = "pozzo\tnuovo"},
};

class EsportazionePunti : public ProvaLavoro {
protected:
    EsportazionePunti() { Esigi(CreaCartella(Programma.CartellaTmp)); }

    static Risultato<QString> Esporta(FormatoEsportazione formato, const QString& file)
    {
        // The path follows the current job, so this exports whichever job is current at the time
        // of the call.
        Tabella punti;
        Esigi(punti.Apri(FileLavoro(FileDi::Punti)));
        return EsportaPunti(punti, file, {.Formato = formato, .Generici = true});
    }

    /// Imports the file into a job of its own, and gives each of its points as dbfread reads it.
    static QString Reimporta(int modo, const QString& file)
    {
        // The new job stays current after the return. The mode must suit the file: callers pass 32
        // for the plain format and 150 for the handheld one.
        UsaNuovoLavoro("RITORNO");
        Tabella punti;
        Esigi(punti.Apri(FileLavoro(FileDi::Punti)));
        OpzioniImportazione opzioni{.Modo = modo, .Cartella = CartellaDelFile(file), .NomeFile = NomeDelFile(file)};
        opzioni.Destinazione.CancellaDati = true;
        EXPECT_TRUE(ImportaPunti(punti, opzioni));
        // Closed first, so that the Python process reads a table no longer open here.
        punti.Chiudi();
        // The %.3f needs a number: dbfread gives None for a blank numeric field, which would make
        // the script fail rather than print a gap.
        return EseguiPython("import sys, dbfread\n"
                            "for r in dbfread.DBF(sys.argv[1], encoding='cp1252'):\n"
                            "    print('%s/%.3f/%.3f/%.3f/%s' % (r['NUM'].strip(), r['EST'], r['NORD'], r['QUOTA1'],\n"
                            "                                    r['NOTA1'].strip()))",
                            {FileLavoro(FileDi::Punti)});
    }

    static QString Attesi(bool conNote)
    {
        // Builds the same line layout as the script in Reimporta, so the two must change together.
        // Without notes a line still ends in its slash, as in "D/500140.000/5000240.000/104.000/".
        QStringList righe;
        for (const PuntoLavoro& punto : Nominati)
            righe << Format("%s/%.3f/%.3f/%.3f/%s", punto.Nome, punto.Posizione.X, punto.Posizione.Y, punto.Posizione.Z,
                            conNote ? QString(punto.Nota).replace(u'\t', u' ') : QString());
        return righe.join(u'\n');
    }
};

TEST(CampiDelimitati, AFieldThatHoldsTheSeparatorOrAQuoteIsQuotedAndSplitBack)
{
    // The second field, "2", shows that splitting resumes at the right separator, and that an
    // empty first field still counts as one.
    for (const QString& campo : {"A", "F3,12", "\"C\"", "a\"b", "", " x "}) {
        const QString riga = CampoTraVirgolette(campo, u",") + "," + CampoTraVirgolette("2", u",");
        EXPECT_EQ(DividiCampiDelimitati(riga, u','), (QStringList{campo, "2"})) << riga.toStdString();
    }
    EXPECT_EQ(CampoTraVirgolette("F3,12", u","), "\"F3,12\"");
    // The quote after 5 is ordinary text because the field did not start with one. Blanks before
    // an opening quote are dropped, the one after the closing quote is kept, and the final comma
    // yields an empty last field.
    EXPECT_EQ(DividiCampiDelimitati(u"5\",  \"a,b\" ,", u','), (QStringList{"5\"", "a,b ", ""}));
}

// A quoted line break joins the lines of its record; a quote inside a field, or doubled, opens nothing; one that
// never closes, as in a file cut short, names the line where it opened.
TEST(CampiDelimitati, ALineBreakInAQuotedFieldKeepsItsRecordWhole)
{
    const std::vector<RecordDelimitato> record =
        RecordDelimitati({"1,\"riga", "spezzata\",2", "2,5\",\"\"\"x\"\"\"", " \"a", "\"\"b\"", "3"}, u',');
    ASSERT_EQ(record.size(), 4u);
    EXPECT_EQ(record[0].Testo, "1,\"riga\nspezzata\",2");
    EXPECT_EQ(DividiCampiDelimitati(record[0].Testo, u','), (QStringList{"1", "riga\nspezzata", "2"}));
    // Riga counts from zero: the first record took strings 0 and 1, so the second starts at 2. The
    // third takes 3 and 4, which puts the last at 5.
    EXPECT_EQ(record[1].Riga, 2);
    EXPECT_EQ(record[2].Testo, " \"a\n\"\"b\"");
    EXPECT_EQ(DividiCampiDelimitati(record[2].Testo, u','), QStringList{"a\n\"b"});
    EXPECT_EQ((std::pair{record[3].Testo, record[3].Riga}), (std::pair{QString("3"), 5}));
    try {
        // The quote opens in the second string and the search runs to the end of the input. The
        // message counts lines from one, so it says 2 where Riga would hold 1.
        RecordDelimitati({"1,2", "2,\"Pozo, nor", "", "3,4"}, u',');
        ADD_FAILURE();
    } catch (const Errore& errore) {
        EXPECT_EQ(errore.Motivo(), "Riga 2: le virgolette aperte non si chiudono");
    }
}

TEST_F(EsportazionePunti, APlainFileQuotesTheNamesThatGdalAndTheImportReadBack)
{
    AggiungiPunti(Nominati);
    const QString file = Programma.CartellaTmp + "punti.txt";
    ASSERT_EQ(*Esporta(FormatoEsportazione::ConNome, file), "");
    // HEADERS=NO makes GDAL treat the first point as data. Its CSV output then begins with a row
    // of generated field names, which the [1:] skips.
    EXPECT_EQ(
        EseguiPython("import subprocess, sys\n"
                     "out = subprocess.check_output(['ogr2ogr', '-f', 'CSV', '/vsistdout/', 'CSV:' + sys.argv[1],\n"
                     "                               '-oo', 'HEADERS=NO'], text=True)\n"
                     "import csv, io\n"
                     "for r in list(csv.reader(io.StringIO(out)))[1:]:\n"
                     "    print('|'.join(r))",
                     {file}),
        "F3,12|500110.250|5000210.500|101.5\nB;7|500120.000|5000220.000|102\n\"C\"|500130.000|5000230.000|"
        "103\nD|500140.000|5000240.000|104");
    // The plain file's lines end at the height, so the notes are expected back empty.
    EXPECT_EQ(Reimporta(32, file), Attesi(false));
}

TEST_F(EsportazionePunti, TheHandheldFileKeepsNamesAndRefusesOneWithItsSeparator)
{
    AggiungiPunti(Nominati);
    const QString file = Programma.CartellaTmp + "punti.vgp";
    ASSERT_EQ(*Esporta(FormatoEsportazione::Palmare, file), "");
    // The file keeps the tab, which the job's one-line notes then take as a blank.
    EXPECT_TRUE(LeggiRighe(file)->contains("2|D|500140.000|5000240.000|104|0|pozzo\tnuovo|"));
    EXPECT_EQ(Reimporta(150, file), Attesi(true));

    // A note loses the separator and its line breaks, and says so; a name with either is refused before any write.
    UsaNuovoLavoro("DIVISI");
    // The pair \r\n counts as one break: it becomes a single blank, and a single ↵ in the notice.
    AggiungiPunti({{.Nome = "P1", .Posizione = {500100, 5000200, 100}, .Nota = "a|b\r\nc"}});
    const QString diviso = Programma.CartellaTmp + "divisi.vgp";
    EXPECT_EQ(*Esporta(FormatoEsportazione::Palmare, diviso),
              "1 note contenevano il separatore \"|\" o un ritorno a capo, che il file non può tenere: sono diventati "
              "spazi (per esempio a|b↵c è diventata a b c)");
    EXPECT_TRUE(LeggiRighe(diviso)->contains("2|P1|500100.000|5000200.000|100|0|a b c|"));
    // The reason is matched only up to "A", the part these names share. In the first round P1 is
    // still in the job, so a valid point beside the bad one must not leave a partial file either.
    for (const auto& [nome, formato] : {std::pair{"A|9", FormatoEsportazione::Palmare},
                                        {"A\n9", FormatoEsportazione::Palmare},
                                        {"A\r9", FormatoEsportazione::ConNome}}) {
        AggiungiPunti({{.Nome = nome, .Posizione = {500150, 5000250, 105}}});
        const QString rifiutato = Programma.CartellaTmp + "rifiutato.txt";
        const Risultato<QString> esito = Esporta(formato, rifiutato);
        ASSERT_FALSE(esito);
        EXPECT_TRUE(esito.Motivo().contains("Il nome del punto A")) << esito.Motivo().toStdString();
        EXPECT_FALSE(EsisteFile(rifiutato));
        // Empties the job, or the name refused in this round would also cause the refusal in the
        // next.
        Esigi(PuntiDelLavoro().Riscrivi(std::vector<PuntoLavoro>{}));
    }
}

// A second height moved each note into the code's field, and the import read the notes back as "0".
TEST_F(EsportazionePunti, AJobWithTwoHeightsComesBackWithItsNotesAndSaysWhatTheFileCannotHold)
{
    Tabella tabella;
    Esigi(tabella.Apri(FileLavoro(FileDi::Punti)));
    // The second height's field must exist before S2 is added, since S2 carries a value and a note
    // for it.
    ASSERT_TRUE(AggiungiCampoQuota(tabella, Lavoro.LavoroCorrente));
    tabella.Chiudi();
    PuntoLavoro secondo{.Nome = "S2", .Posizione = {321500.5, 5812700.25, 98.5}, .Nota = "ceppo"};
    secondo.ImpostaQuota(2, 97.25);
    secondo.ImpostaNota(2, "dopo la potatura");
    AggiungiPunti({{.Nome = "S1", .Posizione = {321400, 5812600, 99}, .Nota = "palo"}, secondo});
    const QString file = Programma.CartellaTmp + "due.vgp";
    // The count is of points, not of lost values: S2 loses both a height and a note but counts
    // once, and S1, with nothing in the second height, is left out.
    EXPECT_EQ(*Esporta(FormatoEsportazione::Palmare, file),
              "1 punti hanno altre quote o le loro note, che il file VXGPS / Korvine CE non può tenere: ne è stata "
              "scritta solo la prima quota con la sua nota (per esempio il punto S2)");
    // The note stays in the seventh field, right after the 0, whatever further heights the table
    // has.
    EXPECT_TRUE(LeggiRighe(file)->contains("2|S2|321500.500|5812700.250|98.5|0|ceppo|"));
    EXPECT_EQ(Reimporta(150, file), "S1/321400.000/5812600.000/99.000/palo\nS2/321500.500/5812700.250/98.500/ceppo");
}

TEST_F(EsportazionePunti, AnUnknownHeightIsLeftEmptyAndComesBackUnknown)
{
    // Written as 0, it came back as a height of 0 beside the surveyed ones.
    AggiungiPunti({{.Nome = "E", .Posizione = {500150, 5000250, QuotaMancante}, .Nota = "pozzo"}});
    const QString piano = Programma.CartellaTmp + "ignoti.txt", palmare = Programma.CartellaTmp + "ignoti.vgp";
    ASSERT_TRUE(Esporta(FormatoEsportazione::ConNome, piano));
    // The last comma stays, so the line keeps its four fields with the height empty.
    EXPECT_EQ(*LeggiRighe(piano), QStringList{"E,500150.000,5000250.000,"});
    ASSERT_TRUE(Esporta(FormatoEsportazione::Palmare, palmare));
    EXPECT_TRUE(LeggiRighe(palmare)->contains("2|E|500150.000|5000250.000||0|pozzo|"));
    // The empty height returns as 999999.999, the number the table holds for an unknown one, and
    // not as 0.
    EXPECT_EQ(Reimporta(150, palmare), "E/500150.000/5000250.000/999999.999/pozzo");
}

TEST_F(EsportazionePunti, ALetterThatWindows1252LacksIsWrittenInUtf8)
{
    // A job whose table is in Windows-1250, by its language driver byte.
    QByteArray tabella = *LeggiFile(FileLavoro(FileDi::Punti));
    // Set before the points are added, so their names are stored in that code page. It has Ř and
    // Ł, which Windows-1252 lacks, so the names are still whole when the export reads them.
    tabella[29] = char(0xC8);
    Esigi(ScriviFile(FileLavoro(FileDi::Punti), tabella));
    AggiungiPunti({{.Nome = "Řež", .Posizione = {500100, 5000200, 100}}, {.Nome = "Łódź", .Posizione = {1, 2, 3}}});
    const QString file = Programma.CartellaTmp + "punti.txt";
    ASSERT_TRUE(Esporta(FormatoEsportazione::ConNome, file));
    const QByteArray byte = *LeggiFile(file);
    // The byte order mark tells a reader that the file is UTF-8. DecodificaTesto uses it up, as
    // the decoded text starts directly with the first name.
    EXPECT_TRUE(byte.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(DecodificaTesto(byte), "Řež,500100.000,5000200.000,100\r\nŁódź,1.000,2.000,3\r\n");
}

} // namespace
} // namespace korvine
