#include "platform/Sistema.h"

#include "platform/Conversioni.h"
#include "platform/Percorsi.h"

#include <QFile>
#include <QRegularExpression>
#include <QSysInfo>

#include <link.h>
#include <malloc.h>
#include <unistd.h>

namespace korvine {

namespace {

QString LeggiProc(const QString& nome)
{
    QFile file("/proc/" + nome);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

/// The value of the first "key : value" line.
QString Valore(const QString& testo, const QString& chiave)
{
    const QRegularExpression riga('^' + chiave + R"([ \t]*:(.*)$)", QRegularExpression::MultilineOption);
    return riga.match(testo).captured(1).trimmed();
}

std::optional<qint64> Somma(std::optional<qint64> a, std::optional<qint64> b)
{
    return a && b ? std::optional(*a + *b) : std::nullopt;
}

} // namespace

DatiProcessore LeggiProcessore()
{
    const QString cpu = LeggiProc("cpuinfo");
    return {.Nome = Valore(cpu, "model name"),
            .Modello = Valore(cpu, "model"),
            .Revisione = Valore(cpu, "stepping"),
            .Numero = sysconf(_SC_NPROCESSORS_ONLN),
            .Pagina = sysconf(_SC_PAGESIZE)};
}

DatiSistemaOperativo LeggiSistemaOperativo()
{
    const QString nucleo = QSysInfo::kernelVersion();
    return {.Nome = QSysInfo::prettyProductName() + (QSysInfo::WordSize == 64 ? " 64 Bit" : ""),
            .Maggiore = nucleo.section('.', 0, 0),
            .Minore = nucleo.section('.', 1, 1),
            .Build = nucleo.section('.', 2),
            .Descrizione = LeggiProc("sys/kernel/version").trimmed(),
            .Cartella = "/usr",
            .CartellaLibrerie = "/usr/lib"};
}

DatiMemoria LeggiMemoria()
{
    const auto byte = [testo = LeggiProc("meminfo")](const QString& chiave) -> std::optional<qint64> {
        const auto kilobyte = LeggiIntero64(Valore(testo, chiave).section(' ', 0, 0));
        return kilobyte ? std::optional<qint64>(*kilobyte * 1024) : std::nullopt;
    };
    const struct mallinfo2 heap = mallinfo2();
    return {.Fisica = byte("MemTotal"),
            .FisicaLibera = byte("MemAvailable"),
            .Paginazione = byte("SwapTotal"),
            .PaginazioneLibera = byte("SwapFree"),
            .Virtuale = Somma(byte("MemTotal"), byte("SwapTotal")),
            .VirtualeLibera = Somma(byte("MemAvailable"), byte("SwapFree")),
            .HeapUsato = qint64(heap.uordblks + heap.hblkhd),
            .HeapLibero = qint64(heap.fordblks),
            .HeapBlocchiPiccoli = qint64(heap.fsmblks),
            .HeapInCima = qint64(heap.keepcost)};
}

DatiPeriferiche LeggiPeriferiche()
{
    DatiPeriferiche trovate;
    for (const QString& dispositivo : LeggiProc("bus/input/devices").split("\n\n")) {
        const QString gestori = Valore(dispositivo, "H");
        trovate.Mouse |= gestori.contains("mouse");
        // Power buttons have keys too, but no lights.
        if (trovate.Tastiera.isEmpty() && gestori.contains("kbd") && gestori.contains("leds"))
            trovate.Tastiera = Valore(dispositivo, "N").section('"', 1, 1);
    }
    return trovate;
}

QStringList ElencaLibrerie(const QString& cartella)
{
    QStringList caricate;
    dl_iterate_phdr(
        [](dl_phdr_info* libreria, std::size_t, void* elenco) {
            if (libreria->dlpi_name[0] == '/')
                static_cast<QStringList*>(elenco)->append(QFile::decodeName(libreria->dlpi_name));
            return 0;
        },
        &caricate);
    caricate.sort();

    QStringList librerie;
    for (const VoceCartella& file : ElencaFile(cartella + "*.so"))
        librerie << file.Percorso;
    librerie << caricate;
    librerie.removeDuplicates();
    return librerie;
}

} // namespace korvine
