/*
 * Computes a whole planting count from a list of surveyed row ends. CalcolaComputo pairs the ends
 * into rows, and only then does CalcolaFile go through them, because a row's area needs the row
 * after it as well as the one before. For each row CalcolaPaliFila finds a base point and Percorri
 * walks from it both ways, placing plants and posts; names and totals then run on from row to row.
 */
#include "farm/fieldlayout/computo/ComputoSesto.h"

#include "geometry/Angoli.h"
#include "geometry/Distanze.h"
#include "geometry/Intersezioni.h"

#include <cmath>
#include <numbers>

namespace korvine {
namespace {

/// The first row's first position stands this far inside it, for a machine cannot plant on the surveyed end.
constexpr double RientroPrimaPianta = 0.1;

struct Passata {
    const CFilaComputo& Fila;
    Punto2D Base;
    Punto2D Versore;
    double Passo;
    int Intervallo; ///< n + 1: every this many positions on the row, a post.
};

bool SullaFila(const CFilaComputo& fila, double d1, double d2)
{
    // Beyond an end by x, the sum of the distances exceeds the length by 2x, so the first test
    // alone would stop at 0.1; the other two let a position through up to 0.2 from an end.
    return std::abs(d1 + d2 - fila.Lunghezza) < ScartoPiante || d1 < ScartoPiante || d2 < ScartoPiante;
}

/// Walks one way from the base point; `primoInterno` moves the position 0 inside the row. Only the multiples of the
/// spacing near the row are tried: the others could never be on it, and a row almost parallel to the base line has
/// its base point far away.
void Percorri(const Passata& p, int verso, int contatore, bool ancheFine, bool primoInterno, std::vector<CPalo>& punti)
{
    // Distances of the two ends from the base in the walking direction, negative when behind it.
    // The extra step on each side is only a margin, as SullaFila decides: with ends at 0 and 50
    // and a spacing of 3, steps 0 to 18 are tried and 0 to 16 kept.
    const double t1 = ProdottoScalare(p.Fila.Inizio.Punto - p.Base, p.Versore) * verso;
    const double t2 = ProdottoScalare(p.Fila.Fine.Punto - p.Base, p.Versore) * verso;
    const double da = std::floor((std::min(t1, t2) - ScartoPiante) / p.Passo) - 1;
    const double a = std::ceil((std::max(t1, t2) + ScartoPiante) / p.Passo) + 1;
    // Step 0 belongs to the forward walk alone, or the base position would be planted twice.
    const int primo = verso > 0 ? 0 : 1;
    if (a < primo)
        return;
    const auto primoPasso = static_cast<std::int64_t>(std::max<double>(primo, da));
    // Room for every step tried, up to a long row's worth: most of them are plants.
    constexpr double MassimoRiservato = 1 << 16;
    if (const double passi = a - static_cast<double>(primoPasso) + 1; passi > 0)
        punti.reserve(static_cast<std::size_t>(std::min(passi, MassimoRiservato)));
    for (auto passo = primoPasso; passo <= a; ++passo) {
        const double t = verso * passo * p.Passo;
        const Punto2D punto = p.Base + p.Versore * (passo == 0 && primoInterno ? RientroPrimaPianta : t);
        const double d1 = CalcolaDistanza(punto, p.Fila.Inizio.Punto);
        const double d2 = CalcolaDistanza(punto, p.Fila.Fine.Punto);
        if (!SullaFila(p.Fila, d1, d2))
            continue;
        TipoPalo tipo = TipoPalo::Pianta;
        // Only positions on the row are counted. A post too near an end gives way to a plant, but
        // the counter restarts all the same, so the later posts keep their places.
        if (++contatore == p.Intervallo) {
            contatore = 0;
            const bool vicino = d1 < DistanzaMinimaPalo || (ancheFine && d2 < DistanzaMinimaPalo);
            tipo = vicino ? TipoPalo::Pianta : TipoPalo::Palo;
        }
        punti.push_back({.Punto = punto, .Posizione = t, .Tipo = tipo});
    }
}

void CalcolaPaliFila(const CCompSesto& computo, CFilaComputo& fila, bool prima)
{
    const Retta lineaFila = Retta::PerAngolo(fila.Inizio.Punto, fila.Direzione);
    const auto base =
        IntersecaRette(lineaFila, Retta::PerAngolo(computo.Punto1.Punto, computo.DirezioneBase + std::numbers::pi / 2));
    // A row whose line does not meet the base line keeps no plants, but still counts for length,
    // area and perimeter.
    if (!base)
        return;
    const Passata passata{.Fila = fila,
                          .Base = *base,
                          .Versore = Versore(fila.Direzione),
                          .Passo = computo.DistanzaPiante,
                          .Intervallo = computo.PianteFraPali + 1};
    // The backward counter starts at 0 and the forward one at n, so a base on the row is itself
    // due a post and the posts lie n + 1 steps apart across it. With n = 4 and a spacing of 3 on a
    // first row of 50, step 0 is too near the start and the posts stand at 15, 30 and 45.
    std::vector<CPalo> indietro;
    Percorri(passata, -1, 0, false, false, indietro);
    std::vector<CPalo> avanti;
    Percorri(passata, 1, computo.PianteFraPali, true, prima, avanti);
    fila.Piante.reserve(indietro.size() + avanti.size());
    // The backward walk ran away from the base, so -3, -6, -9 is reversed to join the forward
    // positions in rising order.
    fila.Piante.assign(indietro.rbegin(), indietro.rend());
    fila.Piante.insert(fila.Piante.end(), avanti.begin(), avanti.end());
    fila.ContaPali = static_cast<int>(std::ranges::count(fila.Piante, TipoPalo::Palo, &CPalo::Tipo));
}

double DistanzaDaFila(Punto2D punto, const CFilaComputo& fila)
{
    return CalcolaDistanzaPuntoRetta(punto, Retta::PerPunti(fila.Inizio.Punto, fila.Fine.Punto));
}

void AggiungiFilaComputo(CCompSesto& computo, const CPalo& inizio, const CPalo& fine)
{
    CFilaComputo& fila = computo.File.emplace_back(CFilaComputo{.Inizio = inizio, .Fine = fine});
    fila.Lunghezza = CalcolaDistanza(inizio.Punto, fine.Punto);
    fila.Fine.Posizione = fila.Lunghezza;
    fila.Direzione = CalcolaAngolo(inizio.Punto, fine.Punto);
}

/// Every figure of the rows, and the names of their plants and posts.
void CalcolaFile(CCompSesto& computo)
{
    std::vector<CFilaComputo>& file = computo.File;
    for (std::size_t k = 0; k < file.size(); ++k) {
        CFilaComputo& fila = file[k];
        const Punto2D medio = (fila.Inizio.Punto + fila.Fine.Punto) / 2;
        fila.DistanzaPrecedente = k > 0 ? DistanzaDaFila(medio, file[k - 1]) : 0;
        fila.DistanzaSuccessiva = k + 1 < file.size() ? DistanzaDaFila(medio, file[k + 1]) : 0;
        // Half the strip on either side: a row of 50 with the next one 3 away and none before it
        // gives (0 + 3) * 50 / 2 = 75.
        fila.Area = (fila.DistanzaPrecedente + fila.DistanzaSuccessiva) * fila.Lunghezza / 2;
        computo.AreaTotale += fila.Area;
        CalcolaPaliFila(computo, fila, k == 0);
        for (CPalo& pianta : fila.Piante)
            pianta.Nome = QString::number(computo.ProssimoNumero++);
        computo.LunghezzaTotale += fila.Lunghezza;
        computo.TotalePiante += static_cast<int>(fila.Piante.size());
        computo.TotalePali += fila.ContaPali;
    }
    if (file.empty())
        return;
    // The outline takes the two outer rows and the steps between neighbouring ends: two rows of
    // 50, 3 apart, give 50 + 50 + 3 + 3 = 106, and a single row counts twice.
    computo.Perimetro = file.front().Lunghezza + file.back().Lunghezza;
    for (std::size_t k = 1; k < file.size(); ++k)
        computo.Perimetro += CalcolaDistanza(file[k - 1].Inizio.Punto, file[k].Inizio.Punto) +
                             CalcolaDistanza(file[k - 1].Fine.Punto, file[k].Fine.Punto);
}

} // namespace

CCompSesto CalcolaComputo(const std::vector<CPalo>& estremi, int primo, int ultimo, double distanzaPiante,
                          int pianteFraPali, int primoNumero)
{
    CCompSesto computo{.DistanzaPiante = distanzaPiante,
                       .PianteFraPali = pianteFraPali,
                       .Punto1 = estremi.at(primo),
                       .Punto2 = estremi.at(ultimo),
                       .ProssimoNumero = primoNumero};
    computo.Punto2.Posizione = CalcolaDistanza(computo.Punto1.Punto, computo.Punto2.Punto);
    computo.DirezioneBase = CalcolaAngolo(computo.Punto1.Punto, computo.Punto2.Punto);
    // `at` has already thrown for an index outside the list. With an odd number of ends the middle
    // one joins no row: 0 to 4 gives 0-4 and 1-3.
    for (int i = primo, j = ultimo; j > i; ++i, --j)
        AggiungiFilaComputo(computo, estremi[i], estremi[j]);
    CalcolaFile(computo);
    return computo;
}

} // namespace korvine
