/*
 * Builds forms from declared fields bound to plain variables, then fills them in as a user would
 * and checks the variables. Edits reach the variables while the window is open, since computed
 * texts and enabled states follow them; OK checks the fields and keeps the values, and cancelling
 * puts the old ones back. The smaller windows at the end cover a field checked on leaving it and
 * the name a button gives to the change it starts.
 */
#include "ProvaFinestre.h"
#include "cad/widgets/Dialogo.h"
#include "platform/File.h"
#include "platform/Giornale.h"

#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QUrl>

namespace korvine {
namespace {

// The values have gaps on purpose of the test: an option must store its own value, not its
// position.
enum class Sostegno { Palo = 3, Pianta = 7 };

// The data behind the form, with defaults that serve as the starting state. Est and Nord have more
// decimals than their fields show, and the comparison is exact, so a value rounded by mere display
// would be noticed.
struct Impianto {
    QString Nome = "Vigna alta";
    QString Vitigno = "Barbera";
    QString Note;
    QString Prototipo;
    double Est = 500000.123456789;
    double Nord = 5000000.987654321;
    double Distanza = 2.5;
    int Filari = 12;
    int Minuti = 10;
    int Ordine = 0;
    int Scelto = -1;
    int Riga = 0;
    bool Automatico = false;
    Sostegno Tipo = Sostegno::Palo;
    Colore Sfondo = Bianco;
    Colore Tinta = ColoreRgb(60, 160, 70);
    QStringList Campi{"Annulla", "Sud"};
    std::vector<QStringList> Punti{{"1", "500010.25", "Palo di testata"}, {"2", "500012.75", "Pozzo"}};

    bool operator==(const Impianto&) const = default;
};

// The fields and the lambdas hold references into d, so d must outlive the window.
struct FinImpianto : Dialogo {
    explicit FinImpianto(Impianto& d) : Dialogo("FinImpianto", "Impianto")
    {
        const Elemento campo =
            Riquadro("Campo", "Campo",
                     {
                         CampoTesto("Nome", "Nome:", d.Nome, {.Lunghezza = 12, .Maiuscolo = true}),
                         TendinaLibera("Vitigno", "Vitigno:", d.Vitigno, {"Barbera", "Nebbiolo"}),
                         InLinea({CampoReale("Est", "Origine:", d.Est), CampoReale("Nord", {}, d.Nord)}),
                         CampoFile("Prototipo", "Sfoglia", "Prototipo:", d.Prototipo, "File DXF|*.dxf"),
                     });
        // Distanza can be refused in two ways, as unreadable or as not positive, each with its own
        // message. Filari can be edited only while Ordine is 0, and Larghezza is worked out from
        // both numbers.
        const Elemento sesto = Riquadro(
            "Sesto", "Sesto",
            {
                CampoReale("Distanza", "Distanza tra i filari:", d.Distanza, {.Errore = "Distanza errata"})
                    .Unita("m")
                    .Verifica([&d] { return d.Distanza > 0; }, "Deve essere positiva"),
                CampoIntero("Filari", "Filari:", d.Filari, {.Limiti = Interi(1, 999), .Proposte = {"10", "20"}})
                    .AttivoSe([&d] { return d.Ordine == 0; }),
                Calcolato("Larghezza", "Larghezza:", [&d] { return Format("%.1f m", d.Filari * d.Distanza); }),
                InLinea({Opzione("Palo", "Palo", d.Tipo, Sostegno::Palo),
                         Opzione("Pianta", "Pianta", d.Tipo, Sostegno::Pianta)}),
            });
        // Minuti follows the check box before it and is disabled until that is ticked.
        const Elemento varie =
            Riquadro("Varie", "Varie",
                     {
                         Spunta("Automatico", "Salvataggio automatico", d.Automatico),
                         Contatore("Minuti", "Salvare ogni", d.Minuti, 1, 250).Unita("minuti").AttivoCon(d.Automatico),
                         Tendina("Sfondo", "Sfondo:", {d.Sfondo, {Nero, Bianco}}, {"Nero", "Bianco"}),
                         CampoColore("Tinta", "Colore:", d.Tinta, [&d] { d.Tinta = Nero; }),
                     });
        // Two pages, so a field with an error may be out of sight when OK is pressed.
        Componi({Schede("Pagine",
                        {
                            Scheda("Generale", "Generale",
                                   {campo, sesto,
                                    Affiancati({varie, GruppoOpzioni("Ordine", "Ordinamento:", d.Ordine,
                                                                     {"(Est,Nord)", "(Nord,Est)"})})}),
                            Scheda("Elenchi", "Elenchi",
                                   {
                                       Affiancati({Lista("Campi", "Campi:", d.Scelto).VociDa([&d] { return d.Campi; }),
                                                   Pulsantiera({Pulsante(
                                                       "Nuovo", "Nuovo", [&d] { d.Campi << "Est"; }, "Cartella")})}),
                                       Griglia("Punti", {"Punto", "Est", "Descrizione"}, d.Punti,
                                               {.Corrente = &d.Riga, .Modificabili = {2}}),
                                       Memo("Note", "Note:", d.Note),
                                       Nota("Aiuto", "Le note vengono stampate in fondo alla relazione."),
                                   }),
                        })});
    }
};

class ModuloTest : public ProvaFinestre {
protected:
    static void Compila(const Operatore& utente)
    {
        // Automatico is still off, so the field refuses the input.
        EXPECT_FALSE(utente.Imposta("Minuti", "30"));
        // The order counts: Automatico has to come before Minuti, which it enables, and Filari
        // before Ordine, whose second choice disables it. In "1,2=Vasca" the row is 1 and the
        // column 2, both counted from zero.
        const std::pair<QString, QString> passi[] = {{"Nome", "vigna del colle"},
                                                     {"Vitigno", "Merlot"},
                                                     {"Est", "1.5"},
                                                     {"Filari", "20"},
                                                     {"Pianta", "1"},
                                                     {"Automatico", "1"},
                                                     {"Minuti", "30"},
                                                     {"Sfondo", "Nero"},
                                                     {"Ordine", "(Nord,Est)"},
                                                     {"Note", "a\nb"},
                                                     {"Punti", "1,2=Vasca"},
                                                     {"Campi", "Sud"}};
        for (const auto& [nome, valore] : passi)
            EXPECT_TRUE(utente.Imposta(nome, valore)) << nome.toStdString();
        EXPECT_TRUE(utente.Premi("Tinta"));
        // The computed text has followed the edits: 20 rows at 2.5 m.
        EXPECT_TRUE(utente.Testi().contains("50.0 m"));
    }

    Impianto Dati;
};

TEST_F(ModuloTest, EditsReachTheirVariablesAndTheRestKeepsItsExactValue)
{
    RisposteModali risposte{[](const Operatore& utente) {
        Compila(utente);
        // Changes Nord and then types back the text the field showed at first. The variable must
        // return to its full 5000000.987654321, not to the rounded 5000000.99.
        utente.Imposta("Nord", "7");
        utente.Imposta("Nord", "5000000.99");
        utente.Premi("Ok");
    }};
    ASSERT_TRUE(FinImpianto(Dati).Esegui());
    // Fields not named here keep their defaults and so must come through untouched, Nord and
    // Distanza among them. The name is in capitals and cut to its 12 characters.
    Impianto atteso{.Nome = "VIGNA DEL CO",
                    .Vitigno = "Merlot",
                    .Note = "a\nb",
                    .Est = 1.5,
                    .Filari = 20,
                    .Minuti = 30,
                    .Ordine = 1,
                    .Scelto = 1,
                    .Riga = 1,
                    .Automatico = true,
                    .Tipo = Sostegno::Pianta,
                    .Sfondo = Nero,
                    .Tinta = Nero};
    atteso.Punti[1][2] = "Vasca";
    EXPECT_TRUE(Dati == atteso);
}

TEST_F(ModuloTest, CancelPutsEveryBoundVariableBack)
{
    // This color is not among the choices of its drop-down, so cancelling has to restore the
    // variable itself and not a choice from the list.
    Dati.Sfondo = 0x123456;
    const Impianto prima = Dati;
    RisposteModali risposte{[](const Operatore& utente) {
        Compila(utente);
        utente.Tasto(Qt::Key_Escape);
    }};
    EXPECT_FALSE(FinImpianto(Dati).Esegui());
    EXPECT_TRUE(Dati == prima);
}

TEST_F(ModuloTest, BadNumbersAreRefusedUnlessTheirFieldIsDisabled)
{
    const auto correggi = [](const Operatore& utente) {
        // Both texts are confirmed from the other page; the refusal must bring back the page with
        // the faulty field.
        for (const char* testo : {"2,5x", "-1"}) {
            utente.Imposta("Distanza", testo);
            utente.Imposta("Pagine", "Elenchi");
            utente.Premi("Ok");
            EXPECT_TRUE(utente.Trova("Distanza")->isVisible());
        }
        utente.Imposta("Distanza", "3");
        utente.Imposta("Filari", "0");
        utente.Premi("Ok");
        utente.Imposta("Filari", "0,5");
        utente.Premi("Ok");
        // Choosing the second order disables Filari, so its bad text no longer holds up OK and the
        // variable keeps 12.
        utente.Imposta("Ordine1", "1");
        utente.Premi("Ok");
    };
    // The first answer is still running while the four messages open inside it, one for each
    // refused OK.
    RisposteModali risposte{correggi, Premendo("Ok", "Distanza errata"), Premendo("Ok", "Deve essere positiva"),
                            Premendo("Ok", "Filari: inserire un numero da 1 a 999"),
                            Premendo("Ok", "Valore non valido: Filari")};
    EXPECT_TRUE(FinImpianto(Dati).Esegui());
    EXPECT_EQ(Dati.Distanza, 3);
    EXPECT_EQ(Dati.Filari, 12);
}

TEST_F(ModuloTest, ControlsFollowTheirDataAndOnlyDesignTextsAreTranslated)
{
    ImpostaLingua(LinguaInglese);
    RisposteModali risposte{[](const Operatore& utente) {
        // The button adds Est to the data, and the list must offer it at once.
        EXPECT_TRUE(utente.Premi("Nuovo"));
        EXPECT_TRUE(utente.Imposta("Campi", "Est"));
        // The list entry is data and keeps its Italian text, while the button with the same word
        // has become Cancel.
        EXPECT_TRUE(utente.Imposta("Campi", "Annulla"));
        EXPECT_TRUE(utente.Premi("Cancel"));
    }};
    FinImpianto(Dati).Esegui();
}

/// A field checked as it is left, as well as at OK.
struct FinAltezza : Dialogo {
    explicit FinAltezza(QString& altezza) : Dialogo("FinAltezza", "Altezza")
    {
        // Leaving the field and pressing OK both run this check, so a single confirmation could
        // raise the same message twice.
        Componi({CampoTesto("Altezza", "Altezza:", altezza)
                     .Verifica([&altezza] { return altezza.toDouble() > 0; }, "Altezza non valida")
                     .AllUscita([this] { Convalida("Altezza"); })});
    }
};

TEST_F(ModuloTest, AFieldLeftForOkIsComplainedAboutOnce)
{
    // By the button, which takes the focus from the field, and by Enter in the field.
    for (const bool pulsante : {true, false}) {
        QString altezza = "1.8";
        const auto conferma = [pulsante](const Operatore& utente) {
            if (pulsante)
                utente.Premi("Ok");
            else
                utente.Tasto(Qt::Key_Return);
        };
        // A wrong height is confirmed, then corrected and confirmed again in the same window.
        const auto sbaglia = [&](const Operatore& utente) {
            utente.Imposta("Altezza", "abc");
            conferma(utente);
            utente.Imposta("Altezza", "2");
            conferma(utente);
        };
        // Only one message has an answer waiting, in line with a single complaint.
        RisposteModali risposte{sbaglia, Premendo("Ok", "Altezza non valida")};
        EXPECT_TRUE(FinAltezza(altezza).Esegui()) << pulsante;
        EXPECT_EQ(altezza, "2");
    }
}

/// A window whose button begins a change, and keeps what its journal says while it runs.
struct FinElimina : Dialogo {
    explicit FinElimina(QByteArray& giornale) : Dialogo("FinElimina", "Gestione pivot")
    {
        Componi({Pulsante("Elimina", "Elimina &tutti", [&giornale] {
            QTemporaryDir cartella;
            // The closing slash is needed because file names are appended to this path directly.
            const QString giornali = cartella.filePath(".modifiche/");
            Risultato<Giornale> modifica = Giornale::Inizia(giornali, {cartella.filePath("pivot.kri")});
            ASSERT_TRUE(modifica);
            // The journal is read between Inizia and Concludi, while the change is still under
            // way.
            for (const QString& file : QDir(giornali).entryList({"*.giornale"}))
                giornale += *LeggiFile(giornali + file);
            ASSERT_TRUE(modifica->Concludi());
        })});
    }
};

TEST_F(ModuloTest, AChangeThatAButtonBeginsIsNamedAfterItsWindowAndItsCaption)
{
    QByteArray giornale;
    RisposteModali risposte{[](const Operatore& utente) {
        EXPECT_TRUE(utente.Premi("Elimina"));
        utente.Tasto(Qt::Key_Escape);
    }};
    FinElimina(giornale).Esegui();
    // The name is percent-encoded, as in Gestione%20pivot%20%3E%20Elimina%20tutti, and the & that
    // marks the shortcut key in the caption is left out.
    EXPECT_TRUE(giornale.contains("N\t" + QUrl::toPercentEncoding("Gestione pivot > Elimina tutti") + '\n'))
        << giornale.toStdString();
}

} // namespace
} // namespace korvine
