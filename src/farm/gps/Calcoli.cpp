/*
 * Obeys the buttons of the GPS section and stores points in the job. Turno waits for a change in
 * the shared state or for the next due time, then Elabora empties the queue of pressed buttons and
 * calls Registra. That asks PuntoDaRegistrare for a candidate, has AggiungiPuntoGPS write it, and
 * shows the result in the shared state. The table is written between the calls to Usa and
 * Modifica, not inside one, so the state is not held during file work.
 */
#include "farm/gps/Calcoli.h"

#include "farm/jobs/AttributiLavoro.h"
#include "farm/jobs/Lavoro.h"
#include "farm/jobs/Schedario.h"
#include "platform/FileIni.h"

namespace korvine {
namespace {

// Queues the log commands that the page needs; ChiudiPaginaInfoGPS suspends them again. Both only
// fill stato.Coda, which the thread of the serial port sends.
void ApriPaginaInfoGPS(StatoSezione& stato)
{
    stato.VistaGPS.Modo = PaginaGPS::Satelliti;
    stato.VistaGPS.TempiMessaggio = {};
    RichiediLogInfoGPS(stato.Coda);
}

void ChiudiPaginaInfoGPS(StatoSezione& stato)
{
    stato.VistaGPS.Modo = PaginaGPS::Mappa;
    SospendiLogSatelliti(stato.Coda);
}

/// Whether the job's setting holds that grid, for points from the GPS, and the program's as the grid last used.
bool OrigineRegistrata(const FusoUTM& fuso)
{
    // One mismatch is enough to make AggiungiPuntoGPS write the whole origin together with the
    // point.
    const std::optional<SchedaLavoro> scheda = LeggiSchedaLavoro();
    return LeggiFusoLavoro() == fuso && EmisferoNotoLavoro() && FusoPredefinito() == fuso &&
           IniLavoro().LeggiTesto("POS", "CoordType") == TipoCoordinateGPS && scheda &&
           scheda->TipoImport == TipoImportGPS;
}

/// On this thread, without a word: the change that holds it reports a failure.
Esito RegistraOrigine(const FusoUTM& fuso)
{
    // The next new job, and a machine's file that names no hemisphere, take the grid last used.
    if (const Esito predefinito = ScriviFusoPredefinito(fuso); !predefinito)
        return predefinito;
    // Each step returns at its first failure and undoes nothing itself: the caller runs this
    // inside TuttoONienteConImpostazioni, which ties the writes together.
    if (const Esito zona = ScriviFusoLavoro(fuso); !zona)
        return zona;
    FileIni ini = IniLavoro();
    if (const Esito tipo = ini.Raggruppa([&] { ini.ScriviTesto("POS", "CoordType", TipoCoordinateGPS); }); !tipo)
        return tipo;
    const Risultato<bool> scheda =
        ModificaSchedaLavoro(Lavoro.LavoroCorrente, [](SchedaLavoro& scheda) { scheda.TipoImport = TipoImportGPS; });
    return scheda ? Esito() : Errore(scheda.Motivo());
}

// Runs inside a Modifica, so it changes the state and queues commands but must not wait or touch
// files.
void EseguiPulsante(StatoSezione& stato, CodicePulsante codice)
{
    using enum CodicePulsante;
    using enum InquadraturaGPS;
    TViewPort& vista = stato.VistaGPS;
    switch (codice) {
    case RegistraPunto: stato.Modalita = ModoRegistrazione::UnPunto; break;
    // Choosing a timed mode does not restart the clock: the interval still counts from the last
    // point stored in a timed mode.
    case RegistraOgni2: stato.Modalita = ModoRegistrazione::Ogni2Secondi; break;
    case RegistraOgni5: stato.Modalita = ModoRegistrazione::Ogni5Secondi; break;
    case RegistraOgni10: stato.Modalita = ModoRegistrazione::Ogni10Secondi; break;
    case FermaRegistrazione: stato.Modalita = ModoRegistrazione::Spenta; break;
    case ZoomIndietro: vista.Zoom(2); break;
    case ZoomAvanti: vista.Zoom(0.5); break;
    case CambiaInquadratura: vista.ModoInquadratura = vista.ModoInquadratura == Segui ? TuttoIlLavoro : Segui; break;
    case ApriSatelliti: ApriPaginaInfoGPS(stato); break;
    case ChiudiSatelliti: ChiudiPaginaInfoGPS(stato); break;
    case ChiediUscita: vista.ChiedeUscita = true; break;
    case Resta: vista.ChiedeUscita = false; break;
    case Esci: break; // the window's own
    }
}

} // namespace

TCalcoli::TCalcoli(SezioneCondivisa& sezione) : m_sezione(sezione), m_tabellaPunti(FileLavoro(FileDi::Punti)) {}

void TCalcoli::Turno(const Lavoratore::Mandato& mandato)
{
    const ModoRegistrazione modalita = m_sezione.Usa([](const StatoSezione& stato) { return stato.Modalita; });
    // Mai lies in the past, so with recording off or for a single point the result is negative and
    // the wait is 1 s. A point due in 300 ms gives 300 ms; one due in 4 s gives 1 s, and the next
    // turn counts again.
    const Tick mancante = Scadenza(modalita).value_or(Mai) - TickAttuale();
    // A point that is overdue waits for a fix, which is a change.
    m_sezione.AttendiModifica(m_revisione, mancante > 0ms ? std::min<Tick>(mancante, 1s) : 1s, mandato.Arresto());
    Elabora(TickAttuale(), mandato);
}

void TCalcoli::Elabora(Tick ora, const Lavoratore::Mandato& mandato)
{
    if (!mandato.Valido())
        return;
    // Looked at first, so that a turn without buttons makes no change to a state whose changes are
    // waited for.
    if (m_sezione.Usa([](const StatoSezione& stato) { return !stato.Premuti.empty(); })) {
        m_sezione.Modifica([](StatoSezione& stato) {
            // Taken and emptied within one Modifica, so a press is obeyed once and none is lost in
            // between.
            for (const CodicePulsante codice : std::exchange(stato.Premuti, {}))
                EseguiPulsante(stato, codice);
        });
    }

    // A thread that took the place of this one must not store a point beside one that this one is storing.
    mandato.Esegui([&] { Registra(ora); });
}

void TCalcoli::Registra(Tick ora)
{
    auto punto = m_sezione.Usa([&](const StatoSezione& stato) { return PuntoDaRegistrare(stato, ora); });
    if (!punto)
        return;
    const Risultato<bool> aggiunto = AggiungiPuntoGPS(*punto);
    if (!aggiunto) {
        m_sezione.Modifica([&](StatoSezione& stato) {
            // Recording stops at a failure, or the same error would come back on the next turns.
            stato.Modalita = ModoRegistrazione::Spenta;
            stato.SegnalaGuasto(aggiunto.Motivo());
        });
    } else if (*aggiunto) {
        // When the job already has a point there, nothing changes here: the mode stays on and the
        // point stays due.
        m_sezione.Modifica([&](StatoSezione& stato) {
            // Uses the name as AggiungiPuntoGPS left it, since it may have given the point another
            // number.
            stato.Percorso.Aggiungi({.Nome = punto->Punto.Nome, .Posizione = punto->Punto.Posizione});
            stato.SuonaAvviso(Avviso::PuntoRegistrato);
            if (stato.Modalita == ModoRegistrazione::UnPunto)
                stato.Modalita = ModoRegistrazione::Spenta;
            else
                m_ultimaRegistrazione = ora;
        });
    }
}

std::optional<Tick> TCalcoli::Scadenza(ModoRegistrazione modalita) const
{
    switch (modalita) {
    case ModoRegistrazione::Spenta: return std::nullopt;
    case ModoRegistrazione::UnPunto: return Mai;
    // The value of a timed mode is its interval in seconds. With a value of 5 the next point is
    // due 5.001 s after the last one.
    default: return m_ultimaRegistrazione + std::chrono::seconds(int(modalita)) + 1ms;
    }
}

std::optional<PuntoGPS> TCalcoli::PuntoDaRegistrare(const StatoSezione& stato, Tick ora) const
{
    const TStrumento& strumento = stato.StrumentoGPS;
    const std::optional<Tick> scadenza = Scadenza(stato.Modalita);
    if (!scadenza || ora < *scadenza || !strumento.Precisione.FixValido() || !strumento.DatoRecente(ora))
        return std::nullopt;

    const Punto3D punto = CalcolaPuntoAntenna(strumento);
    // Measured in plan from the last point of the track only. At 0.4 from it a point is taken with
    // the second family and refused with other models.
    const double distanzaMinima = strumento.Impostazioni.ModelloSecondaFamiglia() ? 0.1 : 1;
    const QList<VerticeLavoro>& punti = stato.Percorso.Punti();
    if (!punti.isEmpty() && CalcolaDistanza(punti.last().XY(), punto.XY()) < distanzaMinima)
        return std::nullopt;
    const qint64 numero = stato.Percorso.Contatore() + 1;
    return PuntoGPS{.Punto = {.Nome = QString::number(numero), .Posizione = punto},
                    .Numero = numero,
                    .Fuso = {strumento.Stato.DatumGPS.Zona, strumento.Stato.DatumGPS.EmisferoSud == 1}};
}

Risultato<bool> TCalcoli::AggiungiPuntoGPS(PuntoGPS& punto)
{
    const auto altroLavoro = [&] { return FileLavoro(FileDi::Punti) != m_tabellaPunti; };
    const auto rifiuta = [] {
        return Errore(TraduciStringa("Il lavoro non è più quello della sezione GPS: il punto non è stato registrato."));
    };
    if (altroLavoro())
        return rifiuta();
    if (!m_lotto) {
        Risultato<LottoPunti> lotto = LottoPunti::Apri();
        if (!lotto)
            return Errore(lotto.Motivo());
        m_lotto = std::move(*lotto);
        m_fusoRegistrato.reset();
    }
    // With 8 and 9 in use, a point proposed as 8 becomes 10; Numero moves along with the name.
    while (m_lotto->NomeInUso(punto.Punto.Nome))
        punto.Punto.Nome = QString::number(++punto.Numero);
    if (!m_lotto->AggiungiPunto(punto.Punto).Aggiunto)
        return false;
    // A read of the table that hung may end after another job was opened: its points are not that job's.
    if (altroLavoro()) {
        m_lotto.reset();
        return rifiuta();
    }
    // Asked only while the grid is unknown, as it reads several settings; later points compare
    // with m_fusoRegistrato.
    if (!m_fusoRegistrato && OrigineRegistrata(punto.Fuso))
        m_fusoRegistrato = punto.Fuso;
    // An empty optional equals no grid, so a first point without a registered origin, or one in a
    // new zone, saves points and origin together. The points that follow in the same grid need
    // only Salva.
    const bool registrata = m_fusoRegistrato == punto.Fuso;
    const Esito esito = registrata ? m_lotto->Salva() : TuttoONienteConImpostazioni([&] {
        const Esito salvato = m_lotto->Salva();
        return salvato ? RegistraOrigine(punto.Fuso) : salvato;
    });
    if (!esito) {
        // Else the point would be stored with the next one, or the next taken as stored with its grid.
        m_lotto.reset();
        return Errore(esito.Motivo());
    }
    m_fusoRegistrato = punto.Fuso;
    return true;
}

} // namespace korvine
