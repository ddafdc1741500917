/*
 * Chains loose sides into outlines, draws an outline from surveyed points to check the stored
 * area, and writes and reads back a job's colour, card, import type and UTM zone. Angolo and
 * Segmenti turn short strings of digits into vertices and sides, so a whole outline fits in one
 * string. The job tests act on the current job, which UsaNuovoLavoro changes, so the order of
 * their steps counts.
 */
#include "farm/jobs/ContornoLavoro.h"

#include "farm/jobs/AttributiLavoro.h"
#include "support/ProvaLavoro.h"

namespace korvine {
namespace {

using ContornoLavoroTest = ProvaLavoro;

/// The corners 1 to 4 of a field of 100 by 50, and 5 inside it.
VerticeLavoro Angolo(QChar nome)
{
    // The name has to be a digit from 1 to 5, since it becomes an index unchecked: '3' takes
    // scarti[2], the corner at 500100, 5000050.
    constexpr Punto2D scarti[] = {{0, 0}, {100, 0}, {100, 50}, {0, 50}, {40, 20}};
    return {nome, ConQuota(Punto2D{500000, 5000000} + scarti[nome.digitValue() - 1], 10)};
}

/// "12" is a side from 1 to 2; a "d" after it makes a constraint, a "q" a side of the second survey.
std::vector<SegmentoLavoro> Segmenti(const QString& elenco)
{
    std::vector<SegmentoLavoro> segmenti;
    for (const QString& voce : elenco.split(' '))
        segmenti.push_back({.A = Angolo(voce[0]),
                            .B = Angolo(voce[1]),
                            .Tipo = voce.endsWith('d') ? TipoSegmento::Vincolo : TipoSegmento::Contorno,
                            .CampoQuota = voce.endsWith('q') ? "QUOTA2" : "QUOTA1"});
    return segmenti;
}

TEST_F(ContornoLavoroTest, SegmentsChainIntoARing)
{
    // The rectangle measures 100 by 50 = 5000 and the triangle 1-2-3 half of it. Sides may come in
    // any order and direction ("43 32"); constraints are passed over beside sides, yet close a
    // ring when they are alone; a side repeated by the second survey counts once.
    const std::tuple<const char*, bool, double> casi[] = {
        {"12 23 34 41", true, 5000},         {"12 41 43 32", true, 5000},
        {"35d 12 25d 23 34 41", true, 5000}, {"12 12q 23 23q 34 34q 41 41q", true, 5000},
        {"12d 23d 31d", true, 2500},         {"12 23", false, 0},
        {"12 23 34 45", false, 2500},
    };
    for (const auto& [elenco, chiuso, area] : casi) {
        const ContornoLavoro contorno = ConcatenaSegmenti(Segmenti(elenco));
        EXPECT_EQ(contorno.Chiuso, chiuso) << elenco;
        EXPECT_NEAR(contorno.Poligono.CalcolaArea(), area, 1e-6) << elenco;
    }
    // Runs into a ring that never comes back to the first side.
    EXPECT_FALSE(ConcatenaSegmenti(Segmenti("12 34 45 53 23")).Chiuso);
}

TEST_F(ContornoLavoroTest, TheOutlineOfTheSurveyedPointsGivesTheStoredArea)
{
    UsaNuovoLavoro("CAMPO.2");
    // Point 5 is stored between 2 and 3. Were its group taken into the outline, 1-2-5-3-4 would
    // enclose 3500 and not the 5000 expected below.
    for (const QChar nome : QString("12534"))
        AggiungiPunti({{.Nome = nome,
                        .Posizione = Angolo(nome).Posizione,
                        .Gruppo = nome == '5' ? GruppoPunto::SestoManuale : GruppoPunto::Rilevato}});
    ASSERT_TRUE(CreaContornoDaPunti(true, ChiusuraContorno::Chiuso));
    AggiornaSuperficiLavoro();
    EXPECT_EQ(LeggiSuperficiLavoro().Piana, 5000);
    EXPECT_EQ(LeggiSuperficiLavoro().Perimetro, 300);
    EXPECT_EQ(AngoloAltoSinistroPunti(PuntiDelLavoro().LeggiOAvvisa(), "QUOTA1", {1e9, 0}), (Punto2D{500000, 5000050}));
    EXPECT_EQ(MassimoNumeroPunto(), 5);

    utente.Risposte = {Risposta::No};
    EXPECT_FALSE(CreaContornoDaPunti(true, ChiusuraContorno::Aperto));
    EXPECT_EQ(ContorniDelLavoro().Conta(), 4);
    // Open, the outline has the sides 12, 23 and 34 but not 41; ComePrima has to keep it open, or
    // the count would be 4 again.
    CreaContornoDaPunti(false, ChiusuraContorno::Aperto);
    CreaContornoDaPunti(false, ChiusuraContorno::ComePrima);
    EXPECT_EQ(ContorniDelLavoro().Conta(), 3);

    // An unreadable outline table is reported by its file name, and the area stored earlier stays.
    cartella.Scrivi("Data/CAMPO.2.krc", "rotto");
    AggiornaSuperficiLavoro();
    EXPECT_TRUE(utente.Finestre.last().contains("CAMPO.2.krc"));
    EXPECT_EQ(LeggiSuperficiLavoro().Piana, 5000);
}

TEST_F(ContornoLavoroTest, AttributesOfTheJob)
{
    EXPECT_EQ(LeggiColoreLavoro(), 32768);
    ScriviColoreLavoro(Nero);
    EXPECT_EQ(LeggiColoreLavoro(), Nero);
    EXPECT_EQ(NomeColore(12345), "$00003039");
    // Each channel moves by 48: 177 goes down to 129, while 176 and 0 go up to 224 and 48.
    EXPECT_EQ(VariaColore(ColoreRgb(177, 176, 0)), ColoreRgb(129, 224, 48));

    EXPECT_EQ(LeggiTitoloLavoro(), "");
    ASSERT_TRUE(ModificaSchedaLavoro("PROVA", [](SchedaLavoro& scheda) { scheda.Data = "01-02-2010"; }));
    EXPECT_EQ(LeggiTitoloLavoro(), "PROVA  01-02-2010");
    ASSERT_TRUE(ScriviTipoImportLavoro("PTA"));
    EXPECT_EQ(Lavoro.TipoImportLavoro, "PTA");
    EXPECT_TRUE(LavoroDaGuida());

    EXPECT_EQ(LeggiPosizioneLavoro().Zona, -1);
    ASSERT_TRUE(ScriviPosizioneLavoro({.TipoCoordinate = "UTM", .Zona = 33, .Base = {1234.56789}}));
    EXPECT_TRUE(cartella.Leggi("Data/PROVA.kri").contains("BaseVal1=1234.568"));
    UsaNuovoLavoro("ALTRO");
    // The grid last used is another job's: a job without its own has none.
    EXPECT_EQ(FusoPredefinito().Zona, 33);
    EXPECT_EQ(LeggiPosizioneLavoro().Zona, -1);
    EXPECT_EQ(LeggiPosizioneLavoro().TipoCoordinate, "");

    // The hemisphere goes where the zone goes, and a job that never stored one lies north.
    EXPECT_FALSE(EmisferoNotoLavoro());
    ASSERT_TRUE(ScriviPosizioneLavoro({.Zona = 34, .Sud = true}));
    EXPECT_EQ(LeggiFusoLavoro(), (FusoUTM{34, true}));
    UsaNuovoLavoro("TERZO");
    EXPECT_TRUE(FusoPredefinito().Sud);
    EXPECT_EQ(LeggiPosizioneLavoro().Zona, -1);
    EXPECT_EQ(LeggiFusoLavoro(), (FusoUTM{-1, false}));
    cartella.Scrivi("Data/TERZO.kri", "[POS]\nUTMZone=19\n");
    EXPECT_EQ(LeggiPosizioneLavoro().Sud, false);
}

TEST(FusoUTM, IsTypedWithItsHemisphere)
{
    // Blanks and the case of the letter do not count, and a minus sign is kept. Text without a
    // number gives zone 0, unlike the -1 of a job that has stored no zone.
    const struct {
        const char* testo;
        FusoUTM fuso;
    } casi[]{{"34S", {34, true}},  {" 34 s ", {34, true}}, {"33", {33, false}},
             {"33n", {33, false}}, {"-19S", {-19, true}},  {"trenta", {0, false}}};
    for (const auto& [testo, fuso] : casi)
        EXPECT_EQ(LeggiTestoFuso(testo), fuso) << testo;
    EXPECT_EQ(TestoFuso({34, true}), "34S");
    EXPECT_EQ(TestoFuso({33, false}), "33");
}

} // namespace
} // namespace korvine
