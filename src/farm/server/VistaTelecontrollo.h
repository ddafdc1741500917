// What a refresh of the telecontrol window reads from the local copies of the machine's files. These throw `Errore`
// at the first file that is missing or value that is no number, leaving what they read so far.
#pragma once

#include "farm/server/Telecontrollo.h"

#include <QColor>
#include <QUrl>

namespace korvine {

enum class VistaTelecontrollo { VistaInfo, VistaPosizione, VistaOre, VistaSensori };

/// Cyan at or below `minimo`, then green, yellow, and red at or above `massimo`, which must differ from `minimo`.
QColor ColoreScala(int minimo, int massimo, double valore);

/// The map service's embed page for a view of that size, centred on the point in degrees.
QUrl IndirizzoPaginaMappa(const QString& base, QSize dimensione, double latitudine, double longitudine);

/// The shortest refresh period that a machine may ask for, in milliseconds: each cycle logs in to the server anew.
inline constexpr int PeriodoMinimo = 10000;

struct InfoMacchina {
    QString NomeMacchina;
    /// Milliseconds, `PeriodoMinimo` at the least; 0 when the file gives no positive period.
    int Periodo = 0;
    QString Utente;
};

/// info.json: the machine's name, the refresh period and its model word.
InfoMacchina LeggiInfoMacchina(const QString& file);

struct DatiVista {
    /// "Label: value" lines.
    QStringList Righe;
    /// In degrees, when position.json was read.
    std::optional<double> Latitudine, Longitudine;
    /// The colour of each of the eight probes that has a reading.
    std::array<std::optional<QColor>, 8> Sonde;
};

/// Reads the position and the lines of the view from the copies in `cartella`, passing over files that are busy.
void LeggiDatiVista(VistaTelecontrollo vista, const QString& cartella, const TScreenShotServer& layout,
                    const StatoScarico& stato, DatiVista& dati);

} // namespace korvine
