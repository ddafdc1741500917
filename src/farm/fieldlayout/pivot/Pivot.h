// Centre pivots: the circles that an irrigation machine waters, kept in section [PIVOT] of the job's .kri.
#pragma once

#include "farm/jobs/Lavoro.h"
#include "geometry/Punto.h"
#include "platform/Esito.h"

#include <functional>
#include <optional>
#include <vector>

namespace korvine {

struct ElPivot {
    QString Nome;
    QString Nota;
    Punto3D Centro;
    double Raggio = 0;

    friend bool operator==(const ElPivot&, const ElPivot&) = default;
};

/// The pivots of one job, in the order of its file. Every user loads a list of its own.
using CPivot = std::vector<ElPivot>;

/// The name that asks for the first free number.
inline constexpr const char* NomePivotAutomatico = "<AUTO>";

/// "100.50§200.25§0.00§40.00§3§§": numbers to the centimetre, and a "§" after every field. A name or a note that
/// holds a "§" or a quote is quoted; a line break there becomes a blank, since a settings line cannot hold it.
QString ValorePivot(const ElPivot& pivot);
/// Nothing for a value without "§", or for one whose centre is not three numbers or whose radius is not one above 0.
std::optional<ElPivot> AnalizzaValorePivot(const QString& valore);

/// The pivots stored in the job; one whose centre or radius does not read is left out. A missing file reads as no
/// pivot.
CPivot LeggiPivot(const QString& lavoro = Lavoro.LavoroCorrente);
/// The keys of the pivots that `LeggiPivot` leaves out.
QStringList PivotIlleggibili(const QString& lavoro = Lavoro.LavoroCorrente);

/// What a new list does to the lines of the section that do not read as a pivot: the user never saw them.
enum class PivotIlleggibiliScritti { Conservati, Eliminati };
/// Replaces the section's pivots with the list, as keys P0, P1...; the lines that do not read follow, as they stand,
/// unless the user chose to delete every pivot.
Esito ScriviPivot(const CPivot& lista, const QString& lavoro = Lavoro.LavoroCorrente,
                  PivotIlleggibiliScritti illeggibili = PivotIlleggibiliScritti::Conservati);

/// Gives the index of the new pivot.
int AggiungiPivot(CPivot& lista, ElPivot pivot);
/// Whether a pivot of the list other than `escluso` is called so, in any case and whatever blanks: its stake-out
/// points would bear the other's names.
bool NomePivotInUso(const CPivot& lista, const QString& nome, std::optional<std::size_t> escluso = {});
/// The first of "1", "2"... that no pivot of the list is called.
QString NomePivotLibero(const CPivot& lista);
/// The sum of the circles' areas, in m2: overlaps count twice.
double SommaAreePivot(const CPivot& lista);

/// Stores one pivot in the current job at once. `NomePivotAutomatico` takes the first free number, among the pivots
/// of the job and those of an open manager.
Esito AggiungiPivotLavoro(const QString& nome, const Punto3D& centro, double raggio);
/// Every pivot of the job, those that do not read too.
Esito EliminaTuttiPivot();

/// What the open pivot manager lends the commands: its list, and what to do once they added to it.
struct GestionePivotAperta {
    std::function<CPivot&()> Lista;
    std::function<void()> Aggiornata;
};
inline GestionePivotAperta GestioneAperta;

} // namespace korvine
