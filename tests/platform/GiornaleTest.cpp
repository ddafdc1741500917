#include "platform/Giornale.h"

#include "platform/File.h"
#include "platform/FileBloccato.h"
#include "platform/Percorsi.h"
#include "platform/Tentativi.h"
#include "support/Ambiente.h"
#include "support/Figlio.h"

#include <QCoreApplication>
#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <iostream>
#include <optional>

namespace korvine {

namespace {

constexpr const char* VariabileFiglio = "KORVINE_PROVA_GIORNALE";

/// Four files that one change writes each in its own way: replaced, written in place twice (a record and an
/// append), made where there was none, and deleted.
struct Files {
    QString Cartella;
    QString Sostituito() const { return Cartella + "punti.krw"; }
    QString InPosto() const { return Cartella + "KRVWORK.DBW"; }
    QString Nuovo() const { return Cartella + "linee.krl"; }
    QString Eliminato() const { return Cartella + "riserva.krr"; }
    QString Giornali() const { return Cartella + ".modifiche/"; }
    QStringList Tutti() const { return {Sostituito(), InPosto(), Nuovo(), Eliminato()}; }

    void Prepara() const
    {
        Esigi(ScriviFile(Sostituito(), "vecchi punti"));
        Esigi(ScriviFile(InPosto(), "0123456789"));
        Esigi(ScriviFile(Eliminato(), "riserva"));
    }

    /// What each file holds, or "-" for one that is absent.
    QStringList Stato() const
    {
        QStringList stato;
        for (const QString& file : Tutti())
            stato << (EsisteFile(file) ? QString::fromLatin1(*LeggiFile(file)) : "-");
        return stato;
    }

    QStringList Lasciati() const { return QDir(Giornali()).entryList(QDir::Files | QDir::Hidden | QDir::System); }
};

const QStringList Vecchio{"vecchi punti", "0123456789", "-", "riserva"};
const QStringList Nuovo{"nuovi punti", "01XY456789coda", "linee", "-"};

/// The writes of the change, in order; `passi` of them, then the end of the change when all are done.
void Scrivi(const Files& file, int passi, const std::function<void()>& dopoOgniPasso = {})
{
    const std::vector<std::function<void()>> scritture{
        [&] { Esigi(ScriviFile(file.Sostituito(), "nuovi punti")); },
        [&] { FileBloccato(file.InPosto()).Scrivi(2, {"XY"}); },
        [&] { FileBloccato(file.InPosto()).Scrivi(10, {"coda"}); },
        [&] { Esigi(ScriviFile(file.Nuovo(), "linee")); },
        [&] { Esigi(EliminaFile(file.Eliminato())); },
    };
    for (int passo = 0; passo < passi && passo < int(scritture.size()); ++passo) {
        scritture[std::size_t(passo)]();
        if (dopoOgniPasso)
            dopoOgniPasso();
    }
}

constexpr int TuttiIPassi = 5;

/// The child: begins the change, makes `passi` of its writes and ends as a kill would end it; with `passi` past the
/// last, it ends the change first. With -1 it holds the journal until its input closes.
[[noreturn]] void CorriFiglio(const QString& cartella, int passi)
{
    const Files file{cartella};
    // As a menu's item and a window's button name what they change.
    const NomeModifica menu("PUNTI");
    const NomeModifica pulsante("Gestione punti > Elimina tutti");
    Risultato<Giornale> giornale = Giornale::Inizia(file.Giornali(), file.Tutti());
    if (!giornale)
        _exit(3);
    Scrivi(file, passi < 0 ? TuttiIPassi : passi);
    if (passi > TuttiIPassi && !giornale->Concludi())
        _exit(4);
    if (passi < 0) {
        std::cout << "pronto" << std::endl;
        std::string riga;
        std::getline(std::cin, riga);
    }
    _exit(0);
}

QStringList ArgomentiFiglio(const QString& test)
{
    return {"--gtest_filter=Giornale." + test};
}

void AvviaFiglio(const QString& test, const QString& cartella, int passi)
{
    qputenv(VariabileFiglio, (cartella + '|' + QString::number(passi)).toUtf8());
    const EsitoFiglio figlio = EseguiFiglio(QCoreApplication::applicationFilePath(), ArgomentiFiglio(test), {});
    qunsetenv(VariabileFiglio);
    ASSERT_EQ(figlio.Codice, 0) << figlio.Uscita.toStdString();
}

/// Runs the child, when this process is one.
void SeFiglio()
{
    if (!qEnvironmentVariableIsSet(VariabileFiglio))
        return;
    const QStringList parti = qEnvironmentVariable(VariabileFiglio).split(u'|');
    CorriFiglio(parti[0], parti[1].toInt());
}

} // namespace

TEST(Giornale, AChangeCutAtAnyStepIsUndoneAtTheNextStart)
{
    SeFiglio();
    // After every write, and once the change is done (past the last step).
    for (int passi = 0; passi <= TuttiIPassi + 1; ++passi) {
        SCOPED_TRACE(passi);
        const CartellaDiProva cartella;
        const Files file{cartella.Percorso()};
        file.Prepara();
        AvviaFiglio("AChangeCutAtAnyStepIsUndoneAtTheNextStart", file.Cartella, passi);
        ASSERT_TRUE(RiprendiGiornali(file.Giornali()));
        EXPECT_EQ(file.Stato(), passi <= TuttiIPassi ? Vecchio : Nuovo);
        EXPECT_TRUE(file.Lasciati().isEmpty()) << file.Lasciati().join(' ').toStdString();
        // A second start finds nothing to do.
        ASSERT_TRUE(RiprendiGiornali(file.Giornali()));
        EXPECT_EQ(file.Stato(), passi <= TuttiIPassi ? Vecchio : Nuovo);
    }
}

TEST(Giornale, TheStartNamesTheChangeThatItPutBackAndTheFilesThatItHadChanged)
{
    SeFiglio();
    std::ignore = ModificheAnnullate();
    // Cut before its first write, after two of them, and after the last.
    const std::vector<std::pair<int, QStringList>> casi{
        {0, {}},
        {2, {"punti.krw", "KRVWORK.DBW"}},
        {TuttiIPassi, {"punti.krw", "KRVWORK.DBW", "linee.krl", "riserva.krr"}}};
    for (const auto& [passi, cambiati] : casi) {
        SCOPED_TRACE(passi);
        const CartellaDiProva cartella;
        const Files file{cartella.Percorso()};
        file.Prepara();
        AvviaFiglio("TheStartNamesTheChangeThatItPutBackAndTheFilesThatItHadChanged", file.Cartella, passi);
        ASSERT_TRUE(RiprendiGiornali(file.Giornali()));
        const std::vector<ModificaAnnullata> annullate = ModificheAnnullate();
        if (cambiati.isEmpty()) {
            EXPECT_TRUE(annullate.empty()) << "a change that had written nothing is no news";
            continue;
        }
        ASSERT_EQ(annullate.size(), 1u);
        EXPECT_EQ(annullate[0].Nome, "PUNTI > Gestione punti > Elimina tutti");
        QStringList nomi;
        for (const QString& percorso : annullate[0].File)
            nomi << NomeDelFile(percorso);
        EXPECT_EQ(nomi, cambiati);
        // Told once.
        EXPECT_TRUE(ModificheAnnullate().empty());
    }
}

TEST(Giornale, WhatTheStartPutBackIsToldInFewLinesWhateverTheFilesAndEveryFolderIsNamed)
{
    std::vector<ModificaAnnullata> annullate;
    for (int n = 0; n < 6; ++n) {
        ModificaAnnullata& modifica =
            annullate.emplace_back(ModificaAnnullata{.Nome = QString("CARTOGRAFIA %1").arg(n)});
        for (int tabella = 0; tabella < 14; ++tabella)
            modifica.File << QString("/home/rilievi/Data/VIGNETO COLLE ALTO %1.krw").arg(tabella);
        modifica.File << "/home/rilievi/Drawings/TAV_AFF_VIGNETO.dxf";
    }
    const QString detto = DescriviModificheAnnullate(annullate);
    EXPECT_LE(detto.count(u'\n'), 30) << detto.toStdString();
    EXPECT_TRUE(detto.contains("CARTOGRAFIA 3")) << detto.toStdString();
    EXPECT_FALSE(detto.contains("CARTOGRAFIA 4")) << detto.toStdString();
    EXPECT_TRUE(detto.contains("e altre 2 modifiche")) << detto.toStdString();
    EXPECT_TRUE(detto.contains("e altri 10 file")) << detto.toStdString();
    // The drawings' folder too, though the jobs' took the names allowed.
    EXPECT_EQ(detto.count("/home/rilievi/Drawings/  TAV_AFF_VIGNETO.dxf"), 4) << detto.toStdString();
    EXPECT_EQ(detto.count("/home/rilievi/Data/  VIGNETO COLLE ALTO 0.krw, "), 4) << detto.toStdString();
}

TEST(Giornale, AJournalMovedWithItsFolderStillFindsTheFiles)
{
    SeFiglio();
    const CartellaDiProva cartella;
    const Files file{cartella.Percorso("Data/")};
    Esigi(CreaCartella(file.Cartella));
    file.Prepara();
    AvviaFiglio("AJournalMovedWithItsFolderStillFindsTheFiles", file.Cartella, TuttiIPassi);
    // As when the installer moves the folder of the jobs elsewhere.
    ASSERT_TRUE(QDir().rename(cartella.Percorso("Data"), cartella.Percorso("Spostata")));
    const Files spostati{cartella.Percorso("Spostata/")};
    ASSERT_TRUE(RiprendiGiornali(spostati.Giornali()));
    EXPECT_EQ(spostati.Stato(), Vecchio);
    EXPECT_FALSE(QFileInfo::exists(file.Cartella));
}

TEST(Giornale, AJournalCutShortMeansNothingWasWritten)
{
    SeFiglio();
    // Cut anywhere in its first block, or never given its name: a change that wrote nothing yet.
    for (const double parte : {0.0, 0.01, 0.1, 0.5, 0.99, 1.0}) {
        SCOPED_TRACE(parte);
        const CartellaDiProva cartella;
        const Files file{cartella.Percorso()};
        file.Prepara();
        AvviaFiglio("AJournalCutShortMeansNothingWasWritten", file.Cartella, 0);
        const QStringList giornali = QDir(file.Giornali()).entryList({"*.giornale"});
        ASSERT_EQ(giornali.size(), 1);
        const QString giornale = file.Giornali() + giornali[0];
        const QByteArray intero = *LeggiFile(giornale);
        if (parte < 1) {
            Esigi(ScriviFile(giornale, intero.first(qsizetype(intero.size() * parte))));
        } else {
            Esigi(EliminaFile(giornale));
            Esigi(ScriviFile(CambiaEstensione(giornale, ".nuovo"), intero));
        }
        ASSERT_TRUE(RiprendiGiornali(file.Giornali()));
        EXPECT_EQ(file.Stato(), Vecchio);
        EXPECT_TRUE(file.Lasciati().isEmpty()) << file.Lasciati().join(' ').toStdString();
    }
}

TEST(Giornale, AChangeThatAnotherProgramRunsIsLeftAlone)
{
    if (qEnvironmentVariableIsSet(VariabileFiglio)) {
        const QStringList parti = qEnvironmentVariable(VariabileFiglio).split(u'|');
        CorriFiglio(parti[0], -1);
    }
    const CartellaDiProva cartella;
    const Files file{cartella.Percorso()};
    file.Prepara();
    {
        qputenv(VariabileFiglio, (file.Cartella + "|-1").toUtf8());
        korvine::Figlio figlio(QCoreApplication::applicationFilePath(),
                               ArgomentiFiglio("AChangeThatAnotherProgramRunsIsLeftAlone"));
        qunsetenv(VariabileFiglio);
        QByteArray riga;
        while (!(riga = figlio.LeggiRiga()).isEmpty() && riga != "pronto")
            ; // what the test framework says first
        ASSERT_EQ(riga, "pronto");
        ASSERT_TRUE(RiprendiGiornali(file.Giornali()));
        EXPECT_EQ(file.Stato(), Nuovo);
        EXPECT_FALSE(file.Lasciati().isEmpty());
    }
    // One of another user is left to that user.
    const QString giornale = file.Giornali() + QDir(file.Giornali()).entryList({"*.giornale"}).value(0);
    if (geteuid() == 0) {
        ASSERT_EQ(chown(QFile::encodeName(giornale).constData(), 65534, 65534), 0);
        ASSERT_TRUE(RiprendiGiornali(file.Giornali()));
        EXPECT_EQ(file.Stato(), Nuovo);
        ASSERT_EQ(chown(QFile::encodeName(giornale).constData(), 0, 0), 0);
    }
    // Once that program has ended without finishing, its change is taken back.
    ASSERT_TRUE(RiprendiGiornali(file.Giornali()));
    EXPECT_EQ(file.Stato(), Vecchio);
    EXPECT_TRUE(file.Lasciati().isEmpty());
}

TEST(Giornale, AFailedChangeIsUndoneHereAndAnInnerOneOnlyForItsOwnFiles)
{
    const CartellaDiProva cartella;
    const Files file{cartella.Percorso()};
    file.Prepara();
    {
        Risultato<Giornale> giornale = Giornale::Inizia(file.Giornali(), file.Tutti());
        ASSERT_TRUE(giornale);
        Scrivi(file, TuttiIPassi);
        ASSERT_EQ(file.Stato(), Nuovo);
        ASSERT_TRUE(giornale->Annulla());
        EXPECT_EQ(file.Stato(), Vecchio);
        EXPECT_TRUE(file.Lasciati().isEmpty());
    }

    // The outer change writes the first file; an inner one the table in place and then fails; the outer goes on.
    Risultato<Giornale> esterno = Giornale::Inizia(file.Giornali(), {file.Sostituito()});
    ASSERT_TRUE(esterno);
    Esigi(ScriviFile(file.Sostituito(), "nuovi punti"));
    {
        Risultato<Giornale> interno = Giornale::Inizia(file.Giornali(), {file.Sostituito(), file.InPosto()});
        ASSERT_TRUE(interno);
        Esigi(ScriviFile(file.Sostituito(), "altri punti"));
        FileBloccato(file.InPosto()).Scrivi(2, {"XY"});
        ASSERT_TRUE(interno->Annulla());
    }
    EXPECT_EQ(file.Stato(), QStringList({"nuovi punti", "0123456789", "-", "riserva"}));
    {
        Risultato<Giornale> interno = Giornale::Inizia(file.Giornali(), {file.InPosto()});
        ASSERT_TRUE(interno);
        FileBloccato(file.InPosto()).Scrivi(10, {"coda"});
        ASSERT_TRUE(interno->Concludi());
    }
    // What a kill would find now takes back the inner changes with the outer one: here, an undo.
    ASSERT_TRUE(esterno->Annulla());
    EXPECT_EQ(file.Stato(), Vecchio);
    EXPECT_TRUE(file.Lasciati().isEmpty());
}

TEST(Giornale, AChangeThatTheDiskCutsShortIsUndoneInPlaceWhereNoNewCopyFits)
{
    // A table written in place, whose append the disk then refuses: there is no room for a new copy of it either.
    const CartellaDiProva cartella;
    const Files file{cartella.Percorso()};
    const QByteArray vecchio = "0123456789" + QByteArray(100'000, 'a');
    Esigi(ScriviFile(file.InPosto(), vecchio));
    Risultato<Giornale> giornale = Giornale::Inizia(file.Giornali(), {file.InPosto()});
    ASSERT_TRUE(giornale);
    FileBloccato(file.InPosto()).Scrivi(2, {"XY"});
    std::optional<LimiteDimensioneFile> limite(50'000);
    EXPECT_THROW(FileBloccato(file.InPosto()).Scrivi(vecchio.size(), {QByteArray(100, 'b')}), Errore);
    const Esito annullato = giornale->Annulla();
    limite.reset();
    ASSERT_TRUE(annullato) << annullato.Motivo().toStdString();
    EXPECT_EQ(*LeggiFile(file.InPosto()), vecchio);
    EXPECT_TRUE(file.Lasciati().isEmpty());
}

TEST(Giornale, AFolderOfJournalsNamedFromTheWorkingFolderServesAsAnyOther)
{
    // As where no jobs folder is set: the journals' folder is a bare name.
    const CartellaDiProva cartella;
    const Files file{cartella.Percorso()};
    file.Prepara();
    const QString prima = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(file.Cartella));
    const auto torna = qScopeGuard([&] { QDir::setCurrent(prima); });
    Risultato<Giornale> giornale = Giornale::Inizia(".modifiche/", file.Tutti());
    ASSERT_TRUE(giornale) << giornale.Motivo().toStdString();
    Scrivi(file, TuttiIPassi);
    ASSERT_TRUE(giornale->Concludi());
    EXPECT_EQ(file.Stato(), Nuovo);
    EXPECT_FALSE(QFileInfo::exists(file.Giornali()));
}

/// Whether the temporary folder lies on another disk than the test's folder, where no link can reach.
bool SuDischiDiversi(const QTemporaryDir& altroDisco, const CartellaDiProva& cartella)
{
    struct stat qui {
    }, altrove{};
    return altroDisco.isValid() && stat(QFile::encodeName(cartella.Percorso()).constData(), &qui) == 0 &&
           stat(QFile::encodeName(altroDisco.path()).constData(), &altrove) == 0 && qui.st_dev != altrove.st_dev;
}

/// A file on another disk than the journal's, where no link can reach: the journal keeps a copy of the old file.
struct AltroDisco : testing::Test {
    void SetUp() override
    {
        if (!SuDischiDiversi(Disco, Cartella))
            GTEST_SKIP() << "no second disk";
    }

    /// The file, holding `vecchio`, in a change begun.
    Risultato<Giornale> Inizia(const QString& nome, const QByteArray& vecchio)
    {
        File = Disco.filePath(nome);
        Esigi(ScriviFile(File, vecchio));
        return Giornale::Inizia(Cartella.Percorso(".modifiche"), {File});
    }

    QTemporaryDir Disco{"/dev/shm/giornale-XXXXXX"};
    const CartellaDiProva Cartella;
    QString File;
};

TEST_F(AltroDisco, AFileIsCopiedAndPutBack)
{
    Risultato<Giornale> giornale = Inizia("campo.shp", "vecchia forma");
    ASSERT_TRUE(giornale);
    FileBloccato(File).Scrivi(0, {"NUOVA"});
    ASSERT_TRUE(giornale->Annulla());
    EXPECT_EQ(*LeggiFile(File), "vecchia forma");
    EXPECT_FALSE(QFileInfo::exists(Cartella.Percorso(".modifiche")));
}

TEST_F(AltroDisco, AFileThatAFullDiskKeptFromChangingIsLeftAsItIs)
{
    // An export over an earlier file on a stick that has no room: the new file never takes the name, and the undo
    // has no room for a copy of the old one either; the next start has nothing to put back.
    const QByteArray vecchio(80'000, 'v');
    Risultato<Giornale> giornale = Inizia("campo.kml", vecchio);
    ASSERT_TRUE(giornale);
    std::optional<LimiteDimensioneFile> limite(50'000);
    EXPECT_FALSE(ScriviFile(File, QByteArray(90'000, 'n')));
    const Esito annullato = giornale->Annulla();
    limite.reset();
    ASSERT_TRUE(annullato) << annullato.Motivo().toStdString();
    EXPECT_EQ(*LeggiFile(File), vecchio);
    EXPECT_EQ(QDir(Disco.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"campo.kml"});
    EXPECT_FALSE(QFileInfo::exists(Cartella.Percorso(".modifiche")));
}

TEST(Giornale, AStartTouchesNothingOutsideAFolderOfJournalsOfItsOwn)
{
    const CartellaDiProva cartella;
    const Files file{cartella.Percorso("Data/")};
    Esigi(CreaCartella(file.Cartella));
    file.Prepara();
    // Someone who can write the jobs folder puts there, in place of the folder of the journals, a link to the user's
    // own documents: a start leaves them alone, and no change keeps its journal through it.
    const QString documenti = cartella.Percorso("Documenti/");
    Esigi(CreaCartella(documenti));
    Esigi(ScriviFile(documenti + "lettera.txt", "cara"));
    ASSERT_EQ(
        symlink(QFile::encodeName(documenti).constData(), QFile::encodeName(file.Giornali().chopped(1)).constData()),
        0);
    EXPECT_FALSE(RiprendiGiornali(file.Giornali()));
    EXPECT_EQ(*LeggiFile(documenti + "lettera.txt"), "cara");
    EXPECT_FALSE(Giornale::Inizia(file.Giornali(), file.Tutti()));
    EXPECT_EQ(QDir(documenti).entryList(QDir::Files), QStringList{"lettera.txt"});
    EXPECT_EQ(file.Stato(), Vecchio);
    Esigi(EliminaFile(file.Giornali().chopped(1)));

    // A pipe under the name of a journal does not hold the start up, and what is not a journal is named.
    Esigi(CreaCartella(file.Giornali()));
    ASSERT_EQ(mkfifo(QFile::encodeName(file.Giornali() + "0badcafe.giornale").constData(), 0600), 0);
    const Esito ripreso = RiprendiGiornali(file.Giornali());
    EXPECT_FALSE(ripreso);
    EXPECT_TRUE(ripreso.Motivo().contains("0badcafe.giornale")) << ripreso.Motivo().toStdString();
    EXPECT_EQ(file.Stato(), Vecchio);
}

TEST(Giornale, AStartDropsTheCopiesThatAWriteCutShortLeftBesideItsFiles)
{
    SeFiglio();
    const CartellaDiProva cartella;
    const Files file{cartella.Percorso()};
    file.Prepara();
    AvviaFiglio("AStartDropsTheCopiesThatAWriteCutShortLeftBesideItsFiles", file.Cartella, 2);
    // As a replacement and a rewrite of the whole table leave them when a kill comes before their rename; beside
    // them, files of the user's own that only look alike.
    const QStringList provvisori{file.Sostituito() + ".2740343427~", file.InPosto() + ".a1B2c3~"};
    const QStringList altrui{file.Sostituito() + ".backup", file.Sostituito() + ".old~", file.InPosto() + ".a1B2c3d~",
                             file.Cartella + "altro.krw.123~"};
    for (const QString& nome : provvisori + altrui)
        Esigi(ScriviFile(nome, "mezzo"));
    ASSERT_TRUE(RiprendiGiornali(file.Giornali()));
    EXPECT_EQ(file.Stato(), Vecchio);
    for (const QString& nome : provvisori)
        EXPECT_FALSE(EsisteFile(nome)) << nome.toStdString();
    for (const QString& nome : altrui)
        EXPECT_TRUE(EsisteFile(nome)) << nome.toStdString();
}

TEST(Giornale, AFileThatCannotBePutBackLeavesTheOthersToTheUser)
{
    SeFiglio();
    const CartellaDiProva cartella;
    const Files file{cartella.Percorso()};
    file.Prepara();
    AvviaFiglio("AFileThatCannotBePutBackLeavesTheOthersToTheUser", file.Cartella, TuttiIPassi);
    // The old points, kept by the journal, deleted by hand.
    const QStringList salvati = QDir(file.Giornali()).entryList({"*.0"});
    ASSERT_EQ(salvati.size(), 1);
    Esigi(EliminaFile(file.Giornali() + salvati[0]));
    Esito ripreso = RiprendiGiornali(file.Giornali());
    ASSERT_FALSE(ripreso);
    EXPECT_TRUE(ripreso.Motivo().contains("punti.krw")) << ripreso.Motivo().toStdString();
    EXPECT_EQ(file.Stato(), QStringList({"nuovi punti", "0123456789", "-", "riserva"}));
    // The user goes on with the other files; the next start still names the points, and leaves the rest alone.
    Esigi(ScriviFile(file.InPosto(), "lavoro"));
    Esigi(ScriviFile(file.Nuovo(), "mie linee"));
    Esigi(EliminaFile(file.Eliminato()));
    ripreso = RiprendiGiornali(file.Giornali());
    ASSERT_FALSE(ripreso);
    EXPECT_TRUE(ripreso.Motivo().contains("punti.krw")) << ripreso.Motivo().toStdString();
    EXPECT_EQ(file.Stato(), QStringList({"nuovi punti", "lavoro", "mie linee", "-"}));

    // The same where a failed change cannot put its points back while the program runs.
    const Files altri{cartella.Percorso("altri/")};
    Esigi(CreaCartella(altri.Cartella));
    altri.Prepara();
    {
        Risultato<Giornale> giornale = Giornale::Inizia(altri.Giornali(), altri.Tutti());
        ASSERT_TRUE(giornale);
        Scrivi(altri, TuttiIPassi);
        Esigi(EliminaFile(altri.Giornali() + QDir(altri.Giornali()).entryList({"*.0"}).value(0)));
        ASSERT_FALSE(giornale->Annulla());
    }
    EXPECT_EQ(altri.Stato(), QStringList({"nuovi punti", "0123456789", "-", "riserva"}));
    Esigi(ScriviFile(altri.InPosto(), "lavoro"));
    ASSERT_FALSE(RiprendiGiornali(altri.Giornali()));
    EXPECT_EQ(altri.Stato(), QStringList({"nuovi punti", "lavoro", "-", "riserva"}));
}

} // namespace korvine
