/*
 * Checks the faults that the controls find in the points and in the outline segments of a job.
 * Each control leaves its result in three places that the tests compare: the returned code, a mark
 * in the TMP field of each faulty record, and a list of messages. The fixture keeps the table open
 * after the check, because the marks are read from it and the removal of coincident points works
 * on them.
 */
#include "farm/jobs/survey/Controlli.h"

#include "support/ProvaLavoro.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QThread>

namespace korvine {
namespace {

using testing::ElementsAre;

const QString Separatore(8, ' ');

PuntoLavoro Punto(const QString& nome, double est, double nord, double quota = 10.5)
{
    return {.Nome = nome, .Posizione = {500000 + est, 5000000 + nord, quota}};
}

class Controlli : public ProvaLavoro {
protected:
    // Appends the points, opens the table and leaves it open for Marche and
    // EliminaPuntiCoincidenti. The default esc polls the real keyboard events; a test can pass its
    // own.
    int Punti(const std::vector<PuntoLavoro>& punti, const std::function<bool()>& esc = EscPremuto)
    {
        AggiungiPunti(punti);
        Esigi(tabella.Apri(FileLavoro(FileDi::Punti)));
        return ControllaPunti(tabella, messaggi, esc);
    }

    /// Checks segments among the corners A to D of a square, the middle M of side AB, X, which has no height, and
    /// W, west of the square.
    int Contorni(const std::vector<SegmentoLavoro>& segmenti)
    {
        // The loop over cases calls this repeatedly, so the table of the case before is closed
        // before its file is rewritten, and its messages are dropped.
        tabella.Chiudi();
        messaggi.clear();
        Esigi(PuntiDelLavoro().Riscrivi(std::vector{Punto("A", 0, 0), Punto("B", 10, 0), Punto("C", 10, 10),
                                                    Punto("D", 0, 10), Punto("M", 5, 0),
                                                    Punto("X", 3, 3, QuotaMancante), Punto("W", -5, 5)}));
        Esigi(ContorniDelLavoro().Riscrivi(segmenti));
        Esigi(tabella.Apri(FileLavoro(FileDi::Contorni)));
        return ControllaContorniVincoli("PROVA", tabella, true, messaggi);
    }

    // Each letter of estremi names one end, so "AB" runs from A to B. The positions stay empty:
    // the check has to take them from the points.
    static SegmentoLavoro Lato(const QString& estremi, char tipo = 'C', const QString& quota = "QUOTA1")
    {
        return {{estremi[0], {}}, {estremi[1], {}}, TipoSegmento{tipo}, quota};
    }

    // An unmarked record becomes a dot, which keeps one character for each record and lets a test
    // read the position of a fault straight from the string.
    QString Marche() const
    {
        QString marche;
        for (int record = 0; record < tabella.NumeroRecord(); ++record)
            marche += tabella.Testo(record, "TMP").leftJustified(1, '.');
        return marche;
    }

    Tabella tabella;
    QStringList messaggi;
};

TEST_F(Controlli, FindsRepeatedNamesAndPoints)
{
    // The code is a sum of faults: "a" and "A" count as one name, mark 2, and B and C share place
    // and height, mark 4. The removal then drops the later of the coincident points only and
    // leaves repeated names alone.
    EXPECT_EQ(Punti({Punto("a", 0, 0), Punto("A", 1, 0), Punto("B", 2, 2), Punto("C", 2, 2)}), NomiDoppi + PuntiUguali);
    EXPECT_EQ(Marche(), "2244");
    EXPECT_THAT(messaggi, ElementsAre("Punti controllati: 4", Separatore, "Punto con nome doppio alla linea 2",
                                      "Punto con nome doppio alla linea 1", Separatore,
                                      "Punto con coordinate uguali alla linea 4",
                                      "Punto con coordinate uguali alla linea 3", Separatore));
    ASSERT_TRUE(EliminaPuntiCoincidenti(tabella));
    EXPECT_THAT(NomiDeiPunti(), ElementsAre("a", "A", "B"));
    EXPECT_EQ(tabella.Tag, 0);
}

TEST_F(Controlli, NamesThatDifferInTheCaseOfAnAccentedLetterAreOne)
{
    EXPECT_EQ(Punti({Punto("POZZO CITTÀ", 0, 0), Punto("Étang", 1, 0), Punto("Pozzo Città", 2, 0), Punto("ÉTANG", 3, 0),
                     Punto("Straße", 4, 0), Punto("STRASSE", 5, 0)}),
              NomiDoppi);
    // Case is compared letter by letter, accents included, so "ß" and "SS" remain different names.
    EXPECT_EQ(Marche(), "2222..");
}

TEST_F(Controlli, UnknownHeightsAreNeverEqualButRepeatAPoint)
{
    EXPECT_EQ(Punti({Punto("", 0, 0), Punto("", 1, 0), Punto("1", 2, 0, QuotaMancante), Punto("2", 2, 0, QuotaMancante),
                     Punto("3", 4, 0), Punto("4", 4, 0, 11), Punto("5", 9, 9)}),
              NomiVuoti + StessoPosto);
    // Empty names get 1 and are not called repeated. Two unknown heights at one place give 3 and
    // not 4, as do the known heights 10.5 and 11. Removal then takes away only "2": points 3 and 4
    // have different known heights and both stay.
    EXPECT_EQ(Marche(), "113333.");
    ASSERT_TRUE(EliminaPuntiCoincidenti(tabella));
    EXPECT_THAT(NomiDeiPunti(), ElementsAre("", "", "1", "3", "4", "5"));
}

TEST_F(Controlli, StopsAfter500Faults)
{
    EXPECT_EQ(Punti(std::vector(600, Punto("", 0, 0))), NomiVuoti);
    // The mark is set before the limit stops the check, hence 501. The points also share one
    // place, but the code holds empty names only, as the check ends before it gets that far.
    EXPECT_EQ(Marche().count('1'), 501);
    EXPECT_TRUE(messaggi.last().contains("500 errori"));
}

TEST_F(Controlli, EscAsksBeforeStopping)
{
    utente.Risposte = {Risposta::No, Risposta::Si};
    // Esc is reported as pressed every time, so the question comes twice: No lets the check go on,
    // Si ends it before the third point is marked.
    EXPECT_EQ(Punti({Punto("", 0, 0), Punto("", 1, 0), Punto("", 2, 0)}, [] { return true; }), ControlloInterrotto);
    EXPECT_EQ(Marche(), "11.");
    EXPECT_EQ(messaggi.last(), "Operazione interrotta dall'utente");
    EXPECT_FALSE(utente.FinestraAttesa);
}

TEST_F(Controlli, ThePollSeesEscAndDropsOtherKeys)
{
    QLineEdit riga;
    // The letter is posted ahead of Esc to the same widget; the poll must take both off the queue,
    // or the letter would end up in the edit line. A second poll finds nothing, as the key is used
    // up. The queue owns the posted events.
    QCoreApplication::postEvent(&riga, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, {}, "a"));
    QCoreApplication::postEvent(&riga, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, {}));
    QThread::msleep(50);
    EXPECT_TRUE(EscPremuto());
    EXPECT_FALSE(EscPremuto());
    EXPECT_EQ(riga.text(), "");
}

TEST_F(Controlli, MarksEachFaultOfTheSegments)
{
    const struct {
        std::vector<SegmentoLavoro> Segmenti;
        QString Marche;
        int Difetti;
    } casi[] = {
        {{Lato("AB"), Lato("bc", 'c'), Lato("CD"), Lato("DA", 'D')}, "....", 0},
        {{Lato("AC"), Lato("BD")}, "66", 1},
        {{Lato("AB"), Lato("MC")}, "66", 1},
        {{Lato("AB"), Lato("WM")}, "66", 1},
        {{Lato("AB"), Lato("BA")}, "55", 1},
        {{Lato("AA", 'X')}, "3", 2},
        {{Lato("AB", 'C', "")}, "7", 2},
        {{Lato("AZ")}, "7", 2},
        {{Lato("AC"), Lato("BD"), Lato("AX")}, "..7", 1},
    };
    for (const auto& caso : casi) {
        // The returned value is 1 for any number of faults; their number shows in the messages, of
        // which two are always there.
        EXPECT_EQ(Contorni(caso.Segmenti), caso.Difetti > 0 ? 1 : 0);
        EXPECT_EQ(Marche(), caso.Marche);
        EXPECT_EQ(messaggi.size() - 2, caso.Difetti) << messaggi.join('\n').toStdString();
    }
}

TEST_F(Controlli, CopiesThePointsIntoTheSegments)
{
    Contorni({Lato("CA"), Lato("BD")});
    EXPECT_EQ(messaggi.last(), "Contorni/vincoli intersecanti alle linee 2 e 1 (D,B - A,C)");
    // Lato stored C without a position, so these coordinates can only have come from the points
    // table.
    EXPECT_EQ(ContorniDelLavoro().LeggiOAvvisa()[0].A, (VerticeLavoro{"C", {500010, 5000010, 10.5}}));
    EXPECT_EQ(ControllaContorniVincoli("MANCA", tabella, true, messaggi), ControlloNonEseguito);
}

} // namespace
} // namespace korvine
