/*
 * Exercises adding planting points by hand in a batch, and deleting all planting points at once.
 * The first test opens a batch on the plan's layer, adds places that are partly taken, and
 * compares job and drawing before and after the save. The second fills a job with a computed
 * layout, a hand-set point, a pivot point and a drawn plan, then deletes twice: once under a file
 * size limit that makes the deletion fail, once without it. Both read results back through the
 * job's tables, the drawing's entity list or the plan file, so the order of the steps matters.
 */
#include "farm/fieldlayout/PuntiSesto.h"

#include "cad/core/Programma.h"
#include "cad/entities/Testi.h"
#include "farm/fieldlayout/CreazioneSesto.h"
#include "farm/fieldlayout/ImpostazioniSesto.h"
#include "farm/fieldlayout/ProvaSesto.h"
#include "farm/fieldlayout/Sesto.h"
#include "farm/jobs/SestoLavoro.h"
#include "farm/jobs/plan/Planimetria.h"
#include "support/Ambiente.h"

#include <QFile>

namespace korvine {
namespace {

using PuntiSesto = ProvaSesto;
using testing::ElementsAre;

TEST_F(PuntiSesto, ABatchNamesItsPointsInOrderSkipsTakenPlacesAndDrawsThemOnceStored)
{
    // The first point occupies a place and a name; the second matters here for its name alone,
    // which the batch has to skip.
    AggiungiPunti({{.Nome = "1", .Posizione = ConQuota(Utm(0, 0), 0)}, {.Nome = "3"}});
    Risultato<AggiuntaPuntiSesto> aggiunta = AggiuntaPuntiSesto::Apri(LayerPiano());
    ASSERT_TRUE(aggiunta);
    // One centimetre from the stored "1" counts as the same place, so the existing name comes back
    // and nothing is created.
    EXPECT_EQ(aggiunta->Aggiungi(ConQuota(Utm(0.01, 0), 0), {}, "+").Nome, "1");
    EXPECT_EQ(aggiunta->Aggiungi(ConQuota(Utm(5, 0), 0), "Palo", "+").Nome, "2");
    // The place is compared with the batch's own unsaved points too: 1.4 cm from the new "2" gives
    // "2" again.
    EXPECT_EQ(aggiunta->Aggiungi(ConQuota(Utm(5, 0.014), 0), {}, "+").Nome, "2");
    // "3" is taken in the job, so the next free name is "4".
    EXPECT_EQ(aggiunta->Aggiungi(ConQuota(Utm(10, 0), 0), {}, "+").Nome, "4");
    EXPECT_EQ(ContaSu(LayerPianoSesto, Genere::Punto), 0);
    EXPECT_THAT(NomiDeiPunti(), ElementsAre("1", "3"));

    ASSERT_TRUE(aggiunta->Salva());
    EXPECT_EQ(aggiunta->Creati(), 2);
    // New points go after the stored ones, in the order they were added; the table is not sorted
    // by name.
    EXPECT_THAT(NomiDeiPunti(), ElementsAre("1", "3", "2", "4"));
    EXPECT_EQ(PuntiDelGruppo(GruppoPunto::SestoManuale).size(), 2u);
    EXPECT_EQ(ContaSu(LayerPianoSesto, Genere::Punto), 2);

    std::vector<Scritta> etichette;
    for (const Entita entita : EntitaDi(Database.ListaEntita))
        if (entita->TipoEntita == Genere::Testo) {
            EXPECT_EQ(entita->Operazione, 0);
            etichette.push_back(ScrittaDi(entita.Testa()));
        }
    ASSERT_EQ(etichette.size(), 2u);
    EXPECT_EQ(etichette[0].Testo, "2");
    // The label stands half a metre east and north of its point.
    EXPECT_NEAR(etichette[0].Punto.X - Utm(5, 0).X, 0.5, 1e-9);
    EXPECT_NEAR(etichette[0].Punto.Y - Utm(5, 0).Y, 0.5, 1e-9);
    EXPECT_NEAR(etichette[0].Altezza, 1.5, 1e-9);
}

TEST_F(PuntiSesto, DeletingEveryPlantingPointTakesItsSettingsAndPlanAlongOrNothingAtAll)
{
    // A concave field across the equator, turned by an odd angle, with a stored layout and points set by hand.
    const Punto2D angolo{512345.678, -12.5};
    const auto p = [&](double x, double y) { return angolo + Ruota({x, y}, 23.7 * PiGreco / 180); };
    Contorno({p(0, 0), p(40, 0), p(40, 15), p(20, 15), p(20, 30), p(0, 30)});
    ImpostazioniSesto impostazioni{
        .DistanzaFile = "2.5", .DistanzaPali = "5", .DistanzaPiante = "1", .P1 = p(0.5, 1.25), .P2 = p(30, 1.25)};
    // The third point is derived from the first two, so it can only be set once they are.
    impostazioni.P3 = TerzoPuntoSesto(impostazioni.P1, impostazioni.P2);
    CCreaSesto sesto = SestoDaImpostazioni(impostazioni, false);
    ASSERT_TRUE(CalcolaSesto(sesto, false));
    ASSERT_TRUE(SalvaPuntiSesto(sesto, impostazioni));
    AggiungiPunti({{.Nome = "M1", .Posizione = ConQuota(p(5, 5), 0), .Gruppo = GruppoPunto::SestoManuale},
                   {.Nome = "PIVOT1_C", .Descrizione = "PIVOT0", .Posizione = ConQuota(p(8, 8), 0)}});
    ASSERT_EQ(DisegnaPlanimetria(), EsitoPlanimetria::Disegnata);
    const std::size_t sestoPrima = PuntiDelGruppo(GruppoPunto::SestoAutomatico).size();
    // Rows run 2.5 m apart from 1.25 m: six of 40 m and six of 20 m, 360 m in all. With a plant
    // every metre that is about 360 points, and the posts, every 5 m, share places with plants.
    ASSERT_GT(sestoPrima, 300u);
    QFile piano(FilePlanimetria(Lavoro.LavoroCorrente));
    ASSERT_TRUE(piano.open(QIODevice::ReadOnly));
    const QByteArray pianoPrima = piano.readAll();
    // The same QFile is opened again below, and open() fails on a file that is still open.
    piano.close();

    // A disk that takes the small tables but not the plan: the points, their settings and the plan stay as they were.
    {
        // The limit lasts for this block only; the deletion that must succeed comes after it.
        const LimiteDimensioneFile limite(4096);
        EXPECT_FALSE(EliminaTuttiIPuntiSesto());
    }
    EXPECT_EQ(PuntiDelGruppo(GruppoPunto::SestoAutomatico).size(), sestoPrima);
    EXPECT_EQ(PuntiDelGruppo(GruppoPunto::SestoManuale).size(), 1u);
    EXPECT_TRUE(EsisteSestoLavoro());
    ASSERT_TRUE(piano.open(QIODevice::ReadOnly));
    EXPECT_EQ(piano.readAll(), pianoPrima);
    piano.close();

    // Then all of it goes, the outline's points are numbered afresh and the plan shows them alone; a pivot's stake-out
    // point keeps the name that its pivot's deletion goes by.
    ASSERT_TRUE(EliminaTuttiIPuntiSesto());
    EXPECT_TRUE(PuntiDelGruppo(GruppoPunto::SestoAutomatico).empty());
    EXPECT_TRUE(PuntiDelGruppo(GruppoPunto::SestoManuale).empty());
    EXPECT_FALSE(EsisteSestoLavoro());
    // The six corners were "C1" to "C6" before the deletion.
    EXPECT_THAT(NomiDeiPunti(), ElementsAre("1", "2", "3", "4", "5", "6", "PIVOT1_C"));
    EXPECT_FALSE(Database.DisegnoModificato);
    ASSERT_TRUE(piano.open(QIODevice::ReadOnly));
    EXPECT_LT(piano.size(), pianoPrima.size());
}

} // namespace
} // namespace korvine
