/*
 * Tests the GPS section from single calculation steps up to its running threads. Registrazione
 * drives TCalcoli by hand with times of its own; Sezione runs the real section against a
 * pseudo-terminal and waits for its state to change; Lavoratori makes worker threads hang on
 * latches and moves the watchdog's clock forward. Stored points and zones are read back from the
 * job, not only from the state in memory. Threads may outlive the worker that started them, so a
 * test must let them go before what they use disappears.
 */
#include "cad/core/Programma.h"
#include "farm/gps/FrasiDiProva.h"
#include "farm/gps/Pulsanti.h"
#include "farm/gps/SezioneGPS.h"
#include "farm/gps/receiver/AnalizzatoreGPS.h"
#include "farm/jobs/AttributiLavoro.h"
#include "platform/Tabella.h"
#include "support/ProvaLavoro.h"

#include <fcntl.h>
#include <unistd.h>

#include <latch>

namespace korvine {
namespace {

// Polls every 5 ms for up to 20 s and tests the condition before the first wait. The condition
// runs on the calling thread and may do work of its own, such as fetching a frame or running the
// watchdog.
bool Diventa(const std::function<bool()>& condizione)
{
    for (const Tick limite = TickAttuale() + 20s; TickAttuale() < limite; std::this_thread::sleep_for(5ms))
        if (condizione())
            return true;
    return false;
}

/// The calculation thread's work, on a clock of the test's own.
struct Registrazione : ProvaLavoro {
    void Ricevi(const std::string& frase, Tick ora)
    {
        // The parser is a new one at each call, so the text must hold whole sentences.
        Sezione.Modifica([&](StatoSezione& s) { AnalizzatoreGPS().Elabora(frase, s.StrumentoGPS, s.Coda, ora); });
        Calcoli.Elabora(ora);
    }

    void Premi(CodicePulsante codice, Tick ora)
    {
        Sezione.Modifica([&](StatoSezione& stato) { stato.Premuti.push_back(codice); });
        Calcoli.Elabora(ora);
    }

    // Declared before Calcoli, which is built on it and must be destroyed first.
    SezioneCondivisa Sezione{{}};
    TCalcoli Calcoli{Sezione};
};

TEST_F(Registrazione, APressWaitsForAFreshFixAwayFromTheLastPoint)
{
    Ricevi(FixA(0, 0), 0s);
    // The fix is already 2 s old, so the press waits. The loss of the fix at 3 s neither answers
    // nor cancels it; the fix at 4 s does answer it.
    Premi(CodicePulsante::RegistraPunto, 2s);
    Ricevi(FraseGGA(",,,", 0), 3s);
    EXPECT_EQ(NomiDeiPunti(), QStringList());
    Ricevi(FixA(0, 0), 4s);
    Premi(CodicePulsante::RegistraPunto, 4s);
    // The second press waits again: 0.9 m from point 1 is too near, and the fix at 1.1 m becomes
    // point 2.
    Ricevi(FixA(0, 0.9), 5s);
    EXPECT_EQ(NomiDeiPunti(), QStringList{"1"});
    Ricevi(FixA(0, 1.1), 6s);
    Ricevi(FixA(0, 9), 7s);

    // Point 3 is stored at once, at 7 s. At 12 s exactly five seconds have passed, which is not
    // yet enough; one millisecond later point 4 follows.
    Premi(CodicePulsante::RegistraOgni5, 7s);
    Ricevi(FixA(0, 20), 12s);
    EXPECT_EQ(NomiDeiPunti().size(), 3);
    Calcoli.Elabora(12001ms);
    EXPECT_EQ(NomiDeiPunti().join(' '), "1 2 3 4");

    // Recording every five seconds is still on and the time has long run out, but a point already
    // stands at this place, so none is added.
    Ricevi(FixA(0, 0), 30s); // the job has a point there
    EXPECT_EQ(Sezione.Usa(std::identity()).Percorso.Punti().size(), 4);
}

TEST_F(Registrazione, APointThatCannotBeStoredIsReportedAndForgotten)
{
    Ricevi(FixA(0, 0), 0s);
    {
        // While this table holds the points file open, the store cannot succeed. The end of the
        // block releases it for the second attempt.
        Tabella occupata;
        Esigi(occupata.Apri(FileLavoro(FileDi::Punti)));
        Premi(CodicePulsante::RegistraOgni2, 0s);
    }
    const StatoSezione stato = Sezione.Usa(std::identity());
    // The failure switches recording off, so it is not repeated at each interval, and the path
    // does not show a point that the job lacks.
    EXPECT_EQ(stato.Modalita, ModoRegistrazione::Spenta);
    EXPECT_EQ(stato.DaSuonare, std::vector{Avviso::Errore});
    EXPECT_TRUE(stato.Percorso.Punti().isEmpty());
    Ricevi(FixA(0, 5), 1s);
    Premi(CodicePulsante::RegistraPunto, 1s);
    // The failed attempt did not use up the number 1.
    EXPECT_EQ(NomiDeiPunti(), QStringList{"1"});
}

TEST_F(Registrazione, AThreadThatWakesAfterItsSectionStoresNothingInTheJobOpenedSince)
{
    Ricevi(FixA(0, 0), 0s);
    // The section was built for the job before this one. The press must fail and sound the error,
    // not write into whichever job is open now.
    UsaNuovoLavoro("ALTRO");
    Premi(CodicePulsante::RegistraPunto, 1s);
    Ricevi(FixA(0, 5), 1s);
    EXPECT_EQ(NomiDeiPunti(), QStringList());
    EXPECT_FALSE(IniLavoro().Sezioni().contains("POS"));
    EXPECT_EQ(Sezione.Usa([](const StatoSezione& stato) { return stato.DaSuonare; }), std::vector{Avviso::Errore});
}

TEST_F(Registrazione, ANameThatAnEarlierSectionTookMeanwhileGivesWayToTheNextNumber)
{
    // What a thread of a section left earlier stored once it woke, after this section had loaded the job.
    Risultato<LottoPunti> lotto = LottoPunti::Apri();
    ASSERT_TRUE(lotto);
    // Written straight to the job, so the section's own count still expects to give out 1 next.
    lotto->AggiungiPunto({.Nome = "1", .Posizione = {500000, 5000050, 0}});
    Esigi(lotto->Salva());

    Ricevi(FixA(0, 0), 0s);
    Premi(CodicePulsante::RegistraPunto, 1s);
    Ricevi(FixA(0, 5), 1s);
    EXPECT_EQ(NomiDeiPunti(), (QStringList{"1", "2"}));
    // The path in memory must carry the name that was really stored.
    EXPECT_EQ(Sezione.Usa([](const StatoSezione& stato) { return stato.Percorso.Punti().last().Nome; }), "2");
}

TEST(Pulsanti, TheWayOutAnswersWithoutTheCalculationThread)
{
    StatoSezione stato;
    // The buttons are laid out from the window's size, so it is needed before their centres are
    // asked for.
    stato.VistaGPS.Dimensioni = {1920, 1080};
    const auto centro = [](const std::vector<TPTBtn>& pulsanti, CodicePulsante codice) {
        return std::ranges::find(pulsanti, codice, &TPTBtn::Codice)->Area.center();
    };
    // The result is true only for the press that leaves the section. Asking to leave just opens
    // the question, and staying closes it.
    EXPECT_FALSE(PremiPulsante(stato, centro(PulsantiBarra(stato), CodicePulsante::ChiediUscita)));
    EXPECT_TRUE(stato.VistaGPS.ChiedeUscita);
    EXPECT_FALSE(PremiPulsante(stato, centro(PulsantiUscita(stato.VistaGPS), CodicePulsante::Resta)));
    EXPECT_FALSE(stato.VistaGPS.ChiedeUscita);
    PremiPulsante(stato, centro(PulsantiBarra(stato), CodicePulsante::ChiediUscita));
    EXPECT_TRUE(PremiPulsante(stato, centro(PulsantiUscita(stato.VistaGPS), CodicePulsante::Esci)));
    // Those two are dealt with on the spot and not handed to the calculation thread, which might
    // be hanging.
    EXPECT_TRUE(std::ranges::none_of(stato.Premuti, [](CodicePulsante codice) {
        return codice == CodicePulsante::ChiediUscita || codice == CodicePulsante::Resta;
    }));
}

TEST_F(Registrazione, APointIsStoredWithTheGridOfItsFixAsTheJobsAndTheLastUsedBeforeTheSectionIsLeft)
{
    struct Caso {
        const char* Lavoro;
        std::string Posizione;
        FusoUTM Fuso;
    };
    const Caso casi[] = {{"SYDNEY", "3352.1280,S,15112.5580,E", {56, true}},
                         {"FIJI", "1648.0000,S,17959.9000,E", {60, true}},
                         {"EQUATORE", "0000.0600,N,02100.0000,E", {34, false}}};
    for (const Caso& caso : casi) {
        // The new job comes first and the section after it, since a section stores only in the job
        // it was opened on. The fixture's own section belongs to an earlier job, so each case
        // makes one.
        UsaNuovoLavoro(caso.Lavoro);
        SezioneCondivisa sezione{{}};
        TCalcoli calcoli{sezione};
        sezione.Modifica([&](StatoSezione& s) {
            AnalizzatoreGPS().Elabora(FraseGGA(caso.Posizione), s.StrumentoGPS, s.Coda, 0s);
            // Fix and press go in under one lock, so a single calculation step sees both.
            s.Premuti.push_back(CodicePulsante::RegistraPunto);
        });
        calcoli.Elabora(0s);
        EXPECT_EQ(NomiDeiPunti(), QStringList{"1"}) << caso.Lavoro;
        EXPECT_EQ(LeggiFusoLavoro(), caso.Fuso) << caso.Lavoro;
        EXPECT_TRUE(EmisferoNotoLavoro()) << caso.Lavoro;
        EXPECT_EQ(LeggiPosizioneLavoro().TipoCoordinate, "UTM") << caso.Lavoro;
        EXPECT_EQ(LeggiTipoImportLavoro(), "GPS") << caso.Lavoro;
        // The next new job takes it, as it would after the section was left.
        EXPECT_EQ(FusoPredefinito(), caso.Fuso) << caso.Lavoro;
    }
}

TEST_F(Registrazione, ThePathPassesPlantingAndPivotPointsBy)
{
    AggiungiPunti({{.Nome = "1", .Posizione = {500000, 5000000}},
                   {.Nome = "12", .Posizione = {500900, 5000900}, .Gruppo = GruppoPunto::SestoManuale},
                   {.Nome = "A99", .Posizione = {500010, 5000000}},
                   {.Nome = "3", .Descrizione = "Pivot 1", .Posizione = {500300, 5000000}},
                   {.Nome = "4", .Posizione = {500010, 5000010}}});
    const PercorsoGPS percorso = CaricaPuntiLavoroGPS();
    // The path runs from 1 through A99 to 4: 10 m east and 10 m north make 20, and the triangle
    // closed from there has 50 square metres. Point 12 is left out for its group and point 3 for
    // its description.
    EXPECT_EQ(percorso.LunghezzaPercorso(), 20);
    EXPECT_EQ(percorso.AreaPercorso(), 50);
    // The counter takes the highest number in the job, even of a point that is not on the path.
    // Otherwise the next point would be given a name already taken. A99 is no number.
    EXPECT_EQ(percorso.Contatore(), 12);
}

/// The whole section with its threads, and the receiver's end of a pseudo-terminal.
struct Sezione : ProvaLavoro {
    // The other end of a pseudo-terminal cannot be opened before it is unlocked.
    Sezione() { unlockpt(Ricevitore); }
    ~Sezione() override { close(Ricevitore); }

    void Avvia()
    {
        Gps.emplace(ImpostazioniGPS{.Porta = ptsname(Ricevitore), .Baud = VelocitaIniziale}, CorredoSchermo());
        Gps->Avvia();
        // The configuration in the queue shows that the threads are at work, before the test sends
        // anything.
        ASSERT_TRUE(Arriva([](const StatoSezione& stato) { return !stato.Coda.InAttesa().isEmpty(); }));
    }

    void Invia(const std::string& byte) const
    {
        // A short write would cut a sentence and look like a loss in the section.
        ASSERT_EQ(write(Ricevitore, byte.data(), byte.size()), std::ssize(byte));
    }

    bool Arriva(const std::function<bool(const StatoSezione&)>& condizione)
    {
        // The condition runs inside Usa, on the shared state itself, so it should be brief.
        return Diventa([&] { return Gps->Stato().Usa(condizione); });
    }

    // O_NOCTTY keeps the terminal from becoming the controlling one of the test process.
    int Ricevitore = posix_openpt(O_RDWR | O_NOCTTY);
    std::optional<SezioneGPS> Gps;
};

TEST_F(Sezione, RecordsInTheZoneOfTheJobAndOutlivesTheReceiver)
{
    // 9° E is the centre of zone 32, with an easting near 500,000. In the job's zone 33 it lies 6
    // degrees west of the centre, at about 31,000, which the bound of 100,000 below tells apart.
    AggiungiPunti({{.Nome = "7", .Posizione = {31000, 5056000}}});
    ASSERT_TRUE(ScriviPosizioneLavoro({.Zona = 33}));
    Avvia();
    Gps->Stato().Modifica(
        [](StatoSezione& stato) { PremiPulsante(stato, PulsantiBarra(stato).front().Area.center()); });
    Invia(FixA(0, 0));
    Fotogramma fotogramma;
    ASSERT_TRUE(Diventa([&] { return Gps->RitiraFotogramma(fotogramma) && fotogramma.Testo.contains("2 Pt"); }));
    EXPECT_EQ(NomiDeiPunti().join(' '), "7 8");
    EXPECT_LT(PuntiDelLavoro().Leggi(1)->Posizione.X, 100'000);

    // Closing this end is like pulling the receiver out. The member becomes -1 so that the
    // destructor does not close a number that some other file may have been given since.
    close(std::exchange(Ricevitore, -1));
    EXPECT_TRUE(Arriva([](const StatoSezione& stato) {
        return stato.VistaGPS.Messaggio.startsWith("Nessun dato su porta /dev/pts/");
    }));
    // Gives the threads time to run without their port before the section is closed.
    std::this_thread::sleep_for(300ms);
    Gps->Chiudi();
    EXPECT_EQ(LeggiFusoLavoro().Zona, 33);
    EXPECT_EQ(LeggiTipoImportLavoro(), "GPS");
}

TEST_F(Sezione, AJobSouthOfTheEquatorKeepsItsHemisphere)
{
    AggiungiPunti({{.Nome = "7", .Posizione = {500000, 9999000}}});
    ASSERT_TRUE(ScriviPosizioneLavoro({.Zona = 34, .Sud = true}));
    Avvia();
    Gps->Stato().Modifica(
        [](StatoSezione& stato) { PremiPulsante(stato, PulsantiBarra(stato).front().Area.center()); });
    Invia(FraseGGA("0000.0600,N,02100.0000,E")); // 111 m north of the equator
    Fotogramma fotogramma;
    ASSERT_TRUE(Diventa([&] { return Gps->RitiraFotogramma(fotogramma) && fotogramma.Testo.contains("2 Pt"); }));
    // 0.06 minutes north of the equator is 110.6 m, added to 10,000,000 because the job stays in
    // the southern grid.
    EXPECT_NEAR(PuntiDelLavoro().Leggi(1)->Posizione.Y, 10'000'110.6, 0.1);
    Gps->Chiudi();
    EXPECT_EQ(LeggiFusoLavoro(), (FusoUTM{34, true}));
}

TEST_F(Sezione, LosesNoSentenceOfABurst)
{
    Avvia();
    // Each reply asks for positions, which wait once behind the configuration however often it is asked.
    for (int i = 0; i < 500; ++i)
        Invia(FixA(0, i) + Format("<VERSION COM1 0\r\n<   GPSCARD \"L12\" \"SN%d\"\r\n", i).toStdString());
    EXPECT_TRUE(Arriva([](const StatoSezione& stato) {
        // The serial number of the last reply shows that the burst was read to its end.
        return stato.StrumentoGPS.Identita.NumeroSerie == u"SN499" &&
               stato.Coda.InAttesa().count(ComandoPosizioni()) == 1;
    }));
}

TEST_F(Sezione, LeavingWithoutAFixKeepsTheZones)
{
    ASSERT_TRUE(ScriviPosizioneLavoro({.Zona = 33}));
    // Different from the job's 33, so a zone copied from one place to the other would be noticed.
    IniProgramma().ScriviIntero("General", "DefaultUTMZone", 31);
    Avvia();
    Gps->Chiudi();
    EXPECT_EQ(LeggiFusoLavoro().Zona, 33);
    EXPECT_EQ(IniProgramma().LeggiIntero("General", "DefaultUTMZone"), 31);
}

/// Workers whose turns store the number of their thread, which hang where a test wants them to.
struct Lavoratori : testing::Test {
    using Blocco = std::function<void(int generazione, int turno)>;

    /// `prima` runs at the top of each turn, `dentro` inside its store.
    Lavoratore::Opera Opera(Blocco prima, Blocco dentro = {})
    {
        // Called once for each thread, the first and each replacement. The generation it counts
        // here is how the tests tell the threads apart.
        return [=, this]() -> Lavoratore::Turno {
            const int generazione = ++Generazioni;
            // The turn owns this pointer and the fixture keeps only a weak one, so the weak one
            // expires when the thread's work is destroyed.
            auto vivo = std::make_shared<int>(generazione);
            Vivi.push_back(vivo);
            // The count is held by pointer because the lambda may not change its own captures;
            // copies of the lambda would share it too.
            return [=, this, turno = std::make_shared<int>(0)](const Lavoratore::Mandato& mandato) {
                prima(generazione, ++*turno);
                const bool scritto = mandato.Esegui([&] {
                    // Runs before the mutex is taken, so a store made to hang here does not block
                    // the test from reading the lists.
                    if (dentro)
                        dentro(generazione, *turno);
                    const std::lock_guard guardia(Serratura);
                    Scritti.push_back(*vivo);
                });
                // A store may be refused only to a thread that was asked to stop.
                if (!scritto && !mandato.Arresto().stop_requested())
                    ADD_FAILURE() << "refused with its leave";
                if (!scritto) {
                    const std::lock_guard guardia(Serratura);
                    Rifiutati.push_back(generazione);
                }
                // About fifty turns a second, cut short when a stop is asked for.
                Pausa(20ms, mandato.Arresto());
            };
        };
    }

    bool HaScritto(int generazione)
    {
        return Diventa([&] {
            const std::lock_guard guardia(Serratura);
            return std::ranges::count(Scritti, generazione) > 0;
        });
    }

    bool Rifiutato(int generazione)
    {
        return Diventa([&] {
            const std::lock_guard guardia(Serratura);
            return std::ranges::count(Rifiutati, generazione) > 0;
        });
    }

    /// Its first thread hangs in a turn past its first second, when it has counted its turns, until `Libero`.
    Lavoratore::Opera PrimoBloccato()
    {
        return Opera([this](int generazione, int turno) {
            // Eighty turns of at least 20 ms take 1.6 s, so a full second has been counted before
            // the thread hangs.
            if (generazione == 1 && turno == 80) {
                Bloccato.count_down();
                Libero.wait();
            }
        });
    }

    /// Starts it until its thread hangs, whose turns the status line no longer counts.
    void AvviaFinoAlBlocco(Lavoratore& lavoratore, bool sostituisci)
    {
        lavoratore.Avvia();
        Bloccato.wait();
        ASSERT_GT(lavoratore.TurniAlSecondo(), 0);
        // The watchdog is told a time 3 s ahead, so the test need not wait for the silence to
        // last.
        lavoratore.Sorveglia(TickAttuale() + 3s, sostituisci);
        EXPECT_EQ(lavoratore.TurniAlSecondo(), 0) << "the status line shows the turns of a thread that hangs";
    }

    /// The threads left behind use this fixture: none may outlive it.
    ~Lavoratori() override
    {
        // A latch must not be counted below zero, so it is released only if it is still closed.
        if (!Libero.try_wait())
            Libero.count_down(); // a test that failed before letting its thread go
        EXPECT_TRUE(Diventa([&] { return std::ranges::all_of(Vivi, &std::weak_ptr<int>::expired); }));
    }

    std::latch Bloccato{1}, Libero{1};
    std::atomic<int> Generazioni = 0;
    std::vector<std::weak_ptr<int>> Vivi; ///< Of each thread's work: gone when its thread has ended.
    std::mutex Serratura;
    std::vector<int> Scritti;   ///< The thread of each store.
    std::vector<int> Rifiutati; ///< The threads whose store was refused.
};

TEST_F(Lavoratori, AHungThreadIsReplacedOnceItEndsAndNeverAwaited)
{
    Lavoratore lavoratore(PrimoBloccato());
    AvviaFinoAlBlocco(lavoratore, true);
    lavoratore.Sorveglia(TickAttuale() + 11s);
    // The thread has been silent long enough, but it still runs, so it is not replaced yet, and
    // the call returns without waiting for it.
    EXPECT_EQ(lavoratore.Riavvii(), 0);
    Libero.count_down();
    EXPECT_TRUE(Diventa([&] {
        // Once the thread has ended, a later round of the watchdog starts the next one.
        lavoratore.Sorveglia(TickAttuale());
        return lavoratore.Riavvii() == 1;
    }));
    EXPECT_TRUE(HaScritto(2));
}

TEST_F(Lavoratori, WithoutReplacingAHungThreadGoesOnHangingAndShowsNoTurns)
{
    Lavoratore lavoratore(PrimoBloccato());
    AvviaFinoAlBlocco(lavoratore, false);
    // However long the silence lasts, with replacement off there is neither a restart nor a
    // blocked state to report.
    lavoratore.Sorveglia(TickAttuale() + 30s, false);
    lavoratore.Sorveglia(TickAttuale() + 40s, false);
    EXPECT_EQ(lavoratore.Riavvii(), 0);
    EXPECT_FALSE(lavoratore.Bloccato());
    Libero.count_down();
    EXPECT_TRUE(HaScritto(1)) << "the thread that was kept lost its leave";
    EXPECT_EQ(Generazioni, 1);
}

TEST(AvvisoBlocco, TheHungCalculationIsShownAgainOnceAMessageThatCameMeanwhileHasRunItsTime)
{
    const QString testo = "Il calcolo non risponde: nessun punto viene registrato";
    StatoSezione stato;
    // The third argument is true at the calls where the hang begins or ends, and false while it
    // merely goes on.
    AvvisaCalcoloBloccato(stato, true, true, TickAttuale());
    ASSERT_EQ(stato.VistaGPS.Messaggio, testo);

    // A silent port says so for its ten seconds, and the calculation still hangs.
    stato.SegnalaGuasto("Nessun dato su porta /dev/ttyUSB0");
    AvvisaCalcoloBloccato(stato, true, false, TickAttuale());
    EXPECT_EQ(stato.VistaGPS.Messaggio, "Nessun dato su porta /dev/ttyUSB0") << "the port's message cut short";
    // The other message has run out, so the hang is announced again although nothing has changed
    // since.
    AvvisaCalcoloBloccato(stato, true, false, TickAttuale() + 11s);
    EXPECT_EQ(stato.VistaGPS.Messaggio, testo) << "the hang is no longer shown while it lasts";
    // Unlike the port's message this one has no time limit; an hour later it is still up.
    EXPECT_TRUE(stato.VistaGPS.TempiMessaggio.InCorso(TickAttuale() + 3600s));

    AvvisaCalcoloBloccato(stato, false, true, TickAttuale());
    EXPECT_FALSE(stato.VistaGPS.TempiMessaggio.InCorso(TickAttuale()));
}

TEST_F(Lavoratori, AThreadThatNeverEndsIsLeftBehindAndStoresNothingWhenItWakes)
{
    // These are locals that the threads refer to. Each thread left behind must therefore be past
    // its latch before the test ends, which the waits for a refused store make sure of.
    std::latch primoFermo(1), primoLibero(1), secondoFermo(1), secondoLibero(1);
    Lavoratore lavoratore(Opera([&](int generazione, int turno) {
        if (generazione == 1) {
            primoFermo.count_down();
            primoLibero.wait(); // deaf to the stop request
        } else if (generazione == 2 && turno == 3) {
            secondoFermo.count_down();
            secondoLibero.wait();
        }
    }));
    lavoratore.Avvia();
    primoFermo.wait();
    Tick ora = TickAttuale() + 11s;
    lavoratore.Sorveglia(ora);
    EXPECT_EQ(lavoratore.Riavvii(), 0); // it is given a moment to end
    // A second later the first thread still has not ended, so it is left to itself and its
    // replacement starts.
    lavoratore.Sorveglia(ora += 1s);
    EXPECT_EQ(lavoratore.Riavvii(), 1);
    ASSERT_TRUE(HaScritto(2));

    // The second hangs too while the first still runs: it is not replaced, and says so.
    secondoFermo.wait();
    // Only one thread may be left behind at a time. Without that limit each hang would add another
    // one that never ends.
    lavoratore.Sorveglia(ora += 11s);
    lavoratore.Sorveglia(ora += 5s);
    EXPECT_EQ(lavoratore.Riavvii(), 1);
    EXPECT_TRUE(lavoratore.Bloccato());

    // Once the first has woken and ended, storing nothing, the second is left behind.
    primoLibero.count_down();
    EXPECT_TRUE(Rifiutato(1));
    EXPECT_TRUE(Diventa([&] {
        lavoratore.Sorveglia(ora);
        return lavoratore.Riavvii() == 2;
    }));
    EXPECT_FALSE(lavoratore.Bloccato());
    EXPECT_TRUE(HaScritto(3));
    secondoLibero.count_down();
    EXPECT_TRUE(Rifiutato(2));

    EXPECT_TRUE(lavoratore.Ferma());
    const std::lock_guard guardia(Serratura);
    // It hung at the top of its first turn and had lost its leave when it woke, so it never
    // stored.
    EXPECT_EQ(std::ranges::count(Scritti, 1), 0);
    // Each store of the second came before the third began.
    EXPECT_TRUE(std::ranges::is_sorted(Scritti));
}

TEST_F(Lavoratori, StoppingWaitsForAStoreInProgressAndSaysWhenItDidNotEnd)
{
    std::latch dentro(1), libero(1);
    auto lavoratore = std::make_optional<Lavoratore>(Opera([](int, int) {},
                                                           [&](int, int turno) {
                                                               if (turno == 2) {
                                                                   // The second store is the one that hangs, so the
                                                                   // first has already been written by then.
                                                                   dentro.count_down();
                                                                   libero.wait();
                                                               }
                                                           }));
    lavoratore->Avvia();
    dentro.wait();
    // The wait is bounded, and false says that the store was still going on.
    EXPECT_FALSE(lavoratore->Ferma(100ms));
    // What the thread left behind uses outlives its worker.
    lavoratore.reset();
    // The thread holds its own share of the work, which stays valid although the worker is gone.
    EXPECT_FALSE(Vivi.front().expired());
    libero.count_down();
    EXPECT_TRUE(Diventa([&] { return Vivi.front().expired(); }));
    const std::lock_guard guardia(Serratura);
    EXPECT_EQ(Scritti, (std::vector{1, 1})); // the store it had begun, and no other
}

TEST_F(Lavoratori, AStoreThatHangsEndsBeforeAnyOtherBeginsOfItsReplacementOrOfALaterSection)
{
    std::latch dentro(1), libero(1);
    // The door through which stores pass, shared by both workers so that one from a later section
    // also waits for a store left hanging. As a shared pointer it outlives the first worker.
    const auto porta = std::make_shared<std::timed_mutex>();
    auto primo = std::make_optional<Lavoratore>(Opera([](int, int) {},
                                                      [&](int generazione, int turno) {
                                                          if (generazione == 1 && turno == 2) {
                                                              dentro.count_down();
                                                              libero.wait();
                                                          }
                                                      }),
                                                porta);
    primo->Avvia();
    dentro.wait();
    Tick ora = TickAttuale() + 11s;
    primo->Sorveglia(ora);
    primo->Sorveglia(ora += 1s);
    // A replacement is started although the store still hangs, but it cannot store while the door
    // is held.
    ASSERT_EQ(primo->Riavvii(), 1);
    // The section is left with the store still hanging, and opened again.
    EXPECT_FALSE(primo->Ferma(100ms));
    primo.reset();
    // The fixture goes on counting, so this worker's thread is generation 3.
    Lavoratore secondo(Opera([](int, int) {}), porta);
    const Tick avvio = TickAttuale();
    secondo.Avvia();
    EXPECT_LT(TickAttuale() - avvio, 1s) << "the start waits for the store";
    std::this_thread::sleep_for(300ms);
    {
        const std::lock_guard guardia(Serratura);
        // Only the first store of generation 1 is there. Neither the replacement nor the new
        // section has written beside the one that hangs.
        EXPECT_EQ(Scritti, std::vector{1}) << "a store beside the one that hangs";
    }
    libero.count_down();
    EXPECT_TRUE(HaScritto(3));
    EXPECT_TRUE(secondo.Ferma());
    const std::lock_guard guardia(Serratura);
    EXPECT_EQ(std::ranges::count(Scritti, 1), 2);
    // The replacement had been stopped before the door opened, so its waiting store was dropped
    // and not made late.
    EXPECT_EQ(std::ranges::count(Scritti, 2), 0);
}

TEST(VistaGPS, TheGridStepFollowsTheWindow)
{
    // The area is 1000 pixels wide, so the scale makes the window as many metres wide as the first
    // number. The steps divide it into between 10 and 19 parts: 2000 m by 200 m is 10, 15 m by 80
    // cm is 18.75. The label changes its unit below a metre and from a kilometre up.
    for (const auto& [larghezza, etichetta] : {std::pair{2000.0, "Griglia 200 m"},
                                               {30.0, "Griglia 2 m"},
                                               {15.0, "Griglia 80 cm"},
                                               {0.17, "Griglia 1.000 cm"},
                                               {3e4, "Griglia 2 km"}})
        EXPECT_EQ(EtichettaGriglia(TParamGraf{.Area = {0, 0, 1000, 500}, .Scala = larghezza / 1000}.PassoGriglia()),
                  etichetta);
}

} // namespace
} // namespace korvine
