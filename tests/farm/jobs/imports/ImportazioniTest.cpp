#include "cad/core/Database.h"
#include "cad/core/Programma.h"
#include "farm/jobs/AggiornamentoServer.h"
#include "farm/jobs/AttributiLavoro.h"
#include "farm/jobs/OperazioniLavori.h"
#include "farm/jobs/Tabelle.h"
#include "farm/jobs/VerificaLavori.h"
#include "farm/jobs/archive/ListeServer.h"
#include "farm/jobs/archive/Tematismi.h"
#include "farm/jobs/imports/FileGuida.h"
#include "farm/jobs/imports/ImportaGuida.h"
#include "farm/jobs/imports/ImportaVgp.h"
#include "farm/jobs/imports/LavoroImportato.h"
#include "farm/jobs/imports/ServerGuida.h"
#include "platform/Codifica.h"
#include "platform/File.h"
#include "platform/NumeroComputer.h"
#include "platform/Percorsi.h"
#include "support/Operatore.h"
#include "support/ProvaLavoro.h"
#include "support/ServerFtp.h"

#include <QStringEncoder>

namespace korvine {
namespace {

using namespace Qt::StringLiterals;

QString Traccia(int punti, int passata)
{
    QString testo;
    for (int i = 0; i < punti; ++i)
        testo += Format("PT=%d§%d§35.5§§§§0830%.2d.00§§§%d\r\n", 500'000 + i, 5'000'000 + 6 * passata, i, passata);
    return testo;
}

/// A file of the watched folder that stood still long enough to be taken.
void Invecchia(const QString& file, int secondi = 60)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-secondi), QFileDevice::FileModificationTime));
}

const QByteArray Buono = InAnsi("UTMZONE=32N\r\n[POINTS]\r\n" + Traccia(2, 1));
const QByteArray Guasto = Buono + InAnsi("PT=1§2§x§§§§§§§1\r\n");

QStringList Descrivi(const std::vector<PuntoLavoro>& punti)
{
    QStringList righe;
    for (const PuntoLavoro& p : punti)
        righe << Format("%s %.0f,%.0f,%.0f %s", p.Nome, p.Posizione.X, p.Posizione.Y, p.Posizione.Z,
                        QString(p.Passata + p.Descrizione));
    return righe;
}

TEST(FileGuida, ReadsEveryKindOfRecordFromTheBase)
{
    const ContenutoGuida letto = AnalizzaFileGuida(
        {"rotopressa_warning§7§8§§§§§9", "rtk_enable=1", "RTK_EBASE=100", "RTK_NBASE=200", "RTK_HBASE=10",
         "WIDTHTOT=3#3t", "PT=9$9$9$$$$$$$1", "[POINTS]", "PT=1¡ì2¡ì3$$$$235959$$$-1", "[DRAW_DXF]",
         "LINE=0|x|1|2|0|4|5|6", "TEXT=0|x|5|5|0|[a]|b", "POLYLINE=0|x|1|2|0|3", "[ALTRO]", "POINT=0|x|8|8|0"},
        0);
    EXPECT_EQ(Descrivi(letto.Punti),
              QStringList({"1 101,202,13 CONTORNO", "2 101,202,10 LINE0", "3 104,205,16 LINE1",
                           "4 105,205,10 TEXT[a]|b", "5 101,202,10 POLI1", "6 107,208,19 ROTOPRESSA_WARN"}));
    EXPECT_EQ(letto.Scheda.Destra, "6");
    EXPECT_EQ(letto.Scheda.OraInizio, "23:59:59");
    EXPECT_TRUE(letto.Base);
}

TEST(FileGuida, DropsOnlyATrackPointThatRepeatsTheTracksFirst)
{
    const QStringList giro{"[POINTS]", "PT=0§0§1§§§§§§§1", "PT=5§0§1§§§§§§§1", "PT=0§0§1§§§§§§§1"};
    const QStringList linea{"[DRAW_DXF]", "LINE=0|x|0|0|0|4|5|6"};
    EXPECT_EQ(Descrivi(AnalizzaFileGuida(giro + linea, 1).Punti),
              QStringList({"1 0,0,1 PASSATA1", "2 5,0,1 PASSATA1", "4 0,0,0 LINE0", "5 4,5,6 LINE1"}));
    EXPECT_EQ(Descrivi(AnalizzaFileGuida(linea + giro, 1).Punti),
              QStringList({"1 0,0,0 LINE0", "2 4,5,6 LINE1", "3 0,0,1 PASSATA1", "4 5,0,1 PASSATA1"}));
}

TEST(FileGuida, AHeadValueThatIsNoNumberOrANegativeCountStopsTheReadingNamingItsLine)
{
    const QStringList traccia{"[POINTS]", "PT=0§0§1§§§§§§§1", "PT=5§0§1§§§§§§§1"};
    EXPECT_EQ(AnalizzaFileGuida(QStringList{"AREATOT=", "PASSDONE=4"} + traccia, 1).Scheda.NumeroPassate, 4);
    for (const auto& [testa, motivo] : std::vector<std::pair<QStringList, QString>>{
             {{"AREATOT=12,5"}, "Riga 1: '12,5' non è un numero valido"},
             {{"DESCRIPT=x", "PASSDONE=-3"}, "Riga 2: '-3' non è un numero valido"},
             {{"PERIM=-812.4"}, "Riga 1: '-812.4' non è un numero valido"},
             {{"WIDTHTOT=3#3,5"}, "Riga 1: '3,5' non è un numero valido"},
             {{"RTK_ENABLE=1", "RTK_EBASE=1O0"}, "Riga 2: '1O0' non è un numero valido"}})
        EXPECT_EQ(Tenta([&] { AnalizzaFileGuida(testa + traccia, 1); }).Motivo(), motivo)
            << testa.join(' ').toStdString();
}

TEST(FileGuida, EachPointTakesTheTimeOfItsRecord)
{
    const ContenutoGuida letto =
        AnalizzaFileGuida({"[POINTS]", "PT=1§1§0§§§§§§§1", "PT=2§1§0§§§§080000§§§1", "PT=3§1§0§§§§080000§§§1",
                           "PT=4§1§0§§§§080001§§§2", "PT=5§1§0§§§§§§§2"},
                          1);
    QStringList tempi;
    for (const PuntoLavoro& punto : letto.Punti)
        tempi << punto.Tempo;
    EXPECT_EQ(tempi, QStringList({"", "08:00:00", "08:00:00", "08:00:01", ""}));
    EXPECT_EQ(letto.Scheda.OraInizio, "08:00:00");
    EXPECT_EQ(letto.Scheda.OraFine, "");

    // Thinned out, the points that go still move the end on, and a drawing record after them does not.
    QStringList righe{"[DRAW_DXF]"};
    for (int i = 0; i < 4; ++i)
        righe << Format("PT=%d§1§0§§§§08000%d§§§1", i, i + 1);
    righe << "LINE=a|A|0|0|0|1|1|0";
    const ContenutoGuida diradato = AnalizzaFileGuida(righe, 10);
    tempi.clear();
    for (const PuntoLavoro& punto : diradato.Punti)
        tempi << punto.Tempo;
    EXPECT_EQ(tempi, QStringList({"08:00:01", "08:00:04", "", ""}));
    EXPECT_EQ(diradato.Scheda.OraInizio, "08:00:01");
    EXPECT_EQ(diradato.Scheda.OraFine, "08:00:04");
    const ContenutoGuida solo = AnalizzaFileGuida({"[POINTS]", "PT=1§1§0§§§§080009§§§1"}, 1);
    EXPECT_TRUE(solo.Punti.empty());
    EXPECT_EQ(solo.Scheda.OraInizio + solo.Scheda.OraFine, "08:00:0908:00:09");
}

/// The boundary run of a field, so many points along each side of the ring from its corner on, and then a pass.
QStringList Contorno(const std::vector<Punto2D>& angoli, const std::vector<int>& punti)
{
    QStringList righe{"[POINTS]"};
    for (std::size_t i = 0; i < angoli.size(); ++i)
        for (int k = 0; k < punti[i]; ++k) {
            const Punto2D punto = angoli[i] + (angoli[(i + 1) % angoli.size()] - angoli[i]) * (double(k) / punti[i]);
            righe << Format("PT=%.3f§%.3f§0§§§§§§§-1", punto.X, punto.Y);
        }
    return righe << "PT=0§0§0§§§§§§§1"
                 << "PT=1§0§0§§§§§§§1";
}

TEST(FileGuida, TheFieldsBoundaryKeepsEveryCorner)
{
    // 100 by 60 metres in 32 points, one every 10 metres: thinned alone, it kept 6 and lost two corners.
    EXPECT_EQ(Descrivi(AnalizzaFileGuida(Contorno({{0, 0}, {100, 0}, {100, 60}, {0, 60}}, {10, 6, 10, 6}), 10).Punti),
              QStringList({"1 0,0,0 CONTORNO", "6 50,0,0 CONTORNO", "11 100,0,0 CONTORNO", "17 100,60,0 CONTORNO",
                           "21 60,60,0 CONTORNO", "27 0,60,0 CONTORNO", "31 0,20,0 CONTORNO", "32 0,10,0 CONTORNO",
                           "34 1,0,0 PASSATA1"}));

    // A concave field turned by an odd angle, far from the origin, written to the millimetre.
    std::vector<Punto2D> angoli;
    const Punto2D asse = Versore(0.6457718232379019);
    for (const Punto2D locale : {Punto2D{0, 0}, {260, 0}, {260, 90}, {120, 90}, {120, 210}, {0, 210}})
        angoli.push_back(Punto2D{612345.678 + locale.X * asse.X - locale.Y * asse.Y,
                                 8140145.672 + locale.X * asse.Y + locale.Y * asse.X});
    QStringList tenuti;
    for (const PuntoLavoro& punto : AnalizzaFileGuida(Contorno(angoli, {23, 9, 14, 12, 12, 21}), 10).Punti)
        tenuti << Format("%.3f,%.3f", punto.Posizione.X, punto.Posizione.Y);
    for (const Punto2D angolo : angoli)
        EXPECT_TRUE(tenuti.contains(Format("%.3f,%.3f", angolo.X, angolo.Y))) << angolo.X << ", " << angolo.Y;
}

TEST(FileGuida, TakesAnEmptyHeightForNone)
{
    // The first records of a planting layout's own file, which leaves the height empty.
    const ContenutoGuida letto = AnalizzaFileGuida({"RTK_ENABLE=1", "RTK_HBASE=10", "[POINTS]",
                                                    "PT=500000.001§5000000.001§§§BEGIN_JOB§20261228§202436§§§-100000§1",
                                                    "PT=500110.001§5000006.001§ §§POINT_B§20261228§202436§§§-100000§2"},
                                                   10);
    ASSERT_EQ(letto.Punti.size(), 2u);
    for (const PuntoLavoro& punto : letto.Punti)
        EXPECT_EQ(punto.Posizione.Z, QuotaMancante);
    EXPECT_EQ(letto.Punti[1].Posizione.X, 500110.001);
}

TEST(FileGuida, AJobWrittenInTheChineseCodePageKeepsItsTexts)
{
    // Its section signs are the two bytes of that code page, and so are its letters.
    const auto cinese = [](const QString& testo) { return QByteArray(QStringEncoder("GBK")(testo)); };
    const CartellaDiProva cartella;
    QByteArray byte =
        "UTMZONE=50N\r\nCLIENT=" + cinese(u"王家农场"_s) + "\r\nOPERATOR=" + cinese(u"李明"_s) + "\r\n[POINTS]\r\n";
    // The second byte of "围" reads as a section sign too: the first record is still told by its own separators.
    for (int i = 0; i < 2; ++i)
        byte += cinese(Format("PT=%d§4000000§35§§§§08300%d§§§1§%s\r\n", 500000 + i, i, i == 0 ? "围栏" : ""));
    byte += "[DRAW_DXF]\r\nTEXT=|0|500000|4000010|0|" + cinese(u"泵站 1"_s) + "\r\n";
    const Risultato<ContenutoGuida> letto = LeggiFileGuida(cartella.Scrivi("a.dvw", byte), 1);
    ASSERT_TRUE(letto) << letto.Motivo().toStdString();
    EXPECT_EQ(letto->Scheda.Azienda, u"王家农场"_s);
    EXPECT_EQ(letto->Scheda.Tecnico.Nominativo, u"李明"_s);
    EXPECT_EQ(Descrivi(letto->Punti), QStringList({"1 500000,4000000,35 PASSATA1", "2 500001,4000000,35 PASSATA1",
                                                   u"3 500000,4000010,0 TEXT泵站 1"_s}));
}

struct Importazioni : ProvaLavoro {
    CartellaDiProva File;

    static QStringList Lavori()
    {
        QStringList nomi;
        for (const SchedaLavoro& scheda : ArchivioLavori().LeggiOAvvisa())
            nomi << scheda.Nome;
        nomi.sort();
        return nomi;
    }
};

TEST_F(Importazioni, ThinsTheTrackAndFillsTheRecord)
{
    const QString testo = "AREATOT=200\r\nAREADONE=174\r\nDATECREA=20240315\r\nUTMZONE=32\r\n[POINTS]\r\n";
    // The file names no hemisphere: asked, that of the grid last in use only offered.
    ASSERT_TRUE(ScriviFusoPredefinito({34, true}));
    utente.Valori = {"32S"};
    ASSERT_TRUE(ImportaLavoroGuida(File.Scrivi("vigna.dvw", InUtf16(testo + Traccia(37, 1) + Traccia(37, 2)))));
    EXPECT_EQ(utente.Proposte, QStringList{"32S"});
    EXPECT_EQ(EseguiPython(R"(
import sys, dbfread
print(*(p["NUM"] for p in dbfread.DBF(sys.argv[1])))
job = list(dbfread.DBF(sys.argv[2]))[-1]
print(*(job[f] for f in "NOME RAPP_ST_SP DAT_IN_LAV TEM_FI_LAV TIPOIMPORT COLORE QUOTA1".split()))
)",
                           {FileLavoro(FileDi::Punti), FileArchivioLavori()}),
              "1 6 11 21 31 37 38 43 48 58 68 74\nVIGNA 87% 15-03-2024 08:30:36 PT 32768 QUOTA");
    EXPECT_EQ(LeggiFusoLavoro(), (FusoUTM{32, true}));
}

TEST_F(Importazioni, AZoneWithoutItsHemisphereIsAskedUnlessTheFileOrTheJobItReplacesGivesIt)
{
    ASSERT_TRUE(ScriviFusoPredefinito({19, true}));
    const auto file = [&](const char* zona) {
        return File.Scrivi("Vigna.dvw", InAnsi("UTMZONE=" + QString(zona) + "\r\n[POINTS]\r\n" + Traccia(2, 1)));
    };
    // The file's own letter holds, in either case, and asks nothing.
    for (const auto& [zona, atteso] : {std::pair{"33n", FusoUTM{33, false}}, {"56 S", FusoUTM{56, true}}}) {
        utente.Proposte.clear();
        ASSERT_TRUE(*ImportaLavoroGuida(file(zona), {.NomeLavoro = "VIGNA"})) << zona;
        EXPECT_EQ(utente.Proposte, QStringList()) << zona;
        EXPECT_EQ(LeggiFusoLavoro("VIGNA"), atteso) << zona;
        Esigi(EliminaLavoro("VIGNA"));
    }
    // A bare zone is asked; Annulla leaves no job.
    utente.Valori = {std::nullopt};
    EXPECT_FALSE(*ImportaLavoroGuida(file("33"), {.NomeLavoro = "VIGNA"}));
    EXPECT_EQ(utente.Proposte, QStringList{"33S"});
    EXPECT_FALSE(Lavori().contains("VIGNA"));
    utente.Valori = {"33"};
    ASSERT_TRUE(*ImportaLavoroGuida(file("33"), {.NomeLavoro = "VIGNA"}));
    EXPECT_EQ(LeggiFusoLavoro("VIGNA"), (FusoUTM{33, false}));
    // The job that the file replaces knows its own hemisphere, whatever grid was used since.
    ASSERT_TRUE(ScriviFusoPredefinito({33, true}));
    utente.Proposte.clear();
    const auto sostituisci = [] { return std::optional(DestinoGuida{.Lavoro = "VIGNA", .Sostituisci = true}); };
    ASSERT_TRUE(*ImportaLavoroGuida(file("33"), {.Destino = sostituisci}));
    EXPECT_EQ(utente.Proposte, QStringList());
    EXPECT_EQ(LeggiFusoLavoro("VIGNA"), (FusoUTM{33, false}));
    // A damaged number before the letter names its line.
    EXPECT_TRUE(ImportaLavoroGuida(file("3x3S"), {.NomeLavoro = "ALTRA"}).Motivo().contains("Riga 1"));
}

TEST_F(Importazioni, ABadFileLeavesNoJobAndReplacesNone)
{
    const QByteArray troppoAlto = Buono + InAnsi("PT=1§2§1E15§§§§§§§2\r\n");
    EXPECT_TRUE(ImportaLavoroGuida(File.Scrivi("A.DVW", Guasto)).Motivo().contains("Riga 5"));
    EXPECT_EQ(Lavori(), QStringList{"PROVA"});
    ASSERT_TRUE(ImportaLavoroGuida(File.Scrivi("A.DVW", Buono)));
    EXPECT_FALSE(ImportaLavoroGuida(File.Percorso("A.DVW")));
    const auto sostituisci = [] { return std::optional(DestinoGuida{.Lavoro = "A", .Sostituisci = true}); };
    for (const QByteArray& cattivo : {Guasto, troppoAlto, QByteArray()}) {
        EXPECT_FALSE(ImportaLavoroGuida(File.Scrivi("A.DVW", cattivo), {.Destino = sostituisci}));
        EXPECT_EQ(PuntiDelLavoro("A").Conta(), 2);
        EXPECT_EQ(Lavori(), QStringList({"A", "PROVA"}));
    }
}

TEST_F(Importazioni, AJobsOwnFileComesBackUnderAFreeNameInItsZoneAndCancellingLeavesNoJob)
{
    const QString fuori = "Il fuso deve essere compreso tra 1 e 60";
    // The file that a layout of PROVA wrote names no zone; PROVA lies in 32 south.
    cartella.Scrivi("Data/PROVA.kri", "[POS]\nUTMZone=32\nHemisphere=S\n");
    ASSERT_TRUE(ScriviFusoPredefinito({31, false}));
    const QString file = File.Scrivi("Prova.dvw", InAnsi("[POINTS]\r\n" + Traccia(2, 1)));
    const auto importa = [&](std::deque<std::optional<QString>> risposte) {
        utente.Valori = std::move(risposte);
        utente.Valori.push_front(file);
        utente.Proposte.clear();
        utente.Finestre.clear();
        return ChiediImportaGuida();
    };

    // Annulla at the name, then at the zone: no job either time.
    EXPECT_FALSE(importa({std::nullopt}));
    EXPECT_EQ(utente.Proposte, QStringList{"PROVA_1"});
    EXPECT_FALSE(importa({"prova_1", std::nullopt}));
    EXPECT_EQ(utente.Proposte, QStringList({"PROVA_1", "32S"}));
    EXPECT_EQ(Lavori(), QStringList{"PROVA"});

    // A name taken is offered again; a zone out of range, or none, is refused and asked again.
    EXPECT_TRUE(importa({"PROVA", "nuova", "75", "", "33s"}));
    EXPECT_EQ(utente.Proposte, QStringList({"PROVA_1", "PROVA", "32S", "75", ""}));
    EXPECT_EQ(utente.Finestre, QStringList({fuori, fuori}));
    EXPECT_EQ(Lavori(), QStringList({"NUOVA", "PROVA"}));
    EXPECT_EQ(Lavoro.LavoroCorrente, "NUOVA");
    EXPECT_EQ(LeggiFusoLavoro(), (FusoUTM{33, true}));
    EXPECT_EQ(FusoPredefinito(), (FusoUTM{33, true}));
    EXPECT_EQ(LeggiFusoLavoro("PROVA"), (FusoUTM{32, true}));

    // A zone that the file gives out of range is refused too, and the question asked.
    File.Scrivi("Prova.dvw", InAnsi("UTMZONE=75\r\n[POINTS]\r\n" + Traccia(2, 1)));
    ASSERT_TRUE(importa({"PROVA_1", "34"}));
    EXPECT_EQ(utente.Finestre, QStringList{fuori});
    EXPECT_EQ(utente.Proposte, QStringList({"PROVA_1", "32S"}));
    EXPECT_EQ(LeggiFusoLavoro("PROVA_1"), (FusoUTM{34, false}));
}

TEST_F(Importazioni, TakesTheNewFilesOfTheWatchedFolderAndTheWaitingMap)
{
    ASSERT_TRUE(ScriviFusoPredefinito({32, false}));
    UsaNuovoLavoro("CAMPO_1");
    for (const QString nome : {"prova.dvw", "B.DVW", "UN NOME CHE E DAVVERO TROPPO LUNGO.DVW", "campo"})
        Invecchia(File.Scrivi(nome, Buono));
    FileIni ini = IniProgramma();
    ini.ScriviIntero(SezioneImportCartella, "Status", 1);
    ini.ScriviTesto(SezioneImportCartella, "Percorso", File.Percorso());
    ini.ScriviTesto(SezioneImportCartella, "PercServer", File.Percorso("campo"));
    EseguiImportazioniAutomatiche();
    EseguiImportazioniAutomatiche();
    EXPECT_EQ(Lavori(), QStringList({"B", "CAMPO_1", "CAMPO_2", "PROVA"}));
    EXPECT_EQ(LeggiSchedaLavoro("B")->TipoImport, "PTA");
    EXPECT_EQ(LeggiSchedaLavoro("CAMPO_2")->Modalita, "7");
    EXPECT_FALSE(EsisteFile(File.Percorso("campo")));
}

// The waiting map lies in a run's own folder: a run that ended before the job manager took it leaves the setting
// naming a file that is gone. The user is told once, by the machine's code, to download it again.
TEST_F(Importazioni, AWaitingMapThatWentWithItsRunIsNamedOnce)
{
    ASSERT_TRUE(ScriviFusoPredefinito({32, false}));
    IniProgramma().ScriviTesto(SezioneImportCartella, "PercServer", File.Percorso("korvine-AbCdEf/MACC07"));
    utente.Finestre.clear();
    EseguiImportazioniAutomatiche();
    EseguiImportazioniAutomatiche();
    ASSERT_EQ(utente.Finestre.size(), 1);
    EXPECT_TRUE(utente.Finestre.front().contains("La mappa MACC07 scaricata dal server") &&
                utente.Finestre.front().contains("scaricarla di nuovo"))
        << utente.Finestre.front().toStdString();
    EXPECT_TRUE(IniProgramma().LeggiTesto(SezioneImportCartella, "PercServer").isEmpty());
    EXPECT_EQ(Lavori(), QStringList({"PROVA"}));
}

// A name with a letter beyond the archive's page comes in once, under the name that "Importa Dravelt" offers for it;
// a second new file whose name gives that job too is named, once, as the one that did not come in.
TEST_F(Importazioni, TheWatchedFolderTakesAFileWhoseNameTheArchiveCannotHoldAsItIs)
{
    ASSERT_TRUE(ScriviFusoPredefinito({32, false}));
    for (const QString nome : {"Ōtaki vigna.DVW", "Otaki vigna.dvw"})
        Invecchia(File.Scrivi(nome, Buono));
    FileIni ini = IniProgramma();
    ini.ScriviIntero(SezioneImportCartella, "Status", 1);
    ini.ScriviTesto(SezioneImportCartella, "Percorso", File.Percorso());
    utente.Finestre.clear();
    EseguiImportazioniAutomatiche();
    EseguiImportazioniAutomatiche();
    EXPECT_EQ(Lavori().filter("OTAKI"), QStringList({"OTAKI VIGNA"}));
    EXPECT_EQ(NomeLavoroDalFile("Ōtaki vigna"), "OTAKI VIGNA");
    ASSERT_EQ(utente.Finestre.size(), 1);
    const QString avviso = utente.Finestre.front();
    EXPECT_TRUE(avviso.contains("non è stato importato") && avviso.contains("OTAKI VIGNA") &&
                (avviso.contains("Il file Otaki vigna.dvw") || avviso.contains("Il file Ōtaki vigna.DVW")))
        << avviso.toStdString();
}

// Two files of the watched folder whose names differ only in case are two files: one becomes the job, the other is
// named with it, and neither is taken later for the other changed.
TEST_F(Importazioni, TheWatchedFolderNamesTheCaseTwinThatDidNotComeIn)
{
    IniProgramma().ScriviIntero("IMPORT", "PTrackFilter", 1);
    Invecchia(File.Scrivi("Vigna.dvw", InAnsi("UTMZONE=33N\r\n[POINTS]\r\n" + Traccia(5, 1))), 90);
    Invecchia(File.Scrivi("VIGNA.DVW", InAnsi("UTMZONE=33N\r\n[POINTS]\r\n" + Traccia(7, 1))), 60);
    FileIni ini = IniProgramma();
    ini.ScriviIntero(SezioneImportCartella, "Status", 1);
    ini.ScriviTesto(SezioneImportCartella, "Percorso", File.Percorso());
    utente.Finestre.clear();
    EseguiImportazioniAutomatiche();
    ASSERT_EQ(utente.Finestre.size(), 1) << utente.Finestre.join(" | ").toStdString();
    EXPECT_TRUE(utente.Finestre[0].contains("Vigna.dvw") && utente.Finestre[0].contains("VIGNA.DVW"))
        << utente.Finestre[0].toStdString();
    const int punti = PuntiDelLavoro("VIGNA").Conta();
    EXPECT_TRUE(punti == 5 || punti == 7) << punti;
    utente.Finestre.clear();
    EseguiImportazioniAutomatiche();
    EXPECT_EQ(utente.Finestre, QStringList{});
    EXPECT_EQ(PuntiDelLavoro("VIGNA").Conta(), punti);
}

// A file still being copied waits until it stands still; one that changes after its job was made is asked about,
// and "No" keeps the job and asks no more until the file changes again.
TEST_F(Importazioni, TheWatchedFolderWaitsForAFileBeingCopiedAndAsksAboutOneChangedAfterItsJob)
{
    ASSERT_TRUE(ScriviFusoPredefinito({55, true}));
    IniProgramma().ScriviIntero("IMPORT", "PTrackFilter", 1);
    const QString tutto = "UTMZONE=55S\r\n[POINTS]\r\n" + Traccia(88, 1);
    const QByteArray troncato = InAnsi(tutto.section(u'\n', 0, 24) + u'\n');
    FileIni ini = IniProgramma();
    ini.ScriviIntero(SezioneImportCartella, "Status", 1);
    ini.ScriviTesto(SezioneImportCartella, "Percorso", File.Percorso());
    const QString file = File.Percorso("Vigna Nord.dvw");
    const auto mostra = [&](std::deque<Risposta> risposte = {}) {
        utente.Finestre.clear();
        utente.Risposte = std::move(risposte);
        EseguiImportazioniAutomatiche();
        return utente.Finestre;
    };

    // Written a moment ago: not taken, and said.
    File.Scrivi("Vigna Nord.dvw", troncato);
    const QStringList attesa = mostra();
    ASSERT_EQ(attesa.size(), 1);
    EXPECT_TRUE(attesa[0].contains("Vigna Nord.dvw") && attesa[0].contains("5 secondi")) << attesa[0].toStdString();
    EXPECT_EQ(Lavori(), QStringList{"PROVA"});

    // Whole and still: taken once, and a second look over it changes nothing.
    File.Scrivi("Vigna Nord.dvw", InAnsi(tutto));
    Invecchia(file);
    EXPECT_TRUE(mostra().isEmpty());
    EXPECT_EQ(PuntiDelLavoro("VIGNA NORD").Conta(), 88);
    EXPECT_TRUE(mostra().isEmpty());

    // A copy that kept the source's old time was taken cut short: the whole file is asked about.
    File.Scrivi("Vigna Nord.dvw", troncato);
    Invecchia(file, 120);
    EXPECT_EQ(mostra({Risposta::Si}).size(), 1);
    EXPECT_EQ(PuntiDelLavoro("VIGNA NORD").Conta(), 23);
    File.Scrivi("Vigna Nord.dvw", InAnsi(tutto));
    Invecchia(file, 90);
    const QStringList domanda = mostra({Risposta::No});
    ASSERT_EQ(domanda.size(), 1);
    EXPECT_TRUE(domanda[0].startsWith("Il file Vigna Nord.dvw e' cambiato dopo che ne e' stato fatto il lavoro "
                                      "VIGNA NORD."))
        << domanda[0].toStdString();
    EXPECT_EQ(PuntiDelLavoro("VIGNA NORD").Conta(), 23);
    EXPECT_TRUE(mostra().isEmpty());
    Invecchia(file, 30);
    EXPECT_EQ(mostra({Risposta::Si}).size(), 1);
    EXPECT_EQ(PuntiDelLavoro("VIGNA NORD").Conta(), 88);
    EXPECT_EQ(Lavori(), QStringList({"PROVA", "VIGNA NORD"}));
    EXPECT_EQ(LeggiFusoLavoro("VIGNA NORD").Zona, 55);
}

TEST_F(Importazioni, ProjectsASurveyInTheZoneOfItsFirstPoint)
{
    const QString file = File.Scrivi("orto.vgp", "VxGps\nSysCartografy=4\nSysFuse=33\n[#<POINT]\n1|B|0|0|0||base|\n"
                                                 "2|P1|0|0|5||a|N:1§LAT:45§LON:9§X:1\n\nsenza campi\n"
                                                 "2|P2|0|0|5||b|N:1§LAT:45§LON:12.001\n"
                                                 "2|P3|0|0|5||c|N:1§LAT:45.01§LON:9\n"
                                                 "2|P4|0|0|5||grid 1|N:1§LAT:45.005§LON:9.1\n[#POINT>]\n");
    EXPECT_EQ(*ImportaLavoroVGP(file, ModoVgp::LatLong), 4);
    EseguiPython(R"(
import math, sys, dbfread, pyproj
utm = pyproj.Transformer.from_crs(4326, 32632).transform
for p, place in zip(dbfread.DBF(sys.argv[1]), [(45, 9), (45, 12.001), (45.01, 9), (45.005, 9.1)], strict=True):
    assert math.dist((p["EST"], p["NORD"]), utm(*place)) < 0.01, (p, utm(*place))
assert [(s["PA"], s["PB"]) for s in dbfread.DBF(sys.argv[2])] == [("P1", "P2"), ("P2", "P3"), ("P3", "P1")]
)",
                 {FileLavoro(FileDi::Punti), FileLavoro(FileDi::Contorni)});
    EXPECT_EQ(LeggiPosizioneLavoro().Zona, 32);
    EXPECT_EQ(Lavoro.TipoImportLavoro, "VXG");
}

TEST_F(Importazioni, ASurveySouthOfTheEquatorKeepsItsHemisphere)
{
    const QString file = File.Scrivi("sud.vgp", "SysCartografy=5\nSysFuse=34\n[#<POINT]\n"
                                                "2|P1|0|0|5||a|N:1§LAT:-0.001§LON:21\n"
                                                "2|P2|0|0|5||b|N:1§LAT:0.001§LON:21\n"
                                                "2|P3|0|0|5||c|N:1§LAT:0.001§LON:21.001\n[#POINT>]\n");
    // The first point's hemisphere holds for the whole survey, which would otherwise be torn across the equator.
    EXPECT_EQ(*ImportaLavoroVGP(file, ModoVgp::LatLong), 3);
    const auto punti = PuntiDelLavoro().LeggiOAvvisa();
    EXPECT_NEAR(punti[1].Posizione.Y - punti[0].Posizione.Y, 221.1, 0.1);
    EXPECT_EQ(LeggiFusoLavoro(), (FusoUTM{34, true}));

    ASSERT_TRUE(ImportaLavoroVGP(File.Scrivi("sud2.vgp", File.Leggi("sud.vgp")), ModoVgp::Area));
    EXPECT_EQ(LeggiFusoLavoro(), (FusoUTM{34, true}));
}

TEST_F(Importazioni, ASurveyKeepsItsQuotesAndStopsAtADamagedSystemOrRecordKind)
{
    const QString file =
        File.Scrivi("orto.vgp", "SysCartografy=4\nSysFuse=33\n[#<POINT]\n2|P1|5|5|1||\"fila\" 3|\n[#POINT>]\n");
    ASSERT_EQ(*ImportaLavoroVGP(file, ModoVgp::Area), 1);
    EXPECT_EQ(PuntiDelLavoro().LeggiOAvvisa().at(0).Descrizione, "\"fila\" 3");
    // The program's own handheld export writes the note there: a job taken back keeps it as its note too.
    EXPECT_EQ(PuntiDelLavoro().LeggiOAvvisa().at(0).Nota, "\"fila\" 3");
    EXPECT_EQ(LeggiFusoLavoro().Zona, 33);

    for (const auto& [testo, motivo] : std::vector<std::pair<const char*, QString>>{
             {"SysCartografy=4x\n[#<POINT]\n2|P1|5|5|1\n", "danno.vgp\nRiga 1: '4x' non è un numero valido"},
             {"[#<POINT]\n2|P1|5|5|1\nB|P2|6|6|1\n", "danno.vgp\nRiga 3: 'B' non è un numero valido"}}) {
        const auto importato = ImportaLavoroVGP(File.Scrivi("danno.vgp", testo), ModoVgp::Area);
        ASSERT_FALSE(importato) << testo;
        EXPECT_EQ(importato.Motivo(), motivo) << testo;
        EXPECT_FALSE(Lavori().contains("DANNO")) << testo;
    }
}

TEST_F(Importazioni, ARoadStaysOpenAndMayBeRelativeToItsBase)
{
    IniProgramma().ScriviBooleano("IMPORTVGP", "ImportaLocali", true);
    ASSERT_TRUE(
        ImportaLavoroVGP(File.Scrivi("via.vgp", "2|A|5|5|1\n1|B|10|20|3\n2|C|11|22|4\n2|D|12|22|\n"), ModoVgp::Strada));
    // A height that the handheld left empty is unknown, and stays so relative to the base.
    EXPECT_EQ(Descrivi(PuntiDelLavoro().LeggiOAvvisa()), QStringList({"A 5,5,1 ", "C 1,2,1 ", "D 2,2,1000000 "}));
    EXPECT_EQ(ContorniDelLavoro().Conta(), 2);
    EXPECT_EQ(LeggiPosizioneLavoro().TipoCoordinate, "LOC");
}

// "Importa in locale": the points count from the base, in no grid, and so the job says.
TEST_F(Importazioni, ASurveyTakenRelativeToItsBaseIsLocalAndAsksNoZone)
{
    IniProgramma().ScriviBooleano("IMPORTVGP", "ImportaLocali", true);
    const QByteArray rilievo = "SysCartografy=5\nSysFuse=56\n[#<POINT]\n1|B|334000|6250000|30\n"
                               "2|A|334005|6250010|31\n[#POINT>]\n";
    const QString file = File.Scrivi("base.vgp", rilievo);
    ASSERT_TRUE(ImportaLavoroVGP(file, ModoVgp::Area));
    EXPECT_EQ(Descrivi(PuntiDelLavoro().LeggiOAvvisa()), QStringList{"A 5,10,1 "});
    EXPECT_EQ(LeggiPosizioneLavoro().TipoCoordinate, "LOC");
    EXPECT_EQ(LeggiFusoLavoro().Zona, -1);
    Esigi(EliminaLavoro("BASE"));
    // A zone out of range in such a file asks nothing either: the points lie in no grid.
    ASSERT_TRUE(ImportaLavoroVGP(File.Scrivi("base.vgp", QByteArray(rilievo).replace("=56", "=75")), ModoVgp::Area));
    EXPECT_TRUE(utente.Finestre.isEmpty());
    Esigi(EliminaLavoro("BASE"));
    IniProgramma().ScriviBooleano("IMPORTVGP", "ImportaLocali", false);
    ASSERT_TRUE(ImportaLavoroVGP(File.Scrivi("base.vgp", rilievo), ModoVgp::Area));
    EXPECT_EQ(LeggiFusoLavoro(), (FusoUTM{56, true}));
}

// A machine names its zone but not its hemisphere. A file of the zone last in use lies beside that field and takes
// its hemisphere, and a file whose job knows it takes the job's; a file of another zone is asked, on its own zone.
TEST_F(Importazioni, AMachinesFileInAnotherZoneHasItsHemisphereAsked)
{
    ASSERT_TRUE(ScriviFusoPredefinito({33, false}));
    const QString victoria = File.Scrivi("Victoria.dvw", InAnsi("UTMZONE=55\r\n[POINTS]\r\n" + Traccia(2, 1)));
    const auto importa = [&](std::deque<std::optional<QString>> risposte, bool sostituisci = false) {
        utente.Valori = std::move(risposte);
        utente.Proposte.clear();
        OpzioniImportaGuida opzioni{.ChiediZona = true};
        if (sostituisci)
            opzioni.Destino = [] { return std::optional(DestinoGuida{.Lavoro = "VICTORIA", .Sostituisci = true}); };
        return ImportaLavoroGuida(victoria, opzioni);
    };
    EXPECT_FALSE(*importa({std::nullopt}));
    EXPECT_EQ(utente.Proposte, QStringList{"55"});
    EXPECT_FALSE(Lavori().contains("VICTORIA"));
    ASSERT_TRUE(*importa({"55S"}));
    EXPECT_EQ(LeggiFusoLavoro("VICTORIA"), (FusoUTM{55, true}));

    // Again, over its own job, after a job in the north: the job's hemisphere, without a question.
    ASSERT_TRUE(ScriviFusoPredefinito({33, false}));
    ASSERT_TRUE(*importa({}, true));
    EXPECT_TRUE(utente.Proposte.isEmpty());
    EXPECT_EQ(LeggiFusoLavoro("VICTORIA"), (FusoUTM{55, true}));

    // A file of the zone last in use makes a new job: the grid last in use is another job's, so it is asked too.
    ASSERT_TRUE(ScriviFusoPredefinito({33, false}));
    utente.Valori = {"33N"};
    utente.Proposte.clear();
    ASSERT_TRUE(*ImportaLavoroGuida(File.Scrivi("Bordo.dvw", InAnsi("UTMZONE=33\r\n[POINTS]\r\n" + Traccia(2, 1))),
                                    {.ChiediZona = true}));
    EXPECT_EQ(utente.Proposte, QStringList{"33"});
    EXPECT_EQ(LeggiFusoLavoro("BORDO"), (FusoUTM{33, false}));
}

// A machine's file that names a zone that does not exist has it asked by every import, and the question of a file
// that names none offers the zone of the file's own job, never the grid last used by another.
TEST_F(Importazioni, AnImpossibleZoneIsAskedByEveryImportAndNoQuestionOffersAnotherJobsZone)
{
    ASSERT_TRUE(ScriviFusoPredefinito({32, false}));
    const QString fuori = "Il fuso deve essere compreso tra 1 e 60";
    for (const char* zona : {"UTMZONE=75\r\n", "UTMZONE=61\r\n", "UTMZONE=-55\r\n"}) {
        utente.Finestre.clear();
        utente.Proposte.clear();
        utente.Valori = {"55s"};
        const QString file = File.Scrivi("Macchina.dvw", InAnsi(zona + QString("[POINTS]\r\n") + Traccia(2, 1)));
        ASSERT_TRUE(*ImportaLavoroGuida(file, {.TipoImport = "MP", .NomeLavoro = "MACCHINA"})) << zona;
        EXPECT_EQ(utente.Finestre, QStringList{fuori}) << zona;
        EXPECT_EQ(utente.Proposte, QStringList{""}) << zona;
        EXPECT_EQ(LeggiFusoLavoro("MACCHINA"), (FusoUTM{55, true})) << zona;
        EXPECT_EQ(LeggiPosizioneLavoro().TipoCoordinate, "UTM") << zona;
        Esigi(EliminaLavoro("MACCHINA"));
        ASSERT_TRUE(ScriviFusoPredefinito({32, false}));
    }
    // Annulla leaves no job.
    utente.Valori = {std::nullopt};
    EXPECT_FALSE(*ImportaLavoroGuida(File.Percorso("Macchina.dvw"), {.NomeLavoro = "MACCHINA"}));
    EXPECT_FALSE(Lavori().contains("MACCHINA"));
    // A file that names no zone, through "Importa Dravelt": nothing offered, a plain Enter is asked again.
    utente.Finestre.clear();
    utente.Proposte.clear();
    utente.Valori = {File.Scrivi("Victoria.dvw", InAnsi("[POINTS]\r\n" + Traccia(2, 1))), "", "55S"};
    ASSERT_TRUE(ChiediImportaGuida());
    EXPECT_EQ(utente.Proposte, QStringList({"", ""}));
    EXPECT_EQ(LeggiFusoLavoro("VICTORIA"), (FusoUTM{55, true}));
    // Through the server's import, which asks no zone of its own: a new job is asked all the same, the grid last used
    // being another job's, and the same file again over that job takes the job's grid without a question.
    ASSERT_TRUE(ScriviFusoPredefinito({32, false}));
    const QString senza = File.Scrivi("Yarra.dvw", InAnsi("[POINTS]\r\n" + Traccia(2, 1)));
    utente.Proposte.clear();
    utente.Valori = {"55S"};
    ASSERT_TRUE(*ImportaLavoroGuida(senza, {.NomeLavoro = "YARRA"}));
    EXPECT_EQ(utente.Proposte, QStringList{""});
    const auto sopra = [] { return std::optional(DestinoGuida{.Lavoro = "YARRA", .Sostituisci = true}); };
    ASSERT_TRUE(ScriviFusoPredefinito({32, false}));
    utente.Proposte.clear();
    ASSERT_TRUE(*ImportaLavoroGuida(senza, {.Destino = sopra}));
    EXPECT_TRUE(utente.Proposte.isEmpty());
    EXPECT_EQ(LeggiFusoLavoro("YARRA"), (FusoUTM{55, true}));
}

TEST_F(Importazioni, ASurveyUnderATakenNameIsOfferedAFreeOne)
{
    AggiungiPunti({{.Nome = "1"}});
    const QString file = File.Scrivi("prova.vgp", "2|A|5|5|1\n2|B|10|20|3\n");
    utente.Valori = {file, std::nullopt};
    EXPECT_FALSE(ChiediImportaVGP(ModoVgp::Area));
    EXPECT_EQ(Lavori(), QStringList{"PROVA"});
    utente.Valori = {file, "PROVA_1"};
    EXPECT_TRUE(ChiediImportaVGP(ModoVgp::Area));
    EXPECT_EQ(utente.Proposte, QStringList({"PROVA_1", "PROVA_1"}));
    EXPECT_EQ(Lavori(), QStringList({"PROVA", "PROVA_1"}));
    EXPECT_EQ(PuntiDelLavoro("PROVA").Conta(), 1);
    EXPECT_EQ(PuntiDelLavoro("PROVA_1").Conta(), 2);

    // A name as long as a job's may be keeps its number whole.
    const QString lungo(LunghezzaNomeLavoro, u'V');
    EXPECT_EQ(NomeNumerato(lungo, [&](const QString& nome) { return nome.endsWith("_1"); }),
              QString(LunghezzaNomeLavoro - 2, u'V') + "_2");
}

TEST_F(Importazioni, AFilesOwnNumberStaysInTheNameOfferedForATakenOne)
{
    // 40 letters, as long as a job's name may be: the offer cuts before the 12, never the 12 itself.
    const QString file = File.Scrivi("VIGNETO_DEL_COLLE_SUD_ORIENTALE_FILARE12.vgp", "2|A|5|5|1\n2|B|10|20|3\n");
    ASSERT_TRUE(ImportaLavoroVGP(file, ModoVgp::Area));
    utente.Valori = {file, std::nullopt};
    EXPECT_FALSE(ChiediImportaVGP(ModoVgp::Area));
    EXPECT_EQ(utente.Proposte, QStringList{"VIGNETO_DEL_COLLE_SUD_ORIENTALE_FILA12_1"});
    const QString corto(LunghezzaNomeLavoro - 3, u'V');
    EXPECT_EQ(NomeNumerato(corto + "7", [](const QString&) { return false; }), corto + "7_1");
}

TEST_F(Importazioni, AFileNameWithLettersAJobCannotHaveIsOfferedOneThatFits)
{
    // The offer took the refused letter along, and was refused again under every number.
    const QString file = File.Scrivi(u"Hřbitov.vgp"_s, "2|A|5|5|1\n2|B|10|20|3\n");
    utente.Valori = {file, u"HRBITOV"_s};
    EXPECT_TRUE(ChiediImportaVGP(ModoVgp::Area));
    EXPECT_EQ(utente.Proposte, QStringList{"HRBITOV"});
    EXPECT_EQ(PuntiDelLavoro("HRBITOV").Conta(), 2);
    // Numbered, as the automatic imports name a job without asking: a mark lost, a hidden character left out, and
    // one that no file name holds turned into "_".
    EXPECT_EQ(NomeNumerato(u"Studna Ō:\u200B1"_s, [](const QString&) { return false; }), "STUDNA O_1_1");
}

TEST_F(Importazioni, TheNameOfferedForAFileNamedInOtherLettersIsOneAJobMayTake)
{
    // The offer was the refused name itself, with a number: refused again, and a waiting map lost under it.
    const QString file = File.Scrivi("Ōtaki 王.vgp", "2|A|5|5|1\n2|B|10|20|3\n");
    utente.Valori = {file, std::nullopt};
    EXPECT_FALSE(ChiediImportaVGP(ModoVgp::Area));
    EXPECT_EQ(utente.Proposte, QStringList{"OTAKI _"});
    EXPECT_EQ(NomeNumerato("Pozzo:7?", [](const QString&) { return false; }), "POZZO_7__1");
}

TEST_F(Importazioni, AJobsNameMayHoldTheLettersOfTheArchivesCodePage)
{
    // Windows-1252 was assumed whatever the archive said: a Czech name was refused, and offered without its marks.
    const auto nessuno = [](const QString&) { return false; };
    const std::string rifiuto = VerificaNuovoLavoro(u"Řež"_s).Motivo().toStdString();
    EXPECT_THAT(rifiuto, testing::AllOf(testing::HasSubstr("Ř non può"), testing::HasSubstr("(Windows-1252)")));
    EXPECT_EQ(NomeNumerato(u"Hřbitov"_s, nessuno), "HRBITOV_1");

    ImpostaDriver(FileArchivioLavori(), char(0xC8));
    EXPECT_EQ(*VerificaNuovoLavoro(u"Řež"_s), u"ŘEŽ"_s);
    EXPECT_THAT(VerificaNuovoLavoro(u"Řež Ō"_s).Motivo().toStdString(),
                testing::AllOf(testing::HasSubstr("Ō non può"), testing::HasSubstr("windows-1250")));
    EXPECT_EQ(NomeNumerato(u"Hřbitov Ō"_s, nessuno), u"HŘBITOV O_1"_s);
    // A letter typed as a base and its mark is the one letter, in the record and in the names of the files.
    EXPECT_EQ(*CreaNuovoLavoro(u"R\u030Cez"_s), u"ŘEZ"_s);
    EXPECT_TRUE(QFile::exists(FileLavoro(FileDi::Punti, u"ŘEZ"_s)));

    // The file's own name is taken as it is, without a question, and the archive holds it (read by dbfread).
    const QString file = File.Scrivi(u"Hřbitov.vgp"_s, "2|A|5|5|1\n2|B|10|20|3\n");
    utente.Valori = {file};
    EXPECT_TRUE(ChiediImportaVGP(ModoVgp::Area));
    EXPECT_TRUE(utente.Proposte.isEmpty());
    EXPECT_EQ(PuntiDelLavoro(u"HŘBITOV"_s).Conta(), 2);
    EXPECT_EQ(EseguiPython("import sys, dbfread\nprint(*(r['NOME'] for r in dbfread.DBF(sys.argv[1])), sep='|')",
                           {FileArchivioLavori()}),
              u"PROVA|ŘEZ|HŘBITOV"_s);
}

TEST_F(Importazioni, ASurveysNamesTooLongForTheirFieldKeepTheirNumbersAndStayApart)
{
    // 45 letters, where NUM holds 40: refused whole before, now each keeps its number and the two stay apart.
    const QString lungo = "PICCHETTO_DEL_FILARE_NORD_OVEST_DEL_VIGNETO_";
    ASSERT_TRUE(ImportaLavoroVGP(File.Scrivi("lunghi.vgp", InAnsi("2|" + lungo + "1|5|5|1\n2|" + lungo + "2|9|9|1\n")),
                                 ModoVgp::Area));
    EXPECT_EQ(NomiDeiPunti(), QStringList({lungo.left(38) + "_1", lungo.left(38) + "_2"}));
    EXPECT_EQ(utente.Righe.filter("2 nomi o testi").size(), 1) << utente.Righe.join('\n').toStdString();
}

TEST_F(Importazioni, EveryTextOfAMachineJobFitsItsFieldAndOneMessageCountsWhatChanged)
{
    // The archive says Windows-1250, and so do the new job's tables: the Czech farm and text go in whole, the letters
    // that the page lacks change. The description is longer than its 100 letters.
    ImpostaDriver(FileArchivioLavori(), char(0xC8));
    const QString lunga = QString("Filare nord ").repeated(9) + "FINE";
    const QString testo = "UTMZONE=32N\r\nCLIENT=Zámek Řež\r\nDESCRIPT=" + lunga + "\r\n[POINTS]\r\n" + Traccia(2, 1) +
                          "[DRAW_DXF]\r\nTEXT=0|x|500001|5000001|0|Řež Ō 王\r\n";
    ASSERT_TRUE(ImportaLavoroGuida(File.Scrivi("pompa.dvw", InUtf16(testo))));
    EXPECT_EQ(EseguiPython(R"(
import sys, dbfread
job = list(dbfread.DBF(sys.argv[2]))[-1]
print(job["AZIENDA"], job["DESCRI"], *(p["PASSATA"] for p in dbfread.DBF(sys.argv[1])), sep="|")
)",
                           {FileLavoro(FileDi::Punti), FileArchivioLavori()}),
              "Zámek Řež|" + lunga.left(100) + "|PASSATA1|PASSATA1|TEXTŘež O _");
    const QString messaggio = utente.Righe.filter("erano più lunghi").value(0);
    EXPECT_TRUE(messaggio.contains("1 nomi o testi") && messaggio.contains("TEXTŘež O _")) << messaggio.toStdString();
    EXPECT_TRUE(messaggio.contains("come " + lunga.left(100) + ')')) << messaggio.toStdString();
}

TEST_F(Importazioni, AJobOfAnArchiveInWindows1250IsSavedAndGetsItsTablesInThatPage)
{
    // The language byte names the page: the saved record and a table that the job makes later hold what it holds.
    ImpostaDriver(FileArchivioLavori(), char(0xC8));
    ImpostaDriver(FileLavoro(FileDi::Punti), char(0xC8));
    Esigi(ModificaSchedaLavoro("PROVA", [](SchedaLavoro& scheda) { scheda.Azienda = "Zámek Řež"; }));
    AggiungiPunti(
        {{.Nome = "Řež 1"}, {.Nome = "Řež 2", .Posizione = {1, 0, 0}}, {.Nome = "Řež 3", .Posizione = {0, 1, 0}}});
    Esigi(TriangoliDelLavoro().Aggiungi(std::vector<TriangoloLavoro>{{{{{"Řež 1"}, {"Řež 2"}, {"Řež 3"}}}}}));
    const QString cartella = File.Percorso("salvati");
    Esigi(CreaCartella(cartella));
    Esigi(SalvaLavoroInCartella("PROVA", cartella));
    EXPECT_EQ(EseguiPython(R"(
import sys, dbfread
print(list(dbfread.DBF(sys.argv[1]))[0]["AZIENDA"], list(dbfread.DBF(sys.argv[2]))[0]["VERTICE_C"], sep="|")
)",
                           {cartella + "/PROVA.krs", FileLavoro(FileDi::Triangoli)}),
              "Zámek Řež|Řež 3");
}

TEST_F(Importazioni, ASavedJobKeepsThePageOfItsTablesWhenSavedAndLoadedBack)
{
    // In a Windows-1252 archive, PROVA's tables are UTF-8 by their .cpg and CECO's Windows-1250 by their language
    // byte, which lacks the "ñ" of CECO's record: the saved record is in the tables' page, and that change is said.
    Esigi(ScriviFile(Programma.CartellaLavori + "PROVA.cpg", "UTF-8"));
    AggiungiPunti({{.Nome = "Колодец 7"}});
    Esigi(ModificaSchedaLavoro("PROVA", [](SchedaLavoro& scheda) { scheda.Azienda = "Viña Ñandú"; }));
    Esigi(CreaNuovoLavoro("CECO"));
    ImpostaDriver(FileLavoro(FileDi::Punti, "CECO"), char(0xC8));
    Esigi(PuntiDelLavoro("CECO").Aggiungi(std::vector<PuntoLavoro>{{.Nome = "Řež 1"}}));
    Esigi(ModificaSchedaLavoro("CECO", [](SchedaLavoro& scheda) { scheda.Azienda = "Viña Ñandú"; }));

    const QString cartella = File.Percorso("salvati");
    Esigi(CreaCartella(cartella));
    for (const char* lavoro : {"PROVA", "CECO"}) {
        Esigi(SalvaLavoroInCartella(lavoro, cartella));
        Esigi(CaricaLavoroDaCartella(cartella + '/' + lavoro + ".krs", QString(lavoro) + "_2"));
    }
    EXPECT_EQ(utente.Righe.filter("1 nomi o testi").size(), 1) << utente.Righe.join('\n').toStdString();
    const QString letti = EseguiPython(R"(
import os, sys, dbfread
def leggi(tabella):
    cpg = os.path.splitext(tabella)[0] + ".cpg"
    return dbfread.DBF(tabella, encoding=open(cpg).read().strip() if os.path.exists(cpg) else None)
salvati, lavori = sys.argv[1:3]
archivio = {r["NOME"]: r["AZIENDA"] for r in leggi(lavori + "/KRVWORK.DBW")}
for nome in ("PROVA", "CECO"):
    print(list(leggi(f"{salvati}/{nome}.krs"))[0]["AZIENDA"], archivio[nome + "_2"],
          *(list(leggi(f"{cartella}/{nome}{fine}.krw"))[-1]["NUM"]
            for cartella, fine in ((salvati, ""), (lavori, "_2"))), sep="|")
)",
                                       {cartella, Programma.CartellaLavori});
    EXPECT_EQ(letti, "Viña Ñandú|Viña Ñandú|Колодец 7|Колодец 7\nVina Nandú|Vina Nandú|Řež 1|Řež 1");
}

TEST_F(Importazioni, TablesMadeLaterForAJobOrForTheThemesTakeTheArchivesPage)
{
    // Made in Windows-1252 before, they could not hold the letters of the crops and points that they are matched to.
    ImpostaDriver(FileArchivioLavori(), char(0xC8));
    ImpostaDriver(FileLavoro(FileDi::Punti), char(0xC8));
    Esigi(EliminaFile(FileLavoro(FileDi::Contorni)));
    VerificaLavoro(Lavoro.LavoroCorrente);
    Esigi(CreaArchiviTemiPredefiniti());
    for (const QString& tabella : {FileLavoro(FileDi::Contorni), FileTema(TipoTema::Colture)})
        EXPECT_EQ(PaginaDellaTabella(tabella).Nome(), "windows-1250") << tabella.toStdString();
}

TEST_F(Importazioni, AJobSavedFromAnArchiveInUtf8LoadsWithItsLettersChangedAndSaid)
{
    const QString cartella = File.Percorso("copia");
    Esigi(CreaCartella(cartella));
    const QString scheda = cartella + "/ALTRO.krs";
    Esigi(CreaTabellaDaStruttura(Struttura::Generale, scheda));
    Esigi(ScriviFile(cartella + "/ALTRO.cpg", "UTF-8"));
    // Saved so by earlier versions, the .cpg named the archive's page alone: the points are Windows-1252.
    AggiungiPunti({{.Nome = "Pozo Ñ"}});
    for (const FileDi tipo : {FileDi::Punti, FileDi::Contorni})
        Esigi(CopiaFile(FileLavoro(tipo), cartella + "/ALTRO" + EstensioneDi(tipo)));
    Tabella copia;
    Esigi(copia.Apri(scheda));
    Esigi(copia.Modifica([&] {
        const int record = copia.Aggiungi();
        copia.ScriviTesto(record, "NOME", "ALTRO");
        copia.ScriviTesto(record, "AZIENDA", "王家农场 Ōtaki");
    }));
    copia.Chiudi();

    Esigi(CaricaLavoroDaCartella(scheda, "ALTRO"));
    EXPECT_EQ(LeggiSchedaLavoro("ALTRO").value_or(SchedaLavoro()).Azienda, "____ Otaki");
    EXPECT_EQ(PuntiDelLavoro("ALTRO").LeggiOAvvisa().back().Nome, "Pozo Ñ");
    EXPECT_EQ(utente.Righe.filter("1 nomi o testi").size(), 1) << utente.Righe.join('\n').toStdString();
}

TEST_F(Importazioni, AZoneOutsideOneToSixtyIsRefusedAndAskedBeforeTheJobIsMade)
{
    const QString fuori = "Il fuso deve essere compreso tra 1 e 60";
    ASSERT_TRUE(ScriviFusoPredefinito({33, true}));
    const auto importa = [&](const char* intestazione, std::deque<std::optional<QString>> risposte) {
        utente.Valori = std::move(risposte);
        utente.Proposte.clear();
        utente.Finestre.clear();
        const QString file = File.Scrivi("orto.vgp", QByteArray(intestazione) + "[#<POINT]\n2|A|5|5|1\n[#POINT>]\n");
        return *ImportaLavoroVGP(file, ModoVgp::Area);
    };

    // A survey in local coordinates, or in the grid with no zone, asks nothing and leaves the default alone.
    for (const char* intestazione : {"", "SysFuse=75\n", "SysCartografy=4\n", "SysCartografy=5\nSysFuse=\n"}) {
        EXPECT_EQ(importa(intestazione, {}), 1) << intestazione;
        EXPECT_EQ(LeggiPosizioneLavoro().TipoCoordinate, "LOC") << intestazione;
        EXPECT_EQ(LeggiFusoLavoro(), (FusoUTM{-1, false})) << intestazione;
        EXPECT_EQ(FusoPredefinito(), (FusoUTM{33, true})) << intestazione;
        EXPECT_TRUE(utente.Finestre.isEmpty()) << intestazione;
        Esigi(EliminaLavoro("ORTO"));
    }

    // Zone 75 is refused, and Annulla ends the import with no job made.
    EXPECT_EQ(importa("SysCartografy=4\nSysFuse=75\n", {std::nullopt}), std::nullopt);
    EXPECT_EQ(utente.Finestre, QStringList{fuori});
    EXPECT_EQ(utente.Proposte, QStringList{"33"});
    EXPECT_EQ(Lavori(), QStringList{"PROVA"});

    // Answered, a slip is refused again; the zone given holds for the job and becomes the default.
    EXPECT_EQ(importa("SysCartografy=5\nSysFuse=0\n", {"61", "34s"}), 1);
    EXPECT_EQ(utente.Finestre, QStringList({fuori, fuori}));
    EXPECT_EQ(utente.Proposte, QStringList({"33S", "61"}));
    EXPECT_EQ(LeggiPosizioneLavoro().TipoCoordinate, "UTM");
    EXPECT_EQ(LeggiFusoLavoro(), (FusoUTM{34, true}));
    EXPECT_EQ(FusoPredefinito(), (FusoUTM{34, true}));
}

TEST_F(Importazioni, ADamagedPointStopsASurveyBeforeItMakesAJob)
{
    const struct {
        const char* testo;
        ModoVgp modo;
        const char* motivo;
    } casi[]{{"2|A|5|5|1\n2|B|5,5|6|1\n", ModoVgp::Area, "rotto.vgp\nRiga 2: '5,5'"},
             {"2|A|5|5|alta\n", ModoVgp::Strada, "rotto.vgp\nRiga 1: 'alta'"},
             {"2|A|||\n", ModoVgp::Area, "rotto.vgp\nRiga 1: ''"},
             {"2|A|0|0|5||a|N:1\xc2\xa7LAT:45\xc2\xa7LON:9\n2|B|0|0|5||b|N:1\n", ModoVgp::LatLong,
              "rotto.vgp\nRiga 2: latitudine"}};
    for (const auto& caso : casi) {
        const Risultato<std::optional<int>> importato =
            ImportaLavoroVGP(File.Scrivi("rotto.vgp", caso.testo), caso.modo);
        EXPECT_TRUE(importato.Motivo().startsWith(caso.motivo)) << importato.Motivo().toStdString();
        EXPECT_EQ(Lavori(), QStringList{"PROVA"});
    }
    // An empty height is no damage; nor is a file in the Windows code page, where a section sign is one byte.
    const QString ansi = "2|A|0|0|||a|N:1§LAT:45§LON:9\n2|B|0|0|||b|N:1§LAT:45.01§LON:9\n"
                         "2|C|0|0|||c|N:1§LAT:45§LON:9.01\n";
    EXPECT_EQ(*ImportaLavoroVGP(File.Scrivi("intero.vgp", InAnsi(ansi)), ModoVgp::LatLong), 3);
}

struct LavoriDalServer : Importazioni {
    LavoriDalServer()
    {
        Server.ImpostaComeServerProgramma();
        Metti("DraveltList.INI",
              Format("[Altri]\nM_1=x;1;\nT_1=x;LORO\n[Noi]\nM_1=x;%s;\nT_1=x;M1\n", IdentificativoPC()).toUtf8());
    }

    static QString Remoto(const QString& nome) { return CartellaGuidaServer().mid(1) + nome; }
    void Metti(const QString& nome, const QByteArray& contenuto) const { Server.Scrivi(Remoto(nome), contenuto); }

    ServerFtp Server;
};

TEST_F(LavoriDalServer, ImportsAndRecoversAndLeavesDrawingsAlone)
{
    Metti("M1/VIGNA1.DVW", Buono);
    Metti("M1/VIGNA1.BCK", "vecchio");
    Metti("M1/VIGNA2.BCK", Buono);
    Metti("M1/VIGNA1.dxf", "disegno");
    ImportaLavoriDaServer();
    EXPECT_EQ(Lavori(), QStringList({"PROVA", "VIGNA1"}));
    RecuperaLavoriDaBackup();
    ImportaLavoriDaServer();
    EXPECT_EQ(Lavori(), QStringList({"PROVA", "VIGNA1", "VIGNA2"}));
    EXPECT_EQ(Lavoro.LavoroCorrente, "PROVA");
    EXPECT_EQ(Server.Leggi(Remoto("M1/VIGNA1.dxf")), "disegno");
    EXPECT_EQ(utente.Finestre,
              QStringList({"Operazione completata.", "VIGNA1.BCK\nNon recuperato: il file VIGNA1.DVW c'e' gia'.",
                           "Operazione completata.", "Operazione completata.\nSolo stati scaricati 2 lavori."}));
}

TEST_F(LavoriDalServer, AFileNamedInLettersTheArchiveLacksComesInAsTheFileImportOffersIt)
{
    Metti("M1/Ōtaki vigna.DVW", Buono);
    ImportaLavoriDaServer();
    EXPECT_EQ(Lavori(), QStringList({"OTAKI VIGNA", "PROVA"})) << utente.Finestre.join(" | ").toStdString();
    // Its job is the file's own from then on: the next import replaces it and asks nothing.
    utente.Finestre.clear();
    ImportaLavoriDaServer();
    EXPECT_EQ(utente.Finestre, QStringList{"Operazione completata."});
    EXPECT_EQ(Lavori(), QStringList({"OTAKI VIGNA", "PROVA"}));
}

TEST_F(LavoriDalServer, ABackupThatCannotBeRecoveredIsNamedAndLeftAsItIs)
{
    Metti("M1/.BCK", Buono);
    Metti("M1/VIGNA1.DVW", Buono);
    Metti("M1/vigna1.bck", "vecchio");
    Metti("M1/B.BCK", Buono);
    Metti("M1/B.bck", Buono);
    RecuperaLavoriDaBackup();
    const QString detto = utente.Finestre.join(" | ");
    EXPECT_TRUE(detto.contains(".BCK\nNon recuperato: il file .DVW non darebbe un lavoro.")) << detto.toStdString();
    EXPECT_TRUE(detto.contains("vigna1.bck\nNon recuperato: il file VIGNA1.DVW c'e' gia'.")) << detto.toStdString();
    EXPECT_TRUE(detto.contains("un altro backup e' diventato B.DVW")) << detto.toStdString();
    EXPECT_EQ(Server.Leggi(Remoto("M1/.BCK")), Buono);
    EXPECT_EQ(Server.Leggi(Remoto("M1/vigna1.bck")), "vecchio");
    EXPECT_TRUE(QFileInfo::exists(Server.Percorso(Remoto("M1/B.DVW"))));
    EXPECT_FALSE(QFileInfo::exists(Server.Percorso(Remoto("M1/.DVW"))));
}

/// A job file of the server: so many points of one pass, in a zone.
QByteArray Lavorato(int punti, int zona)
{
    return InAnsi(Format("UTMZONE=%dN\r\n[POINTS]\r\n", zona) + Traccia(punti, 1));
}

TEST_F(LavoriDalServer, AJobOfTheUsersOwnIsAskedAboutAndKeptWholeAndTheFileTakesAFreeName)
{
    IniProgramma().ScriviIntero("IMPORT", "PTrackFilter", 1);
    UsaNuovoLavoro("VIGNA1");
    std::vector<PuntoLavoro> punti;
    for (int i = 0; i < 42; ++i)
        punti.push_back({.Nome = QString::number(i + 1), .Posizione = {612345.5 + i, 4123456.25 + 2 * i, 100}});
    AggiungiPunti(punti);
    const QString triangoli = FileLavoro(FileDi::Triangoli, "VIGNA1");
    Esigi(CreaTabellaDaStruttura(Struttura::Triangoli, triangoli));
    Esigi(ScriviFusoLavoro({32, false}));
    const QByteArray primaTriangoli = *LeggiFile(triangoli);
    Metti("M1/VIGNA1.DVW", Lavorato(5, 33));
    utente.Risposte = {Risposta::No};
    ImportaLavoriDaServer();
    EXPECT_TRUE(utente.Finestre.value(0).startsWith("Il lavoro VIGNA1 c'e' gia', e non l'ha fatto un'importazione"))
        << utente.Finestre.join(" | ").toStdString();
    EXPECT_TRUE(utente.Finestre.value(0).endsWith("il file diventa il lavoro VIGNA1_1."));
    EXPECT_EQ(Lavori(), QStringList({"PROVA", "VIGNA1", "VIGNA1_1"}));
    EXPECT_EQ(EseguiPython("import sys, dbfread; t = list(dbfread.DBF(sys.argv[1])); "
                           "print(len(t), t[0]['NUM'].strip(), t[0]['EST'], t[-1]['NORD'])",
                           {FileLavoro(FileDi::Punti, "VIGNA1")}),
              "42 1 612345.5 4123538.25");
    EXPECT_EQ(*LeggiFile(triangoli), primaTriangoli);
    EXPECT_EQ(LeggiFusoLavoro("VIGNA1").Zona, 32);
    EXPECT_EQ(LeggiFusoLavoro("VIGNA1_1").Zona, 33);
    EXPECT_EQ(PuntiDelLavoro("VIGNA1_1").Conta(), 5);
    EXPECT_EQ(Lavoro.LavoroCorrente, "VIGNA1");

    // The next import replaces the job that the first one made, and asks nothing.
    utente.Finestre.clear();
    Metti("M1/VIGNA1.DVW", Lavorato(3, 33));
    ImportaLavoriDaServer();
    EXPECT_EQ(utente.Finestre, QStringList{"Operazione completata."});
    EXPECT_EQ(Lavori(), QStringList({"PROVA", "VIGNA1", "VIGNA1_1"}));
    EXPECT_EQ(PuntiDelLavoro("VIGNA1_1").Conta(), 3);

    // Once the user has changed it, that job is theirs too, and is asked about.
    Esigi(PuntiDelLavoro("VIGNA1_1").Aggiungi(std::vector<PuntoLavoro>{{.Nome = "A", .Posizione = {1, 2, 3}}}));
    utente.Finestre.clear();
    utente.Risposte = {Risposta::No};
    ImportaLavoriDaServer();
    EXPECT_TRUE(utente.Finestre.value(0).startsWith("Il lavoro VIGNA1_1, importato dal server, e' stato cambiato"));
    EXPECT_EQ(Lavori(), QStringList({"PROVA", "VIGNA1", "VIGNA1_1", "VIGNA1_2"}));
    EXPECT_EQ(PuntiDelLavoro("VIGNA1_1").Conta(), 4);
    EXPECT_EQ(PuntiDelLavoro("VIGNA1").Conta(), 42);
}

TEST_F(LavoriDalServer, AJobThatAServerImportMadeGivesWayAndACopyOfItIsTheUsers)
{
    IniProgramma().ScriviIntero("IMPORT", "PTrackFilter", 1);
    Metti("M1/VIGNA2.DVW", Lavorato(5, 32));
    ImportaLavoriDaServer();
    // Opening the job changes nothing of it.
    Esigi(ImpostaLavoroCorrente("VIGNA2"));
    Esigi(ImpostaLavoroCorrente("PROVA"));
    Metti("M1/VIGNA2.DVW", Lavorato(3, 33));
    ImportaLavoriDaServer();
    EXPECT_EQ(utente.Finestre, QStringList({"Operazione completata.", "Operazione completata."}));
    EXPECT_EQ(PuntiDelLavoro("VIGNA2").Conta(), 3);
    EXPECT_EQ(LeggiFusoLavoro("VIGNA2").Zona, 33);

    // A copy carries the mark of the job that it came from, which is not its own; "Si" replaces it.
    Esigi(DuplicaLavoro("VIGNA2", FileLavoro(FileDi::Punti, "VIGNA3")));
    Metti("M1/VIGNA3.DVW", Lavorato(4, 33));
    utente.Risposte = {Risposta::Si};
    ImportaLavoriDaServer();
    EXPECT_TRUE(utente.Finestre.value(2).startsWith("Il lavoro VIGNA3 c'e' gia'"));
    EXPECT_EQ(Lavori(), QStringList({"PROVA", "VIGNA2", "VIGNA3"}));
    EXPECT_EQ(PuntiDelLavoro("VIGNA3").Conta(), 4);
    EXPECT_EQ(PuntiDelLavoro("VIGNA2").Conta(), 3);
}

TEST_F(LavoriDalServer, AJobWhoseGeneralDataTheUserTypedIsAskedAboutAndKeepsThem)
{
    IniProgramma().ScriviIntero("IMPORT", "PTrackFilter", 1);
    Metti("M1/VIGNA5.DVW", Lavorato(5, 55));
    ImportaLavoriDaServer();
    // The day of the record is the import's own: another day there changes nothing of the user's.
    Esigi(ModificaSchedaLavoro("VIGNA5", [](SchedaLavoro& scheda) { scheda.Data = "01-01-2020"; }));
    Metti("M1/VIGNA5.DVW", Lavorato(4, 55));
    utente.Finestre.clear();
    ImportaLavoriDaServer();
    EXPECT_EQ(utente.Finestre, QStringList{"Operazione completata."});
    EXPECT_EQ(PuntiDelLavoro("VIGNA5").Conta(), 4);

    Esigi(ModificaSchedaLavoro("VIGNA5", [](SchedaLavoro& scheda) {
        scheda.Azienda = "Tenuta Yarra";
        scheda.Coltura = "Shiraz";
        scheda.Descrizione = "Blocco nord";
    }));
    Metti("M1/VIGNA5.DVW", Lavorato(3, 55));
    utente.Finestre.clear();
    utente.Risposte = {Risposta::No};
    ImportaLavoriDaServer();
    EXPECT_TRUE(utente.Finestre.value(0).startsWith("Il lavoro VIGNA5, importato dal server, e' stato cambiato"))
        << utente.Finestre.join(" | ").toStdString();
    EXPECT_EQ(Lavori(), QStringList({"PROVA", "VIGNA5", "VIGNA5_1"}));
    EXPECT_EQ(PuntiDelLavoro("VIGNA5").Conta(), 4);
    EXPECT_EQ(EseguiPython("import sys, dbfread; t = [r for r in dbfread.DBF(sys.argv[1]) if r['NOME'].strip() == "
                           "'VIGNA5']; print(t[0]['AZIENDA'].strip(), t[0]['COLTURA'].strip(), t[0]['DESCRI'].strip())",
                           {FileArchivioLavori()}),
              "Tenuta Yarra Shiraz Blocco nord");
}

TEST_F(LavoriDalServer, TwoTrackFoldersWithFilesOfOneNameEachReplaceOnlyTheJobThatTheyMade)
{
    IniProgramma().ScriviIntero("IMPORT", "PTrackFilter", 1);
    Metti("DraveltList.INI", Format("[Noi]\nM_1=x;%s;\nT_1=x;M1\nT_2=x;M2\n", IdentificativoPC()).toUtf8());
    Metti("M1/VIGNA4.DVW", Lavorato(5, 32));
    Metti("M2/VIGNA4.DVW", Lavorato(3, 33));
    // The first file makes the job; the second is asked about, since that job is not its own, and Enter keeps it.
    utente.Risposte = {Risposta::No};
    ImportaLavoriDaServer();
    EXPECT_TRUE(utente.Finestre.value(0).startsWith("Il lavoro VIGNA4 c'e' gia', importato dal file /"))
        << utente.Finestre.join(" | ").toStdString();
    EXPECT_EQ(Lavori(), QStringList({"PROVA", "VIGNA4", "VIGNA4_1"}));
    // From then on each file replaces its own job, in either order of the folders, and nothing is asked.
    for (const char* elenco : {"T_1=x;M2\nT_2=x;M1\n", "T_1=x;M1\nT_2=x;M2\n"}) {
        Metti("DraveltList.INI", Format("[Noi]\nM_1=x;%s;\n", IdentificativoPC()).toUtf8() + elenco);
        Metti("M2/VIGNA4.DVW", Lavorato(4, 33));
        utente.Finestre.clear();
        ImportaLavoriDaServer();
        EXPECT_EQ(utente.Finestre, QStringList{"Operazione completata.\nSolo stati scaricati 2 lavori."});
        EXPECT_EQ(Lavori(), QStringList({"PROVA", "VIGNA4", "VIGNA4_1"}));
        EXPECT_EQ(PuntiDelLavoro("VIGNA4").Conta(), 5);
        EXPECT_EQ(PuntiDelLavoro("VIGNA4_1").Conta(), 4);
    }
}

TEST_F(LavoriDalServer, ReportsACutTransferAndABadFileAndGoesOn)
{
    UsaNuovoLavoro("TRONCO");
    Metti("M1/PROVA.DVW", Guasto);
    Metti("M1/TRONCO.DVW", Buono);
    Metti("M1/Z.DVW", Buono);
    ImportaLavoriDaServer();
    EXPECT_EQ(PuntiDelLavoro("PROVA").Conta() + PuntiDelLavoro("TRONCO").Conta(), 0);
    EXPECT_EQ(Lavori(), QStringList({"PROVA", "TRONCO", "Z"}));
    EXPECT_TRUE(utente.Finestre.value(0).contains("PROVA.DVW") && utente.Finestre.value(0).contains("TRONCO.DVW"));

    // A job whose name cannot become a file here is named with the others, not passed over without a word.
    utente.Finestre.clear();
    Metti(QString::fromUtf16(u"M1/VIGNA\u202E3.DVW"), Buono);
    ImportaLavoriDaServer();
    EXPECT_TRUE(utente.Finestre.value(0).contains("Il file \"VIGNAU+202E3.DVW\" della cartella " +
                                                  CartellaGuidaServer() + "M1/ del server è stato tralasciato"))
        << utente.Finestre.join(" | ").toStdString();
}

TEST_F(LavoriDalServer, RefusesACodeOfTheSharedListThatWouldLeaveTheGuidanceFolders)
{
    Metti("DraveltList.INI",
          Format("[Noi]\nM_1=x;%s;\nT_1=x;M1\nT_2=y;../Aggiornamenti/KorvinePC\n", IdentificativoPC()).toUtf8());
    Metti("M1/VIGNA1.BCK", Buono);
    const QString aggiornamenti = CartellaRadiceServer().mid(1) + "SW/Aggiornamenti/KorvinePC/";
    Server.Scrivi(aggiornamenti + "LastKorvinePC_400_78.zip", "pacchetto");
    Database.NomeDisegnoCorrente = File.Scrivi("pianta.dxf", "disegno");
    RecuperaLavoriDaBackup();
    ImportaLavoriDaServer();
    CaricaDisegnoSulServer();

    EXPECT_EQ(Lavori(), QStringList({"PROVA", "VIGNA1"}));
    EXPECT_EQ(Server.Leggi(aggiornamenti + "LastKorvinePC_400_78.zip"), "pacchetto");
    EXPECT_FALSE(QFileInfo::exists(Server.Percorso(aggiornamenti + "PROVA.DXF")));
    for (const QString& comando : Server.Comandi())
        EXPECT_FALSE(comando.contains("Aggiornamenti") || comando.contains("..")) << comando.toStdString();
    const QString rifiutato = "Il codice \"../Aggiornamenti/KorvinePC\" non è valido";
    EXPECT_EQ(utente.Finestre.filter(rifiutato).size(), 3) << utente.Finestre.join(" | ").toStdString();

    // Refused codes before a good one: each is named once, and the drawing goes to the good one, the list's last.
    Metti("DraveltList.INI", Format("[Noi]\nM_1=x;%s;\nT_1=x;..\nT_2=y;a\\b\nT_3=z;M1\n", IdentificativoPC()).toUtf8());
    utente.Finestre.clear();
    CaricaDisegnoSulServer();
    EXPECT_EQ(Server.Leggi(Remoto("M1/PROVA.DXF")), "disegno");
    ASSERT_EQ(utente.Finestre.size(), 2) << utente.Finestre.join(" | ").toStdString();
    EXPECT_TRUE(utente.Finestre[0].contains("\"..\" non è valido") && utente.Finestre[0].contains("\"a\\b\" non è"));
}

TEST_F(LavoriDalServer, AnUploadThatTheServerWillNotRenameLeavesTheOldFileOrSaysWhereEachIs)
{
    // FISSO: every rename refused; SOPRA: none over a file; CHIUSO: none to that name, a step aside allowed.
    Database.NomeDisegnoCorrente = File.Scrivi("pianta.dxf", "nuovo");
    for (const char* nome : {"FISSO", "SOPRA", "CHIUSO"}) {
        UsaNuovoLavoro(nome);
        const QString mappa = Remoto(QString("M1/%1.DXF").arg(nome));
        Server.Scrivi(mappa, "vecchio");
        utente.Finestre.clear();
        CaricaDisegnoSulServer();
        const QString detto = utente.Finestre.join(" | ");
        const QStringList rimasti = QDir(Server.Percorso(Remoto("M1"))).entryList(QDir::Files);
        if (QString(nome) == "SOPRA") {
            EXPECT_EQ(Server.Leggi(mappa), "nuovo");
            EXPECT_EQ(rimasti.filter("_KRV_"), QStringList{}) << detto.toStdString();
        } else if (QString(nome) == "FISSO") {
            EXPECT_EQ(Server.Leggi(mappa), "vecchio");
            EXPECT_EQ(rimasti.filter("_KRV_"), QStringList{});
            EXPECT_TRUE(detto.contains("553 Rename refused")) << detto.toStdString();
        } else {
            EXPECT_EQ(Server.Leggi(Remoto("M1/_KRV_PRIMA_CHIUSO.DXF")), "vecchio");
            EXPECT_EQ(Server.Leggi(Remoto("M1/_KRV_CHIUSO.DXF")), "nuovo");
            EXPECT_TRUE(detto.contains("il file precedente è ora /" + Remoto("M1/_KRV_PRIMA_CHIUSO.DXF") +
                                       " e quello nuovo /" + Remoto("M1/_KRV_CHIUSO.DXF")))
                << detto.toStdString();
        }
        for (const QString& eliminato : Server.Comandi().filter("DELE"))
            EXPECT_FALSE(eliminato.endsWith("/" + mappa)) << eliminato.toStdString();
    }
}

TEST_F(LavoriDalServer, AStepAsideLeftByAnEarlierUploadDoesNotBlockTheNext)
{
    // A run killed after the old map stepped aside, or whose last DELE failed: the server renames over no file.
    Database.NomeDisegnoCorrente = File.Scrivi("pianta.dxf", "nuovo");
    UsaNuovoLavoro("SOPRA");
    Server.Scrivi(Remoto("M1/SOPRA.DXF"), "vecchio");
    Server.Scrivi(Remoto("M1/_KRV_PRIMA_SOPRA.DXF"), "vecchissimo");
    CaricaDisegnoSulServer();
    EXPECT_EQ(Server.Leggi(Remoto("M1/SOPRA.DXF")), "nuovo") << utente.Finestre.join(" | ").toStdString();
    EXPECT_EQ(QDir(Server.Percorso(Remoto("M1"))).entryList(QDir::Files).filter("_KRV_"), QStringList{});
}

TEST_F(LavoriDalServer, UploadsTheDrawingAndAnEditedList)
{
    Database.NomeDisegnoCorrente = File.Scrivi("pianta.dxf", "disegno");
    CaricaDisegnoSulServer();
    EXPECT_EQ(Server.Leggi(Remoto("M1/PROVA.DXF")), "disegno");

    Metti("INF/TOOLS.INF", "Aratro\r\n");
    const RisposteModali risposte{[](const Operatore& editor) {
        EXPECT_TRUE(editor.Testi().contains("Aratro"));
        editor.Imposta("MFileDiTesto", "Erpice");
        editor.Premi("ImgSalva");
    }};
    AggiornaListaServer("TOOLS.INF");
    EXPECT_EQ(Server.Leggi(Remoto("INF/" + IdentificativoPC() + "/TOOLS.INF")), "Erpice\r\n");
    EXPECT_EQ(Server.Leggi(Remoto("INF/TOOLS.INF")), "Aratro\r\n");
}

} // namespace
} // namespace korvine
