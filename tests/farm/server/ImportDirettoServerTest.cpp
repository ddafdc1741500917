/*
 * Runs the direct import of machine work against a test FTP server, from the customer list to the
 * finished job. StatoImportServer carries the data between the steps: ApriCartellaCliente finds
 * the customer and its machines, ElencaMacchineServer lists the machine folders,
 * MostraFileLavorazione fills in one machine's files, SpuntaFileLavorazione selects among them,
 * and ScaricaLavorazioni joins the selection into lines that ImportaLavorazioni turns into a job.
 * LavorazioniDiOggi goes from the opened customer to the joined lines in one call. Names refused
 * on the way collect in the state until PrendiTralasciati hands them out.
 */
#include "farm/server/ImportDirettoServer.h"

#include "cad/core/Database.h"
#include "cad/core/FileProvvisori.h"
#include "cad/core/Programma.h"
#include "farm/jobs/AttributiLavoro.h"
#include "farm/jobs/Lavoro.h"
#include "farm/jobs/imports/AzioniImportazione.h"
#include "farm/jobs/imports/ServerGuida.h"
#include "platform/Codifica.h"
#include "platform/Conversioni.h"
#include "platform/File.h"
#include "platform/Format.h"
#include "platform/NumeroComputer.h"
#include "platform/Percorsi.h"
#include "support/Operatore.h"
#include "support/ProvaLavoro.h"
#include "support/ServerFtp.h"

#include <QCryptographicHash>
#include <QDate>

namespace korvine {
namespace {

// Builds a track of four points, 10 apart in easting, with giorno added to the northing so that
// two tracks need not coincide. The pass number is i * passate / 4 + 1 in whole numbers: 1, 1, 1,
// 1 for one pass and 1, 1, 2, 2 for two.
QByteArray Traccia(double area, int giorno, int passate = 1)
{
    QString testo = Format("PERIM=100\r\nAREATOT=4\r\nAREADONE=%s\r\nUTMZONE=32N\r\n[POINTS]\r\n", TestoReale(area));
    for (int i = 0; i < 4; ++i)
        testo += Format("PT=%d§%d§0§§§§08300%d.00§§§%d§§1;1\r\n", 500'000 + 10 * i, 5'000'000 + giorno, i,
                        i * passate / 4 + 1);
    // The separator must be the single byte A7. toLatin1 gives it for a decoded sign, and the
    // replacement folds the pair C2 A7 into it where the two UTF-8 bytes were taken as two
    // characters.
    return testo.toLatin1().replace("\xC2\xA7", "\xA7");
}

// Each test gets its own server, local folder and state. The constructor only leaves a customer
// list on the server, so a test that needs the customer calls Apri() first.
class ImportDirettoServer : public ProvaLavoro {
protected:
    ImportDirettoServer()
    {
        Server.ImpostaComeServerProgramma();
        // Set before the list is written, because the list must name this very computer for the
        // customer to be found.
        Stato.CodicePC = IdentificativoPC();
        // This computer is the second M entry of [Bianchi], while the customer folder C7 comes
        // from that section's first. R1 stands under both customers, T_2 has an empty last field,
        // and X_1 is an unrelated key that must survive a save.
        Metti(Elenco,
              Format("; condiviso con altri programmi\r\n[Rossi]\r\nM_1=ufficio;111;\r\nT_1=Trattore;R1;Colle\r\n"
                     "[Bianchi]\r\nX_1=resta;così\r\nM_1=ufficio;C7;\r\nM_2=casa;%s;a;b\r\nT_1=Mietitrebbia;"
                     "M1;Piano\r\nT_2=Doppia;R1;\r\n",
                     Stato.CodicePC)
                  .toLatin1());
    }

    void Metti(const QString& nome, const QByteArray& contenuto) const
    {
        // mid(1) drops the first character of the remote folder, which leaves a path relative to
        // the folder that the test server serves.
        Server.Scrivi(CartellaGuidaServer().mid(1) + nome, contenuto);
    }
    QByteArray Remoto(const QString& nome) const { return Server.Leggi(CartellaGuidaServer().mid(1) + nome); }
    // Reads the list over a connection of its own and refills Stato, so a second call after a save
    // shows what really reached the server. The result is false when this computer does not lead
    // to exactly one customer, or when the customer's code is refused.
    bool Apri()
    {
        TConnServer server(Server.Profilo());
        return ApriCartellaCliente(server, Stato);
    }

    static constexpr const char* Elenco = "DraveltList.INI";
    CartellaDiProva File;
    ServerFtp Server;
    StatoImportServer Stato;
};

TEST_F(ImportDirettoServer, TheCustomerIsFoundByAnyOfItsComputersAndOnlyOnce)
{
    ASSERT_TRUE(Apri());
    EXPECT_EQ(Stato.CartellaCliente, CartellaGuidaServer() + "C7/");
    EXPECT_EQ(Stato.Macchine, (std::vector<MacchinaCliente>{{"Mietitrebbia", "M1", "Piano"}, {"Doppia", "R1", ""}}));
    // Machines of other customers are kept with the customer's code in front; they are what lets
    // R1 be refused below.
    EXPECT_EQ(Stato.MacchineAltriClienti, QStringList{"111;Trattore;R1;Colle"});
    // -1 stands for a machine being added, while an index names the one being edited, which may
    // keep its own code: M1 is a duplicate at -1 and accepted at 0.
    EXPECT_EQ(ControllaMacchina(Stato, {"T", "R1", ""}, -1), "R1 appartiene già ad un altro gruppo!");
    EXPECT_EQ(ControllaMacchina(Stato, {"T", "M1", ""}, -1), "M1 esiste già!");
    EXPECT_EQ(ControllaMacchina(Stato, {"T", "M1", ""}, 0), "");
    EXPECT_EQ(ControllaMacchina(Stato, {"T", "M9", "a;b"}, -1), "Carattere \";\" non consentito");
    EXPECT_EQ(ControllaMacchina(Stato, {"T,2", "M9", "a,b"}, -1), "Carattere \",\" consentito solo in APPEZZAMENTO");
    // The code names the machine's folder on the server, so separators, ".." and an empty code are
    // refused.
    for (const char* cattivo : {"../M9", "a\\b", "..", ""})
        EXPECT_TRUE(ControllaMacchina(Stato, {"T", cattivo, ""}, -1).contains("non è valido")) << cattivo;
    // A code that would turn the message round is named as it is held.
    EXPECT_TRUE(
        ControllaMacchina(Stato, {"T", QString::fromUtf16(u"M\u202E9"), ""}, -1).startsWith("Il codice \"MU+202E9\""));

    // Saving changes the T keys of that one section and leaves every other line as it was.
    Stato.Macchine = {{"Nuova", "M2", "Valle;Alta"}};
    TConnServer server(Server.Profilo());
    ASSERT_TRUE(SalvaElencoMacchine(server, Stato));
    const QString salvato = QString::fromLatin1(Remoto(Elenco));
    EXPECT_TRUE(
        salvato.startsWith("; condiviso con altri programmi\r\n[Rossi]\r\nM_1=ufficio;111;\r\nT_1=Trattore;R1;Colle"))
        << salvato.toStdString();
    EXPECT_TRUE(salvato.contains("X_1=resta;così\r\nM_1=ufficio;C7;\r\nM_2=casa;")) << salvato.toStdString();
    // A field that holds the separator or a quote is quoted, as the guidance import reads the list back.
    EXPECT_TRUE(salvato.contains("T_1=Nuova;M2;\"Valle;Alta\"")) << salvato.toStdString();
    // The section's old T keys go, rather than staying beside the new one.
    EXPECT_FALSE(salvato.contains("Mietitrebbia"));
    EXPECT_FALSE(EsisteFile(*FileProvvisorio(Elenco)));
    Stato.Macchine = {{"\"Big\" Bud", "M2", "Valle;Alta"}};
    ASSERT_TRUE(SalvaElencoMacchine(server, Stato));
    ASSERT_TRUE(Apri());
    EXPECT_EQ(Stato.Macchine, (std::vector<MacchinaCliente>{{"\"Big\" Bud", "M2", "Valle;Alta"}}));
    EXPECT_EQ(ControllaMacchina(Stato, {"T", "M2", ""}, -1), "M2 esiste già!");

    // Two sections that name this computer, or a customer code that would leave the base folder, give no customer.
    for (const QString& altro :
         {QString("[Terzi]\r\nM_1=x;999\r\n"), Format("[Quarti]\r\nM_1=x;%s\r\n", Stato.CodicePC)}) {
        Metti(Elenco, (QString::fromLatin1(Remoto(Elenco)) + altro).toLatin1());
        EXPECT_EQ(Apri(), altro.contains("999"));
    }
    // The first M entry gives the customer folder, here "..", and the second is this computer. The
    // refused code is kept in ClienteRifiutato, so the caller can tell this case from a computer
    // that is not listed.
    Metti(Elenco, Format("[Noi]\r\nM_1=x;..\r\nM_2=y;%s\r\n", Stato.CodicePC).toLatin1());
    EXPECT_FALSE(Apri());
    EXPECT_EQ(Stato.ClienteRifiutato, "..");
}

TEST_F(ImportDirettoServer, TwoTracksBecomeOneMapJobWithTheirAreasSummed)
{
    Metti("C7/M1/M1_x_B_20240501.TRK", Traccia(1.5, 0));
    // The machine writes its tracks in either encoding.
    Metti("C7/M1/M1_x_B_20240502.TRK", InUtf16(DaAnsi(Traccia(2.25, 100))));
    Metti("C7/M1/nota.txt", "non è un lavoro");
    // Belongs to another machine, so the listing of M1 must not show it.
    Metti("C7/M2/M2_x_A_20240502.DXF", "0\nEOF\n");
    ASSERT_TRUE(Apri());
    TConnServer server(Server.Profilo());
    ASSERT_TRUE(ElencaMacchineServer(server, Stato));
    EXPECT_EQ(Stato.MacchineServer, QStringList({"M1", "M2"}));
    MostraFileLavorazione(server, Stato, "M1");
    EXPECT_EQ(Stato.FileMacchina, QStringList({"M1_x_B_20240501.TRK", "M1_x_B_20240502.TRK"}));
    // Ticked in reverse: the file ticked last stands first in the selection, which therefore ends
    // up in the order of the listing.
    SpuntaFileLavorazione(Stato, "M1_x_B_20240502.TRK", true);
    SpuntaFileLavorazione(Stato, "M1_x_B_20240501.TRK", true);
    EXPECT_EQ(Stato.FileSelezionati, Stato.FileMacchina);

    const Risultato<QStringList> elenco = ScaricaLavorazioni(server, Stato);
    ASSERT_TRUE(elenco) << elenco.Motivo().toStdString();
    // The areas in the headers are summed, 1.5 + 2.25 = 3.75, while the points are joined, 4 + 4 =
    // 8.
    EXPECT_TRUE(elenco->contains("AREADONE=3.75"));
    EXPECT_EQ(elenco->filter(QRegularExpression("^PT=")).size(), 8);

    RegistraAzioniImportazione();
    // The import opens a modal window, so the answer that presses OkButton must be in place before
    // the call.
    const RisposteModali risposte{[](const Operatore& gestore) { gestore.Premi("OkButton"); }};
    ImportaLavorazioni("M1", *elenco);
    // A separate DBF reader checks the archive, so a mistake shared by the program's own reader
    // and writer cannot hide.
    EXPECT_EQ(EseguiPython(R"(
import sys, dbfread
job = [j for j in dbfread.DBF(sys.argv[1]) if j["TIPOIMPORT"] == "MP"]
print(len(job), job[0]["NOME"], job[0]["SUP_PASSA"])
)",
                           {FileArchivioLavori()}),
              "1 M1_1 3.75");
    // The import must leave no file named after the machine in the program folder.
    EXPECT_FALSE(EsisteFile(Programma.CartellaProgramma + "M1"));
}

TEST_F(ImportDirettoServer, AnotherMakersFieldMapComesWithItsBoundaryAndNamesWhatItLeftOut)
{
    // Written as another program writes an older DXF: the letters beyond its code page as escapes.
    const QString mappa = File.Percorso("mappa.dxf");
    // As an escape each Cyrillic letter takes seven characters, so the repeated word fills (5 * 7
    // + 1) * 6 = 216 characters in the file and 36 once read, and it must come back whole.
    EseguiPython(R"(
import sys, ezdxf
doc = ezdxf.new("R2000")
msp = doc.modelspace()
msp.add_lwpolyline([(674210.5, 4932580), (674290, 4932575.25), (674300, 4932640), (674205, 4932650)], close=True)
msp.add_circle((674250, 4932610), 3)
msp.add_text("Pompa \u014c nord", dxfattribs={"insert": (674250, 4932610)})
msp.add_text("\u0421\u0435\u0432\u0435\u0440 " * 6, dxfattribs={"insert": (674220, 4932600)})
doc.saveas(sys.argv[1])
)",
                 {mappa});
    Metti("C7/M1/M1_x_A_20240502.DXF", File.Leggi("mappa.dxf"));
    ASSERT_TRUE(Apri());
    TConnServer server(Server.Profilo());
    ASSERT_TRUE(ElencaMacchineServer(server, Stato));
    MostraFileLavorazione(server, Stato, "M1");
    SpuntaFileLavorazione(Stato, "M1_x_A_20240502.DXF", true);
    const Risultato<QStringList> elenco = ScaricaLavorazioni(server, Stato);
    ASSERT_TRUE(elenco) << elenco.Motivo().toStdString();
    // The closed outline has four corners and gives five points, because the first is repeated at
    // the end to close it.
    const QStringList confine = elenco->filter("POLYLINE=");
    ASSERT_EQ(confine.size(), 5);
    EXPECT_EQ(confine.front(), "POLYLINE=M1_x_A_20240502|A|674210.5|4932580|0|1");
    EXPECT_EQ(confine.back(), confine.front());
    EXPECT_TRUE(elenco->contains("TEXT=M1_x_A_20240502|A|674250|4932610|0|Pompa Ō nord"));
    EXPECT_TRUE(elenco->contains("TEXT=M1_x_A_20240502|A|674220|4932600|0|" + QString("Север ").repeated(6)));
    // The circle is not imported; a single message names the file, the type and the count.
    const QStringList detti = Stato.PrendiTralasciati();
    ASSERT_EQ(detti.size(), 1);
    EXPECT_TRUE(detti[0].startsWith("M1_x_A_20240502.DXF:")) << detti[0].toStdString();
    EXPECT_TRUE(detti[0].contains("1 CIRCLE")) << detti[0].toStdString();
}

TEST_F(ImportDirettoServer, TheCombinedFileAndTheJobKeepTheirBytes)
{
    // Two long tracks in either encoding, with a contour, passes that run on and time that moves each second.
    for (const int giorno : {1, 2}) {
        QString testo =
            Format("PERIM=%d.5\r\nAREATOT=7\r\nAREADONE=0.%d\r\nUTMZONE=33\r\n[POINTS]\r\n", giorno, giorno);
        // 600 points in rows of 37: the easting grows by 0.35 within a row, and the northing drops
        // by 3.125 at each new one, where the pass number i / 37 + 1 steps too. Time runs one
        // second a point, from 08:00:00 to 08:09:59. Every 97th point, from i = 0 to i = 582, has
        // -1 in place of its pass.
        for (int i = 0; i < 600; ++i)
            testo += Format("PT=%s§%s§%s§§§§08%02d%02d.00§§§%d§§1.5;2\r\n", TestoReale(300000 + i % 37 * 0.35 + giorno),
                            TestoReale(6200000 - i / 37 * 3.125), TestoReale(-i * 0.01), i / 60 % 60, i % 60,
                            i % 97 == 0 ? -1 : i / 37 + 1);
        const QByteArray ansi = testo.toLatin1().replace("\xC2\xA7", "\xA7");
        // One track goes out in single bytes and the other in UTF-16, so both ways of reading feed
        // the digests below.
        Metti(Format("C7/M1/M1_x_B_2024050%d.TRK", giorno), giorno == 1 ? ansi : InUtf16(DaAnsi(ansi)));
    }
    ASSERT_TRUE(Apri());
    TConnServer server(Server.Profilo());
    ASSERT_TRUE(ElencaMacchineServer(server, Stato));
    MostraFileLavorazione(server, Stato, "M1");
    // The loop walks FileMacchina itself, so ticking may change the selection but not this list.
    for (const QString& nome : Stato.FileMacchina)
        SpuntaFileLavorazione(Stato, nome, true);
    const Risultato<QStringList> elenco = ScaricaLavorazioni(server, Stato);
    ASSERT_TRUE(elenco) << elenco.Motivo().toStdString();
    const QString combinato = File.Percorso("combinato");
    ASSERT_TRUE(SalvaTestoUnicode(combinato, *elenco));
    // The first 16 hex digits of the SHA-256, 8 bytes, stand for the whole content, so a change in
    // a separator, a rounding or the order of lines shows up. The expected digests should change
    // only with an intended change of the output.
    const auto impronta = [](QByteArray byte) {
        return QCryptographicHash::hash(byte, QCryptographicHash::Sha256).toHex().left(16).toStdString();
    };
    EXPECT_EQ(impronta(File.Leggi("combinato")), "dfe357ad2b9d9952");

    RegistraAzioniImportazione();
    const RisposteModali risposte{[](const Operatore& gestore) { gestore.Premi("OkButton"); }};
    // The tracks name their zone without its hemisphere, which is asked.
    utente.Valori = {"33S"};
    ImportaLavorazioni("M1", *elenco);
    // The true marks the southern hemisphere, taken from the S of the answer.
    EXPECT_EQ(LeggiFusoLavoro("M1_1"), (FusoUTM{33, true}));
    // The table's own date of change aside.
    QByteArray punti = *LeggiFile(FileLavoro(FileDi::Punti, "M1_1"));
    // Bytes 1 to 3 of a DBF header hold the date of the last update; left in, they would give
    // another digest on another day.
    punti.replace(1, 3, "\0\0\0");
    EXPECT_EQ(impronta(punti), "d46c302228c44258");
}

TEST_F(ImportDirettoServer, OnlyOneMachinesFilesCanBeTickedAndAnEmptyFolderGoes)
{
    ASSERT_TRUE(Apri());
    Stato.FileMacchina = {"A_x_A_1.DXF", "A_x_B_1.TRK", "B_x_B_1.TRK"};
    // The name up to the first underscore is the machine. The first tick settles on A, so B's file
    // is passed over, and the later tick of A goes in front of the earlier one.
    SpuntaFileLavorazione(Stato, "A_x_A_1.DXF", true);
    SpuntaFileLavorazione(Stato, "B_x_B_1.TRK", true);
    SpuntaFileLavorazione(Stato, "A_x_B_1.TRK", true);
    EXPECT_EQ(Stato.FileSelezionati, QStringList({"A_x_B_1.TRK", "A_x_A_1.DXF"}));

    Metti("C7/M1/M1_x_A_20240501.DXF", "0\nEOF\n");
    Metti("C7/M2/M2_x_A_20240501.DXF", "0\nEOF\n");
    TConnServer server(Server.Profilo());
    ASSERT_TRUE(ElencaMacchineServer(server, Stato));
    MostraFileLavorazione(server, Stato, "M1");
    SpuntaFileLavorazione(Stato, "M1_x_A_20240501.DXF", true);
    // M1 held a single file, so deleting it takes the folder away too, and the state moves on to
    // M2 and its files.
    EXPECT_TRUE(EliminaFileSelezionati(server, Stato));
    EXPECT_EQ(Stato.MacchineServer, QStringList{"M2"});
    EXPECT_EQ(Stato.FileMacchina, QStringList{"M2_x_A_20240501.DXF"});

    // An upload makes the machine's folder; what is no work file is passed over, and a machine code that cannot
    // name a folder is said.
    const QString mappa = File.Scrivi("M3_x_A_20240601.DXF", "0\nEOF\n");
    const QString nascosto = File.Scrivi(QString::fromUtf16(u"M\u00AD4_x_A_20240601.DXF"), "0\nEOF\n");
    // Passing over a file is no failure: the call returns true although only one of the three was
    // sent.
    ASSERT_TRUE(CaricaMappeSuServer(server, Stato, {mappa, File.Scrivi("nota.txt", "x"), nascosto}));
    EXPECT_EQ(Remoto("C7/M3/M3_x_A_20240601.DXF"), "0\nEOF\n");
    // The soft hyphen, which would not show on screen, is spelled as U+00AD. nota.txt gets no
    // message, as it is no work file.
    EXPECT_EQ(Stato.PrendiTralasciati(),
              QStringList{"Il file MU+00AD4_x_A_20240601.DXF non è stato inviato: Il codice \"MU+00AD4\" non è "
                          "valido: non può contenere \"/\", \"\\\", \"..\" né caratteri di controllo"});
}

TEST_F(ImportDirettoServer, TodaysWorkFailsWhenAnyDownloadFails)
{
    const QString oggi = QDate::currentDate().toString("yyyyMMdd");
    Metti(Format("C7/M1/M1_x_B_%s.TRK", oggi), Traccia(1, 0, 2));
    Metti("C7/M1/M1_x_B_20000101.TRK", Traccia(1, 50));
    Metti("C7/M1/M1_x_A_20000101.DXF", "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n1\n0\nENDSEC\n0\nEOF\n");
    ASSERT_TRUE(Apri());
    const Risultato<QStringList> elenco = LavorazioniDiOggi(Server.Profilo(), Stato, oggi);
    ASSERT_TRUE(elenco) << elenco.Motivo().toStdString();
    // Tracks are chosen by their date and maps are not: the track of 2000 is left out, hence 4
    // points and not 8, while the map of the same old day still brings its line.
    EXPECT_EQ(elenco->filter(QRegularExpression("^PT=")).size(), 4);
    EXPECT_EQ(elenco->filter(QRegularExpression("^LINE=")).size(), 1);
    // A day without a track is a failure, even though the map is there to be fetched.
    EXPECT_FALSE(LavorazioniDiOggi(Server.Profilo(), Stato, "19990101"));

    // The M2 track is the one whose download fails, while those of M1 and M3 are whole. The result
    // must be a failure and not the part that arrived, which would pass for a complete day.
    Metti(Format("C7/M2/M2_x_B_%sTRONCO.TRK", oggi), Traccia(1, 0));
    Metti(Format("C7/M3/M3_x_B_%s.TRK", oggi), Traccia(1, 0));
    EXPECT_FALSE(LavorazioniDiOggi(Server.Profilo(), Stato, oggi));
}

TEST_F(ImportDirettoServer, AMachineOrWorkFileLeftOutForItsNameIsToldOnce)
{
    const QString oggi = QDate::currentDate().toString("yyyyMMdd");
    Metti("C7/M1/M1_x_B_20240501.TRK", Traccia(1, 0));
    Metti(QString::fromUtf16(u"C7/M1/M1_x_B_2024\u202E0502.TRK"), Traccia(1, 0));
    Metti(Format("C7/M1/M1_x_B_%s\\.TRK", oggi), Traccia(1, 0));
    Metti(QString::fromUtf16(u"C7/M1/nota\u00AD.txt"), "not a work file");
    Metti(QString::fromUtf16(u"C7/M\u00AD2/M2_x_B_20240501.TRK"), Traccia(1, 0));
    ASSERT_TRUE(Apri());
    TConnServer server(Server.Profilo());
    ASSERT_TRUE(ElencaMacchineServer(server, Stato));
    MostraFileLavorazione(server, Stato, "M1");
    EXPECT_EQ(Stato.MacchineServer, QStringList{"M1"});
    EXPECT_EQ(Stato.FileMacchina, QStringList{"M1_x_B_20240501.TRK"});
    const QString cliente = CartellaGuidaServer() + "C7/";
    const QString tracce = "\" della cartella " + cliente + "M1/ del server è stato tralasciato";
    const QStringList detti = Stato.PrendiTralasciati();
    // One folder and two tracks: nota.txt has a refused character in its name as well, but it is
    // no work file, so nothing is said of it.
    EXPECT_EQ(detti.size(), 3) << detti.join('\n').toStdString();
    EXPECT_TRUE(detti.contains("La cartella \"MU+00AD2\" della cartella " + cliente +
                               " del server è stata tralasciata: il suo nome non può contenere \"/\", \"\\\", "
                               "\"..\" né caratteri di controllo"));
    for (const QString& nome : {QString("M1_x_B_2024U+202E0502.TRK"), "M1_x_B_" + oggi + "\\.TRK"})
        EXPECT_TRUE(detti.join('\n').contains("Il file \"" + nome + tracce)) << nome.toStdString();

    // Each is told once in a dialog, however often the folder is listed; today's work says the same.
    MostraFileLavorazione(server, Stato, "M1");
    // That day has one well named track, so the call succeeds, and the names refused in the
    // listings above are not told again.
    EXPECT_TRUE(LavorazioniDiOggi(Server.Profilo(), Stato, "20240501"));
    EXPECT_THAT(Stato.PrendiTralasciati(), testing::IsEmpty());
    // Detti remembers what was already told; once it is emptied, the same name is reported afresh.
    Stato.Detti.clear();
    // Today's only track has a refused name, so the call fails, but the state still says which
    // file was left out.
    EXPECT_FALSE(LavorazioniDiOggi(Server.Profilo(), Stato, oggi));
    EXPECT_TRUE(Stato.PrendiTralasciati().join('\n').contains("Il file \"M1_x_B_" + oggi + "\\.TRK"));
}

TEST_F(ImportDirettoServer, TheMinutesStayWithinTheirRange)
{
    // Stored minutes are held between 5 and 240: 300 drops to 240, 1 rises to 5, and text that is
    // no number also gives 5, while 35 lies inside and passes unchanged.
    for (const auto& [scritto, letto] :
         {std::pair("300", 240), std::pair("1", 5), std::pair("x", 5), std::pair("35", 35)}) {
        IniProgramma().ScriviTesto("ECOLOGIA", "Minuti", scritto);
        EXPECT_EQ(CaricaImpostazioniServer().Minuti, letto) << scritto;
    }
    // A stored folder that does not exist gives way to the program folder.
    IniProgramma().ScriviTesto("ECOLOGIA", "Percorso", "/non/esiste/");
    EXPECT_EQ(CaricaImpostazioniServer().Percorso, Programma.CartellaProgramma);
}

} // namespace
} // namespace korvine
