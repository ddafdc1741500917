/*
 * Checks how plot settings become a view of the sheet and how entities are drawn through that
 * view. The tests put a window on one point far from the origin, then compare the framing, the
 * strokes or the settings read back from the INI. The view, the image hook and the language are
 * state shared with the code under test, so they are set before the call that depends on them, and
 * the hook is emptied afterwards.
 */
#include "cad/printing/StampaDisegno.h"

#include "cad/core/Agganci.h"
#include "cad/core/Programma.h"
#include "cad/core/Traduzioni.h"
#include "cad/entities/Linee.h"
#include "support/ProvaDisegno.h"

namespace korvine {
namespace {

using StampaDisegno = ProvaDisegno;

constexpr Punto2D Campo{500000, 5000000};

// The larger corner goes first, so each test that uses this also relies on the window's corners
// being accepted in that order.
ImpostazioniStampa SuFinestra(Punto2D lati)
{
    return {.Intervallo = IntervalloStampa::Finestra, .FinestraDa = Campo + lati, .FinestraA = Campo};
}

TEST_F(StampaDisegno, FitsTheRangeToThePrintableArea)
{
    const Foglio foglio{{2100, 1100}, {40, 30, 60, 70}};
    // The margins leave 2000 by 1000 of the sheet. A window of 400 by 100 needs 400/2000 = 0.2
    // across and 100/1000 = 0.1 up, and the larger wins; an empty window falls back to 1.
    for (const auto& [lati, scala] :
         {std::pair{Punto2D{0, 0}, 1.0}, {{0, 50}, 0.05}, {{50, 0}, 0.025}, {{400, 100}, 0.2}}) {
        const Inquadratura inquadratura = InquadraturaStampa(SuFinestra(lati), foglio);
        EXPECT_DOUBLE_EQ(inquadratura.ScalaVista, scala);
        EXPECT_DOUBLE_EQ(inquadratura.OrigineVista.X, Campo.X - 40 * scala);
        EXPECT_DOUBLE_EQ(inquadratura.OrigineVista.Y, Campo.Y - 70 * scala);
    }
}

TEST_F(StampaDisegno, WhiteLineToAFarPointPrintsBlackAndKeepsItsDirectionUnderACorrection)
{
    CreaEntitaLinea({.Tinta = Bianco}, {Campo.X, Campo.Y, 0}, {0, 0, 0});
    ImpostazioniStampa stampa = SuFinestra({1, 1});
    stampa.ScalaAuto = false;
    stampa.Denominatore = 10;
    stampa.Origine = {995, 964};
    stampa.Correzione = {100, 50};

    const auto tratto = std::get<SegnoTratto>(StampaEntita(stampa).Elenco.at(0).at(0));
    const QLineF linea(tratto.Percorso.at(0).Punto, tratto.Percorso.at(1).Punto);
    EXPECT_EQ(tratto.Tinta, Nero);
    EXPECT_EQ(linea.p1(), QPointF(10'000, 10'000));
    // The line has a slope of 10 in the drawing. The vertical correction of 50% halves it to 5,
    // and the sign turns because y grows downwards on paper.
    EXPECT_NEAR(linea.dy() / linea.dx(), -5, 2e-3);
    EXPECT_GE(linea.y2(), 29'700);
}

TEST_F(StampaDisegno, ImagesSeeTheSheetAsTheViewWhichComesBackEvenAfterAFailure)
{
    const StatoVista prima = Vista;
    Agganci.DisegnaImmagini = [](Tela&) {
        EXPECT_EQ(MondoASchermo(Campo), (Pixel{5, 2964}));
        // The throw also proves that the hook ran: without it the EXPECT_THROW below would fail.
        throw Errore("Memoria");
    };
    EXPECT_THROW(StampaEntita(SuFinestra({100, 100})), Errore);
    Agganci.DisegnaImmagini = {};
    EXPECT_EQ(Inquadratura(Vista), Inquadratura(prima));
    EXPECT_EQ(Vista.AltezzaVista, prima.AltezzaVista);
}

TEST_F(StampaDisegno, CadastralScalesExistOnlyInTheirLanguages)
{
    for (const auto& [lingua, salvata, letta] : {std::tuple{LinguaInglese, 1440, NessunaScala},
                                                 {LinguaInglese, 1250, 1250},
                                                 {LinguaItaliana, 1440, 1440},
                                                 {LinguaItaliana, 3000, NessunaScala}}) {
        ImpostaLingua(lingua);
        IniCAD().ScriviIntero("STAMPA", "Scala", salvata);
        EXPECT_EQ(LeggiImpostazioniStampa().Scala, letta);
    }
}

TEST_F(StampaDisegno, SettingsThatThePlotDialogRefusesGiveTheDefaults)
{
    const ImpostazioniStampa predefinite = LeggiImpostazioniStampa();
    for (const char* valore : {"-5", "0", "100", "nan", "1e400"}) {
        FileIni ini = IniCAD();
        ASSERT_TRUE(ini.Raggruppa([&] {
            for (const char* chiave : {"CorrezioneX", "CorrezioneY", "OrigineX", "DimLinee"})
                ini.ScriviTesto("STAMPA", chiave, valore);
        }));
        const ImpostazioniStampa lette = LeggiImpostazioniStampa();
        const bool correzione = QString(valore).toDouble() > 0 && std::isfinite(QString(valore).toDouble());
        // "100" is accepted as a correction but refused as a line width, while "0" is the reverse;
        // the origin need only stay finite.
        EXPECT_EQ(lette.Correzione.X, correzione ? 100 : predefinite.Correzione.X) << valore;
        EXPECT_EQ(lette.Correzione.Y, correzione ? 100 : predefinite.Correzione.Y) << valore;
        EXPECT_TRUE(std::isfinite(lette.Origine.X)) << valore;
        EXPECT_EQ(lette.DimLinee, QString(valore) == "0" ? 0 : predefinite.DimLinee) << valore;
    }
}

} // namespace
} // namespace korvine
