// A planting layout: rows that fill a field's outline, with posts and plants at fixed spacings along each row.
//
// A `CCreaSesto` lives for one operation. It is filled from the layout window or from the saved settings, computed,
// used and dropped; only the job points and the drawn entities outlive it.
#pragma once
#include "geometry/Poligono.h"
#include "platform/Esito.h"

#include <QString>

#include <functional>
#include <vector>

namespace korvine {

struct ImpostazioniSesto;

/// The index of the window's "Disposizione:" choice, as stored.
enum class DisposizioneSesto { Regolare = 0, Alternata1 = 1, Alternata2 = 2, DalBordo = 3, Esagonale = 4 };

enum class TipoPuntoFila { Palo = 0, Pianta = 1, PaloPianta = 2 };

struct RPuntoFila {
    Punto2D Posizione;
    double Progressiva = 0; ///< From the start of the row line of the pass that made it.
    bool InLavoro = false;  ///< The rebuild found a job point here.
    TipoPuntoFila Tipo = TipoPuntoFila::Palo;
    bool Palo() const { return Tipo != TipoPuntoFila::Pianta; }
    bool Pianta() const { return Tipo != TipoPuntoFila::Palo; }
};

struct CFilaSesto {
    std::vector<RPuntoFila> Punti; ///< All posts in the order made, then the plants.
    double Offset = 0;             ///< From P1 along the side direction.
    int Numero = 0;                ///< 0 for the first row, growing towards P3.
    /// Where the row line crosses the outline, each crossing once, in order along the row. A touch at a vertex is a
    /// stretch of no length.
    std::vector<Punto2D> Intersezioni;
    /// From the first crossing to the last; 0 with fewer than two.
    double Lunghezza() const;
    int Tratti() const { return static_cast<int>(Intersezioni.size() / 2); }
};

/// An end post on the field contour or on the layout limits.
struct RPaloTestataTiranti {
    int Fila = 0; ///< The head group.
    int Lato = 0; ///< The outline's side, by the index of its second vertex.
    Punto2D Posizione;
    bool SuLimite = false;
    QString TipoTestata; ///< "Para", "Perp" or "Test".
};

/// A head line between two row ends, or a tie rod.
struct RFilaTestataTiranti {
    int Fila = 0;
    Punto2D Da;
    Punto2D A;
    QString TipoTestata;
};

struct CCreaSesto {
    double DistanzaFile = 0;
    double DistanzaPali = 0;
    double DistanzaPiante = 0; ///< 0 for no plants.
    DisposizioneSesto Layout = DisposizioneSesto::Regolare;
    bool AlternaPiante = false; ///< Plants half a plant spacing away from the posts' grid.
    Punto2D PuntoOrigine;       ///< P1: every row line passes through it, shifted by the row's offset.
    Punto2D PuntoDirezione;     ///< P2: the rows run from P1 towards it.
    Punto2D PuntoLato;          ///< P3: the rows advance from P1 towards it.
    CPolig Contorno;
    std::vector<CFilaSesto> Righe; ///< By increasing offset.
    std::vector<RPaloTestataTiranti> PaliTestata;
    std::vector<RFilaTestataTiranti> FileTestata;

    /// Whether the points and the spacing give rows at all: P1 apart from P2, P3 off their line, rows apart.
    bool Calcolabile() const;
    int NumeroPunti() const;
};

/// Fills the rows inside `layout.Contorno`. An outline with fewer than three sides gives rows without crossings.
/// Computes nothing, and answers false, when the layout is not `Calcolabile`.
bool CalcolaFileSesto(CCreaSesto& layout);

/// The outline of the current job's layout: the limits, or else the contour.
CPolig ContornoSestoLavoro();

/// Reads the outline of the current job, fills the rows and, with `disegna`, draws them on the "PP_" layers.
bool CalcolaSesto(CCreaSesto& layout, bool disegna);

/// Draws a computed layout: stretches on "PP_LINE", posts, plants and posts with plants on their own layers.
void DisegnaSesto(const CCreaSesto& layout);

/// Roughly how many rows and points a layout with its outline set would make, without computing it.
struct StimaSesto {
    double File = 0;
    double Punti = 0;
};
StimaSesto StimaDelSesto(const CCreaSesto& layout);

/// What a planting point costs through all that follows it: the computation, the table, the plan and its file.
inline constexpr double BytePuntoSesto = 2048;

/// With `annuncia` tells the user how many points the layout will make; beyond what the machine can hold, refuses it
/// with a message.
bool SestoEntroLimiti(const CCreaSesto& layout, bool annuncia = true);

/// Stores every post and plant as the automatic planting points of the current job, in place of its earlier ones,
/// with the settings that made them, all in one change.
Esito SalvaPuntiSesto(const CCreaSesto& layout, const ImpostazioniSesto& impostazioni);

/// The description of a stored layout point, translated.
QString DescrizionePuntoSesto(TipoPuntoFila tipo);

struct CorrispondenzaSesto {
    int Segnati = 0;
    int Spaiati = 0; ///< Points of group "*", end posts apart, that found no layout point.
};

/// Marks the layout points at which the current job holds a point of group "*": for each such point, in the table's
/// order, the first unmarked layout point within 0.01 m.
CorrispondenzaSesto SegnaPuntiInLavoro(CCreaSesto& layout);

/// How an output of the current job's layout found it.
enum class EsitoSesto {
    Fatto,   ///< Its layout rebuilt, and some of its points in the job.
    Nessuno, ///< The job has no layout, or none of its points; the rows may still be there.
    Fermato  ///< The user has been told why not.
};

/// The current job's layout, from the settings with which it was stored, turned a quarter when `perpendicolare`,
/// computed and matched against the job. A job stored without them takes the program's when every point of its
/// layout lies where those put one, and keeps them; otherwise it is refused until it is laid out again.
EsitoSesto RicostruisciSestoLavoro(CCreaSesto& layout, bool disegna, bool perpendicolare);
inline bool RicostruisciSesto(CCreaSesto& layout, bool disegna, bool perpendicolare)
{
    return RicostruisciSestoLavoro(layout, disegna, perpendicolare) == EsitoSesto::Fatto;
}

/// Runs a long computation; running out of memory ends it with a message instead, and gives false.
bool SenzaEsaurireMemoria(const std::function<void()>& calcolo);

/// Beyond this many lines or points from one typed spacing, a slip in typing it is likelier than the user's intent.
inline constexpr double ElementiSenzaDomanda = 10000;
/// The most that a layout of plants and posts, or their count between row ends, makes without asking, whatever the
/// field: a million is a hundred hectares at one a square metre.
inline constexpr double PianteSenzaDomanda = 1000000;
/// Plants and posts together, more than the densest vineyard holds; beyond it a spacing typed in centimetres for metres
/// is likelier.
inline constexpr double PianteAlMetroQuadroSenzaDomanda = 5;
/// What a layout or a count on a field of `area` square metres makes without asking: weighed against the field, between
/// `ElementiSenzaDomanda` and `PianteSenzaDomanda`.
double PianteSenzaDomandaSu(double area);

/// Tells how many elements a computation would make, with `annuncio` unless it is null, and beyond half of what memory
/// the process could still take refuses it, with `rifiuto`; both phrases take the number, `rifiuto` the limit too.
/// With `annuncio`, more than `senzaDomanda` asks first whether to go on, "No" the default.
bool AmmettiElementi(double stimati, double byteCiascuno, const char* annuncio, const char* rifiuto,
                     double senzaDomanda = ElementiSenzaDomanda);

} // namespace korvine
