/*
 * Decides how two polygons lie to each other and computes their common area. The relation is
 * settled in stages: crossing borders first, then equality, then counts of the vertices of each
 * polygon inside, on or outside the other, with an inner point as the judge where vertices on the
 * border cannot tell. The common area is built separately, from the winding counts of an overlay
 * of both outlines and all islands.
 */
#include "geometry/RelazioniPoligoni.h"

#include "geometry/IndiceLati.h"
#include "geometry/Intersezioni.h"
#include "geometry/Sovrapposizione.h"

namespace korvine {

namespace {

bool InternoA(const CPolig& contenitore, const CPolig& poligono, ConIsole isole)
{
    const auto punto = poligono.TrovaPuntoInterno(0, isole);
    // A polygon in which no inner point is found counts as not inside.
    return punto && contenitore.ContienePunto(*punto, isole) == PosizionePunto::Interno;
}

} // namespace

ConteggioVertici ClassificaVertici(const CPolig& p, const CPolig& q, ConIsole isole)
{
    ConteggioVertici conteggio;
    // The closing vertex is counted too, so the three counts add up to `q.Vertici.size()`; the
    // callers compare with that size.
    for (const RPVertex& vertice : q.Vertici)
        switch (p.ContienePunto(vertice.XY(), isole)) {
        case PosizionePunto::Interno: ++conteggio.Interni; break;
        case PosizionePunto::SulBordo: ++conteggio.SulBordo; break;
        case PosizionePunto::Esterno: ++conteggio.Esterni; break;
        }
    return conteggio;
}

Contatto ContattoBordi(const CPolig& p, const CPolig& q)
{
    const std::vector<Segmento> latiQ = q.Lati();
    const IndiceLati indice(latiQ);
    // The flags gather over all sides, so a crossing exactly at a vertex is found too: one side
    // arrives inside and the next leaves outside.
    bool dentro = false, fuori = false, tocco = false;
    for (const Segmento& lato : p.Lati()) {
        std::vector<Punto2D> tappe;
        indice.Cerca(lato.Ingombro(), [&](std::size_t k) {
            if (const auto punto = IntersecaSegmenti(lato, latiQ[k]))
                tappe.push_back(*punto);
        });
        // A side that does not meet q says nothing about a crossing and is left out.
        if (tappe.empty())
            continue;

        // The rings cross when, next to the points where they meet, p runs both inside and outside q.
        tocco = true;
        tappe.insert(tappe.end(), {lato.Inizio, lato.Fine});
        std::ranges::sort(tappe, {}, [&](Punto2D punto) { return CalcolaDistanza(lato.Inizio, punto); });
        // Tests the middle of each stretch between neighbouring stops. A side of length 10 that
        // meets q at 4 and 7 is tested at 2, 5.5 and 8.5. A middle on the border, as between two
        // equal stops, sets neither flag.
        for (std::size_t i = 1; i < tappe.size(); ++i) {
            const PosizionePunto posizione = q.ContienePunto((tappe[i - 1] + tappe[i]) / 2);
            dentro |= posizione == PosizionePunto::Interno;
            fuori |= posizione == PosizionePunto::Esterno;
        }
        if (dentro && fuori)
            return Contatto::Incrocio;
    }
    return tocco ? Contatto::Tocco : Contatto::Nessuno;
}

bool PoligoniUguali(const CPolig& p, const CPolig& q, ConIsole isole)
{
    // Works on copies without islands, so the arguments stay unchanged. The islands are compared
    // at the end, in their order.
    CPolig a{.Vertici = p.Vertici}, b{.Vertici = q.Vertici};
    a.Normalizza();
    b.Normalizza();
    // Two rings without vertices are equal; a ring too small to close equals nothing.
    if (a.Vertici.size() != b.Vertici.size() || a.Vertici.size() < 4)
        return a.Vertici.empty() && b.Vertici.empty();

    if (a.VerificaOrario() != b.VerificaOrario())
        b.InvertiVerso();
    // If no vertex of b coincides with the first of a, b stays as it is and the comparison fails
    // at its first pair.
    b.RuotaInizio(b.TrovaVertice(a.Vertici.front().XY()).value_or(0));
    const auto stessaIsola = [](const CPolig& x, const CPolig& y) { return PoligoniUguali(x, y, ConIsole::No); };
    return std::ranges::equal(a.Vertici, b.Vertici, Coincidono, &RPVertex::XY, &RPVertex::XY) &&
           (isole == ConIsole::No || std::ranges::equal(p.Isole, q.Isole, stessaIsola));
}

Relazione RelazionePoligoni(const CPolig& p, const CPolig& q, ConIsole isole)
{
    using enum Relazione;
    if (ContattoBordi(p, q) == Contatto::Incrocio)
        return Incrociato;
    if (PoligoniUguali(p, q, isole))
        return Uguale;

    // `diQ` counts the vertices of q against p, `diP` those of p against q. With p a square of
    // side 10 and q a small one well inside it, `diP` is all outside and `diQ` all inside, which
    // gives Interno.
    const ConteggioVertici diQ = ClassificaVertici(p, q, isole), diP = ClassificaVertici(q, p, isole);
    const bool pFuori = diP.Esterni == p.Vertici.size();
    if (pFuori && diQ.Interni == q.Vertici.size())
        return Interno;
    if (pFuori && diQ.Esterni == q.Vertici.size())
        return Separato;

    const bool qSulBordo = diQ.SulBordo == q.Vertici.size(), pSulBordo = diP.SulBordo == p.Vertici.size();
    if (diQ.SulBordo == diP.SulBordo && diP.Esterni == 0) {
        if (diQ.Esterni == 0 && (qSulBordo || pSulBordo))
            return diP.Interni > 0 ? EsternoOAttorno : InternoSulBordo;
        if (diQ.Interni == 0 && pSulBordo)
            return EsternoOAttorno;
    }
    // With every vertex of q on the border of p, q may fill a notch of p or lie within it. The
    // counts are the same, so an inner point of q decides.
    if (qSulBordo && (diP.Interni == 0 || diP.Esterni == 0))
        return InternoA(p, q, isole) ? InternoSulBordo : EsternoOAttorno;
    if (pSulBordo && (diQ.Interni == 0 || diQ.Esterni == 0))
        return InternoA(q, p, isole) ? InternoSulBordo : EsternoOAttorno;
    if (diQ.Esterni == 0)
        return InternoSulBordo;
    // No vertex of q is inside p here: q lies beside p or encloses it. Vertices on both sides
    // leave only Incrociato.
    return diQ.Interni == 0 ? EsternoOAttorno : Incrociato;
}

std::vector<CPolig> IntersecaPoligoni(const CPolig& a, const CPolig& b)
{
    if (!a.CalcolaEstensione().Tocca(b.CalcolaEstensione()))
        return {};

    enum Strato { ContornoA, ContornoB, Isole };
    Sovrapposizione sovrapposizione;
    sovrapposizione.Aggiungi(a, ContornoA);
    sovrapposizione.Aggiungi(b, ContornoB);
    // All islands share one layer. The sign makes each count +1 whichever way it runs, so that
    // overlapping islands cannot cancel out to zero.
    for (const CPolig* poligono : {&a, &b})
        for (const CPolig& isola : poligono->Isole)
            sovrapposizione.Aggiungi(isola, Isole, isola.VerificaOrario() ? -1 : 1);
    std::vector<CPolig> parti = sovrapposizione.Regioni([](const Sovrapposizione::Giri& giri) {
        return giri[ContornoA] % 2 != 0 && giri[ContornoB] % 2 != 0 && giri[Isole] == 0;
    });

    // When the single part has the net area of one input, that input is returned whole, with its
    // names and colours. The margin is a strip of 1e-7 along the border: 4e-5 for a perimeter of
    // 400. If both match, b wins.
    for (const CPolig* intero : {&b, &a})
        if (parti.size() == 1 && std::abs(parti[0].CalcolaArea(ConIsole::Si) - intero->CalcolaArea(ConIsole::Si)) <
                                     TolleranzaGeometrica * parti[0].CalcolaPerimetro()) {
            parti[0] = *intero;
            parti[0].Normalizza();
            return parti;
        }
    for (CPolig& parte : parti) {
        parte.InvertiVerso();
        // InvertiVerso reverses only the outer ring, so each island needs its own call.
        std::ranges::for_each(parte.Isole, &CPolig::InvertiVerso);
    }
    return parti;
}

} // namespace korvine
