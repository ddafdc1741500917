#include "farm/gps/receiver/FrasiNMEA.h"

#include "cad/core/Entita.h"
#include "farm/jobs/GrigliaUTM.h"
#include "geometry/Angoli.h"
#include "platform/Testo.h"

namespace korvine {
namespace {

constexpr double CoordinataMassima = 10'000'000;

/// Degrees from a field such as "4530.0000" and the hemisphere's letter in the next one; nothing when it is no such
/// angle, or the letter is neither of the two.
std::optional<double> LeggiGradi(const Campi& campi, int campo, double massimo, QStringView lettere)
{
    const std::optional<double> valore = campi.Valore(campo);
    if (!valore || *valore < 0)
        return std::nullopt;
    const double interi = std::floor(*valore / 100);
    const double minuti = *valore - 100 * interi;
    const double gradi = interi + minuti / 60;
    const QString lettera = ConvertiMaiuscolo(TagliaSpazi(campi.Testo(campo + 1)));
    if (minuti >= 60 || gradi > massimo || lettera.size() != 1 || !lettere.contains(lettera[0]))
        return std::nullopt;
    return lettera[0] == lettere[1] ? -gradi : gradi;
}

void ScegliZona(TStatoGPS& stato)
{
    Datum& datum = stato.DatumGPS;
    if (datum.Zona == -1)
        datum.Zona = std::clamp(ZonaUTMDaLongitudine(stato.Longitudine * PiGreco / 180), 1, 60);
    datum.Ovest = stato.Longitudine < 0;
    datum.EmisferoSud = stato.SudDelLavoro.value_or(stato.Latitudine < 0);
}

/// False when the position has no place in the zone, or there is no zone yet.
bool Proietta(TStatoGPS& stato)
{
    Datum& datum = stato.DatumGPS;
    datum.Latitudine = stato.Latitudine * PiGreco / 180;
    datum.Longitudine = stato.Longitudine * PiGreco / 180;
    datum.GeograficheAPiane();
    // Measured from the grid's equator, which the south shifts by its false northing. Beyond the far side of the
    // zones beside the grid's the fix would be recorded thousands of kilometres from its field, as a file's point
    // is never taken.
    const double equatore = datum.EmisferoSud == 1 ? CoordinataMassima : 0;
    stato.OltreIlFuso = stato.Localizzato() && !NellaPortataDelFuso({stato.Longitudine, stato.Latitudine}, datum.Zona);
    const bool valida = stato.Localizzato() && !stato.OltreIlFuso && std::abs(datum.Est) <= CoordinataMassima &&
                        std::abs(datum.Nord - equatore) <= CoordinataMassima;
    stato.Posizione = ConQuota(valida ? Punto2D{datum.Est, datum.Nord} : Punto2D{}, stato.Posizione.Z);
    return valida;
}

/// Gives the quality of what it stored. A sentence without a position leaves the last one.
QualitaFix RegistraPosizione(const Campi& campi, TStatoGPS& stato)
{
    using enum QualitaFix;
    const std::optional<double> latitudine = LeggiGradi(campi, 3, 90, u"NS");
    const std::optional<double> longitudine = LeggiGradi(campi, 5, 180, u"EW");
    if (!latitudine || !longitudine) {
        stato.OltreIlFuso = false; // of no position it is not known
        return Nessuna;
    }
    stato.Latitudine = *latitudine;
    stato.Longitudine = *longitudine;
    // A fix in two dimensions leaves the altitude empty, and one beyond any field's is no height either.
    const std::optional<double> quota = campi.Valore(10);
    stato.Posizione.Z = quota && *quota <= 10'000 ? *quota : QuotaMancante;

    const auto qualita = static_cast<QualitaFix>(campi.Intero(7));
    if (QualitaMisurata(qualita) && !stato.Localizzato())
        ScegliZona(stato);
    return Proietta(stato) ? qualita : Nessuna;
}

std::optional<double> LeggiDOP(const Campi& campi, int campo)
{
    const std::optional<double> dop = campi.Valore(campo);
    return dop && *dop > 30 ? DOPSconosciuto : dop;
}

/// The parts whose bit in the self-test word is clear.
QString ProveFallite(const Campi& campi, int campo)
{
    QString fallite;
    int bit = 1;
    for (const char* parte : {"RAM,", "Flash,", "EEPROM,", "UART,", "RTC,", "Cor/RF,"}) {
        if (!campi[campo].empty() && !(campi.Intero(campo) & bit))
            fallite += parte;
        bit *= 2;
    }
    return fallite;
}

QString NomeDinamica(const QString& codice)
{
    static const QHash<QString, QString> nomi{{"0", "User defined"}, {"1", "Man"},       {"2", "Tractor"},
                                              {"3", "Marine"},       {"4", "Car"},       {"5", "Plane"},
                                              {"6", "Rocket"},       {"15", "Unlimited"}};
    return nomi.value(codice, codice);
}

} // namespace

std::string CalcolaChecksumNMEA(std::string_view frase)
{
    unsigned char somma = 0;
    for (const char carattere : frase.substr(0, frase.find('*')))
        if (carattere != '$')
            somma ^= carattere;
    constexpr std::string_view cifre = "0123456789ABCDEF";
    return {cifre[somma / 16], cifre[somma % 16]};
}

void DecodificaGGA(const Campi& campi, TStrumento& strumento, Tick ora)
{
    strumento.TickUltimoDato = ora;
    strumento.Frasi.Conta(ora);

    TStatoGPS& stato = strumento.Stato;
    if (stato.OraInizio.isEmpty())
        stato.OraInizio = stato.OraFix;
    stato.OraFix = campi.Reale(2) > 999'999 ? "0" : campi.Testo(2);
    stato.Latenza = campi[14].empty() ? -1 : int(std::clamp(campi.Reale(14), 0.0, 1e9));

    // What a receiver says of its position while it has no fix must not turn the vehicle.
    if (strumento.Precisione.FixValido())
        stato.Precedente = stato.Posizione.XY();
    strumento.Precisione.Qualita = RegistraPosizione(campi, stato);
    if (strumento.Precisione.FixValido())
        AggiornaDirezioneMoto(strumento);
}

void DecodificaGSA(const Campi& campi, TStrumento& strumento, bool seguito)
{
    std::optional<int>& usati = strumento.Satelliti.Usati;
    if (!seguito || !usati)
        usati = 0;
    for (int campo = 4; campo <= 15; ++campo)
        *usati += !campi[campo].empty();

    TPrecisione& precisione = strumento.Precisione;
    const int modo = campi.Intero(3);
    precisione.ModoFix = modo == 2 || modo == 3 ? modo : 0;
    precisione.PDOP = LeggiDOP(campi, 16);
    precisione.HDOP = LeggiDOP(campi, 17);
    precisione.VDOP = LeggiDOP(campi, 18);
}

void DecodificaRMC(const Campi& campi, TStatoGPS& stato)
{
    constexpr double ChilometriPerMiglio = 1.852;
    if (const std::optional<double> nodi = campi.Valore(8))
        stato.Velocita = *nodi * ChilometriPerMiglio;
    else
        stato.Velocita.reset();

    const int cifre = campi.Intero(10);
    const QDate data = cifre == 0 || cifre > 999'999 ? QDate::currentDate()
                                                     : QDate(2000 + cifre % 100, cifre / 100 % 100, cifre / 10'000);
    if (data.isValid())
        stato.DataFix = QString::number(data.year() * 10'000 + data.month() * 100 + data.day());
}

void DecodificaGSV(const Campi& campi, Costellazione sistema, TabellaSatelliti& tabella)
{
    constexpr int NumeroMassimo = 200;
    constexpr std::size_t SatellitiMassimi = 256;
    // Whole blocks only: newer receivers end the sentence with the number of a signal, which is no satellite.
    for (int campo = 5; campo + 3 <= std::min(campi.Numero(), 20); campo += 4) {
        const int numero = campi.Intero(campo);
        if (numero < 1 || numero > NumeroMassimo)
            continue;
        // They list a satellite again for each further signal, often without its place in the sky.
        auto satellite = std::ranges::find_if(
            tabella, [&](const SDatiSat& sat) { return sat.Sistema == sistema && sat.Numero == numero; });
        if (satellite == tabella.end()) {
            if (tabella.size() >= SatellitiMassimi)
                continue;
            satellite = tabella.insert(tabella.end(), {.Sistema = sistema, .Numero = numero});
        }
        const std::optional<double> elevazione = campi.Valore(campo + 1);
        const std::optional<double> azimut = campi.Valore(campo + 2);
        if (elevazione && azimut) {
            satellite->Elevazione = elevazione;
            satellite->Azimut = azimut;
        }
        satellite->RapportoSN = std::max(campi.Reale(campo + 3), satellite->RapportoSN);
    }
}

void DecodificaGST(const Campi& campi, TPrecisione& precisione)
{
    precisione.RmsLat = campi.Valore(7);
    precisione.RmsLon = campi.Valore(8);
    precisione.RmsQuota = campi.Valore(9);
    precisione.RmsNav = precisione.RmsLat && precisione.RmsLon && precisione.RmsQuota
                            ? std::optional(std::hypot(*precisione.RmsLat, *precisione.RmsLon, *precisione.RmsQuota))
                            : std::nullopt;
}

void DecodificaPMCAG(const Campi& campi, TStrumento& strumento)
{
    const auto t = [&](int campo) { return campi.Testo(campo); };
    if (campi[2] == "902") {
        strumento.Identita.NomeModello = Format("SSII %s-%s-%s", t(3), t(4), t(5));
        strumento.Identita.OpzioniModello = Format("%s-%s-%s %s", t(6), t(7), t(8), ProveFallite(campi, 8));
    } else if (campi[2] == "908") {
        strumento.Stato.CorrezioneIono = ConvertiMaiuscolo(t(6));
        strumento.Satelliti.AngoloCutOff = campi.Reale(7);
    } else if (campi[2] == "912") {
        strumento.Stato.FiltroAvanzato =
            Format("%s,Ant:%s,MaxSpeed:%s,MaxAcc:%s", NomeDinamica(t(3)), t(4), t(7), t(8));
        strumento.Stato.FiltroPassToPass = Format("SST:%s,DRT:%s,FPSM:%s,FPDM:%s", t(9), t(10), t(11), t(12));
    }
}

} // namespace korvine
