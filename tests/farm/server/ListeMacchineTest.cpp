#include "cad/core/Programma.h"
#include "farm/jobs/archive/ListeServer.h"
#include "farm/jobs/imports/ServerGuida.h"
#include "platform/NumeroComputer.h"
#include "support/Operatore.h"
#include "support/ProvaDisegno.h"
#include "support/ServerFtp.h"

namespace korvine {
namespace {

struct ListeMacchine : ProvaDisegno {
    ListeMacchine() { Server.ImpostaComeServerProgramma(); }

    static QString Remoto(const QString& nome) { return CartellaGuidaServer().mid(1) + "INF/" + nome; }

    ServerFtp Server;
};

TEST_F(ListeMacchine, ThisComputersCopyComesFirstAndThenTheLocalOne)
{
    const QString propria = IdentificativoPC() + "/FIELDS.INF";
    Server.Scrivi(Remoto("FIELDS.INF"), "Comune\r\n");
    Server.Scrivi(Remoto(propria), "Nostra\r\n");
    {
        const RisposteModali risposte{[](const Operatore& editor) {
            EXPECT_TRUE(editor.Testi().contains("Nostra"));
            editor.Premi("ImgSalva"); // unchanged, and sent all the same
        }};
        AggiornaListaServer("FIELDS.INF");
    }
    EXPECT_EQ(utente.Finestre.value(0), "File FIELDS.INF aggiornato sul server!");

    Server.Scrivi(Remoto(propria), "Altrui\r\n");
    const RisposteModali risposte{[](const Operatore& editor) {
        EXPECT_TRUE(editor.Testi().contains("Nostra"));
        editor.Premi("ImgAnnulla");
    }};
    AggiornaListaServer("FIELDS.INF");
    EXPECT_EQ(Server.Leggi(Remoto(propria)), "Altrui\r\n");
}

} // namespace
} // namespace korvine
