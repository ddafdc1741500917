// The work of the drawing thread: it paints the guidance screen from a copy of the state.
#pragma once

#include "farm/gps/Lavoratore.h"
#include "farm/gps/screen/Schermo.h"

namespace korvine {

struct Fotogramma {
    QImage Immagine;
    QString Testo; ///< What it says, a line for each text.
};

class TDraw {
public:
    /// The two workers are those that the status line reports on.
    TDraw(SezioneCondivisa& sezione, CorredoSchermo corredo, const Lavoratore& disegno, const Lavoratore& calcoli)
        : m_sezione(sezione), m_corredo(std::move(corredo)), m_disegno(disegno), m_calcoli(calcoli)
    {
    }

    /// Waits for something new to show, and paints one frame.
    void Turno(const std::stop_token& arresto);
    /// Exchanges the caller's frame for the newest, if there is one that was not taken yet. Any thread may call it.
    bool Ritira(Fotogramma& fotogramma);

private:
    struct Consegna {
        Fotogramma Ultimo;
        bool Nuovo = false;
    };

    void Inquadra(const StatoSezione& stato, Tick ora);
    void AvvisaSeManca(const TStrumento& strumento, Tick ora);
    void Dipingi(const StatoSezione& stato, Tick ora);
    void DisegnaStatoThread(Schermo& schermo) const;

    SezioneCondivisa& m_sezione;
    const CorredoSchermo m_corredo;
    const Lavoratore& m_disegno;
    const Lavoratore& m_calcoli;

    StatoSezione m_copia;
    std::uint64_t m_revisione = 0;
    Tick m_avvisoSegnale = Mai;
    TParamGraf m_finestra;
    Fotogramma m_inCorso;
    Condiviso<Consegna> m_consegna{{}};
};

} // namespace korvine
