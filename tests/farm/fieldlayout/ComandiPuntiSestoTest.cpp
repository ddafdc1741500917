/*
 * Tests the commands that set and delete planting points, delete parallel lines and let the
 * operator pick a line or two points. A command is started through its menu action or its Avvia
 * function, fed with clicks, typed lines and mouse buttons, and judged by the lines it writes, the
 * job's points and the entities in the drawing. Points and entities are kept apart, so the tests
 * check both. The picks hand their result to a callback as an optional segment.
 */
#include "farm/fieldlayout/ComandiPuntiSesto.h"

#include "cad/core/Azioni.h"
#include "cad/core/Passi.h"
#include "cad/entities/Linee.h"
#include "farm/fieldlayout/ComandiFieldlayout.h"
#include "farm/fieldlayout/ProvaSesto.h"
#include "farm/fieldlayout/PuntiSesto.h"

namespace korvine {
namespace {

using testing::ElementsAre;

TEST(DirezioniParallele, WithinADegreeOfTheSameOrTheReverseDirectionAcrossTheSeam)
{
    constexpr double grado = PiGreco / 180;
    // The angles are in radians. 0.2 and 359.7 degrees are 0.5 apart across the seam, though their
    // plain difference is 359.5; 359.9 and 180 are 179.9 apart, which is 0.1 from the exact
    // reverse.
    const struct {
        double A, B;
        bool Attesa;
    } casi[] = {
        {0, 0.9 * grado, true},
        {0, 1.1 * grado, false},
        {0, PiGreco + 0.5 * grado, true},
        {0.2 * grado, AngoloGiro - 0.3 * grado, true}, // just south of east
        {AngoloGiro - 0.1 * grado, PiGreco, true},
        {PiGreco / 2, 3 * PiGreco / 2 + 0.5 * grado, true},
        {PiGreco / 2, 0, false},
    };
    for (const auto& caso : casi)
        EXPECT_EQ(DirezioniParallele(caso.A, caso.B), caso.Attesa) << caso.A << " " << caso.B;
}

class ComandiPuntiSesto : public ProvaSesto {
protected:
    // The actions must be registered before Scegli can look one up by name.
    ComandiPuntiSesto() { RegistraComandiFieldlayout(); }

    static void Scegli(const char* azione) { Azioni.at(azione).Esegui(0); }

    /// Job points with their entities, as the plan would show them.
    static void PuntiConEntita(const std::vector<PuntoLavoro>& punti)
    {
        // The job's table and the drawing are filled separately; a point added by AggiungiPunti
        // alone has no entity.
        AggiungiPunti(punti);
        for (const PuntoLavoro& punto : punti)
            DisegnaPuntoSesto(punto.Nome, 0, punto.Posizione);
    }

    static int PuntiNelDisegno()
    {
        // Counts the drawing and not the job's table, so a test can tell when the two differ.
        int numero = 0;
        for (const Entita entita : EntitaDi(Database.ListaEntita))
            numero += entita->TipoEntita == Genere::Punto;
        return numero;
    }
};

TEST_F(ComandiPuntiSesto, PointsSetByHandTakeTheTypedNameThenTheFirstFreeOnes)
{
    // This point is in the job but not drawn, which is why the test ends with four names and three
    // point entities.
    AggiungiPunti({{.Nome = "2", .Posizione = ConQuota(Utm(50, 50), 0)}});
    AvviaInserimentoPuntiSesto("12", "Pianta");
    InoltraClic(Utm(10, 10));
    InoltraClic(Utm(20, 10));
    InoltraClic(Utm(50.01, 50)); // a point is there already
    // Typed coordinates are absolute and set a point as a click does. The refused click used up no
    // name, and 2 is taken, so after 12 and 1 this point is 3.
    InoltraRiga("500030,5000010");
    EXPECT_THAT(NomiDeiPunti(), ElementsAre("2", "12", "1", "3"));
    const std::vector<PuntoLavoro> piantati = PuntiDelGruppo(GruppoPunto::SestoManuale);
    ASSERT_EQ(piantati.size(), 3u);
    EXPECT_EQ(piantati[0].Descrizione, "Pianta");
    EXPECT_EQ(PuntiNelDisegno(), 3);

    InoltraTastoDestro();
    EXPECT_EQ(StatoComando.Codice, Comando::Nessuno);
    EXPECT_EQ(utente.UltimaRiga(), "SESTO DI IMPIANTO - Terminato -");
}

TEST_F(ComandiPuntiSesto, OnlyPlantingPointsAreDeletedAndTheRestAreNumberedAgain)
{
    PuntiConEntita({{.Nome = "a", .Posizione = ConQuota(Utm(0, 0), 0)},
                    {.Nome = "b", .Posizione = ConQuota(Utm(10, 0), 0), .Gruppo = GruppoPunto::SestoManuale},
                    {.Nome = "c", .Posizione = ConQuota(Utm(20, 0), 0), .Gruppo = GruppoPunto::SestoAutomatico}});
    Scegli("MenuCancellaPunto");
    // Point a has no planting group, so a click right on it finds nothing to delete.
    InoltraClic(Utm(0, 0));
    // The command writes one more line after the outcome, so the outcome is the last but one.
    EXPECT_EQ(utente.Righe.value(utente.Righe.size() - 2), "Punto di sesto non trovato");
    InoltraClic(Utm(10, 0));
    EXPECT_EQ(utente.Righe.value(utente.Righe.size() - 2), "Cancellato punto b");
    EXPECT_EQ(PuntiNelDisegno(), 2);
    InoltraTastoDestro();
    // The names are read after the command has ended: a becomes 1 and c becomes 2, so a point that
    // is not a planting point is renumbered too.
    EXPECT_THAT(NomiDeiPunti(), ElementsAre("1", "2"));
    EXPECT_EQ(PuntiDelGruppo(GruppoPunto::SestoAutomatico)[0].Nome, "2");
}

TEST_F(ComandiPuntiSesto, AWindowDeletesThePlantingPointsInsideAndTakesAllItsPointEntities)
{
    PuntiConEntita({{.Nome = "1", .Posizione = ConQuota(Utm(1, 1), 0)},
                    {.Nome = "2", .Posizione = ConQuota(Utm(2, 2), 0), .Gruppo = GruppoPunto::SestoManuale},
                    {.Nome = "3", .Posizione = ConQuota(Utm(3, 3), 0), .Gruppo = GruppoPunto::SestoManuale},
                    {.Nome = "4", .Posizione = ConQuota(Utm(4, 4), 0), .Gruppo = GruppoPunto::SestoAutomatico},
                    {.Nome = "5", .Posizione = ConQuota(Utm(50, 50), 0), .Gruppo = GruppoPunto::SestoAutomatico}});
    Scegli("MenuCancellaPunti");
    InoltraClic(Utm(0, 0));
    InoltraClic(Utm(5, 5));
    // Points 2, 3 and 4 are planting points inside the window and go. Point 1 stays in the job but
    // loses its entity, so the one entity left is that of point 5.
    EXPECT_EQ(utente.Righe.value(utente.Righe.size() - 2), "Cancellati 3 punti");
    EXPECT_EQ(PuntiNelDisegno(), 1);
    // The command is back at its first step and waits for the first corner of another window.
    EXPECT_EQ(StatoComando.Passo, 0);
    InoltraClic(Utm(20, 20));
    InoltraClic(Utm(30, 30));
    EXPECT_EQ(utente.Righe.value(utente.Righe.size() - 2), "Nessun punto di sesto trovato");
    InoltraTastoDestro();
    EXPECT_THAT(NomiDeiPunti(), ElementsAre("1", "2"));
}

TEST_F(ComandiPuntiSesto, AFamilyOfParallelLinesGoesWhateverTheWayItRuns)
{
    // The angle is in degrees, counted from east, and the line starts on the x axis at the given
    // x.
    const auto linea = [](double x, double gradi, double lunghezza = 40) {
        const Punto2D da = Utm(x, 0);
        CreaEntitaLinea({}, ConQuota(da, 0), ConQuota(da + Versore(gradi * PiGreco / 180) * lunghezza, 0));
    };
    linea(0, 0.3);
    linea(0, -0.4);       // just south of east
    linea(50, 180.5);     // the reverse
    linea(0, 10);         // not parallel
    linea(100, 1.5, 100); // beyond a degree
    Scegli("MenuCancellaLineeParallele");
    // At x 20 the line of 0.3 degrees is at y 0.105, the nearest to this click. Against it, -0.4
    // is 0.7 degrees off and 180.5 is 0.2 off the reverse, so both go with it; 10 is 9.7 off and
    // 1.5 is 1.2 off, so those two stay.
    InoltraClic(Utm(20, 0.1));
    EXPECT_EQ(utente.Righe.value(utente.Righe.size() - 2), "Cancellate 3 linee.");
    EXPECT_EQ(Database.ContatoreEntita, 2);
    // A miss does not end the command; the right button does.
    InoltraClic(Utm(0, -300));
    EXPECT_EQ(utente.Righe.value(utente.Righe.size() - 2), "Linea non trovata");
    InoltraTastoDestro();
    EXPECT_EQ(utente.UltimaRiga(), "CANCELLA LINEE PARALLELE - Terminato");
}

TEST_F(ComandiPuntiSesto, EachPickGivesTheLineUnderItOrNothing)
{
    CreaEntitaLinea({}, ConQuota(Utm(0, 0), 0), ConQuota(Utm(10, 0), 0));
    CreaEntitaLinea({}, ConQuota(Utm(0, 20), 0), ConQuota(Utm(-10, 20), 0));
    std::vector<std::optional<Segmento>> scelte;
    // A pick ends with its first click, hit or miss, so a new one is started every time.
    const auto scegli = [&](Punto2D clic) {
        AvviaSceltaLinea(Comando::OffsetContorno, [&](std::optional<Segmento> scelta) { scelte.push_back(scelta); });
        InoltraClic(clic);
    };
    scegli(Utm(5, 0));
    scegli(Utm(-5, 20)); // not the first line again, which is still marked
    scegli(Utm(50, 50));
    // A pick started over a running one takes its place, and the first hears nothing.
    AvviaSceltaLinea(Comando::OffsetMultiplo, [](std::optional<Segmento>) { ADD_FAILURE(); });
    scegli(Utm(5, 0));
    AvviaSceltaLinea(Comando::OffsetMultiplo, [&](std::optional<Segmento> scelta) { scelte.push_back(scelta); });
    // Cancelling calls the callback once with nothing, unlike a pick that is replaced by another.
    AnnullaComandoCorrente();
    // The middle button ends the pick too, over a line as well, and hands nothing back.
    AvviaSceltaLinea(Comando::OrtogonaliMultiple, [&](std::optional<Segmento> scelta) { scelte.push_back(scelta); });
    InoltraTastoCentrale(Utm(5, 0));
    // The results in order are the first line, the second line, the miss, the first line again,
    // the cancelled pick and the middle button. The count has to be right before the list is
    // indexed.
    ASSERT_EQ(scelte.size(), 6u);
    EXPECT_FALSE(scelte[5]);
    EXPECT_EQ(scelte[0], (Segmento{Utm(0, 0), Utm(10, 0)}));
    // The segment keeps the way the line was drawn, from x 0 to x -10.
    EXPECT_EQ(scelte[1], (Segmento{Utm(0, 20), Utm(-10, 20)}));
    EXPECT_EQ(scelte[3], scelte[0]);
    EXPECT_FALSE(scelte[2] || scelte[4]);
    EXPECT_EQ(StatoComando.Codice, Comando::Nessuno);
}

TEST_F(ComandiPuntiSesto, PointsAAndBArePickedInTurnAndTheRightButtonGivesNothing)
{
    std::vector<std::optional<Segmento>> scelte;
    const auto raccogli = [&](std::optional<Segmento> scelta) { scelte.push_back(scelta); };
    AvviaSceltaAB(raccogli);
    // A can be typed and B clicked within one pick. The typed values are Utm(1, 2).
    InoltraRiga("500001,5000002");
    InoltraClic(Utm(30, 40));
    AvviaSceltaAB(raccogli);
    InoltraClic(Utm(1, 1));
    InoltraTastoDestro();
    // The second pick had A but not B when the right button ended it. It calls back once with
    // nothing, and point A alone is never handed over.
    ASSERT_EQ(scelte.size(), 2u);
    EXPECT_EQ(scelte[0], (Segmento{Utm(1, 2), Utm(30, 40)}));
    EXPECT_FALSE(scelte[1]);
    EXPECT_EQ(utente.UltimaRiga(), "PUNTI DA A-B - Annullato");
}

TEST_F(ComandiPuntiSesto, DeletingAllPlantingPointsKeepsTheLimitsAndTheSurvey)
{
    AggiungiPunti({{.Nome = "1", .Gruppo = GruppoPunto::SestoManuale},
                   {.Nome = "2", .Posizione = {1, 0}, .Gruppo = GruppoPunto::Limite},
                   {.Nome = "3", .Posizione = {2, 0}, .Gruppo = GruppoPunto::SestoAutomatico},
                   {.Nome = "4", .Posizione = {3, 0}}});
    // The first run is refused and must leave all four points. The second removes 1 and 3, and the
    // limit and the survey point, 2 and 4 before, are numbered 1 and 2.
    utente.Risposte = {Risposta::No, Risposta::Si};
    Scegli("CANCELLATUTTIIPUNTIDISESTO1");
    EXPECT_EQ(NomiDeiPunti().size(), 4);
    Scegli("CANCELLATUTTIIPUNTIDISESTO1");
    EXPECT_THAT(NomiDeiPunti(), ElementsAre("1", "2"));
    EXPECT_EQ(PuntiDelGruppo(GruppoPunto::Limite).size(), 1u);
}

} // namespace
} // namespace korvine
