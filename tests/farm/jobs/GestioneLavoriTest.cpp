/*
 * Runs the life of a job against real files in a test folder: creation, copy, loading, saving,
 * verification, deletion and the change of jobs folder. Most tests break one thing first, such as
 * a table, a permission or a link, then compare the bytes on disk, the list of jobs and the
 * windows shown with what was there before. The globals Programma and Lavoro hold the current
 * folder and job, and utente holds the scripted answers and the windows shown, so steps within a
 * test depend on those before them. The last tests cover sorting, technicians and the text shown
 * for a job's measures.
 */
#include "cad/core/Programma.h"
#include "farm/jobs/CartelleLavoro.h"
#include "farm/jobs/DatiGenerali.h"
#include "farm/jobs/ElencoLavori.h"
#include "farm/jobs/OperazioniLavori.h"
#include "farm/jobs/ProgrammiEsterni.h"
#include "farm/jobs/RichiesteLavori.h"
#include "farm/jobs/SceltaLavoro.h"
#include "farm/jobs/Schedario.h"
#include "farm/jobs/Tabulazioni.h"
#include "farm/jobs/Tecnici.h"
#include "farm/jobs/VerificaLavori.h"
#include "platform/File.h"
#include "platform/Percorsi.h"
#include "platform/Tabella.h"
#include "platform/Tentativi.h"
#include "support/Ambiente.h"
#include "support/ProvaDisegno.h"

#include <QDir>
#include <QScopeGuard>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace korvine {
namespace {

using testing::ElementsAre;

// Opens the jobs once the base fixture is built, so a test begins with the example job as the
// current one. The list and the disk are asked separately, because a half-done operation could
// leave a record without files or files without a record.
class GestioneLavori : public ProvaDisegno {
protected:
    GestioneLavori() { AvviaLavori(); }

    static QStringList Lavori() { return NomiDeiLavori(LeggiElencoLavori()); }
    // The pattern takes whatever follows the dot, so asking for "CAMPO" would also find the files
    // of a job named "CAMPO.2".
    static bool HaFile(const QString& lavoro) { return !ElencaFile(Programma.CartellaLavori + lavoro + ".*").empty(); }
};

TEST_F(GestioneLavori, AFailedCreationOrCopyLeavesNothingBehind)
{
    // With the outline table gone, the copy fails on a file that it needs from its source. The new
    // job below fails for another reason: struct.inf no longer describes the outline table that
    // has to be made.
    ASSERT_TRUE(EliminaFile(FileLavoro(FileDi::Contorni)));
    EXPECT_TRUE(DuplicaLavoro(LavoroEsempio, "copia").Motivo().startsWith("Errore durante la creazione dei files"));

    ASSERT_TRUE(FileIni(cartella.Percorso("struct.inf")).EliminaSezione("CONTORNI"));
    EXPECT_TRUE(CreaNuovoLavoro("copia").Motivo().startsWith("Errore nella creazione del lavoro COPIA"));

    EXPECT_FALSE(HaFile("COPIA"));
    EXPECT_THAT(Lavori(), ElementsAre(LavoroEsempio));
}

TEST_F(GestioneLavori, AnotherJobsFolderThatTheDiskCannotTakeLeavesTheSettingOnTheFolderBefore)
{
    const QString prima = Programma.CartellaLavori;
    const QString altri = cartella.Percorso("Stagione/");
    Esigi(CreaCartella(altri));
    CartelleLavoro cartelle = LeggiCartelleLavoro();
    cartelle.Lavori = altri;
    {
        // Room for the archive, none for the whole example job.
        const LimiteDimensioneFile disco(6000);
        EXPECT_FALSE(ImpostaCartelleLavoro(cartelle));
    }
    // Its caller shows the one reason.
    EXPECT_TRUE(utente.Finestre.isEmpty()) << utente.Finestre.join(" | ").toStdString();
    EXPECT_EQ(Programma.CartellaLavori, prima);
    // "Data" is also the default for a missing key, so this holds whether the setting was left
    // unwritten or put back. BarraFinale evens out the closing slash on both sides.
    EXPECT_EQ(BarraFinale(IniProgramma().LeggiTesto("Dir", "DirLavori", "Data")), BarraFinale("Data"));
    EXPECT_EQ(Lavoro.LavoroCorrente, LavoroEsempio);
    // Hidden and system entries are counted too, so that a temporary copy or a dangling link left
    // by the failed attempt would show up here.
    EXPECT_TRUE(QDir(altri).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        << QDir(altri).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).join(' ').toStdString();

    // With room, the folder gets the archive and the example job, and the setting follows.
    ASSERT_TRUE(ImpostaCartelleLavoro(cartelle));
    EXPECT_TRUE(StessaCartella(Programma.CartellaLavori, altri));
    EXPECT_TRUE(EsisteFile(FileLavoro(FileDi::Punti, LavoroEsempio, altri)));
    EXPECT_FALSE(QFileInfo::exists(CartellaModificheProgramma()));
}

TEST_F(GestioneLavori, AReadOnlyJobsFolderIsRefusedWithOneReasonAndTheFolderBeforeStays)
{
    const QString prima = Programma.CartellaLavori;
    const QString altri = cartella.Percorso("Sola lettura/");
    Esigi(CreaCartella(altri));
    ASSERT_TRUE(QFile::setPermissions(altri, QFile::ReadOwner | QFile::ExeOwner));
    // The write permission comes back on every way out of the test, the skip below included.
    const auto ripristina =
        qScopeGuard([&] { QFile::setPermissions(altri, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });
    // An administrator is not held back by permission bits, so the refusal under test could not
    // happen for such a user.
    if (QFileInfo(altri).isWritable())
        GTEST_SKIP() << "this user writes into any folder";
    CartelleLavoro cartelle = LeggiCartelleLavoro();
    cartelle.Lavori = altri;
    const Esito esito = ImpostaCartelleLavoro(cartelle);
    EXPECT_FALSE(esito);
    EXPECT_FALSE(esito.Motivo().isEmpty());
    // The caller shows that reason: nothing else was said on the way.
    EXPECT_TRUE(utente.Finestre.isEmpty()) << utente.Finestre.join(" | ").toStdString();
    EXPECT_EQ(Programma.CartellaLavori, prima);
    EXPECT_EQ(BarraFinale(IniProgramma().LeggiTesto("Dir", "DirLavori", "Data")), BarraFinale("Data"));
    EXPECT_EQ(Lavoro.LavoroCorrente, LavoroEsempio);
    EXPECT_TRUE(Lavoro.Impostato());
}

TEST_F(GestioneLavori, AJobsDrawingsBelongToItsFolderAndGoWithIt)
{
    Esigi(CreaNuovoLavoro("VIGNA"));
    const QString casa = CartellaDisegniLavoro() + "CT_VIGNA.dxf";
    EXPECT_TRUE(StessaCartella(CartellaDelFile(casa), Programma.CartellaDisegni));
    // Scrivi takes a path relative to the test folder, so the absolute prefix is cut off first.
    cartella.Scrivi(casa.mid(cartella.Percorso("").size()), "piano di casa");

    // In another jobs folder a job of that name has drawings of its own, beside its tables.
    const QString altri = cartella.Percorso("Stagione/");
    Esigi(CreaCartella(altri));
    CartelleLavoro cartelle = LeggiCartelleLavoro();
    const QString casaLavori = cartelle.Lavori;
    cartelle.Lavori = altri;
    ASSERT_TRUE(ImpostaCartelleLavoro(cartelle));
    EXPECT_TRUE(StessaCartella(CartellaDisegniLavoro(), altri));
    // The job name alone does not lead to a drawing: VIGNA has one in the first folder and none
    // here. Going back to the first folder has to find it again, which shows that the change of
    // folder neither moved nor lost it.
    EXPECT_TRUE(DisegniDelLavoro("VIGNA").isEmpty());
    cartelle.Lavori = casaLavori;
    ASSERT_TRUE(ImpostaCartelleLavoro(cartelle));
    EXPECT_EQ(DisegniDelLavoro("VIGNA"), QStringList{casa});

    // Deleted with the job, or kept when the user says so; a kill between leaves both.
    utente.Risposte = {Risposta::Si, Risposta::No};
    ASSERT_TRUE(ChiediEliminaLavoro("VIGNA"));
    EXPECT_TRUE(utente.Finestre.value(1).startsWith("Eliminare anche i disegni del lavoro VIGNA?"));
    EXPECT_TRUE(EsisteFile(casa));
    // A new job of the same name takes over the drawing that was kept. EliminaLavoro, called
    // directly and without questions, then removes job and drawing together, so the next VIGNA
    // starts with none.
    Esigi(CreaNuovoLavoro("VIGNA"));
    Esigi(EliminaLavoro("VIGNA"));
    EXPECT_FALSE(EsisteFile(casa));
    Esigi(CreaNuovoLavoro("VIGNA"));
    EXPECT_TRUE(DisegniDelLavoro("VIGNA").isEmpty());
}

TEST_F(GestioneLavori, OnlyAFreshCopyOfThePointsIsOfferedToTheSpreadsheet)
{
    // A plain file stands where the folder should be, so the copy cannot be written. One window
    // means that the user gets the error and no offer to open a copy that was not made.
    cartella.Scrivi("ostacolo", "");
    Programma.CartellaOutTxt = cartella.Percorso("ostacolo/");
    EditaPuntiInExcel();
    EXPECT_EQ(utente.Finestre.size(), 1);

    Programma.CartellaOutTxt = cartella.Percorso("");
    const QString copia = Programma.CartellaOutTxt + Lavoro.LavoroCorrente + ".dbf";
    // The stale copy has to be replaced before the question is put: the answer is No, yet the file
    // already equals the job's points.
    cartella.Scrivi(NomeDelFile(copia), "vecchia");
    utente.Risposte = {Risposta::No};
    EditaPuntiInExcel();
    EXPECT_EQ(utente.Finestre.last(), "Editare il file " + CambiaEstensione(copia, {}) + ".dbf?");
    EXPECT_EQ(cartella.Leggi(NomeDelFile(copia)), *LeggiFile(FileLavoro(FileDi::Punti)));

    // The page of a job's tables that its .cpg names goes with the copy, and one left by an earlier copy goes away
    // where the job has none, or the spreadsheet would read the letters in the page of the language byte.
    const QString pagina = FileLavoro(FileDi::Punti).chopped(4) + ".cpg";
    const QString suaPagina = CambiaEstensione(copia, ".cpg");
    Esigi(ScriviFile(pagina, "1251"));
    utente.Risposte = {Risposta::No, Risposta::No};
    EditaPuntiInExcel();
    EXPECT_EQ(cartella.Leggi(NomeDelFile(suaPagina)), "1251");
    Esigi(EliminaFile(pagina));
    EditaPuntiInExcel();
    EXPECT_FALSE(EsisteFile(suaPagina));
}

TEST_F(GestioneLavori, AJobInUseIsNotDeleted)
{
    // The typed name loses its extension and turns to capitals, but keeps its inner dot:
    // "campo.2.krw" becomes CAMPO.2.
    ASSERT_TRUE(DuplicaLavoro(LavoroEsempio, "campo.2.krw"));
    {
        // While this table is open the deletion has to fail as a whole: the job stays listed and
        // its points can still be counted. The end of the block closes the table, and the same
        // call then succeeds.
        Tabella inUso;
        ASSERT_TRUE(inUso.Apri(FileLavoro(FileDi::Contorni, "CAMPO.2")));
        EXPECT_FALSE(EliminaLavoro("CAMPO.2"));
    }
    EXPECT_THAT(Lavori(), ElementsAre(LavoroEsempio, "CAMPO.2"));
    EXPECT_EQ(PuntiDelLavoro("CAMPO.2").Conta(), PuntiDelLavoro().Conta());

    EXPECT_TRUE(EliminaLavoro("CAMPO.2"));
    EXPECT_FALSE(HaFile("CAMPO.2"));
}

TEST_F(GestioneLavori, ALoadedJobTakesItsNameFromTheFileAndNotFromTheRecord)
{
    // The refusals are, in turn, a character not allowed in a name, an empty name, an extension
    // that is not a job's, and a name of 41 letters.
    for (const QString& file : {QString("a|b.krw"), QString(".krs"), QString("a.txt"), QString(41, 'A') + ".krw"})
        EXPECT_FALSE(NomeLavoroDaCaricare(file)) << file.toStdString();

    const QString punti = cartella.Scrivi("fuori/prato.KRW", cartella.Leggi("Data/ESEMPIO1.krw"));
    // The record's own name would lead out of the jobs folder if it became part of a path. The job
    // is filed under PRATO, from the file name, while the other fields of the record, such as
    // Azienda, come along.
    ASSERT_TRUE(Schedario<SchedaLavoro>(cartella.Percorso("fuori/prato.krs"), "GENERALE")
                    .Aggiungi({.Nome = "../ALTROVE", .Azienda = "Rossi"}));
    ASSERT_TRUE(CaricaLavoroDaCartella(punti, *NomeLavoroDaCaricare(punti)));

    EXPECT_EQ(LeggiSchedaLavoro("PRATO").value().Azienda, "Rossi");
    EXPECT_EQ(PuntiDelLavoro("PRATO").Conta(), PuntiDelLavoro().Conta());
}

TEST_F(GestioneLavori, ASaveOverAnEarlierOneLeavesOnlyTheJobsFiles)
{
    // An earlier save, when the job still had linework.
    cartella.Scrivi("fuori/ESEMPIO1.krl", cartella.Leggi("Data/ESEMPIO1.krc"));
    cartella.Scrivi("fuori/ESEMPIO1.krw", "vecchio");
    ASSERT_FALSE(EsisteFile(FileLavoro(FileDi::Linee)));

    ASSERT_TRUE(SalvaLavoroInCartella(LavoroEsempio, cartella.Percorso("fuori")));
    EXPECT_FALSE(EsisteFile(cartella.Percorso("fuori/ESEMPIO1.krl")));
    EXPECT_EQ(cartella.Leggi("fuori/ESEMPIO1.krw"), cartella.Leggi("Data/ESEMPIO1.krw"));
    EXPECT_EQ(cartella.Leggi("fuori/ESEMPIO1.krt"), cartella.Leggi("Data/ESEMPIO1.krt"));
}

TEST_F(GestioneLavori, LinksNamedAfterAJobInTheJobsFolderAreRefusedAndLeadNowhere)
{
    // Someone who may write in the jobs folder has named links after jobs to come, and after a file of one there.
    const QString privato = cartella.Scrivi("privato/chiave", "segreto");
    // Each link blocks a different operation at a different file: creation at the outlines,
    // copying at the .kri, loading at the linework. The job loaded from outside has no .krl of its
    // own, so a name is checked even where there is nothing to copy to it.
    for (const char* nome : {"Data/NUOVO.krc", "Data/COPIA.kri", "Data/PRATO.krl"})
        ASSERT_TRUE(QFile::link(privato, cartella.Percorso(nome)));
    const QString punti = cartella.Scrivi("fuori/PRATO.krw", cartella.Leggi("Data/ESEMPIO1.krw"));
    cartella.Scrivi("fuori/PRATO.krc", cartella.Leggi("Data/ESEMPIO1.krc"));
    const auto motivo = [&](const char* nome) {
        return TraduciFormato("Il file %s è un collegamento o non è un file normale", cartella.Percorso(nome));
    };

    EXPECT_EQ(CreaNuovoLavoro("nuovo").Motivo(), motivo("Data/NUOVO.krc"));
    EXPECT_EQ(DuplicaLavoro(LavoroEsempio, "copia").Motivo(), motivo("Data/COPIA.kri"));
    EXPECT_EQ(CaricaLavoroDaCartella(punti, "PRATO").Motivo(), motivo("Data/PRATO.krl"));
    EXPECT_THAT(Lavori(), ElementsAre(LavoroEsempio));
    EXPECT_EQ(cartella.Leggi("privato/chiave"), "segreto");
    // The tables that were not blocked must be missing too: the refusal leaves no part of a job
    // behind.
    EXPECT_FALSE(EsisteFile(cartella.Percorso("Data/NUOVO.krw")) || EsisteFile(cartella.Percorso("Data/COPIA.krw")) ||
                 EsisteFile(cartella.Percorso("Data/PRATO.krw")));

    // A job whose file is a link is saved nowhere, and deleting it takes only the link away.
    ASSERT_TRUE(QFile::link(privato, cartella.Percorso("Data/ESEMPIO1.krl")));
    EXPECT_EQ(SalvaLavoroInCartella(LavoroEsempio, cartella.Percorso("fuori")).Motivo(), motivo("Data/ESEMPIO1.krl"));
    EXPECT_FALSE(EsisteFile(cartella.Percorso("fuori/ESEMPIO1.krs")));
    ASSERT_TRUE(CreaNuovoLavoro("altro"));
    ASSERT_TRUE(QFile::link(privato, cartella.Percorso("Data/ALTRO.kri")));
    EXPECT_TRUE(EliminaLavoro("ALTRO"));
    // exists follows a link and isSymLink looks at the link itself; both have to be false before
    // the name is really gone from the folder.
    EXPECT_FALSE(QFileInfo::exists(cartella.Percorso("Data/ALTRO.kri")) ||
                 QFileInfo(cartella.Percorso("Data/ALTRO.kri")).isSymLink());
    EXPECT_EQ(cartella.Leggi("privato/chiave"), "segreto");
}

TEST_F(GestioneLavori, VerificationKeepsADamagedTableAndCreatesAMissingOne)
{
    // One table is damaged and another missing, to show that they are handled apart: the report
    // ends in failure and the cut table keeps its bytes, while the outline table is still created.
    const QByteArray troncata = cartella.Leggi("Data/ESEMPIO1.krw").left(1000);
    cartella.Scrivi("Data/ESEMPIO1.krw", troncata);
    ASSERT_TRUE(EliminaFile(FileLavoro(FileDi::Contorni)));

    EXPECT_TRUE(VerificaLavoro(LavoroEsempio).last().endsWith("NON e' stato aggiornato correttamente!"));
    EXPECT_EQ(cartella.Leggi("Data/ESEMPIO1.krw"), troncata);
    EXPECT_TRUE(ContorniDelLavoro().Leggi());
}

/// The example job's points as an earlier version or another program left them: names and descriptions wider than
/// struct.inf's, and a column of photographs that it does not know.
void AllargaPunti(const std::function<void(Tabella&)>& scrivi)
{
    Tabella punti;
    Esigi(punti.Apri(FileLavoro(FileDi::Punti)));
    std::vector<Campo> campi = punti.Campi();
    for (Campo& campo : campi)
        if (campo.Nome == u"NUM" || campo.Nome == u"DESCRIZION")
            campo.Larghezza = 80;
    // The column is added where it is missing, so the helper can be called again after a
    // verification has dropped it.
    if (!punti.HaCampo("FOTO"))
        campi.push_back({"FOTO", 'C', 30});
    // The table is widened before scrivi runs, so that long values go in whole; both steps belong
    // to one change of the table.
    Esigi(punti.Modifica([&] {
        punti.Ristruttura(campi);
        scrivi(punti);
    }));
}

TEST_F(GestioneLavori, VerificationNeverMakesTwoPointsOneAndKeepsWhatItDrops)
{
    // Twelve stakes whose names differ after their 40th letter: cut, they would be one point.
    const QString testata = "PALO DI TESTATA DELLA FILA NORD-EST VIGNA";
    const QByteArray esempio = cartella.Leggi("Data/ESEMPIO1.krw");
    AllargaPunti([&](Tabella& punti) {
        for (int i = 0; i < 12; ++i)
            punti.ScriviTesto(i, "NUM", testata + QString::number(i + 1));
    });
    const QByteArray punti = cartella.Leggi("Data/ESEMPIO1.krw");
    const QStringList rifiutata = VerificaLavoro(LavoroEsempio);
    EXPECT_TRUE(rifiutata.last().endsWith("NON e' stato aggiornato correttamente!"));
    EXPECT_TRUE(rifiutata.join('\n').contains(testata + "1 è più lungo dei 40 byte del campo NUM"))
        << rifiutata.join('\n').toStdString();
    // A refused verification writes nothing, so there is no .OLD copy either: that copy goes with
    // a table that was really replaced.
    EXPECT_EQ(cartella.Leggi("Data/ESEMPIO1.krw"), punti);
    EXPECT_FALSE(EsisteFile(cartella.Percorso("Data/ESEMPIO1.krw.OLD")));

    // Photographs of 42 points and a long description: dropped and cut, said, and the table kept as it was.
    const QString descrizione = "Palo di testata in cemento, fila 12, sostituito dopo la grandine di agosto";
    // The example's own bytes come back first, or the long names above would make this run fail as
    // well.
    cartella.Scrivi("Data/ESEMPIO1.krw", esempio);
    AllargaPunti([&](Tabella& punti) {
        for (int i = 0; i < 42; ++i)
            punti.ScriviTesto(i, "FOTO", Format("IMG_%04d.JPG", i));
        // The description has 74 letters and fits the 80 of the widened field. The structure
        // allows 50, so it is cut after "sostituito do", and the report quotes both forms.
        punti.ScriviTesto(3, "DESCRIZION", descrizione);
    });
    const QByteArray prima = cartella.Leggi("Data/ESEMPIO1.krw");
    const QString copia = FileLavoro(FileDi::Punti) + ".OLD";
    const QStringList rapporto = VerificaLavoro(LavoroEsempio);
    EXPECT_THAT(rapporto.mid(0, 4),
                ElementsAre(" - Il campo FOTO, che la struttura non ha, è stato tolto: 42 record ne avevano un valore, "
                            "che resta nella copia " +
                                copia,
                            " - 1 testi erano più lunghi del loro campo e sono stati tagliati (per esempio " +
                                descrizione + " è stato memorizzato come " + descrizione.left(50) + ")",
                            " - La tabella com'era resta nella copia " + copia,
                            " - Il lavoro " + Programma.CartellaLavori +
                                "ESEMPIO1 e' stato aggiornato con i cambiamenti detti sopra"));
    EXPECT_EQ(cartella.Leggi("Data/ESEMPIO1.krw.OLD"), prima);
    EXPECT_EQ(PuntiDelLavoro().Leggi()->at(3).Descrizione, descrizione.left(50));

    // A second run over the first one's output loses nothing more, and leaves the copy that holds the photographs.
    EXPECT_TRUE(VerificaLavoro(LavoroEsempio).last().endsWith("e' stato aggiornato!"));
    EXPECT_EQ(cartella.Leggi("Data/ESEMPIO1.krw.OLD"), prima);
    // The dropped column is added again with a new photograph. The .OLD name is taken by a copy
    // that still holds the first 42, so the next copy goes to .OLD.OLD.
    AllargaPunti([&](Tabella& punti) { punti.ScriviTesto(0, "FOTO", "IMG_9999.JPG"); });
    EXPECT_TRUE(VerificaLavoro(LavoroEsempio).join('\n').contains("nella copia " + copia + ".OLD"));
    EXPECT_EQ(cartella.Leggi("Data/ESEMPIO1.krw.OLD"), prima);
}

TEST_F(GestioneLavori, VerificationNeverMovesAPointToFitItsField)
{
    // Another program's points to a tenth of a millimetre, and a height typed with a decimal comma.
    for (const auto& [campo, valore, rifiuto] :
         {std::tuple("EST", "674210.5125",
                     "Il campo EST tiene coordinate o quote, che non devono cambiare: "
                     "674210.5125 vi diventerebbe 674210.512"),
          {"QUOTA1", "212,4",
           "Il campo QUOTA1 tiene coordinate o quote, che non devono cambiare: 212,4 vi "
           "diventerebbe un valore vuoto"}}) {
        Tabella punti;
        ASSERT_TRUE(punti.Apri(FileLavoro(FileDi::Punti)));
        std::vector<Campo> campi = punti.Campi();
        for (Campo& c : campi)
            if (c.Nome == campo)
                c = QString(campo) == "EST" ? Campo{"EST", 'N', 16, 4} : Campo{"QUOTA1", 'C', 10};
        ASSERT_TRUE(punti.Modifica([&] {
            punti.Ristruttura(campi);
            punti.ScriviTesto(5, campo, valore);
        }));
        // The table is closed so that the verification finds it free; it is opened again below to
        // put the value right.
        punti.Chiudi();
        const QByteArray prima = cartella.Leggi("Data/ESEMPIO1.krw");
        const QString rapporto = VerificaLavoro(LavoroEsempio).join('\n');
        EXPECT_TRUE(rapporto.contains(rifiuto)) << rapporto.toStdString();
        EXPECT_TRUE(rapporto.endsWith("NON e' stato aggiornato correttamente!"));
        EXPECT_EQ(cartella.Leggi("Data/ESEMPIO1.krw"), prima);
        EXPECT_FALSE(EsisteFile(cartella.Percorso("Data/ESEMPIO1.krw.OLD")));
        ASSERT_TRUE(punti.Apri(FileLavoro(FileDi::Punti)));
        // The value becomes one that fits, so that the next round is refused for its own field and
        // not for this one.
        ASSERT_TRUE(punti.Modifica([&] { punti.ScriviTesto(5, campo, "1"); }));
    }
}

TEST_F(GestioneLavori, AStartDropsOnlyTheProgramsOwnCopiesThatAKillLeftBesideItsFiles)
{
    // As a replacing write and a rewrite of a whole table name them, beside a job's file, the archive and its copies.
    const QStringList rimaste{"ESEMPIO1.krw.Ab3dE9~", "ESEMPIO1.krc.4294967295~", "KRVWORK.DBW.17~",
                              "KRVWORK_DBW_20261230101500123.BAK.123456~", "esempio1.KRI.a1b2c3~"};
    // The user's own files, names that no write of the program makes, and the copy of a write that runs now.
    const QStringList altrui{"note.txt.123456~", "ESEMPIO1.krw.4294967296~", "ESEMPIO1.krw.Ab3dE9x~", "ESEMPIO1.krw.~",
                             "ESEMPIO1.krw~",    "ESEMPIO1.krw.Ab-dE9~",     "ESEMPIO1.krl.12~"};
    for (const QString& nome : rimaste + altrui)
        cartella.Scrivi("Data/" + nome, "mezza copia");
    const QByteArray inCorso = QFile::encodeName(Programma.CartellaLavori + "ESEMPIO1.krl.12~");
    const int tenuto = open(inCorso.constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(tenuto, 0);
    const auto chiudi = qScopeGuard([&] { close(tenuto); });
    // The lock marks a write in progress. It belongs to this open descriptor, so it also conflicts
    // with an attempt made through another descriptor of the same process. LOCK_NB makes the test
    // fail at once instead of waiting.
    ASSERT_EQ(flock(tenuto, LOCK_EX | LOCK_NB), 0);
    // A link that bears such a name is no copy of this program's: what it leads to stays.
    cartella.Scrivi("altrove.krw", "altrove");
    ASSERT_EQ(symlink(QFile::encodeName(cartella.Percorso("altrove.krw")).constData(),
                      QFile::encodeName(Programma.CartellaLavori + "ESEMPIO1.krt.654321~").constData()),
              0);

    ASSERT_TRUE(RiprendiCartellaLavori());
    for (const QString& nome : rimaste)
        EXPECT_FALSE(EsisteFile(Programma.CartellaLavori + nome)) << nome.toStdString();
    // The link is recognised as a link, without following it, so the check does not depend on the
    // file that it leads to.
    for (const QString& nome : altrui + QStringList{"ESEMPIO1.krt.654321~"})
        EXPECT_TRUE(QFileInfo(Programma.CartellaLavori + nome).isSymLink() ||
                    EsisteFile(Programma.CartellaLavori + nome))
            << nome.toStdString();
    EXPECT_EQ(cartella.Leggi("altrove.krw"), "altrove");
}

TEST_F(GestioneLavori, AJobMadeCurrentInAChangeThatFailsIsCurrentNoMore)
{
    ASSERT_TRUE(DuplicaLavoro(LavoroEsempio, "nuovo"));
    // The settings are read after the copy has been made, so the comparison covers just the change
    // that fails. The inner call succeeds; it is the error returned at the end that makes
    // TuttoONiente put back both the job in memory and the settings file.
    const QByteArray ini = cartella.Leggi(NomeFileIniProgramma);
    const Esito esito = TuttoONiente([] {
        Esigi(ImpostaLavoroCorrente("NUOVO"));
        return Esito(Errore("interrotta"));
    });
    EXPECT_EQ(esito.Motivo(), "interrotta");
    EXPECT_EQ(Lavoro.LavoroCorrente, LavoroEsempio);
    EXPECT_EQ(cartella.Leggi(NomeFileIniProgramma), ini);
}

TEST_F(GestioneLavori, TheFirstJobStandsInForAMissingOne)
{
    Lavoro.LavoroCorrente = "SPARITO";
    ControllaLavoroCorrente();
    EXPECT_EQ(utente.Finestre.size(), 2);
    EXPECT_EQ(Lavoro.LavoroCorrente, LavoroEsempio);
}

TEST_F(GestioneLavori, AJobsFolderOfTheUsersOwnFilesGetsAnArchiveOnlyIfTheUserAgrees)
{
    // A folder named by the settings that holds the user's documents and no archive: Enter leaves it alone.
    cartella.Scrivi("Documenti/lettera.odt", "cara");
    Programma.CartellaLavori = cartella.Percorso("Documenti/");
    utente.Risposte = {Risposta::Si};
    ControllaLavoroCorrente();
    EXPECT_TRUE(utente.Finestre.front().startsWith("La cartella dei lavori\n" + Programma.CartellaLavori + '\n'));
    EXPECT_THAT(QDir(Programma.CartellaLavori).entryList(QDir::Files), ElementsAre("lettera.odt"));

    // The question is worded so that Si leaves the folder as it is and No makes the archive. The
    // windows of the first attempt are cleared so that they do not mix with those of the second.
    utente.Finestre.clear();
    utente.Risposte = {Risposta::No};
    ControllaLavoroCorrente();
    EXPECT_TRUE(EsisteFile(FileArchivioLavori()));

    // An empty folder gets one after the word that it was missing, as before.
    Programma.CartellaLavori = cartella.Percorso("Vuota/");
    ASSERT_TRUE(QDir().mkpath(Programma.CartellaLavori));
    utente.Finestre.clear();
    ControllaLavoroCorrente();
    EXPECT_EQ(utente.Finestre.front(), "File " + FileArchivioLavori() + " non trovato !");
    EXPECT_TRUE(EsisteFile(FileArchivioLavori()));
}

TEST_F(GestioneLavori, AStoredJobWhoseNameHoldsASoftHyphenStaysWithinReach)
{
    // Made by a version that let the character in: the name check of new names refuses it now.
    const QString lavoro = QString::fromUtf16(u"VIGNA\u00ADNORD");
    // The job is put together from copied files and a record added by hand, because creation and
    // copying refuse such a name, as the checks below show.
    ASSERT_TRUE(CopiaFileLavoro(Programma.CartellaLavori + LavoroEsempio, Programma.CartellaLavori + lavoro,
                                {FileDi::Punti, FileDi::Contorni, FileDi::Info}));
    ASSERT_TRUE(ArchivioLavori().Aggiungi({.Nome = lavoro}));
    EXPECT_FALSE(VerificaNomeLavoro(lavoro));
    EXPECT_FALSE(CreaNuovoLavoro(Programma.CartellaLavori + "ALTRO\u00AD.krw"));
    EXPECT_FALSE(DuplicaLavoro(LavoroEsempio, Programma.CartellaLavori + lavoro + "2.krw"));

    // Listed, made current (and so again at the next start), verified, copied and saved elsewhere.
    EXPECT_TRUE(Lavori().contains(lavoro));
    ASSERT_TRUE(ImpostaLavoroCorrente(lavoro));
    CaricaLavoroCorrente();
    EXPECT_EQ(Lavoro.LavoroCorrente, lavoro);
    // The soft hyphen cannot normally be seen, so the caption spells it out as U+00AD; otherwise
    // this job would look the same as one named VIGNANORD.
    EXPECT_EQ(DidascaliaLavoro(), "Lavoro: VIGNAU+00ADNORD");
    EXPECT_TRUE(VerificaLavoro(lavoro).join('\n').contains("e' stato aggiornato!"));
    ASSERT_TRUE(DuplicaLavoro(lavoro, Programma.CartellaLavori + "COPIA.krw"));
    EXPECT_EQ(PuntiDelLavoro("COPIA").Conta(), PuntiDelLavoro(lavoro).Conta());
    const QString altrove = cartella.Percorso("Chiavetta/");
    ASSERT_TRUE(QDir().mkpath(altrove));
    ASSERT_TRUE(SalvaLavoroInCartella(lavoro, altrove));

    // Deleted with its files.
    ASSERT_TRUE(ImpostaLavoroCorrente(LavoroEsempio));
    ASSERT_TRUE(EliminaLavoro(lavoro));
    EXPECT_FALSE(Lavori().contains(lavoro));
    EXPECT_FALSE(HaFile(lavoro));

    // Its saved copy comes back, under a name that a new job may have.
    EXPECT_EQ(*NomeLavoroDaCaricare(altrove + lavoro + ".krw"), lavoro);
    // The first value is the file to load, the second the new name for the job. The stored name
    // can still be read from the file, but it cannot be given to a job that is being added, so the
    // user is asked for another.
    utente.Valori = {altrove + lavoro + ".krw", Programma.CartellaLavori + "RECUPERO.krw"};
    utente.Risposte = {Risposta::Si};
    EXPECT_TRUE(ChiediCaricaLavoro());
    EXPECT_TRUE(utente.Finestre.back().startsWith("Il nome del lavoro VIGNAU+00ADNORD contiene caratteri"));
    EXPECT_EQ(PuntiDelLavoro("RECUPERO").Conta(), PuntiDelLavoro(LavoroEsempio).Conta());
    EXPECT_FALSE(Lavori().contains(lavoro));
}

TEST_F(GestioneLavori, DatesSortByTheCalendarAndEachSortTurnsRound)
{
    const std::vector<SchedaLavoro> schede{{.Nome = "TARDI", .Data = "01-02-2025"}, {.Nome = "SENZA"}};
    ASSERT_TRUE(ArchivioLavori().Aggiungi(schede));
    RigheLavori righe = LeggiElencoLavori();

    // The missing date comes first. The next sort is by another column and yet runs backwards,
    // from TARDI to the example job: the direction turns with each call and not with each column.
    OrdinaElencoLavori(righe, ColonnaData);
    EXPECT_THAT(NomiDeiLavori(righe), ElementsAre("SENZA", LavoroEsempio, "TARDI"));
    OrdinaElencoLavori(righe, ColonnaNome);
    EXPECT_THAT(NomiDeiLavori(righe), ElementsAre("TARDI", "SENZA", LavoroEsempio));
}

TEST_F(GestioneLavori, AreasAndRatiosSortByTheirValue)
{
    // Sorted as text, "12000" would come before "900.5" and "100%" before "87%" and "9%". An area
    // that was not calculated ranks below the numbers.
    const std::vector<SchedaLavoro> schede{
        {.Nome = "GRANDE", .SuperficiePiana = "12000", .PercentualeLavorata = "100%"},
        {.Nome = "PICCOLO", .SuperficiePiana = "900.5", .PercentualeLavorata = "87%"},
        {.Nome = "IGNOTO", .SuperficiePiana = "NON CALCOLATA", .PercentualeLavorata = "9%"}};
    ASSERT_TRUE(ArchivioLavori().Aggiungi(schede));
    RigheLavori righe = LeggiElencoLavori();
    std::erase_if(righe, [](const QStringList& riga) { return riga[ColonnaNome] == LavoroEsempio; });

    // Two sorts for each column bring the direction back to ascending before the next column
    // starts.
    for (const int colonna : {ColonnaArea, ColonnaRapportoAree}) {
        OrdinaElencoLavori(righe, colonna);
        EXPECT_THAT(NomiDeiLavori(righe), ElementsAre("IGNOTO", "PICCOLO", "GRANDE")) << colonna;
        OrdinaElencoLavori(righe, colonna);
        EXPECT_THAT(NomiDeiLavori(righe), ElementsAre("GRANDE", "PICCOLO", "IGNOTO")) << colonna;
    }
    EXPECT_EQ(righe.front()[ColonnaRapportoAree], "100%");
}

TEST_F(GestioneLavori, ATechnicianSavedTwiceIsListedOnce)
{
    // The comparison ignores case and the later spelling replaces the earlier one, so BIANCHI
    // remains. The comma in "Rossi, Mario" is part of the name and does not split it in two.
    for (const char* nome : {"Bianchi", "Rossi, Mario", "BIANCHI", "Rossi, Mario"})
        ASSERT_TRUE(SalvaTecnico({.Nominativo = nome, .Comune = "Forlì"}));
    EXPECT_THAT(NomiTecnici(), ElementsAre("BIANCHI", "Rossi, Mario"));
    EXPECT_EQ(CompletaTecnico("bianchi, x").value().Comune, "Forlì");
}

TEST_F(GestioneLavori, ATechnicianKeepsTheListsSeparatorAndQuotesInAField)
{
    const DatiTecnico verdi{.Nominativo = "Verdi, Anna", .Indirizzo = "Via \"Po\" § 3", .Comune = "Forlì"};
    ASSERT_TRUE(SalvaTecnico(verdi));
    // The name holds a comma itself, so completion cannot simply stop at the first one: "verdi,
    // anna, x" has to find the whole "Verdi, Anna" and leave out the rest. The quotes in the
    // address have to come back unchanged.
    for (const char* digitato : {"Verdi, Anna", "verdi, anna, x"}) {
        const auto letto = CompletaTecnico(digitato);
        ASSERT_TRUE(letto) << digitato;
        EXPECT_EQ(letto->Nominativo, verdi.Nominativo) << digitato;
        EXPECT_EQ(letto->Indirizzo, verdi.Indirizzo) << digitato;
        EXPECT_EQ(letto->Comune, verdi.Comune) << digitato;
    }
}

TEST(DatiGenerali, DescribesAMachineJob)
{
    // The width is the sum of both sides, 1.25 + 1.5 = 2.75. The end comes before the start, so
    // the work ran past midnight: from 23:00 to 01:00 is two hours.
    SchedaLavoro scheda{.TipoImport = "PT",
                        .Perimetro = "812.4",
                        .Modalita = "Mod3",
                        .SuperficieLavorata = "12345.6",
                        .PercentualeLavorata = "87%",
                        .OraInizio = "23:00:00",
                        .OraFine = "01:00:00",
                        .Sinistra = "1.25",
                        .Destra = "1.5"};
    InfoSulLavoro info = DescriviLavoro(scheda);
    EXPECT_THAT((QStringList{info.Perimetro, info.SuperficieTrattata, info.LarghezzaAttrezzo, info.Durata}),
                ElementsAre("812", "12346 (87%)", "2.75", "02:00:00"));

    // With this import type the perimeter, the percentage and the mode are not taken over,
    // although the card still holds them. An hour of 24 is no valid time, so the duration stays
    // empty.
    scheda.TipoImport = "GPS";
    scheda.OraFine = "24:10:00";
    info = DescriviLavoro(scheda);
    EXPECT_THAT((QStringList{info.Perimetro, info.SuperficieTrattata, info.Modalita, info.Durata}),
                ElementsAre("Non definito", "12346", "Sconosciuta (modalita' Mod3)", ""));
}

TEST(DatiGenerali, AMeasureOrATimeThatIsNoNumberIsShownAsItStandsNeverAsZero)
{
    // Decimal commas, an unfinished exponent and a letter l in place of a digit make these texts
    // unreadable as numbers. With one side of the width unreadable there is no sum: the valid 1.5
    // is formatted and the other text is set beside it as typed.
    const SchedaLavoro scheda{.TipoImport = "PT",
                              .Perimetro = "812,4",
                              .SuperficiePiana = "1.2e",
                              .Modalita = "Mod3",
                              .SuperficieLavorata = "12.345,6",
                              .OraInizio = "23:00:00",
                              .OraFine = "0l:00:00",
                              .Sinistra = "1,25",
                              .Destra = "1.5"};
    const InfoSulLavoro info = DescriviLavoro(scheda);
    EXPECT_THAT((QStringList{info.Perimetro, info.SuperficiePiana, info.SuperficieTrattata, info.LarghezzaAttrezzo,
                             info.Modalita, info.Durata}),
                ElementsAre("812,4", "1.2e", "12.345,6", "1.50 + 1,25", "Passate libere con contorno (FREE)", ""));
    EXPECT_EQ(DescriviModalitaLavoro("PT", "ModX").Descrizione, "Sconosciuta (modalita' ModX)");
    EXPECT_EQ(FormattaSuperficie("812,4", 2), "812,4");
    // Empty text is the exception: it counts as zero and gets the decimals asked for.
    EXPECT_EQ(FormattaSuperficie("", 2), "0.00");
}

TEST(Tabulazioni, RightAlignEachField)
{
    EXPECT_EQ(EspandiTabulazioni("AB\tCDE\tF", 4), "  AB CDE   F");
    // A field as wide as the column moves on to the next multiple of it: ABCD is padded to 8, so a
    // gap always stays before it. The empty field between the tabs gives four blanks, and the
    // empty end adds nothing, which makes 12 characters.
    EXPECT_EQ(EspandiTabulazioni("ABCD\t\t", 4), "    ABCD    ");
}

} // namespace
} // namespace korvine
