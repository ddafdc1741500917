/*
 * Checks the system report from three sides: the keyboard lines it gives for a chosen model and
 * layout, the file it can be written to, and the NT answer that follows a setting. The keyboard is
 * chosen through environment variables, which the fixture sets just around the making of the
 * report.
 */
#include "shell/about/InfoSistema.h"

#include "cad/core/Programma.h"
#include "platform/File.h"
#include "support/ProvaDisegno.h"

namespace korvine {
namespace {

using testing::Contains;

class InfoSistema : public ProvaDisegno {
protected:
    QStringList RapportoCon(const char* modello, const char* disposizione)
    {
        // The environment belongs to the whole process, so the report is taken between setting and
        // unsetting, and later tests do not inherit these values.
        qputenv("XKB_DEFAULT_MODEL", modello);
        qputenv("XKB_DEFAULT_LAYOUT", disposizione);
        QStringList righe = RapportoSistema();
        qunsetenv("XKB_DEFAULT_MODEL");
        qunsetenv("XKB_DEFAULT_LAYOUT");
        return righe;
    }
};

TEST_F(InfoSistema, TheKeyboardIsNamedByItsModel)
{
    struct Caso {
        const char* Modello;
        const char* Disposizione;
        const char* Tipo;
        const char* TastiFunzione;
    };
    // Contains compares whole lines, so the blank after "10" counts. With no model the layout "jp"
    // is enough for type 7; with no layout the line ends without " - ".
    for (const Caso& caso :
         {Caso{"pc105", "it", "Tipo di di tastiera (4): IBM enhanced (101-key or 102-key) keyboard - it", "12"},
          Caso{"jp106", "jp", "Tipo di di tastiera (7): Japanese keyboard - jp", "12"},
          Caso{"", "jp", "Tipo di di tastiera (7): Japanese keyboard - jp", "12"},
          Caso{"pc83", "", "Tipo di di tastiera (1): IBM® PC/XT® ( ) or compatible (83-key) keyboard", "10 "},
          Caso{"chromebook", "us", "Tipo di di tastiera (sconosciuto): Tastiera sconosciuta - us", "sconosciuto"}}) {
        const QStringList righe = RapportoCon(caso.Modello, caso.Disposizione);
        EXPECT_THAT(righe, Contains(QString::fromUtf8(caso.Tipo))) << caso.Modello;
        EXPECT_THAT(righe, Contains("Numero di tasti funzione: " + QString(caso.TastiFunzione))) << caso.Modello;
    }
}

TEST_F(InfoSistema, TheReportGoesToAFileWhenOneIsNamed)
{
    const QString file = cartella.Percorso() + "SYSTEM_INFO.TXT";
    ASSERT_TRUE(ScriviInfoSistema(file));
    // The loader is picked by the encoding found in the file. Lines count from 0, so value(1) is
    // the second, and it is empty rather than an error in a shorter file.
    const QStringList righe = VerificaFileUnicode(file) ? *CaricaTestoUnicode(file) : *LeggiRighe(file);
    EXPECT_EQ(righe.value(1), "INFORMAZIONI SULLO STATO DEL SISTEMA E Vexil");
    EXPECT_THAT(righe, Contains("PRODOTTO"));
}

TEST_F(InfoSistema, TheSettingDecidesWhetherTheSystemCountsAsNT)
{
    EXPECT_TRUE(VerificaSistemaNT());
    // "2" stands between two values that give false, so an answer remembered from the previous
    // round would fail.
    for (const auto& [valore, nt] : {std::pair{"1", false}, {"2", true}, {"0", false}}) {
        IniCAD().ScriviTesto("CONFIG", "OSType", valore);
        EXPECT_EQ(VerificaSistemaNT(), nt) << valore;
    }
}

} // namespace
} // namespace korvine
