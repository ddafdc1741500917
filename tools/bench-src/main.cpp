/*
 * Runs the chosen benchmark cases in child processes and prints a row for each, with its median
 * time, its peak memory and how these compare with its targets. `Banco` turns the arguments into
 * case names and asks `Tabella` for the time of each. `Tabella` first runs the case that a target
 * refers to, and remembers results so that no case runs twice. A child writes its times to a text
 * file, which the parent reads after waiting for it; the memory comes from the system. The exit
 * code is 0, 1 for a failure or a missed target, or 2 for an unknown name.
 */
#include "bench-src/Banco.h"

#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace korvine::banco {
namespace {

void LeggiConGdal()
{
    QProcess gdal;
    // Asked for before the timing, so that preparing the drawing is not counted.
    const QStringList argomenti{"-al", "-so", DisegnoGrande()};
    Cronometra([&] {
        gdal.start("ogrinfo", argomenti);
        if (!gdal.waitForFinished(-1) || gdal.exitCode() != 0)
            throw std::runtime_error("ogrinfo failed");
    });
}

const Casi Metro{{.Nome = G, .Esegui = LeggiConGdal, .Processi = 3}};

struct Misura {
    std::vector<double> Tempi;
    long MemoriaMB = 0;

    // Needs at least one time, and the times sorted, as a successful `EseguiProcesso` leaves them.
    // For an even count it gives the upper of the two middle ones: the fourth of six.
    double Mediana() const { return Tempi[Tempi.size() / 2]; }
};

/// Adds what one process of the case reports; false when it fails.
bool EseguiProcesso(const Caso& caso, Misura& misura)
{
    QFile uscita(FileDiLavoro("uscita.txt"));
    // Output still in the buffer would be copied by the fork and printed twice.
    std::fflush(nullptr);
    const pid_t figlio = fork();
    if (figlio == 0) {
        if (!std::freopen(qPrintable(uscita.fileName()), "w", stdout))
            std::_Exit(1);
        caso.Esegui();
        // `_Exit` does not flush, so the times would be lost without this. It is used because a
        // normal exit path could run the child's copies of the parent's destructors, and the one
        // of the temporary folder deletes it.
        std::fflush(nullptr);
        std::_Exit(0);
    }
    int stato = 0;
    rusage risorse{};
    if (figlio < 0 || wait4(figlio, &stato, 0, &risorse) < 0 || stato != 0 || !uscita.open(QIODevice::ReadOnly))
        return false;
    // Linux reports this in kilobytes. The highest peak among the processes is kept, not their
    // sum.
    misura.MemoriaMB = std::max(misura.MemoriaMB, risorse.ru_maxrss / 1024);
    for (const QByteArray& riga : uscita.readAll().split('\n'))
        if (const QList<QByteArray> parole = riga.split(' '); parole.first() == EtichettaMisura)
            misura.Tempi.push_back(parole.last().toDouble());
    std::ranges::sort(misura.Tempi);
    return !misura.Tempi.empty();
}

/// Measures each case once, after the one that its target refers to, and prints its row.
class Tabella {
public:
    bool TuttiRaggiunti = true;

    Tabella() { std::printf("%-24s %10s %8s  %s\n", "case", "median ms", "peak MB", "result (target)"); }

    std::optional<double> Tempo(const QString& nome)
    {
        // Failures are remembered too, so a failed case is reported once.
        if (const auto noto = m_tempi.find(nome); noto != m_tempi.end())
            return noto->second;
        const auto caso = std::ranges::find(ElencoCasi(), nome, &Caso::Nome);
        // The reference stays valid while `Esegui` adds other entries, as a map doesn't move its
        // elements. The entry exists before the run, so targets that refer to each other in a
        // circle cannot recurse for ever.
        std::optional<double>& tempo = m_tempi[nome];
        if (caso != ElencoCasi().end())
            tempo = Esegui(*caso);
        if (!tempo) {
            std::printf("%-24s FAILED\n", qPrintable(nome));
            TuttiRaggiunti = false;
        }
        return tempo;
    }

private:
    std::optional<double> Esegui(const Caso& caso)
    {
        // Comes first so that the other case prints its whole row before this one begins. If that
        // case failed, this one still runs, but without a verdict on its time.
        const std::optional<double> metro = caso.Tempo.Di.isEmpty() ? std::nullopt : Tempo(caso.Tempo.Di);
        Misura misura;
        for (int i = 0; i < caso.Processi; ++i)
            if (!EseguiProcesso(caso, misura))
                return std::nullopt;

        std::printf("%-24s %10.0f %8ld", qPrintable(caso.Nome), misura.Mediana(), misura.MemoriaMB);
        if (metro) {
            // With 30 ms against 200 ms the ratio is 0.15, which meets a factor of 1/4.
            const double rapporto = misura.Mediana() / *metro;
            Giudica(rapporto <= caso.Tempo.Fattore,
                    Multiplo(rapporto, caso.Tempo.Di) + " (" + Multiplo(caso.Tempo.Fattore, caso.Tempo.Di) + ")");
        }
        if (caso.MemoriaMB > 0)
            Giudica(misura.MemoriaMB <= caso.MemoriaMB, QString("memory (%1 MB)").arg(caso.MemoriaMB));
        std::printf("\n");
        return misura.Mediana();
    }

    static QString Multiplo(double fattore, const QString& di)
    {
        // Ratios below 1 are shown as a division: 0.15 of G becomes "G/6.67", and 2 becomes "2 x
        // G".
        return fattore < 1 ? di + "/" + QString::number(1 / fattore, 'g', 3)
                           : QString::number(fattore, 'g', 3) + " x " + di;
    }

    void Giudica(bool raggiunto, const QString& testo)
    {
        std::printf("  %s %s", qPrintable(testo), raggiunto ? "met" : "MISSED");
        TuttiRaggiunti = TuttiRaggiunti && raggiunto;
    }

    std::map<QString, std::optional<double>> m_tempi;
};

/// The case of that name, or else those whose names begin with it.
QStringList Corrispondenti(const QString& nome)
{
    QStringList nomi;
    for (const Caso& caso : ElencoCasi())
        if (caso.Nome.startsWith(nome))
            nomi.append(caso.Nome);
    // A full name wins over a prefix, so "trim" doesn't bring in "trim-at-everything". The empty
    // name matches all cases.
    return nomi.contains(nome) ? QStringList{nome} : nomi;
}

int Banco(const QStringList& argomenti)
{
    if (argomenti.contains("--list")) {
        std::puts(qPrintable(Corrispondenti("").join('\n')));
        return 0;
    }
    QStringList scelti;
    for (const QString& nome : argomenti.isEmpty() ? QStringList{""} : argomenti) {
        if (Corrispondenti(nome).isEmpty()) {
            std::fprintf(stderr, "bench: no case %s\nUsage: tools/bench [--list] [NAME...]\n", qPrintable(nome));
            return 2;
        }
        scelti += Corrispondenti(nome);
    }

    const QTemporaryDir cartella;
    // Set before the first fork, so that the children inherit it. The folder is deleted when this
    // function returns.
    qputenv(VariabileCartella, cartella.path().toUtf8());
    Tabella tabella;
    for (const QString& nome : scelti)
        tabella.Tempo(nome);
    return tabella.TuttiRaggiunti ? 0 : 1;
}

} // namespace
} // namespace korvine::banco

int main(int argc, char** argv)
{
    return korvine::banco::Banco(QStringList(argv + 1, argv + argc));
}
