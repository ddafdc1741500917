// All that the threads of the GPS section share.
#pragma once

#include "farm/gps/Condiviso.h"
#include "farm/gps/PercorsoGPS.h"
#include "farm/gps/VistaGPS.h"
#include "farm/gps/receiver/ComandiRicevitore.h"
#include "farm/gps/receiver/Strumento.h"

namespace korvine {

enum class Avviso { Clic = 1, Errore = 4, PuntoRegistrato = 5, SegnaleAssente = 6 };

/// The number of a timed mode is its interval in seconds.
enum class ModoRegistrazione { Spenta = 0, UnPunto = 1, Ogni2Secondi = 2, Ogni5Secondi = 5, Ogni10Secondi = 10 };

enum class CodicePulsante {
    RegistraPunto = 1,
    RegistraOgni2 = 3,
    RegistraOgni5 = 5,
    RegistraOgni10 = 7,
    FermaRegistrazione = 2,
    ZoomIndietro = 9,
    ZoomAvanti = 10,
    CambiaInquadratura = 11,
    ApriSatelliti = 100,
    ChiediUscita = 106,
    ChiudiSatelliti = 150,
    Esci = 400,
    Resta = 401
};

struct StatoSezione {
    TStrumento StrumentoGPS;
    CodaComandi Coda;
    PercorsoGPS Percorso;
    ModoRegistrazione Modalita = ModoRegistrazione::Spenta;
    TViewPort VistaGPS;
    std::vector<CodicePulsante> Premuti; ///< For the calculation thread to take.
    std::vector<Avviso> DaSuonare;       ///< For the window to take.

    void SuonaAvviso(Avviso avviso) { DaSuonare.push_back(avviso); }

    /// Draws the driver's eye and ear to a failure.
    void SegnalaGuasto(const QString& testo, int secondi = 10)
    {
        SuonaAvviso(Avviso::Errore);
        VistaGPS.ImpostaMessaggioVista(testo, 1, secondi);
        VistaGPS.IconaAllarme = VistaGPS.TempiMessaggio;
    }
};

using SezioneCondivisa = Condiviso<StatoSezione>;

} // namespace korvine
