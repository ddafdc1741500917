/*
 * Paints the map of one frame: the base station, the grid, the captions, the points of the job,
 * then the receiver with its aiming mark. `DisegnaMappa` calls these parts in that order, and each
 * paints over the ones before it. They read the copied state held by the `Schermo` and turn world
 * coordinates into pixels through the same `TParamGraf`, so they agree on place and zoom. Symbols
 * keep their size in pixels, except the base, which grows as the view comes nearer.
 */
#include "farm/gps/screen/Schermo.h"
#include "geometry/Angoli.h"
#include "geometry/Intersezioni.h"

namespace korvine {
namespace {

// In pixels.
constexpr double RaggioPunto = 5;
constexpr double RaggioVeicolo = 40;
/// How far outside the map a symbol may lie and still show in it.
constexpr double Margine = 100;

bool InVista(const TParamGraf& finestra, Punto2D punto)
{
    // `Scala` is metres for each pixel, so the margin of 100 pixels becomes 5 m at a scale of
    // 0.05. It has to stay larger than the biggest symbol's reach, or a symbol would vanish while
    // part of it still lies on the map.
    return finestra.Mondo().Allargato(Margine * finestra.Scala).Contiene(punto);
}

QPointF Verso(QPointF centro, double angolo, double pixel)
{
    // Angles run counter-clockwise from the right, while y grows downwards in pixels: hence the
    // minus on the sine. A right angle points up.
    return centro + QPointF(std::cos(angolo), -std::sin(angolo)) * pixel;
}

/// A tripod of two metres.
void DisegnaBase(Schermo& schermo, const TParamGraf& finestra, Punto2D base)
{
    if (!InVista(finestra, base))
        return;
    const QPointF centro = finestra.APixel(base);
    // At 0.05 m for each pixel a leg is 40 pixels long; beyond about 0.17 it would fall under 12
    // and stays there, so that the base can still be seen from afar.
    const double gamba = std::max(2 / finestra.Scala, 12.0);
    schermo.Usa(schermo.Tema.ColoreNomiPunti, schermo.Tema.ColoreTesto, 2);
    for (int i = 0; i < 3; ++i)
        schermo.drawLine(centro, Verso(centro, AngoloRetto + i * AngoloGiro / 3, gamba));
    schermo.drawEllipse(centro, gamba / 3, gamba / 3);
}

void DisegnaGriglia(Schermo& schermo, const TParamGraf& finestra)
{
    const QRect area = finestra.Area;
    const double passo = finestra.PassoGriglia();
    const Punto2D angolo = finestra.Mondo().Min;
    // The grid starts from the multiple of the step at or before the lower left corner: with a
    // step of 10, a corner at X 1234 gives 1230. The lines are thus tied to the ground and move
    // with it when the view shifts.
    const QPointF primo = finestra.APixel({std::floor(angolo.X / passo) * passo, std::floor(angolo.Y / passo) * passo});
    const QColor tinta = ConAlfa(schermo.Tema.ColoreGriglia, 80);
    // The first line may lie almost a whole step before the corner, so 21 further steps are sure
    // to cover a side of 20. `PassoGriglia` has to give a step that keeps both sides within that.
    constexpr int LineeMassime = 21;
    for (int i = 0; i <= LineeMassime; ++i) {
        const double scarto = i * passo / finestra.Scala;
        // Rounding puts each line on whole pixels; with antialiasing on, a fraction would blur it
        // over two.
        schermo.fillRect(QRectF(std::round(primo.x() + scarto), area.top(), 1, area.height()), tinta);
        schermo.fillRect(QRectF(area.left(), std::round(primo.y() - scarto), area.width(), 1), tinta);
    }
    const QColor scritta = ConAlfa(schermo.Tema.ColoreGriglia, 120);
    schermo.Scrivi(QPointF(10, area.height() - 30), EtichettaGriglia(passo), {.Tinta = scritta, .Bordo = scritta});
}

void DisegnaIntestazione(Schermo& schermo, const QRect& area)
{
    const QColor evidenza = schermo.Tema.ColoreEvidenza;
    schermo.Scrivi({20, 50}, Format(TraduciPerModulo("Lavoro %s"), schermo.Corredo.NomeLavoro),
                   {.Tinta = ConAlfa(VerdeMedio, 180), .Bordo = QColor(0, 100, 0, 120)});
    schermo.Scrivi(
        QPointF(area.width() - 30, 50),
        Format(TraduciPerModulo("Offset: %s m."), Format("%.2f", schermo.Stato.StrumentoGPS.Impostazioni.Offset)),
        {.Tinta = ConAlfa(evidenza, 180), .Bordo = ConAlfa(evidenza, 120), .Allineamento = Qt::AlignRight});
}

void DisegnaPunti(Schermo& schermo, const TParamGraf& finestra)
{
    const StileScritta nome{
        .Corpo = 16, .Tinta = ConAlfa(schermo.Tema.ColoreNomiPunti, 180), .Allineamento = Qt::AlignVCenter};
    // Of the points that hide one another only the first is drawn: a planting layout has tens of thousands.
    QSet<QPoint> occupate;
    for (const VerticeLavoro& punto : schermo.Stato.Percorso.Punti()) {
        if (!InVista(finestra, punto.XY()))
            continue;
        const QPointF centro = finestra.APixel(punto.XY());
        // Cells are 5 pixels wide: centres at (102, 53) and (101, 54) both give cell (20, 11), so
        // the second is skipped together with its name. The order of the list decides which one
        // shows.
        const QPoint cella = (centro / RaggioPunto).toPoint();
        if (occupate.contains(cella))
            continue;
        occupate.insert(cella);
        schermo.Usa(ConAlfa(Qt::red, 180), ConAlfa(schermo.Tema.ColoreTesto, 180));
        schermo.drawEllipse(centro, RaggioPunto, RaggioPunto);
        schermo.Etichetta(centro + QPointF(RaggioPunto + 2, 0), punto.Nome, nome);
    }
}

void DisegnaVeicolo(Schermo& schermo, QPointF antenna, double direzione)
{
    const QColor verdeScuro(0, 100, 0);
    schermo.Usa(ConAlfa(verdeScuro, 180), Qt::blue, 2);
    // An arrowhead: the nose lies along the direction and the two rear corners 135 degrees to
    // either side, all on the circle that is drawn next.
    schermo.drawPolygon(
        QPolygonF{{Verso(antenna, direzione, RaggioVeicolo), Verso(antenna, direzione + 0.75 * PiGreco, RaggioVeicolo),
                   Verso(antenna, direzione - 0.75 * PiGreco, RaggioVeicolo)}});
    // The empty colour takes the fill away, or the circle would cover the arrowhead.
    schermo.Usa({}, ConAlfa(verdeScuro, 150), 3);
    schermo.drawEllipse(antenna, RaggioVeicolo, RaggioVeicolo);
}

/// Where a point would be recorded now.
void DisegnaMirino(Schermo& schermo, QPointF centro)
{
    constexpr double raggio = RaggioVeicolo / 2;
    schermo.Usa({}, ConAlfa(schermo.Tema.ColoreEvidenza, 180), 2 * RaggioPunto);
    schermo.drawLine(centro - QPointF(raggio, 0), centro + QPointF(raggio, 0));
    schermo.drawLine(centro - QPointF(0, raggio), centro + QPointF(0, raggio));
    schermo.Usa({}, ConAlfa(schermo.Tema.ColoreEvidenza, 200), 3);
    schermo.drawEllipse(centro, raggio, raggio);
}

void DisegnaRicevitore(Schermo& schermo, const TParamGraf& finestra)
{
    const TStrumento& strumento = schermo.Stato.StrumentoGPS;
    const Punto2D antenna = strumento.Stato.Posizione.XY();
    const Punto2D mirino = CalcolaPuntoAntenna(strumento).XY();
    // While no direction is known the vehicle points up.
    if (InVista(finestra, antenna))
        DisegnaVeicolo(schermo, finestra.APixel(antenna), AngoloDirezioneGPS(strumento).value_or(AngoloRetto));
    // The arm is cut to the window, so it still shows when both its ends lie outside, and no far
    // coordinates reach the painter. The symbols at its ends are tested one by one.
    if (const auto braccio = RitagliaSegmento({antenna, mirino}, finestra.Mondo())) {
        schermo.Usa({}, ConAlfa(schermo.Tema.ColoreEvidenza, 150), 4);
        schermo.drawLine(finestra.APixel(braccio->Inizio), finestra.APixel(braccio->Fine));
    }
    if (InVista(finestra, mirino))
        DisegnaMirino(schermo, finestra.APixel(mirino));
}

} // namespace

void DisegnaMappa(Schermo& schermo, const TParamGraf& finestra)
{
    if (const std::optional<TBaseInfo>& base = schermo.Stato.StrumentoGPS.Base)
        DisegnaBase(schermo, finestra, base->Posizione.Punto.XY());
    DisegnaGriglia(schermo, finestra);
    DisegnaIntestazione(schermo, finestra.Area);
    DisegnaPunti(schermo, finestra);
    DisegnaRicevitore(schermo, finestra);
}

} // namespace korvine
