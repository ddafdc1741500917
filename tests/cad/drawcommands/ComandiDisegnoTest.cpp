/*
 * Drives the drawing commands as a user would: Digita starts a command and types one line for each
 * word, and the tests then look at the records made. They read the global Database, in part
 * through lista, a reference to its live entity list, and find the lines shown to the user in
 * utente. A head and its vertices are separate records, so the indices and counts below run over
 * both.
 */
#include "cad/core/Annulla.h"
#include "cad/core/Comandi.h"
#include "cad/core/Coordinate.h"
#include "cad/core/Impostazioni.h"
#include "cad/core/Passi.h"
#include "cad/core/Programma.h"
#include "cad/core/Tabelle.h"
#include "cad/drawcommands/ComandiDrawCommands.h"
#include "cad/drawcommands/StileTratteggio.h"
#include "cad/drawcommands/TestiPredefiniti.h"
#include "cad/entities/Curve.h"
#include "platform/File.h"
#include "support/ProvaDisegno.h"

namespace korvine {
namespace {

class ComandiDisegno : public ProvaDisegno {
protected:
    ComandiDisegno() { RegistraComandiDrawCommands(); }

    /// Starts the command and types each word as a line.
    static void Digita(Comando comando, const QString& parole)
    {
        EseguiComando(comando);
        // The split keeps empty parts, so an empty string sends one empty line, as Enter would.
        for (const QString& parola : parole.split(' '))
            InoltraRiga(parola);
    }

    const ElencoEntita& lista = Database.ListaEntita;
};

TEST_F(ComandiDisegno, ABadValueIsRefusedAndLeavesTheStep)
{
    using enum Comando;
    // prima brings the command to the step under test and errato is the line refused there; the
    // empty line of the arc and the repeated 0,0 of the circle are bad values too.
    for (const auto& [comando, prima, errato, messaggio] : std::vector<std::tuple<Comando, QString, QString, QString>>{
             {Linea, "0,0", "A", "Punto non valido"},
             {Area, "0,0 1,1", "CH", "Punto non valido"},
             {CerchioCentroRaggio, "0,0", "1,1", "Raggio non valido"},
             {Cerchio3Punti, "0,0", "0,0", "Punto non valido"},
             {ArcoCentroPunto, "0,0 1,1", "", "Angolo non valido"},
             {Ellisse, "0,0 1,1", "0", "Semiasse non valido"},
             {Testo, "0,0", "alto", "Altezza non valida"}}) {
        Digita(comando, prima);
        const InfoStatoComando stato = StatoComando;
        InoltraRiga(errato);
        EXPECT_TRUE(utente.Righe.last().startsWith(messaggio)) << int(comando);
        EXPECT_EQ(StatoComando, stato);
    }
}

TEST_F(ComandiDisegno, AnInterruptedFigureIsCompletedOrWithdrawn)
{
    using enum Comando;
    // A polyline of two points gives a head and 2 vertices, an area of three points 4 records. The
    // face has its four corners in 5 records; the fifth point, 9,9, belongs to no finished face,
    // and must not widen the extents, whose largest X stays 5.
    for (const auto& [comando, punti, record] :
         std::vector<std::tuple<Comando, QString, int>>{{Polilinea, "0,0", 0},
                                                        {Polilinea, "0,0 5,0", 3},
                                                        {Area, "0,0", 0},
                                                        {Area, "0,0 5,0", 0},
                                                        {Area, "0,0 5,0 5,5", 4},
                                                        {Faccia3D, "0,0 5,0 5,5 0,5 9,9", 5}}) {
        AzzeraDatabase();
        Digita(comando, punti);
        EseguiComando(Linea);
        EXPECT_EQ(lista.Conta(), record) << qPrintable(punti);
        EXPECT_EQ(Database.ContatoreEntita, record > 0);
        if (record > 0) {
            EXPECT_EQ(Database.EstensioniDisegno.Pianta.Max.X, 5);
        }
    }
}

TEST_F(ComandiDisegno, PolylineArcsLeaveEastOrAsToldAndStayTangent)
{
    // The first arc leaves 0,0 eastward and reaches 0,10 counterclockwise, a half circle of bulge
    // 1, heading west. The next goes on from there, clockwise to 0,20, bulge -1. AD then turns the
    // start toward 0,30, so the arc to 10,20 is a half circle about 5,20 with its top at Y 25,
    // which the extents must hold though no vertex lies there.
    Digita(Comando::Polilinea, "0,0 a 0,10 0,20 AD 0,30 10,20 L CH");
    EXPECT_NEAR(lista[1].Bulge(), 1, 1e-6);
    EXPECT_NEAR(lista[2].Bulge(), -1, 1e-6);
    EXPECT_NEAR(lista[3].Bulge(), -1, 1e-6);
    EXPECT_TRUE(lista[0].Chiusa());
    EXPECT_NEAR(Database.EstensioniDisegno.Pianta.Max.Y, 25, 1e-4);
}

TEST_F(ComandiDisegno, AnglesAWholeTurnApartMakeAWholeTurn)
{
    Impostazioni.Angoli = {PiGreco / 180};
    // Angles are in degrees here: 0 and 360 must give a full sweep and not an empty one, and the
    // radius typed as -5 is stored as 5.
    Digita(Comando::ArcoCentroRaggio, "650000,4900000 -5 0 360");
    EXPECT_NEAR(ArcoDi(lista[0]).Ampiezza(), AngoloGiro, 1e-7);
    EXPECT_EQ(lista[0].RaggioAltezza, 5);
}

TEST_F(ComandiDisegno, AnEllipseKeepsItsLongerAxisAsTheMajorOne)
{
    // The second half axis, 8, is longer than the first, 2, so it becomes P2, and the ratio kept
    // is 2/8 = 0.25. Its sign is left open.
    Digita(Comando::Ellisse, "0,0 2,0 8");
    EXPECT_NEAR(std::abs(lista[0].P2.Y), 8, 1e-9);
    EXPECT_NEAR(lista[0].RaggioAltezza, 0.25, 1e-9);
}

TEST_F(ComandiDisegno, TypedNumbersBeyondAnyDrawingAreRefused)
{
    // Such an ellipse was saved in a file that no longer opened.
    Digita(Comando::Ellisse, "0,0 2,0 1e308 1e59");
    ASSERT_EQ(lista.Conta(), 1);
    EXPECT_NEAR(std::abs(lista[0].P2.Y), 1e59, 1e45);
    EXPECT_FALSE(LeggiCoordinate("1e61,0"));
    EXPECT_FALSE(LeggiCoordinate("0,0,-1e61"));
    EXPECT_TRUE(LeggiCoordinate("1e60,0"));
}

TEST_F(ComandiDisegno, ADecimalCommaInAPointIsAskedAboutRatherThanTakenAsAHeight)
{
    // Once the user has slipped, three whole numbers are asked about; Enter keeps the height.
    utente.Risposte = {Risposta::Si};
    // The first word is refused, the second becomes P1 with its decimals, and the third, all whole
    // numbers, is taken as P2 with its height after the answer Si.
    Digita(Comando::Linea, "612355,5,5123466 612355.5,5123466,-420.5 612360,5123470,8848");
    ASSERT_EQ(lista.Conta(), 1);
    EXPECT_EQ(lista[0].P2, (Punto3D{612360, 5123470, 8848}));
    EXPECT_EQ(lista[0].P1, (Punto3D{612355.5, 5123466, -420.5}));
    EXPECT_EQ(utente.Righe.count("La virgola separa le coordinate e la quota: i decimali si scrivono col punto"), 1);
    EXPECT_FALSE(LeggiCoordinate("612355,5,5123466,5"));
    EXPECT_FALSE(LeggiCoordinate("500000,5000000,-100001"));
    EXPECT_TRUE(LeggiCoordinate("500000,5000000,999999.999"));
}

TEST_F(ComandiDisegno, FillsKeepTheirPatternsWhenAnotherLibraryIsLoaded)
{
    const auto nome = [](int indice) { return Database.ListaModelliTratteggio[indice].Nome; };
    const QString primo = nome(0), terzo = nome(2);
    for (const int modello : {0, 2}) {
        Database.TratteggioCorrente = modello;
        Digita(Comando::Faccia3D, "0,0 5,0 5,5 0,5");
    }
    // Puts the first face into an undoable operation, so that the undo too holds a fill that must
    // survive the change of library.
    ModificaEntita(NuovaOperazione(Comando::Sposta), 0);
    const QString file = Programma.CartellaProgramma + "altri.pat";
    // The new library moves the first pattern from index 0 to 1 and lacks the third, which must
    // stay because it is in use: 2 + 1 = 3 patterns. An index left at 0 would show NUOVO.
    ASSERT_TRUE(ScriviRighe(file, {"*NUOVO", "0,0,0,0,1", '*' + primo, "45,0,0,0,1"}));

    SostituisciLibreriaTratteggi(file);
    SostituisciLibreriaTratteggi("assente.pat");
    EXPECT_EQ(Database.ListaModelliTratteggio.Conta(), 3);
    EXPECT_EQ(nome(Database.TratteggioCorrente), terzo);
    EXPECT_EQ(nome(lista[0].Riempimento()), primo);
    AnnullaUltimaOperazione();
    // The undo leaves the two faces in the opposite order, each with its own pattern.
    EXPECT_EQ(nome(lista[0].Riempimento()), terzo);
    EXPECT_EQ(nome(lista[5].Riempimento()), primo);
}

TEST_F(ComandiDisegno, StockTitlesComeBackAsTheyWereKept)
{
    EXPECT_TRUE(CaricaTestiPredefiniti().isEmpty());
    // Empty titles, in the middle or at the end, must keep their places.
    for (const QStringList& titoli : {QStringList{"Vigna", "", "Città"}, QStringList{"Vigna", "", "葡萄园", ""}}) {
        ASSERT_TRUE(SalvaTestiPredefiniti(titoli));
        EXPECT_EQ(CaricaTestiPredefiniti(), titoli);
    }
}

} // namespace
} // namespace korvine
