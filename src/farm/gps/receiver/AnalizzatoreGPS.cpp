#include "farm/gps/receiver/AnalizzatoreGPS.h"

#include "farm/gps/receiver/FrasiNMEA.h"

namespace korvine {
namespace {

/// Shorter lines are prompts and acknowledgements.
constexpr std::size_t RigaMinima = 10;
constexpr std::size_t RigaMassima = 301;

bool Contiene(std::string_view riga, std::string_view testo)
{
    return riga.find(testo) != riga.npos;
}

/// The satellites of each talker are numbered on their own.
std::optional<Costellazione> CostellazioneGSV(std::string_view nome)
{
    using enum Costellazione;
    if (nome.size() != 6 || nome.substr(3) != "GSV")
        return std::nullopt;
    static constexpr std::pair<std::string_view, Costellazione> talker[] = {
        {"GP", GPS},    {"GL", GLONASS}, {"GA", Galileo}, {"GB", BeiDou},
        {"BD", BeiDou}, {"GQ", QZSS},    {"QZ", QZSS},    {"GI", NavIC}};
    for (const auto& [sigla, sistema] : talker)
        if (nome.substr(1, 2) == sigla)
            return sistema;
    return std::nullopt;
}

/// The fields that a sentence's decoder reads as numbers, each blank or a number, else the sentence is passed over:
/// the one check of the numbers in a sentence, before anything of it is stored.
bool NumeriLeggibili(const Campi& campi)
{
    const std::string_view nome = campi[1];
    const std::string_view tipo = nome.size() == 6 ? nome.substr(3) : std::string_view();
    if (tipo == "GGA")
        return campi.Leggibili({2, 3, 5, 7, 8, 9, 10, 12, 14});
    if (tipo == "GSA")
        return campi.Leggibili({3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18});
    if (tipo == "RMC")
        return campi.Leggibili({2, 4, 6, 8, 9, 10, 11});
    if (tipo == "GSV")
        return campi.Leggibili({2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
    if (tipo == "GST")
        return campi.Leggibili({2, 3, 4, 5, 6, 7, 8, 9});
    if (nome == "$PMCAG" && campi[2] == "908")
        return campi.Leggibili({7});
    return true;
}

void PubblicaSatelliti(const TabellaSatelliti& ciclo, TSatelliti& satelliti)
{
    satelliti.Tabella = ciclo;
    satelliti.Tracciati = int(std::ranges::count_if(ciclo, [](const SDatiSat& sat) { return sat.RapportoSN > 0; }));
}

} // namespace

bool AnalizzatoreGPS::Elabora(std::string_view byte, TStrumento& strumento, CodaComandi& coda, Tick ora)
{
    bool integri = true;
    for (const char carattere : byte) {
        if (carattere == '\r' || carattere == '\n') {
            if (m_riga.size() >= RigaMinima && !DecodificaRiga(m_riga, strumento, coda, ora))
                integri = false;
            m_riga.clear();
        } else if (carattere == '$') {
            m_riga = '$';
        } else if (m_riga.size() < RigaMassima) {
            m_riga += carattere;
        } else {
            m_riga.clear();
        }
    }
    return integri;
}

bool AnalizzatoreGPS::DecodificaRiga(std::string_view riga, TStrumento& strumento, CodaComandi& coda, Tick ora)
{
    if (m_ultimaFrase == TipoFrase::GSV && !Contiene(riga, "GSV"))
        PubblicaSatelliti(m_ciclo, strumento.Satelliti);
    if (!riga.starts_with('$'))
        if (const std::optional<bool> integro = DecodificaLog(riga, strumento, coda))
            return *integro;

    const std::size_t asterisco = riga.find('*');
    if (asterisco == riga.npos || riga.substr(asterisco + 1, 2) != CalcolaChecksumNMEA(riga))
        return false;
    return DecodificaFrase(riga.substr(0, asterisco), strumento, ora);
}

std::optional<bool> AnalizzatoreGPS::DecodificaLog(std::string_view riga, TStrumento& strumento, CodaComandi& coda)
{
    if (const std::optional<RispostaGPS> attesa = std::exchange(m_rispostaAttesa, std::nullopt)) {
        DecodificaRisposta(*attesa, riga, strumento, coda);
        return true;
    }
    if (Contiene(riga, "#HEADING"))
        return DecodificaDirezione(riga, strumento);
    if (Contiene(riga, "#BSLNXYZ"))
        return CalcolaBaseDaBaseline(riga, strumento);
    m_rispostaAttesa = RispostaAnnunciata(riga);
    return m_rispostaAttesa ? std::optional(true) : std::nullopt;
}

bool AnalizzatoreGPS::DecodificaFrase(std::string_view frase, TStrumento& strumento, Tick ora)
{
    const Campi campi(frase);
    if (!NumeriLeggibili(campi))
        return false;
    const std::string_view nome = campi[1];
    TipoFrase tipo = TipoFrase::Altra;
    if (nome == "$GPGGA" || nome == "$GNGGA") {
        DecodificaGGA(campi, strumento, ora);
    } else if (nome == "$GPGSA") {
        DecodificaGSA(campi, strumento, false);
    } else if (nome == "$GNGSA") {
        tipo = TipoFrase::GSAMultipla;
        DecodificaGSA(campi, strumento, m_ultimaFrase == tipo);
    } else if (nome == "$GPRMC" || nome == "$GNRMC") {
        DecodificaRMC(campi, strumento.Stato);
    } else if (const std::optional<Costellazione> sistema = CostellazioneGSV(nome)) {
        tipo = TipoFrase::GSV;
        if (m_ultimaFrase != tipo)
            m_ciclo.clear(); // keeping its room for the next cycle
        DecodificaGSV(campi, *sistema, m_ciclo);
    } else if (nome == "$GPGST" || nome == "$GNGST") {
        DecodificaGST(campi, strumento.Precisione);
    } else if (nome == "$PMCAG") {
        DecodificaPMCAG(campi, strumento);
    } else {
        return true;
    }
    m_ultimaFrase = tipo;
    return true;
}

} // namespace korvine
