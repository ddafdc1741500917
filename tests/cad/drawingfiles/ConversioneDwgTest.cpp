/*
 * Checks the conversion of a DWG file by an external program, whose place a shell script takes.
 * Converti installs the script, prepares the answers to the options dialog and returns the path of
 * the DXF, or nothing on failure.
 */
#include "cad/drawingfiles/ConversioneDwg.h"

#include "cad/core/Programma.h"
#include "platform/File.h"
#include "support/Operatore.h"
#include "support/ProvaDisegno.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>

namespace korvine {
namespace {

class ConversioneDwg : public ProvaDisegno {
protected:
    /// With a shell script in place of the converter.
    std::optional<QString> Converti(const QByteArray& script)
    {
        const QString convertitore = Programma.CartellaSupport + "vxDwg";
        EXPECT_TRUE(CreaCartella(Programma.CartellaSupport));
        EXPECT_TRUE(ScriviFile(convertitore, "#!/bin/sh\n" + script + '\n'));
        QFile::setPermissions(convertitore, QFile::permissions(convertitore) | QFile::ExeOwner);
        // The answers must be in place before the call, because the modal dialog opens inside it.
        const RisposteModali risposte{[](const Operatore& finestra) {
            EXPECT_TRUE(finestra.Imposta("seAttConv", "0"));
            EXPECT_TRUE(finestra.Premi("btOk"));
        }};
        return ConvertiDwg(cartella.Scrivi("il campo.DWG", "dwg "));
    }
};

TEST_F(ConversioneDwg, WaitsForASlowConverterAndAsksBeforeReplacing)
{
    // The script writes its options only after a pause: a result taken too early would lack them.
    EXPECT_EQ(Converti(R"(o=$2; cat "$1" > "$o"; sleep 0.2; shift 2; echo "$@" >> "$o")"),
              cartella.Percorso("il campo.dxf"));
    const QByteArray convertito = "dwg -dxf -dxf0- -dxfneg0- -dxfr12- -dxfprec3 -clwp- -acad10\n";
    EXPECT_EQ(cartella.Leggi("il campo.dxf"), convertito);
    EXPECT_EQ(IniCAD().LeggiIntero("DWG", "Attesa", 5), 0);

    utente.Risposte = {Risposta::No};
    // After the answer No the earlier result must stay as it was.
    EXPECT_FALSE(Converti(R"(echo other > "$2")"));
    EXPECT_FALSE(Converti("exit 0")) << "neither the old result nor the old temporary file counts";
    EXPECT_EQ(cartella.Leggi("il campo.dxf"), convertito);
    EXPECT_TRUE(utente.UltimaRiga().startsWith("Errore durante il caricamento del file"));
}

TEST_F(ConversioneDwg, AStoppedRunHasFailed)
{
    QTimer tasto;
    QObject::connect(&tasto, &QTimer::timeout, [&] {
        QKeyEvent f10(QEvent::KeyPress, Qt::Key_F10, Qt::NoModifier);
        QApplication::sendEvent(&tasto, &f10);
    });
    // The key is sent every 100 ms, so one arrives while the converter runs.
    tasto.start(100);
    utente.Risposte = {Risposta::Si};
    // exec puts sleep in the place of the shell, so stopping the process stops the sleep itself
    // and leaves no child behind.
    EXPECT_FALSE(Converti(R"(echo half > "$2"; exec sleep 600)"));
    EXPECT_FALSE(QFile::exists(cartella.Percorso("il campo.dxf")));
}

} // namespace
} // namespace korvine
