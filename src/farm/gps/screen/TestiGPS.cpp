/*
 * Puts the receiver's state into words and a colour for the screen. `RigheInfoGPS` builds the
 * lines of the satellite page from one `TStrumento`, passing its values through the `TestoValore`
 * overloads, which write a dash for a missing one, and its angles through
 * `FormattaGradiSessagesimali`. `ColorePrecisioneGPS` grades the horizontal error by the family of
 * the model. The functions keep nothing between calls.
 */
#include "farm/gps/screen/TestiGPS.h"

#include "farm/gps/screen/Schermo.h"
#include "farm/jobs/RecordLavoro.h"

namespace korvine {

QString FormattaGradiSessagesimali(double gradi)
{
    // Rounded before it is split, so that no part comes to 60.
    constexpr qint64 secondo = 10'000, primo = 60 * secondo, grado = 60 * primo;
    // The angle becomes a whole number of ten-thousandths of a second: 45.5 gives 1,638,000,000,
    // which splits into 45 degrees, 30 minutes and no seconds. A value a hair under 45 rounds up
    // to 45°0'0.0000" and not to 44°59'60.0000".
    const qint64 totale = std::llround(std::abs(gradi) * grado);
    // The sign is written apart, since the whole degrees may be 0: -0.5 gives -0°30'0.0000". An
    // angle that rounds to zero has no minus.
    return Format("%s%d°%d'%.4f\"", gradi < 0 && totale > 0 ? "-" : "", totale / grado, totale % grado / primo,
                  double(totale % primo) / secondo);
}

namespace {

/// "-" for what no sentence gave.
QString TestoValore(std::optional<double> valore)
{
    return valore ? Format("%.3f", *valore) : "-";
}

// Without this overload an optional int would convert to the optional double, and 7 satellites
// would read 7.000.
QString TestoValore(std::optional<int> conteggio)
{
    return conteggio ? QString::number(*conteggio) : "-";
}

QString TestoValore(const QString& testo)
{
    return testo.isEmpty() ? "-" : testo;
}

} // namespace

QStringList RigheInfoGPS(const TStrumento& strumento)
{
    const TStatoGPS& stato = strumento.Stato;
    const TPrecisione& precisione = strumento.Precisione;
    const IdentitaRicevitore& identita = strumento.Identita;
    // Until the first fix there is no place, and the zone, if any, is the job's.
    const bool localizzato = stato.Localizzato();
    // Coordinates are plain numbers that hold something even before the first fix; this turns them
    // into missing values until there is a place, so that they print as a dash.
    const auto luogo = [&](double valore) { return localizzato ? std::optional(valore) : std::nullopt; };
    const Datum& datum = stato.DatumGPS;
    // Zone 32 reads "32" before the first fix and "32N" or "32S" after it; a zone of 0 or less
    // reads as a dash. The hemisphere waits for the fix because it belongs to the place.
    const QString zona = (datum.Zona > 0 ? QString::number(datum.Zona) : "-") + (!localizzato             ? ""
                                                                                 : datum.EmisferoSud == 1 ? "S"
                                                                                                          : "N");
    // The height can be unknown even with a fix, so its line asks both `QuotaNota` and `luogo`.
    const double quota = stato.Posizione.Z;
    QStringList righe{Format("Time: %s %s", TestoValore(stato.OraFix), TestoValore(stato.DataFix)),
                      localizzato ? Format("Lat,Lon GPS: %s, %s", FormattaGradiSessagesimali(stato.Latitudine),
                                           FormattaGradiSessagesimali(stato.Longitudine))
                                  : "Lat,Lon GPS: -, -",
                      Format("E,N GPS: %s, %s (UTM%s)", TestoValore(luogo(stato.Posizione.X)),
                             TestoValore(luogo(stato.Posizione.Y)), zona),
                      Format("Height: %s m", TestoValore(QuotaNota(quota) ? luogo(quota) : std::nullopt)),
                      Format("Speed: %s Km/h", TestoValore(stato.Velocita)),
                      Format("VDOP/PDOP: %s/%s", TestoValore(precisione.VDOP), TestoValore(precisione.PDOP)),
                      Format("RMS lat (m): %s", TestoValore(precisione.RmsLat)),
                      Format("RMS lon (m): %s", TestoValore(precisione.RmsLon)),
                      Format("RMS height (m): %s", TestoValore(precisione.RmsQuota)),
                      Format("RMS nav (m): %s", TestoValore(precisione.RmsNav)),
                      Format("Satellites used/tracked: %s/%s", TestoValore(strumento.Satelliti.Usati),
                             TestoValore(strumento.Satelliti.Tracciati)),
                      Format("GPS quality: %s", TestoQualitaGPS(precisione.Qualita, true)),
                      Format("Latency: %s", stato.Latenza < 0 ? "-" : QString::number(stato.Latenza))};
    // This line is left out when there is no cut-off, unlike the others, which show a dash. The
    // number of lines therefore varies, and whoever shows them must go through the list and not
    // count on fixed places.
    if (const std::optional<double> angolo = strumento.Satelliti.AngoloCutOff)
        righe << Format("Satellite elevation cut-off angle: %.1f g", *angolo);
    // An unknown frequency shows as a question mark. The model's options appear only next to a
    // model name.
    righe += {Format("Ionosferic correction: %s", TestoValore(stato.CorrezioneIono)),
              Format("Advanced filter: %s", TestoValore(stato.FiltroAvanzato)),
              strumento.FrequenzaHz ? Format("GPS frequency: %s Hz", *strumento.FrequenzaHz) : "GPS frequency: ?",
              identita.NomeModello.isEmpty()
                  ? "Receiver model: -"
                  : Format("Receiver model: %s (%s)", identita.NomeModello, identita.OpzioniModello),
              Format("Receiver SN: %s", TestoValore(identita.NumeroSerie)),
              Format("Receiver firmware version: %s", TestoValore(identita.VersioneFirmware)),
              Format("Receiver Bootloader version: %s", TestoValore(identita.VersioneBoot))};
    return righe;
}

std::optional<QColor> ColorePrecisioneGPS(const TStrumento& strumento)
{
    // The second family is held to limits in centimetres, the first to limits in metres. A model
    // of neither has no scale to be judged by, hence no colour.
    const bool fine = strumento.Impostazioni.ModelloSecondaFamiglia();
    if (!fine && !strumento.Impostazioni.ModelloPrimaFamiglia())
        return std::nullopt;
    // A missing error must not pass for a good one, so it gives no colour instead of black.
    const std::optional<double> errore = strumento.Precisione.RmsOrizzontale();
    if (!errore)
        return std::nullopt;
    // In metres, and the limit itself still counts as the better grade. An error of 0.10 is maroon
    // for the second family and black for the first; 0.15 is still maroon, 0.16 red.
    if (*errore > (fine ? 0.15 : 8))
        return QColor(Qt::red);
    return *errore > (fine ? 0.07 : 5) ? Granata : QColor(Qt::black);
}

} // namespace korvine
