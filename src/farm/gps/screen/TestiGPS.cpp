#include "farm/gps/screen/TestiGPS.h"

#include "farm/gps/screen/Schermo.h"

namespace korvine {

QString FormattaGradiSessagesimali(double gradi)
{
    // Rounded before it is split, so that no part comes to 60.
    constexpr qint64 secondo = 10'000, primo = 60 * secondo, grado = 60 * primo;
    const qint64 totale = std::llround(std::abs(gradi) * grado);
    return Format("%s%d°%d'%.4f\"", gradi < 0 && totale > 0 ? "-" : "", totale / grado, totale % grado / primo,
                  double(totale % primo) / secondo);
}

QStringList RigheInfoGPS(const TStrumento& strumento)
{
    const TStatoGPS& stato = strumento.Stato;
    const TPrecisione& precisione = strumento.Precisione;
    const IdentitaRicevitore& identita = strumento.Identita;
    QStringList righe{
        Format("Time: %s %s", stato.OraFix, stato.DataFix),
        Format("Lat,Lon GPS: %s, %s", FormattaGradiSessagesimali(stato.Latitudine),
               FormattaGradiSessagesimali(stato.Longitudine)),
        Format("E,N GPS: %.3f, %.3f (UTM%s%s)", stato.Posizione.X, stato.Posizione.Y, stato.DatumGPS.Zona,
               stato.DatumGPS.EmisferoSud == 1 ? "S" : "N"),
        Format("Height: %.3f m", stato.Posizione.Z),
        Format("Speed: %.3f Km/h", stato.Velocita),
        Format("VDOP/PDOP: %.3f/%.3f", precisione.VDOP, precisione.PDOP),
        Format("RMS lat (m): %.3f", precisione.RmsLat),
        Format("RMS lon (m): %.3f", precisione.RmsLon),
        Format("RMS height (m): %.3f", precisione.RmsQuota),
        Format("RMS nav (m): %.3f", precisione.RmsNav),
        Format("Satellites used/tracked: %s/%s", strumento.Satelliti.Usati, strumento.Satelliti.Tracciati),
        Format("GPS quality: %s", TestoQualitaGPS(precisione.Qualita, true)),
        Format("Latency: %s", stato.Latenza)};
    if (const std::optional<double> angolo = strumento.Satelliti.AngoloCutOff)
        righe << Format("Satellite elevation cut-off angle: %.1f g", *angolo);
    righe += {Format("Ionosferic correction: %s", stato.CorrezioneIono),
              Format("Advanced filter: %s", stato.FiltroAvanzato),
              strumento.FrequenzaHz ? Format("GPS frequency: %s Hz", *strumento.FrequenzaHz) : "GPS frequency: ?",
              Format("Receiver model: %s (%s)", identita.NomeModello, identita.OpzioniModello),
              Format("Receiver SN: %s", identita.NumeroSerie),
              Format("Receiver firmware version: %s", identita.VersioneFirmware),
              Format("Receiver Bootloader version: %s", identita.VersioneBoot)};
    return righe;
}

std::optional<QColor> ColorePrecisioneGPS(const TStrumento& strumento)
{
    const bool fine = strumento.Impostazioni.ModelloSecondaFamiglia();
    if (!fine && !strumento.Impostazioni.ModelloPrimaFamiglia())
        return std::nullopt;
    const double errore = strumento.Precisione.RmsOrizzontale();
    if (errore > (fine ? 0.15 : 8))
        return QColor(Qt::red);
    return errore > (fine ? 0.07 : 5) ? Granata : QColor(Qt::black);
}

} // namespace korvine
