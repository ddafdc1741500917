#include "farm/server/SessioneTelecontrollo.h"
#include "platform/CodificaStringa.h"
#include "platform/File.h"
#include "platform/Percorsi.h"
#include "support/ProvaDisegno.h"
#include "support/ServerFtp.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <sys/resource.h>

namespace korvine {
namespace {

QByteArray FunzioneF()
{
    QByteArray testo = "{\n    \"MacchinaAttiva\" : 1,\n    \"OreSostOlio\" : 500,\n    \"OreSostFiltro\" : 400,\n"
                       "    \"ResetAllarmi\" : 0";
    for (int i = 1; i <= 8; ++i)
        for (const char* chiave : {"MinTemp", "MaxTemp", "MinAmp", "MaxAmp"})
            testo += QString(",\n    \"%1%2\" : %3.50").arg(chiave).arg(i).arg(i * 10).toUtf8();
    return testo + "\n}\n";
}

/// A JPEG of 200 bytes whose frame declares a picture of that size.
QByteArray JpegEnorme(quint16 lato)
{
    QByteArray dati("\xFF\xD8\xFF\xDB\x00\x43\x00", 7);
    dati += QByteArray(64, '\x01');
    const char alto = char(lato >> 8), basso = char(lato & 0xFF);
    dati += QByteArray("\xFF\xC0\x00\x0B\x08", 5) + alto + basso + alto + basso + QByteArray("\x01\x01\x11\x00", 4);
    dati += QByteArray("\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00", 10);
    dati += QByteArray(200 - 2 - dati.size(), '\x00');
    return dati + "\xFF\xD9";
}

/// The peak of this process's resident memory, in bytes.
qint64 PiccoMemoria()
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return qint64(uso.ru_maxrss) * 1024;
}

/// A machine folder on a real server, and a session whose local copies go to a folder of their own.
class Telecontrollo : public ProvaDisegno {
protected:
    Telecontrollo()
    {
        Metti("pw77", "abc12x");
        sessione.CartellaLocale = locale.Percorso();
        sessione.Apri();
    }

    ~Telecontrollo() override { filo.reset(); }

    /// A machine folder whose info.json names the user.
    void Metti(const QString& cartella, const QString& utente)
    {
        const QString radice = "users/" + cartella + '/';
        Server.Scrivi(
            radice + "Blocco 1/info.json",
            "{\n  \"codUtente\" : \"" + utente.toUtf8() +
                "\",\n  \"nomeMacchina\" : \"Trattore 7\",\n  \"timeout\" : 500,\n  \"utente\" : \"T7\"\n}\n");
        Server.Scrivi(radice + "Blocco 1/position.json", "{\n  \"lat\" : 0.7853981634,\n  \"lon\" : 0.1745329252\n}\n");
        Server.Scrivi(radice + "Blocco 1/image.jpg", "not a picture");
        Server.Scrivi(radice + "Blocco 2/funzioneC.json", "{\n  \"areaTot\" : \"12.5 ha\"\n}\n");
        Server.Scrivi(radice + "Blocco 2/funzioneD.json", "{\n  \"oreOn\" : 12.50\n}\n");
        Server.Scrivi(radice + "Blocco 3/extra.json", "{\n  \"temps\" : [25, 40]\n}\n");
        Server.Scrivi(radice + "funzioneF.json", FunzioneF());
    }

    void Avvia() { filo = std::make_unique<CThrServer>(sessione.Parametri(impostazioni), sessione.Stato); }

    /// Waits for the thread until the condition on the state holds.
    bool Attendi(const std::function<bool(const StatoScarico&)>& condizione)
    {
        QElapsedTimer orologio;
        orologio.start();
        while (!sessione.Stato.Usa(condizione))
            if (orologio.elapsed() > 20000)
                return false;
            else
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return true;
    }

    bool AttendiCicli(int cicli)
    {
        const int partenza = sessione.Stato.Usa([](const StatoScarico& s) { return s.Cicli; });
        return Attendi([&](const StatoScarico& s) { return s.Cicli >= partenza + cicli; });
    }

    QString ChiaviCambiate() const
    {
        return EseguiPython(R"(
import json, sys
new, old = json.load(open(sys.argv[1])), json.load(open(sys.argv[2]))
assert len(new) == 36, len(new)
print(' '.join(sorted(key for key in new if new[key] != old[key])))
)",
                            {Server.Percorso("users/pw77/funzioneF.json"), locale.Scrivi("origine.json", FunzioneF())});
    }

    ServerFtp Server;
    CartellaDiProva locale;
    ImpostazioniTelecontrollo impostazioni{.Server = Server.Profilo(), .Layout = {.CartellaUtenti = "/users/"}};
    SessioneTelecontrollo sessione;
    std::unique_ptr<CThrServer> filo;
};

TEST_F(Telecontrollo, WatchesTheMachineAndSendsOnlyWhatChanged)
{
    ASSERT_TRUE(sessione.Accedi(impostazioni, "abc12x", "pw77"));
    EXPECT_EQ(sessione.UtenteTelecontrollo, "abc12X");
    EXPECT_EQ(sessione.CartellaUtente, "/users/pw77/");
    sessione.Vista = VistaTelecontrollo::VistaPosizione;
    const Aggiornamento primo = sessione.Aggiorna();
    EXPECT_EQ(primo.Info->NomeMacchina, "Trattore 7");
    EXPECT_FALSE(primo.Completo); // no position yet

    // A change before the settings are read waits for them; the user's value wins over the machine's. Nothing else
    // is known meanwhile, so nothing can be shown or turned.
    EXPECT_EQ(sessione.Valore(Impostazione::MacchinaAttiva), std::nullopt);
    sessione.Cambia(Impostazione::OreSostOlio, 250);
    Avvia();
    ASSERT_TRUE(AttendiCicli(1));
    EXPECT_EQ(sessione.Stato.Usa([](const StatoScarico& s) { return s.Registro; }).section(": ", 1, 1),
              "Image; Info; Pos; C; D; Extra; F;  Fine");
    EXPECT_EQ(ChiaviCambiate(), "");
    // The change cuts the thread's pause short, so a second cycle may be replacing a file as the window reads: a
    // file busy now is shown by the window's next refresh.
    Aggiornamento secondo = sessione.Aggiorna();
    for (int volta = 0; volta < 200 && !(secondo.Immagine && secondo.Dati.Righe.size() == 2); ++volta) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(20);
        secondo = sessione.Aggiorna();
    }
    EXPECT_EQ(secondo.Dati.Righe, QStringList({"Latitudine: 45.000000", "Longitudine: 10.000000"}));
    EXPECT_TRUE(secondo.Immagine && secondo.Immagine->isNull());
    EXPECT_EQ(sessione.Valore(Impostazione::OreSostFiltro), 400);
    EXPECT_EQ(sessione.Valore(Impostazione::OreSostOlio), 250);
    ASSERT_TRUE(Attendi([](const StatoScarico& s) { return !s.InvioFunzioneF && s.Registro.contains("InvioF;"); }));
    EXPECT_EQ(ChiaviCambiate(), "OreSostOlio");

    sessione.Cambia(Impostazione::MacchinaAttiva, 1 - *sessione.Valore(Impostazione::MacchinaAttiva));
    ASSERT_TRUE(Attendi([](const StatoScarico& s) { return !s.InvioFunzioneF; }) && AttendiCicli(1));
    EXPECT_EQ(ChiaviCambiate(), "MacchinaAttiva OreSostOlio");
    filo.reset();

    EXPECT_EQ(sessione.Accedi(impostazioni, "abc12x", "pw78").Motivo().isEmpty(), false);
    EXPECT_EQ(sessione.CartellaUtente, "/users/pw77/");
}

// Another maker's file on the server: tabs and CRLF, three decimals, keys the program does not know. A change made
// in the window comes back to the server with every other byte as it went.
TEST_F(Telecontrollo, AChangeSentToTheServerLeavesEveryOtherByteOfTheMachinesFile)
{
    const QByteArray macchina = "{\r\n\t\"Firmware\": \"3.0; rev \\\"c\\\"\",\r\n\t\"MacchinaAttiva\": 1,\r\n\t"
                                "\"OreSostOlio\":500 ,\r\n\t\"OreSostFiltro\": 400,\r\n\t\"MinTemp1\": -10.125,\r\n\t"
                                "\"MaxTemp1\": 91.005,\r\n\t\"Seriale\": \"ÅB-07\",\r\n\t\"Soglie\": [1, 2]\r\n}";
    Server.Scrivi("users/pw77/funzioneF.json", macchina);
    ASSERT_TRUE(sessione.Accedi(impostazioni, "abc12x", "pw77"));
    Avvia();
    ASSERT_TRUE(AttendiCicli(1));
    sessione.LeggiImpostazioniArrivate();
    ASSERT_EQ(sessione.Valore(Impostazione::OreSostOlio), 500);
    sessione.Cambia(Impostazione::OreSostFiltro, 275);
    ASSERT_TRUE(Attendi([](const StatoScarico& s) { return !s.InvioFunzioneF && s.Registro.contains("InvioF;"); }));
    filo.reset();
    QByteArray atteso = macchina;
    atteso.replace("\"OreSostFiltro\": 400", "\"OreSostFiltro\": 275");
    EXPECT_EQ(Server.Leggi("users/pw77/funzioneF.json"), atteso);
}

TEST_F(Telecontrollo, BelievesOnlyAFileOfThisLogin)
{
    Metti("abc12X", "abc12x");
    Metti("zz", "qq1");
    Server.Scrivi("users/xy/Blocco 1/info.json", "{\n  \"codUtente\" : \"other\",\n  \"ID\" : \"abc12x\"\n}\n");
    ASSERT_TRUE(sessione.Accedi(impostazioni, "abc12x", "pw77"));
    // The access code names no folder: the user code's own folder is tried; the old local copy counts for nothing.
    EXPECT_TRUE(sessione.Accedi(impostazioni, "abc12x", "nessuna"));
    EXPECT_EQ(sessione.CartellaUtente, "/users/abc12X/");
    EXPECT_FALSE(sessione.Accedi(impostazioni, "qq9", "nessuna"));
    EXPECT_FALSE(EsisteFile(sessione.FileLocale(FileMacchina::Info)));
    EXPECT_EQ(sessione.Accedi(impostazioni, "abc12x", "zz").Motivo(), "Codice utente non valido.");
    EXPECT_TRUE(sessione.Accedi(impostazioni, "abc12x", "xy")); // by "ID"
    for (const char* codice : {"../pw77", "a/b", "..", "pw77\t"})
        EXPECT_EQ(sessione.Accedi(impostazioni, "abc12x", codice).Motivo(), "Codice di accesso non valido.") << codice;
    EXPECT_EQ(sessione.CartellaUtente, "/users/xy/");
}

TEST_F(Telecontrollo, APendingSendGoesOnlyToItsOwnMachine)
{
    Metti("pw88", "abc12x");
    ASSERT_TRUE(sessione.Accedi(impostazioni, "abc12x", "pw77"));
    Avvia();
    ASSERT_TRUE(Attendi([](const StatoScarico& s) { return s.FunzioneFArrivata; }));
    filo.reset();
    sessione.Aggiorna();
    sessione.Cambia(Impostazione::MacchinaAttiva, 0); // the window closes before it goes up

    // Back to the same machine: it goes up before the settings are fetched again.
    ASSERT_TRUE(sessione.Accedi(impostazioni, "abc12x", "pw77"));
    EXPECT_EQ(ScaricaDatiServer(sessione.Parametri(impostazioni), sessione.Stato).section(": ", 1, 1),
              "Image; Info; Pos; C; D; Extra; InvioF;  Fine");
    EXPECT_EQ(ChiaviCambiate(), "MacchinaAttiva");

    // Logging in to another machine finds the change first, and leaves it whole until the user lets it go.
    sessione.Cambia(Impostazione::OreSostFiltro, 9);
    const Risultato<EsitoAccesso> altra = sessione.Collega(impostazioni, "abc12x", "pw88");
    ASSERT_TRUE(altra);
    EXPECT_TRUE(sessione.PerderebbeModifica(*altra));
    EXPECT_FALSE(sessione.PerderebbeModifica({.CartellaUtente = sessione.CartellaUtente}));
    EXPECT_EQ(sessione.Valore(Impostazione::OreSostFiltro), 9);
    EXPECT_NE(sessione.Invio(), StatoInvio::Nessuno);
    ASSERT_TRUE(sessione.Accedi(impostazioni, "abc12x", "pw88"));
    EXPECT_FALSE(EsisteFile(sessione.FileLocale(FileMacchina::FunzioneF)));
    EXPECT_EQ(sessione.Valore(Impostazione::OreSostFiltro), std::nullopt);
    EXPECT_EQ(ScaricaDatiServer(sessione.Parametri(impostazioni), sessione.Stato).section(": ", 1, 1),
              "Image; Info; Pos; C; D; Extra; F;  Fine");
    EXPECT_EQ(Server.Leggi("users/pw88/funzioneF.json"), FunzioneF());
}

TEST_F(Telecontrollo, ASettingsFetchThatStallsIsNamedAsAStallNotAsAMissingFile)
{
    // The server never sends that file, so any patience ends in a stall; it is kept short only for the fetch that
    // meets one, and long enough there that every answer before it comes in time on a busy machine.
    const std::chrono::seconds solita = impostazioni.Server.Pazienza;
    Server.Scrivi("users/pw77/funzioneF_FERMA.json", FunzioneF());
    for (const auto& [file, atteso, parola] :
         {std::tuple{"funzioneF_FERMA.json", StatoInvio::ScaricoNonRiuscito, "si è fermato"},
          {"assente.json", StatoInvio::SenzaImpostazioni, "non ha ancora un file di impostazioni"},
          {"funzioneF.json", StatoInvio::Pronto, ""}}) {
        impostazioni.Layout.FileFunzioneF = file;
        impostazioni.Server.Pazienza = solita;
        ASSERT_TRUE(sessione.Accedi(impostazioni, "abc12x", "pw77")) << file;
        if (QString(file).contains("FERMA"))
            impostazioni.Server.Pazienza = std::chrono::seconds(3);
        std::ignore = ScaricaDatiServer(sessione.Parametri(impostazioni), sessione.Stato);
        sessione.LeggiImpostazioniArrivate();
        sessione.Cambia(Impostazione::OreSostOlio, 7);
        EXPECT_EQ(sessione.Invio(), atteso) << file;
        EXPECT_TRUE(sessione.TestoInvio().contains(QString::fromUtf8(parola))) << sessione.TestoInvio().toStdString();
        sessione.Stato.Modifica([](StatoScarico& s) { s.InvioFunzioneF = false; });
    }
}

TEST_F(Telecontrollo, AServerThatFailsLeavesNoCopies)
{
    // The server stops half-way through every file of this folder.
    Metti("TRONCO", "abc12x");
    Server.Scrivi("users/TRONCO/Blocco 1/info.json", QByteArray(4000, ' ') + "\"codUtente\" : \"abc12x\"\n");
    EXPECT_FALSE(sessione.Accedi(impostazioni, "abc12x", "TRONCO"));
    sessione.CartellaUtente = "/users/TRONCO/";
    EXPECT_EQ(ScaricaDatiServer(sessione.Parametri(impostazioni), sessione.Stato).section(": ", 1, 1), " Fine");
    for (int i = 0; i < NumeroFileMacchina; ++i)
        EXPECT_FALSE(EsisteFile(sessione.FileLocale(FileMacchina{i}))) << i;

    // A send that fails is asked for again.
    ASSERT_TRUE(ScriviFile(sessione.FileLocale(FileMacchina::FunzioneF), FunzioneF()));
    sessione.Stato.Modifica([](StatoScarico& s) { s.InvioFunzioneF = s.ImpostazioniLette = true; });
    impostazioni.Server.Porta = 1; // nobody listens
    EXPECT_EQ(ScaricaDatiServer(sessione.Parametri(impostazioni), sessione.Stato).section(": ", 1, 1), " Fine");
    EXPECT_TRUE(sessione.Stato.Usa([](const StatoScarico& s) { return s.InvioFunzioneF; }));
    // And said with its reason, in the program's words.
    EXPECT_EQ(sessione.Invio(), StatoInvio::NonRiuscito);
    EXPECT_TRUE(sessione.TestoInvio().contains("non riuscito (Operazione non riuscita sul server 127.0.0.1 (il server "
                                               "non accetta il collegamento)): nuovo tentativo"))
        << sessione.TestoInvio().toStdString();
}

TEST_F(Telecontrollo, AClosingWindowFetchesNothingMoreButStillSendsItsChange)
{
    ASSERT_TRUE(sessione.Accedi(impostazioni, "abc12x", "pw77"));
    ASSERT_TRUE(ScriviFile(sessione.FileLocale(FileMacchina::FunzioneF), FunzioneF().replace(": 1,", ": 0,")));
    sessione.Stato.Modifica([](StatoScarico& s) { s.InvioFunzioneF = s.ImpostazioniLette = true; });
    std::stop_source chiusura;
    chiusura.request_stop();
    EXPECT_EQ(
        ScaricaDatiServer(sessione.Parametri(impostazioni), sessione.Stato, chiusura.get_token()).section(": ", 1, 1),
        "InvioF;  Fine");
    EXPECT_EQ(ChiaviCambiate(), "MacchinaAttiva");
    EXPECT_TRUE(sessione.Stato.Usa([](const StatoScarico& s) { return s.RichiestaFunzioneF; }));
}

TEST_F(Telecontrollo, TheThreadEndsWithoutWaitingForItsPause)
{
    sessione.Stato.Modifica([](StatoScarico& s) { s.SenzaCollegamento = true; });
    Avvia();
    QElapsedTimer orologio;
    orologio.start();
    filo->Ferma();
    while (!filo->Finito() && orologio.elapsed() < 5000)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(filo->Finito());
    EXPECT_LT(orologio.elapsed(), 2000);
    EXPECT_EQ(sessione.Stato.Usa([](const StatoScarico& s) { return s.Cicli; }), 0);
}

TEST_F(Telecontrollo, RemembersUsersButNotTheirCodes)
{
    const QString file = cartella.Percorso("credenziali.txt");
    ASSERT_TRUE(ScriviRighe(file, {CodificaStringa("old1;segreto", ModoCodifica::Codifica)}));
    ElencoCredenziali elenco = ElencoCredenziali::Carica(file);
    EXPECT_EQ(elenco.Utenti(), QStringList{"old1"});
    ASSERT_TRUE(elenco.Ricorda("abc12X", "pw77"));
    ASSERT_TRUE(elenco.Ricorda("old1", "altro"));
    QStringList chiare;
    const QStringList righe = *LeggiRighe(file);
    for (const QString& riga : righe)
        chiare << CodificaStringa(riga, ModoCodifica::Decodifica);
    // Without a keychain the code that the older list held stays in it.
    EXPECT_EQ(chiare, QStringList({"old1;segreto", "abc12X"}));

    // One that the scrambled list cannot hold is said, and not remembered as another.
    EXPECT_EQ(elenco.Ricorda("Ōla", "pw").Motivo(), "L'utente Ōla ha lettere che l'elenco degli accessi non può "
                                                    "tenere (Windows-1252): non viene ricordato");
    // Nor one whose ";" would make the rest of it a code when the list is read again.
    EXPECT_EQ(elenco.Ricorda("rossi;mario", "pw").Motivo(), "L'utente rossi;mario ha un ; o un carattere che l'elenco "
                                                            "degli accessi non può tenere: non viene ricordato");
    EXPECT_EQ(*LeggiRighe(file), righe);
}

TEST_F(Telecontrollo, AnAccessCodeLeavesTheListOnlyOnceTheKeychainHoldsIt)
{
    const QString file = cartella.Percorso("credenziali.txt");
    const QStringList righe{CodificaStringa("MARIO;123456789", ModoCodifica::Codifica),
                            CodificaStringa("LUCA", ModoCodifica::Codifica),
                            CodificaStringa("ANNA;555", ModoCodifica::Codifica)};
    ASSERT_TRUE(ScriviRighe(file, righe));
    const QByteArray prima = cartella.Leggi("credenziali.txt");

    // No keychain at all: the file is left byte for byte, the codes still fill the field, and the user is told.
    const ElencoCredenziali senza = ElencoCredenziali::Carica(file);
    EXPECT_EQ(cartella.Leggi("credenziali.txt"), prima);
    EXPECT_EQ(senza.Utenti(), QStringList({"MARIO", "LUCA", "ANNA"}));
    EXPECT_EQ(senza.CodiceAccesso("MARIO"), "123456789");
    EXPECT_EQ(senza.Avviso(), "I codici di accesso di MARIO, ANNA restano in credenziali.txt come erano, perché il "
                              "portachiavi di sistema non li ha presi (Il portachiavi di sistema non è disponibile).");

    // A keychain that takes one code and refuses the other: only the line of the one it took changes.
    QHash<QString, QString> custoditi;
    ElencoCredenziali elenco = ElencoCredenziali::Carica(file, [&](const QString& nome, const QString& valore) {
        if (nome.endsWith("ANNA"))
            return Esito(Errore("rifiutato"));
        custoditi.insert(nome, valore);
        return Esito();
    });
    EXPECT_EQ(custoditi.value("CodiceTelecontrollo_MARIO"), "123456789");
    const QStringList dopo = *LeggiRighe(file);
    ASSERT_EQ(dopo.size(), 3);
    EXPECT_EQ(CodificaStringa(dopo[0], ModoCodifica::Decodifica), "MARIO");
    EXPECT_EQ(dopo.sliced(1), righe.sliced(1));
    EXPECT_TRUE(elenco.Avviso().contains("di ANNA restano") && elenco.Avviso().contains("(rifiutato)"));
    EXPECT_EQ(elenco.CodiceAccesso("ANNA"), "555");
    ASSERT_TRUE(elenco.Ricorda("PIA", "1"));
    EXPECT_EQ(LeggiRighe(file)->at(2), righe[2]);
    EXPECT_TRUE(ElencoCredenziali::Carica(file, [](auto, auto) { return Esito(); }).Avviso().isEmpty());
}

TEST_F(Telecontrollo, ADamagedUserLineIsDroppedRatherThanWrittenBackBroken)
{
    // The second line restores to a code with control characters, whose scrambled form would break the line.
    const QString file = cartella.Percorso("credenziali.txt");
    ASSERT_TRUE(ScriviFile(file, CodificaStringa("old1", ModoCodifica::Codifica).toLatin1() + "\r\n#KV#1_i\bj#!\r\n"));
    ElencoCredenziali elenco = ElencoCredenziali::Carica(file);
    EXPECT_EQ(elenco.Utenti(), QStringList{"old1"});
    ASSERT_TRUE(elenco.Ricorda("abc12X", "pw77"));
    EXPECT_EQ(ElencoCredenziali::Carica(file).Utenti(), QStringList({"old1", "abc12X"}));
}

using ScaricoSenzaServer = ProvaDisegno;

TEST_F(ScaricoSenzaServer, TheMachineCannotAskForARefreshFasterThanTenSeconds)
{
    const CartellaDiProva cartella;
    for (const auto& [valore, periodo] : std::initializer_list<std::pair<const char*, int>>{
             {"1", 10000}, {"500", 10000}, {"10000", 10000}, {"60000", 60000}, {"0", 0}, {"-5", 0}, {"\"x\"", 0}}) {
        const QString file = cartella.Scrivi("info.json", QByteArray("{\n  \"timeout\" : ") + valore + "\n}\n");
        EXPECT_EQ(LeggiInfoMacchina(file).Periodo, periodo) << valore;
    }
}

TEST_F(ScaricoSenzaServer, WindowAndThreadMeetOnlyUnderTheLock)
{
    // Cycles that fail at once, every 5 ms, while the window refreshes and changes settings.
    const CartellaDiProva locale;
    SessioneTelecontrollo sessione;
    sessione.CartellaLocale = locale.Percorso();
    sessione.CartellaUtente = "/users/pw77/";
    sessione.Stato.Modifica([](StatoScarico& s) {
        s.PeriodoAggiornamento = 5;
        s.RichiestaFunzioneF = s.ImpostazioniLette = true;
    });
    const ImpostazioniTelecontrollo impostazioni{.Server = {.Host = "127.0.0.1", .Porta = 1}};
    {
        const CThrServer filo(sessione.Parametri(impostazioni), sessione.Stato);
        for (int i = 0; sessione.Stato.Usa([](const StatoScarico& s) { return s.Cicli; }) < 5; ++i) {
            sessione.Cambia(Impostazione::OreSostOlio, i);
            sessione.Aggiorna();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    const StatoScarico stato = sessione.Stato.Usa([](const StatoScarico& s) { return s; });
    EXPECT_TRUE(stato.InvioFunzioneF && stato.RichiestaFunzioneF);
    EXPECT_EQ(stato.Registro.section(": ", 1, 1), " Fine");
    EXPECT_EQ(stato.InScarico, (std::array<bool, NumeroFileMacchina>{}));
}

TEST_F(Telecontrollo, RefusesAPictureLargerThanAnyCameraWithoutDecodingIt)
{
    const QByteArray enorme = JpegEnorme(30000);
    ASSERT_EQ(enorme.size(), 200);
    Server.Scrivi("users/pw77/Blocco 1/image.jpg", enorme);
    ASSERT_TRUE(sessione.Accedi(impostazioni, "abc12x", "pw77"));
    ASSERT_TRUE(ScaricaDatiServer(sessione.Parametri(impostazioni), sessione.Stato).contains("Image;"));
    const qint64 prima = PiccoMemoria();
    const Aggiornamento aggiornamento = sessione.Aggiorna();
    EXPECT_LT(PiccoMemoria() - prima, 300 << 20);
    EXPECT_TRUE(aggiornamento.Immagine && aggiornamento.Immagine->isNull());
    EXPECT_EQ(aggiornamento.ImmagineRifiutata, "Immagine troppo grande: 30000 x 30000 pixel, oltre 256 MB");

    // A picture of another kind under the same name, whose size the decoder cannot tell beforehand, is refused too,
    // and said so: the view does not just go blank.
    QByteArray bmp("BM\x9A\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0", 18);
    for (const quint32 campo : {30000u, 30000u, 0x180001u, 0u, 0u, 2835u, 2835u, 0u, 0u})
        bmp += QByteArray(reinterpret_cast<const char*>(&campo), 4);
    Server.Scrivi("users/pw77/Blocco 1/image.jpg", bmp + QByteArray(100, '\0'));
    ASSERT_TRUE(ScaricaDatiServer(sessione.Parametri(impostazioni), sessione.Stato).contains("Image;"));
    const Aggiornamento bitmap = sessione.Aggiorna();
    EXPECT_TRUE(bitmap.Immagine && bitmap.Immagine->isNull());
    EXPECT_EQ(bitmap.ImmagineRifiutata, "Dimensioni dell'immagine sconosciute");

    // A camera's picture of the usual size is shown, and nothing is said of it.
    QImage foto(640, 480, QImage::Format_RGB32);
    foto.fill(Qt::darkGreen);
    QByteArray jpeg;
    QBuffer uscita(&jpeg);
    ASSERT_TRUE(uscita.open(QIODevice::WriteOnly) && foto.save(&uscita, "JPG"));
    Server.Scrivi("users/pw77/Blocco 1/image.jpg", jpeg);
    ASSERT_TRUE(ScaricaDatiServer(sessione.Parametri(impostazioni), sessione.Stato).contains("Image;"));
    const Aggiornamento buono = sessione.Aggiorna();
    EXPECT_EQ(buono.Immagine.value_or(QImage()).size(), QSize(640, 480));
    EXPECT_EQ(buono.ImmagineRifiutata, "");
}

} // namespace
} // namespace korvine
