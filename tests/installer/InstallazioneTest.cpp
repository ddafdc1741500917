#include "installer/Installazione.h"

#include "installer/ui/FinMain.h"
#include "platform/FileIni.h"
#include "support/Ambiente.h"
#include "support/Figlio.h"
#include "support/Operatore.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QTest>

#include <gmock/gmock.h>

namespace korvine::kitbara {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The output of a program that must succeed.
QString Esegui(const QString& programma, const QStringList& argomenti)
{
    const EsitoFiglio esito = EseguiFiglio(programma, argomenti, {});
    EXPECT_EQ(esito.Codice, 0) << esito.Errori.toStdString();
    return QString::fromUtf8(esito.Uscita);
}

class Kitbara : public testing::Test {
protected:
    Kitbara()
    {
        QDir().mkpath(cartella.Percorso("casa mia"));
        qputenv("HOME", cartella.Percorso("casa mia").toUtf8());
        for (const char* variabile : {"XDG_DATA_HOME", "XDG_CONFIG_HOME"})
            qunsetenv(variabile);
    }

    void PreparaSupporto() const
    {
        Esegui(CartellaSorgenti() + "tools/stage-medium",
               {CartellaProgrammaDistribuita(), bin + "Kitbara", cartella.Percorso("cd")});
    }

    /// Goes through the real pages in English, to the end; `domande` answers the page on overwriting.
    void Percorri(const RisposteModali::Passo& destinazione, const RisposteModali::Passo& domande = {})
    {
        Supporto supporto(cartella.Percorso("cd"));
        ASSERT_TRUE(supporto.Completo());
        const auto inizio = [](const Operatore& pagina) {
            EXPECT_TRUE(pagina.Premi("ImgLangENG") && pagina.Premi("LB_Installa"));
        };
        const auto licenza = [](const Operatore& pagina) {
            EXPECT_FALSE(pagina.Premi("Btn_Avanti"));
            EXPECT_TRUE(pagina.Premi("RB_Accetto") && pagina.Premi("Btn_Avanti"));
        };
        // The copy starts by itself, so its questions may come up before its own page is noticed.
        const auto copia = [&](const Operatore& pagina) {
            pagina.Trova("Btn_Fine") ? Concludi(pagina) : domande(pagina);
        };
        const auto risposte = domande ? RisposteModali{inizio, licenza, destinazione, copia, copia}
                                      : RisposteModali{inizio, licenza, destinazione, copia};
        EXPECT_EQ(TFinMain(supporto).exec(), QDialog::Accepted);
    }

    static void Avanti(const Operatore& pagina) { EXPECT_TRUE(pagina.Premi("Btn_Avanti")); }

    static void Concludi(const Operatore& pagina)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return pagina.Trova("Btn_Fine")->isEnabled(); }, 60'000));
        EXPECT_TRUE(pagina.Trova("LB_Completata")) << pagina.Testi().toStdString();
        EXPECT_TRUE(pagina.Premi("Btn_Fine"));
    }

    /// Runs a copy list of our own, answering yes to every question.
    QStringList InstallaLista(const QByteArray& file, const Destinazione& destinazione)
    {
        cartella.Scrivi("cd/Inst.lan",
                        "<record>\n<code>StrDataFolderNotAllowed</code>\n<origin>no</origin>\n</record>");
        cartella.Scrivi("cd/KORVINEPC/List.lst",
                        "[GENERAL]\nDir#=2\nDir1=A,,%1\\,,,0\nDir2=A,,%1\\Altro\\,,Z,0\n[A]\nMax#=20\n" + file);
        Supporto supporto(cartella.Percorso("cd"));
        supporto.CreaCollegamenti = false;
        return Installa(
            supporto, destinazione,
            {[](auto) {}, [](const auto& domande) { return std::vector(domande.size(), true); }, [](auto, int) {}});
    }

    CartellaDiProva cartella;
    const QString bin = QCoreApplication::applicationDirPath() + '/';
    const QString installato = "casa mia/Vexil/Korvine/";
};

TEST_F(Kitbara, InstallsAProgramThatStartsAndUpdatesItLeavingJobsAlone)
{
    PreparaSupporto();
    Percorri(Avanti);

    for (const char* collegamento : {"Desktop/", ".local/share/applications/Korvine Full/"}) {
        const QString file = "casa mia/" + QString(collegamento) + "Korvine Full.desktop";
        Esegui("desktop-file-validate", {cartella.Percorso(file)});
        EXPECT_TRUE(cartella.Leggi(file).contains("Exec=\"" + cartella.Percorso(installato).toUtf8() + "Korvine\"\n"));
    }
    EXPECT_TRUE(QFileInfo(cartella.Percorso(installato + "Korvine")).isExecutable());
    const QString copione = cartella.Scrivi(
        "avvio.drive", "expect Linee.lin ... Ok\nexpect Tratti.pat ... Ok\nexpect Txt.fnt ... OK\nmenu Line\n");
    Esegui(bin + "drive", {"--home", cartella.Percorso(installato), copione});

    cartella.Scrivi(installato + "Types/LINEE.LIN", "mia");
    cartella.Scrivi(installato + "Data/ESEMPIO1.krw", "rilievo");
    const auto aggiorna = [](const Operatore& pagina) {
        EXPECT_TRUE(pagina.Trova<QAbstractButton>("RB_Aggiorna")->isChecked());
        Avanti(pagina);
    };
    Percorri(aggiorna, Avanti);
    EXPECT_EQ(cartella.Leggi(installato + "Types/LINEE.LIN"), "mia");

    Percorri(aggiorna,
             [](const Operatore& pagina) { EXPECT_TRUE(pagina.Premi("LB_SelTutto") && pagina.Premi("Btn_Avanti")); });
    EXPECT_EQ(cartella.Leggi(installato + "Types/LINEE.LIN.OLD"), "mia");
    EXPECT_EQ(cartella.Leggi(installato + "Types/LINEE.LIN"), cartella.Leggi("cd/KORVINEPC/Types/LINEE.LIN"));
    EXPECT_EQ(cartella.Leggi(installato + "Data/ESEMPIO1.krw"), "rilievo");
}

TEST_F(Kitbara, PrintsTheAgreement)
{
    cartella.Scrivi("cd/Inst.lan", "");
    Supporto supporto(cartella.Percorso("cd"));
    const RisposteModali risposte{
        [](const Operatore& pagina) { EXPECT_TRUE(pagina.Premi("LB_Installa") && pagina.Premi("Btn_Esci")); },
        [](const Operatore& pagina) { EXPECT_TRUE(pagina.Premi("Btn_Stampa") && pagina.Premi("Btn_Annulla")); },
        [&](const Operatore& pagina) {
            auto& dialogo = dynamic_cast<QPrintDialog&>(pagina.Finestra());
            dialogo.printer()->setOutputFileName(cartella.Percorso("licenza.pdf"));
            dialogo.done(QDialog::Accepted);
        }};
    TFinMain(supporto).exec();
    EXPECT_TRUE(Esegui("pdftotext", {cartella.Percorso("licenza.pdf"), "-"}).contains("10. Diritti"));
}

TEST_F(Kitbara, EachCopyModeDoesItsOwnAndFailuresAreListed)
{
    cartella.Scrivi("cd/KORVINEPC/f", "nuovo");
    for (const char* nome :
         {"via", "m0", "m1", "m2", "m3", "m3.OLD", "m7", "m10", "m11", "altrui", "bloccato", "bloccato.OLD/x"})
        cartella.Scrivi(QString("p/") + nome, "vecchio");
    const QStringList errori = InstallaLista(
        "File1=via,via,-1\nFile2=f,m0,0\nFile3=f,m1,1\nFile4=f,m2,2\nFile5=f,m3,3\nFile6=f,m7,7\nFile7=f,m10,10\n"
        "File8=manca,m11,11\nFile9=f,altrui,0,,,Z\nFile10=manca,m0,0\nFile11=f,bloccato,3\n",
        {cartella.Percorso("p"), cartella.Percorso("d"), true});

    for (const char* nome : {"m0", "m2", "m3"})
        EXPECT_EQ(cartella.Leggi(QString("p/") + nome), "nuovo") << nome;
    for (const char* nome : {"m1", "m2.OLD", "m3.OLD.OLD", "m7", "m10", "m11", "altrui", "bloccato"})
        EXPECT_EQ(cartella.Leggi(QString("p/") + nome), "vecchio") << nome;
    EXPECT_FALSE(QFileInfo::exists(cartella.Percorso("p/via")) || QFileInfo::exists(cartella.Percorso("p/Altro")));
    ASSERT_EQ(errori.size(), 2);
    EXPECT_TRUE(errori[0].startsWith("File manca not found in "));
    EXPECT_TRUE(errori[1].contains("bloccato.OLD"));
}

TEST_F(Kitbara, ANewInstallationPutsOldJobsAsideButNeverAFolderThatMatters)
{
    for (const char* dati : {"p", "cd", "casa mia", ""})
        EXPECT_THAT(InstallaLista("", {cartella.Percorso("p/korvine"), cartella.Percorso(dati)}), ElementsAre("no"));
    EXPECT_FALSE(QFileInfo::exists(cartella.Percorso("p")));

    cartella.Scrivi("d/lavoro", "mio");
    cartella.Scrivi("d_old1/lavoro", "prima");
    cartella.Scrivi("p/CAD.INI", "[Compatibilita]\nC2=Autocad\xA7"
                                 "2\xA7"
                                 "0\xA7\nC3=Altro\xA7"
                                 "2\xA7"
                                 "0\xA7\n");
    EXPECT_THAT(InstallaLista("", {cartella.Percorso("p"), cartella.Percorso("d")}), IsEmpty());
    EXPECT_EQ(cartella.Leggi("d_old2/lavoro"), "mio");
    EXPECT_EQ(DestinazioneIn(cartella.Percorso("p")).PercorsoDati, cartella.Percorso("d"));
    const FileIni cad(cartella.Percorso("p/CAD.INI"));
    EXPECT_EQ(cad.LeggiTesto("Compatibilita", "C2"), "Autocad§2§1§");
    EXPECT_EQ(cad.LeggiTesto("Compatibilita", "C3"), "Altro§2§0§");
}

} // namespace
} // namespace korvine::kitbara
