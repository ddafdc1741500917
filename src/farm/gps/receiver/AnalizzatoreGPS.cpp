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

/// A sentence's identifier, "$GLGGA": the talker and the kind of sentence.
struct Identificativo {
    std::string_view Talker, Tipo;
    /// None for "GN", which speaks for several systems at once.
    std::optional<Costellazione> Sistema;
};

/// The one reading of an identifier, for the check of its numbers and for its decoder alike: a receiver of any
/// satellite system names its sentences with its own talker, and each is read whatever the talker.
std::optional<Identificativo> IdentificaFrase(std::string_view nome)
{
    using enum Costellazione;
    static constexpr std::pair<std::string_view, std::optional<Costellazione>> talker[] = {
        {"GP", GPS},  {"GL", GLONASS}, {"GA", Galileo}, {"GB", BeiDou},      {"BD", BeiDou},
        {"GQ", QZSS}, {"QZ", QZSS},    {"GI", NavIC},   {"GN", std::nullopt}};
    if (nome.size() != 6 || !nome.starts_with('$'))
        return std::nullopt;
    for (const auto& [sigla, sistema] : talker)
        if (nome.substr(1, 2) == sigla)
            return Identificativo{.Talker = sigla, .Tipo = nome.substr(3), .Sistema = sistema};
    return std::nullopt;
}

/// The fields that a sentence's decoder reads as numbers, each blank or a number, else the sentence is passed over:
/// the one check of the numbers in a sentence, before anything of it is stored.
bool NumeriLeggibili(const Campi& campi)
{
    const std::optional<Identificativo> id = IdentificaFrase(campi[1]);
    const std::string_view tipo = id ? id->Tipo : std::string_view();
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
    if (campi[1] == "$PMCAG" && campi[2] == "908")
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
            if (!m_troppoLunga && m_riga.size() >= RigaMinima && !DecodificaRiga(m_riga, strumento, coda, ora))
                integri = false;
            m_riga.clear();
            m_troppoLunga = false;
        } else if (carattere == '$') {
            m_riga = '$';
            m_troppoLunga = false;
        } else if (m_riga.size() < RigaMassima) {
            m_riga += carattere;
        } else {
            // The rest of a line too long to be any sentence is no line of its own.
            m_riga.clear();
            m_troppoLunga = true;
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
    if (m_rispostaAttesa || LogIntero(riga))
        return true;
    return std::nullopt;
}

bool AnalizzatoreGPS::DecodificaFrase(std::string_view frase, TStrumento& strumento, Tick ora)
{
    const Campi campi(frase);
    if (!NumeriLeggibili(campi))
        return false;
    const std::optional<Identificativo> id = IdentificaFrase(campi[1]);
    const std::string_view tipo = id ? id->Tipo : std::string_view();
    TipoFrase letta = TipoFrase::Altra;
    if (tipo == "GGA") {
        DecodificaGGA(campi, strumento, ora);
    } else if (tipo == "GSA") {
        letta = TipoFrase::GSA;
        DecodificaGSA(campi, strumento, SeguitoGSA(id->Talker));
    } else if (tipo == "RMC") {
        DecodificaRMC(campi, strumento.Stato);
    } else if (tipo == "GSV" && id->Sistema) {
        letta = TipoFrase::GSV;
        if (m_ultimaFrase != letta)
            m_ciclo.clear(); // keeping its room for the next cycle
        DecodificaGSV(campi, *id->Sistema, m_ciclo);
    } else if (tipo == "GST") {
        DecodificaGST(campi, strumento.Precisione);
    } else if (campi[1] == "$PMCAG") {
        DecodificaPMCAG(campi, strumento);
    } else {
        return true;
    }
    m_ultimaFrase = letta;
    return true;
}

bool AnalizzatoreGPS::SeguitoGSA(std::string_view talker)
{
    // One epoch's GSA sentences come one after the other: several "GN" ones, or one of each system's talker.
    const bool seguito =
        m_ultimaFrase == TipoFrase::GSA &&
        (talker == "GN" ? m_talkerGSA.starts_with("GN")
                        : !m_talkerGSA.starts_with("GN") && m_talkerGSA.find(talker) == std::string::npos);
    if (!seguito)
        m_talkerGSA.clear();
    m_talkerGSA += talker;
    m_talkerGSA += ' ';
    return seguito;
}

} // namespace korvine
