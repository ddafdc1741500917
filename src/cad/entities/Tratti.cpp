#include "cad/entities/Tratti.h"

#include "cad/core/Tabelle.h"
#include "geometry/Archi.h"
#include "geometry/Intersezioni.h"

namespace korvine {
namespace {

/// The repeating elements of a linetype, at the drawing's scale.
class Motivo {
public:
    /// Nothing when the target gets an unbroken line.
    static std::optional<Motivo> Per(const Pittore& pittore, int tipoLinea)
    {
        if (pittore.Stile != StilePenna::Continuo || Impostazioni.ModoBozza || TipoLineaContinuo(tipoLinea))
            return std::nullopt;
        const Motivo motivo(Database.ListaTipiLinea[tipoLinea].Elementi);
        const double minimo = pittore.Inquadrato ? pittore.Inquadrato->Scala : 0;
        if (!std::isfinite(motivo.m_periodo) || motivo.m_periodo <= minimo)
            return std::nullopt;
        return motivo;
    }

    double Periodo() const { return m_periodo; }

    /// The length that `LimiteTipoLinea` elements cover. What lies further along one segment is drawn unbroken.
    double Portata() const { return std::max(Impostazioni.LimiteTipoLinea, 0) * m_periodo / m_elementi.size(); }

    /// Calls `visita` with the kind, start and end of each element that shows between two distances from the start of
    /// the pattern. The first and the last may reach beyond them.
    void Percorri(double da, double a, auto visita) const
    {
        const double primo = std::floor(da / m_periodo);
        const double ripetizioni = std::ceil(a / m_periodo) - primo;
        for (int i = 0; i < ripetizioni; ++i) {
            double inizio = (primo + i) * m_periodo;
            for (const InfoElementoTipoLinea& elemento : m_elementi) {
                const double fine = inizio + Ingombro(elemento);
                if (inizio < a && (fine > da || inizio == da))
                    visita(elemento.Tipo, inizio, fine);
                inizio = fine;
            }
        }
    }

private:
    explicit Motivo(std::span<const InfoElementoTipoLinea> elementi) : m_elementi(elementi)
    {
        for (const InfoElementoTipoLinea& elemento : elementi)
            m_periodo += Ingombro(elemento);
    }

    /// The length of a cross is that of one arm.
    static double Ingombro(const InfoElementoTipoLinea& elemento)
    {
        return elemento.Lunghezza * Impostazioni.ScalaTipoLinea * (elemento.Tipo == TipoTratto::Croce ? 2 : 1);
    }

    std::span<const InfoElementoTipoLinea> m_elementi;
    double m_periodo = 0;
};

/// On a curve a cross is a plain dash.
enum class Croci { Intere, ComeTratti };

/// Lays the pattern along the part of the segment that shows; `fase` is how far the pattern has run at its start.
void Tratteggia(Pittore& pittore, const Motivo& motivo, const Segmento& segmento, double fase, Croci croci)
{
    // A cross whose centre is out of sight may still reach in.
    const std::optional<Segmento> visibile =
        pittore.Inquadrato ? RitagliaSegmento(segmento, pittore.Inquadrato->Finestra.Allargato(motivo.Periodo()))
                           : segmento;
    const double lunghezza = Lunghezza(segmento.Vettore());
    if (!visibile || !std::isnormal(lunghezza))
        return;

    const Punto2D verso = segmento.Vettore() / lunghezza;
    const auto punto = [&](double s) { return segmento.Inizio + verso * (s - fase); };
    const double da = fase + CalcolaDistanza(segmento.Inizio, visibile->Inizio);
    const double termine = fase + CalcolaDistanza(segmento.Inizio, visibile->Fine);
    const double a = std::min(termine, fase + motivo.Portata());
    if (da < a) {
        motivo.Percorri(da, a, [&](TipoTratto tipo, double inizio, double fine) {
            if (tipo == TipoTratto::Punto)
                pittore.Puntino(punto(inizio));
            if (tipo == TipoTratto::Linea || tipo == TipoTratto::Croce)
                pittore.Linea(punto(std::max(inizio, da)), punto(std::min(fine, a)));
            if (tipo == TipoTratto::Croce && croci == Croci::Intere) {
                const Punto2D centro = punto(std::min((inizio + fine) / 2, termine));
                const Punto2D braccio = Perpendicolare(verso) * ((fine - inizio) / 2);
                pittore.Linea(centro - braccio, centro + braccio);
            }
        });
    }
    if (a < termine)
        pittore.Linea(punto(std::max(a, da)), visibile->Fine);
}

void TracciaContinuo(Pittore& pittore, const Segmento& segmento)
{
    if (pittore.Vede(segmento.Ingombro()))
        pittore.Linea(segmento.Inizio, segmento.Fine);
}

/// Draws chords one after another, carrying the pattern across their joints.
auto PennaCorde(Pittore& pittore, const Motivo& motivo)
{
    return [&pittore, motivo, fase = 0.0](const Segmento& corda) mutable {
        Tratteggia(pittore, motivo, corda, fase, Croci::ComeTratti);
        fase = std::fmod(fase + Lunghezza(corda.Vettore()), motivo.Periodo());
    };
}

double RaggioMassimo(const Ellisse& curva)
{
    return Lunghezza(curva.Asse) * std::max(1.0, std::abs(curva.Rapporto));
}

bool Vede(const Pittore& pittore, const Ellisse& curva)
{
    return !pittore.Inquadrato || pittore.Vede(Rettangolo{curva.Centro, curva.Centro}.Allargato(RaggioMassimo(curva)));
}

double PassoCorde()
{
    return PassoCurva(Arrotonda(Impostazioni.PrecisioneCerchi));
}

void PercorriCorde(const Ellisse& curva, double passo, auto visita)
{
    // Turning a unit vector step by step spares a sine and a cosine for each chord.
    const Punto2D rotazione = Versore(passo);
    const double ampiezza = curva.Ampiezza();
    Punto2D versore = Versore(curva.Inizio);
    Punto2D precedente = curva.Centro + curva.DaCanonico(versore);
    for (int i = 1; i * passo < ampiezza - TolleranzaGeometrica; ++i) {
        versore = versore * rotazione.X + Perpendicolare(versore) * rotazione.Y;
        const Punto2D punto = curva.Centro + curva.DaCanonico(versore);
        visita(Segmento{std::exchange(precedente, punto), punto});
    }
    visita(Segmento{precedente, CalcolaPuntoEllisse(curva, curva.Inizio + ampiezza)});
}

/// Each dash of a circular arc as one small arc, where chords would take hundreds of lines.
void TratteggiaArco(Pittore& pittore, const Motivo& motivo, const Ellisse& arco)
{
    const double raggio = Lunghezza(arco.Asse);
    const double lunghezza = raggio * arco.Ampiezza();
    motivo.Percorri(0, lunghezza, [&](TipoTratto tipo, double inizio, double fine) {
        Ellisse tratto = arco;
        tratto.Inizio = arco.Inizio + inizio / raggio;
        tratto.Fine = arco.Inizio + std::min(fine, lunghezza) / raggio;
        if (tipo == TipoTratto::Spazio || tipo == TipoTratto::Gruppo)
            return;
        // An arc of no sweep would be a whole turn.
        if (tipo == TipoTratto::Punto || QuasiZero(tratto.Fine - tratto.Inizio))
            pittore.Puntino(CalcolaPuntoEllisse(arco, tratto.Inizio));
        else
            pittore.Curva(tratto);
    });
}

} // namespace

bool TipoLineaContinuo(int tipoLinea)
{
    return !Database.ListaTipiLinea.Valido(tipoLinea) ||
           std::ranges::all_of(Database.ListaTipiLinea[tipoLinea].Elementi,
                               [](const auto& elemento) { return elemento.Tipo == TipoTratto::Linea; });
}

int PreparaPenna(Pittore& pittore, const InfoEntita& record)
{
    pittore.ImpostaColorePenna(record.ValoreColore, record.IndiceLayer);
    return TipoLineaEffettiva(record.ValoreTipoLinea, record.IndiceLayer);
}

void DisegnaSegmentoTipoLinea(Pittore& pittore, const Segmento& segmento, int tipoLinea)
{
    const std::optional<Motivo> motivo = Motivo::Per(pittore, tipoLinea);
    if (motivo && segmento.Inizio != segmento.Fine)
        Tratteggia(pittore, *motivo, segmento, 0, Croci::Intere);
    else
        TracciaContinuo(pittore, segmento);
}

void DisegnaListaPunti(Pittore& pittore, std::span<const Punto2D> punti, int tipoLinea)
{
    const auto percorri = [&](auto traccia) {
        for (std::size_t i = 1; i < punti.size(); ++i)
            traccia({punti[i - 1], punti[i]});
    };
    if (const std::optional<Motivo> motivo = Motivo::Per(pittore, tipoLinea))
        percorri(PennaCorde(pittore, *motivo));
    else
        percorri([&](const Segmento& segmento) { TracciaContinuo(pittore, segmento); });
}

void DisegnaEllisse(Pittore& pittore, const Ellisse& ellisse, int tipoLinea)
{
    if (!Vede(pittore, ellisse))
        return;
    const std::optional<Motivo> motivo = Motivo::Per(pittore, tipoLinea);
    if (!motivo || QuasiZero(ellisse.Asse))
        pittore.Curva(ellisse);
    else if (ellisse.Rapporto == 1 && Impostazioni.PrecisioneCerchi >= 100 &&
             Lunghezza(ellisse.Asse) * ellisse.Ampiezza() <= motivo->Portata())
        TratteggiaArco(pittore, *motivo, ellisse);
    else
        PercorriCorde(ellisse, PassoCorde(), PennaCorde(pittore, *motivo));
}

void DisegnaArco(Pittore& pittore, const Arco& arco, int tipoLinea)
{
    DisegnaEllisse(pittore, ComeEllisse(arco), tipoLinea);
}

void DisegnaCerchio(Pittore& pittore, const Cerchio& cerchio, int tipoLinea)
{
    DisegnaEllisse(pittore, ComeEllisse(cerchio), tipoLinea);
}

void DisegnaCerchio3Punti(Pittore& pittore, Punto2D a, Punto2D b, Punto2D c)
{
    if (const std::optional<Cerchio> cerchio = CalcolaCerchio3Punti(a, b, c))
        DisegnaCerchio(pittore, *cerchio);
}

void DisegnaCorde(Pittore& pittore, const Ellisse& curva)
{
    if (!Vede(pittore, curva))
        return;
    double passo = PassoCorde();
    if (pittore.Inquadrato) {
        constexpr double ScartoPixel = 0.15; // between a chord and its arc
        const double raggioPixel = RaggioMassimo(curva) / pittore.Inquadrato->Scala;
        if (raggioPixel < 0.5) {
            pittore.Puntino(curva.Centro);
            return;
        }
        passo = std::max(passo, std::sqrt(8 * ScartoPixel / raggioPixel));
    }
    PercorriCorde(curva, passo, [&](const Segmento& corda) { TracciaContinuo(pittore, corda); });
}

} // namespace korvine
