// Hands the drawing to an outside CAD program: a DXF file, a script that imports it, and the program's start.
#pragma once

#include <QStringList>

namespace korvine {

/// Selects the script and the command line. The first thirteen are the positions of the fixed list.
enum class TipoApplicazione {
    Acad12 = 0,
    Acad13 = 1,
    Acad14 = 2,
    Acad2000 = 3,
    Lt2 = 4,
    Lt95 = 5,
    Lt97 = 6,
    Lt98 = 7,
    Lt2000 = 8,
    Altro1 = 11,
    Altro2 = 12,
    Acad2011 = 31,
    Acad2018 = 32,
    Lt2011 = 81,
    Lt2018 = 82,
    Generica = 100,
};

/// The code is that of a stored application, in upper case.
TipoApplicazione TipoApplicazioneDaCodice(const QString& codice);

struct ApplicazioneCAD {
    QString Nome;
    QString Eseguibile; ///< The program's path, usually in double quotes.
    int Configurazione = 0;
    bool UsaPrototipo = false;
    /// The prototype drawing of a program that takes a script. For any other its parameters, where §N stands for the
    /// DXF file and §n for the same without its extension.
    QString Parametri;
    bool Ribbon = false;
};

/// True when the program was started; any failure has been shown. `verifica` asks before files are overwritten.
bool EseguiCollegamentoCAD(TipoApplicazione tipo, ApplicazioneCAD applicazione, bool verifica);

} // namespace korvine
