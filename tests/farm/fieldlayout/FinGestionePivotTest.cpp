#include "farm/fieldlayout/pivot/ui/FinGestionePivot.h"

#include "cad/core/Comandi.h"
#include "cad/core/Passi.h"
#include "cad/core/Programma.h"
#include "farm/fieldlayout/pivot/ComandiPivot.h"
#include "farm/fieldlayout/pivot/Picchetti.h"
#include "farm/fieldlayout/pivot/Pivot.h"
#include "farm/jobs/plan/Planimetria.h"
#include "platform/File.h"
#include "platform/FileIni.h"
#include "support/Ambiente.h"
#include "support/Controlli.h"
#include "support/ProvaLavoro.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QScreen>
#include <QTableWidget>
#include <QWidget>

namespace korvine {
namespace {

QWidget* Gestione()
{
    for (QWidget* finestra : QApplication::topLevelWidgets())
        if (finestra->objectName() == "TFPivotGest" && finestra->isVisible())
            return finestra;
    return nullptr;
}

class GestionePivot : public ProvaLavoro {
protected:
    GestionePivot() { RegistraComandiPivot(); }
    ~GestionePivot() override
    {
        if (QWidget* finestra = Gestione())
            finestra->close();
    }
};

TEST_F(GestionePivot, KeepsWhatCommandsAddAndSavesToItsOwnJob)
{
    Esigi(ScriviPivot({{.Nome = "1", .Centro = {500000, 5000000, 0}, .Raggio = 40}}));
    MostraGestionePivot();
    ASSERT_TRUE(Gestione());

    EseguiComando(Comando::PivotCentroPunto);
    InoltraRiga("500200,5000000");
    InoltraRiga("500210,5000000");
    ASSERT_EQ(LeggiPivot().size(), 2u);
    EXPECT_EQ(LeggiPivot()[1].Nome, "2");

    UsaNuovoLavoro("ALTRO");
    QElapsedTimer tempo;
    tempo.start();
    while (Gestione() && tempo.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_FALSE(Gestione());
    EXPECT_TRUE(LeggiPivot().empty());
    EXPECT_EQ(LeggiPivot("PROVA").size(), 2u);
}

TEST_F(GestionePivot, PivotsThatCannotBeStoredKeepTheWindowAndTheMainWindowOpen)
{
    Esigi(ScriviPivot({{.Nome = "1", .Centro = {712350, 6234550, 0}, .Raggio = 40}}));
    QMainWindow principale;
    principale.show();
    MostraGestionePivot();
    ASSERT_TRUE(Gestione());
    auto* griglia = Gestione()->findChild<QTableWidget*>("SGPivot");
    ASSERT_TRUE(griglia && griglia->item(0, 2));
    griglia->item(0, 2)->setText("ala sud");
    {
        const LimiteDimensioneFile limite(10);
        Gestione()->close();
        EXPECT_TRUE(Gestione());
        EXPECT_FALSE(principale.close());
        EXPECT_TRUE(principale.isVisible());
        // Opening it again brings the same window forward.
        MostraGestionePivot();
    }
    EXPECT_EQ(utente.Finestre.filter("Impossibile scrivere il file").size(), 3);
    EXPECT_TRUE(principale.close());
    EXPECT_FALSE(Gestione());
    ASSERT_EQ(LeggiPivot().size(), 1u);
    EXPECT_EQ(LeggiPivot()[0].Nota, "ala sud");
}

TEST_F(GestionePivot, ADeletionStoresThePivotsWithTheirPointsAndThePlanBeforeTheWindowCloses)
{
    Esigi(ScriviPivot({{.Nome = "NORD", .Centro = {712350, 6234550, 0}, .Raggio = 40},
                       {.Nome = "SUD", .Centro = {712350, 6234400, 0}, .Raggio = 30}}));
    ASSERT_EQ(*AggiungiPicchettiPivot({}), 18);
    MostraGestionePivot();
    ASSERT_TRUE(Gestione());
    const auto premi = [](const char* pulsante) {
        ASSERT_TRUE(Clicca(Gestione()->findChild<QAbstractButton*>(pulsante)));
    };
    const auto picchetti = [] { return static_cast<int>(NomiDeiPunti().filter("PIVOT").size()); };

    premi("SBCanc1Pt");
    ASSERT_EQ(LeggiPivot().size(), 1u);
    EXPECT_EQ(LeggiPivot()[0].Nome, "SUD");
    EXPECT_EQ(NomiDeiPunti().filter("PIVOTNORD").size(), 0);
    EXPECT_EQ(picchetti(), 9);
    const Risultato<QByteArray> pianta = LeggiFile(FilePlanimetria("PROVA"));
    ASSERT_TRUE(pianta);
    EXPECT_TRUE(pianta->contains("SUD") && !pianta->contains("NORD"));

    // Where the job cannot take the change, nothing of it is stored, and the window still lists the pivot.
    utente.Risposte = {Risposta::Si};
    {
        const LimiteDimensioneFile limite(10);
        premi("SBDelAllPt");
    }
    EXPECT_EQ(LeggiPivot().size(), 1u);
    EXPECT_EQ(picchetti(), 9);
    EXPECT_EQ(Gestione()->findChild<QTableWidget*>("SGPivot")->item(0, 1)->text(), "SUD");

    utente.Risposte = {Risposta::Si};
    premi("SBDelAllPt");
    EXPECT_TRUE(LeggiPivot().empty());
    EXPECT_EQ(picchetti(), 0);
}

TEST_F(GestionePivot, OpensWithinReachWhateverPlaceTheSettingsGive)
{
    const QRect disponibile = QGuiApplication::primaryScreen()->availableGeometry();
    const auto apri = [](QPoint angolo, QSize dimensione) {
        FileIni ini = IniProgramma();
        Esigi(ini.Raggruppa([&] {
            ini.ScriviIntero("PIVOT", "FormLeft", angolo.x());
            ini.ScriviIntero("PIVOT", "FormTop", angolo.y());
            ini.ScriviIntero("PIVOT", "FormCWidth", dimensione.width());
            ini.ScriviIntero("PIVOT", "FormCHeight", dimensione.height());
        }));
        MostraGestionePivot();
        QApplication::processEvents();
        return Gestione() ? Gestione()->frameGeometry() : QRect();
    };
    for (const QPoint lontano : {QPoint(50000, 100), QPoint(-1500, 100), QPoint(100, 9000)}) {
        EXPECT_TRUE(disponibile.contains(apri(lontano, {90000, 90000}))) << lontano.x() << ',' << lontano.y();
        Gestione()->close();
    }
    EXPECT_EQ(apri(disponibile.topLeft() + QPoint(40, 20), {525, 400}).topLeft(),
              disponibile.topLeft() + QPoint(40, 20));
}

} // namespace
} // namespace korvine
