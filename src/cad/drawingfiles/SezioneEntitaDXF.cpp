/*
 * Writes the entity list as a section, cut into pieces that helper threads turn into text while
 * the calling thread puts them into the file in list order. A piece moves through its states under
 * one mutex, and the collector writes on the spot whatever no helper has taken or managed. The
 * helpers read the drawing without a lock, so it must not change until the section is done.
 */
#include "cad/drawingfiles/SezioneEntitaDXF.h"

#include "cad/core/Database.h"
#include "cad/core/Messaggi.h"
#include "cad/drawingfiles/ScritturaEntitaDXF.h"

#include <QBuffer>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace korvine {
namespace {

/// Records in a piece of the list, which a helper spells whole.
constexpr int RecordPerPezzo = 1024;
/// How far the helpers may run ahead of the file, in pieces: this bounds the memory they take.
constexpr int PezziAvanti = 16;

// Libero becomes Preso when a helper takes the piece, then Pronto or DaRifare; the collector turns
// a piece still Libero straight into DaRifare. None goes back to Libero.
enum class StatoPezzo { Libero, Preso, Pronto, DaRifare };

struct Pezzo {
    int Da = 0;
    int A = 0;
    StatoPezzo Stato = StatoPezzo::Libero;
    QByteArray Testo;
};

/// The pieces of the entity list, handed to helpers and collected in order.
class Officina {
public:
    Officina(ScrittoreDXF& dxf, std::vector<Pezzo> pezzi) : m_dxf(dxf), m_pezzi(std::move(pezzi)) {}

    void Esegui()
    {
        constexpr unsigned AiutantiMassimi = 3;
        constexpr int PezziMinimi = 8; // below this, threads would cost more than they save
        // An unknown processor count, 0, still gives one helper; 4 or more give three, since one
        // is left for the collector.
        const unsigned aiutanti = std::min(AiutantiMassimi, std::max(std::thread::hardware_concurrency(), 2u) - 1);
        std::vector<std::jthread> fili;
        if (std::ssize(m_pezzi) >= PezziMinimi)
            for (unsigned i = 0; i < aiutanti; ++i)
                fili.emplace_back([this] { Aiuta(); });
        try {
            Raccogli();
        } catch (...) {
            // The threads are joined when the vector goes, and a helper asleep on the condition
            // wakes only by this signal; without it the join would hang.
            Ferma();
            throw;
        }
        Ferma();
    }

private:
    /// Writes the pieces in order: those that a helper has spelled, and the others on the spot.
    void Raccogli()
    {
        Avanzamento avanzamento(Database.ListaEntita.Conta());
        for (int i = 0; i < std::ssize(m_pezzi); ++i) {
            Pezzo& pezzo = m_pezzi[i];
            std::unique_lock blocco(m_mutex);
            // Claiming the piece here keeps helpers off it, so the collector waits only for pieces
            // already in work.
            if (pezzo.Stato == StatoPezzo::Libero)
                pezzo.Stato = StatoPezzo::DaRifare;
            m_cambiato.wait(blocco, [&] { return pezzo.Stato != StatoPezzo::Preso; });
            const QByteArray testo = std::exchange(pezzo.Testo, {});
            const bool daRifare = pezzo.Stato == StatoPezzo::DaRifare;
            // This moves the helpers' window on: with 5 pieces collected they may take indexes up
            // to 20. It is set before the text is written, which happens outside the lock so that
            // helpers can go on.
            m_scritti = i + 1;
            blocco.unlock();
            m_cambiato.notify_all();

            if (daRifare)
                Scrivi(m_dxf, pezzo);
            else
                m_dxf.Accoda({testo.constData(), static_cast<std::size_t>(testo.size())});
            avanzamento.Raggiunto(pezzo.A);
        }
    }

    void Aiuta()
    {
        QBuffer uscita;
        uscita.open(QIODevice::WriteOnly);
        // The same options and encoding as the file's writer, so that a piece reads the same
        // whoever spells it.
        ScrittoreDXF dxf(uscita, m_dxf.Opzioni, m_dxf.CodificaTesti(), m_dxf.PrimoHandle());
        std::unique_lock blocco(m_mutex);
        for (int prossimo = 0;;) {
            // Moves `prossimo` on as a side effect, so it must run under the lock, and before the
            // end of the list is tested. Skipped pieces need no second look.
            const auto libero = [&] {
                while (prossimo < std::ssize(m_pezzi) && m_pezzi[prossimo].Stato != StatoPezzo::Libero)
                    ++prossimo;
                return prossimo < std::ssize(m_pezzi) && prossimo < m_scritti + PezziAvanti;
            };
            m_cambiato.wait(blocco, [&] { return m_fine || libero() || prossimo >= std::ssize(m_pezzi); });
            if (m_fine || prossimo >= std::ssize(m_pezzi))
                return;
            Pezzo& pezzo = m_pezzi[prossimo];
            pezzo.Stato = StatoPezzo::Preso;
            blocco.unlock();

            // A piece of which an entity takes a handle of the sequence, which only the file's own writer follows, is
            // left to it.
            bool riuscito = Semplice(dxf, pezzo);
            QByteArray testo;
            try {
                if (riuscito) {
                    const std::int64_t handle = dxf.ProssimoHandle();
                    Scrivi(dxf, pezzo);
                    // The writer holds text in its own page, so it must be emptied into the buffer
                    // before the buffer is taken; the seek then starts the next piece at 0.
                    dxf.Riversa();
                    testo = std::exchange(uscita.buffer(), {});
                    uscita.seek(0);
                    // A handle taken after all would clash with the file's own sequence, so the
                    // text is dropped and the piece done again.
                    riuscito = dxf.ProssimoHandle() == handle;
                    if (dxf.HandleSovrapposti())
                        m_dxf.SegnaHandleSovrapposti();
                }
            } catch (...) {
                // An exception must not leave the thread, which would end the program. The
                // collector repeats the piece, and a failure there reaches the caller.
                riuscito = false;
            }

            blocco.lock();
            pezzo.Testo = std::move(testo);
            pezzo.Stato = riuscito ? StatoPezzo::Pronto : StatoPezzo::DaRifare;
            m_cambiato.notify_all();
        }
    }

    void Ferma()
    {
        {
            const std::scoped_lock blocco(m_mutex);
            m_fine = true;
        }
        m_cambiato.notify_all();
    }

    static bool Semplice(const ScrittoreDXF& dxf, const Pezzo& pezzo)
    {
        for (const Entita entita : EntitaDi(Database.ListaEntita, pezzo.Da)) {
            if (entita.Indice() >= pezzo.A)
                break;
            if (!SenzaNuoviHandle(entita.Testa(), dxf.Formato))
                return false;
        }
        return true;
    }

    void Scrivi(ScrittoreDXF& dxf, const Pezzo& pezzo) const
    {
        // An entity that begins before the end of the piece is written here, even if its records
        // run past it.
        for (const Entita entita : EntitaDi(Database.ListaEntita, pezzo.Da)) {
            if (entita.Indice() >= pezzo.A)
                break;
            if (NellAmbito(entita.Testa(), dxf.Opzioni.Ambito))
                ScriviEntita(dxf, entita);
        }
    }

    ScrittoreDXF& m_dxf;
    std::vector<Pezzo> m_pezzi;
    std::mutex m_mutex;
    std::condition_variable m_cambiato;
    int m_scritti = 0;
    bool m_fine = false;
};

std::vector<Pezzo> Pezzi()
{
    const std::span<const InfoEntita> record = Database.ListaEntita.Elementi();
    std::vector<Pezzo> pezzi;
    // 2500 records give 0 to 1024, 1024 to 2048 and 2048 to 2500, the end excluded; an empty list
    // gives no pieces and an empty section.
    for (int da = 0; da < std::ssize(record); da += RecordPerPezzo)
        pezzi.push_back({.Da = da, .A = std::min<int>(da + RecordPerPezzo, std::ssize(record))});
    return pezzi;
}

} // namespace

void ScriviEntitaDXF(ScrittoreDXF& dxf)
{
    dxf.ApriSezione("ENTITIES");
    Officina(dxf, Pezzi()).Esegui();
    dxf.ChiudiSezione();
}

} // namespace korvine
