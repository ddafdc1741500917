/*
 * Gathers facts about the host from the kernel's text files, `sysconf`, Qt and glibc, and hands
 * them out as plain structs or lists. Almost every kernel text takes the same path: `LeggiProc`
 * fetches a whole file, `Valore` picks one line out of it, and the public function converts the
 * piece. Nothing is cached, so each call sees the state of that moment. What cannot be read
 * degrades to an empty text, an absent number or a fallback instead of an error.
 */
#include "platform/Sistema.h"

#include "platform/Conversioni.h"
#include "platform/Percorsi.h"

#include <QFile>
#include <QInputDevice>
#include <QPointingDevice>
#include <QRegularExpression>
#include <QSysInfo>

#include <link.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

namespace korvine {

std::optional<QByteArray> LeggiFileDelKernel(const QString& percorso)
{
    // The read asks for up to 1 << 20 = 1048576 bytes instead of relying on the file's size, which
    // the kernel does not tell.
    constexpr qint64 Massimo = 1 << 20;
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // `read` gives an empty array both for an empty file and for a failure, so the error state has
    // to tell the two apart.
    QByteArray byte = file.read(Massimo);
    return file.error() == QFile::NoError ? std::optional(std::move(byte)) : std::nullopt;
}

namespace {

QString LeggiProc(const QString& nome)
{
    // An unreadable file becomes an empty text; `Valore` then finds no line and returns an empty
    // text too.
    return QString::fromUtf8(LeggiFileDelKernel("/proc/" + nome).value_or(QByteArray()));
}

/// The value of the first "key : value" line.
QString Valore(const QString& testo, const QString& chiave)
{
    // The key goes into the pattern unescaped, so it must hold no special characters. Only blanks
    // may stand between it and the colon, which is why "model" does not match the line "model name
    // : ...".
    const QRegularExpression riga('^' + chiave + R"([ \t]*:(.*)$)", QRegularExpression::MultilineOption);
    return riga.match(testo).captured(1).trimmed();
}

/// The buttons in the key bitmap of an input device ("B: KEY=" with the highest word first), from the left one
/// up to the eighth.
int PulsantiDelDispositivo(const QString& dispositivo)
{
    // Bits 0x110 to 0x117 are 272 to 279. With 64 bits to a word they all lie in word 4, at
    // positions 16 to 23. For "70000 0 0 0 0" word 4 is 0x70000, with bits 16, 17 and 18 set:
    // three buttons.
    constexpr int PrimoPulsante = 0x110, UltimoPulsante = 0x117, BitParola = 64;
    const QRegularExpression riga(R"(^B: KEY=(.*)$)", QRegularExpression::MultilineOption);
    QStringList parole = riga.match(dispositivo).captured(1).split(' ', Qt::SkipEmptyParts);
    // Reversed, so that the lowest word comes first and the index of a word is simply bit / 64.
    std::ranges::reverse(parole);
    int pulsanti = 0;
    for (int bit = PrimoPulsante; bit <= UltimoPulsante; ++bit) {
        bool letto = false;
        // A bitmap with fewer words yields an empty text here; the conversion fails, `letto` stays
        // false and the bit is not counted.
        const quint64 parola = parole.value(bit / BitParola).toULongLong(&letto, 16);
        pulsanti += letto && (parola >> (bit % BitParola) & 1) != 0;
    }
    return pulsanti;
}

/// The keyboard model and layout of the desktop's settings: its environment, then the system's keyboard file,
/// then the display server's.
std::pair<QString, QString> ImpostazioniTastiera()
{
    QString modello = qEnvironmentVariable("XKB_DEFAULT_MODEL");
    QString disposizione = qEnvironmentVariable("XKB_DEFAULT_LAYOUT");
    // Fills in only what is still empty, so an earlier source wins. Model and layout are judged
    // apart and may come from different sources.
    const auto leggi = [&](const QString& file, const QString& chiaveModello, const QString& chiaveDisposizione) {
        QFile testo(file);
        if (!testo.open(QIODevice::ReadOnly))
            return;
        const QString righe = QString::fromUtf8(testo.readAll());
        const auto valore = [&](const QString& chiave) {
            // One pattern serves both syntaxes: it skips blanks, equals signs and quotes after the
            // key, then takes all up to the next quote or blank. Both XKBLAYOUT="it" and
            // "XkbLayout" "it" give it.
            const QRegularExpression riga(chiave + R"([\s="]+([^"\s]*))");
            return riga.match(righe).captured(1);
        };
        if (modello.isEmpty())
            modello = valore(chiaveModello);
        if (disposizione.isEmpty())
            disposizione = valore(chiaveDisposizione);
    };
    leggi("/etc/default/keyboard", "XKBMODEL", "XKBLAYOUT");
    leggi("/etc/X11/xorg.conf.d/00-keyboard.conf", "\"XkbModel\"", "\"XkbLayout\"");
    return {modello, disposizione};
}

std::optional<qint64> Somma(std::optional<qint64> a, std::optional<qint64> b)
{
    // A sum with one part unknown is unknown, so that half a total is not shown as the whole.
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
    // This is the kernel's version, not the distribution's. A text a.b.c.d is split into a, b and
    // c.d, since the last section runs to the end.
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
    // The text is read once and kept in the lambda, so all the figures come from the same
    // snapshot. "16384 kB" is cut at the space and becomes 16384 * 1024 = 16777216 bytes.
    const auto byte = [testo = LeggiProc("meminfo")](const QString& chiave) -> std::optional<qint64> {
        const auto kilobyte = LeggiIntero64(Valore(testo, chiave).section(' ', 0, 0));
        return kilobyte ? std::optional<qint64>(*kilobyte * 1024) : std::nullopt;
    };
    // Blocks that malloc maps on their own are not part of `uordblks`; `hblkhd` adds them to the
    // heap in use.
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

// Starts from the host's available memory and lowers it to the tightest limit found. `RLIMIT_AS`
// bounds address space, so `VmSize` is what counts against it, not resident memory. With 8 GiB
// available and a group limit of 2 GiB, of which 1.5 GiB are used, the answer is 0.5 GiB.
qint64 MemoriaDisponibile()
{
    const auto kilobyte = [](const QString& testo, const QString& chiave) {
        return LeggiIntero64(Valore(testo, chiave).section(' ', 0, 0)).value_or(0) * 1024;
    };
    qint64 libera = kilobyte(LeggiProc("meminfo"), "MemAvailable");
    if (libera <= 0)
        libera = qint64(4) << 30; // a host that does not say: a modest machine's
    // A limit on this process, or on its group, may leave it less.
    if (rlimit limite{}; getrlimit(RLIMIT_AS, &limite) == 0 && limite.rlim_cur != RLIM_INFINITY)
        libera = std::min(libera, qint64(limite.rlim_cur) - kilobyte(LeggiProc("self/status"), "VmSize"));
    QFile massimo("/sys/fs/cgroup/memory.max");
    QFile usata("/sys/fs/cgroup/memory.current");
    if (massimo.open(QIODevice::ReadOnly) && usata.open(QIODevice::ReadOnly)) {
        // A group without a limit has the word "max" here instead of a number, so the limit counts
        // only when both texts are numbers.
        const std::optional<qint64> tetto = LeggiIntero64(QString::fromLatin1(massimo.readAll()).trimmed());
        const std::optional<qint64> uso = LeggiIntero64(QString::fromLatin1(usata.readAll()).trimmed());
        if (tetto && uso)
            libera = std::min(libera, *tetto - *uso);
    }
    // Use may already exceed a limit, which makes the difference negative; callers get 0 then.
    return std::max<qint64>(libera, 0);
}

DatiPeriferiche LeggiPeriferiche()
{
    DatiPeriferiche trovate;
    // A blank line separates the devices, so each piece describes one, and `Valore` cannot pick up
    // a line of its neighbour.
    for (const QString& dispositivo : LeggiProc("bus/input/devices").split("\n\n")) {
        const QString gestori = Valore(dispositivo, "H");
        if (gestori.contains("mouse")) {
            trovate.Mouse = true;
            trovate.PulsantiMouse = std::max(trovate.PulsantiMouse, PulsantiDelDispositivo(dispositivo));
        }
        // Power buttons have keys too, but no lights.
        if (trovate.Tastiera.isEmpty() && gestori.contains("kbd") && gestori.contains("leds"))
            trovate.Tastiera = Valore(dispositivo, "N").section('"', 1, 1);
    }
    // Inside a container the kernel lists nothing; the display server still knows its pointers.
    if (trovate.PulsantiMouse == 0)
        for (const QInputDevice* dispositivo : QInputDevice::devices())
            if (dispositivo->type() == QInputDevice::DeviceType::Mouse)
                if (const int pulsanti = static_cast<const QPointingDevice*>(dispositivo)->buttonCount();
                    pulsanti > 0) {
                    trovate.Mouse = true;
                    trovate.PulsantiMouse = std::max(trovate.PulsantiMouse, pulsanti);
                }
    const auto [modello, disposizione] = ImpostazioniTastiera();
    trovate.ModelloTastiera = modello;
    trovate.DisposizioneTastiera = disposizione;
    return trovate;
}

QStringList ElencaLibrerie(const QString& cartella)
{
    QStringList caricate;
    // The callback is a plain C function pointer, so the lambda captures nothing and receives the
    // list through `void*`. Returning 0 continues the walk.
    dl_iterate_phdr(
        [](dl_phdr_info* libreria, std::size_t, void* elenco) {
            // The program itself has an empty name and the kernel's virtual library has no path;
            // the leading slash keeps real files only.
            if (libreria->dlpi_name[0] == '/')
                static_cast<QStringList*>(elenco)->append(QFile::decodeName(libreria->dlpi_name));
            return 0;
        },
        &caricate);
    caricate.sort();

    QStringList librerie;
    // The pattern is appended to the folder as it stands, so `cartella` must end with a slash.
    for (const VoceCartella& file : ElencaFile(cartella + "*.so"))
        librerie << file.Percorso;
    librerie << caricate;
    // Keeps the first of equal paths, so a loaded library that is also in the folder keeps its
    // place among the folder's.
    librerie.removeDuplicates();
    return librerie;
}

} // namespace korvine
