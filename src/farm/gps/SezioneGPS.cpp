#include "farm/gps/SezioneGPS.h"

#include "cad/core/Impostazioni.h"
#include "cad/core/Messaggi.h"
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

bool Conferma(const QString& domanda)
{
    return MostraMessaggioDomanda(domanda) == Risposta::Si;
}

} // namespace

SezioneGPS::SezioneGPS(const ImpostazioniGPS& impostazioni, CorredoSchermo corredo)
    : m_stato(StatoIniziale(impostazioni)), m_calcoli(m_stato),
      m_disegno(m_stato, std::move(corredo), m_thrDisegno, m_thrCalcoli),
      m_thrCalcoli([this](const std::stop_token& arresto) { m_calcoli.Turno(arresto); }),
      m_thrDisegno([this](const std::stop_token& arresto) { m_disegno.Turno(arresto); })
{
}

void SezioneGPS::Avvia()
{
    m_thrCalcoli.Avvia();
    m_thrDisegno.Avvia();
    m_thrLettura = std::jthread([this](const std::stop_token& arresto) { EseguiCollegamentoGPS(m_stato, arresto); });
}

void SezioneGPS::Sorveglia()
{
    if (m_tickDiGrazia > 0) {
        --m_tickDiGrazia;
        return;
    }
    m_thrCalcoli.Sorveglia(TickAttuale());
    m_thrDisegno.Sorveglia(TickAttuale());
}

void SezioneGPS::Chiudi(const std::function<Esito()>& poi)
{
    const Clessidra clessidra;
    m_thrCalcoli.Ferma();
    m_thrDisegno.Ferma();
    m_thrLettura = {};

    const TStrumento strumento = m_stato.Usa([](const StatoSezione& stato) { return stato.StrumentoGPS; });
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
