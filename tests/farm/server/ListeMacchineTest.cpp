/*
 * Runs the editing of a list kept on the server against a test FTP server, with handlers that play
 * the user in the modal editor. AggiornaListaServer finds a copy to show, and saving sends the
 * text to this computer's own folder there. The tests change or delete copies between calls to
 * learn which one is used.
 */
#include "cad/core/Programma.h"
#include "farm/jobs/archive/ListeServer.h"
#include "farm/jobs/imports/ServerGuida.h"
#include "platform/Codifica.h"
#include "platform/File.h"
#include "platform/NumeroComputer.h"
#include "support/Operatore.h"
#include "support/ProvaDisegno.h"
#include "support/ServerFtp.h"

namespace korvine {
namespace {

struct ListeMacchine : ProvaDisegno {
    ListeMacchine() { Server.ImpostaComeServerProgramma(); }

    // The first character is dropped because the test server takes its paths without a leading
    // slash.
    static QString Remoto(const QString& nome) { return CartellaGuidaServer().mid(1) + "INF/" + nome; }

    ServerFtp Server;
};

TEST_F(ListeMacchine, ThisComputersCopyComesFirstAndThenTheLocalOne)
{
    const QString propria = IdentificativoPC() + "/FIELDS.INF";
    Server.Scrivi(Remoto("FIELDS.INF"), "Comune\r\n");
    Server.Scrivi(Remoto(propria), "Nostra\r\n");
    {
        // The handler must exist before the call, which opens the window and waits for it. The
        // block ends its life before the next one is set.
        const RisposteModali risposte{[](const Operatore& editor) {
            EXPECT_TRUE(editor.Testi().contains("Nostra"));
            editor.Premi("ImgSalva"); // unchanged, and sent all the same
        }};
        AggiornaListaServer("FIELDS.INF");
    }
    EXPECT_EQ(utente.Finestre.value(0), "File FIELDS.INF aggiornato sul server!");

    // The first save left a local copy, so the editor must still show that text and not this one.
    Server.Scrivi(Remoto(propria), "Altrui\r\n");
    const RisposteModali risposte{[](const Operatore& editor) {
        EXPECT_TRUE(editor.Testi().contains("Nostra"));
        editor.Premi("ImgAnnulla");
    }};
    AggiornaListaServer("FIELDS.INF");
    // Cancelling sends nothing.
    EXPECT_EQ(Server.Leggi(Remoto(propria)), "Altrui\r\n");
}

TEST_F(ListeMacchine, ALetterThatWindows1252LacksComesBackAsTypedHereAndFromTheServer)
{
    const QString propria = Remoto(IdentificativoPC() + "/COMPANIES.INF");
    const QString locale = Programma.CartellaProgramma + "Info/COMPANIES.INF";
    Server.Scrivi(Remoto("COMPANIES.INF"), "Cantina Sud\r\n");
    const auto modifica = [](const QString& nuovo) {
        // The text is captured by copy, since the handler runs after the argument is gone.
        return RisposteModali{[nuovo](const Operatore& editor) {
            EXPECT_TRUE(editor.Testi().contains("Cantina Sud"));
            editor.Imposta("MFileDiTesto", nuovo);
            editor.Premi("ImgSalva");
        }};
    };
    {
        const RisposteModali risposte = modifica("Cantina Sud\nCantina Nord");
        AggiornaListaServer("COMPANIES.INF");
    }
    EXPECT_EQ(Server.Leggi(propria), "Cantina Sud\r\nCantina Nord\r\n"); // what the code page holds stays in it
    {
        const RisposteModali risposte = modifica("Cantina Sud\nŌhope Wines Ltd");
        AggiornaListaServer("COMPANIES.INF");
    }
    EXPECT_EQ(utente.Finestre.value(1), "File COMPANIES.INF aggiornato sul server!");
    // Decoded first, because Ō cannot be compared as Windows-1252 bytes.
    EXPECT_EQ(DecodificaTesto(Server.Leggi(propria)), "Cantina Sud\r\nŌhope Wines Ltd\r\n");

    // Next time, from the local copy, and then from the server's once the local one is gone.
    for (const bool dalServer : {false, true}) {
        if (dalServer)
            ASSERT_TRUE(EliminaFile(locale));
        // Cancelling keeps the server's copy as it was for the second round.
        const RisposteModali risposte{[](const Operatore& editor) {
            EXPECT_TRUE(editor.Testi().contains("Ōhope Wines Ltd"));
            editor.Premi("ImgAnnulla");
        }};
        AggiornaListaServer("COMPANIES.INF");
    }
}

} // namespace
} // namespace korvine
