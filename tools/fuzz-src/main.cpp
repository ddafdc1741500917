// The fuzz program: libFuzzer feeds one target, named by KORVINE_FUZZ_TARGET, with inputs. With KORVINE_FUZZ_SEEDS
// set to a folder it writes that target's seeds there instead, and with KORVINE_FUZZ_LIST it names the targets.
#include "Bersagli.h"
#include "cad/core/Database.h"
#include "cad/core/Impostazioni.h"
#include "cad/core/Interfacce.h"
#include "cad/core/Programma.h"
#include "cad/core/Traduzioni.h"
#include "cad/core/Vista.h"
#include "platform/Esito.h"
#include "platform/TelaImmagine.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace korvine::fuzz {
namespace {

/// Answers every question in the way that changes least, and shows nothing.
class UtenteMuto final : public IConsole, public IDialoghi, public IVista {
public:
    void AggiungiRiga(const QString&) override {}
    QString UltimaRiga() const override { return {}; }
    void SostituisciUltimaRiga(const QString&) override {}
    void SvuotaRighe() override {}
    void ProponiRiga(const QString&) override {}
    void MostraAvanzamento(std::optional<int>) override {}

    Risposta Mostra(const RichiestaMessaggio& richiesta) override
    {
        return richiesta.Scelte == Pulsanti::Ok ? Risposta::Ok : Risposta::Annulla;
    }
    std::optional<QString> Chiedi(const RichiestaValore&) override { return {}; }
    std::optional<QString> Scegli(const RichiestaFile&) override { return {}; }
    Risposta ChiediSalvataggio() override { return Risposta::No; }
    void GestisciFinestraAttesa(const std::optional<StatoAttesa>&) override {}
    void MostraClessidra(bool) override {}

    void Invalida() override {}
    Tela& TelaDisegno() override { return m_tela; }

private:
    TelaImmagine m_tela{{800, 600}};
};

QTemporaryDir* Cartella = nullptr;
const Bersaglio* Scelto = nullptr;

/// A copy of the program folder that the build laid out, so that a target may change settings.
void PreparaProgramma()
{
    namespace fs = std::filesystem;
    const fs::path origine = KORVINE_PROGRAMMA;
    const fs::path copia = (CartellaFuzz() + "programma").toStdString();
    fs::create_directories(copia);
    for (const fs::directory_entry& voce : fs::directory_iterator(origine))
        if (voce.path().filename() != "Icons")
            fs::copy(voce.path(), copia / voce.path().filename(), fs::copy_options::recursive);
    ImpostaCartellaProgramma(QString::fromStdString(copia.string()));
    ImpostaLingua(LinguaItaliana);
    Vista = {};
    Impostazioni = {};
    CreaDatabaseDisegno();
    LeggiImpostazioniStrumenti();
    LeggiImpostazioniCAD();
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
    static UtenteMuto utente;
    Utente = {&utente, &utente, &utente};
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
