// A job's outline, and the measures and extents that follow from its points and segments.
#pragma once

#include "farm/jobs/Lavoro.h"
#include "farm/jobs/RecordLavoro.h"
#include "geometry/Poligono.h"

#include <span>

namespace korvine {

struct ContornoLavoro {
    /// The normalised ring or, when the chain breaks, the vertices up to there. Empty for fewer than three segments.
    CPolig Poligono;
    bool Chiuso = false;
};

/// Chains segments by the names of their ends. Where there are contour segments, only those of the first one's height
/// field count.
ContornoLavoro ConcatenaSegmenti(std::span<const SegmentoLavoro> segmenti);
/// `tabella` is `FileDi::Contorni`, or `FileDi::Linee` for the limits of the planting layout.
ContornoLavoro LeggiContornoLavoro(const QString& lavoro = Lavoro.LavoroCorrente, FileDi tabella = FileDi::Contorni);

struct MisureContorno {
    Punto2D Centro;
    double Area = 0;
    double Perimetro = 0;
    bool Chiuso = false;
};

// All that follows works on the current job, and shows its failures to the user.

MisureContorno CalcolaContornoLavoro();
/// Stores the outline's area and perimeter in the archive.
void AggiornaSuperficiLavoro();
/// The same for the outline that these segments make: zeros when they make none.
/// `cartella`, when given, is the jobs folder whose archive holds the job.
Esito ScriviSuperficiLavoro(std::span<const SegmentoLavoro> segmenti, const QString& lavoro = Lavoro.LavoroCorrente,
                            const QString& cartella = {});
bool EsistonoContorniLavoro();
/// Whether the job holds limits of a planting layout; a job without their table holds none.
bool EsistonoLineeLavoro();

enum class ChiusuraContorno { ComePrima = 0, Chiuso = 1, Aperto = 2 };

/// Replaces all segments with a chain through the surveyed points. False when the user or a failure stopped it.
bool CreaContornoDaPunti(bool chiedi, ChiusuraContorno chiusura);

struct EstensionePunti {
    Punto3D Minimo;
    Punto3D Massimo; ///< An unknown height counts like any other.
    int Numero = 0;
};

EstensionePunti EstensionePuntiLavoro();
/// The largest point name that is a whole number, and at least 0.
int MassimoNumeroPunto();
/// `angolo` moved west and north as far as the points, or the triangles, of a height field reach.
Punto2D AngoloAltoSinistroPunti(std::span<const PuntoLavoro> punti, const QString& campoQuota, Punto2D angolo);
Punto2D AngoloAltoSinistroTriangoli(std::span<const TriangoloLavoro> triangoli, const QString& campoQuota,
                                    Punto2D angolo);

} // namespace korvine
