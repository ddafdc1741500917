// The work of the drawing thread: it paints the guidance screen from a copy of the state.
#pragma once

#include "farm/gps/Lavoratore.h"
#include "farm/gps/screen/Schermo.h"

namespace korvine {

struct Fotogramma {
    QImage Immagine;
    QString Testo; ///< What it says, a line for each text.
};

/// Where the drawing thread leaves its newest frame for the window: it outlives each thread that draws.
class CasellaFotogrammi {
public:
    void Deponi(Fotogramma& fotogramma);
    /// Exchanges the caller's frame for the newest, if there is one that was not taken yet. Any thread may call it.
    bool Ritira(Fotogramma& fotogramma);

private:
    struct Consegna {
        Fotogramma Ultimo;
        bool Nuovo = false;
    };

    Condiviso<Consegna> m_consegna{{}};
};

class TDraw {
public:
    /// The two workers' measures are those that the status line reports on.
    TDraw(SezioneCondivisa& sezione, CorredoSchermo corredo, std::shared_ptr<CasellaFotogrammi> casella,
          std::shared_ptr<const Lavoratore::Misure> disegno, std::shared_ptr<const Lavoratore::Misure> calcoli)
        : m_sezione(sezione), m_corredo(std::move(corredo)), m_casella(std::move(casella)),
          m_disegno(std::move(disegno)), m_calcoli(std::move(calcoli))
    {
    }

    /// Waits for something new to show, and paints one frame.
    void Turno(const Lavoratore::Mandato& mandato);

private:
    void Inquadra(const StatoSezione& stato, Tick ora, const Lavoratore::Mandato& mandato);
    void AvvisaSeManca(const TStrumento& strumento, Tick ora, const Lavoratore::Mandato& mandato);
    void AvvisaSeOltreIlFuso(const StatoSezione& stato, Tick ora, const Lavoratore::Mandato& mandato);
    void Dipingi(const StatoSezione& stato, Tick ora);
    void DisegnaStatoThread(Schermo& schermo) const;

    SezioneCondivisa& m_sezione;
    const CorredoSchermo m_corredo;
    const std::shared_ptr<CasellaFotogrammi> m_casella;
    const std::shared_ptr<const Lavoratore::Misure> m_disegno;
    const std::shared_ptr<const Lavoratore::Misure> m_calcoli;

    StatoSezione m_copia;
    std::uint64_t m_revisione = 0;
    Tick m_avvisoSegnale = Mai;
    TParamGraf m_finestra;
    Fotogramma m_inCorso;
};

} // namespace korvine
