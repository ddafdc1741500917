/*
 * Exercises the FTP client against a test server running on this machine, from plain transfers to
 * cut, stalled and endless ones. Some file and folder names, such as TRONCO or APPESA, make the
 * server misbehave on purpose, so the name chosen in a test decides the failure it meets. Most
 * tests share a fixture with one server, one local folder and one client that connects when it is
 * first used. The tests on TLS also read the list of commands the server received, to see what was
 * sent before or without a password.
 */
#include "platform/ConnessioneFtp.h"

#include "platform/FileIni.h"
#include "support/ServerFtp.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <thread>

namespace korvine {
namespace {

struct ConnessioneFtp : testing::Test {
    // Must stay before Server, which is built from its profile: members are initialized in the
    // order of declaration.
    ServerFtp Remoto;
    CartellaDiProva Locale;
    TConnServer Server{Remoto.Profilo()};
};

TEST_F(ConnessioneFtp, CarriesABinaryFileThereAndBack)
{
    QByteArray byte;
    // As 7 is odd, each run of 256 bytes holds all 256 values, line ends and zeros included, so a
    // transfer in text mode would alter the content.
    for (int i = 0; i < 300'000; ++i)
        byte += char(i * 7);
    ASSERT_TRUE(Server.CreaCartella("/a b"));
    ASSERT_TRUE(Server.CreaCartella("/a b/c#1"));
    // In an FTP address "#", "%" and ";type=A" have meanings of their own; here they must arrive
    // as plain parts of the name.
    ASSERT_TRUE(Server.InviaFile(Locale.Scrivi("dati", byte), "/a b/c#1/100%;type=A"));
    EXPECT_EQ(*Server.ElencaCartella("/a b/c#1"), QStringList{"100%;type=A"});
    // The 2 goes up two levels from "/a b/c#1/", so the root is listed.
    EXPECT_EQ(*Server.ElencaCartella("/a b/c#1/", 2), QStringList{"a b"});
    // The name is found even though its case differs.
    EXPECT_TRUE(Server.EsisteFile("/a b/c#1/100%;TYPE=a"));
    EXPECT_FALSE(Server.EsisteFile("/manca/x"));

    // Paths without a leading slash count from the root as well, and the new name has a letter
    // outside ASCII.
    ASSERT_TRUE(Server.RinominaFile("a b/c#1/100%;type=A", "a b/però.bin"));
    // The local folder "nuova" does not exist yet; the download has to create it.
    ASSERT_TRUE(Server.ScaricaFile("/a b/però.bin", Locale.Percorso("nuova/copia")));
    EXPECT_TRUE(Locale.Leggi("nuova/copia") == byte);

    Server.Disconnetti();
    // The connection was just closed, so this call must open a new one by itself.
    EXPECT_TRUE(Server.EliminaFile("/a b/però.bin"));
    EXPECT_TRUE(Server.EliminaCartella("/a b/c#1"));
    EXPECT_EQ(*Server.ElencaCartella("/a b"), QStringList{});
}

TEST_F(ConnessioneFtp, AFailedFetchLeavesTheOldFile)
{
    Remoto.Scrivi("TRONCO", QByteArray(100'000, 'x'));
    Remoto.Scrivi("intero", "nuovo");
    const QString file = Locale.Scrivi("file", "vecchio");
    EXPECT_FALSE(Server.ScaricaFile("/TRONCO", file));
    EXPECT_FALSE(Server.ScaricaFile("/manca", file));
    // With the last argument false an existing local file is not replaced, even by a good
    // download.
    EXPECT_FALSE(Server.ScaricaFile("/intero", file, false));
    EXPECT_EQ(Locale.Leggi("file"), "vecchio");
    // A local disk that fills is named as the cause, not the transfer that it stopped.
    Remoto.Scrivi("grande", QByteArray(300'000, 'g'));
    // Caps the size of files written by this process, so a 300,000 byte download fails after
    // 100,000. In an optional, so that it can be lifted before the next writes.
    std::optional<LimiteDimensioneFile> limite(100'000);
    const Esito pieno = Server.ScaricaFile("/grande", file);
    limite.reset();
    EXPECT_TRUE(pieno.Motivo().contains(qt_error_string(EFBIG))) << pieno.Motivo().toStdString();
    EXPECT_EQ(Locale.Leggi("file"), "vecchio");
    // After all these failures the same client must still work.
    EXPECT_TRUE(Server.ScaricaFile("/intero", file));
    EXPECT_EQ(Locale.Leggi("file"), "nuovo");

    // Read at once: a cut transfer is no file either.
    const Risultato<QByteArray> intero = Server.ScaricaDati("/intero");
    ASSERT_TRUE(intero) << intero.Motivo().toStdString();
    EXPECT_EQ(*intero, "nuovo");
    // "/" is a folder and cannot be read as a file.
    for (const char* cattivo : {"/TRONCO", "/manca", "/"})
        EXPECT_FALSE(Server.ScaricaDati(cattivo)) << cattivo;

    // What the server lacks is named, in the program's words.
    const QString host = Remoto.Profilo().Host;
    // A missing file and a missing folder are told apart, and only the file's own name is given,
    // not its path.
    for (const auto& [remoto, motivo] :
         {std::pair{"/manca", "il file manca non c'è"},
          {"/users/pw77/Blocco 1/x.json", "la cartella del file x.json non c'è o non vi si può entrare"}}) {
        EXPECT_EQ(Server.ScaricaFile(remoto, file).Motivo(),
                  "Operazione non riuscita sul server " + host + " (" + motivo + ")");
        EXPECT_EQ(Server.ScaricaDati(remoto).Motivo(),
                  "Operazione non riuscita sul server " + host + " (" + motivo + ")");
    }
}

TEST_F(ConnessioneFtp, SendsWithoutOverwritingOnlyWhatIsKnownToBeAbsent)
{
    const QString file = Locale.Scrivi("file", "nuovo");
    // Without leave to overwrite, both sends must fail and the old content must stay, in the
    // folder VIETATA too.
    for (const QString nome : {"x", "VIETATA/x"}) {
        Remoto.Scrivi(nome, "vecchio");
        EXPECT_FALSE(Server.InviaFile(file, u'/' + nome, false));
        EXPECT_EQ(Remoto.Leggi(nome), "vecchio");
    }
    ASSERT_TRUE(Server.CreaCartella("/VUOTA"));
    // A folder just created lists as empty, and that is proof enough that the name is free.
    EXPECT_TRUE(Server.InviaFile(file, "/VUOTA/x", false));
}

TEST_F(ConnessioneFtp, GivesUpOnAHungListingAndConnectsAgain)
{
    Remoto.Scrivi("APPESA/x", {});
    ProfiloServer profilo = Remoto.Profilo();
    // Two seconds without an answer count as a stall; the same number must come back in the
    // message.
    profilo.Pazienza = std::chrono::seconds(2);
    TConnServer impaziente(profilo);
    const Risultato<QStringList> appesa = impaziente.ElencaCartella("/APPESA");
    EXPECT_FALSE(appesa);
    // Named as a stall, in the program's words.
    EXPECT_TRUE(appesa.Motivo().contains("si è fermato: nessuna risposta per 2 secondi"))
        << appesa.Motivo().toStdString();
    // Same client after the stall: it has to connect afresh, or the late listing could be mixed up
    // with this answer.
    EXPECT_TRUE(impaziente.EsisteFile("/APPESA"));
}

TEST_F(ConnessioneFtp, RefusesUnsafeNamesAndWrongPasswords)
{
    Remoto.Scrivi("buono", {});
    Remoto.Scrivi("..\\fuori", {});
    // The line break would end the command and send the rest as a second one, deleting "buono".
    // The listing below shows that it is still there.
    EXPECT_FALSE(Server.CreaCartella("/a\r\nDELE /buono"));
    EXPECT_EQ(*Server.ElencaCartella("/"), QStringList{"buono"});
    // The name with a backslash could lead out of the folder on some systems. The simple listing
    // leaves it out; the full one reports it as refused.
    EXPECT_EQ(Server.ElencaCartellaIntera("/")->Rifiutati, QStringList{"..\\fuori"});

    ProfiloServer profilo = Remoto.Profilo();
    profilo.Password = "altra";
    // In the program's words, with the server's own reply.
    const Esito negato = TConnServer(profilo).Connetti();
    EXPECT_TRUE(negato.Motivo().contains("utente o password non accettati; il server risponde: 530"))
        << negato.Motivo().toStdString();
    EXPECT_TRUE(Server.Connetti());
    const Esito mancante = Server.ScaricaFile("/manca", Locale.Percorso("x"));
    EXPECT_TRUE(mancante.Motivo().contains("il file manca non c'è")) << mancante.Motivo().toStdString();
}

TEST_F(ConnessioneFtp, TakesAFileToTheEndOfItsDataChannelAndNamesASizeThatDoesNotMatch)
{
    // SIZE answers 40 for either; the data channel brings 1954 bytes, or half of 100,000.
    Remoto.Scrivi("BUGIARDO.txt", QByteArray(1954, 't'));
    Remoto.Scrivi("TRONCO", QByteArray(100'000, 'x'));
    const QString file = Locale.Scrivi("file", "vecchio");
    // The first file brings more than announced, the second only half. Either way the old local
    // file stays and the message gives both numbers.
    for (const auto& [nome, annunciati, inviati] :
         {std::tuple{"/BUGIARDO.txt", 40, 1954}, {"/TRONCO", 100'000, 50'000}}) {
        const QString atteso = Format("il server ha annunciato %d byte e ne ha inviati %d", annunciati, inviati);
        const Esito scaricato = Server.ScaricaFile(nome, file);
        EXPECT_TRUE(scaricato.Motivo().contains(atteso)) << scaricato.Motivo().toStdString();
        EXPECT_EQ(Locale.Leggi("file"), "vecchio");
        EXPECT_TRUE(Server.ScaricaDati(nome).Motivo().contains(atteso)) << nome;
    }
}

TEST_F(ConnessioneFtp, StopsADownloadAtItsCapItsDeadlineOrAStopAndLeavesNothing)
{
    Remoto.Scrivi("SENZAFINE", "x");
    Remoto.Scrivi("GOCCIA", "x");
    Remoto.Scrivi("grande", QByteArray(5000, 'x'));
    // "grande" has 5000 bytes, more than the cap of 4096.
    const LimitiScarico stretti{.MassimoByte = 4096, .Scadenza = std::chrono::seconds(2)};
    QElapsedTimer cronometro;
    cronometro.start();
    for (const char* nome : {"/SENZAFINE", "/GOCCIA", "/grande"}) {
        EXPECT_FALSE(Server.ScaricaFile(nome, Locale.Percorso("preso"), true, stretti)) << nome;
        EXPECT_FALSE(QFileInfo::exists(Locale.Percorso("preso"))) << nome;
    }
    // Three downloads with a deadline of two seconds each must together stay under six.
    EXPECT_LT(cronometro.elapsed(), 6000);
    // The cap is inclusive: 5000 bytes pass a limit of 5000.
    EXPECT_TRUE(Server.ScaricaFile("/grande", Locale.Percorso("preso"), true, {.MassimoByte = 5000}));
    cronometro.restart();
    for (const char* nome : {"/SENZAFINE", "/GOCCIA", "/grande"})
        EXPECT_FALSE(Server.ScaricaDati(nome, stretti)) << nome;
    EXPECT_LT(cronometro.elapsed(), 6000);
    const Risultato<QByteArray> grande = Server.ScaricaDati("/grande", {.MassimoByte = 5000});
    ASSERT_TRUE(grande) << grande.Motivo().toStdString();
    EXPECT_EQ(grande->size(), 5000);

    std::stop_source arresto;
    TConnServer interrotto(Remoto.Profilo(), arresto.get_token());
    // The download below blocks this thread, so the stop has to come from another one.
    std::thread ferma([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        arresto.request_stop();
    });
    cronometro.restart();
    const Esito esito = interrotto.ScaricaFile("/GOCCIA", Locale.Percorso("preso2"));
    // Needed before the thread object goes out of scope, since destroying one that can still be
    // joined ends the program.
    ferma.join();
    EXPECT_EQ(esito.Motivo(), "Operazione annullata");
    EXPECT_LT(cronometro.elapsed(), 2000);
    EXPECT_FALSE(QFileInfo::exists(Locale.Percorso("preso2")));
    // The stop is final for this client, which will not connect again.
    EXPECT_FALSE(interrotto.Connetti());
}

TEST(ConnessioneFtpTls, LogsInOnlyInsideTLSWhereverTheServerOffersIt)
{
    ServerFtp remoto(ServerFtp::Cifratura::Tls);
    CartellaDiProva locale;
    remoto.Scrivi("dati", "cifrati");
    const Esito scaricato = TConnServer(remoto.Profilo()).ScaricaFile("/dati", locale.Percorso("dati"));
    ASSERT_TRUE(scaricato) << scaricato.Motivo().toStdString() << remoto.Comandi().join(", ").toStdString();
    EXPECT_EQ(locale.Leggi("dati"), "cifrati");
    const QStringList comandi = remoto.Comandi();
    ASSERT_FALSE(comandi.isEmpty());
    // Encryption must be asked for before anything else, the user name included; PROT P then
    // covers the data channel.
    EXPECT_EQ(comandi.front(), "AUTH TLS");
    EXPECT_TRUE(comandi.contains("PROT P")) << comandi.join(", ").toStdString();

    // A certificate that the store does not hold ends the exchange before the login.
    ProfiloServer sconosciuto = remoto.Profilo();
    sconosciuto.CertificatiCA = locale.Scrivi("vuoto.pem", {});
    EXPECT_FALSE(TConnServer(sconosciuto).Connetti());
    // The one PASS is from the successful login above, so the second attempt ended before sending
    // it.
    EXPECT_EQ(remoto.Comandi().filter("PASS").size(), 1);
}

/// A profile that remembers in its own settings file, and keeps what it is told with the commands that the server had
/// received by then.
struct ProfiloCheRicorda {
    ProfiloCheRicorda(const ServerFtp& remoto, const CartellaDiProva& cartella) : Remoto(remoto)
    {
        Profilo = remoto.Profilo();
        Profilo.MemoriaTls = cartella.Percorso("Korvine.ini");
        // The callback holds `this`: an object of this type must not be copied or moved, and must
        // outlive the connections made from its profile.
        Profilo.Avvisa = [this](const QString& avviso) { Avvisi << avviso + " | " + Remoto.Comandi().join(", "); };
    }
    QString Memoria() const
    {
        // The entry is kept by host and port: "0" for a server that took the password in clear,
        // "1" for one that offered TLS.
        return FileIni(Profilo.MemoriaTls).LeggiTesto("ServerTLS", Format("127.0.0.1:%d", Profilo.Porta));
    }

    const ServerFtp& Remoto;
    ProfiloServer Profilo;
    QStringList Avvisi;
};

TEST_F(ConnessioneFtp, SaysSoBeforeAPasswordFirstGoesInClearAndRefusesAHostThatOnceOfferedTLS)
{
    ProfiloCheRicorda chiaro(Remoto, Locale);
    ASSERT_TRUE(TConnServer(chiaro.Profilo).Connetti());
    ASSERT_EQ(chiaro.Avvisi.size(), 1);
    EXPECT_TRUE(chiaro.Avvisi[0].startsWith("Il server 127.0.0.1 non offre TLS: la password viene inviata in chiaro"));
    // The notice carries the commands received so far. No PASS among them means that the user is
    // told before the password leaves.
    EXPECT_FALSE(chiaro.Avvisi[0].contains("PASS")) << chiaro.Avvisi[0].toStdString();
    EXPECT_EQ(Remoto.Comandi().filter("PASS").size(), 1);
    EXPECT_EQ(chiaro.Memoria(), "0");
    // Told once: the next connection logs in as the machines' servers need, without asking for TLS again.
    const qsizetype richieste = Remoto.Comandi().filter("AUTH").size();
    ASSERT_TRUE(TConnServer(chiaro.Profilo).Connetti());
    EXPECT_EQ(chiaro.Avvisi.size(), 1);
    EXPECT_EQ(Remoto.Comandi().filter("AUTH").size(), richieste + 2); // AUTH TLS, then AUTH SSL, on one connection

    ServerFtp cifrato(ServerFtp::Cifratura::Tls);
    CartellaDiProva altra;
    ProfiloCheRicorda tls(cifrato, altra);
    ASSERT_TRUE(TConnServer(tls.Profilo).Connetti());
    EXPECT_TRUE(tls.Avvisi.isEmpty());
    EXPECT_EQ(tls.Memoria(), "1");

    // The same host and port, now without TLS: a go-between that strips it gets no password.
    FileIni(chiaro.Profilo.MemoriaTls).ScriviTesto("ServerTLS", Format("127.0.0.1:%d", chiaro.Profilo.Porta), "1");
    const qsizetype password = Remoto.Comandi().filter("PASS").size();
    const Esito tolto = TConnServer(chiaro.Profilo).Connetti();
    EXPECT_TRUE(tolto.Motivo().contains("offriva TLS e ora non lo offre")) << tolto.Motivo().toStdString();
    // The count is unchanged, so the refusal came before the login, and the memory below still
    // says "1": a refusal does not lower it.
    EXPECT_EQ(Remoto.Comandi().filter("PASS").size(), password);
    EXPECT_EQ(chiaro.Memoria(), "1");
    EXPECT_EQ(chiaro.Avvisi.size(), 1);
}

TEST_F(ConnessioneFtp, RefusesAServerWithoutTLSOnlyWhenTLSIsRequired)
{
    ProfiloServer esigente = Remoto.Profilo();
    esigente.RichiediTLS = true;
    const Esito esito = TConnServer(esigente).Connetti();
    EXPECT_TRUE(esito.Motivo().contains("TLS")) << esito.Motivo().toStdString();
    EXPECT_TRUE(Remoto.Comandi().filter("PASS").isEmpty());
    // The same server is accepted by a profile that does not insist on TLS.
    EXPECT_TRUE(Server.Connetti());
}

} // namespace
} // namespace korvine
