#include "ProvaFinestra.h"
#include "cad/core/Impostazioni.h"
#include "cad/core/Programma.h"
#include "platform/File.h"
#include "platform/Giornale.h"
#include "platform/Percorsi.h"
#include "platform/Tentativi.h"
#include "shell/SalvataggioAutomatico.h"
#include "support/Operatore.h"

#include <QDir>
#include <QTemporaryDir>

namespace korvine {
namespace {

using testing::ElementsAre;

class Avvio : public ProvaFinestra {
protected:
    bool AvviaScegliendo(const QString& pulsante)
    {
        const RisposteModali risposte{[](const Operatore& presentazione) { presentazione.Tasto(Qt::Key_Escape); },
                                      [&](const Operatore& scelta) { EXPECT_TRUE(scelta.Premi(pulsante)); }};
        finestra = AvviaProgramma({.Cartella = cartella.Percorso()});
        return finestra != nullptr;
    }
};

TEST_F(Avvio, EndsWithoutItsSettingsFile)
{
    QFile::remove(cartella.Percorso("Korvine.ini"));
    EXPECT_FALSE(Avvia());
    EXPECT_THAT(utente.Finestre, ElementsAre("File Korvine.ini non trovato in " + cartella.Percorso()));
    EXPECT_FALSE(EsisteFile(cartella.Percorso("Korvine.ini")));
}

TEST_F(Avvio, JumpUnBlockOnTheCommandLineTurnsTheGpsWatchdogOff)
{
    ASSERT_TRUE(Avvia({"/JumpUnBlock"}));
    EXPECT_TRUE(Programma.WatchdogDisattivato);
    ASSERT_TRUE(Avvia());
    EXPECT_FALSE(Programma.WatchdogDisattivato);
}

TEST_F(Avvio, TitleShowsTheInstalledVersion)
{
    IniProgramma().ScriviTesto("General", "Versione", "3,5");
    ASSERT_TRUE(Avvia({"/showver"}));
    EXPECT_EQ(finestra->windowTitle(), "Korvine PC 3.50 (77)");
    EXPECT_EQ(IniProgramma().LeggiTesto("General", "Versione"), "3.5");
    EXPECT_THAT(utente.Finestre, ElementsAre("Version : 3.50\nBuild : 77"));

    IniProgramma().ScriviTesto("General", "Versione", "beta");
    ASSERT_TRUE(AvviaScegliendo("KORVINE PC DESKTOP"));
    EXPECT_EQ(finestra->windowTitle(), "Korvine PC 4.00 (77)");
    EXPECT_EQ(IniProgramma().LeggiIntero("General", "AvvioMode"), 1);
}

TEST_F(Avvio, DealerAccessUnpacksTheTableForDorlithAlone)
{
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("KORVINE_CODICERIVENDITORE", "123456789");
    const QString dorlith = cartella.Scrivi("Dorlith/Dorlith", "#!/bin/sh\necho $1 $(cat Dorlith/*.dbf) > visto\n");
    QFile::setPermissions(dorlith, QFile::ReadOwner | QFile::ExeOwner);
    const QString pacchetto = cartella.Scrivi("Dorlith/KR14CLI.vxz", "not a package");

    EXPECT_FALSE(AvviaScegliendo("Button3"));
    EXPECT_EQ(utente.Finestre.size(), 1);
    EXPECT_TRUE(EsisteFile(pacchetto));

    for (const char* impacchetta : {"with zipfile.ZipFile(sys.argv[1], 'w') as z: z.writestr('../a.dbf', 'clienti')",
                                    "with gzip.open(sys.argv[1], 'wt') as z: z.write('clienti')"}) {
        EseguiPython(QString("import gzip, sys, zipfile\n") + impacchetta, {pacchetto});
        EXPECT_FALSE(AvviaScegliendo("Button3"));
        EXPECT_EQ(cartella.Leggi("visto"), "123456789 clienti\n");
        EXPECT_EQ(ElencaFile(cartella.Percorso("Dorlith/*")).size(), 1);
    }
    EXPECT_EQ(utente.Finestre.size(), 1);
}

TEST_F(Avvio, WithoutDorlithTheDealerAccessSaysSoAndTheChooserComesBack)
{
    const QString pacchetto = cartella.Scrivi("Dorlith/KR14CLI.vxz", "the dealer's table");
    const RisposteModali risposte{[](const Operatore& presentazione) { presentazione.Tasto(Qt::Key_Escape); },
                                  [](const Operatore& scelta) { EXPECT_TRUE(scelta.Premi("Button3")); },
                                  [](const Operatore& scelta) { EXPECT_TRUE(scelta.Premi("KORVINE PC DESKTOP")); }};
    finestra = AvviaProgramma({.Cartella = cartella.Percorso()});
    ASSERT_TRUE(finestra);
    ASSERT_EQ(utente.Finestre.size(), 1);
    EXPECT_EQ(utente.Finestre[0],
              "Il programma Dorlith non è installato: manca il file " + cartella.Percorso("Dorlith/Dorlith"));
    EXPECT_EQ(cartella.Leggi("Dorlith/KR14CLI.vxz"), "the dealer's table");
}

TEST_F(Avvio, SaysWhichChangeItPutBackAndItsFiles)
{
    // The journal of a change that a program, since ended, had begun in the jobs folder and in the program folder.
    const QString punti = cartella.Scrivi("Data/prova.krw", "vecchi punti");
    const QString impostazioni = cartella.Scrivi("Data/prova.kri", "[SESTO]");
    const auto lasciato = [&](const QString& giornali, const char* nome, const QString& file, const char* nuovo) {
        QTemporaryDir altrove;
        const QString propri = altrove.filePath(".modifiche/");
        const NomeModifica menu(nome);
        Risultato<Giornale> giornale = Giornale::Inizia(propri, {file});
        ASSERT_TRUE(giornale);
        Esigi(ScriviFile(file, nuovo));
        // Copied, the journal is held by no program, as after a kill.
        Esigi(CreaCartella(giornali));
        for (const QString& voce : QDir(propri).entryList(QDir::Files | QDir::Hidden))
            Esigi(CopiaFile(propri + voce, giornali + voce));
        ASSERT_TRUE(giornale->Concludi());
    };
    lasciato(cartella.Percorso("Data/.modifiche/"), "ELIMINA TUTTI I PUNTI", punti, "");
    lasciato(cartella.Percorso(".modifiche/"), "", impostazioni, "[SESTO]\nPasso=3");
    ASSERT_TRUE(Avvia());
    EXPECT_EQ(cartella.Leggi("Data/prova.krw"), "vecchi punti");
    EXPECT_EQ(cartella.Leggi("Data/prova.kri"), "[SESTO]");
    const QString detto = utente.Finestre.join('\n');
    // A line for each folder, then its files' names.
    const auto riga = [](const QString& file) { return CartellaDelFile(file) + "  " + NomeDelFile(file); };
    EXPECT_TRUE(detto.contains("ELIMINA TUTTI I PUNTI:\n    " + riga(punti))) << detto.toStdString();
    EXPECT_TRUE(detto.contains("Modifica senza nome:\n    " + riga(impostazioni))) << detto.toStdString();
    EXPECT_FALSE(QFileInfo::exists(cartella.Percorso("Data/.modifiche")));

    // The next start has nothing to say.
    utente.Finestre.clear();
    ASSERT_TRUE(Avvia());
    EXPECT_TRUE(utente.Finestre.isEmpty()) << utente.Finestre.join('\n').toStdString();
}

TEST_F(Avvio, AutomaticSaveFollowsTheSettings)
{
    SalvataggioAutomatico salvataggio(nullptr, [] {});
    salvataggio.Sincronizza();
    EXPECT_FALSE(salvataggio.isActive());
    Impostazioni.SalvataggioAutomatico = true;
    Impostazioni.IntervalloSalvataggio = 5;
    salvataggio.Sincronizza();
    EXPECT_TRUE(salvataggio.isActive());
    EXPECT_EQ(salvataggio.interval(), 300000);
}

} // namespace
} // namespace korvine
