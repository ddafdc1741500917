#include "farm/gps/receiver/LogNovatel.h"

#include "farm/gps/receiver/Campi.h"
#include "farm/jobs/GrigliaUTM.h"
#include "platform/Conversioni.h"
#include "platform/Esito.h"
#include "platform/Testo.h"

#include <ranges>

namespace korvine {
namespace {

constexpr double GradiPerGon = 0.9;
/// The largest standard deviation, in metres, of a fix and of a baseline that may place the base.
constexpr double SigmaMassimo = 0.2;

/// The log from its "#", when its CRC is right.
std::optional<std::string_view> LogIntegro(std::string_view riga)
{
    const std::size_t inizio = riga.find('#');
    const std::size_t asterisco = riga.rfind('*');
    if (inizio == riga.npos || asterisco == riga.npos || asterisco < inizio)
        return std::nullopt;
    const std::string_view scritto = riga.substr(asterisco + 1, 8);
    const std::string calcolato = CalcolaCrcLog(riga.substr(inizio + 1, asterisco - inizio - 1));
    const bool uguali = std::ranges::equal(
        scritto, calcolato, [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
    return uguali ? std::optional(riga.substr(inizio, asterisco - inizio)) : std::nullopt;
}

/// The body after the header, when the log is whole and each of `numeri` holds a number: the one way into a log's
/// values, so that a garbled one never counts as 0.
std::optional<Campi> CorpoDelLog(std::string_view riga, std::initializer_list<int> numeri)
{
    const std::optional<std::string_view> log = LogIntegro(riga);
    if (!log)
        return std::nullopt;
    const Campi corpo(Campi(*log, ';')[2]);
    return corpo.Leggibili(numeri, Campi::Vuoto::Rifiutato) ? std::optional(corpo) : std::nullopt;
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

std::string CalcolaCrcLog(std::string_view corpo)
{
    constexpr std::uint32_t Polinomio = 0xEDB88320;
    std::uint32_t crc = 0;
    for (const char carattere : corpo) {
        crc ^= static_cast<unsigned char>(carattere);
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 1 ? (crc >> 1) ^ Polinomio : crc >> 1;
    }
    constexpr std::string_view cifre = "0123456789abcdef";
    std::string testo(8, '0');
    for (char& cifra : testo | std::views::reverse) {
        cifra = cifre[crc % 16];
        crc /= 16;
    }
    return testo;
}

bool LogIntero(std::string_view riga)
{
    return LogIntegro(riga).has_value();
}

bool DecodificaDirezione(std::string_view riga, TStrumento& strumento)
{
    const std::optional<Campi> corpo = CorpoDelLog(riga, {3, 4, 5, 7, 8});
    if (!corpo)
        return false;
    const Campi& campi = *corpo;
    const double direzione = std::fmod(campi.Reale(4) / GradiPerGon + strumento.Impostazioni.OffsetDirezione, 400);
    strumento.Allineamento = {.LunghezzaBaseline = campi.Reale(3),
                              .DirezioneAntenne = direzione < 0 ? direzione + 400 : direzione,
                              .SigmaDirezione = campi.Reale(7) / GradiPerGon,
                              .Beccheggio = campi.Reale(5) / GradiPerGon + strumento.Impostazioni.OffsetBeccheggio,
                              .SigmaBeccheggio = campi.Reale(8) / GradiPerGon};
    return true;
}

bool CalcolaBaseDaBaseline(std::string_view riga, TStrumento& strumento)
{
    const std::optional<Campi> corpo = CorpoDelLog(riga, {3, 4, 5, 6, 7, 8});
    if (!corpo)
        return false;
    const Campi& campi = *corpo;
    const TPrecisione& precisione = strumento.Precisione;
    if (strumento.Base || !strumento.Impostazioni.ModelloSecondaFamiglia() ||
        precisione.Qualita != QualitaFix::RTKFixed || !precisione.RmsNav || *precisione.RmsNav > SigmaMassimo)
        return true;
    if (campi[1] != "SOL_COMPUTED" || (campi[2] != "NARROW_INT" && campi[2] != "L1_INT") ||
        std::hypot(campi.Reale(6), campi.Reale(7), campi.Reale(8)) > SigmaMassimo)
        return true;

    const std::optional<Punto3D> antenna = AntennaGeocentrica(strumento.Stato);
    if (!antenna)
        return true;
    const Datum& datum = strumento.Stato.DatumGPS;
    const Punto3D vettore{campi.Reale(3), campi.Reale(4), campi.Reale(5)};
    const bool sud = datum.EmisferoSud == 1;
    // The base goes into the rover's grid, hemisphere and all: across the equator from the rover it would otherwise
    // be placed in its own hemisphere, ten thousand kilometres from the field.
    const std::optional<Punto3D> base = BaseNellaGriglia(*antenna - vettore, {datum.Zona, sud});
    if (!base)
        return true;
    strumento.Base = TBaseInfo{.Posizione = {datum.Zona, *base, sud},
                               .VettoreBaseline = vettore,
                               .TestoTempoBaseline = Campi(Campi(riga, ';')[1]).Testo(7)};
    return true;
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
