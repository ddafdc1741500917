#include "platform/OggettiPDF.h"

#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <thread>

namespace korvine {
namespace {

/// Fixed, so that the pieces, and so the file, are the same whatever the number of threads.
constexpr std::size_t Pezzo = 256 * 1024;
/// More threads buy little: each holds its own compressor, and the memory that they take stays with the process.
constexpr std::size_t MassimoFili = 4;

/// Raw deflate of one piece. All but the last end on a byte boundary with an empty stored block, so they join.
std::string Sgonfia(std::string_view pezzo, bool ultimo)
{
    z_stream flusso{};
    deflateInit2(&flusso, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    std::string uscita(deflateBound(&flusso, pezzo.size()) + 16, '\0');
    flusso.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(pezzo.data()));
    flusso.avail_in = static_cast<uInt>(pezzo.size());
    flusso.next_out = reinterpret_cast<Bytef*>(uscita.data());
    flusso.avail_out = static_cast<uInt>(uscita.size());
    deflate(&flusso, ultimo ? Z_FINISH : Z_SYNC_FLUSH);
    uscita.resize(flusso.total_out);
    deflateEnd(&flusso);
    return uscita;
}

} // namespace

void ScriviIntero(std::string& uscita, long long numero)
{
    char cifre[24];
    const auto fine = std::to_chars(cifre, cifre + sizeof cifre, numero).ptr;
    uscita.append(cifre, fine);
}

void ScriviNumero(std::string& uscita, double numero, int decimali)
{
    const double intero = std::round(numero);
    if (std::abs(numero - intero) < 0.5 * std::pow(10.0, -decimali) && std::abs(intero) < 1e15) {
        ScriviIntero(uscita, static_cast<long long>(intero));
        return;
    }
    char cifre[400];
    char* fine = std::to_chars(cifre, cifre + sizeof cifre, numero, std::chars_format::fixed, decimali).ptr;
    while (fine[-1] == '0')
        --fine;
    if (fine[-1] == '.')
        --fine;
    uscita.append(cifre, fine);
}

std::string TestoPDF(const QString& testo)
{
    static constexpr char Esadecimali[] = "0123456789ABCDEF";
    std::string uscita = "<FEFF";
    for (const QChar carattere : testo)
        for (const int spostamento : {12, 8, 4, 0})
            uscita += Esadecimali[(carattere.unicode() >> spostamento) & 0xF];
    return uscita + ">";
}

std::vector<std::string> Comprimi(const std::vector<std::string_view>& dati, int fili)
{
    struct Lavoro {
        std::size_t Flusso;
        std::string_view Pezzo;
        bool Ultimo;
        std::string Compresso;
    };
    std::vector<Lavoro> lavori;
    for (std::size_t flusso = 0; flusso < dati.size(); ++flusso)
        for (std::size_t da = 0; da == 0 || da < dati[flusso].size(); da += Pezzo)
            lavori.push_back({flusso, dati[flusso].substr(da, Pezzo), da + Pezzo >= dati[flusso].size(), {}});
    const auto comprimi = [&](std::size_t primo, std::size_t passo) {
        for (std::size_t i = primo; i < lavori.size(); i += passo)
            lavori[i].Compresso = Sgonfia(lavori[i].Pezzo, lavori[i].Ultimo);
    };
    const std::size_t scelti = fili > 0 ? static_cast<std::size_t>(fili)
                                        : std::min<std::size_t>(std::thread::hardware_concurrency(), MassimoFili);
    const std::size_t usati = std::clamp<std::size_t>(scelti, 1, lavori.size());
    {
        std::vector<std::jthread> aiuti;
        for (std::size_t filo = 1; filo < usati; ++filo)
            aiuti.emplace_back(comprimi, filo, usati);
        comprimi(0, usati);
    }
    // The header of the zlib format at the fastest level, the pieces, and the checksum of the whole data.
    std::vector<std::string> uscite(dati.size(), std::string("\x78\x01"));
    for (const Lavoro& lavoro : lavori)
        uscite[lavoro.Flusso] += lavoro.Compresso;
    for (std::size_t flusso = 0; flusso < dati.size(); ++flusso) {
        const uLong somma =
            adler32_z(adler32(0, nullptr, 0), reinterpret_cast<const Bytef*>(dati[flusso].data()), dati[flusso].size());
        for (const int spostamento : {24, 16, 8, 0})
            uscite[flusso] += static_cast<char>((somma >> spostamento) & 0xFF);
    }
    return uscite;
}

OggettiPDF::OggettiPDF()
{
    // The binary comment tells programs that move files that this one is not text.
    m_dati = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
}

int OggettiPDF::Riserva()
{
    m_posizioni.push_back(-1);
    return static_cast<int>(m_posizioni.size());
}

void OggettiPDF::Apri(int numero)
{
    m_posizioni.at(numero - 1) = static_cast<long long>(m_dati.size());
    m_dati += QByteArray::number(numero) + " 0 obj\n";
}

void OggettiPDF::Chiudi()
{
    m_dati += "\nendobj\n";
}

void OggettiPDF::Dizionario(int numero, std::string_view voci)
{
    Apri(numero);
    m_dati += "<<";
    m_dati.append(voci.data(), static_cast<qsizetype>(voci.size()));
    m_dati += ">>";
    Chiudi();
}

void OggettiPDF::Flusso(int numero, std::string_view voci, std::string_view compresso)
{
    Apri(numero);
    m_dati += "<<";
    m_dati.append(voci.data(), static_cast<qsizetype>(voci.size()));
    m_dati += "/Filter/FlateDecode/Length ";
    m_dati += QByteArray::number(static_cast<qsizetype>(compresso.size()));
    m_dati += ">>\nstream\n";
    m_dati.append(compresso.data(), static_cast<qsizetype>(compresso.size()));
    m_dati += "\nendstream";
    Chiudi();
}

QByteArray OggettiPDF::Termina(int catalogo, int informazioni)
{
    const long long inizio = static_cast<long long>(m_dati.size());
    m_dati += "xref\n0 ";
    m_dati += QByteArray::number(static_cast<qsizetype>(m_posizioni.size()) + 1);
    m_dati += "\n0000000000 65535 f \n";
    for (const long long posizione : m_posizioni) {
        char riga[24];
        // A number that was kept and never written is a free object.
        if (posizione < 0)
            std::snprintf(riga, sizeof riga, "0000000000 65535 f \n");
        else
            std::snprintf(riga, sizeof riga, "%010lld 00000 n \n", posizione);
        m_dati += riga;
    }
    m_dati += "trailer\n<</Size ";
    m_dati += QByteArray::number(static_cast<qsizetype>(m_posizioni.size()) + 1);
    m_dati += "/Root ";
    m_dati += QByteArray::number(catalogo);
    m_dati += " 0 R/Info ";
    m_dati += QByteArray::number(informazioni);
    m_dati += " 0 R>>\nstartxref\n";
    m_dati += QByteArray::number(inizio);
    m_dati += "\n%%EOF\n";
    return std::move(m_dati);
}

} // namespace korvine
