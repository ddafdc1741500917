/*
 * Collects new points and segments in memory and writes them to the job's tables together. Apri
 * indexes the stored points by name and by grid cell; each added point enters the same indexes, so
 * later additions in the batch see it just like a stored one. Salva writes the points first, then
 * merges the segments into contours and lines by the names of their ends. The free functions wrap
 * a batch for a single point, and renumbering passes through RinominaPunti instead.
 */
#include "farm/jobs/survey/ScritturaPunti.h"

#include "farm/jobs/CampiQuota.h"
#include "farm/jobs/Schedario.h"
#include "farm/jobs/Tabelle.h"
#include "farm/jobs/survey/Rinumerazione.h"
#include "platform/Conversioni.h"
#include "platform/Testo.h"

namespace korvine {
namespace {

/// Wide enough for the surroundings of a point to lie, as a rule, in one cell.
constexpr double LatoCella = 0.1;

// Rounds down, not towards zero, so that -0.05 falls in cell -1 and 0.05 in cell 0. Huge values
// and NaN go to cell 0, since converting a double that does not fit the integer is undefined.
qint64 Cella(double coordinata)
{
    return std::abs(coordinata) < 1e15 ? static_cast<qint64>(std::floor(coordinata / LatoCella)) : 0;
}

// The unsigned product wraps, and two cells may share a key. That costs only extra comparisons,
// because PrimoEntro measures the real distance of every candidate.
quint64 ChiaveCella(qint64 colonna, qint64 riga)
{
    return static_cast<quint64>(colonna) * 0x9E3779B97F4A7C15 + static_cast<quint64>(riga);
}

/// As the table will hold it.
Punto2D AlMillimetro(Punto2D posizione)
{
    return {ArrotondaDecimali(posizione.X, 3), ArrotondaDecimali(posizione.Y, 3)};
}

// Puts the lesser name first, so that a segment from A to B and one from B to A have the same key.
std::pair<QString, QString> Estremi(const SegmentoLavoro& segmento)
{
    return std::minmax(segmento.A.Nome, segmento.B.Nome);
}

} // namespace

Risultato<LottoPunti> LottoPunti::Apri()
{
    const Risultato<std::vector<PuntoLavoro>> punti = PuntiDelLavoro().Leggi();
    if (!punti)
        return Errore(punti.Motivo());
    LottoPunti lotto;
    // If the field cannot be read the width stays 0, and NuovoNomePunto then shortens no prefix.
    if (const auto campi = Tabella::LeggiCampi(FileLavoro(FileDi::Punti)))
        if (const std::optional<int> num = TrovaCampo(*campi, "NUM"))
            lotto.m_larghezzaNome = (*campi)[*num].Larghezza;
    lotto.m_celle.reserve(punti->size());
    lotto.m_nomi.reserve(std::ssize(*punti));
    for (const PuntoLavoro& punto : *punti)
        lotto.Registra(punto.Nome, punto.XY());
    return lotto;
}

void LottoPunti::Registra(const QString& nome, Punto2D posizione)
{
    // The size before the push is the index the point is about to get, so this line must come
    // first.
    m_celle.emplace(ChiaveCella(Cella(posizione.X), Cella(posizione.Y)), static_cast<int>(m_punti.size()));
    // Height is dropped because nearness is judged in plan only.
    m_punti.push_back({TagliaSpazi(nome), ConQuota(posizione, 0)});
    m_nomi.insert(m_punti.back().Nome);
}

std::optional<int> LottoPunti::PrimoEntro(Punto2D posizione, double distanza) const
{
    // The added tolerance lets a search at distance 0 still match coordinates that differ by
    // rounding noise.
    const double raggio = distanza + TolleranzaGeometrica;
    std::optional<int> primo;
    // The circle may cross cell borders, so every cell it can touch is visited: with a radius of
    // 0.01 around X 0.105, columns 0 and 1.
    for (qint64 colonna = Cella(posizione.X - raggio); colonna <= Cella(posizione.X + raggio); ++colonna) {
        for (qint64 riga = Cella(posizione.Y - raggio); riga <= Cella(posizione.Y + raggio); ++riga) {
            const auto [inizio, fine] = m_celle.equal_range(ChiaveCella(colonna, riga));
            // The multimap gives no useful order, so the lowest index is kept: among several
            // points in range, the first in the table wins.
            for (auto voce = inizio; voce != fine; ++voce)
                if (CalcolaDistanza(m_punti[voce->second].XY(), posizione) <= raggio)
                    primo = std::min(primo.value_or(voce->second), voce->second);
        }
    }
    return primo;
}

PuntoScritto LottoPunti::AggiungiPunto(const NuovoPunto& nuovo)
{
    // The point already there wins, and the new one's description, note and height are discarded.
    if (const std::optional<int> esistente = PrimoEntro(nuovo.Posizione.XY(), TolleranzaStessoPunto))
        return {m_punti[*esistente].Nome, false};
    // Indexed as rounded, so that later searches in this batch find it where they would after a
    // reload. The queued record keeps the full position.
    Registra(nuovo.Nome, AlMillimetro(nuovo.Posizione.XY()));
    m_nuovi.push_back({.Nome = nuovo.Nome,
                       .Descrizione = nuovo.Descrizione,
                       .Posizione = nuovo.Posizione,
                       .Nota = nuovo.Nota,
                       .Gruppo = GruppoDaCodice(nuovo.Nota)});
    return {nuovo.Nome, true};
}

QString LottoPunti::NuovoNomePunto(const QString& prefisso, const QString& suffisso)
{
    // The counter is a reference into the hash, so the next call resumes where this one stopped.
    // It does not pass the name it returns: until a point with that name is added, the same name
    // is given again.
    for (int& occupati = m_numeriOccupati[{prefisso, suffisso}];; ++occupati) {
        const QString numerato = QString::number(occupati + 1) + suffisso;
        // With a field of 8, prefix FILARE, suffix A and number 12, "12A" leaves 5 places and the
        // name is FILAR12A. When the number and suffix fill the field, the prefix vanishes but
        // they are never cut.
        const qsizetype resta = m_larghezzaNome > 0 ? m_larghezzaNome - numerato.size() : prefisso.size();
        if (QString nome = prefisso.left(std::max<qsizetype>(resta, 0)) + numerato; !m_nomi.contains(nome))
            return nome;
    }
}

QString LottoPunti::NomePuntoInCoordinate(const QString& prefisso, const QString& suffisso, Punto2D posizione)
{
    const std::optional<int> esistente = PrimoEntro(AlMillimetro(posizione), 0);
    return esistente ? m_punti[*esistente].Nome : NuovoNomePunto(prefisso, suffisso);
}

void LottoPunti::AggiungiSegmentoContorno(SegmentoLavoro segmento, bool tutteLeQuote)
{
    // Read at most once per batch, and only if a segment asks for all the height fields.
    if (tutteLeQuote && !m_campiQuota)
        m_campiQuota = ElencaCampiQuota();
    for (const QString& campo : tutteLeQuote ? *m_campiQuota : QStringList{segmento.CampoQuota}) {
        segmento.CampoQuota = campo;
        m_contorni.push_back({segmento, true});
    }
}

void LottoPunti::AggiungiSegmentoLimite(const VerticeLavoro& a, const VerticeLavoro& b, bool traLeLinee,
                                        TipoSegmento tipo)
{
    (traLeLinee ? m_linee : m_contorni).push_back({{.A = a, .B = b, .Tipo = tipo}, false});
}

void LottoPunti::Fondi(std::vector<SegmentoLavoro>& segmenti, const std::vector<SegmentoDaScrivere>& nuovi)
{
    QHash<std::pair<QString, QString>, std::vector<std::size_t>> perEstremi;
    for (std::size_t i = 0; i < segmenti.size(); ++i)
        perEstremi[Estremi(segmenti[i])].push_back(i);

    for (const SegmentoDaScrivere& nuovo : nuovi) {
        // For a pair of names not met before this creates an empty list, which leads to a new
        // segment below.
        std::vector<std::size_t>& gemelli = perEstremi[Estremi(nuovo.Segmento)];
        auto posto = std::ranges::find_if(gemelli, [&](std::size_t i) {
            return !nuovo.PerQuota || segmenti[i].CampoQuota == nuovo.Segmento.CampoQuota;
        });
        if (posto == gemelli.end()) {
            // The new segment's index joins the list, so a later one in the same batch between the
            // same names replaces it rather than adding a twin.
            posto = gemelli.insert(posto, segmenti.size());
            segmenti.emplace_back();
        }
        SegmentoLavoro& scritto = segmenti[*posto];
        // The ends are rewritten too, so a replaced segment takes the direction and positions of
        // the new one but keeps its row.
        scritto.A = nuovo.Segmento.A;
        scritto.B = nuovo.Segmento.B;
        scritto.Tipo = nuovo.Segmento.Tipo;
        scritto.CampoQuota = nuovo.Segmento.CampoQuota;
    }
}

Esito LottoPunti::Scrivi() const
{
    const auto fondi = [](const Schedario<SegmentoLavoro>& tabella, const std::vector<SegmentoDaScrivere>& nuovi) {
        if (nuovi.empty())
            return Esito();
        return tabella.Modifica([&](std::vector<SegmentoLavoro>& segmenti) { Fondi(segmenti, nuovi); });
    };
    Esito esito = m_nuovi.empty() ? Esito() : PuntiDelLavoro().Aggiungi(m_nuovi);
    if (esito)
        esito = fondi(ContorniDelLavoro(), m_contorni);
    if (esito)
        esito = fondi(LineeDelLavoro(), m_linee);
    return esito;
}

Esito LottoPunti::Salva()
{
    const bool soloPunti = m_contorni.empty() && m_linee.empty();
    // Points alone touch one table; with segments several are written, and they must succeed or
    // fail together.
    const Esito esito = soloPunti ? Scrivi() : TuttoONiente([this] { return Scrivi(); });
    // After a failure the queues stay full, so Salva can be called again. The indexes are kept in
    // either case, and names given by this batch remain taken.
    if (esito) {
        m_nuovi.clear();
        m_contorni.clear();
        m_linee.clear();
    }
    return esito;
}

std::optional<PuntoScritto> AggiungiPunto(const NuovoPunto& nuovo)
{
    Risultato<LottoPunti> lotto = LottoPunti::Apri();
    if (!RiuscitoOAvvisa(lotto))
        return std::nullopt;
    const PuntoScritto scritto = lotto->AggiungiPunto(nuovo);
    if (!RiuscitoOAvvisa(lotto->Salva()))
        return std::nullopt;
    return scritto;
}

QString NuovoNomePunto(const QString& prefisso, const QString& suffisso)
{
    // The batch is dropped at once, so the name is only proposed and not reserved.
    Risultato<LottoPunti> lotto = LottoPunti::Apri();
    return RiuscitoOAvvisa(lotto) ? lotto->NuovoNomePunto(prefisso, suffisso) : QString();
}

Esito RinumeraPuntiInOrdine()
{
    // A pivot's stake-out points keep the names that tie them to their pivot, which its deletion goes by.
    const auto numera = [](std::vector<PuntoLavoro>& punti) {
        // A kept name uses up no number: A, a pivot's PIVOT1 and B become 1, PIVOT1 and 2. A
        // pivot's point whose name does not start with PIVOT is numbered like the rest.
        for (int numero = 0; PuntoLavoro & punto : punti)
            if (!punto.DiPivot() || !punto.Nome.startsWith(u"PIVOT"))
                punto.Nome = QString::number(++numero);
    };
    return TuttoONiente([&] { return RinominaPunti(PuntiDelLavoro(), numera); });
}

void RinumeraPuntiLavoro()
{
    RiuscitoOAvvisa(RinumeraPuntiInOrdine());
}

} // namespace korvine
