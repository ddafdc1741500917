/*
 * Edits, measures and queries a ring of vertices that may be open or closed and may hold islands.
 * Normalizza brings it to closed form, and the operations that reverse, rotate or merge rings call
 * it first because they count on the closing vertex. The measures go through NumeroLati and Lato,
 * which close an open ring on the fly. Containment counts the passages of the sides round a point,
 * and the search for an inner point tries candidates against that test.
 */
#include "geometry/Poligono.h"

#include "geometry/Distanze.h"
#include "geometry/IndiceLati.h"
#include "geometry/Intersezioni.h"

#include <utility>

namespace korvine {

namespace {

/// Positive when the ring runs counter-clockwise.
double AreaConSegno(const CPolig& anello)
{
    // Relative to the first vertex: products of UTM coordinates lose the millimetres.
    const std::vector<RPVertex>& v = anello.Vertici;
    // Adds up the triangles that fan out from the first vertex. The square (0, 0), (2, 0), (2, 2),
    // (0, 2) gives 4 + 4 = 8, so an area of 4. A closing vertex adds zero, and fewer than three
    // vertices leave the sum at zero.
    double doppia = 0;
    for (std::size_t i = 2; i < v.size(); ++i)
        doppia += ProdottoVettoriale(v[i - 1].XY() - v[0].XY(), v[i].XY() - v[0].XY());
    return doppia / 2;
}

/// Whether the path a-b-c makes a marked turn, with a side long enough for a point to fit in the corner.
bool SvoltaMarcata(Punto2D a, Punto2D b, Punto2D c)
{
    const double svolta = CalcolaAngolo(a, b) - CalcolaAngolo(b, c);
    return std::min(svolta, AngoloGiro - svolta) > PiGreco / 8 &&
           std::max(CalcolaDistanza(a, b), CalcolaDistanza(b, c)) > 2;
}

/// The indices of the nearest pair of vertices, one of each ring.
std::pair<std::size_t, std::size_t> VerticiPiuVicini(const CPolig& a, const CPolig& b)
{
    // Stays {0, 0} if either ring is empty. Of equally near pairs the first one found wins.
    std::pair<std::size_t, std::size_t> coppia;
    double minima = std::numeric_limits<double>::max();
    for (std::size_t i = 0; i < a.Vertici.size(); ++i)
        for (std::size_t j = 0; j < b.Vertici.size(); ++j)
            if (const double distanza = CalcolaDistanza(a.Vertici[i].XY(), b.Vertici[j].XY()); distanza < minima) {
                minima = distanza;
                coppia = {i, j};
            }
    return coppia;
}

} // namespace

void CPolig::AggiungiVertice(const Punto3D& punto, std::string nome)
{
    Vertici.push_back({punto, std::move(nome)});
}

int CPolig::AggiungiVerticeSottopoligono(int isola, RPVertex vertice)
{
    // Any index out of range appends: with two islands, both -1 and 7 create island 2, and the
    // caller must go on with the returned index.
    if (isola < 0 || isola >= std::ssize(Isole)) {
        isola = static_cast<int>(Isole.size());
        Isole.emplace_back();
    }
    Isole[isola].Vertici.push_back(std::move(vertice));
    return isola;
}

int CPolig::EliminaVerticiDoppi(double tolleranza)
{
    // The sign is ignored and the geometric tolerance is the floor, so the default of 0 still
    // removes vertices that coincide.
    tolleranza = std::max(std::abs(tolleranza), TolleranzaGeometrica);
    std::vector<RPVertex> tenuti;
    tenuti.reserve(Vertici.size() + 1);
    for (RPVertex& vertice : Vertici) {
        // The comparison is with the last vertex kept, which the newcomer replaces, so a chain can
        // shrink to its end: at 0, 0.6 and 1.2 with tolerance 1, only 1.2 stays.
        if (!tenuti.empty() && CalcolaDistanza(tenuti.back().XY(), vertice.XY()) < tolleranza)
            tenuti.pop_back();
        tenuti.push_back(std::move(vertice));
    }
    const int rimossi = static_cast<int>(Vertici.size() - tenuti.size());
    Vertici = std::move(tenuti);
    return rimossi;
}

StatoAnello CPolig::Normalizza(double tolleranza)
{
    if (Vertici.size() < 3)
        return Vertici.empty() ? StatoAnello::Vuoto : StatoAnello::PochiVertici;

    bool corretto = EliminaVerticiDoppi(tolleranza) > 0;
    // Closing comes after the removal, which may have replaced the first or the last vertex.
    if (!Coincidono(Vertici.front().XY(), Vertici.back().XY())) {
        Vertici.push_back(Vertici.front());
        corretto = true;
    }
    // A closed triangle takes four entries. By now the vertices may have changed, even when the
    // answer is PochiVertici.
    if (Vertici.size() < 4)
        return StatoAnello::PochiVertici;

    for (CPolig& isola : Isole) {
        const StatoAnello stato = isola.Normalizza(tolleranza);
        // The states from PochiVertici upwards are the unusable ones, which is why callers compare
        // with `>=`. The first bad island ends the work and later ones stay as they were.
        if (stato >= StatoAnello::PochiVertici)
            return StatoAnello::IsolaDegenere;
        corretto |= stato == StatoAnello::Corretto;
    }
    return corretto ? StatoAnello::Corretto : StatoAnello::Pulito;
}

void CPolig::InvertiVerso()
{
    Normalizza();
    // The first vertex and its closing copy stay put: A B C D A becomes A D C B A.
    if (Vertici.size() >= 4)
        std::reverse(Vertici.begin() + 1, Vertici.end() - 1);
}

void CPolig::RuotaInizio(std::size_t indice)
{
    Normalizza();
    if (Vertici.size() < 4 || indice == 0 || indice >= Vertici.size())
        return;
    // The closing copy is left out of the rotation and then rewritten: A B C D A with index 2
    // becomes C D A B C. The index of the closing vertex itself changes nothing.
    std::rotate(Vertici.begin(), Vertici.begin() + indice, Vertici.end() - 1);
    Vertici.back() = Vertici.front();
}

void CPolig::UnisciSottopoligono()
{
    const bool orario = VerificaOrario();
    // The islands are taken out first, so the calls to Normalizza below see only the outer ring
    // and none is left at the end.
    for (CPolig& isola : std::exchange(Isole, {})) {
        if (isola.Normalizza() >= StatoAnello::PochiVertici)
            continue;
        // Against the outer ring, so that the island is a hole under any filling rule.
        if (isola.VerificaOrario() == orario)
            isola.InvertiVerso();
        // Closes the ring again after the previous island. The indices must also be found on a
        // normalised ring, because RuotaInizio normalises before applying them.
        Normalizza();
        const auto [esterno, interno] = VerticiPiuVicini(*this, isola);
        RuotaInizio(esterno);
        isola.RuotaInizio(interno);
        Vertici.insert(Vertici.end(), isola.Vertici.begin(), isola.Vertici.end());
    }
}

std::size_t CPolig::NumeroLati() const
{
    // A lone vertex would coincide with itself, so the size is checked first and it counts as one.
    const bool chiuso = Vertici.size() > 1 && Coincidono(Vertici.front().XY(), Vertici.back().XY());
    return Vertici.size() - chiuso;
}

Segmento CPolig::Lato(std::size_t indice) const
{
    // After the last vertex comes the first. On a closed ring the last index therefore gives a
    // side of practically no length.
    return {Vertici[indice].XY(), Vertici[indice + 1 < Vertici.size() ? indice + 1 : 0].XY()};
}

std::vector<Segmento> CPolig::Lati() const
{
    std::vector<Segmento> lati(NumeroLati());
    for (std::size_t i = 0; i < lati.size(); ++i)
        lati[i] = Lato(i);
    return lati;
}

double CPolig::CalcolaArea(ConIsole isole) const
{
    if (NumeroLati() < 3)
        return 0;
    double area = std::abs(AreaConSegno(*this));
    // Each island is subtracted whole, which supposes that islands lie inside the ring and do not
    // overlap.
    if (isole == ConIsole::Si)
        for (const CPolig& isola : Isole)
            area -= isola.CalcolaArea();
    return area;
}

double CPolig::CalcolaPerimetro() const
{
    if (NumeroLati() < 3)
        return 0;
    double perimetro = 0;
    for (const Segmento& lato : Lati())
        perimetro += Lunghezza(lato.Vettore());
    return perimetro;
}

Punto2D CPolig::CalcolaBaricentro() const
{
    const std::size_t numero = NumeroLati();
    if (numero == 0)
        return {};
    Punto2D somma;
    // Summing offsets from the first vertex keeps the digits of large coordinates. That vertex's
    // own offset is zero, yet it counts in the divisor: (0, 0), (4, 0), (2, 3) give (6, 3) / 3 =
    // (2, 1).
    for (std::size_t i = 1; i < numero; ++i)
        somma = somma + (Vertici[i].XY() - Vertici[0].XY());
    return Vertici[0].XY() + somma / static_cast<double>(numero);
}

Rettangolo CPolig::CalcolaEstensione() const
{
    if (Vertici.empty())
        return Rettangolo::DaAngoli({}, {});
    Rettangolo estensione;
    for (const RPVertex& vertice : Vertici)
        estensione.Includi(vertice.XY());
    return estensione;
}

bool CPolig::VerificaOrario() const
{
    return AreaConSegno(*this) < 0;
}

PosizionePunto CPolig::ContienePunto(Punto2D punto, ConIsole isole) const
{
    int giri = 0;
    // Runs over all vertices, not NumeroLati. On a closed ring the extra side bridges whatever gap
    // the tolerance allowed, and a side with level ends adds no passage.
    for (std::size_t i = 0; i < Vertici.size(); ++i) {
        const Segmento lato = Lato(i);
        if (lato.Abbraccia(punto) && CalcolaDistanzaPuntoSegmento(punto, lato) < TolleranzaGeometrica)
            return PosizionePunto::SulBordo;
        giri += PassaggioAEst(lato, punto);
    }
    const auto copre = [&](const CPolig& isola) { return isola.ContienePunto(punto) == PosizionePunto::Interno; };
    // An odd count is inside, whichever way the ring runs. Where a ring that crosses itself winds
    // twice, the count is even and the point is outside.
    const bool dentro = giri % 2 != 0 && (isole == ConIsole::No || std::ranges::none_of(Isole, copre));
    return dentro ? PosizionePunto::Interno : PosizionePunto::Esterno;
}

double CPolig::DistanzaBordo(Punto2D punto) const
{
    double minima = std::numeric_limits<double>::max();
    if (Vertici.size() >= 2)
        for (std::size_t i = 0; i < Vertici.size(); ++i)
            minima = std::min(minima, CalcolaDistanzaPuntoSegmento(punto, Lato(i)));
    return minima;
}

std::optional<Punto2D> CPolig::TrovaPuntoInterno(double distanzaMinima, ConIsole isole) const
{
    if (Vertici.size() < 3)
        return {};

    const Punto2D baricentro = CalcolaBaricentro();
    // Candidates in order of preference: the centre of the extent, the mean of the vertices,
    // points halfway from each vertex to that mean, then the marked corners.
    std::vector<Punto2D> preferiti{CentroEstensione(), baricentro};
    for (const RPVertex& vertice : Vertici)
        preferiti.push_back((vertice.XY() + baricentro) / 2);
    std::vector<Punto2D> negliAngoli;
    for (std::size_t i = 2; i < Vertici.size(); ++i) {
        const Punto2D a = Vertici[i - 2].XY(), b = Vertici[i - 1].XY(), c = Vertici[i].XY();
        negliAngoli.push_back((a + b + c) / 3);
        if (SvoltaMarcata(a, b, c))
            preferiti.push_back(negliAngoli.back());
    }

    // Islands are excluded here whatever `isole` says; that argument only adds the last search.
    const auto interno = [&](Punto2D p) { return ContienePunto(p, ConIsole::Si) == PosizionePunto::Interno; };
    for (Punto2D punto : preferiti)
        if (interno(punto) && DistanzaBordo(punto) > distanzaMinima)
            return punto;
    // The fallback takes any corner point that is inside and no longer asks for `distanzaMinima`.
    if (const auto punto = std::ranges::find_if(negliAngoli, interno); punto != negliAngoli.end())
        return *punto;
    if (isole == ConIsole::No)
        return {};
    // Points halfway between an outer vertex and an island vertex tend to fall in the strip
    // between the rings. Finding none does not prove that the interior is empty.
    for (const RPVertex& esterno : Vertici)
        for (const CPolig& isola : Isole)
            for (const RPVertex& vertice : isola.Vertici)
                if (const Punto2D medio = (esterno.XY() + vertice.XY()) / 2; interno(medio))
                    return medio;
    return {};
}

std::optional<std::size_t> CPolig::TrovaVertice(Punto2D punto) const
{
    // On a closed ring the shared point is reported as index 0, never as the closing index.
    for (std::size_t i = 0; i < Vertici.size(); ++i)
        if (Coincidono(Vertici[i].XY(), punto))
            return i;
    return {};
}

std::vector<IncrocioBordo> CPolig::IntersezioniSegmento(const Segmento& segmento) const
{
    std::vector<IncrocioBordo> incroci;
    // A side parallel to the segment gives no point even where they overlap; such a stretch shows
    // only through the sides next to it.
    for (std::size_t i = 0, numero = NumeroLati(); i < numero; ++i)
        if (const auto punto = IntersecaSegmenti(segmento, Lato(i)))
            incroci.push_back({*punto, CalcolaDistanza(segmento.Inizio, *punto)});
    std::ranges::stable_sort(incroci, {}, &IncrocioBordo::Distanza);
    return incroci;
}

} // namespace korvine
