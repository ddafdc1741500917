/*
 * Divides the screen, chooses the stretch of world that the map shows and turns metres into
 * pixels. The button bar is placed first, the information column ends where the bar begins, and
 * the map gets what is left. AggiornaFinestraVista fits a world rectangle into the map's area and
 * returns a snapshot, so a change of size, zoom or position needs a new one.
 */
#include "farm/gps/VistaGPS.h"

#include "platform/Numeri.h"
#include "platform/Traduttore.h"

namespace korvine {
namespace {

Rettangolo DaInquadrare(const TViewPort& vista, const Rettangolo& lavoro, Punto2D ricevitore)
{
    if (vista.ModoInquadratura == InquadraturaGPS::Segui || lavoro.Vuoto())
        return Rettangolo{ricevitore, ricevitore}.Allargato(vista.SemiLatoSegui);
    const Punto2D diagonale = lavoro.Max - lavoro.Min;
    // A job of a single point has no diagonal to take a margin from, and a window of no size would
    // give a scale of 0.
    if (Lunghezza(diagonale) < 0.5)
        return lavoro.Allargato(0.5);
    return {lavoro.Min - diagonale * 0.1, lavoro.Max + diagonale * 0.1};
}

} // namespace

bool Lampeggio::Acceso(Tick ora) const
{
    if (!InCorso(ora))
        return false;
    // With a Periodo of 1, 1200 ms count as 1, odd, so lit; 2100 ms count as 2, so dark.
    const double secondi = Arrotonda(double((ora - Inizio).count()) / 1000);
    return Periodo == 0 || Arrotonda(secondi / Periodo) % 2 == 1;
}

QRect TViewPort::AreaBarra() const
{
    constexpr int altezza = AltezzaPulsante + 2 * SpazioPulsanti;
    return {0, Dimensioni.height() - altezza, Dimensioni.width(), altezza};
}

QRect TViewPort::AreaInfo() const
{
    return {Dimensioni.width() - LarghezzaInfo, 0, LarghezzaInfo, AreaBarra().top()};
}

QRect TViewPort::AreaMappa() const
{
    return {0, 0, AreaInfo().left(), AreaBarra().top()};
}

QRect TViewPort::RigaInfo(int riga) const
{
    constexpr int altezza = 50;
    return {AreaInfo().left() + 5, 10 + riga * altezza, LarghezzaInfo - 10, altezza};
}

void TViewPort::ImpostaMessaggioVista(const QString& testo, int periodo, int secondi)
{
    const Tick ora = TickAttuale();
    // Tested before the assignments below overwrite the old message and its times. A message
    // replaced while still running leaves the flag as it was.
    if (!Messaggio.isEmpty() && !TempiMessaggio.InCorso(ora))
        PrimoMessaggio = false;
    Messaggio = testo;
    TempiMessaggio = {.Inizio = ora, .Secondi = secondi, .Periodo = periodo};
}

void TViewPort::Zoom(double fattore)
{
    if (ModoInquadratura != InquadraturaGPS::Segui)
        return;
    const double richiesto = SemiLatoSegui * fattore;
    SemiLatoSegui = std::clamp(richiesto, 0.1, 1e8);
    if (SemiLatoSegui != richiesto)
        ImpostaMessaggioVista(TraduciStringa("Zoom fuori dai limiti!"), 0, 5);
}

QPointF TParamGraf::APixel(Punto2D punto) const
{
    const Punto2D scarto = (punto - Centro) / Scala;
    // World Y grows upwards and screen Y downwards, hence the minus.
    return QRectF(Area).center() + QPointF(scarto.X, -scarto.Y);
}

Rettangolo TParamGraf::Mondo() const
{
    const Punto2D meta = Punto2D{double(Area.width()), double(Area.height())} * (Scala / 2);
    return {Centro - meta, Centro + meta};
}

double TParamGraf::PassoGriglia() const
{
    // Keeps the longer side under twenty steps: 844 pixels at 0.1 m give 4.22, so the step is 6 m.
    const double minimo = std::max(Area.width(), Area.height()) * Scala / 20;
    for (int esponente = -4;; ++esponente)
        for (const int cifra : {2, 4, 6, 8, 10})
            if (const double passo = cifra * std::pow(10.0, esponente); passo > minimo)
                return passo;
}

std::optional<TParamGraf> AggiornaFinestraVista(const TViewPort& vista, const Rettangolo& lavoro, Punto2D ricevitore)
{
    constexpr double conMargini = 1.04;
    const Rettangolo mondo = DaInquadrare(vista, lavoro, ricevitore);
    const QRect area = vista.AreaMappa();
    // The larger ratio wins, so that both sides fit: 84 m over 840 pixels gives 0.104 m a pixel
    // with the margin.
    const double scala =
        conMargini * std::max(mondo.Larghezza() / (area.width() - 4), mondo.Altezza() / (area.height() - 4));
    // The negated test also turns away a scale that is not a number.
    if (!(scala >= TolleranzaGeometrica && scala <= 1e11))
        return std::nullopt;
    return TParamGraf{.Area = area, .Centro = mondo.Centro(), .Scala = scala};
}

QString EtichettaGriglia(double passo)
{
    const auto etichetta = [](const char* formato, double valore, const char* unita) {
        return Format(TraduciPerModulo("Griglia %s %s"), Format(formato, valore), unita);
    };
    if (passo >= 1000)
        return etichetta("%.0f", passo / 1000, "km");
    if (passo > 1)
        return etichetta("%.0f", passo, "m");
    return etichetta(passo > 0.015 ? "%.0f" : "%.3f", passo * 100, "cm");
}

} // namespace korvine
