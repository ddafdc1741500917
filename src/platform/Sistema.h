// What the host tells about itself. A text that it cannot tell is empty.
#pragma once

#include <QStringList>

#include <optional>

namespace korvine {

/// A file that the kernel makes as it is read, under /proc or /sys, and whose size it does not tell: up to a megabyte.
std::optional<QByteArray> LeggiFileDelKernel(const QString& percorso);

struct DatiProcessore {
    QString Nome;
    QString Modello;
    QString Revisione;
    long Numero = 0;
    long Pagina = 0; ///< Bytes.
};

struct DatiSistemaOperativo {
    QString Nome;
    QString Maggiore;
    QString Minore;
    QString Build;
    QString Descrizione;
    QString Cartella;
    QString CartellaLibrerie;
};

/// In bytes. The heap is this program's.
struct DatiMemoria {
    std::optional<qint64> Fisica;
    std::optional<qint64> FisicaLibera;
    std::optional<qint64> Paginazione;
    std::optional<qint64> PaginazioneLibera;
    std::optional<qint64> Virtuale;
    std::optional<qint64> VirtualeLibera;
    qint64 HeapUsato = 0;
    qint64 HeapLibero = 0;
    qint64 HeapBlocchiPiccoli = 0; ///< A share of the free bytes.
    qint64 HeapInCima = 0;         ///< Another share: past the last block in use.
};

struct DatiPeriferiche {
    QString Tastiera;             ///< The keyboard's device name.
    QString ModelloTastiera;      ///< As the desktop's keyboard settings name it, such as "pc105".
    QString DisposizioneTastiera; ///< Such as "it", or "us,de" for two.
    bool Mouse = false;
    int PulsantiMouse = 0; ///< The most that one pointing device has; 0 where the system does not tell.
};

DatiProcessore LeggiProcessore();
DatiSistemaOperativo LeggiSistemaOperativo();
DatiMemoria LeggiMemoria();
/// The bytes that this process could still take: what the host has free, less where a limit on the process or on its
/// group comes first.
qint64 MemoriaDisponibile();
DatiPeriferiche LeggiPeriferiche();

/// The paths of the shared libraries in the folder, then of the others that this program has loaded.
QStringList ElencaLibrerie(const QString& cartella);

} // namespace korvine
