/*
 * Draws the column of readings beside the map: satellites, precision, time, and the measures of
 * the recorded path. Letture turns the state into text and tint for each row, and
 * DisegnaColonnaInfo lays the rows out in that same order. Tint carries the warnings, so a reading
 * can turn red without its text changing.
 */
#include "farm/gps/screen/Schermo.h"
#include "farm/gps/screen/TestiGPS.h"

namespace korvine {
namespace {

// One row of the column; its place in the array decides its place on the screen.
struct Lettura {
    const char* Icona;
    QString Testo;
    QColor Tinta;
};

QString DistanzaDalPrimoPunto(const StatoSezione& stato)
{
    const TStatoGPS& fix = stato.StrumentoGPS.Stato;
    // A position that is no fix is no place to measure from.
    if (stato.Percorso.Punti().isEmpty() || !fix.Localizzato() || !stato.StrumentoGPS.Precisione.FixValido())
        return "-";
    return Format("%.1f m", CalcolaDistanza(stato.Percorso.Punti().first().XY(), fix.Posizione.XY()));
}

QString TestoArea(double area, UnitaArea unita)
{
    // An area of 12345 square metres reads "1.2 ha" in hectares, and 12345 with the translated
    // unit otherwise.
    return unita == UnitaArea::Ettari ? Format("%.1f ha", area / 10'000)
                                      : Format("%.0f %s", area, TraduciPerModulo("mq"));
}

/// Nothing for a model whose precision has no meaning.
QString TestoPrecisione(const TStrumento& strumento)
{
    const std::optional<double> errore = strumento.Precisione.RmsOrizzontale();
    if (!strumento.Impostazioni.ModelloPrimaFamiglia() && !strumento.Impostazioni.ModelloSecondaFamiglia())
        return {};
    // Deviations of 0.03 in latitude and 0.04 in longitude show as "0.05"; when either is missing,
    // a dash.
    return errore ? Format("%.2f", *errore) : "-";
}

std::array<Lettura, TViewPort::RigheInfo> Letture(const Schermo& schermo)
{
    const TStrumento& strumento = schermo.Stato.StrumentoGPS;
    const PercorsoGPS& percorso = schermo.Stato.Percorso;
    const QColor normale = schermo.Tema.ColoreTesto;
    // Once the last position sentence is 2 seconds old, red overrides whatever tint the reading
    // had. The rows about the path do not pass through here and keep the normal one.
    const auto seRecente = [&](const QColor& tinta) { return strumento.DatoRecente(schermo.Ora) ? tinta : Qt::red; };
    // A plain black result gives way below to the text colour of the theme, so that it does not
    // count as a special tint when the rows are drawn.
    const std::optional<QColor> precisione = ColorePrecisioneGPS(strumento);
    const std::optional<int> usati = strumento.Satelliti.Usati;
    const QString& ora = strumento.Stato.OraFix;
    // A receiver that sends no GSA gives no count to warn of.
    return {{{"Satelliti", usati ? QString::number(*usati) : "-", seRecente(!usati || *usati > 5 ? normale : Qt::red)},
             {"Precisione", TestoPrecisione(strumento),
              seRecente(precisione && *precisione != Qt::black ? *precisione : normale)},
             {"Precisione", TestoQualitaGPS(strumento.Precisione.Qualita, false), seRecente(normale)},
             {"Ora", ora.isEmpty() ? "-" : ora.left(6), seRecente(normale)},
             {"Punti", Format("%d Pt", percorso.Punti().size()), normale},
             {"Distanza", DistanzaDalPrimoPunto(schermo.Stato), normale},
             {"Lunghezza", Format("%.1f m", percorso.LunghezzaPercorso()), normale},
             {"Area", TestoArea(percorso.AreaPercorso(), strumento.Impostazioni.Unita), normale}}};
}

} // namespace

void DisegnaColonnaInfo(Schermo& schermo)
{
    const TViewPort& vista = schermo.Stato.VistaGPS;
    schermo.fillRect(vista.AreaInfo(), schermo.Tema.ColoreFondoInfo);
    int indice = 0;
    for (const Lettura& lettura : Letture(schermo)) {
        const QRectF riga = vista.RigaInfo(indice++);
        if (vista.Scuro && lettura.Tinta != schermo.Tema.ColoreTesto) { // red and maroon are lost on the dark column
            schermo.Usa(Qt::white, {});
            schermo.drawRoundedRect(riga.adjusted(0, 4, 0, -4), 5, 5);
        }
        schermo.Icona(lettura.Icona, {riga.left() + 17, riga.center().y()});
        // Up to seven characters fit the large type: "123.4 m" is drawn at 35, "1234.5 m" at 20.
        schermo.Scrivi({riga.left() + 40, riga.center().y()}, lettura.Testo,
                       {.Corpo = lettura.Testo.size() > 7 ? 20 : 35,
                        .Tinta = lettura.Tinta,
                        .Allineamento = Qt::AlignVCenter,
                        .Larghezza = riga.width() - 40});
    }
    // Shown for as long as commands to the receiver are still waiting in the queue.
    if (!schermo.Stato.Coda.InAttesa().isEmpty())
        schermo.Scrivi(vista.AreaInfo().bottomLeft() + QPoint(3, -15), "Sending GPS data....",
                       {.Corpo = 12, .Tinta = schermo.Tema.ColoreTesto});
}

} // namespace korvine
