/*
 * Builds a throw-away environment and the program folder, then runs the real program in this
 * process while a Regia plays the script in its event loops. The environment must be set before
 * the Applicazione is made, because Qt chooses its platform then. Steps that need no window run
 * before the program starts, and any left over run after its loop has ended.
 */
#include "drive-src/Guida.h"

#include "drive-src/Regia.h"
#include "platform/ProcessoFiglio.h"
#include "platform/Segreti.h"
#include "shell/Applicazione.h"
#include "shell/Avvio.h"
#include "support/Ambiente.h"

#include <filesystem>
#include <iostream>

namespace korvine::guida {

namespace {

constexpr QSize Schermo(1920, 1080);

/// No display, and nothing of the user's own settings.
void IsolaAmbiente(const CartellaDiProva& provvisoria)
{
    // A scale factor of 2 needs 3840 by 2160 pixels to leave the program 1920 by 1080. An unset
    // factor reads as 0 and becomes 1.
    const QSize pixel = Schermo * std::max(1.0, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    const QString schermi = R"({"windowFrameMargins": false, "screens": [{"name": "drive", "x": 0, "y": 0, "width": %1,
                                "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    const QString file = provvisoria.Scrivi("schermo.json", schermi.arg(pixel.width()).arg(pixel.height()).toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + file.toUtf8());
    qputenv("XDG_CONFIG_HOME", provvisoria.Percorso("config").toUtf8());
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", provvisoria.Percorso().toUtf8());
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& testo) {
        if (!testo.startsWith("This plugin does not support"))
            std::cerr << testo.toStdString() << '\n';
    });
}

bool PreparaCartella(const QString& cartella)
{
    const QString distribuita = CartellaProgrammaDistribuita();
    if (QFileInfo::exists(cartella)) {
        ProcessoFiglio disposizione;
        return disposizione.Avvia({CartellaSorgenti() + "tools/lay-out", {distribuita, cartella}},
                                  ProcessoFiglio::Modo::Inoltrato) &&
               disposizione.Attendi() == 0;
    }
    std::error_code errore;
    // The copy below does not create missing parent folders.
    QDir().mkpath(cartella);
    std::filesystem::copy(distribuita.toStdString(), cartella.toStdString(), std::filesystem::copy_options::recursive,
                          errore);
    return !errore;
}

} // namespace

int Guida(std::istream& passi, const OpzioniGuida& opzioni)
{
    const CartellaDiProva provvisoria;
    IsolaAmbiente(provvisoria);
    char nome[] = "Korvine";
    char* argv[] = {nome, nullptr};
    int argc = 1;
    TrattieniSegreti(); // as the program's own start does
    const Applicazione applicazione(argc, argv);

    const QString cartella =
        opzioni.Cartella.isEmpty() ? provvisoria.Percorso("Korvine") : QDir(opzioni.Cartella).absolutePath();
    if (!PreparaCartella(cartella)) {
        std::cerr << "Cannot lay out the program folder " << cartella.toStdString() << '\n';
        return 2;
    }
    // Set before Prepara, since an `ini` step at the head of the script finds its file through it.
    qputenv("KORVINE_HOME", cartella.toUtf8());

    Copione copione(passi);
    // _Exit runs no destructors, however deep the event loops are nested, so the folder is removed
    // and the output flushed by hand.
    Regia regia(copione, opzioni.Nome, [&](int stato) {
        QDir(provvisoria.Percorso()).removeRecursively();
        std::cout.flush();
        std::_Exit(stato);
    });
    regia.Prepara();
    // Before the program starts, so that its first windows are noted.
    regia.Avvia();
    if (const auto finestra = AvviaProgramma(
            {.Cartella = cartella, .Argomenti = opzioni.Argomenti, .Interattivo = false, .Dimensioni = Schermo}))
        QApplication::exec();
    regia.Concludi();
    return 0;
}

} // namespace korvine::guida
