/*
 * Checks how the settings of the layout tools are saved, read back and verified page by page. The
 * values travel through the program's ini file, in the section DRAWPLANTP, and a read fills in
 * defaults for what is not stored there. Verification yields a message or nothing, and a point's
 * description comes from its type or from its free note. The language is state outside the
 * fixture, so the last test, which changes it, has to put it back.
 */
#include "farm/fieldlayout/ImpostazioniAttrezzi.h"

#include "cad/core/Programma.h"
#include "cad/core/Traduzioni.h"
#include "farm/fieldlayout/ProvaSesto.h"
#include "support/Ambiente.h"

namespace korvine {
namespace {

using ImpostazioniAttrezziTest = ProvaSesto;

TEST_F(ImpostazioniAttrezziTest, EachPageKeepsOnlyItsOwnKeys)
{
    // With the section gone the read below gives defaults, so values left by an earlier save
    // cannot decide the result.
    IniProgramma().EliminaSezione("DRAWPLANTP");
    ImpostazioniAttrezzi valori = LeggiImpostazioniAttrezzi();
    EXPECT_EQ(valori.DistanzaContorno, "0");
    EXPECT_TRUE(valori.DistanzaDestra.isEmpty());
    EXPECT_FALSE(valori.AbilitaSelezione);
    EXPECT_TRUE(valori.Intersezioni && valori.FineLinea);
    EXPECT_EQ(valori.DistanzaParallele, "0");

    valori.DistanzaContorno = "2.5";
    valori.AbilitaSelezione = true;
    valori.DistanzaParallele = "7";
    valori.TipoPunto = TipoPuntoSesto::Pianta;
    valori.AltraNota = "non scritta";
    // Both saves take the same values. The distance of the parallels still reads "0" because the
    // Parallele page is not saved, and the note of a point of type Pianta reads back empty.
    ASSERT_TRUE(SalvaImpostazioniAttrezzi(ModoSesto::Limiti, valori));
    ASSERT_TRUE(SalvaImpostazioniAttrezzi(ModoSesto::Punto, valori));
    const ImpostazioniAttrezzi letti = LeggiImpostazioniAttrezzi();
    EXPECT_EQ(letti.DistanzaContorno, "2.5");
    EXPECT_TRUE(letti.AbilitaSelezione);
    EXPECT_EQ(letti.DistanzaParallele, "0");
    EXPECT_EQ(letti.TipoPunto, TipoPuntoSesto::Pianta);
    EXPECT_TRUE(letti.AltraNota.isEmpty());
    EXPECT_EQ(IniProgramma().LeggiTesto("DRAWPLANTP", "OffsetOut_Abilita"), "1");

    // 9 is no type of point, so the read falls back to the type in the defaults passed to it, here
    // Altro.
    IniProgramma().ScriviTesto("DRAWPLANTP", "DrawPt_Type", "9");
    EXPECT_EQ(LeggiImpostazioniAttrezzi({.TipoPunto = TipoPuntoSesto::Altro}).TipoPunto, TipoPuntoSesto::Altro);
}

TEST_F(ImpostazioniAttrezziTest, PagesRefuseBadDistancesNamesAndNotes)
{
    AggiungiPunti({{.Nome = "7"}, {.Nome = "012", .Posizione = {10, 0, 0}}});
    // An empty result means that the page passes: value_or puts "" where there is no message.
    const auto verifica = [](ModoSesto modo, ImpostazioniAttrezzi valori, const QString& nome = "1") {
        return VerificaPaginaSesto(modo, valori, nome).value_or("");
    };
    EXPECT_EQ(verifica(ModoSesto::Limiti, {.DistanzaContorno = "0"}), "Distanza non valida");
    EXPECT_EQ(verifica(ModoSesto::Limiti, {.DistanzaContorno = "uno"}), "Distanza non valida");
    // The side distance is no number, yet the page passes, because these settings do not set
    // AbilitaSelezione.
    EXPECT_EQ(verifica(ModoSesto::Limiti, {.DistanzaContorno = "2.5", .DistanzaDestra = "x"}), "");
    EXPECT_EQ(verifica(ModoSesto::Parallele, {.DistanzaParallele = "-1"}), "Distanza non valida");
    EXPECT_EQ(verifica(ModoSesto::PuntiDaAB, {.DistanzaPuntiAB = "0.5"}), "");
    EXPECT_EQ(verifica(ModoSesto::Ortogonali, {}), "Distanza non valida");
    EXPECT_EQ(verifica(ModoSesto::PuntiMultipli, {}), "");
    // A name in use is refused as the number that the page asks for: "007" is the point "7".
    for (const char* nome : {"0", "-3", "A1", "7", " 7 ", "007", "12"})
        EXPECT_EQ(verifica(ModoSesto::Punto, {}, nome), "Nome del punto non valido") << nome;
    EXPECT_EQ(verifica(ModoSesto::Punto, {}, "8"), "");
    // Palo and Pianta are the descriptions of the fixed types, so an Altro point with such a note
    // could not be told from them.
    for (const char* nota : {"", "Palo", "Pianta"})
        EXPECT_EQ(verifica(ModoSesto::Punto, {.TipoPunto = TipoPuntoSesto::Altro, .AltraNota = nota}),
                  "Nota del punto non valida")
            << nota;
    EXPECT_THAT(
        verifica(ModoSesto::Punto, {.TipoPunto = TipoPuntoSesto::Altro, .AltraNota = "Ciliegio § 2"}).toStdString(),
        testing::HasSubstr("\"§\" non è ammesso"));
    EXPECT_EQ(DescrizionePuntoSesto({.TipoPunto = TipoPuntoSesto::Altro, .AltraNota = "Ciliegio"}), "Ciliegio");
    EXPECT_EQ(DescrizionePuntoSesto({.TipoPunto = TipoPuntoSesto::Palo, .AltraNota = "Ciliegio"}), "Palo");
}

TEST_F(ImpostazioniAttrezziTest, AChinesePageStoresWhatTheJobsTableCanHold)
{
    CaricaTraduzioni(CartellaProgrammaDistribuita());
    ImpostaLingua(LinguaCinese);
    EXPECT_EQ(DescrizionePuntoSesto({.TipoPunto = TipoPuntoSesto::Pianta}), "Pianta");
    for (const char* nota : {"桩", "樱桃树"})
        EXPECT_EQ(VerificaPaginaSesto(ModoSesto::Punto, {.TipoPunto = TipoPuntoSesto::Altro, .AltraNota = nota}, "1"),
                  "Nota del punto non valida")
            << nota;
    EXPECT_FALSE(
        VerificaPaginaSesto(ModoSesto::Punto, {.TipoPunto = TipoPuntoSesto::Altro, .AltraNota = "Ciliegio è"}, "1"));
    ImpostaLingua(LinguaInglese);
    EXPECT_EQ(DescrizionePuntoSesto({.TipoPunto = TipoPuntoSesto::Palo}), "POLE");
    // The tests compare Italian messages. The checks above are EXPECTs, which carry on after a
    // failure, so this line is still reached.
    ImpostaLingua(LinguaItaliana);
}

} // namespace
} // namespace korvine
