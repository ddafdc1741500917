/*
 * Runs the installer inside a temporary folder and inspects the files it leaves behind, in two
 * ways. Some tests stage a medium in "cd" and open the real dialog, while a list of steps answers
 * the modal windows in the order they come up. The others write a short copy list and message file
 * into the same "cd" and call Installa directly, with callbacks in place of windows. Program, jobs
 * and medium all lie in that one folder, so a test can install, alter files and install again over
 * the result.
 */
#include "installer/Installazione.h"

#include "installer/ui/FinMain.h"
#include "platform/FileIni.h"
#include "platform/Percorsi.h"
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
    // EXPECT and not ASSERT, since ASSERT returns without a value and cannot stand in a function
    // that gives one. After a failure the caller still gets whatever was printed.
    EXPECT_EQ(esito.Codice, 0) << esito.Errori.toStdString();
    return QString::fromUtf8(esito.Uscita);
}

class Kitbara : public testing::Test {
protected:
    Kitbara()
    {
        // HOME moves into the temporary folder before a test body runs, so default folders and
        // desktop links land there and not in the real home. The space in its name makes each path
        // below it depend on correct quoting.
        QDir().mkpath(cartella.Percorso("casa mia"));
        qputenv("HOME", cartella.Percorso("casa mia").toUtf8());
        // These two take precedence over HOME, so values inherited from the environment would lead
        // data and settings out of the temporary folder.
        for (const char* variabile : {"XDG_DATA_HOME", "XDG_CONFIG_HOME"})
            qunsetenv(variabile);
    }

    // Builds the full medium in "cd" with the staging script. Needed before the real pages run;
    // the tests that go through InstallaLista write their few files there themselves.
    void PreparaSupporto() const
    {
        Esegui(CartellaSorgenti() + "tools/stage-medium",
               {CartellaProgrammaDistribuita(), bin + "Kitbara", cartella.Percorso("cd")});
    }

    using Passo = RisposteModali::Passo;

    /// Goes through the real pages in English: `passi` answer those from the destination on, to the end.
    void Percorri(std::vector<Passo> passi)
    {
        Supporto supporto(cartella.Percorso("cd"));
        // This leaves only Percorri, not the test that called it, so the checks after the call
        // still run and fail in their turn.
        ASSERT_TRUE(supporto.Completo());
        const auto inizio = [](const Operatore& pagina) {
            EXPECT_TRUE(pagina.Premi("ImgLangENG") && pagina.Premi("LB_Installa"));
        };
        // The first press must fail: the way on opens only once the agreement is accepted.
        const auto licenza = [](const Operatore& pagina) {
            EXPECT_FALSE(pagina.Premi("Btn_Avanti"));
            EXPECT_TRUE(pagina.Premi("RB_Accetto") && pagina.Premi("Btn_Avanti"));
        };
        // Language and agreement are the same in each run, so they go in front and callers begin
        // with the destination page.
        passi.insert(passi.begin(), {inizio, licenza});
        // Must exist before exec, which blocks until the dialog closes: the steps can act only
        // from within its event loop.
        const RisposteModali risposte(passi);
        EXPECT_EQ(TFinMain(supporto).exec(), QDialog::Accepted);
    }

    /// `domande` answers the one window that the copy opens.
    void Percorri(const Passo& destinazione, const Passo& domande = {})
    {
        // Without questions two steps suffice: destination and copy page. With them a third window
        // comes up, and as either of the last two may be noticed first, both get the same step,
        // which finds out for itself where it is.
        Percorri(domande ? std::vector{destinazione, Copia(domande), Copia(domande)}
                         : std::vector{destinazione, Copia(domande)});
    }

    /// The copy starts by itself, so its questions may come up before its own page is noticed.
    static Passo Copia(const Passo& domande)
    {
        // The finish button marks the copy page; a window without it is taken for the question.
        // `domande` is captured by copy because the step runs after this function has returned.
        return [domande](const Operatore& pagina) { pagina.Trova("Btn_Fine") ? Concludi(pagina) : domande(pagina); };
    }

    /// A new installation whose data folder is browsed to `dati`, every question answered No; gives the last one.
    QString NuovaInstallazioneDicendoNo(const QString& dati, bool accantoAUnAltra)
    {
        // The steps fill this by reference, which holds because Percorri returns only after the
        // dialog has closed.
        QString domanda;
        const auto scelta = [&](const Operatore& pagina) {
            // Browsing opens another modal window, so the last press here returns only after the
            // next step has chosen the folder. That is why the text field can be compared right
            // below.
            EXPECT_TRUE((!accantoAUnAltra || pagina.Premi("RB_Nuova")) && pagina.Premi("Btn_SfogliaDirData"));
            EXPECT_EQ(pagina.Trova<QLineEdit>("TE_DirDati")->text(), dati);
            Avanti(pagina);
        };
        const auto no = [&](const Operatore& pagina) {
            domanda = pagina.Testi();
            EXPECT_TRUE(pagina.Premi("No"));
        };
        // The order is that of the windows: destination, folder search opened from it, then the
        // question and the copy page in whichever order they are noticed.
        Percorri(
            {scelta, [&](const Operatore& cerca) { EXPECT_TRUE(cerca.ScegliPercorso(dati)); }, Copia(no), Copia(no)});
        return domanda;
    }

    /// Installs the example job into `dati`, answering every question with `risposta`; gives the questions asked.
    QStringList InstallaEsempioRispondendo(const QString& dati, bool risposta)
    {
        // The caller must have written "cd/KORVINEPC/f" first, or the copy would list a missing
        // file. Even when the answer is No the run has to end without errors, so a refusal to move
        // a folder is not a failure.
        QStringList chieste;
        const DialogoInstallazione dialogo{.Conferma = [&](const QString& domanda) {
            chieste << domanda;
            return risposta;
        }};
        // Section [B] puts the example in "Sub" under the data folder, and mode 1 copies it only
        // where no such file exists.
        EXPECT_THAT(InstallaLista("[B]\nMax#=1\nFile1=f,ESEMPIO1.krw,1\n", {cartella.Percorso("p"), dati}, dialogo),
                    IsEmpty());
        return chieste;
    }

    // Fits as a step by itself: Percorri(Avanti) accepts the destination page with its defaults.
    static void Avanti(const Operatore& pagina) { EXPECT_TRUE(pagina.Premi("Btn_Avanti")); }

    static void Concludi(const Operatore& pagina)
    {
        // The button stays disabled while the copy works. qWaitFor keeps handling events
        // meanwhile, so the copy can go on, and gives up after a minute.
        EXPECT_TRUE(QTest::qWaitFor([&] { return pagina.Trova("Btn_Fine")->isEnabled(); }, 60'000));
        // The finish button alone does not prove success; this label does, and without it the
        // page's texts are printed to show what went wrong.
        EXPECT_TRUE(pagina.Trova("LB_Completata")) << pagina.Testi().toStdString();
        EXPECT_TRUE(pagina.Premi("Btn_Fine"));
    }

    using Risponditore = decltype(DialogoInstallazione::Chiedi);

    /// Runs a copy list of our own, answering yes to every question unless `dialogo` answers them. The files of
    /// section [A] go to the program folder, those of a section [B] that `file` may add to the data folder's "Sub".
    QStringList InstallaLista(const QByteArray& file, const Destinazione& destinazione,
                              DialogoInstallazione dialogo = {})
    {
        // Short messages in place of the real ones. Each has its own wording around the %s, so a
        // test can compare a whole question and know both which message was chosen and which
        // folders were put into it, in what order.
        cartella.Scrivi(
            "cd/Inst.lan",
            "<record>\n<code>StrDataFolderNotAllowed</code>\n<origin>no</origin>\n</record>\n"
            "<record>\n<code>StrProgramFolderNotAllowed</code>\n<origin>programma %s altrui</origin>\n</record>\n"
            "<record>\n<code>StrFileNotFound</code>\n<origin>manca %s in %s</origin>\n</record>\n"
            "<record>\n<code>StrMoveDataFolder</code>\n<origin>%s in %s?</origin>\n</record>\n"
            "<record>\n<code>StrMoveOtherFolder</code>\n<origin>%s altrui in %s? %s</origin>\n</record>\n"
            "<record>\n<code>StrDataFolderIsInstallation</code>\n<origin>%s programma? %s</origin>\n"
            "</record>\n<record>\n<code>StrInstallationStopped</code>\n<origin>fermata</origin>\n</record>");
        // %1 stands for the program folder and %2 for the data folder. The caller's text is joined
        // right after the [A] header and its maximum, so its first lines belong to [A] until it
        // opens a section [B].
        cartella.Scrivi("cd/KORVINEPC/List.lst", "[GENERAL]\nDir#=3\nDir1=A,,%1\\,,,0\nDir2=A,,%1\\Altro\\,,Z,0\n"
                                                 "Dir3=B,,%2\\Sub\\,,,0\n[A]\nMax#=20\n" +
                                                     file);
        Supporto supporto(cartella.Percorso("cd"));
        // Keeps these runs from putting links on the desktop and in the menu.
        supporto.CreaCollegamenti = false;
        // From here on, each callback that the caller left empty gets a default, while one that
        // was given stays as it is.
        if (!dialogo.Avvisa)
            dialogo.Avvisa = [](auto) {};
        if (!dialogo.Conferma)
            dialogo.Conferma = [](const QString& domanda) {
                // A question that the test did not foresee fails it. The answer is still yes, so
                // the run reaches its end and the other checks can report too. Tests that pass no
                // Conferma thereby also prove that nothing was asked.
                ADD_FAILURE() << "asked " << domanda.toStdString();
                return true;
            };
        // One yes for each file asked about.
        if (!dialogo.Chiedi)
            dialogo.Chiedi = [](const auto& domande) { return std::vector(domande.size(), true); };
        if (!dialogo.AggiornaProgresso)
            dialogo.AggiornaProgresso = [](auto, int) {};
        return Installa(supporto, destinazione, dialogo);
    }

    CartellaDiProva cartella;
    // Needs the application object to exist when the fixture is built. The helper programs are
    // looked for beside the test's own executable.
    const QString bin = QCoreApplication::applicationDirPath() + '/';
    // Relative to `cartella`, with a closing slash so that file names can be appended. This is
    // where an installation lands when the destination page is left as it is.
    const QString installato = "casa mia/Vexil/Korvine/";
};

TEST_F(Kitbara, InstallsAProgramThatStartsAndUpdatesItLeavingJobsAlone)
{
    // Three runs over one folder: a new installation, an update that replaces nothing, and an
    // update that replaces everything it asks about.
    PreparaSupporto();
    Percorri(Avanti);

    for (const char* collegamento : {"Desktop/", ".local/share/applications/Korvine Full/"}) {
        const QString file = "casa mia/" + QString(collegamento) + "Korvine Full.desktop";
        Esegui("desktop-file-validate", {cartella.Percorso(file)});
        // The path has to be in quotes, since "casa mia" would otherwise be split into two
        // arguments.
        EXPECT_TRUE(cartella.Leggi(file).contains("Exec=\"" + cartella.Percorso(installato).toUtf8() + "Korvine\"\n"));
    }
    EXPECT_TRUE(QFileInfo(cartella.Percorso(installato + "Korvine")).isExecutable());
    // The script expects a report of success for three resource files before it opens a menu, so a
    // copy that lacks one of them fails here and not at the user's first start.
    const QString copione = cartella.Scrivi(
        "avvio.drive", "expect Linee.lin ... Ok\nexpect Tratti.pat ... Ok\nexpect Txt.fnt ... OK\nmenu Line\n");
    Esegui(bin + "drive", {"--home", cartella.Percorso(installato), copione});

    // Known contents mark a style file and a job as the user's, so later reads tell whether an
    // update wrote over them.
    cartella.Scrivi(installato + "Types/LINEE.LIN", "mia");
    cartella.Scrivi(installato + "Data/ESEMPIO1.krw", "rilievo");
    const auto aggiorna = [](const Operatore& pagina) {
        // With an installation in place the page must propose the update by itself; the step only
        // goes on.
        EXPECT_TRUE(pagina.Trova<QAbstractButton>("RB_Aggiorna")->isChecked());
        Avanti(pagina);
    };
    // The file question is left as proposed, and the changed style file must survive.
    Percorri(aggiorna, Avanti);
    EXPECT_EQ(cartella.Leggi(installato + "Types/LINEE.LIN"), "mia");

    // Now all files are selected: the user's version moves to ".OLD" and the medium's takes its
    // place, but the job is untouched even so.
    Percorri(aggiorna,
             [](const Operatore& pagina) { EXPECT_TRUE(pagina.Premi("LB_SelTutto") && pagina.Premi("Btn_Avanti")); });
    EXPECT_EQ(cartella.Leggi(installato + "Types/LINEE.LIN.OLD"), "mia");
    EXPECT_EQ(cartella.Leggi(installato + "Types/LINEE.LIN"), cartella.Leggi("cd/KORVINEPC/Types/LINEE.LIN"));
    EXPECT_EQ(cartella.Leggi(installato + "Data/ESEMPIO1.krw"), "rilievo");
}

TEST_F(Kitbara, ANewInstallationBesideAnotherLeavesItsJobsAloneOnNo)
{
    PreparaSupporto();
    Percorri(Avanti);
    const QString dati = cartella.Percorso(installato + "Data");
    cartella.Scrivi(installato + "Data/MIO.krw", "rilievo");
    // Taken after the first installation and compared byte for byte at the end, so even a
    // rewritten archive of the same size would show.
    const QByteArray archivio = cartella.Leggi(installato + "Data/KRVWORK.DBW");

    const QString domanda = NuovaInstallazioneDicendoNo(dati, true);
    // The line break after each path makes it match a whole line: without it "Data_old1" would
    // also satisfy the search for "Data".
    EXPECT_TRUE(domanda.contains("already holds a job archive") && domanda.contains(dati + '\n') &&
                domanda.contains(dati + "_old1\n"))
        << domanda.toStdString();
    EXPECT_EQ(cartella.Leggi(installato + "Data/MIO.krw"), "rilievo");
    EXPECT_EQ(cartella.Leggi(installato + "Data/KRVWORK.DBW"), archivio);
    EXPECT_FALSE(QFileInfo::exists(dati + "_old1"));
    // No does not stop the installation. The second program goes to "Korvine2", the next free
    // name, and uses the job folder of the first one where it lies.
    EXPECT_EQ(DestinazioneIn(cartella.Percorso("casa mia/Vexil/Korvine2")).PercorsoDati, dati);
}

TEST_F(Kitbara, ANewInstallationAsksBeforeMovingTheUsersOwnFolderAndLeavesItAloneOnNo)
{
    PreparaSupporto();
    const QString documenti = cartella.Percorso("casa mia/Documenti");
    cartella.Scrivi("casa mia/Documenti/lettera.odt", "cara");
    // No other installation exists here, so the page offers no choice between update and new, and
    // the step must not press one.
    const QString domanda = NuovaInstallazioneDicendoNo(documenti, false);
    const QString propria = cartella.Percorso(installato + "Data");
    // The question must name three folders: the one chosen, the name it would be moved to, and the
    // one that takes the jobs if the user says No.
    EXPECT_TRUE(domanda.contains("holds no job archive") && domanda.contains(documenti + '\n') &&
                domanda.contains(documenti + "_old1\n") && domanda.contains(propria))
        << domanda.toStdString();
    EXPECT_FALSE(QFileInfo::exists(documenti + "_old1"));

    // The installed program keeps its jobs in a folder of its own from its first start on, and writes nothing among
    // the user's documents.
    const QString copione = cartella.Scrivi("avvio.drive", "menu JOBS > MANAGE JOBS\n"
                                                           "value ElencoLavori 0,1=ESEMPIO1\n"
                                                           "press OkButton\n");
    Esegui(bin + "drive", {"--home", cartella.Percorso(installato), copione});
    // Hidden entries are listed too, so a settings or lock file dropped among the documents would
    // be noticed.
    EXPECT_THAT(QDir(documenti).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                ElementsAre("lettera.odt"));
    EXPECT_TRUE(QFileInfo::exists(propria + "/KRVWORK.DBW") && QFileInfo::exists(propria + "/ESEMPIO1.krw"));
    EXPECT_EQ(DestinazioneIn(cartella.Percorso(installato)).PercorsoDati, propria);
}

TEST_F(Kitbara, AnUpdateReachedByBrowsingKeepsItsJobFolderClosed)
{
    PreparaSupporto();
    Percorri(Avanti);
    cartella.Scrivi(installato + "Data/MIO.krw", "rilievo");
    const QString altrove = cartella.Percorso("casa mia/altrove");
    ASSERT_TRUE(QDir().mkpath(altrove));
    const auto sfoglia = [&](const Operatore& pagina) {
        // Browsing to a folder that already has the program turns the new installation into an
        // update. The data field then shows that installation's job folder and can no longer be
        // changed, while the program folder still can.
        EXPECT_TRUE(pagina.Premi("RB_Nuova") && pagina.Premi("Btn_SfogliaDirProg"));
        EXPECT_EQ(pagina.Trova<QLineEdit>("TE_DirDati")->text(), cartella.Percorso(installato + "Data"));
        EXPECT_FALSE(pagina.Trova("Btn_SfogliaDirData")->isEnabled());
        EXPECT_TRUE(pagina.Trova("Btn_SfogliaDirProg")->isEnabled());
        Avanti(pagina);
    };
    // An update asks about files, so the last two steps accept the proposed answers or close the
    // copy page, whichever comes up.
    Percorri({sfoglia,
              [&](const Operatore& cerca) { EXPECT_TRUE(cerca.ScegliPercorso(cartella.Percorso(installato))); },
              Copia(Avanti), Copia(Avanti)});
    EXPECT_EQ(cartella.Leggi(installato + "Data/MIO.krw"), "rilievo");

    // Handed another job folder all the same, the run keeps the one that the installation's settings name.
    cartella.Scrivi("cd/KORVINEPC/f", "esempio");
    // The third value asks for an update. `altrove` is a job folder that the installed settings do
    // not name, so it must stay empty.
    EXPECT_THAT(InstallaLista("[B]\nMax#=1\nFile1=f,ESEMPIO1.krw,0\n", {cartella.Percorso(installato), altrove, true}),
                IsEmpty());
    EXPECT_TRUE(QDir(altrove).isEmpty());
    EXPECT_EQ(DestinazioneIn(cartella.Percorso(installato)).PercorsoDati, cartella.Percorso(installato + "Data"));
}

TEST_F(Kitbara, TheProgramNeverGoesAmongTheUsersFiles)
{
    // Browsed to, a folder of the user's or the home folder gets a folder of its own inside it, the first free one.
    cartella.Scrivi("casa mia/Documenti/lettera.odt", "cara");
    cartella.Scrivi("casa mia/Documenti/Korvine/mio.txt", "mio");
    const QString casa = cartella.Percorso("casa mia");
    // The home folder gets "Korvine" inside it. In "Documenti" that name is taken by a folder with
    // a file, so the proposal is "Korvine2". A folder that does not exist is taken as it stands,
    // and since proposing creates nothing, the last row still finds "Documenti/Korvine2" absent.
    for (const auto& [scelta, proposta] :
         std::vector<std::pair<QString, QString>>{{casa, casa + "/Korvine"},
                                                  {casa + "/Documenti", casa + "/Documenti/Korvine2"},
                                                  {casa + "/nuova", casa + "/nuova"},
                                                  {casa + "/Documenti/Korvine2", casa + "/Documenti/Korvine2"}}) {
        const Destinazione destinazione = DestinazioneIn(scelta, cartella.Percorso("cd"));
        EXPECT_EQ(destinazione.PercorsoProgramma, proposta) << scelta.toStdString();
        EXPECT_EQ(destinazione.PercorsoDati, proposta + "/Data");
        EXPECT_FALSE(destinazione.ModoAggiorna);
    }

    // Handed such a folder all the same, the run refuses it by name and writes nothing anywhere.
    cartella.Scrivi("cd/KORVINEPC/f", "esempio");
    // A folder with the user's files, the home folder, a place inside the medium itself, and no
    // folder at all.
    for (const QString& programma : {casa + "/Documenti", casa, cartella.Percorso("cd/dentro"), QString()}) {
        // Conferma agrees to everything, so the refusal cannot come from an answer: no consent
        // lets the program in.
        const QStringList errori = InstallaLista("File1=f,f,0\n", {programma, cartella.Percorso("d")},
                                                 {.Conferma = [](auto) { return true; }});
        // Must stop here on a wrong count, because front() on an empty list is undefined.
        ASSERT_EQ(errori.size(), 1) << programma.toStdString();
        EXPECT_TRUE(errori.front().startsWith("programma " + RisolviPercorso(programma) + " altrui"))
            << errori.front().toStdString();
    }
    EXPECT_THAT(QDir(casa + "/Documenti").entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                ElementsAre("Korvine", "lettera.odt"));
    // The data folder was acceptable by itself. Its absence shows that the program folder is
    // checked before anything is created.
    EXPECT_FALSE(QFileInfo::exists(cartella.Percorso("d")));
    EXPECT_FALSE(QFileInfo::exists(casa + "/f"));
}

TEST_F(Kitbara, PrintsTheAgreement)
{
    cartella.Scrivi("cd/Inst.lan", "");
    Supporto supporto(cartella.Percorso("cd"));
    // The windows nest: pressing install returns only when the agreement closes, and pressing
    // print only when the print dialog closes. The steps therefore start in this order and finish
    // in reverse, which is why the first one can still press the exit button afterwards.
    const RisposteModali risposte{
        [](const Operatore& pagina) { EXPECT_TRUE(pagina.Premi("LB_Installa") && pagina.Premi("Btn_Esci")); },
        [](const Operatore& pagina) { EXPECT_TRUE(pagina.Premi("Btn_Stampa") && pagina.Premi("Btn_Annulla")); },
        [&](const Operatore& pagina) {
            // The cast to a reference throws if the window is anything but Qt's own print dialog.
            auto& dialogo = dynamic_cast<QPrintDialog&>(pagina.Finestra());
            // With a file name ending in ".pdf" Qt writes a PDF, so no printer is needed.
            dialogo.printer()->setOutputFileName(cartella.Percorso("licenza.pdf"));
            dialogo.done(QDialog::Accepted);
        }};
    TFinMain(supporto).exec();
    // "-" sends the text to standard output. A late article is looked for, to show that the print
    // goes beyond the beginning.
    EXPECT_TRUE(Esegui("pdftotext", {cartella.Percorso("licenza.pdf"), "-"}).contains("10. Diritti"));
}

TEST_F(Kitbara, EachCopyModeDoesItsOwnAndFailuresAreListed)
{
    cartella.Scrivi("cd/KORVINEPC/f", "nuovo");
    // Old contents for each mode to meet. "m3.OLD" is there beforehand, so the backup of m3 must
    // not be lost to it, and "bloccato.OLD" is a folder with a file inside, so that backup cannot
    // be made.
    for (const char* nome :
         {"via", "m0", "m1", "m2", "m3", "m3.OLD", "m7", "m10", "m11", "altrui", "bloccato", "bloccato.OLD/x"})
        cartella.Scrivi(QString("p/") + nome, "vecchio");
    int percentuale = 0;
    // Mode -1 deletes and 0 overwrites; 1, 7 and 10 leave an existing file; 2 and 3 replace it and
    // keep the old one. A missing source is an error in mode 0 but not in mode 11, and the entry
    // marked Z is passed over.
    const QStringList errori = InstallaLista(
        "File1=via,via,-1\nFile2=f,m0,0\nFile3=f,m1,1\nFile4=f,m2,2\nFile5=f,m3,3\nFile6=f,m7,7\nFile7=f,m10,10\n"
        "File8=manca,m11,11\nFile9=f,altrui,0,,,Z\nFile10=manca,m0,0\nFile11=f,bloccato,3\n",
        {cartella.Percorso("p"), cartella.Percorso("d"), true},
        {.AggiornaProgresso = [&](auto, int avanzamento) { percentuale = std::max(percentuale, avanzamento); }});
    EXPECT_GT(percentuale, 80);
    EXPECT_LT(percentuale, 100) << "only the end of the whole run shows 100 %";

    for (const char* nome : {"m0", "m2", "m3"})
        EXPECT_EQ(cartella.Leggi(QString("p/") + nome), "nuovo") << nome;
    // "bloccato" keeps its old content: where the backup fails, the file is not replaced.
    for (const char* nome : {"m1", "m2.OLD", "m3.OLD.OLD", "m7", "m10", "m11", "altrui", "bloccato"})
        EXPECT_EQ(cartella.Leggi(QString("p/") + nome), "vecchio") << nome;
    EXPECT_FALSE(QFileInfo::exists(cartella.Percorso("p/via")) || QFileInfo::exists(cartella.Percorso("p/Altro")));
    // Just the two failures, in the order of the list: File10 lacks its source, File11 its backup.
    // Checked before indexing.
    ASSERT_EQ(errori.size(), 2);
    // The message is "manca %s in %s" and the file is called "manca", hence the word twice.
    EXPECT_TRUE(errori[0].startsWith("manca manca in ")) << errori[0].toStdString();
    EXPECT_TRUE(errori[1].contains("bloccato.OLD"));
}

TEST_F(Kitbara, AnUpdateReplacesExactlyTheFilesAnsweredYes)
{
    cartella.Scrivi("cd/KORVINEPC/f", "nuovo");
    for (const char* nome : {"q1", "q2", "q3", "q4"})
        cartella.Scrivi(QString("p/") + nome, "vecchio");
    QStringList chieste;
    const QStringList errori =
        InstallaLista("File1=f,q1,2,T:StrDataFolderNotAllowed|1\nFile2=f,q2,0\nFile3=f,q2,2,Sostituire q2?|01\n"
                      "File4=f,q3,12,Sostituire q3?\nFile5=f,q4,2,|x\nFile6=f,q5,2,Nuovo|1\n",
                      {cartella.Percorso("p"), cartella.Percorso("d"), true},
                      {.Chiedi = [&](const std::vector<FileDaCopiare>& domande) {
                          // The mark after each text tells whether the question comes with yes (+)
                          // or no (-) proposed.
                          for (const FileDaCopiare& domanda : domande)
                              chieste.append(domanda.Domanda + (domanda.Proposto ? "+" : "-"));
                          return std::vector<bool>{false, true, false, true};
                      }});
    EXPECT_THAT(errori, IsEmpty());
    // The file that is not there yet is copied without a question.
    EXPECT_THAT(chieste, ElementsAre("no+", "Sostituire q2?+", "Sostituire q3?-", "-"));
    // q2 appears twice in the list. File2 first overwrites it with "nuovo", then File3 backs that
    // up and copies again, so q2.OLD holds "nuovo" and not "vecchio": backups are made in list
    // order, at the moment of the copy.
    for (const auto& [nome, testo] : {std::pair{"q1", "vecchio"},
                                      {"q2", "nuovo"},
                                      {"q2.OLD", "nuovo"},
                                      {"q3", "vecchio"},
                                      {"q4", "nuovo"},
                                      {"q4.OLD", "vecchio"},
                                      {"q5", "nuovo"}})
        EXPECT_EQ(cartella.Leggi(QString("p/") + nome), testo) << nome;
}

TEST_F(Kitbara, ANewInstallationPutsOldJobsAsideButNeverAFolderThatMatters)
{
    // Each of these contains the program folder, the medium or the home folder, or is one of them.
    // The refusal comes without a question, since the default Conferma would fail the test.
    for (const char* dati : {"p", "cd", "casa mia", ""})
        EXPECT_THAT(InstallaLista("", {cartella.Percorso("p/korvine"), cartella.Percorso(dati)}), ElementsAre("no"));
    EXPECT_FALSE(QFileInfo::exists(cartella.Percorso("p")));

    cartella.Scrivi("d/lavoro", "mio");
    cartella.Scrivi("d_old1/lavoro", "prima");
    // The literals are split because a hex escape takes in all hex digits that follow: "\xA72"
    // would be read as one number.
    cartella.Scrivi("p/CAD.INI", "[Compatibilita]\nC2=Autocad\xA7"
                                 "2\xA7"
                                 "0\xA7\nC3=Altro\xA7"
                                 "2\xA7"
                                 "0\xA7\n");
    // A folder that holds anything, jobs or not, moves only when the user says so.
    QStringList chieste;
    const DialogoInstallazione dialogo{.Conferma = [&](const QString& domanda) {
        chieste << domanda;
        return true;
    }};
    EXPECT_THAT(InstallaLista("", {cartella.Percorso("p"), cartella.Percorso("d")}, dialogo), IsEmpty());
    // "d_old1" is taken by an earlier folder, so the question must already name "d_old2", the
    // place where the folder really goes.
    EXPECT_THAT(chieste, ElementsAre(cartella.Percorso("d") + " altrui in " + cartella.Percorso("d") + "_old2? " +
                                     cartella.Percorso("p/Data")));
    EXPECT_EQ(cartella.Leggi("d_old2/lavoro"), "mio");
    // After the move the jobs still go to "d", now a new folder.
    EXPECT_EQ(DestinazioneIn(cartella.Percorso("p")).PercorsoDati, cartella.Percorso("d"));
    const FileIni cad(cartella.Percorso("p/CAD.INI"));
    // Only the Autocad entry changes, its second number going from 0 to 1; the other entry keeps
    // its value.
    EXPECT_EQ(cad.LeggiTesto("Compatibilita", "C2"), "Autocad§2§1§");
    EXPECT_EQ(cad.LeggiTesto("Compatibilita", "C3"), "Altro§2§0§");
}

TEST_F(Kitbara, ANewInstallationLeavesAFolderOfTheUsersOwnAloneOnNo)
{
    // The user's documents, browsed to as the job folder: no job archive, a hidden file. The jobs go beside the
    // program instead, to the first folder there that holds nothing.
    cartella.Scrivi("cd/KORVINEPC/f", "esempio");
    const QString dati = cartella.Percorso("Documenti");
    cartella.Scrivi("Documenti/.nascosto", "mio");
    cartella.Scrivi("p/Data/altro", "altro");
    ASSERT_TRUE(QDir().mkpath(cartella.Percorso("p/Data2")));
    // "p/Data" holds a file and is passed over, while "p/Data2" exists but is empty and will do.
    EXPECT_THAT(InstallaEsempioRispondendo(dati, false),
                ElementsAre(dati + " altrui in " + dati + "_old1? " + cartella.Percorso("p/Data2")));
    EXPECT_THAT(QDir(dati).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), ElementsAre(".nascosto"));
    EXPECT_FALSE(QFileInfo::exists(dati + "_old1"));
    EXPECT_EQ(cartella.Leggi("p/Data2/Sub/ESEMPIO1.krw"), "esempio");
    EXPECT_EQ(DestinazioneIn(cartella.Percorso("p")).PercorsoDati, cartella.Percorso("p/Data2"));

    // An update of an installation that an earlier version left naming such a folder brings nothing into it.
    EXPECT_THAT(InstallaLista("[B]\nMax#=1\nFile1=f,ESEMPIO1.krw,1\n", {cartella.Percorso("p"), dati, true}),
                IsEmpty());
    EXPECT_THAT(QDir(dati).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), ElementsAre(".nascosto"));

    // An empty folder is no one's: it is put aside without a question, as before.
    QDir(dati).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(dati));
    // No Conferma is given, so a question about the empty folder would fail the test.
    EXPECT_THAT(InstallaLista("[B]\nMax#=1\nFile1=f,ESEMPIO1.krw,1\n", {cartella.Percorso("p"), dati}), IsEmpty());
    EXPECT_EQ(cartella.Leggi("Documenti/Sub/ESEMPIO1.krw"), "esempio");
}

TEST_F(Kitbara, AnotherInstallationsProgramFolderIsNamedAsSuchAndNeverMoved)
{
    // Browsed to as the job folder: by its settings, by its program alone, a folder that holds one further down, or
    // one that keeps its jobs beside its program.
    cartella.Scrivi("cd/KORVINEPC/f", "esempio");
    int numero = 0;
    // Each list makes one foreign folder; its first name is the file checked afterwards. The last
    // two add a job archive, in upper and lower case, which must not make the folder pass for a
    // mere job folder.
    for (const QStringList& nomi : {QStringList{"Korvine.ini"},
                                    {"Korvine"},
                                    {"Vexil/Korvine/Korvine"},
                                    {"Korvine.ini", "KRVWORK.DBW"},
                                    {"Vexil/Korvine/Korvine.ini", "krvwork.dbw"}}) {
        // A fresh folder for each case, so no case sees the files of another.
        const QString altra = cartella.Percorso("altra" + QString::number(++numero));
        for (const QString& file : nomi)
            cartella.Scrivi("altra" + QString::number(numero) + "/" + file, "[General]\nLicenza=K\nAbilitazione=A\n");
        const QString file = nomi.first();
        // No comes first because it must change nothing, which leaves the same ground for Yes.
        for (const bool risposta : {false, true}) {
            QStringList chieste;
            const DialogoInstallazione dialogo{.Conferma = [&](const QString& domanda) {
                chieste << domanda;
                return risposta;
            }};
            const QStringList errori =
                InstallaLista("[B]\nMax#=1\nFile1=f,ESEMPIO1.krw,1\n", {cartella.Percorso("p"), altra}, dialogo);
            // Same question either way: it offers the program's own "Data" in place of the chosen
            // folder, not a move.
            EXPECT_THAT(chieste, ElementsAre(altra + " programma? " + cartella.Percorso("p/Data")))
                << file.toStdString();
            EXPECT_TRUE(QFileInfo::exists(altra + "/" + file));
            EXPECT_FALSE(QFileInfo::exists(altra + "_old1"));
            if (!risposta) {
                // Here No stops the whole run, unlike the question about moving a folder, where it
                // goes on.
                EXPECT_THAT(errori, ElementsAre("fermata"));
                EXPECT_FALSE(QFileInfo::exists(cartella.Percorso("p"))) << "nothing is changed";
            } else {
                EXPECT_THAT(errori, IsEmpty());
                EXPECT_EQ(cartella.Leggi("p/Data/Sub/ESEMPIO1.krw"), "esempio");
            }
        }
        // The next case again needs a program folder that does not exist, for its check that No
        // creates nothing.
        QDir(cartella.Percorso("p")).removeRecursively();
    }
}

TEST_F(Kitbara, ANewInstallationMovesAFolderWithJobsOnlyIfTheUserAgrees)
{
    cartella.Scrivi("cd/KORVINEPC/f", "esempio");
    const QString dati = cartella.Percorso("d");
    cartella.Scrivi("d/krvwork.dbw", "archivio");
    cartella.Scrivi("d/MIO.krw", "mio");
    // The same "_old1" in both questions shows that the first answer moved nothing; otherwise the
    // second run would find that name taken or the folder without jobs.
    for (const bool sposta : {false, true})
        EXPECT_THAT(InstallaEsempioRispondendo(dati, sposta), ElementsAre(dati + " in " + dati + "_old1?"));
    // First left alone, with nothing of the medium in it; then moved whole, and a new folder has the example.
    EXPECT_EQ(cartella.Leggi("d_old1/krvwork.dbw"), "archivio");
    EXPECT_EQ(cartella.Leggi("d_old1/MIO.krw"), "mio");
    EXPECT_FALSE(QFileInfo::exists(cartella.Percorso("d_old1/Sub")));
    EXPECT_EQ(cartella.Leggi("d/Sub/ESEMPIO1.krw"), "esempio");
    EXPECT_FALSE(QFileInfo::exists(cartella.Percorso("d/krvwork.dbw")));
}

} // namespace
} // namespace korvine::kitbara
