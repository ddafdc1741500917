#include "cad/entities/Trama.h"

#include <map>

namespace korvine {
namespace {

struct Intervallo {
    double Da = std::numeric_limits<double>::infinity();
    double A = -Da;
};

/// The lines of one family as laid in the world. In its frame x runs along the lines and y counts them.
class Famiglia {
public:
    Famiglia(const InfoLineaTratteggio& linea, const OpzioniTrama& opzioni)
        : m_origine(opzioni.Origine + (Versore(opzioni.Angolo) * linea.Origine.X +
                                       Perpendicolare(Versore(opzioni.Angolo)) * linea.Origine.Y) *
                                          opzioni.Scala),
          m_direzione(Versore(linea.AngoloLinea + opzioni.Angolo)), m_passo(std::abs(linea.DeltaY) * opzioni.Scala),
          m_scorrimento((linea.DeltaY < 0 ? -linea.DeltaX : linea.DeltaX) * opzioni.Scala)
    {
    }

    Punto2D DaMondo(Punto2D punto) const
    {
        const Punto2D relativo = punto - m_origine;
        const double linea = ProdottoVettoriale(m_direzione, relativo) / m_passo;
        // A corner on a line must fall on the same side of it for both its edges, whatever their rounding.
        const double vicina = std::nearbyint(linea);
        return {ProdottoScalare(m_direzione, relativo), QuasiZero((linea - vicina) * m_passo) ? vicina : linea};
    }

    Rettangolo DaMondo(const Rettangolo& finestra) const
    {
        Rettangolo ingombro = Rettangolo::DaAngoli(DaMondo(finestra.Min), DaMondo(finestra.Max));
        ingombro.Includi(DaMondo(Punto2D{finestra.Min.X, finestra.Max.Y}));
        ingombro.Includi(DaMondo(Punto2D{finestra.Max.X, finestra.Min.Y}));
        return ingombro;
    }

    Punto2D AlMondo(double x, double linea) const
    {
        return m_origine + (m_direzione * x + Perpendicolare(m_direzione) * (linea * m_passo));
    }

    /// Where the dashes of a line start.
    double Fase(double linea) const { return linea * m_scorrimento; }

private:
    Punto2D m_origine;
    Punto2D m_direzione;
    double m_passo;
    double m_scorrimento;
};

/// The first and last line that cross the sides, within `linee`. Past the limit, those farthest from the origin are
/// kept.
Intervallo LineeDaTracciare(std::span<const Segmento> lati, Intervallo linee, int limite)
{
    Rettangolo ingombro;
    for (const Segmento& lato : lati)
        ingombro.Includi(lato.Ingombro());
    linee = {std::max(linee.Da, std::ceil(ingombro.Min.Y)), std::min(linee.A, std::ceil(ingombro.Max.Y) - 1)};
    if (!(linee.A - linee.Da >= limite))
        return linee;
    if (std::abs(linee.A) > std::abs(linee.Da))
        linee.Da = std::max(linee.Da, linee.A - limite + 1);
    else
        linee.A = std::min(linee.A, linee.Da + limite - 1);
    return linee;
}

/// For each line, where the sides cut it, in order. A side counts when exactly one of its ends is left of the line.
std::vector<std::vector<double>> TagliaLinee(std::span<const Segmento> lati, Intervallo linee)
{
    std::vector<std::vector<double>> tagli(static_cast<std::size_t>(linee.A - linee.Da) + 1);
    for (const Segmento& lato : lati) {
        const Rettangolo ingombro = lato.Ingombro();
        const Punto2D vettore = lato.Vettore();
        for (double linea = std::max(std::ceil(ingombro.Min.Y), linee.Da); linea < ingombro.Max.Y && linea <= linee.A;
             ++linea)
            tagli[static_cast<std::size_t>(linea - linee.Da)].push_back(
                lato.Inizio.X + vettore.X * ((linea - lato.Inizio.Y) / vettore.Y));
    }
    for (std::vector<double>& linea : tagli)
        std::ranges::sort(linea);
    return tagli;
}

/// Calls `visita(da, a)` for the dashes and dots within a stretch of a line whose pattern starts at `fase`.
void PercorriTratti(const InfoLineaTratteggio& linea, const OpzioniTrama& opzioni, double fase, Intervallo tratta,
                    auto visita)
{
    const double periodo = linea.LunghezzaTotale * opzioni.Scala;
    if (opzioni.Continua || !(periodo > 0))
        return visita(tratta.Da, tratta.A);

    double inizio = fase + std::floor((tratta.Da - fase) / periodo) * periodo;
    for (int i = 0; inizio < tratta.A && i < opzioni.LimiteTratti; ++i) {
        const InfoTrattoTratteggio& tratto = linea.Tratti[i % linea.Tratti.size()];
        const double fine = inizio + tratto.Lunghezza * opzioni.Scala;
        const Intervallo dentro{std::max(inizio, tratta.Da), std::min(fine, tratta.A)};
        if (tratto.Tipo == TipoTratto::Punto && inizio >= tratta.Da)
            visita(inizio, inizio);
        else if (tratto.Tipo == TipoTratto::Linea && dentro.A - dentro.Da > TolleranzaGeometrica)
            visita(dentro.Da, dentro.A);
        inizio = fine;
    }
}

/// False when the limit left lines out.
bool PercorriFamiglia(std::span<const Segmento> bordo, const InfoLineaTratteggio& linea, const OpzioniTrama& opzioni,
                      const std::function<void(const Segmento&)>& visita)
{
    // Beyond this a double no longer counts lines one by one.
    constexpr double LineaEstrema = 1e15;

    const Famiglia famiglia(linea, opzioni);
    std::vector<Segmento> lati;
    lati.reserve(bordo.size());
    for (const Segmento& lato : bordo) {
        const Segmento locale{famiglia.DaMondo(lato.Inizio), famiglia.DaMondo(lato.Fine)};
        if (!Finito(locale.Vettore()) || std::max(std::abs(locale.Inizio.Y), std::abs(locale.Fine.Y)) > LineaEstrema)
            return true;
        lati.push_back(locale);
    }

    // The limit counts the lines in the window, so that a part of a large field shows whole when zoomed in on.
    Intervallo linee{-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    Intervallo visibile = linee;
    if (opzioni.Finestra) {
        const Rettangolo finestra = famiglia.DaMondo(*opzioni.Finestra);
        linee = {std::ceil(finestra.Min.Y), std::floor(finestra.Max.Y)};
        visibile = {finestra.Min.X, finestra.Max.X};
    }
    const Intervallo tutte = LineeDaTracciare(lati, linee, std::numeric_limits<int>::max());
    linee = LineeDaTracciare(lati, linee, opzioni.LimiteLinee);
    if (!(linee.Da <= linee.A))
        return true;

    double numero = linee.Da;
    for (const std::vector<double>& tagli : TagliaLinee(lati, linee)) {
        for (std::size_t i = 1; i < tagli.size(); i += 2) {
            const Intervallo tratta{std::max(tagli[i - 1], visibile.Da), std::min(tagli[i], visibile.A)};
            if (tratta.A - tratta.Da > TolleranzaGeometrica)
                PercorriTratti(linea, opzioni, famiglia.Fase(numero), tratta, [&](double da, double a) {
                    visita({famiglia.AlMondo(da, numero), famiglia.AlMondo(a, numero)});
                });
        }
        ++numero;
    }
    return linee.Da == tutte.Da && linee.A == tutte.A;
}

/// The segments of a boundary that no ring has taken yet.
class LatiLiberi {
public:
    explicit LatiLiberi(std::span<const Segmento> lati) : m_lati(lati), m_presi(lati.size()) {}

    bool Finiti() const { return m_primo == m_lati.size(); }
    Segmento PrendiPrimo() { return Prendi(m_primo); }

    /// A segment that touches the point, turned to start there; else the first of the list.
    Segmento PrendiDa(Punto2D punto)
    {
        if (Coincidono(m_lati[m_primo].Inizio, punto))
            return PrendiPrimo();
        if (m_estremi.empty())
            OrdinaEstremi();
        for (auto estremo = m_estremi.lower_bound(punto.X - TolleranzaGeometrica);
             estremo != m_estremi.end() && estremo->first < punto.X + TolleranzaGeometrica; ++estremo) {
            const std::size_t i = estremo->second;
            if (!m_presi[i] && Coincidono(m_lati[i].Inizio, punto))
                return Prendi(i);
            if (!m_presi[i] && Coincidono(m_lati[i].Fine, punto))
                return {punto, Prendi(i).Inizio};
        }
        return PrendiPrimo();
    }

private:
    Segmento Prendi(std::size_t indice)
    {
        m_presi[indice] = true;
        while (!Finiti() && m_presi[m_primo])
            ++m_primo;
        return m_lati[indice];
    }

    void OrdinaEstremi()
    {
        for (std::size_t i = m_primo; i < m_lati.size(); ++i)
            for (const Punto2D estremo : {m_lati[i].Inizio, m_lati[i].Fine})
                if (Finito(estremo))
                    m_estremi.emplace(estremo.X, i);
    }

    std::span<const Segmento> m_lati;
    std::vector<bool> m_presi;
    std::size_t m_primo = 0;
    std::multimap<double, std::size_t> m_estremi;
};

} // namespace

bool PercorriTrama(std::span<const Segmento> bordo, const InfoModelloTratteggio& modello, const OpzioniTrama& opzioni,
                   const std::function<void(const Segmento&)>& visita)
{
    bool intera = true;
    for (const InfoLineaTratteggio& linea : modello.Linee)
        if (std::abs(linea.DeltaY) * opzioni.Scala > 0)
            intera &= PercorriFamiglia(bordo, linea, opzioni, visita);
    return intera;
}

double ScalaAutomaticaTrama(const Rettangolo& ingombro, const InfoModelloTratteggio& modello)
{
    constexpr double Centomillesimi = 1e5;
    const auto prima = std::ranges::find_if(modello.Linee, [](const auto& linea) { return linea.DeltaY != 0; });
    if (prima == modello.Linee.end())
        return 1;
    const double scala = std::min(ingombro.Larghezza(), ingombro.Altezza()) / (10 * std::abs(prima->DeltaY));
    return std::max(1.0, std::round(scala * Centomillesimi)) / Centomillesimi;
}

std::vector<std::vector<Punto2D>> ConcatenaAnelli(std::span<const Segmento> bordo)
{
    std::vector<std::vector<Punto2D>> anelli;
    for (LatiLiberi liberi(bordo); !liberi.Finiti();) {
        const Segmento primo = liberi.PrendiPrimo();
        std::vector<Punto2D> anello{primo.Inizio, primo.Fine};
        const auto chiuso = [&] { return Coincidono(anello.back(), anello.front()); };
        while (!chiuso() && !liberi.Finiti()) {
            const Segmento lato = liberi.PrendiDa(anello.back());
            if (!Coincidono(lato.Inizio, anello.back()))
                anello.push_back(lato.Inizio);
            anello.push_back(lato.Fine);
        }
        if (chiuso())
            anello.pop_back();
        if (anello.size() >= 3)
            anelli.push_back(std::move(anello));
    }
    return anelli;
}

} // namespace korvine
