// interrupt [CASE[:N]...] [--trials N]: for each case, N trials in which a child process writes and is either killed at
// a random moment or given a file-size limit at a random size, up to twice the largest file that the write makes.
// After each, and after what the next start does first, the files must be the old ones or the new ones (for tables
// appended to in place: readable, with every old record), and a write reported as done must have left the new ones.
// `interrupt --child CASE FOLDER` is that child, and
// `--prepare CASE FOLDER` lays out its folder.
#include "Casi.h"
#include "common/Avvio.h"
#include "common/UtenteMuto.h"
#include "farm/jobs/Lavoro.h"
#include "platform/File.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <iostream>
#include <random>

namespace korvine::interruzioni {

std::vector<Caso>& ElencoCasi()
{
    static std::vector<Caso> elenco;
    return elenco;
}

namespace {

namespace fs = std::filesystem;

const Caso& CercaCaso(const QString& nome)
{
    for (const Caso& caso : ElencoCasi())
        if (caso.Nome == nome)
            return caso;
    std::cerr << "no such case: " << nome.toStdString() << '\n';
    std::exit(2);
}

/// The program as it starts, on the program folder inside `cartella`.
void AvviaProgramma(const QString& cartella)
{
    AvviaSenzaFinestre(cartella + "programma");
    CaricaLavoroCorrente();
}

/// A folder with a copy of the program folder and the old state of the case.
void PreparaCartella(const Caso& caso, const QString& cartella)
{
    CopiaProgramma(KORVINE_PROGRAMMA, cartella + "programma");
    AvviaProgramma(cartella);
    caso.Prepara(cartella);
}

/// Gets ready, says so, waits for the word, writes, and says how it went.
int Figlio(const Caso& caso, const QString& cartella)
{
    AvviaProgramma(cartella);
    caso.Carica(cartella);
    std::cout << "pronto" << std::endl;
    std::string via;
    std::getline(std::cin, via);
    QElapsedTimer cronometro;
    cronometro.start();
    const bool fatto = caso.Scrivi(cartella);
    std::cout << (fatto ? "fatto " : "fallito ") << cronometro.nsecsElapsed() / 1000 << std::endl;
    return 0;
}

struct Esito {
    bool Fatto = false; ///< The child said that the write was done.
    qint64 Micro = 0;   ///< How long the write took, when it ended.
};

enum class Guasto { Nessuno, Uccisione, LimiteFile };

/// Runs the child on `cartella`; a kill comes `ritardo` microseconds after the word, a limit cuts files at `limite`.
Esito Esegui(const QString& programma, const QString& nome, const QString& cartella, Guasto guasto, qint64 ritardo,
             qint64 limite)
{
    QProcess figlio;
    figlio.setProcessChannelMode(QProcess::SeparateChannels);
    figlio.setStandardErrorFile(QProcess::nullDevice());
    if (guasto == Guasto::LimiteFile)
        figlio.setChildProcessModifier([limite] {
            // Ignored, the signal lets the write fail with EFBIG, as on a full disk.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limiti{rlim_t(limite), rlim_t(limite)};
            setrlimit(RLIMIT_FSIZE, &limiti);
        });
    figlio.start(programma, {"--child", nome, cartella});
    const auto riga = [&] {
        while (!figlio.canReadLine() && figlio.state() == QProcess::Running)
            figlio.waitForReadyRead(100);
        return QString::fromUtf8(figlio.readLine()).trimmed();
    };
    figlio.waitForStarted();
    if (riga() != "pronto") {
        figlio.waitForFinished();
        return {};
    }
    figlio.write("via\n");
    figlio.waitForBytesWritten();
    if (guasto == Guasto::Uccisione) {
        QThread::usleep(ritardo);
        figlio.kill();
    }
    figlio.waitForFinished(600'000);
    const QStringList fine = QString::fromUtf8(figlio.readAll()).split(' ');
    return {fine.value(0) == "fatto", fine.value(1).trimmed().toLongLong()};
}

/// The size of the largest file that the write made or changed, which is what a file-size limit cuts.
qint64 FileScrittoMaggiore(const QString& prima, const QString& dopo)
{
    qint64 maggiore = 0;
    for (const fs::directory_entry& voce : fs::recursive_directory_iterator(dopo.toStdString())) {
        if (!voce.is_regular_file())
            continue;
        const QString relativo = QDir(dopo).relativeFilePath(QString::fromStdString(voce.path().string()));
        const Risultato<QByteArray> nuovo = LeggiFile(QString::fromStdString(voce.path().string()));
        const Risultato<QByteArray> vecchio = LeggiFile(prima + relativo);
        if (nuovo && (!vecchio || *vecchio != *nuovo))
            maggiore = std::max<qint64>(maggiore, nuovo->size());
    }
    return maggiore;
}

/// Empty when the folder holds what it may; else why not.
QString Giudica(const Caso& caso, const Impronta& ora, const Impronta& vecchia, const Impronta& nuova, bool fatto)
{
    const bool comeNuova = ora.Byte == nuova.Byte && ora.Quanti == nuova.Quanti;
    const bool comeVecchia = ora.Byte == vecchia.Byte && ora.Quanti == vecchia.Quanti;
    if (fatto && !comeNuova)
        return "reported done, but the new content is not there";
    if (comeNuova || comeVecchia)
        return {};
    if (caso.Accodato && ora.Quanti >= vecchia.Quanti && ora.Byte.startsWith(vecchia.Byte))
        return {};
    return QString("neither old nor new: %1 records or entities, %2 bytes").arg(ora.Quanti).arg(ora.Byte.size());
}

int Genitore(const QStringList& nomi, int proveTutti)
{
    const QString programma = QCoreApplication::applicationFilePath();
    std::mt19937 caso(29);
    int guasti = 0;
    for (const QString& voce : nomi) {
        // "CASE:N" runs that case N times.
        const QString nome = voce.section(u':', 0, 0);
        const int prove = voce.contains(u':') ? voce.section(u':', 1).toInt() : proveTutti;
        const Caso& scelto = CercaCaso(nome);
        QTemporaryDir base;
        const QString modello = base.filePath("modello/");
        PreparaCartella(scelto, modello);
        const Impronta vecchia = scelto.Leggi(modello);
        // A run that nothing disturbs gives the new content, the time of the write and the size of what it writes.
        const QString riferimento = base.filePath("riferimento/");
        fs::copy(modello.toStdString(), riferimento.toStdString(),
                 fs::copy_options::recursive | fs::copy_options::copy_symlinks);
        const Esito pieno = Esegui(programma, nome, riferimento, Guasto::Nessuno, 0, 0);
        const Impronta nuova = scelto.Leggi(riferimento);
        const std::vector<Impronta> altriVecchi = scelto.Altri(modello);
        const std::vector<Impronta> altriNuovi = scelto.Altri(riferimento);
        if (!pieno.Fatto || (nuova.Byte == vecchia.Byte && nuova.Quanti == vecchia.Quanti)) {
            std::cout << nome.toStdString() << ": the undisturbed write failed or changed nothing\n";
            ++guasti;
            continue;
        }
        const qint64 maggiore = FileScrittoMaggiore(modello, riferimento);
        const qint64 dimensione = std::max<qint64>(maggiore, 4096) * 2;
        int uccisi = 0, limitati = 0, fatti = 0, falliti = 0, errati = 0;
        for (int prova = 0; prova < prove; ++prova) {
            const QString cartella = base.filePath(QString("prova%1/").arg(prova));
            fs::copy(modello.toStdString(), cartella.toStdString(),
                     fs::copy_options::recursive | fs::copy_options::copy_symlinks);
            const Guasto guasto = prova % 2 ? Guasto::LimiteFile : Guasto::Uccisione;
            const qint64 ritardo = std::uniform_int_distribution<qint64>(0, pieno.Micro * 3 / 2)(caso);
            const qint64 limite = std::uniform_int_distribution<qint64>(0, dimensione)(caso);
            const Esito esito = Esegui(programma, nome, cartella, guasto, ritardo, limite);
            const QString ripreso = scelto.Riprendi(cartella);
            ++(guasto == Guasto::Uccisione ? uccisi : limitati);
            ++(esito.Fatto ? fatti : falliti);
            QString motivo = ripreso.isEmpty() ? Giudica(scelto, scelto.Leggi(cartella), vecchia, nuova, esito.Fatto)
                                               : "the next start failed: " + ripreso;
            const std::vector<Impronta> altri = scelto.Altri(cartella);
            for (std::size_t i = 0; motivo.isEmpty() && i < altri.size(); ++i)
                if (const QString diverso = Giudica(scelto, altri[i], altriVecchi[i], altriNuovi[i], esito.Fatto);
                    !diverso.isEmpty())
                    motivo = QString("file %1 of the others: %2").arg(i + 1).arg(diverso);
            if (!motivo.isEmpty()) {
                ++errati;
                std::cout << nome.toStdString() << ": trial " << prova << " ("
                          << (guasto == Guasto::Uccisione ? "killed after " + std::to_string(ritardo) + " us"
                                                          : "files cut at " + std::to_string(limite) + " bytes")
                          << "): " << motivo.toStdString() << '\n';
            }
            fs::remove_all(cartella.toStdString());
        }
        std::cout << QString(
                         "%1: %2 trials, %3 killed, %4 with a size limit; %5 reported done, %6 failed; write %7 ms, "
                         "largest file %8 KB; %9 faults")
                         .arg(nome, -12)
                         .arg(prove)
                         .arg(uccisi)
                         .arg(limitati)
                         .arg(fatti)
                         .arg(falliti)
                         .arg(pieno.Micro / 1000.0, 0, 'f', 1)
                         .arg(maggiore / 1024.0, 0, 'f', 1)
                         .arg(errati)
                         .toStdString()
                  << std::endl;
        guasti += errati;
    }
    return guasti ? 1 : 0;
}

} // namespace
} // namespace korvine::interruzioni

using namespace korvine;
using namespace korvine::interruzioni;

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication applicazione(argc, argv);
    // A child agrees to whatever its write asks, and tells why it failed.
    const UtenteMuto utente(Risposta::Si, true);
    QStringList argomenti = applicazione.arguments().mid(1);
    if (argomenti.value(0) == "--prepare") {
        PreparaCartella(CercaCaso(argomenti.value(1)), argomenti.value(2));
        return 0;
    }
    if (argomenti.value(0) == "--child")
        return Figlio(CercaCaso(argomenti.value(1)), argomenti.value(2));
    int prove = 200;
    if (const qsizetype dove = argomenti.indexOf("--trials"); dove >= 0) {
        prove = argomenti.value(dove + 1).toInt();
        argomenti.remove(dove, 2);
    }
    if (argomenti.isEmpty())
        for (const Caso& caso : ElencoCasi())
            argomenti << caso.Nome;
    return Genitore(argomenti, prove);
}
