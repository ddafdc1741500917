// The writes that the harness interrupts. Each case prepares a folder, writes in it as the program does, and judges
// what a write cut short at any moment left there.
#pragma once

#include "farm/jobs/Lavoro.h"
#include "farm/points/import/OpzioniImportazione.h"
#include "farm/prescription/PoligoniShape.h"

#include <QString>

#include <functional>
#include <vector>

namespace korvine::interruzioni {

/// What a finished write leaves, taken from a run that nothing disturbed.
struct Impronta {
    QByteArray Byte; ///< Of the written file.
    int Quanti = 0;  ///< Records or entities.
};

struct Caso {
    QString Nome;
    /// Lays out the old state in `cartella`, whose program folder is already there and set.
    std::function<void(const QString& cartella)> Prepara;
    /// Gets ready in the child: what may take long and writes nothing.
    std::function<void(const QString& cartella)> Carica = [](const QString&) {};
    /// The write itself; true when the program would tell the user that it is done.
    std::function<bool(const QString& cartella)> Scrivi;
    /// What the next start does before anything else, once the write was cut short; why it failed, if it did.
    std::function<QString(const QString& cartella)> Riprendi = [](const QString&) { return QString(); };
    /// What the folder holds now.
    std::function<Impronta(const QString& cartella)> Leggi;
    /// The other files that the write replaces, each of which must be old or new on its own.
    std::function<std::vector<Impronta>(const QString& cartella)> Altri = [](const QString&) {
        return std::vector<Impronta>();
    };
    /// For a table that is appended to in place: a cut that leaves the old records and a readable table is no fault.
    bool Accodato = false;
};

std::vector<Caso>& ElencoCasi();

/// The fields and the records of a table, as they are stored; what failed to open it when it cannot be read.
Impronta LeggiTabella(const QString& file);
/// The entities of a drawing; what failed when it cannot be read.
Impronta LeggiDisegno(const QString& file);
/// The bytes of a file, or "unreadable".
Impronta LeggiByte(const QString& file);
/// A table of the current job, as the program folder below `cartella` holds it.
Impronta LeggiTabellaLavoro(const QString& cartella, FileDi tipo);
/// Imports a file into the current job's points as the job manager does; true when it says that all went in.
bool ImportaNelLavoro(const OpzioniImportazione& opzioni);

/// Runs a write that answers only through message boxes, agreeing to every question; true when it showed no error.
bool SenzaErrori(const std::function<void()>& scrivi);

/// The example job's vineyard, stored as its planting points, beside an older machine file of it.
void PreparaSestoEsempio(const QString& cartella);
/// A DXF of contour lines beside the job, imported into it too.
void PreparaCurveNelLavoro(const QString& cartella);
/// The example job's layout, beside a shapefile of a field's ring in degrees, south of the equator by the 180th
/// meridian.
void PreparaShape(const QString& cartella);
QString FileShape(const QString& cartella);
/// Its polygons, as the import has them once the user has chosen.
PoligoniShape LeggiShape(const QString& cartella);
/// What the next start does first for the job: it undoes a change of its files that a kill cut short. Why it failed,
/// if it did.
QString RiprendiModificheLavori(const QString& cartella);
/// Every file of the job (the current one unless named) and the jobs archive, byte for byte, the names in the jobs
/// folder, and how many files the journals left behind.
Impronta LeggiFileLavoro(const QString& cartella, const QString& lavoro = {});
/// The same, less what differs from one trial to the next in the record of the heights: the folder of the trial that
/// it names each imported file by, the padding of its field, and, with `date`, the day of the import.
Impronta LeggiFileLavoroSenzaProva(const QString& cartella, bool date);

struct Casi {
    Casi(std::initializer_list<Caso> casi) { ElencoCasi().insert(ElencoCasi().end(), casi); }
};

} // namespace korvine::interruzioni
