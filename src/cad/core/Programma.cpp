/*
 * Holds the program's folders and opens its settings files by paths built from the program folder.
 * `ImpostaCartellaProgramma` must therefore run before anything else here is used.
 */
#include "cad/core/Programma.h"

#include "cad/core/Messaggi.h"
#include "platform/Conversioni.h"
#include "platform/Percorsi.h"

#include <QCoreApplication>
#include <QThread>

namespace korvine {

DatiProgramma Programma;

void ImpostaCartellaProgramma(const QString& cartella)
{
    Programma.CartellaProgramma = BarraFinale(cartella);
    Programma.VirgolaDecimaleDigitata = false;

    const FileIni ini = IniProgramma();
    const auto leggi = [&](const char* chiave, const char* predefinita) {
        const QString scelta = BarraFinale(ini.LeggiTesto("Dir", chiave));
        // A relative name is joined to the program folder and an absolute one is taken as it is.
        // With no DirTmp set, the program folder `/opt/k/` gives `/opt/k/Tmp/`.
        return BarraFinale(
            RisolviPercorso(QDir(Programma.CartellaProgramma).filePath(scelta.isEmpty() ? predefinita : scelta)));
    };
    Programma.CartellaLavori = leggi("DirLavori", CartellaLavoriPredefinita);
    Programma.CartellaDisegni = leggi("DirDisegni", "Drawings");
    Programma.CartellaTmp = leggi("DirTmp", "Tmp");
    Programma.CartellaSupport = leggi("DirSupport", "Support");
    Programma.CartellaTipi = leggi("DirTipi", "Types");
    Programma.CartellaOutTxt = leggi("DirOutTxt", "OutTxt");
}

FileIni IniProgramma()
{
    return FileIni(Programma.CartellaProgramma + NomeFileIniProgramma);
}

void RicordaTlsNelProgramma(ProfiloServer& profilo)
{
    profilo.MemoriaTls = Programma.CartellaProgramma + NomeFileIniProgramma;
    profilo.Avvisa = [](const QString& avviso) {
        QCoreApplication* programma = QCoreApplication::instance();
        // A warning may come from a worker thread. It is then queued to the application's thread
        // with its own copy of the text, and the worker goes on without waiting for the line to
        // appear.
        if (!programma || QThread::currentThread() == programma->thread())
            ScriviMessaggio(avviso);
        else
            QMetaObject::invokeMethod(
                programma, [avviso] { ScriviMessaggio(avviso); }, Qt::QueuedConnection);
    };
}

FileIni IniCAD()
{
    return FileIni(Programma.CartellaProgramma + "CAD.INI");
}

bool VerificaSistemaNT()
{
    constexpr int PiattaformaNT = 2;
    // Only these values are compared: a key that holds no number is as none.
    const std::optional<int> tipo = LeggiIntero(IniCAD().LeggiTesto("CONFIG", "OSType"));
    // A missing key, one without a number, -1 and 2 all answer yes; 1 answers no.
    return !tipo || *tipo == -1 || *tipo == PiattaformaNT;
}

} // namespace korvine
