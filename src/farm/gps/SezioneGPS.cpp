#include "farm/gps/SezioneGPS.h"

#include "cad/core/Impostazioni.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "farm/gps/CollegamentoGPS.h"
#include "farm/jobs/AttributiLavoro.h"
#include "farm/jobs/ContornoLavoro.h"
#include "farm/jobs/Lavoro.h"
#include "farm/jobs/ManutenzioneLavoro.h"
#include "farm/jobs/Tabelle.h"
#include "farm/jobs/plan/Planimetria.h"

namespace korvine {
namespace {

StatoSezione StatoIniziale(const ImpostazioniGPS& impostazioni)
{
    StatoSezione stato{.StrumentoGPS = {.Impostazioni = impostazioni},
                       .Percorso = CaricaPuntiLavoroGPS(),
                       .VistaGPS = {.Scuro = Impostazioni.ColoreSfondo == Nero}};
    // A field on the edge of a zone, or on the equator, must not get points of both.
    const FusoUTM fuso = LeggiFusoLavoro();
    if (fuso.Zona >= 1 && fuso.Zona <= 60 && !stato.Percorso.Punti().isEmpty()) {
        stato.StrumentoGPS.Stato.DatumGPS.Zona = fuso.Zona;
        if (EmisferoNotoLavoro())
            stato.StrumentoGPS.Stato.SudDelLavoro = fuso.Sud;
    }
    return stato;
}

/// One for the program: a store that a thread of an earlier section left behind ends before one of a later begins.
std::shared_ptr<std::timed_mutex> PortaRegistrazioni()
{
    static const auto porta = std::make_shared<std::timed_mutex>();
    return porta;
}

bool Conferma(const QString& domanda)
{
    return MostraMessaggioDomanda(domanda) == Risposta::Si;
}

} // namespace

SezioneGPS::SezioneGPS(const ImpostazioniGPS& impostazioni, CorredoSchermo corredo)
    : m_stato(std::make_shared<SezioneCondivisa>(StatoIniziale(impostazioni))), m_corredo(std::move(corredo)),
      m_thrCalcoli(
          [this]() -> Lavoratore::Turno {
              auto calcoli = std::make_shared<TCalcoli>(*m_stato);
              return [stato = m_stato, calcoli](const Lavoratore::Mandato& mandato) { calcoli->Turno(mandato); };
          },
          PortaRegistrazioni()),
      m_thrDisegno([this]() -> Lavoratore::Turno {
          auto disegno =
              std::make_shared<TDraw>(*m_stato, m_corredo, m_casella, m_thrDisegno.Misura(), m_thrCalcoli.Misura());
          return [stato = m_stato, disegno](const Lavoratore::Mandato& mandato) { disegno->Turno(mandato); };
      })
{
}

void SezioneGPS::Avvia()
{
    m_thrCalcoli.Avvia();
    m_thrDisegno.Avvia();
    m_thrLettura = std::jthread([this](const std::stop_token& arresto) { EseguiCollegamentoGPS(*m_stato, arresto); });
}

void SezioneGPS::Sorveglia()
{
    if (m_tickDiGrazia > 0) {
        --m_tickDiGrazia;
        return;
    }
    // "/JumpUnBlock" keeps a thread that hangs, not a status line that shows it turning.
    const bool sostituisci = !Programma.WatchdogDisattivato;
    m_thrCalcoli.Sorveglia(TickAttuale(), sostituisci);
    m_thrDisegno.Sorveglia(TickAttuale(), sostituisci);
    const bool bloccati = m_thrCalcoli.Bloccato();
    if (const bool cambiato = std::exchange(m_calcoliBloccati, bloccati) != bloccati; cambiato || bloccati)
        m_stato->Modifica(
            [&](StatoSezione& stato) { AvvisaCalcoloBloccato(stato, bloccati, cambiato, TickAttuale()); });
}

void SezioneGPS::Chiudi(const std::function<Esito()>& poi)
{
    const Clessidra clessidra;
    const bool fermi = m_thrCalcoli.Ferma();
    m_thrDisegno.Ferma();
    m_thrLettura = {};
    if (!fermi) {
        // The job would get its grid and plan beside a point still being written.
        MostraErrore(TraduciStringa("La registrazione di un punto non è terminata: la zona, la base e la "
                                    "planimetria del lavoro non sono state aggiornate."));
        return;
    }

    const TStrumento strumento = m_stato->Usa([](const StatoSezione& stato) { return stato.StrumentoGPS; });
    PosizioneLavoro posizione{.TipoCoordinate = TipoCoordinateGPS,
                              .Zona = strumento.Stato.DatumGPS.Zona,
                              .Sud = strumento.Stato.DatumGPS.EmisferoSud == 1};
    if (strumento.Base) {
        const Punto3D base = strumento.Base->Posizione.Punto;
        posizione.TipoBase = 1;
        posizione.Base = {base.X, base.Y, base.Z};
    }
    RiuscitoOAvvisa(ScriviUscitaGPS(posizione, strumento.Stato.Localizzato(), poi));
}

Esito ScriviUscitaGPS(const PosizioneLavoro& posizione, bool localizzato, const std::function<Esito()>& poi)
{
    // In one change: a kill leaves the job's grid, its kind of import, the grid last used and what follows them as they
    // were, or all new.
    const auto scrivi = [&]() -> Esito {
        if (const Esito posto = ScriviPosizioneLavoro(posizione, localizzato); !posto)
            return posto;
        if (const Esito tipo = ScriviTipoImportLavoro(TipoImportGPS); !tipo)
            return tipo;
        return poi ? poi() : Esito();
    };
    return poi ? ModificaConPlanimetria({}, scrivi) : TuttoONienteConImpostazioni(scrivi);
}

void AvvisaCalcoloBloccato(StatoSezione& stato, bool bloccati, bool cambiato, Tick ora)
{
    const QString testo = TraduciStringa("Il calcolo non risponde: nessun punto viene registrato");
    TViewPort& vista = stato.VistaGPS;
    // A message of its own, such as that of a silent port, may take its place only for its time.
    if (bloccati && (cambiato || !vista.TempiMessaggio.InCorso(ora))) {
        stato.SegnalaGuasto(testo, 24 * 3600);
    } else if (!bloccati && cambiato && vista.Messaggio == testo) {
        vista.TempiMessaggio = {};
        vista.IconaAllarme = {};
    }
}

bool ConfermaLavoroGPS()
{
    const bool daGPS =
        LeggiPosizioneLavoro().TipoCoordinate == TipoCoordinateGPS && LeggiTipoImportLavoro() == TipoImportGPS;
    if (!daGPS && !LavoroSenzaPunti() &&
        !Conferma(TraduciStringa("Il lavoro contiene gia' dei dati che non sono stati creati da questa funzione.\n"
                                 "Continuare?")))
        return false;
    return !EsistonoContorniLavoro() ||
           Conferma(TraduciStringa("Il lavoro contiene gia' dei contorni.\nEliminare i contorni e continuare?"));
}

} // namespace korvine
