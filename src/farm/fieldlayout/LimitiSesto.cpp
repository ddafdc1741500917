/*
 * Insets the outline of the current job and stores the resulting ring as points joined by
 * segments. CalcolaAnelloLimiti insets all sides by one distance; given a reference line,
 * SpostaLati then corrects each side by what CalcolaDistanzaLato finds for its direction.
 * CreaLimitiSesto passes the ring through a single AggiuntaPuntiSesto batch and stores nothing
 * before its final Salva. ConfermaPezziLimiti is a separate step that CreaLimitiSesto does not
 * run, so a caller that wants the question must ask it first.
 */
#include "farm/fieldlayout/LimitiSesto.h"

#include "cad/core/Messaggi.h"
#include "cad/core/Tabelle.h"
#include "farm/fieldlayout/PuntiSesto.h"
#include "farm/jobs/ContornoLavoro.h"
#include "farm/jobs/Tabelle.h"
#include "geometry/Intersezioni.h"
#include "platform/Conversioni.h"

#include <array>
#include <numeric>

namespace korvine {
namespace {

/// Each side moved by its own distance, then cut where it meets the previous one.
std::vector<Punto2D> SpostaLati(const std::vector<Punto2D>& anello, const ParametriLimiti& parametri)
{
    // Needs `Riferimento` to be set; CalcolaAnelloLimiti calls this only then.
    const double riferimento = CalcolaAngolo(parametri.Riferimento->Inizio, parametri.Riferimento->Fine);
    CPolig poligono;
    for (const Punto2D& vertice : anello)
        poligono.AggiungiVertice(ConQuota(vertice, 0));
    const bool orario = poligono.VerificaOrario();

    std::vector<Retta> lati;
    // The ring repeats its first vertex at the end, so five vertices give four sides.
    for (std::size_t k = 0; k + 1 < anello.size(); ++k) {
        const double direzione = CalcolaAngolo(anello[k], anello[k + 1]);
        const double scarto =
            CalcolaDistanzaLato(parametri.DistanzaContorno, parametri.DistanzaDestra, parametri.DistanzaOpposta,
                                parametri.DistanzaSinistra, orario, riferimento - direzione);
        // Direction 0 gives (0, -1), the right hand of the side, which is the inside of a
        // clockwise ring.
        const Punto2D normale{std::sin(direzione), -std::cos(direzione)};
        lati.push_back(Retta::PerPunti(anello[k] + normale * scarto, anello[k + 1] + normale * scarto));
    }

    std::vector<Punto2D> spostato;
    // Side 0 is cut with the last one, so each corner found is the start of side k.
    for (std::size_t k = 0; k < lati.size(); ++k)
        if (const std::optional<Punto2D> angolo = IntersecaRette(lati[k], lati[(k + lati.size() - 1) % lati.size()]))
            spostato.push_back(*angolo);
    if (spostato.size() > 1)
        spostato.push_back(spostato.front());
    return spostato;
}

} // namespace

double CalcolaDistanzaLato(double d0, double d1, double d2, double d3, bool orario, double angolo)
{
    // The angle ends between a hair below zero and a hair below a full turn, so a side almost
    // along the reference line counts as along it from either hand.
    while (angolo < 0)
        angolo += AngoloGiro;
    while (angolo > AngoloGiro - TolleranzaGeometrica)
        angolo -= AngoloGiro;
    // A hair below a quarter belongs to the next one, at its very start.
    constexpr double quarto = AngoloGiro / 4;
    const double quarti = std::floor((angolo + TolleranzaGeometrica) / quarto);
    // Just below a quarter the quotient falls short of `quarti`; the negative rest becomes 0.
    const double frazione = std::max(0.0, angolo / quarto - quarti);
    const std::array distanze{d0, d1, d2, d3};
    const int primo = static_cast<int>(quarti) % 4;
    // With d0 = 10 and d1 = 4, an eighth of a turn gives a fraction of 0.5 and 10 + (4 - 10) * 0.5
    // - 10 = -3: the side goes back 3 towards the outline, from 10 to 7. After d3 the next
    // distance is d0 again.
    const double scarto = distanze[primo] + (distanze[(primo + 1) % 4] - distanze[primo]) * frazione - d0;
    // A counter-clockwise ring has its inside on the left, so the sign turns.
    return orario ? scarto : -scarto;
}

std::vector<double> AreePezziLimiti(const CPolig& contorno, const ParametriLimiti& parametri)
{
    std::vector<double> aree;
    // The same inset as in CalcolaAnelloLimiti; if the two differed, the user would be asked about
    // other pieces than the limits follow.
    for (const CPolig& pezzo : contorno.CalcolaOffsetPezzi(-(parametri.DistanzaContorno - 0.01)))
        aree.push_back(pezzo.CalcolaArea());
    return aree;
}

bool ConfermaPezziLimiti(const ParametriLimiti& parametri)
{
    const std::vector<double> aree = AreePezziLimiti(LeggiContornoLavoro().Poligono, parametri);
    if (aree.size() < 2)
        return true;
    // Pieces of 5200, 800 and 300 are shown as 3 parts, with 5200 kept and 1100 left out.
    const double fuori = std::accumulate(aree.begin() + 1, aree.end(), 0.0);
    const auto metriQuadri = [](double area) { return QString::number(area, 'f', 0); };
    return MostraMessaggioDomanda(TraduciFormato("A %s m dal contorno il campo si divide in %s parti: i limiti seguono "
                                                 "solo la maggiore, di %s mq, e lasciano fuori %s mq.\nCreare i "
                                                 "limiti della parte maggiore?",
                                                 TestoReale(parametri.DistanzaContorno), aree.size(),
                                                 metriQuadri(aree.front()), metriQuadri(fuori))) == Risposta::Si;
}

std::vector<Punto2D> CalcolaAnelloLimiti(const CPolig& contorno, const ParametriLimiti& parametri)
{
    const std::optional<CPolig> interno = contorno.CalcolaOffset(-(parametri.DistanzaContorno - 0.01));
    if (!interno || interno->Vertici.size() <= 2)
        return {};
    std::vector<Punto2D> anello;
    for (const RPVertex& vertice : interno->Vertici)
        anello.push_back(vertice.XY());
    return parametri.Riferimento ? SpostaLati(anello, parametri) : anello;
}

Esito CreaLimitiSesto(const ParametriLimiti& parametri)
{
    const int layer = LayerLimiti();
    const std::vector<Punto2D> anello = CalcolaAnelloLimiti(LeggiContornoLavoro().Poligono, parametri);
    // An empty ring counts as success, and the points are not even opened.
    if (anello.empty())
        return {};
    Risultato<AggiuntaPuntiSesto> aggiunta = AggiuntaPuntiSesto::Apri(layer);
    if (!aggiunta)
        return aggiunta;
    std::optional<VerticeLavoro> precedente;
    for (const Punto2D& vertice : anello) {
        // The closing vertex lies on the first one and gets its name back, so the last segment
        // ends on the point where the ring began.
        const VerticeLavoro corrente{
            aggiunta->Aggiungi(ConQuota(vertice, 0), TraduciStringa("Limite sesto impianto"), "-").Nome,
            ConQuota(vertice, 0)};
        if (precedente)
            aggiunta->Lotto().AggiungiSegmentoLimite(*precedente, corrente);
        precedente = corrente;
    }
    return aggiunta->Salva();
}

} // namespace korvine
