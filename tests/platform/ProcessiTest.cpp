#include "platform/Processi.h"

#include "platform/Posta.h"
#include "platform/Segreti.h"
#include "support/Ambiente.h"
#include "support/Figlio.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QThread>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <csignal>

namespace korvine {

namespace {

QString ScriviScript(const CartellaDiProva& cartella, const QString& nome, const QByteArray& comandi)
{
    const QString percorso = cartella.Scrivi(nome, "#!/bin/sh\n" + comandi);
    // The shell opens the script by itself, so the file needs the read permission besides the
    // execute one.
    QFile::setPermissions(percorso, QFile::ReadOwner | QFile::ExeOwner);
    return percorso;
}

} // namespace

TEST(Processi, ArgumentsArriveUntouchedAndTheExitCodeComesBack)
{
    const CartellaDiProva cartella;
    ScriviScript(cartella, "Eco", "printf '%s|' \"$@\" > uscita; exit 3");
    // The file is called Eco and asked for as ECO, so the program is found whatever the case of
    // its name. The script writes to a relative path, which shows that the third member sets the
    // working folder.
    const auto codice = EseguiProcesso({cartella.Percorso("ECO"), {"a b", "$(id);*"}, cartella.Percorso()});
    ASSERT_TRUE(codice);
    EXPECT_EQ(*codice, 3);
    EXPECT_EQ(cartella.Leggi("uscita"), "a b|$(id);*|");
}

TEST(Processi, AMissingCrashedOrStuckProgramIsAFailure)
{
    const CartellaDiProva cartella;
    EXPECT_FALSE(AvviaProcesso({cartella.Percorso("manca")}));
    EXPECT_FALSE(EseguiProcesso({cartella.Percorso("manca")}));
    // A program ended by a signal has no exit code of its own, so the result is a failure and not
    // a number.
    EXPECT_FALSE(EseguiProcesso({ScriviScript(cartella, "cade", "kill -9 $$")}));
    EXPECT_FALSE(EseguiProcesso({"sleep", {"60"}}, std::chrono::milliseconds(20)));
}

TEST(Processi, RunningProgramsAndScriptsAreFoundByTheirExactName)
{
    // This looks for the test program itself, so it holds only while the executable is called
    // test_platform.
    EXPECT_TRUE(VerificaProcesso("test_platform"));
    EXPECT_FALSE(VerificaProcesso("TEST_PLATFORM"));

    const CartellaDiProva cartella;
    // The process id keeps the name apart from that of any other run. The name is also longer than
    // the 15 characters that the kernel keeps as a process name, so a search by that short form
    // would miss it.
    const QString nome = "UnNomePiuttostoLungo" + QString::number(QCoreApplication::applicationPid());
    const auto avviato = AvviaProcesso({ScriviScript(cartella, nome, "while [ -e \"$0\" ]; do sleep 0.1; done")});
    ASSERT_TRUE(avviato);
    // A program just started may not show its name yet; the wait lasts about two seconds at most.
    for (int prova = 0; prova < 200 && !VerificaProcesso(nome); ++prova)
        QThread::msleep(10);
    EXPECT_TRUE(VerificaProcesso(nome));
    EXPECT_FALSE(VerificaProcesso(nome + "x"));
    kill(*avviato, SIGKILL);
}

/// Running, and not merely waiting to have its end collected.
bool Vivo(qint64 pid)
{
    QFile stato("/proc/" + QString::number(pid) + "/stat");
    if (!stato.open(QIODevice::ReadOnly))
        return false;
    // The state follows the name, which stands in brackets and may hold anything.
    const QByteArray riga = stato.readAll();
    // In "1234 (tail) S 1" the last bracket is at 10, and two further on stands the state, S.
    // Searching from the end copes with a name that holds brackets itself. Z marks a process that
    // has ended but was not collected.
    return riga.mid(riga.lastIndexOf(')') + 2, 1) != "Z";
}

TEST(Processi, OnlyTheProgramThatWasStartedIsEnded)
{
    const CartellaDiProva cartella;
    const QString programma = ScriviScript(cartella, "Calvisk/Calvisk", "while true; do sleep 0.1; done");
    // The user's viewer of that file, which names it first, and a copy of the program that the user started.
    const auto visore = AvviaProcesso({"tail", {programma, "-f"}});
    // Same command line as the one started next, so only the process itself, not its name or path,
    // can tell them apart.
    const auto copia = AvviaProcesso({programma});
    auto nostro = AvviaProcessoTerminabile({programma});
    ASSERT_TRUE(visore && copia && nostro);
    EXPECT_TRUE(nostro->InEsecuzione());
    EXPECT_TRUE(nostro->Termina(std::chrono::seconds(5)));
    EXPECT_FALSE(nostro->InEsecuzione());
    // Once the program has ended there is nothing left to end, and a second call says so.
    EXPECT_FALSE(nostro->Termina(std::chrono::seconds(5)));
    // A signal sent to the wrong process needs a moment to show, and without this pause the two
    // checks below could pass too early.
    QThread::msleep(100);
    EXPECT_TRUE(Vivo(*visore));
    EXPECT_TRUE(Vivo(*copia));
    kill(pid_t(*visore), SIGKILL);
    kill(pid_t(*copia), SIGKILL);
    EXPECT_FALSE(ProcessoAvviato().InEsecuzione());
}

TEST(Processi, AProgramLetGoIsCollectedWhenItEnds)
{
    const auto avviato = AvviaProcesso({"true"});
    ASSERT_TRUE(avviato);
    // An end that nobody collects stays in /proc as a zombie for as long as this program runs.
    const QString voce = "/proc/" + QString::number(*avviato);
    // Collecting happens some time after the end, so the entry in /proc is given about three
    // seconds to vanish.
    for (int prova = 0; prova < 300 && QFile::exists(voce); ++prova)
        QThread::msleep(10);
    EXPECT_FALSE(QFile::exists(voce));
}

TEST(Posta, TheMailLauncherGetsTheMessageAndOnlyItsFailureIsAFailure)
{
    const CartellaDiProva cartella;
    const QByteArray percorso = qgetenv("PATH");
    // The test folder comes first, so its xdg-email is found before an installed one. The old
    // folders stay behind it because the script still needs sleep.
    qputenv("PATH", cartella.Percorso().toLocal8Bit() + ':' + percorso);
    const MessaggioPosta messaggio{.Indirizzo = "a@b.example", .Oggetto = "Oggetto; $(id)", .Testo = "Due righe\n*"};
    // The third launcher outlives the call and counts as a success: only an exit code other than 0
    // is a failure. With exec, sleep keeps the process id that the script has written to the file
    // pid.
    for (const auto& [fine, riuscito] : {std::pair{"exit 0", true}, {"exit 3", false}, {"exec sleep 30", true}}) {
        // Without this, arguments left by the previous round could satisfy the check below.
        QFile::remove(cartella.Percorso("argomenti"));
        ScriviScript(cartella, "xdg-email",
                     "cd \"${0%/*}\"; echo $$ > pid; printf '%s|' \"$@\" > argomenti; " + QByteArray(fine));
        EXPECT_EQ(bool(InviaPostaOutlook(messaggio)), riuscito) << fine;
        EXPECT_EQ(cartella.Leggi("argomenti"), "--subject|Oggetto; $(id)|--body|Due righe\n*|a@b.example|") << fine;
    }
    qputenv("PATH", percorso);
    // The launcher that waits for the mail program is let go, not killed.
    const pid_t lanciatore = cartella.Leggi("pid").trimmed().toInt();
    // The signal can be delivered only if the process still exists, which proves that the launcher
    // was left running; it also clears it away.
    EXPECT_EQ(kill(lanciatore, SIGKILL), 0);
}

TEST(Posta, TheMailProgramGetsPrivateCopiesOfTheAttachmentsThatPassTheReadersCheck)
{
    const CartellaDiProva cartella;
    const QByteArray percorso = qgetenv("PATH");
    qputenv("PATH", cartella.Percorso().toLocal8Bit() + ':' + percorso);
    const auto lanciatore = [&](const QByteArray& fine) {
        QFile::remove(cartella.Percorso("argomenti"));
        ScriviScript(cartella, "xdg-email", "cd \"${0%/*}\"; printf '%s|' \"$@\" > argomenti; " + fine);
    };
    const QString privato = cartella.Scrivi("privato.txt", "chiave");
    QDir(cartella.Percorso()).mkdir("lavori");
    QFile::setPermissions(cartella.Percorso("lavori"), QFile::Permissions(0x7777));
    const QString punti = cartella.Scrivi("lavori/CAMPO.krw", "punti");
    const QString disegno = cartella.Scrivi("disegni/CAMPO.krw", "altro");
    const QString link = cartella.Percorso("lavori/CAMPO.krc");
    // A link with an ordinary attachment name leads to a file outside the folder, whose content
    // must not be sent.
    ASSERT_TRUE(QFile::link(privato, link));
    const QString tubo = cartella.Percorso("lavori/CAMPO.krl");
    // Opening a named pipe to read waits until somebody writes to it, so a check that simply
    // opened this one would hang.
    ASSERT_EQ(mkfifo(QFile::encodeName(tubo).constData(), 0600), 0);
    const QString tmp = cartella.Percorso("Tmp");
    const auto copie = [&] { return QDir(tmp).entryList(QDir::Dirs | QDir::NoDotAndDotDot); };

    lanciatore("exit 0");
    // A good file stands first in each list, yet one refused attachment stops the whole message:
    // the launcher is not run, no copy stays behind, and the reason names the refused file.
    for (const QString& rifiutato : {link, tubo}) {
        const Esito esito =
            InviaPostaOutlook({.Oggetto = "Assistenza", .Allegati = {punti, rifiutato}, .CartellaCopie = tmp});
        EXPECT_TRUE(esito.Motivo().contains(rifiutato)) << esito.Motivo().toStdString();
        EXPECT_FALSE(QFile::exists(cartella.Percorso("argomenti")));
        EXPECT_TRUE(copie().isEmpty());
    }

    // Named as the originals, the second of one name beside the first; a swap afterwards sends nothing else.
    ASSERT_TRUE(InviaPostaOutlook({.Oggetto = "Assistenza", .Allegati = {punti, disegno}, .CartellaCopie = tmp}));
    ASSERT_EQ(copie().size(), 1);
    const QString inviate = tmp + '/' + copie().front();
    // Both files are called CAMPO.krw, so the second goes into a subfolder named 2 and keeps its
    // name. The empty text still arrives as an argument of its own, and no address follows because
    // none was given.
    EXPECT_EQ(cartella.Leggi("argomenti"),
              ("--subject|Assistenza|--body||--attach|" + inviate + "/CAMPO.krw|--attach|" + inviate + "/2/CAMPO.krw|")
                  .toUtf8());
    // The mask leaves out the digit that Qt uses for the current user, which would only repeat the
    // owner's rights. What remains must be full access for the owner and none for group or others.
    EXPECT_EQ(QFileInfo(inviate).permissions() & QFile::Permissions(0x7077),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The original now leads to the private file, but the copy still holds what was read when the
    // message was made.
    ASSERT_TRUE(QFile::remove(punti) && QFile::link(privato, punti));
    QFile copia(inviate + "/CAMPO.krw");
    ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
    EXPECT_EQ(copia.readAll(), "punti");

    // A launcher that fails keeps no copy; the next start drops those that a message left, and only those.
    lanciatore("exit 3");
    EXPECT_FALSE(InviaPostaOutlook({.Oggetto = "Assistenza", .Allegati = {disegno}, .CartellaCopie = tmp}));
    // The one folder left belongs to the message that succeeded before.
    EXPECT_EQ(copie().size(), 1);
    ASSERT_TRUE(QDir(tmp).mkdir("Posta-utente"));
    EliminaCopiePosta(tmp);
    EXPECT_THAT(copie(), testing::ElementsAre("Posta-utente"));
    qputenv("PATH", percorso);
}

TEST(Segreti, WithoutADesktopOnlyTheEnvironmentHoldsThem)
{
    EXPECT_FALSE(ScriviSegreto("Prova/ftp", "parola"));
    EXPECT_FALSE(LeggiSegreto("Prova/ftp"));
    // The variable is named after the secret: KORVINE_ in front, capitals throughout, and an
    // underscore for the slash, so Prova/ftp becomes KORVINE_PROVA_FTP.
    qputenv("KORVINE_PROVA_FTP", "chiave");
    EXPECT_EQ(LeggiSegreto("Prova/ftp"), "chiave");
    qunsetenv("KORVINE_PROVA_FTP");
}

TEST(Segreti, NoProgramStartedGetsThemNorTheWebEnginesSwitch)
{
    const CartellaDiProva cartella;
    ScriviScript(cartella, "ambiente", "env > \"${0%/*}/ambiente.txt\"");
    QStringList variabili{"QTWEBENGINE_DISABLE_SANDBOX"};
    for (const char* nome : NomiSegreti)
        variabili << VariabileDelSegreto(nome);
    for (const QString& variabile : variabili)
        qputenv(variabile.toLatin1().constData(), "segreto");
    qputenv("KORVINE_HOME", "/tmp/casa");
    // Both ways of starting a program run while the variables are set. These are removed before
    // the first ASSERT, which would otherwise leave them to later tests when it fails.
    const Risultato<qint64> avviato = AvviaProcesso({cartella.Percorso("ambiente")});
    const auto codice = EseguiProcesso({cartella.Percorso("ambiente")});
    for (const QString& variabile : variabili)
        qunsetenv(variabile.toLatin1().constData());
    qunsetenv("KORVINE_HOME");
    ASSERT_TRUE(avviato && codice && *codice == 0);
    const QString ambiente = QString::fromLocal8Bit(cartella.Leggi("ambiente.txt"));
    // The switch and four secrets make five; a new name in NomiSegreti has to be counted here too.
    EXPECT_EQ(variabili.size(), 5);
    for (const QString& variabile : variabili)
        EXPECT_FALSE(ambiente.contains(variabile + '=')) << variabile.toStdString();
    // An ordinary variable must still get through, so an environment emptied altogether would not
    // pass. The last check looks for the value, which would also betray a secret handed on under
    // another name.
    EXPECT_TRUE(ambiente.contains("KORVINE_HOME=/tmp/casa\n"));
    EXPECT_FALSE(ambiente.contains("segreto"));
}

TEST(Segreti, TakenOutOfTheEnvironmentTheyAreStillRead)
{
    qputenv("KORVINE_PASSWORDTELECONTROLLO", "parola");
    // The secret moves from the environment into the program, where LeggiSegreto still finds it.
    TrattieniSegreti();
    EXPECT_FALSE(qEnvironmentVariableIsSet("KORVINE_PASSWORDTELECONTROLLO"));
    EXPECT_EQ(LeggiSegreto("PasswordTelecontrollo"), "parola");
}

TEST(Segreti, NoTraceOfThemIsLeftWhereTheProcessBegan)
{
    // The environment that a process began with is what others read of it: this test runs again as a child that
    // starts with a secret there.
    if (qEnvironmentVariableIsSet("KORVINE_PROVA_FIGLIO")) {
        TrattieniSegreti();
        // Linux shows here the memory that held the environment at the start. Unsetting a variable
        // leaves its bytes in that memory, so they have to be overwritten as well.
        QFile iniziale("/proc/self/environ");
        ASSERT_TRUE(iniziale.open(QIODevice::ReadOnly));
        const QByteArray ambiente = iniziale.readAll();
        // The marker must still be there: it proves that the file was really read and that only
        // the secret was wiped.
        EXPECT_TRUE(ambiente.contains("KORVINE_PROVA_FIGLIO=1"));
        EXPECT_FALSE(ambiente.contains("parola-segreta"));
        EXPECT_EQ(LeggiSegreto("PasswordServer"), "parola-segreta");
        // The child stops here, or it would start a child in its turn.
        return;
    }
    qputenv("KORVINE_PROVA_FIGLIO", "1");
    qputenv("KORVINE_PASSWORDSERVER", "parola-segreta");
    // The filter repeats the name of this test and must change with it.
    const EsitoFiglio figlio = EseguiFiglio(QCoreApplication::applicationFilePath(),
                                            {"--gtest_filter=Segreti.NoTraceOfThemIsLeftWhereTheProcessBegan"}, {});
    qunsetenv("KORVINE_PROVA_FIGLIO");
    qunsetenv("KORVINE_PASSWORDSERVER");
    EXPECT_EQ(figlio.Codice, 0) << figlio.Uscita.toStdString();
    // With a filter that matches nothing the exit code is 0 as well, so the output must confirm
    // that one test ran.
    EXPECT_TRUE(figlio.Uscita.contains("[  PASSED  ] 1 test")) << figlio.Uscita.toStdString();
}

} // namespace korvine
