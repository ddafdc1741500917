#include "farm/jobs/SestoLavoro.h"

#include "cad/core/Database.h"
#include "farm/fieldlayout/CreazioneSesto.h"
#include "farm/fieldlayout/GuidaSesto.h"
#include "farm/fieldlayout/ImpostazioniSesto.h"
#include "farm/fieldlayout/PaliTestata.h"
#include "farm/fieldlayout/ProvaSesto.h"
#include "farm/jobs/AttributiLavoro.h"

#include <QDir>

namespace korvine {
namespace {

class SestoLavoro : public ProvaSesto {
protected:
    /// A 100 by 60 m field south of the equator, its rows turned by an odd angle.
    static constexpr Punto2D Angolo{712345.6, 8123456.7};

    static Punto2D Qui(double x, double y) { return Angolo + Ruota({x, y}, 23.7 * PiGreco / 180); }

    static ImpostazioniSesto Impostazioni(const char* file, const char* pali, const char* piante)
    {
        ImpostazioniSesto impostazioni{.DistanzaFile = file,
                                       .DistanzaPali = pali,
                                       .DistanzaPiante = piante,
                                       .P1 = Qui(0.5, 0.7),
                                       .P2 = Qui(60, 0.7)};
        impostazioni.P3 = TerzoPuntoSesto(impostazioni.P1, impostazioni.P2);
        return impostazioni;
    }

    static void Campo()
    {
        std::vector<Punto2D> anello;
        for (const Punto2D v : {Punto2D{0, 0}, {100, 0}, {100, 60}, {0, 60}})
            anello.push_back(Qui(v.X, v.Y));
        Contorno(anello);
    }

    /// The settings of a layout of 2.5 by 5 m whose store a kill cut short, with its points as the section holds them.
    static void LasciaSestoInSospeso(const QString& punti)
    {
        FileIni ini = IniLavoro();
        Esigi(ini.Raggruppa([&] {
            ScriviImpostazioniSesto(ini, "SESTO_NUOVO", Impostazioni("2.5", "5", "1"));
            ini.ScriviTesto("SESTO_NUOVO", "Punti", punti);
        }));
    }

    /// The layout of these settings, stored as the window's Yes stores it.
    static int Memorizza(const ImpostazioniSesto& impostazioni)
    {
        CCreaSesto sesto = SestoDaImpostazioni(impostazioni, false);
        EXPECT_TRUE(CalcolaSesto(sesto, false));
        Esigi(SalvaPuntiSesto(sesto, impostazioni));
        return sesto.NumeroPunti();
    }

    static int Avvisi(const UtenteRegistrato& utente, const QString& testo)
    {
        return static_cast<int>(utente.Finestre.filter(testo).size());
    }
};

TEST_F(SestoLavoro, EachJobsOutputsComeFromItsOwnLayout)
{
    Campo();
    const int primo = Memorizza(Impostazioni("3", "6", "1.5"));
    Esigi(SalvaImpostazioniSesto(Impostazioni("3", "6", "1.5")));
    UsaNuovoLavoro("SECONDO");
    Campo();
    const int secondo = Memorizza(Impostazioni("2.5", "5", "1"));
    Esigi(SalvaImpostazioniSesto(Impostazioni("2.5", "5", "1")));
    ASSERT_NE(primo, secondo);

    // Head lines picked on the second job, none of whose sides they are: the first job's end posts ignore them.
    LineeTestata = {{Qui(-50, -50), Qui(-40, -50)}};
    LavoroLineeTestata = "SECONDO";
    for (const auto& [lavoro, punti, file] : {std::tuple{"PROVA", primo, 3.0}, std::tuple{"SECONDO", secondo, 2.5}}) {
        SCOPED_TRACE(lavoro);
        Esigi(ImpostaLavoroCorrente(lavoro));
        CCreaSesto sesto;
        ASSERT_EQ(RicostruisciSestoLavoro(sesto, false, false), EsitoSesto::Fatto);
        EXPECT_DOUBLE_EQ(sesto.DistanzaFile, file);
        const QStringList righe = RigheGuidaSesto(sesto, lavoro, QDate(2026, 3, 9), QTime(7, 0));
        EXPECT_TRUE(righe.contains("MAXALARMID=" + QString::number(punti)));
        EXPECT_EQ(righe.filter(QRegularExpression("^APT=")).size(), punti) << "every point stored is a warning";
        // The end posts follow the job's rows too.
        CCreaSesto testate;
        ASSERT_EQ(CalcolaPaliTestataTiranti(testate, false, ImpostazioniTestataCorrenti()), EsitoSesto::Fatto);
        EXPECT_EQ(testate.PaliTestata.empty(), lavoro == QString("SECONDO"));
        for (const RPaloTestataTiranti& palo : testate.PaliTestata)
            EXPECT_LT(ContornoSestoLavoro().DistanzaBordo(palo.Posizione), 0.002);
    }
    EXPECT_EQ(utente.Finestre, QStringList());
    LineeTestata.clear();
}

TEST_F(SestoLavoro, AJobsEndPostsKeepTheirHeadLinesAndSettingsUntilANewLayout)
{
    Campo();
    Memorizza(Impostazioni("3", "6", "1.5"));
    const ImpostazioniTestata suoi{.Trasversali = true,
                                   .Linee = {{Qui(0, 0), Qui(0, 60)}, {Qui(100, 0), Qui(100, 60)}}};
    FileIni ini = IniLavoro();
    Esigi(ini.Raggruppa([&] { ScriviImpostazioniTestataLavoro(ini, "0.5", suoi); }));
    // The window's, as another job's end posts left them.
    LineeTestata = {{Qui(0, 0), Qui(100, 0)}};
    LavoroLineeTestata = Lavoro.LavoroCorrente;
    Esigi(SalvaImpostazioniPaliTestata("0", false));

    const ImpostazioniTestata letti = ImpostazioniTestataLavoro();
    EXPECT_TRUE(letti.Trasversali);
    ASSERT_EQ(letti.Linee.size(), 2u);
    EXPECT_LT(CalcolaDistanza(letti.Linee[0].Inizio, Qui(0, 0)), 1e-6);
    EXPECT_LT(CalcolaDistanza(letti.Linee[1].Fine, Qui(100, 60)), 1e-6);
    EXPECT_EQ(LeggiImpostazioniSestoLavoro()->DelPaliDistInf, "0.5");

    // A new layout replaces the end posts, and what made them goes with them.
    Memorizza(Impostazioni("2.5", "5", "1"));
    EXPECT_FALSE(ImpostazioniTestataLavoro().Trasversali);
    EXPECT_EQ(ImpostazioniTestataLavoro().Linee.size(), 1u);
    LineeTestata.clear();
}

TEST_F(SestoLavoro, AJobStoredWithoutItsSettingsTakesTheProgramsOnlyWhenTheyMadeItsPoints)
{
    Campo();
    const ImpostazioniSesto suo = Impostazioni("3", "6", "1.5");
    CCreaSesto sesto = SestoDaImpostazioni(suo, false);
    ASSERT_TRUE(CalcolaSesto(sesto, false));
    Esigi(SalvaPuntiSesto(sesto, suo));
    Esigi(EliminaSestoLavoro()); // as an older version left it
    const std::vector<PuntoLavoro> prima = PuntiDelLavoro().LeggiOAvvisa();

    // Another job's spacings: refused, and nothing written.
    Esigi(SalvaImpostazioniSesto(Impostazioni("2.5", "5", "1")));
    CCreaSesto ricostruito;
    EXPECT_EQ(RicostruisciSestoLavoro(ricostruito, false, false), EsitoSesto::Fermato);
    EXPECT_EQ(Avvisi(utente, "non corrispondono alle impostazioni attuali"), 1);
    const QString guida = QDir::tempPath() + "/korvine-sesto.DVW";
    QFile::remove(guida);
    utente.Risposte = {Risposta::Si};
    SalvaSestoPerGuida(guida);
    EXPECT_FALSE(QFile::exists(guida));
    EXPECT_EQ(Avvisi(utente, "non corrispondono alle impostazioni attuali"), 2);
    EXPECT_TRUE(utente.Finestre.filter("Nessun Sesto").isEmpty());
    EXPECT_FALSE(EsisteSestoLavoro());

    // Its own spacings: taken, and kept by the job once the program's change again.
    Esigi(SalvaImpostazioniSesto(suo));
    ASSERT_EQ(RicostruisciSestoLavoro(ricostruito, false, false), EsitoSesto::Fatto);
    EXPECT_TRUE(EsisteSestoLavoro());
    Esigi(SalvaImpostazioniSesto(Impostazioni("2.5", "5", "1")));
    ASSERT_EQ(RicostruisciSestoLavoro(ricostruito, false, false), EsitoSesto::Fatto);
    EXPECT_DOUBLE_EQ(ricostruito.DistanzaFile, 3);
    EXPECT_EQ(PuntiDelLavoro().LeggiOAvvisa().size(), prima.size());
}

TEST_F(SestoLavoro, ASecondLayoutReplacesTheFirstInOneChangeAndNoKeepsTheJob)
{
    Campo();
    const ImpostazioniSesto primo = Impostazioni("3", "6", "1.5");
    const int punti = Memorizza(primo);
    const std::vector<PuntoLavoro> prima = PuntiDelLavoro().LeggiOAvvisa();
    ASSERT_EQ(PuntiDelGruppo(GruppoPunto::SestoAutomatico).size(), std::size_t(punti));

    // Yes to replacing it, No to storing the new one: the job is as it was, and the drawing asks to be saved.
    Database.DisegnoModificato = false;
    DatiFinSesto dati{.Valori = Impostazioni("2.5", "5", "1"), .PuntiScelti = true, .SestoEsistente = true};
    utente.Risposte = {Risposta::Si, Risposta::No};
    EXPECT_EQ(ConfermaSesto(dati), EsitoConferma::Chiudi);
    EXPECT_EQ(PuntiDelLavoro().LeggiOAvvisa(), prima);
    EXPECT_EQ(LeggiImpostazioniSestoLavoro()->DistanzaFile, "3");
    EXPECT_GT(ContaSu("PP_PLNT", Genere::Punto), 0);
    EXPECT_TRUE(Database.DisegnoModificato);

    // Yes to both: the new points, numbered after the surveyed ones, and their settings, in place of the old; the
    // new plan asks first about the drawing that held only the layout not stored.
    utente.Risposte = {Risposta::Si, Risposta::Si, Risposta::No};
    EXPECT_EQ(ConfermaSesto(dati), EsitoConferma::Chiudi);
    const std::vector<PuntoLavoro> nuovi = PuntiDelGruppo(GruppoPunto::SestoAutomatico);
    EXPECT_NE(nuovi.size(), std::size_t(punti));
    EXPECT_EQ(nuovi.front().Nome, "1");
    EXPECT_EQ(LeggiImpostazioniSestoLavoro()->DistanzaFile, "2.5");

    // A change that cannot store its settings stores no points either.
    const std::vector<PuntoLavoro> dopo = PuntiDelLavoro().LeggiOAvvisa();
    ASSERT_TRUE(QFile::remove(FileLavoro(FileDi::Info)));
    ASSERT_TRUE(QDir().mkpath(FileLavoro(FileDi::Info) + "/tenuto"));
    CCreaSesto terzo = SestoDaImpostazioni(primo, false);
    ASSERT_TRUE(CalcolaSesto(terzo, false));
    EXPECT_FALSE(SalvaPuntiSesto(terzo, primo));
    EXPECT_EQ(PuntiDelLavoro().LeggiOAvvisa(), dopo);
}

TEST_F(SestoLavoro, SettingsLeftBehindByAKillAreDroppedWhenThePointsAreNotTheirs)
{
    Campo();
    Memorizza(Impostazioni("3", "6", "1.5"));
    LasciaSestoInSospeso("3|0|1|712345.600|8123456.700");
    CompletaSestoInSospeso();
    EXPECT_FALSE(IniLavoro().EsisteSezione("SESTO_NUOVO"));
    EXPECT_EQ(LeggiImpostazioniSestoLavoro()->DistanzaFile, "3");
}

TEST_F(SestoLavoro, SettingsLeftBehindByAKillAreKeptWhenTheirPointsNamesHoldTheSeparator)
{
    Campo();
    Memorizza(Impostazioni("3", "6", "1.5"));
    Esigi(PuntiDelLavoro().Modifica([](std::vector<PuntoLavoro>& punti) {
        std::erase_if(punti, [](const PuntoLavoro& punto) { return punto.Gruppo == GruppoPunto::SestoAutomatico; });
        punti.push_back({.Nome = "A|1", .Posizione = {712345.6, 8123456.7, 0}, .Gruppo = GruppoPunto::SestoAutomatico});
    }));
    LasciaSestoInSospeso("1|0|\"A|1\"|712345.600|8123456.700");
    CompletaSestoInSospeso();
    EXPECT_FALSE(IniLavoro().EsisteSezione("SESTO_NUOVO"));
    EXPECT_EQ(LeggiImpostazioniSestoLavoro()->DistanzaFile, "2.5");
}

TEST_F(SestoLavoro, ASlipInASpacingIsRefusedBeforeAnythingIsComputed)
{
    // 500 m by 500 m.
    Contorno(Quadrato(500, Utm(0, 0), 17));
    Memorizza({.DistanzaFile = "2.5", .DistanzaPali = "5", .P1 = Utm(1, 1), .P2 = Utm(100, 20), .P3 = Utm(-20, 100)});
    const std::vector<PuntoLavoro> prima = PuntiDelLavoro().LeggiOAvvisa();
    DatiFinSesto dati{.Valori = {.DistanzaFile = "2.5",
                                 .DistanzaPali = "5",
                                 .DistanzaPiante = "0.001",
                                 .P1 = Utm(1, 1),
                                 .P2 = Utm(100, 20),
                                 .P3 = Utm(-20, 100)},
                      .PuntiScelti = true};
    const int entita = Database.ListaEntita.Conta();
    EXPECT_EQ(ConfermaSesto(dati), EsitoConferma::Rimani);
    ASSERT_EQ(Avvisi(utente, "Il sesto d'impianto avrebbe circa 1000"), 1) << utente.Finestre.join('\n').toStdString();
    EXPECT_EQ(PuntiDelLavoro().LeggiOAvvisa(), prima);
    EXPECT_EQ(Database.ListaEntita.Conta(), entita);

    // 5 cm, which memory could hold: two million plants ask first, and No computes nothing.
    dati.Valori.DistanzaPiante = "0.05";
    utente.Risposte = {Risposta::No};
    EXPECT_EQ(ConfermaSesto(dati), EsitoConferma::Rimani);
    EXPECT_EQ(Avvisi(utente, "Il sesto d'impianto avra' circa 2"), 1) << utente.Finestre.join('\n').toStdString();
    EXPECT_EQ(PuntiDelLavoro().LeggiOAvvisa(), prima);
    EXPECT_EQ(Database.ListaEntita.Conta(), entita);

    // Estimates that real layouts bear out, told before they are computed: plants on every post, or between them.
    for (const auto& [pali, piante, alterna] : {std::tuple{"5", "0", false}, std::tuple{"6", "1.5", false},
                                                std::tuple{"3", "3", false}, std::tuple{"3", "3", true}}) {
        SCOPED_TRACE(std::string(pali) + " " + piante);
        ImpostazioniSesto impostazioni = *LeggiImpostazioniSestoLavoro();
        impostazioni.DistanzaPali = pali;
        impostazioni.DistanzaPiante = piante;
        impostazioni.AlternaPiante = alterna;
        CCreaSesto sesto = SestoDaImpostazioni(impostazioni, false);
        sesto.Contorno = ContornoSestoLavoro();
        const double stimati = StimaDelSesto(sesto).Punti;
        ASSERT_TRUE(CalcolaFileSesto(sesto));
        EXPECT_NEAR(stimati / sesto.NumeroPunti(), 1, 0.05);
    }
}

} // namespace
} // namespace korvine
