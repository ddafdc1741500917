#include "cad/drawingfiles/AnalisiSezioneEntitaDXF.h"

#include "platform/Memoria.h"
#include "platform/Squadra.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace korvine {
namespace {

constexpr std::size_t Nessuno = std::string_view::npos;

/// The entities that a stretch may begin with: none continues another, as VERTEX, ATTRIB and BORDO do, nor needs one
/// before it, as INTBORDER does.
constexpr std::string_view Inizi[] = {"LINE",    "POINT",    "CIRCLE",     "ARC",    "TEXT", "MTEXT",  "INSERT",
                                      "ELLIPSE", "POLYLINE", "LWPOLYLINE", "3DFACE", "AREA", "ATTDEF", "TRATTEGGIO"};

/// Below this many stretches, helpers cost more than they save.
constexpr std::size_t TrattiMinimi = 8;
/// How far helpers may read ahead of the caller, in stretches for each thread: this bounds the memory they hold.
constexpr std::size_t AnticipoPerFilo = 1;

/// Where each stretch begins: at the first entity from its share of the text on, and never before the one before it.
/// `Nessuno` where no entity begins.
std::vector<std::size_t> IniziDeiTratti(const LettoreGruppi& gruppi, std::size_t tratto)
{
    const std::size_t primo = gruppi.InizioGruppo();
    const std::size_t numero = std::max<std::size_t>(1, (gruppi.Dimensione() - primo + tratto - 1) / tratto);
    std::vector<std::size_t> inizi{primo};
    for (std::size_t i = 1; i < numero && inizi.back() != Nessuno; ++i)
        inizi.push_back(gruppi.CercaGruppoZero(std::max(primo + i * tratto, inizi.back()), Inizi));
    return inizi;
}

/// What a helper read of one stretch, with names of its own.
struct Lettura {
    std::vector<InfoEntita> Record;
    TralasciatiDXF Tralasciati;
    std::vector<QString> Nomi;
    std::optional<NomiDXF> Tabella;
    std::optional<std::size_t> UltimaArea;
    std::size_t Fine = 0; ///< The group where it stopped: the next stretch, the end of the section or what it gave up.
    int Righe = 0;        ///< The lines from the start of the stretch to `Fine`.
};

/// Hands stretches to helpers a little ahead of the caller, and back to the caller in order.
class Officina {
public:
    using Lettore = std::function<void(std::size_t tratto, LettoreGruppi& gruppi, Lettura& lettura)>;

    Officina(std::size_t tratti, int aiutanti, const LettoreGruppi& gruppi, Lettore leggi)
        : m_stati(tratti, Stato::Libero), m_letture(tratti), m_anticipo(AnticipoPerFilo * (aiutanti + 1)),
          m_leggi(std::move(leggi))
    {
        for (int i = 0; i < aiutanti; ++i)
            m_fili.emplace_back([this, gruppi = gruppi.PerAltroFilo()]() mutable { Aiuta(gruppi); });
    }

    ~Officina()
    {
        {
            const std::scoped_lock blocco(m_mutex);
            m_fine = true;
        }
        m_cambiato.notify_all();
        m_fili.clear();
        for (std::unique_ptr<Lettura>& lettura : m_letture)
            if (lettura)
                m_libere.push_back(std::move(lettura));
        for (std::unique_ptr<Lettura>& lettura : m_libere) {
            // Whatever heap the records came from, their pages go back now.
            lettura->Record.clear();
            RestituisciPagine(lettura->Record.data(), lettura->Record.capacity() * sizeof(InfoEntita));
        }
    }

    /// What a helper read of the stretch, once it has; nothing when the caller is to read it itself: no helper had
    /// taken it, or the helper is slow, as on a busy machine. While it waits, the caller reads stretches ahead as a
    /// helper would, with `gruppi`.
    Lettura* Prendi(std::size_t tratto, LettoreGruppi& gruppi)
    {
        // About what a helper takes for a stretch: longer, and it has likely lost its core.
        constexpr auto Pazienza = std::chrono::milliseconds(1);
        std::unique_lock blocco(m_mutex);
        m_raccolto = tratto;
        m_cambiato.notify_all();
        if (m_stati[tratto] == Stato::Libero) {
            m_stati[tratto] = Stato::Preso;
            return nullptr;
        }
        std::size_t prossimo = 0;
        while (m_stati[tratto] != Stato::Pronto) {
            if (Libero(prossimo)) {
                Leggi(prossimo, gruppi, blocco);
            } else if (!m_cambiato.wait_for(blocco, Pazienza, [&] { return m_stati[tratto] == Stato::Pronto; })) {
                m_stati[tratto] = Stato::Lasciato;
                return nullptr;
            }
        }
        return m_letture[tratto].get();
    }

    /// The caller is done with what it took.
    void Restituisci(std::size_t tratto)
    {
        const std::scoped_lock blocco(m_mutex);
        if (m_letture[tratto])
            m_libere.push_back(std::move(m_letture[tratto]));
    }

private:
    enum class Stato { Libero, Preso, Pronto, Lasciato };

    /// Whether a stretch is free within reach, with `prossimo` on the first such.
    bool Libero(std::size_t& prossimo) const
    {
        prossimo = std::max(prossimo, m_raccolto + 1);
        while (prossimo < m_stati.size() && m_stati[prossimo] != Stato::Libero)
            ++prossimo;
        return prossimo < m_stati.size() && prossimo < m_raccolto + m_anticipo;
    }

    void Aiuta(LettoreGruppi& gruppi)
    {
        std::unique_lock blocco(m_mutex);
        for (std::size_t prossimo = 0;;) {
            m_cambiato.wait(blocco, [&] { return m_fine || Libero(prossimo) || prossimo >= m_stati.size(); });
            if (m_fine || prossimo >= m_stati.size())
                return;
            Leggi(prossimo, gruppi, blocco);
        }
    }

    /// Reads a free stretch, without the lock.
    void Leggi(std::size_t tratto, LettoreGruppi& gruppi, std::unique_lock<std::mutex>& blocco)
    {
        m_stati[tratto] = Stato::Preso;
        std::unique_ptr<Lettura> lettura;
        if (m_libere.empty()) {
            lettura = std::make_unique<Lettura>();
        } else {
            lettura = std::move(m_libere.back());
            m_libere.pop_back();
        }
        blocco.unlock();
        m_leggi(tratto, gruppi, *lettura);
        blocco.lock();
        if (m_stati[tratto] == Stato::Lasciato) {
            m_libere.push_back(std::move(lettura));
            return;
        }
        m_letture[tratto] = std::move(lettura);
        m_stati[tratto] = Stato::Pronto;
        m_cambiato.notify_all();
    }

    std::vector<Stato> m_stati;
    std::vector<std::unique_ptr<Lettura>> m_letture;
    std::vector<std::unique_ptr<Lettura>> m_libere;
    std::size_t m_anticipo;
    std::size_t m_raccolto = 0;
    bool m_fine = false;
    Lettore m_leggi;
    std::mutex m_mutex;
    std::condition_variable m_cambiato;
    std::vector<std::jthread> m_fili;
};

/// A helper's reading, from `inizio` to the first entity at `fine` or beyond.
void LeggiTratto(LettoreGruppi& gruppi, std::size_t inizio, std::size_t fine, std::size_t capienza,
                 const OpzioniAnalisi& opzioni, bool tavolozza, Lettura& lettura)
{
    lettura.Record.clear();
    lettura.Record.reserve(capienza);
    lettura.Tralasciati = {};
    lettura.Nomi.clear();
    lettura.UltimaArea.reset();
    lettura.Fine = inizio;
    lettura.Righe = 0;
    try {
        NomiDXF& nomi = lettura.Tabella.emplace(lettura.Nomi);
        LettoreEntita entita(gruppi, nomi, opzioni, lettura.Record, lettura.Tralasciati, tavolozza);
        entita.ImpostaSeguito();
        gruppi.Riprendi(inizio, 0);
        gruppi.Avanza();
        bool riuscita = true;
        while (riuscita && !FineSezione(gruppi) && gruppi.InizioGruppo() < fine) {
            lettura.Fine = gruppi.InizioGruppo();
            lettura.Righe = gruppi.RigaGruppo();
            riuscita = entita.LeggiORinuncia();
        }
        if (riuscita) {
            lettura.Fine = gruppi.InizioGruppo();
            lettura.Righe = gruppi.RigaGruppo();
        }
        lettura.UltimaArea = entita.UltimaArea();
    } catch (...) {
        lettura.Record.clear(); // the caller reads it all
        lettura.Tralasciati = {};
        lettura.Fine = inizio;
        lettura.Righe = 0;
    }
}

/// Appends what a helper read, in the names of the caller's table.
void Accogli(Lettura& lettura, NomiDXF& nomi, std::vector<InfoEntita>& record, TralasciatiDXF& tralasciati,
             LettoreEntita& entita)
{
    tralasciati.Aggiungi(lettura.Tralasciati);
    if (lettura.Record.empty())
        return;
    const std::vector<int> nuovi = nomi.Accogli(*lettura.Tabella);
    const std::size_t primo = record.size();
    for (InfoEntita& voce : lettura.Record)
        RinumeraNomi(record.emplace_back(std::move(voce)), nuovi);
    if (lettura.UltimaArea)
        entita.ImpostaUltimaArea(primo + *lettura.UltimaArea);
}

} // namespace

void LeggiSezioneEntita(LettoreGruppi& gruppi, NomiDXF& nomi, const OpzioniAnalisi& opzioni,
                        std::vector<InfoEntita>& record, TralasciatiDXF& tralasciati, bool tavolozza)
{
    const auto avanza = [&] {
        if (opzioni.Avanzamento)
            opzioni.Avanzamento(gruppi.Posizione());
    };
    const std::vector<std::size_t> inizi =
        IniziDeiTratti(gruppi, static_cast<std::size_t>(std::max<qint64>(opzioni.Tratto, 1)));
    const std::size_t tratti = inizi.size();
    const auto fineDi = [&](std::size_t tratto) { return tratto + 1 < tratti ? inizi[tratto + 1] : Nessuno; };
    // Beyond this, the threads hold more memory and gain little: they wait for the pages of the records.
    constexpr int FiliMassimi = 6;
    const int fili = opzioni.Fili > 0 ? opzioni.Fili : std::min(Squadra::FiliUtili(), FiliMassimi);
    const int aiutanti = tratti >= TrattiMinimi ? fili - 1 : 0;
    // Room for a stretch of small entities, the same each time, so that a helper's vector seldom grows and leaves
    // pages behind in its heap.
    constexpr std::size_t BytePerRecord = 16;
    const std::size_t capienza = static_cast<std::size_t>(opzioni.Tratto) / BytePerRecord;

    LettoreEntita entita(gruppi, nomi, opzioni, record, tralasciati, tavolozza);
    LettoreGruppi perAiutare = gruppi;
    std::optional<Officina> officina;
    if (aiutanti > 0)
        officina.emplace(tratti, aiutanti, gruppi, [&](std::size_t tratto, LettoreGruppi& suoi, Lettura& lettura) {
            LeggiTratto(suoi, inizi[tratto], fineDi(tratto), capienza, opzioni, tavolozza, lettura);
        });
    for (std::size_t tratto = 0; tratto < tratti && !FineSezione(gruppi); ++tratto) {
        const std::size_t fine = fineDi(tratto);
        if (gruppi.InizioGruppo() >= fine)
            continue;
        Lettura* letta = officina ? officina->Prendi(tratto, perAiutare) : nullptr;
        if (letta && inizi[tratto] == gruppi.InizioGruppo()) {
            Accogli(*letta, nomi, record, tralasciati, entita);
            gruppi.Riprendi(letta->Fine, gruppi.RigaGruppo() + letta->Righe);
            gruppi.Avanza();
            officina->Restituisci(tratto);
            avanza();
        } else if (letta) {
            officina->Restituisci(tratto);
        }
        // What the helper gave up, or all of the stretch.
        while (!FineSezione(gruppi) && gruppi.InizioGruppo() < fine) {
            entita.Leggi();
            avanza();
        }
    }
}

} // namespace korvine
