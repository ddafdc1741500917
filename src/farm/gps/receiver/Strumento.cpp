/*
 * Keeps the direction of travel up to date from successive fixes and derives from it the heading
 * and the point to record. AngoloDirezioneGPS chooses by model between that direction and the one
 * a dual antenna measures, and CalcolaPuntoAntenna shifts the position sideways by the result.
 */
#include "farm/gps/receiver/Strumento.h"

#include "farm/jobs/RecordLavoro.h"
#include "geometry/Angoli.h"

namespace korvine {

void AggiornaDirezioneMoto(TStrumento& strumento)
{
    const bool fine = strumento.Impostazioni.ModelloSecondaFamiglia();
    const double salto = fine ? 0.5 : 5;
    const double tratto = fine ? 0.2 : 1;

    TStatoGPS& stato = strumento.Stato;
    const Punto2D attuale = stato.Posizione.XY();
    // Slow movement is measured over several fixes. With a `tratto` of 1, fixes at 0, 0.4, 0.8 and
    // 1.2 along a line give a direction only at 1.2, taken from 0; the reference then moves up to
    // 0.8.
    const auto orientaDa = [&](Punto2D origine) {
        stato.Direzione = CalcolaAngolo(origine, attuale);
        stato.Riferimento = stato.Precedente;
    };
    if (stato.Precedente && CalcolaDistanza(*stato.Precedente, attuale) >= salto)
        orientaDa(*stato.Precedente);
    else if (!stato.Riferimento)
        stato.Riferimento = attuale;
    else if (CalcolaDistanza(*stato.Riferimento, attuale) > tratto)
        orientaDa(*stato.Riferimento);
}

std::optional<Punto3D> AntennaGeocentrica(const TStatoGPS& stato)
{
    const Datum& datum = stato.DatumGPS;
    if (!stato.Localizzato() || !ZonaValida(datum.Zona) || !QuotaNota(stato.Posizione.Z))
        return std::nullopt;
    return UTMAGeocentriche({datum.Zona, stato.Posizione, datum.EmisferoSud == 1});
}

std::optional<double> AngoloDirezioneGPS(const TStrumento& strumento)
{
    if (!strumento.Impostazioni.ModelloConAllineamento())
        return strumento.Stato.Direzione;
    // 100 gon, due east, gives 0. Before the first heading the result is none: the direction of
    // travel does not stand in.
    if (const std::optional<double> gon = strumento.Allineamento.DirezioneAntenne)
        return AngoloRetto - PiGreco * *gon / 200;
    return std::nullopt;
}

Punto3D CalcolaPuntoAntenna(const TStrumento& strumento)
{
    const Punto3D antenna = strumento.Stato.Posizione;
    const std::optional<double> angolo = AngoloDirezioneGPS(strumento);
    if (!angolo)
        return antenna;
    // A positive offset goes to the right: heading east, an offset of 2 moves the point 2 m south.
    return ConQuota(antenna.XY() + Versore(*angolo - AngoloRetto) * strumento.Impostazioni.Offset, antenna.Z);
}

QString TestoQualitaGPS(QualitaFix qualita, bool breve)
{
    switch (qualita) {
    case QualitaFix::Nessuna: return breve ? TraduciDizionario("No satelliti") : TraduciDizionario("No Satelliti");
    case QualitaFix::Fix: return TraduciDizionario("Fix");
    case QualitaFix::DGPS: return TraduciDizionario("DGPS");
    case QualitaFix::RTKFixed: return TraduciDizionario("RTK Fixed");
    case QualitaFix::RTKFloat: return TraduciDizionario("RTK Float");
    case QualitaFix::SBAS: return "SBAS";
    }
    // Reached by codes outside the enumeration, which a receiver may send.
    return breve ? TraduciDizionario("Sconosciuta") : QString();
}

} // namespace korvine
