/*
 * Paints the satellite page: the receiver's lines of text in the left half and a map of the sky in
 * the right. The lines come ready from `RigheInfoGPS`; the map is built on a `Cielo`, which turns
 * azimuth and elevation into pixels for the rings, the axes and the satellites alike. A
 * satellite's shape tells its system and its fill the strength of its signal. Once the receiver's
 * data are no longer recent, the text turns red and the fills white.
 */
#include "farm/gps/screen/Schermo.h"
#include "farm/gps/screen/TestiGPS.h"
#include "geometry/Angoli.h"

namespace korvine {
namespace {

/// The sky from above: the zenith at the centre, north up.
struct Cielo {
    QPointF Centro;
    double Orizzonte = 0; ///< Its radius.

    // The radius falls evenly from the horizon to the zenith: with a horizon of 180 pixels,
    // elevation 30 lies at 120 and elevation 90 at 0. Without the clamp an elevation above 90
    // would give a negative radius and land on the opposite side of the sky.
    double Raggio(double elevazione) const { return Orizzonte * (1 - std::clamp(elevazione, -90.0, 90.0) / 90); }
    QPointF Punto(double azimut, double elevazione) const
    {
        // Azimuth runs clockwise from north in degrees, so sine gives x and minus cosine gives y:
        // 90 lies to the right.
        const double angolo = azimut * PiGreco / 180;
        return Centro + QPointF(std::sin(angolo), -std::cos(angolo)) * Raggio(elevazione);
    }
};

/// GPS sentences list the satellites of SBAS, and some receivers those of GLONASS, by their own numbers.
bool SatelliteSBAS(const SDatiSat& satellite)
{
    return satellite.Sistema == Costellazione::GPS && satellite.Numero >= 33 && satellite.Numero <= 64;
}

bool SatelliteGLONASS(const SDatiSat& satellite)
{
    return satellite.Sistema == Costellazione::GLONASS ||
           (satellite.Sistema == Costellazione::GPS && satellite.Numero >= 65 && satellite.Numero <= 96);
}

/// Fill and text, for a satellite with a place in the sky.
std::pair<QColor, QColor> ColoriSatellite(const SDatiSat& satellite, std::optional<double> cutOff)
{
    // Elevation is read unchecked here, so callers must have tested `HaPosizione` first. The
    // cut-off goes before the signal: a strong satellite below it is still blue.
    if (cutOff && *satellite.Elevazione < *cutOff)
        return {Qt::blue, Qt::white};
    // The limits themselves belong to the weaker colour: 42 is yellow, 35 red and 10 grey. An SBAS
    // satellite has its own colour only above 42.
    if (satellite.RapportoSN > 42 && SatelliteSBAS(satellite))
        return {VerdeMedio, Qt::white};
    if (satellite.RapportoSN > 42)
        return {Qt::green, Qt::black};
    if (satellite.RapportoSN > 35)
        return {Qt::yellow, Qt::black};
    if (satellite.RapportoSN > 10)
        return {Qt::red, Qt::black};
    return {Grigio, Qt::white};
}

/// The other constellations number their satellites from 1 too: a letter tells them apart.
QString EtichettaSatellite(const SDatiSat& satellite)
{
    switch (satellite.Sistema) {
    case Costellazione::GPS:
        // Adding 87 turns the sentence's number into the satellite's own: 33 becomes 120. GPS
        // numbers above 96 have no meaning here and show as 0.
        if (SatelliteSBAS(satellite))
            return QString::number(satellite.Numero + 87);
        return QString::number(satellite.Numero <= 96 ? satellite.Numero : 0);
    case Costellazione::GLONASS: return QString::number(satellite.Numero);
    case Costellazione::Galileo: return "E" + QString::number(satellite.Numero);
    case Costellazione::BeiDou: return "C" + QString::number(satellite.Numero);
    case Costellazione::QZSS: return "J" + QString::number(satellite.Numero);
    case Costellazione::NavIC: return "I" + QString::number(satellite.Numero);
    }
    return {};
}

void DisegnaSatelliteMappa(Schermo& schermo, const Cielo& cielo, const SDatiSat& satellite)
{
    const TStrumento& strumento = schermo.Stato.StrumentoGPS;
    auto [fondo, testo] = ColoriSatellite(satellite, strumento.Satelliti.AngoloCutOff);
    if (!strumento.DatoRecente(schermo.Ora))
        fondo = Qt::white;
    schermo.Usa(ConAlfa(fondo, 180), ConAlfa(Qt::black, 180));

    const QPointF centro = cielo.Punto(*satellite.Azimut, *satellite.Elevazione);
    // A number with its letter takes a wider circle and a smaller type.
    const bool lettera = satellite.Sistema != Costellazione::GPS && satellite.Sistema != Costellazione::GLONASS;
    // The order matters: SBAS and GLONASS satellites can come under GPS numbers, so they are told
    // apart before the plain GPS case. What reaches the last test is GPS alone, and a number above
    // 96 gets a label without a shape.
    if (SatelliteSBAS(satellite))
        schermo.drawRoundedRect(QRectF(centro - QPointF(15, 10), QSizeF(30, 20)), 10, 6);
    else if (SatelliteGLONASS(satellite))
        schermo.drawRect(QRectF(centro - QPointF(13, 13), QSizeF(26, 26)));
    else if (lettera)
        schermo.drawEllipse(centro, 15, 15);
    else if (satellite.Numero <= 32)
        schermo.drawEllipse(centro, 13, 13);
    schermo.Etichetta(centro, EtichettaSatellite(satellite),
                      {.Corpo = lettera ? 12 : 15, .Tinta = testo, .Allineamento = Qt::AlignCenter});
}

void DisegnaReticolo(Schermo& schermo, const Cielo& cielo)
{
    const auto cerchio = [&](double elevazione, const QColor& fondo, const QColor& bordo) {
        schermo.Usa(fondo, bordo);
        schermo.drawEllipse(cielo.Centro, cielo.Raggio(elevazione), cielo.Raggio(elevazione));
    };
    // The horizon disc is the one circle with a fill, so it comes first; after the others it would
    // hide them.
    cerchio(0, QColor(255, 248, 220), Qt::red);
    if (const std::optional<double> cutOff = schermo.Stato.StrumentoGPS.Satelliti.AngoloCutOff)
        cerchio(*cutOff, {}, Qt::blue);
    cerchio(30, {}, Grigio);
    cerchio(60, {}, Grigio);
    schermo.Usa({}, Qt::black);
    schermo.drawLine(cielo.Punto(0, 0), cielo.Punto(180, 0));
    schermo.drawLine(cielo.Punto(90, 0), cielo.Punto(270, 0));

    const StileScritta stile{.Corpo = 15, .Tinta = Granata, .Allineamento = Qt::AlignCenter};
    // A sky 9 pixels wider, so that its elevation 0 falls just outside the horizon, where the
    // letters go.
    const Cielo esterno{cielo.Centro, cielo.Orizzonte + 9};
    // One loop does two jobs: `i` picks the letter at azimuth 0, 90, 180 or 270, and also the ring
    // at elevation 0, 30, 60 or 90, numbered along the northern axis.
    for (int i = 0; i < 4; ++i) {
        schermo.Etichetta(esterno.Punto(90 * i, 0), QChar(u"NESW"[i]), stile);
        // Beside the axis and inside its circle, so that no line strikes the number through.
        schermo.Etichetta(cielo.Punto(0, 30 * i) + QPointF(12, 10), QString::number(30 * i), stile);
    }
}

void DisegnaMappaSatelliti(Schermo& schermo, const QRect& pagina)
{
    // The largest square that fits the right half under the title: a page of 800 by 480 gives
    // min(397, 425) = 397.
    const int lato = std::min(pagina.width() / 2 - 3, pagina.height() - 55);
    const QRectF quadro(pagina.width() / 2, 45, lato, lato);
    // The clip is still set when this function returns, so the lines of text have to be written
    // before it is called.
    schermo.setClipRect(quadro);
    schermo.Usa(QColor(245, 222, 179), schermo.Tema.ColoreFondoVista);
    schermo.drawRect(quadro);
    schermo.Scrivi(quadro.topLeft() + QPointF(5, 18), "SATELLITE MAP", {.Corpo = 15, .Tinta = Qt::blue});
    schermo.Usa({}, Qt::black);
    schermo.drawEllipse(quadro.center(), lato / 2.0 - 4, lato / 2.0 - 4);

    // On a side of 397 the horizon is about 179 pixels and the outer ring 194.5, which leaves a
    // band for the letters.
    const Cielo cielo{quadro.center(), 0.45 * lato};
    DisegnaReticolo(schermo, cielo);
    for (const SDatiSat& satellite : schermo.Stato.StrumentoGPS.Satelliti.Tabella)
        if (satellite.HaPosizione())
            DisegnaSatelliteMappa(schermo, cielo, satellite);
}

} // namespace

void DisegnaPaginaInfoGPS(Schermo& schermo)
{
    const TStrumento& strumento = schermo.Stato.StrumentoGPS;
    const QRect pagina = schermo.Stato.VistaGPS.AreaMappa();
    schermo.Scrivi({6, 25}, "Main menu > GPS Info", {.Tinta = Qt::red});
    // The text starts at 6 and may reach 6 pixels short of the middle; a longer line gets smaller
    // type instead of running under the map.
    const StileScritta stile{.Corpo = 19,
                             .Tinta = strumento.DatoRecente(schermo.Ora) ? schermo.Tema.ColoreTesto : Qt::red,
                             .Larghezza = pagina.width() / 2.0 - 12};
    QPointF punto(6, 60);
    for (const QString& riga : RigheInfoGPS(strumento)) {
        schermo.Scrivi(punto, riga, stile);
        punto.ry() += 23;
    }
    DisegnaMappaSatelliti(schermo, pagina);
}

} // namespace korvine
