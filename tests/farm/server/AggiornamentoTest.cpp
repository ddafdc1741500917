/*
 * Runs the update path end to end against a test FTP server: a Python script lays out and signs an
 * update folder there, and the code under test finds the package, asks the user, downloads,
 * verifies, unpacks and moves the files into the program folder. Publishing also writes the
 * matching public key to the program's ini, and a request reads it from there, so a request built
 * before publishing carries a stale or empty key. Refused or failed updates are judged by digests
 * of the program folder taken before and after. The later tests turn to time limits, cancelling,
 * links planted in the temporary folder, and the worker thread behind the window.
 */
#include "farm/server/Aggiornamento.h"

#include "cad/core/Programma.h"
#include "farm/server/ui/FinAggiornamento.h"
#include "platform/File.h"
#include "platform/FirmaDigitale.h"
#include "platform/Percorsi.h"
#include "support/Operatore.h"
#include "support/ProvaDisegno.h"
#include "support/ServerFtp.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QThread>

#include <sys/stat.h>

#include <thread>

namespace korvine {
namespace {

/// Lays out an update folder signed by a key of the tests' own, and prints that key's public half.
/// Arguments: the folder, then instructions: "cambia:PATH" changes a byte of a file after signing, "allunga:PATH"
/// adds bytes to it, "aggiungi:PATH" puts an unlisted file, "firma:PATH" a listed one (for the server's misbehaving
/// names), "dimensioni" lists each file's size, "altrachiave" signs with another key, "esce:PATH" stores an archive
/// member under "../", "nascosto:PATH" adds a member whose name holds a right-to-left override, "fuori" signs a
/// file beside the folder as "../Fuori.txt", "doppio:PATH" stores a second member of the program's name under "old/",
/// "collegamenti:PATH" makes the archive of links alone, "gemello:PATH" adds to it a member of the program's name.
constexpr const char* Pubblica = R"(
import base64, hashlib, os, sys, zipfile
from nacl.signing import SigningKey
folder, *orders = sys.argv[1:]
os.makedirs(folder + "/Doc", exist_ok=True)
def put(name, data):
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)
def pack(archive, member, data):
    with zipfile.ZipFile(os.path.join(folder, archive), "w") as z:
        if "collegamenti:" + archive in orders:
            link = zipfile.ZipInfo(member)
            link.external_attr = 0o120777 << 16
            z.writestr(link, "/bin/sh")
            return
        z.writestr(("../" if "esce:" + archive in orders else "") + member, data)
        if "doppio:" + archive in orders:
            z.writestr("old/" + member, b"#!/bin/sh\necho vecchia\n")
        if "gemello:" + archive in orders:
            z.writestr("LastKorvinePC_400_78.exe", b"#!/bin/sh\necho gemello\n")
        if "nascosto:" + archive in orders:
            z.writestr("Leggi\u202emi.txt", b"x")
pack("LastKorvinePC_400_78.zip", "LastKorvinePC_400_78.exe", b"#!/bin/sh\necho nuova\n")
pack("AggiornaKorvinePC.zip", "AggiornaKorvinePC.exe", b'#!/bin/sh\ntouch "$(dirname "$0")/avviato"\n')
put("Doc/manuale.pdf", b"%PDF-1.4 manuale" * 100)
if "tronco" in orders:
    put("Doc/TRONCO.pdf", b"x" * 100000)
for order in orders:
    if order.startswith("firma:"):
        put(order[6:], b"x")
files = sorted(os.path.relpath(os.path.join(d, n), folder) for d, _, ns in os.walk(folder) for n in ns
               if not n.startswith("AggiornaKorvinePC.") or n.endswith(".zip"))
def line(n):
    data = open(os.path.join(folder, n), "rb").read()
    size = f" {len(data)}" if "dimensioni" in orders else ""
    return f"{hashlib.sha256(data).hexdigest()}{size}  {n}\n"
listing = "".join(line(n) for n in files)
if "fuori" in orders:
    put("../Fuori.txt", b"fuori")
    listing += f"{hashlib.sha256(b'fuori').hexdigest()}  ../Fuori.txt\n"
key = SigningKey(b"k" * 32)
signer = SigningKey(b"z" * 32) if "altrachiave" in orders else key
put("AggiornaKorvinePC.lst", listing.encode())
put("AggiornaKorvinePC.sig", base64.b64encode(signer.sign(listing.encode()).signature) + b"\n")
for order in orders:
    kind, _, name = order.partition(":")
    if kind == "cambia":
        data = bytearray(open(os.path.join(folder, name), "rb").read())
        data[len(data) // 2] ^= 1
        put(name, bytes(data))
    elif kind == "allunga":
        put(name, open(os.path.join(folder, name), "rb").read() + b"y" * 5000)
    elif kind == "aggiungi":
        put(name, b"non firmato")
print(base64.b64encode(bytes(key.verify_key)).decode())
)";

/// Every file of the program folder with its digest, but for the settings that the tests change.
std::map<QString, QByteArray> Contenuto(const QString& cartella)
{
    // Keys are paths relative to the folder. The folder must end with a slash, because the digest
    // is read from the plain concatenation of the two. Only files are gathered, so an empty folder
    // left behind does not show in a comparison and has to be checked on its own.
    std::map<QString, QByteArray> file;
    QDirIterator giro(cartella, QDir::Files, QDirIterator::Subdirectories);
    while (giro.hasNext())
        if (const QString percorso = QDir(cartella).relativeFilePath(giro.next()); percorso != NomeFileIniProgramma)
            file[percorso] = ImprontaFile(cartella + percorso);
    return file;
}

// Fixture that ties one FTP server to one updater. The constructor makes that server the program's
// own, so code that opens its connection from the program's settings reaches the same folder that
// the script fills.
class Aggiornamenti : public ProvaDisegno {
protected:
    Aggiornamenti() { Server.ImpostaComeServerProgramma(); }

    // The folder on disk behind the remote update folder. The first character of the remote path
    // is dropped so that the rest can be joined to the server's root.
    QString CartellaServer() const { return Server.Percorso(Aggiornamento.CartellaAggiornamenti.mid(1)); }

    /// Lays out the update folder and sets the program's key.
    void Pubblica(const QStringList& ordini = {}) const
    {
        // The script prints the public half of its fixed key even when "altrachiave" makes it sign
        // with another one, which is how that order yields a signature that does not match the
        // stored key. The constant is qualified because this method's name hides it.
        const QString chiave = EseguiPython(korvine::Pubblica, QStringList{CartellaServer()} + ordini);
        IniProgramma().ScriviTesto("Aggiornamenti", "ChiavePubblica", chiave);
    }

    // Builds a request for the package that the script packs. The key is read from the ini at the
    // moment of the call, so call this after publishing, or refresh the key afterwards.
    RichiestaAggiornamento Richiesta() const
    {
        return {.CartellaServer = Aggiornamento.CartellaAggiornamenti,
                .CartellaProgramma = Programma.CartellaProgramma,
                .Pacchetto = "_400_78",
                .CartellaTemporanea = Programma.CartellaTmp + "Aggiornamento/",
                .ChiavePubblica =
                    QByteArray::fromBase64(IniProgramma().LeggiTesto("Aggiornamenti", "ChiavePubblica").toLatin1())};
    }

    ServerFtp Server;
    TAggiornamentoServer Aggiornamento;
};

TEST_F(Aggiornamenti, OnlyOnePackageOfAHigherBuildOfThisVersionIsOffered)
{
    // Superiore switches the question from a later build of the same version to a higher version.
    // Against 4.00 build 77, "_400_78" is offered without it, while "_401_1" is offered only with
    // it, although build 1 is below 77. Build 0 of 401 and an empty name are refused.
    struct Caso {
        const char* Pacchetto;
        bool Superiore;
        bool Offerto;
    };
    for (const auto [pacchetto, superiore, offerto] :
         {Caso{"_400_78", false, true}, Caso{"_400_77", false, false}, Caso{"_401_1", false, false},
          Caso{"_401_1", true, true}, Caso{"_401_0", true, false}, Caso{"", true, false}})
        EXPECT_EQ(ConfrontaVersionePacchetto(pacchetto, "4.00", "77", superiore), offerto) << pacchetto;

    TConnServer server(Server.Profilo());
    // Asks the server afresh at each call, so the same lambda sees the files added between the
    // checks.
    const auto trova = [&] {
        return TrovaPacchettoRecente(server, Aggiornamento.CartellaAggiornamenti, "LastKorvinePC");
    };
    EXPECT_EQ(trova(), "");
    // This name begins with the same letters and has a higher build, yet it belongs to another
    // package. It must neither be picked nor count as a second candidate, so the next lookup still
    // gives "_400_78".
    Server.Scrivi(Aggiornamento.CartellaAggiornamenti.mid(1) + "LastKorvinePCX_400_99.zip", "x");
    Server.Scrivi(Aggiornamento.CartellaAggiornamenti.mid(1) + "LastKorvinePC_400_78.zip", "x");
    EXPECT_EQ(trova(), "_400_78");
    // Now two packages fit the name. The lookup gives an empty result instead of choosing the
    // higher build.
    Server.Scrivi(Aggiornamento.CartellaAggiornamenti.mid(1) + "LastKorvinePC_400_79.zip", "x");
    EXPECT_EQ(trova(), "");
}

TEST_F(Aggiornamenti, ASignedUpdateReachesTheProgramFolderAndStartsTheUpdater)
{
    // With "dimensioni" each line of the signed list holds digest, size and name, so this run also
    // covers the list format that carries sizes.
    Pubblica({"dimensioni"});
    // Leftovers that the install must get past: an old updater, an old archive, and a plain file
    // called Doc where the update needs a folder of that name.
    ASSERT_TRUE(ScriviFile(Programma.CartellaProgramma + "AggiornaKorvinePC.exe", "vecchio"));
    ASSERT_TRUE(ScriviFile(Programma.CartellaProgramma + "LastKorvinePC_400_78.zip", "vecchio"));
    ASSERT_TRUE(ScriviFile(Programma.CartellaProgramma + "Doc", "un file dove va una cartella"));
    utente.Risposte = {Risposta::Si};
    ASSERT_TRUE(VerificaAggiornamenti(Aggiornamento, "4.00", "77"));
    EXPECT_EQ(utente.Finestre, QStringList{"È stata trovata una nuova versione! Si desidera scaricarla?"});
    EXPECT_EQ(Aggiornamento.UltimoPacchetto, "_400_78");
    const QString programma = Programma.CartellaProgramma;
    EXPECT_EQ(*LeggiFile(programma + "LastKorvinePC_400_78.exe"), "#!/bin/sh\necho nuova\n");
    EXPECT_TRUE(QFileInfo(programma + "AggiornaKorvinePC.exe").isExecutable());
    // The manual is 16 bytes repeated 100 times, hence 1600.
    EXPECT_EQ(LeggiFile(programma + "Doc/manuale.pdf")->size(), 1600);
    // Archives, signed list, staging folder and the list of moves are working material: once the
    // install has succeeded, none of it may remain.
    for (const char* assente : {"LastKorvinePC_400_78.zip", "AggiornaKorvinePC.zip", "AggiornaKorvinePC.lst",
                                "Tmp/Aggiornamento", "Trasloco.lst"})
        EXPECT_FALSE(QFileInfo::exists(programma + assente)) << assente;
    EXPECT_EQ(IniProgramma().LeggiTesto("General", "AGG"), programma + "LastKorvinePC_400_78.exe");
    // The updater is a shell script that creates "avviato" beside itself. It runs as a separate
    // process, so the test polls for up to 100 times 50 ms, five seconds, instead of expecting the
    // file at once.
    for (int attese = 0; attese < 100 && !EsisteFile(programma + "avviato"); ++attese)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(EsisteFile(programma + "avviato"));
}

TEST_F(Aggiornamenti, AnyByteThatIsNotSignedLeavesTheProgramFolderUntouched)
{
    // The packages of an earlier update stay until a new one is verified.
    for (const char* vecchio :
         {"LastKorvinePC_400_78.zip", "LastKorvinePC_400_78.exe", "AggiornaKorvinePC.zip", "AggiornaKorvinePC.exe"})
        ASSERT_TRUE(ScriviFile(Programma.CartellaProgramma + vecchio, "vecchio"));
    // Taken after the old packages are planted, so deleting or overwriting one of them before
    // verification ends would show as a difference.
    const std::map<QString, QByteArray> prima = Contenuto(Programma.CartellaProgramma);
    // The orders fail at different stages. "cambia", "aggiungi" and "allunga" act after signing,
    // so signature, digest, size or list no longer agree. "esce", "nascosto", "doppio",
    // "collegamenti" and "gemello" shape the archives before signing: signature and digests are
    // right, and the refusal must come from the members. "fuori" is listed with its true digest,
    // so its path alone condemns it. "tronco" signs a sound file of 100000 bytes, which leaves the
    // transfer as the cause.
    for (const QStringList& ordini :
         {QStringList{"cambia:LastKorvinePC_400_78.zip"}, QStringList{"cambia:AggiornaKorvinePC.zip"},
          QStringList{"cambia:Doc/manuale.pdf"}, QStringList{"cambia:AggiornaKorvinePC.lst"},
          QStringList{"aggiungi:Doc/altro.pdf"}, QStringList{"altrachiave"}, QStringList{"tronco"},
          QStringList{"esce:AggiornaKorvinePC.zip"}, QStringList{"nascosto:LastKorvinePC_400_78.zip"},
          QStringList{"fuori"}, QStringList{"dimensioni", "allunga:Doc/manuale.pdf"},
          QStringList{"doppio:LastKorvinePC_400_78.zip"}, QStringList{"collegamenti:AggiornaKorvinePC.zip"},
          QStringList{"gemello:AggiornaKorvinePC.zip"}}) {
        // The script lists whatever it finds in the folder. Without this removal, a file added by
        // one round would be signed as a regular part of the next.
        QDir(CartellaServer()).removeRecursively();
        Pubblica(ordini);
        // The callback decides how the download runs. Here it runs on the spot with an empty stop
        // token, which can never ask it to stop, so no window is involved.
        EXPECT_FALSE(ScaricaInstallaAggiornamento(Richiesta(), [](const auto& scarica) { scarica({}); }))
            << ordini.join(' ').toStdString();
        EXPECT_EQ(Contenuto(Programma.CartellaProgramma), prima) << ordini.join(' ').toStdString();
        // The comparison above looks only inside the program folder, so a file written beside it
        // needs this check.
        EXPECT_FALSE(EsisteFile(Programma.CartellaProgramma + "../Fuori.txt"));
    }
    // The update published for this request is entirely in order. Only the empty key is wrong, and
    // it must count as a refusal, not as leave to skip the signature.
    RichiestaAggiornamento senzaChiave = Richiesta();
    senzaChiave.ChiavePubblica.clear();
    QDir(CartellaServer()).removeRecursively();
    Pubblica();
    EXPECT_FALSE(ScaricaInstallaAggiornamento(senzaChiave, [](const auto& scarica) { scarica({}); }));
    EXPECT_EQ(Contenuto(Programma.CartellaProgramma), prima);

    // A package name that climbs out of the program folder deletes nothing, there or beside it.
    ASSERT_TRUE(ScriviFile(Programma.CartellaProgramma + "../x.zip", "altrui"));
    // Joined to the package's base name, "/../../x" gives "LastKorvinePC/../../x.zip", which is
    // "../x.zip" seen from the program folder. The system resolves ".." only through folders that
    // exist, so without this one the path would lead nowhere and the test would prove nothing.
    ASSERT_TRUE(CreaCartella(Programma.CartellaProgramma + "LastKorvinePC"));
    RichiestaAggiornamento fuori = Richiesta();
    fuori.Pacchetto = "/../../x";
    EXPECT_FALSE(ScaricaInstallaAggiornamento(fuori, [](const auto& scarica) { scarica({}); }));
    EXPECT_EQ(*LeggiFile(Programma.CartellaProgramma + "../x.zip"), "altrui");
    std::ignore = EliminaFile(Programma.CartellaProgramma + "../x.zip");
    QDir(Programma.CartellaProgramma + "LastKorvinePC").removeRecursively();
    EXPECT_EQ(Contenuto(Programma.CartellaProgramma), prima);

    // Nor is anything offered without a key, or when the check is off.
    IniProgramma().ScriviTesto("Aggiornamenti", "ChiavePubblica", "");
    EXPECT_FALSE(VerificaAggiornamenti(Aggiornamento, "4.00", "77"));
    // Publishing again restores the key, so the switch set next is the only thing left that can
    // hold the offer back.
    Pubblica();
    IniProgramma().ScriviBooleano("General", "IgnoreAgg", true);
    EXPECT_FALSE(VerificaAggiornamenti(Aggiornamento, "4.00", "77"));
    // No window at all: both checks ended before the user was asked anything.
    EXPECT_TRUE(utente.Finestre.isEmpty());
}

TEST_F(Aggiornamenti, ARefusedUpdateSaysWhyAndStartUpGoesOn)
{
    // Each order with the whole text the user must read, file names included. In the "doppio" case
    // the two members differ only by the folder "old/", which does not keep them apart when
    // unpacked.
    const struct {
        QStringList ordini;
        const char* motivo;
    } casi[]{
        {{"altrachiave"}, "La firma dell'aggiornamento manca o non è valida"},
        {{"cambia:Doc/manuale.pdf"}, "Il file Doc/manuale.pdf dell'aggiornamento non corrisponde all'elenco firmato"},
        {{"aggiungi:Doc/altro.pdf"}, "Il file Doc/altro.pdf dell'aggiornamento non corrisponde all'elenco firmato"},
        {{"doppio:LastKorvinePC_400_78.zip"},
         "Nell'archivio LastKorvinePC_400_78.zip i file LastKorvinePC_400_78.exe e old/LastKorvinePC_400_78.exe "
         "andrebbero allo stesso nome: non viene installato"},
        {{"collegamenti:AggiornaKorvinePC.zip"},
         "L'archivio AggiornaKorvinePC.zip contiene solo collegamenti, nessun file"},
        // The two packages unpack into one folder: a member of one takes the name of a member of the other.
        {{"gemello:AggiornaKorvinePC.zip"},
         "Il file LastKorvinePC_400_78.exe dell'archivio AggiornaKorvinePC.zip andrebbe allo stesso nome del file "
         "LastKorvinePC_400_78.exe dell'archivio LastKorvinePC_400_78.zip: non viene installato"}};
    for (const auto& caso : casi) {
        QDir(CartellaServer()).removeRecursively();
        Pubblica(caso.ordini);
        utente.Finestre.clear();
        utente.Risposte = {Risposta::Si};
        EXPECT_FALSE(VerificaAggiornamenti(Aggiornamento, "4.00", "77"));
        // The first window is the offer, the second the refusal. This has to be an ASSERT, since
        // the next line reads index 1.
        ASSERT_EQ(utente.Finestre.size(), 2);
        EXPECT_EQ(utente.Finestre[1],
                  QString("L'aggiornamento è stato rifiutato e non è stato installato nulla.\n") + caso.motivo);
        EXPECT_FALSE(QFileInfo::exists(Programma.CartellaTmp + "Aggiornamento"));
    }
}

TEST_F(Aggiornamenti, AFailedMoveTakesBackEveryFileThatWasMoved)
{
    Pubblica();
    const QString programma = Programma.CartellaProgramma;
    ASSERT_TRUE(CreaCartella(programma + "Doc"));
    // The update carries a file of this name too, so undoing the move must bring back these old
    // bytes and not merely delete the new ones.
    ASSERT_TRUE(ScriviFile(programma + "Doc/manuale.pdf", "il vecchio manuale"));
    // A folder full of files where the package program must go: the last move fails.
    ASSERT_TRUE(CreaCartella(programma + "LastKorvinePC_400_78.exe"));
    ASSERT_TRUE(ScriviFile(programma + "LastKorvinePC_400_78.exe/dentro", "occupato"));
    const std::map<QString, QByteArray> prima = Contenuto(programma);
    const Esito esito = ScaricaInstallaAggiornamento(Richiesta(), [](const auto& scarica) { scarica({}); });
    // A move that fails halfway must be reported as a failure even though the files before it went
    // through.
    EXPECT_FALSE(esito);
    EXPECT_EQ(Contenuto(programma), prima);
    EXPECT_EQ(*LeggiFile(programma + "Doc/manuale.pdf"), "il vecchio manuale");
    EXPECT_FALSE(QFileInfo::exists(programma + "AggiornaKorvinePC.exe"));
    EXPECT_FALSE(QFileInfo::exists(Programma.CartellaTmp + "Aggiornamento"));
}

TEST_F(Aggiornamenti, ADownloadWithoutEndOrThatTricklesStopsAndLeavesNothingStaged)
{
    const std::map<QString, QByteArray> prima = Contenuto(Programma.CartellaProgramma);
    RichiestaAggiornamento richiesta = Richiesta();
    // The limits are 1048576 bytes and two seconds for a file. The list is published without sizes
    // here, so it gives no length at which to cut the transfer.
    richiesta.LimitiFile = {.MassimoByte = 1 << 20, .Scadenza = std::chrono::seconds(2)};
    for (const char* file : {"Doc/SENZAFINE.pdf", "Doc/GOCCIA.pdf"}) {
        QDir(CartellaServer()).removeRecursively();
        Pubblica({QString("firma:") + file});
        // The request was built before the first publication, when the ini did not yet hold this
        // key. Without the refresh the update would be refused for its signature and the limits
        // would not be reached.
        richiesta.ChiavePubblica = Richiesta().ChiavePubblica;
        QElapsedTimer cronometro;
        cronometro.start();
        const Esito esito = ScaricaInstallaAggiornamento(richiesta, [](const auto& scarica) { scarica({}); });
        EXPECT_LT(cronometro.elapsed(), 5000) << file;
        // Either reason will do, since which limit is met first depends on how fast the data
        // arrives.
        EXPECT_TRUE(esito.Motivo().contains("dimensione massima") || esito.Motivo().contains("più del tempo concesso"))
            << esito.Motivo().toStdString();
        EXPECT_FALSE(QFileInfo::exists(richiesta.CartellaTemporanea)) << file;
        EXPECT_EQ(Contenuto(Programma.CartellaProgramma), prima) << file;
    }

    // Annulla in the update window ends the wait at once.
    richiesta.LimitiFile.Scadenza = std::chrono::seconds(60);
    // Lets the download get under way, presses the button, then keeps processing events so that
    // the window can close. The five seconds keep a window that stays open from hanging the test
    // here.
    const RisposteModali risposte{[](const Operatore& finestra) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_TRUE(finestra.Premi("BtnAnnulla"));
        QElapsedTimer attesa;
        attesa.start();
        while (finestra.Finestra().isVisible() && attesa.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }};
    // Starts as true so that the false expected below can only come from the window's own answer.
    bool completato = true;
    QElapsedTimer cronometro;
    cronometro.start();
    EXPECT_FALSE(ScaricaInstallaAggiornamento(richiesta, [&](const auto& scarica) {
        completato = MostraFinAggiornamento(scarica, std::chrono::milliseconds(20));
    }));
    // The 300 ms pause before the press is included. The margin up to 2500 ms is far below the
    // minute allowed for the file, so waiting for the transfer to expire would fail here.
    EXPECT_LT(cronometro.elapsed(), 2500);
    EXPECT_FALSE(completato);
    EXPECT_FALSE(QFileInfo::exists(richiesta.CartellaTemporanea));
}

TEST_F(Aggiornamenti, ALinkInASharedTemporaryFolderLeadsNoUpdateToEmptyAFolderOfTheUsers)
{
    // A temporary folder that others may write, where one of them left a link under the staging folder's old name.
    const QString condivisa = Programma.CartellaProgramma + "condivisa/";
    const QString mia = Programma.CartellaProgramma + "tesi/";
    ASSERT_TRUE(CreaCartella(condivisa));
    // Mode 01777 lets anyone write but only owners delete their own entries, as in a system's
    // shared temporary folder. It is set with chmod because the umask would trim the mode at
    // creation.
    ASSERT_EQ(chmod(QFile::encodeName(condivisa).constData(), 01777), 0);
    ASSERT_TRUE(CreaCartella(mia));
    ASSERT_TRUE(ScriviFile(mia + "capitolo1.txt", "mio"));
    // The link bears the staging folder's usual name and leads to the user's folder, so emptying
    // "Aggiornamento/" through it would delete capitolo1.txt.
    ASSERT_TRUE(QFile::link(QDir::cleanPath(mia), condivisa + "Aggiornamento"));
    // Both the stored setting and the value already loaded are changed, so the shared folder is
    // found whichever of the two is read.
    IniProgramma().ScriviTesto("Dir", "DirTmp", condivisa);
    Programma.CartellaTmp = condivisa;
    // What a download that a kill cut short left goes with the next update.
    ASSERT_TRUE(CreaCartella(Programma.CartellaProgramma + "Aggiornamento-abc123/File"));
    ASSERT_TRUE(ScriviFile(Programma.CartellaProgramma + "Aggiornamento-abc123/File/mezzo.zip", "mezzo"));
    // First a refused update, then a good one, so the clean-up is checked on both ways out. The
    // leftover folder planted above must be gone after the refused round already.
    for (const QStringList& ordini : {QStringList{"altrachiave"}, QStringList{}}) {
        QDir(CartellaServer()).removeRecursively();
        Pubblica(ordini);
        utente.Risposte = {Risposta::Si};
        EXPECT_EQ(VerificaAggiornamenti(Aggiornamento, "4.00", "77"), ordini.isEmpty());
        EXPECT_EQ(*LeggiFile(mia + "capitolo1.txt"), "mio");
        // Nothing staged is left behind, refused or installed.
        EXPECT_TRUE(QDir(Programma.CartellaProgramma).entryList({"Aggiornamento*"}, QDir::AllEntries).isEmpty());
    }
    EXPECT_EQ(*LeggiFile(Programma.CartellaProgramma + "LastKorvinePC_400_78.exe"), "#!/bin/sh\necho nuova\n");

    // A staging folder that is a link is refused by name before anything in it goes.
    RichiestaAggiornamento richiesta = Richiesta();
    // Bypasses the choice of staging folder made by the full check and hands over the link
    // directly. With its trailing slash the path leads through the link into "tesi".
    richiesta.CartellaTemporanea = condivisa + "Aggiornamento/";
    const Esito esito = ScaricaInstallaAggiornamento(richiesta, [](const auto& scarica) { scarica({}); });
    EXPECT_TRUE(esito.Motivo().contains("è un collegamento")) << esito.Motivo().toStdString();
    // Installing is also refused when called by itself, without the download step before it.
    EXPECT_FALSE(InstallaAggiornamento(richiesta));
    EXPECT_EQ(*LeggiFile(mia + "capitolo1.txt"), "mio");
    // The link itself stays in place too: refusing means touching neither the target nor the link.
    EXPECT_TRUE(QFileInfo(condivisa + "Aggiornamento").isSymLink());
}

using FinAggiornamento = ProvaDisegno;

TEST_F(FinAggiornamento, DownloadsOnAThreadOfItsOwnAndClosesWhenItEnds)
{
    // Atomic because the worker writes it and the test's thread reads it.
    std::atomic<bool> suUnAltroThread = false;
    MostraFinAggiornamento(
        [&](std::stop_token) {
            // The flag is set only after this pause, so finding it true afterwards also proves
            // that the call waited for the worker to end.
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            suUnAltroThread = QThread::currentThread() != qApp->thread();
        },
        std::chrono::milliseconds(20));
    EXPECT_TRUE(suUnAltroThread);

    // A server that is not there: the worker's connection, files and messages share nothing with the window.
    const RichiestaAggiornamento richiesta{.CartellaServer = "/Aggiornamenti/",
                                           .CartellaProgramma = Programma.CartellaProgramma,
                                           .Pacchetto = "_400_78",
                                           .CartellaTemporanea = Programma.CartellaTmp + "Aggiornamento/",
                                           .ChiavePubblica = QByteArray(LunghezzaChiaveFirma, 'k')};
    // Nothing is expected to listen on port 1 of the local machine, so the connection fails
    // without any outside network.
    IniProgramma().ScriviTesto("Server", "Host", "127.0.0.1");
    IniProgramma().ScriviIntero("Server", "Porta", 1);
    EXPECT_FALSE(ScaricaInstallaAggiornamento(richiesta, [](const auto& scarica) {
        // The window answers true although the download failed: it tells whether the work ran to
        // its end or was cancelled. The failure itself comes back through the outer call's result.
        EXPECT_TRUE(MostraFinAggiornamento(scarica, std::chrono::milliseconds(20)));
    }));
    EXPECT_FALSE(QFileInfo::exists(richiesta.CartellaTemporanea));
}

} // namespace
} // namespace korvine
