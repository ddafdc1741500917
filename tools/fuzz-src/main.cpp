// The fuzz program: libFuzzer feeds one target, named by KORVINE_FUZZ_TARGET, with inputs. With KORVINE_FUZZ_SEEDS
// set to a folder it writes that target's seeds there instead, and with KORVINE_FUZZ_LIST it names the targets.
#include "Bersagli.h"
#include "common/Avvio.h"
#include "common/UtenteMuto.h"
#include "platform/Esito.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace korvine::fuzz {
namespace {

QTemporaryDir* Cartella = nullptr;
const Bersaglio* Scelto = nullptr;

/// A copy of the program folder that the build laid out, so that a target may change settings.
void PreparaProgramma()
{
    const QString copia = CartellaFuzz() + "programma";
    CopiaProgramma(KORVINE_PROGRAMMA, copia);
    AvviaSenzaFinestre(copia);
}

int ScriviSemi(const QString& cartella)
{
    QDir().mkpath(cartella);
    for (const QByteArray& seme : Scelto->Semi()) {
        const QString nome = QCryptographicHash::hash(seme, QCryptographicHash::Sha1).toHex();
        QFile file(QDir(cartella).filePath(nome));
        if (!file.open(QIODevice::WriteOnly) || file.write(seme) != seme.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
    }
    return 0;
}

} // namespace

std::vector<Bersaglio>& ElencoBersagli()
{
    static std::vector<Bersaglio> elenco;
    return elenco;
}

QString CartellaFuzz()
{
    return Cartella->path() + '/';
}

QString FileIngresso(const QString& nome, QByteArrayView byte)
{
    const QString percorso = CartellaFuzz() + nome;
    QFile file(percorso);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(byte.data(), byte.size()) != byte.size())
        std::abort();
    return percorso;
}

QByteArray FileDistribuito(const QString& nome)
{
    QFile file(QStringLiteral(KORVINE_PROGRAMMA "/") + nome);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "missing shipped file %s\n", qPrintable(nome));
        std::abort();
    }
    return file.readAll();
}

std::vector<QByteArray> Parti(QByteArrayView byte, int quante)
{
    std::vector<QByteArray> parti;
    const QByteArrayView divisore(Divisore);
    while (int(parti.size()) < quante - 1) {
        const qsizetype dove = byte.indexOf(divisore);
        if (dove < 0)
            break;
        parti.emplace_back(byte.first(dove).toByteArray());
        byte = byte.sliced(dove + divisore.size());
    }
    parti.emplace_back(byte.toByteArray());
    parti.resize(quante);
    return parti;
}

QByteArray Unisci(const std::vector<QByteArray>& parti)
{
    QByteArray tutto;
    for (std::size_t i = 0; i < parti.size(); ++i)
        tutto += (i ? QByteArray(Divisore) : QByteArray()) + parti[i];
    return tutto;
}

} // namespace korvine::fuzz

using namespace korvine;
using namespace korvine::fuzz;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    if (std::getenv("KORVINE_FUZZ_LIST")) {
        for (const Bersaglio& bersaglio : ElencoBersagli())
            std::printf("%s\n", qPrintable(bersaglio.Nome));
        std::exit(0);
    }
    const QString nome = qEnvironmentVariable("KORVINE_FUZZ_TARGET");
    for (const Bersaglio& bersaglio : ElencoBersagli())
        if (bersaglio.Nome == nome)
            Scelto = &bersaglio;
    if (!Scelto) {
        std::fprintf(stderr, "KORVINE_FUZZ_TARGET names no target: '%s'\n", qPrintable(nome));
        std::exit(2);
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Neither is ever freed: the process ends in the middle of a run.
    new QApplication(*argc, *argv);
    Cartella = new QTemporaryDir;
    std::atexit([] { delete Cartella; });
    // Questions are called off, which changes the least.
    static const UtenteMuto utente(Risposta::Annulla);
    PreparaProgramma();
    if (qEnvironmentVariableIsSet("KORVINE_FUZZ_SEEDS"))
        std::exit(ScriviSemi(qEnvironmentVariable("KORVINE_FUZZ_SEEDS")));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione)
{
    try {
        Scelto->Prova(QByteArrayView(dati, qsizetype(dimensione)));
    } catch (const Errore&) {
        // A refusal with a reason is the right answer to a bad file.
    }
    return 0;
}
