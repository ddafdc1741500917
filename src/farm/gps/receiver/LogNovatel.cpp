#include "farm/gps/receiver/LogNovatel.h"

#include "farm/gps/receiver/Campi.h"
#include "farm/jobs/GrigliaUTM.h"
#include "platform/Conversioni.h"
#include "platform/Esito.h"
#include "platform/Testo.h"

namespace korvine {
namespace {

constexpr double GradiPerGon = 0.9;
/// The largest standard deviation, in metres, of a fix and of a baseline that may place the base.
constexpr double SigmaMassimo = 0.2;

Campi CorpoDelLog(std::string_view riga)
{
    return Campi(Campi(riga, ';')[2]);
}

IdentitaRicevitore LeggiIdentita(std::string_view riga)
{
    const Campi campi(riga, '"');
    return {.NumeroSerie = campi.Testo(4),
            .NomeModello = campi.Testo(6),
            .OpzioniModello = campi.Testo(2),
            .VersioneBoot = campi.Testo(10),
            .VersioneFirmware = Format("%s - %s %s", campi.Testo(8), campi.Testo(12), campi.Testo(14))};
}

/// The elevation mask of the answer, in degrees above the horizon; none for a field that spells no such angle.
std::optional<double> AngoloCutOff(const QString& campo)
{
    const std::optional<double> angolo = LeggiReale(campo);
    return angolo && std::abs(*angolo) <= 90 ? angolo : std::nullopt;
}

/// A point in earth-centred coordinates on the grid of the rover, through the one gate for positions in degrees;
/// none where the gate refuses it.
std::optional<Punto3D> BaseNellaGriglia(const Punto3D& geocentriche, const FusoUTM& fuso)
{
    Datum datum{.Sistema = SistemaDatum::DaGeocentriche, .X = geocentriche.X, .Y = geocentriche.Y, .Z = geocentriche.Z};
    datum.GeocentricheAGeografiche();
    GrigliaUTM griglia{fuso.Zona, fuso.Sud};
    try {
        const Punto2D punto =
            ConvertiGradiInUTM({datum.Longitudine * GradiPerRadiante, datum.Latitudine * GradiPerRadiante}, griglia);
        return Punto3D{punto.X, punto.Y, datum.Quota};
    } catch (const Errore&) {
        return std::nullopt;
    }
}

} // namespace

void DecodificaDirezione(std::string_view riga, TStrumento& strumento)
{
    const Campi campi = CorpoDelLog(riga);
    if (campi.Numero() < 8 || !campi.Valore(4)) // cut short or garbled
        return;
    const double direzione = std::fmod(campi.Reale(4) / GradiPerGon + strumento.Impostazioni.OffsetDirezione, 400);
    strumento.Allineamento = {.LunghezzaBaseline = campi.Reale(3),
                              .DirezioneAntenne = direzione < 0 ? direzione + 400 : direzione,
                              .SigmaDirezione = campi.Reale(7) / GradiPerGon,
                              .Beccheggio = campi.Reale(5) / GradiPerGon + strumento.Impostazioni.OffsetBeccheggio,
                              .SigmaBeccheggio = campi.Reale(8) / GradiPerGon};
}

void CalcolaBaseDaBaseline(std::string_view riga, TStrumento& strumento)
{
    const TPrecisione& precisione = strumento.Precisione;
    if (strumento.Base || !strumento.Impostazioni.ModelloSecondaFamiglia() ||
        precisione.Qualita != QualitaFix::RTKFixed || !precisione.RmsNav || *precisione.RmsNav > SigmaMassimo)
        return;
    const Campi campi = CorpoDelLog(riga);
    if (campi.Numero() < 8 || campi[1] != "SOL_COMPUTED" || (campi[2] != "NARROW_INT" && campi[2] != "L1_INT") ||
        std::hypot(campi.Reale(6), campi.Reale(7), campi.Reale(8)) > SigmaMassimo)
        return;

    const Datum& datum = strumento.Stato.DatumGPS;
    if (!strumento.Stato.Localizzato() || !ZonaValida(datum.Zona))
        return;
    const Punto3D vettore{campi.Reale(3), campi.Reale(4), campi.Reale(5)};
    const bool sud = datum.EmisferoSud == 1;
    const Punto3D antenna = UTMAGeocentriche({datum.Zona, strumento.Stato.Posizione, sud});
    // The base goes into the rover's grid, hemisphere and all: across the equator from the rover it would otherwise
    // be placed in its own hemisphere, ten thousand kilometres from the field.
    const std::optional<Punto3D> base = BaseNellaGriglia(antenna - vettore, {datum.Zona, sud});
    if (!base)
        return;
    strumento.Base = TBaseInfo{.Posizione = {datum.Zona, *base, sud},
                               .VettoreBaseline = vettore,
                               .TestoTempoBaseline = Campi(Campi(riga, ';')[1]).Testo(7)};
}

std::optional<RispostaGPS> RispostaAnnunciata(std::string_view riga)
{
    using enum RispostaGPS;
    static constexpr std::pair<std::string_view, RispostaGPS> testate[]{
        {"<VERSION", Versione},      {"<PDPFILTER", Filtro},   {"<PDPMODE", ModoFiltro}, {"<PSRDOP", Dop},
        {"<SETIONOTYPE", Ionosfera}, {"<PASSTOPASS", Passate}, {"<CNOUPDATE", Frequenza}};
    for (const auto& [testata, risposta] : testate)
        if (riga.find(testata) != riga.npos)
            return risposta;
    return std::nullopt;
}

void DecodificaRisposta(RispostaGPS risposta, std::string_view riga, TStrumento& strumento, CodaComandi& coda)
{
    const QString corpo = TagliaSpazi(QString::fromLatin1(riga.data(), std::ssize(riga)).mid(1, 100));
    switch (risposta) {
    case RispostaGPS::Versione:
        strumento.Identita = LeggiIdentita(riga);
        coda.Accoda({ComandoPosizioni()});
        break;
    case RispostaGPS::Filtro: strumento.Stato.FiltroAvanzato = corpo; break;
    case RispostaGPS::ModoFiltro: strumento.Stato.FiltroAvanzato += u' ' + corpo; break;
    case RispostaGPS::Dop: strumento.Satelliti.AngoloCutOff = AngoloCutOff(CampoStringa(corpo, 6, " ")); break;
    case RispostaGPS::Ionosfera: strumento.Stato.CorrezioneIono = corpo; break;
    case RispostaGPS::Passate: strumento.Stato.FiltroPassToPass = corpo; break;
    case RispostaGPS::Frequenza:
        if (corpo.contains(u"20HZ", Qt::CaseInsensitive))
            strumento.FrequenzaHz = 20;
        else if (corpo.contains(u"DEFAULT", Qt::CaseInsensitive))
            strumento.FrequenzaHz = 4;
        break;
    }
}

} // namespace korvine
