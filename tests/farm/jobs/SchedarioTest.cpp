/*
 * Checks the job's tables from the typed records down to the bytes on disk: points, segments,
 * triangles, height information and the job list. The same data is read back through Schedario,
 * through the raw Tabella and by Python's dbfread, so an error shared by our own reader and writer
 * still shows. Other tests cover writes that must happen whole or not at all, the names allowed
 * for new jobs, and height fields that are added and removed while the points stay.
 */
#include "farm/jobs/CampiQuota.h"
#include "support/ProvaLavoro.h"

namespace korvine {

using namespace Qt::StringLiterals;
namespace {

using SchedarioTest = ProvaLavoro;
using testing::ElementsAre;

TEST_F(SchedarioTest, DbfreadReadsEveryKindOfTable)
{
    // The fourth decimal of the easting is there to be lost: the field keeps three, and Python
    // reads 500000.123.
    const VerticeLavoro a{"A", {500000.1234, 5000000.5, 12}}, b{"B", {500010, 5000020, -1.25}};
    AggiungiPunti({{.Nome = "1", .Descrizione = "Caffè €", .Posizione = a.Posizione, .Gruppo = GruppoPunto::Limite}});
    ASSERT_TRUE(LineeDelLavoro().Aggiungi({.A = a, .B = b, .Tipo = TipoSegmento::Vincolo}));
    ASSERT_TRUE(TriangoliDelLavoro().Aggiungi({.Vertici = {a, a, b}}));
    ASSERT_TRUE(InfoQuoteDelLavoro().Aggiungi({.CampoQuota = "QUOTA1", .Origine = "DXF"}));
    // The job is found despite the blanks and the lower case.
    ASSERT_TRUE(ModificaSchedaLavoro(" prova ", [](SchedaLavoro& scheda) { scheda.NumeroPassate = 7; }));

    // Unpacking into [record] fails unless the table holds exactly one record. A number left blank
    // reads as None, as COLORE does, and the origin "DXF" comes back as "DX".
    EseguiPython(R"(
import sys, dbfread
def one(name, fields):
    table = dbfread.DBF(sys.argv[1] + name)
    assert len(table.fields) == fields and table.header.dbversion == 3
    [record] = table
    return record
p = one('PROVA.krw', 13)
assert (p['DESCRIZION'], p['EST'], p['QUOTA1'], p['GR']) == ('Caff\xe8 \u20ac', 500000.123, 12, '-'), p
s = one('PROVA.krl', 11)
assert (s['PB'], s['ZB'], s['TPL'], s['QUOTA']) == ('B', -1.25, 'D', 'QUOTA1'), s
assert one('PROVA.krt', 13)['YC'] == 5000020 and one('PROVA.krf', 5)['ORIGINE'] == 'DX'
j = one('KRVWORK.DBW', 48)
assert (j['NOME'], j['NUMPASS'], j['COLORE'], j['QUOTA1']) == ('PROVA', 7, None, 'QUOTA'), j
)",
                 {cartella.Percorso("Data/")});
}

TEST_F(SchedarioTest, FieldsUnknownToTheRecordFollowItThroughAnEdit)
{
    AggiungiPunti({{.Nome = "1"}, {.Nome = "2"}, {.Nome = "3"}});
    Tabella tabella;
    ASSERT_TRUE(tabella.Apri(FileLavoro(FileDi::Punti)));
    // BLOCCO has no member in PuntoLavoro, so a plain rewrite from the list would lose it.
    ASSERT_TRUE(tabella.Modifica([&] { tabella.ScriviTesto(2, "BLOCCO", "nord"); }));

    ASSERT_TRUE(Schedario<PuntoLavoro>(tabella).Modifica([](std::vector<PuntoLavoro>& punti) {
        // The copy brings the third record's "nord" to the first row, even when renamed. The new
        // point put in the third row must not inherit what that row held before.
        punti[0] = punti[2];
        punti[0].Nome = "30";
        punti[2] = {.Nome = "4"};
    }));
    EXPECT_THAT(NomiDeiPunti(), ElementsAre("30", "2", "4"));
    EXPECT_EQ(tabella.Testo(0, "BLOCCO"), "nord");
    EXPECT_EQ(tabella.Testo(2, "BLOCCO"), "");
}

TEST_F(SchedarioTest, OneBadPointStoresNone)
{
    AggiungiPunti({{.Nome = "1"}});
    const QByteArray prima = cartella.Leggi("Data/PROVA.krw");
    // The first point has a coordinate too large for its field; the second has a height for
    // QUOTA2, which this table lacks.
    for (const PuntoLavoro& cattivo : {PuntoLavoro{.Posizione = {1e15, 0, 0}}, PuntoLavoro{.AltreQuote = {{2, 5}}}}) {
        // The good point comes first, so a write that stopped at the bad one would leave "2"
        // behind. The byte comparison at the end would show it.
        const std::vector<PuntoLavoro> punti{{.Nome = "2"}, cattivo};
        EXPECT_TRUE(PuntiDelLavoro().Aggiungi(punti).Motivo().contains("PROVA.krw"));
        EXPECT_FALSE(PuntiDelLavoro().Riscrivi(punti));
    }
    EXPECT_EQ(cartella.Leggi("Data/PROVA.krw"), prima);
}

TEST_F(SchedarioTest, ALargeTableIsWrittenAndReadAsRecordByRecord)
{
    // This many records are written and read by a team of threads, a piece each: neither the table nor the list, nor
    // which failure is told, may show it.
    std::vector<PuntoLavoro> punti;
    // The coordinates step by eighths and quarters, which three decimals hold exactly, so the
    // values read back can be compared without a tolerance.
    for (int i = 0; i < 40000; ++i)
        punti.push_back({.Nome = QString::number(i * 7),
                         .Descrizione = i % 5 ? "PIANTA" : "Caffè",
                         .Posizione = {500000 + i * 0.125, 5000000 - i * 0.25, i % 3 ? 0 : 12.5},
                         .Gruppo = i % 4 ? GruppoPunto::SestoAutomatico : GruppoPunto::Rilevato,
                         .Record = i});
    std::vector<PuntoLavoro> cattivi = punti;
    cattivi[39000].Posizione.X = 3e15;
    // Of the two bad points, the one with the lower index must be reported, whichever thread fails
    // first. A record by record write would have stopped there too.
    cattivi[33000].Posizione.X = 2e15;
    EXPECT_THAT(PuntiDelLavoro().Aggiungi(cattivi).Motivo().toStdString(), testing::HasSubstr("valore 2E15"));
    EXPECT_EQ(PuntiDelLavoro().Conta(), 0);

    AggiungiPunti(punti);
    const std::vector<PuntoLavoro> letti = *PuntiDelLavoro().Leggi();
    Tabella tabella;
    ASSERT_TRUE(tabella.Apri(FileLavoro(FileDi::Punti), Accesso::SolaLettura));
    ASSERT_EQ(letti.size(), punti.size());
    for (int i = 0; i < std::ssize(letti); ++i) {
        // The list read in pieces must match single reads in every member; the next check compares
        // it with what was written.
        ASSERT_EQ(letti[i], *Schedario<PuntoLavoro>(tabella).Leggi(i)) << i;
        ASSERT_EQ(std::tuple(letti[i].Nome, letti[i].Descrizione, letti[i].Posizione, letti[i].Gruppo),
                  std::tuple(punti[i].Nome, punti[i].Descrizione, punti[i].Posizione, punti[i].Gruppo))
            << i;
    }
}

TEST_F(SchedarioTest, AFailedChangeOfSeveralTablesIsUndone)
{
    // Both additions succeed before the error is returned, so there is something to undo in two
    // tables.
    const Esito esito = TuttoONiente([]() -> Esito {
        AggiungiPunti({{.Nome = "1"}});
        Esigi(TriangoliDelLavoro().Aggiungi(TriangoloLavoro()));
        return Errore("no");
    });
    EXPECT_EQ(esito.Motivo(), "no");
    EXPECT_EQ(PuntiDelLavoro().Conta(), 0);
    // No empty triangles file may stay behind, and reading a table that has no file is still a
    // success.
    EXPECT_FALSE(QFile::exists(FileLavoro(FileDi::Triangoli)));
    EXPECT_TRUE(TriangoliDelLavoro().Leggi());
}

TEST_F(SchedarioTest, NamesOfNewJobs)
{
    EXPECT_EQ(*VerificaNuovoLavoro("vigna"), "VIGNA");
    // A full path into the job folder is accepted, and only the last extension is removed, so the
    // dot in "campo.2" stays.
    EXPECT_EQ(*VerificaNuovoLavoro(cartella.Percorso("Data/campo.2.krw")), "CAMPO.2");
    EXPECT_TRUE(VerificaNuovoLavoro(QString(40, 'A')));
    // Each name is paired with a piece of the reason expected. The soft hyphen in the last one is
    // invisible on screen, so the message must spell out its code.
    const std::pair<QString, const char*> rifiutati[] = {
        {"a|b*", "previsto: * in"},  {"田", "(Windows-1252)"},
        {"VIGNA.TXT", "Estensione"}, {".krw", "Nome di file"},
        {QString(41, 'A'), "40"},    {"/tmp/vigna", "directory"},
        {"prova", "Esiste gia'"},    {u"VIGNA\u00ADA"_s, "previsto: U+00AD in VIGNAU+00ADA"}};
    for (const auto& [nome, motivo] : rifiutati)
        EXPECT_THAT(VerificaNuovoLavoro(nome).Motivo().toStdString(), testing::HasSubstr(motivo));
    EXPECT_FALSE(VerificaNomeLavoro("../FUORI"));
}

TEST_F(SchedarioTest, HeightFieldsComeAndGoWithoutTouchingTheOthers)
{
    AggiungiPunti({{.Nome = "1", .Posizione = {1, 2, 10.5}, .Nota = "prima"}});
    Tabella punti;
    ASSERT_TRUE(punti.Apri(FileLavoro(FileDi::Punti)));
    // The number asked for may leave a gap; the next call gives none and gets 2, the lowest one
    // free. Asking for 2 after that fails.
    EXPECT_EQ(*AggiungiCampoQuota(punti, "PROVA", {.ConNota = false, .Numero = 3, .Iniziale = 7}), 3);
    EXPECT_EQ(*AggiungiCampoQuota(punti, "PROVA"), 2);
    EXPECT_FALSE(AggiungiCampoQuota(punti, "PROVA", {.Numero = 2}));
    EXPECT_FALSE(punti.HaCampo("NOTA3"));
    // QUOTA2 was added without a starting value, so its heights are unknown, while QUOTA3 was
    // filled with 7.
    EXPECT_TRUE(EsistonoQuoteSconosciute(punti, "QUOTA2"));
    EXPECT_FALSE(EsistonoQuoteSconosciute(punti, "QUOTA3"));

    EXPECT_TRUE(ImpostaDescrizioneCampoLavoro("PROVA", " Dopo ", "QUOTA3"));
    EXPECT_FALSE(ImpostaDescrizioneCampoLavoro("PROVA", "Troppo", "QUOTA10"));
    // The order is that of the fields as they were added, 3 before 2. Without a description a
    // field shows its own name, except the first, which shows as QUOTA.
    EXPECT_THAT(ElencaDescrizioniQuote(), ElementsAre("QUOTA", "Dopo", "QUOTA2"));
    EXPECT_EQ(CampoQuotaDaDescrizione("PROVA", "dopo"), "QUOTA3");
    // The field's own name is accepted too, in any case, though the list shows this one as QUOTA.
    EXPECT_EQ(CampoQuotaDaDescrizione("PROVA", "quota1"), "QUOTA1");

    // The starting value does not fit the field. The list of fields checked below shows that the
    // failed attempt left no new one behind.
    const auto fallito = AggiungiCampoQuota(punti, "PROVA", {.Iniziale = 1e12});
    EXPECT_TRUE(fallito.Motivo().startsWith("Errore (4)"));
    EXPECT_EQ(*EliminaCampoQuota(punti, "PROVA", "quota2"), 2);
    EXPECT_THAT(ElencaCampiQuota(), ElementsAre("QUOTA1", "QUOTA3"));
    const PuntoLavoro punto = PuntiDelLavoro().Leggi()->at(0);
    // Removing QUOTA2 from between the others must not shift their values or the note.
    EXPECT_EQ(std::tuple(punto.Quota(1), punto.Nota, punto.Quota(3)), std::tuple(10.5, "prima", 7));
}

} // namespace
} // namespace korvine
