// The work files that the guidance system's machines leave on the server, and the combined work list made of them.
//
// A track file (TRK) has KEY=value header lines and point lines "PT=" whose fields are separated by "§": east,
// north, ..., field 10 the pass (-1 for the field contour), field 12 the left and right half-widths as "l;r". A
// drawing file (DXF) is read by the drawing reader for its points, lines, texts and polylines of either form; what
// else it holds is counted, to be named. The combined list holds
//
//     POINT=source|type|x|y|z          LINE=source|type|x1|y1|z1|x2|y2|z2
//     TEXT=source|type|x|y|z|text      POLYLINE=source|type|x|y|z|number   (a line per vertex)
//
// besides the track's PT lines with their passes renumbered, where source is the drawing's name without extension
// and type the letter of its third "_" field.
#pragma once

#include "cad/drawingfiles/ContenutoDXF.h"

#include <QByteArray>
#include <QStringList>

#include <functional>
#include <vector>

namespace korvine {

/// MACHINE_x_A_yyyymmdd.DXF, _C_ likewise, or MACHINE_x_B_yyyymmdd.TRK: three "_", one ".", and no "|" nor "§".
bool NomeFileLavorazioneValido(const QString& nome);

/// The first "_" field, which names the machine's folder.
QString CodiceMacchinaLavorazione(const QString& nome);
bool LavorazioneTraccia(const QString& nome);
/// The eight digits yyyymmdd at the head of the fourth "_" field.
QString DataLavorazione(const QString& nome);

/// The counters of one import, which run on across its files.
struct ContatoriLavorazione {
    int Polilinee = 0;
    int Passate = 0;
};

/// Appends the drawing's entities, as the drawing reader reads them, and gives what of the file the list does not
/// hold. Throws `Errore` for a file that the reader refuses, a bad number among them.
TralasciatiDXF ConvertiDXFLavorazione(const QString& sorgente, QByteArrayView testo, QStringList& elenco,
                                      ContatoriLavorazione& contatori);

/// "FILE:" and a line for each kind of loss, in the drawing reader's words; empty when nothing was lost.
QString AvvisoNonLetti(const QString& file, const TralasciatiDXF& tralasciati);

/// `ConvertiDXFLavorazione` of the drawing file `nome`, its name without the extension as the source; what it lost
/// goes to `nonLetti`, as `AvvisoNonLetti` says it. Throws `Errore` with the file's name before the reason.
void AccodaDisegnoLavorazione(const QString& nome, QByteArrayView testo, QStringList& elenco,
                              ContatoriLavorazione& contatori, QStringList& nonLetti);

/// Runs `passo`; an `Errore` that it throws comes out with the name of the file `nome` before its reason.
void NominandoIlFile(const QString& nome, const std::function<void()>& passo);

/// Appends the POLYLINE and PT lines of a converted or track file, numbered on from the counters; the first pass of
/// each file is a new one, and the contour's -1 stays. Throws `Errore` for a pass that is not a whole number.
void AccodaLavorazione(const QStringList& righe, QStringList& elenco, ContatoriLavorazione& contatori);

struct FileLavorazione {
    QString Nome;
    QByteArray Dati; ///< As the file holds them: a track is decoded as a text file, a drawing as DXF.
};

/// The list that the job manager imports: the first track's header and other lines, with PERIM, AREATOT and AREADONE
/// summed over all tracks, then "[POINTS]" and every track's points, then the drawings' entities. The tracks must
/// come first; without any, the list begins with "[DRAW_DXF]". `nonLetti` gets, for each drawing that held what the
/// list cannot, `AvvisoNonLetti`. Throws `Errore`, naming the file that it refuses.
QStringList CombinaLavorazioni(const std::vector<FileLavorazione>& files, QStringList& nonLetti);

/// A PT line's point, its pass and its half-widths, as a strip is drawn from it.
struct PuntoTraccia {
    double X = 0;
    double Y = 0;
    int Passata = 0;
    double Sinistra = 0;
    double Destra = 0;
};

/// Throws `Errore` for a field that is not a number.
PuntoTraccia LeggiPuntoTraccia(const QString& riga);

} // namespace korvine
