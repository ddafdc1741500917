/*
 * Runs the upkeep of a job against real files in the fixture's folder: deleting points, emptying
 * or deleting the job PROVA, rebuilding a DBF table to a named structure and reading such
 * structures from struct.inf. Most tests pair a refusal with a success on the same data, so the
 * order of the steps matters. After a refusal they check that the data on disk is as it was.
 */
#include "farm/jobs/ManutenzioneLavoro.h"

#include "farm/jobs/AttributiLavoro.h"
#include "support/ProvaLavoro.h"

namespace korvine {
namespace {

using ManutenzioneLavoroTest = ProvaLavoro;
using testing::ElementsAre;

TEST_F(ManutenzioneLavoroTest, PointsAreDeletedByPlaceAndKind)
{
    // "normale" takes the default position, 0.01 from "manuale", so the two lie within reach of
    // one click. "pivot" is 0.005 outside the window used below and "fuori" 0.02 outside it.
    AggiungiPunti({{.Nome = "normale"},
                   {.Nome = "manuale", .Posizione = {0.01, 0}, .Gruppo = GruppoPunto::SestoManuale},
                   {.Nome = "pivot", .Descrizione = "PIVOT3", .Posizione = {10.005, -0.005}},
                   {.Nome = "fuori", .Posizione = {10.02, 5}},
                   {.Nome = "senza quota", .Posizione = {5, 5, QuotaMancante}}});
    // Refused while "normale" is still there beside it; the same kind is found further down, once
    // the window has removed that neighbour.
    EXPECT_FALSE(EliminaPuntoACoordinate("M", {0.01, 0}));
    // The point of unknown height that the plan leaves out is in the window, but the drawing does not show it.
    EXPECT_EQ(EliminaPuntiInFinestra("NP", {10, 20}, {0, 0}, {{10.01, 0}, {3, 3}, {0, 0.01}}), 2);
    // The reach is 0.015: from "manuale" at 0.01, a click at 0.0251 is 0.0151 away and misses,
    // while 0.0249 is 0.0149 away and hits.
    EXPECT_FALSE(EliminaPuntoACoordinate("*", {0.0251, 0}));
    EXPECT_EQ(EliminaPuntoACoordinate("M", {0.0249, 0}), "manuale");
    EXPECT_THAT(NomiDeiPunti(), ElementsAre("fuori", "senza quota"));
}

TEST_F(ManutenzioneLavoroTest, AJobInUseIsNeitherEmptiedNorDeletedInPart)
{
    AggiungiPunti({{.Nome = "1"}});
    cartella.Scrivi("Data/PROVA.kri", "[POS]\r\nUTMZone=32\r\n[PIVOT]\r\nP0=1\r\n");
    Tabella contorni;
    // The open contour table is what puts the job in use. Both calls must notice it before they
    // remove anything, or the point would already be gone.
    ASSERT_TRUE(contorni.Apri(FileLavoro(FileDi::Contorni)));
    EXPECT_FALSE(CancellaDatiLavoro(false));
    EXPECT_FALSE(EliminaFileLavoro("PROVA"));
    EXPECT_FALSE(LavoroSenzaPunti());

    contorni.Chiudi();
    // Triangles and a changed job record give the emptying more to clear than the points: the list
    // must end up empty and "81" must return to "0".
    Esigi(TriangoliDelLavoro().Aggiungi(TriangoloLavoro{.CampoQuota = "QUOTA1"}));
    Esigi(ModificaSchedaLavoro("PROVA", [](SchedaLavoro& scheda) { scheda.SuperficiePiana = "81"; }));
    EXPECT_TRUE(CancellaDatiLavoro(false));
    EXPECT_TRUE(LavoroSenzaPunti());
    EXPECT_TRUE(TriangoliDelLavoro().LeggiOAvvisa().empty());
    EXPECT_EQ(LeggiSchedaLavoro()->SuperficiePiana, "0");
    // Emptying drops the pivots but keeps the position section, which still holds the UTM zone.
    EXPECT_THAT(IniLavoro().Sezioni(), ElementsAre("POS"));
    EXPECT_TRUE(EliminaFileLavoro("PROVA"));
    EXPECT_TRUE(QDir(cartella.Percorso("Data")).entryList({"PROVA.*"}).isEmpty());
}

TEST_F(ManutenzioneLavoroTest, RestructuringReportsItsChangesOrKeepsTheOldTable)
{
    const QString file = cartella.Percorso("temi.dbf");
    // COLORE is text here and a number in the TEMATISMI structure, and VECCHIO has no place there,
    // which gives the counts expected below.
    ASSERT_TRUE(Tabella::Crea(file, {{"COLORE", 'C', 12}, {"TEMA", 'C', 30}, {"VECCHIO", 'C', 1}}));
    Tabella tabella;
    ASSERT_TRUE(tabella.Apri(file));
    ASSERT_TRUE(tabella.Modifica([&] { tabella.ScriviTesto(tabella.Aggiungi(), "COLORE", "255"); }));
    tabella.Chiudi();
    const QByteArray vecchia = cartella.Leggi("temi.dbf");

    // A folder that already bears the backup's name makes the copy fail, so the table must stay
    // byte for byte as it was.
    QDir(cartella.Percorso()).mkdir("temi.OLD");
    EXPECT_TRUE(RistrutturaTabella(file, "TEMATISMI", "Temi").Motivo().startsWith("Errore durante la copia dei dati"));
    EXPECT_EQ(cartella.Leggi("temi.dbf"), vecchia);

    QDir(cartella.Percorso()).rmdir("temi.OLD");
    // One field can count under several headings: COLORE changes both type and size, and VECCHIO
    // is reported in both lines on removed fields.
    EXPECT_EQ(*RistrutturaTabella(file, "TEMATISMI", "Temi"),
              "Temi : Ristrutturazione terminata\nModifiche eseguite:\n- Eliminati 1 campi\n"
              "- Rinominati/eliminati 1 campi\n- Modificato il tipo dei dati a 1 campi\n"
              "- Modificato la dimensione a 1 campi");
    EXPECT_EQ(cartella.Leggi("temi.OLD"), vecchia);
    // A second run on the rebuilt table must find nothing to do; otherwise the comparison would
    // not match the structure it has just written.
    EXPECT_TRUE(RistrutturaTabella(file, "TEMATISMI", "Temi")->endsWith("Nessuna modifica eseguita"));
    ASSERT_TRUE(tabella.Apri(file));
    EXPECT_EQ(tabella.Intero(0, "COLORE"), 255);
}

TEST_F(ManutenzioneLavoroTest, RestructuringCountsEachNumberThatItRoundsOrLeavesBlank)
{
    const QString file = cartella.Percorso("temi.dbf");
    ASSERT_TRUE(Tabella::Crea(file, {{"TEMA", 'C', 30}, {"COLORE", 'N', 12, 2}}));
    Tabella tabella;
    ASSERT_TRUE(tabella.Apri(file));
    ASSERT_TRUE(tabella.Modifica([&] {
        // 255.0 loses nothing, while 12.5 and 7.25 do not fit a field without decimals, hence the
        // 2 in the report. The example quotes the first of them, and the half goes down to 12.
        for (const double colore : {255.0, 12.5, 7.25})
            tabella.ScriviReale(tabella.Aggiungi(), "COLORE", colore);
    }));
    tabella.Chiudi();
    const QByteArray vecchia = cartella.Leggi("temi.dbf");

    const Risultato<QString> rapporto = RistrutturaTabella(file, "TEMATISMI", "Temi");
    ASSERT_TRUE(rapporto) << rapporto.Motivo().toStdString();
    EXPECT_TRUE(
        rapporto->endsWith("- Modificato la precisione a 1 campi\n- 2 numeri avevano più decimali del loro campo "
                           "e sono stati arrotondati (per esempio 12.50 è stato memorizzato come 12)\n"
                           "- La tabella com'era resta nella copia " +
                           cartella.Percorso("temi.OLD")))
        << rapporto->toStdString();
    EXPECT_EQ(cartella.Leggi("temi.OLD"), vecchia);
}

TEST_F(ManutenzioneLavoroTest, BadStructuresAreExplained)
{
    // Blanks around the parts are trimmed, the type may be in lower case, and the empty C2 is
    // skipped without ending the list. In section B the size is a word, so the reason must quote
    // the position and the entry.
    cartella.Scrivi("struct.inf", "[A]\nLenght=3\nC1= Uno , c ,5,0\nC2=\nC3=DUE,N,8,2\n[B]\nLenght=1\nC1=X,N,otto,0\n");
    EXPECT_THAT(*LeggiStruttura("A", "f"), ElementsAre(Campo{"Uno", 'C', 5}, Campo{"DUE", 'N', 8, 2}));
    EXPECT_TRUE(LeggiStruttura("B", "f").Motivo().contains("alla posizione 1 (X, N, otto, 0)"));
    EXPECT_TRUE(LeggiStruttura("C", "f").Motivo().startsWith("Mancano le informazioni"));
}

} // namespace
} // namespace korvine
