/*
 * Produces the frames of the GPS screen on a worker thread. Each turn waits for a change, copies
 * the shared state, raises the warnings that are due, chooses the window of the map and paints
 * from the copy, so the state is not held while drawing. The finished frame goes into a one-place
 * box, where the reader picks up the newest.
 */
#include "farm/gps/screen/Disegno.h"

namespace korvine {
namespace {

constexpr Tick IntervalloMinimo = 33ms;
/// Without news the screen still has to blink and to age.
constexpr Tick IntervalloMassimo = 500ms;

// The first message has a size of its own; the others follow the width of the view, so 750 gives
// 25.
int CorpoMessaggio(const TViewPort& vista)
{
    const int larghezza = vista.Dimensioni.width();
    if (vista.PrimoMessaggio)
        return 28;
    return larghezza >= 800 ? 30 : larghezza >= 700 ? 25 : larghezza >= 600 ? 22 : 20;
}

void DisegnaLampeggianti(Schermo& schermo)
{
    const TViewPort& vista = schermo.Stato.VistaGPS;
    // The alarm icon blinks on its own times, so it is drawn before the early return for the
    // message.
    if (vista.IconaAllarme.Acceso(schermo.Ora))
        schermo.Icona("Allarme", QRectF({}, vista.Dimensioni).center());
    if (!vista.TempiMessaggio.Acceso(schermo.Ora))
        return;
    const int corpo = CorpoMessaggio(vista);
    // At size 30 the first line stands at 130 and the next at 170.
    QPointF punto(10, 2 * corpo + 70);
    for (const QString& riga : vista.Messaggio.split(u'\n')) {
        schermo.Scrivi(punto, riga,
                       {.Corpo = corpo,
                        .Tinta = Qt::red,
                        .Bordo = ConAlfa(Qt::black, 200),
                        .Larghezza = vista.AreaMappa().width() - 20.0});
        punto.ry() += corpo + 10;
    }
}

} // namespace

// The warnings go to the shared state and not to `m_copia`, so they can appear from the next turn
// at the earliest. Every check uses the same `ora`, taken after the wait.
void TDraw::Turno(const Lavoratore::Mandato& mandato)
{
    m_sezione.AttendiModifica(m_revisione, IntervalloMassimo, mandato.Arresto());
    m_sezione.Usa([this](const StatoSezione& stato) { m_copia = stato; });
    const Tick ora = TickAttuale();
    AvvisaSeManca(m_copia.StrumentoGPS, ora, mandato);
    AvvisaSeOltreIlFuso(m_copia, ora, mandato);
    Inquadra(m_copia, ora, mandato);
    Dipingi(m_copia, ora);
    // A frame of a thread left behind would show an old state over the new.
    if (mandato.Valido())
        m_casella->Deponi(m_inCorso);
    // Only the rest of the interval is slept: a turn that took 10 ms pauses for 23.
    Pausa(ora + IntervalloMinimo - TickAttuale(), mandato.Arresto());
}

void CasellaFotogrammi::Deponi(Fotogramma& fotogramma)
{
    m_consegna.Usa([&](Consegna& consegna) {
        // The swap hands back the buffer that was in the box, so no pixels are copied under the
        // lock. A frame that nobody collected is simply replaced.
        std::swap(consegna.Ultimo, fotogramma);
        consegna.Nuovo = true;
    });
}

bool CasellaFotogrammi::Ritira(Fotogramma& fotogramma)
{
    // Without a new frame the caller's own stays untouched and the answer is false. Taking a frame
    // clears the mark, so each one is handed out once.
    return m_consegna.Usa([&](Consegna& consegna) {
        if (consegna.Nuovo)
            std::swap(consegna.Ultimo, fotogramma);
        return std::exchange(consegna.Nuovo, false);
    });
}

void TDraw::AvvisaSeManca(const TStrumento& strumento, Tick ora, const Lavoratore::Mandato& mandato)
{
    // The sound repeats while the silence lasts, but only after more than 5 seconds from the one
    // before.
    if (strumento.DatoRecente(ora) || ora - m_avvisoSegnale <= 5s || !mandato.Valido())
        return;
    m_avvisoSegnale = ora;
    m_sezione.Usa([](StatoSezione& stato) { stato.SuonaAvviso(Avviso::SegnaleAssente); });
}

void TDraw::AvvisaSeOltreIlFuso(const StatoSezione& stato, Tick ora, const Lavoratore::Mandato& mandato)
{
    const TStrumento& strumento = stato.StrumentoGPS;
    // A running message is left to finish, and this one returns after it for as long as the
    // condition holds. Old data does not count, since the flag keeps its last value when the
    // receiver falls silent.
    if (!strumento.Stato.OltreIlFuso || !strumento.DatoRecente(ora) || stato.VistaGPS.TempiMessaggio.InCorso(ora) ||
        !mandato.Valido())
        return;
    const QString testo =
        TraduciFormato("Il ricevitore è a più di un fuso dal fuso %d del lavoro: nessun punto viene registrato",
                       strumento.Stato.DatumGPS.Zona);
    m_sezione.Modifica([&](StatoSezione& condiviso) { condiviso.VistaGPS.ImpostaMessaggioVista(testo, 1, 5); });
}

void TDraw::Inquadra(const StatoSezione& stato, Tick ora, const Lavoratore::Mandato& mandato)
{
    const Punto2D ricevitore = stato.StrumentoGPS.Stato.Posizione.XY();
    if (const auto finestra = AggiornaFinestraVista(stato.VistaGPS, stato.Percorso.Ingombro(), ricevitore)) {
        m_finestra = *finestra;
        return;
    }
    // With no valid window the last good one stays in use, but its area must still follow the
    // current size of the map.
    m_finestra.Area = stato.VistaGPS.AreaMappa();
    if (!stato.VistaGPS.TempiMessaggio.InCorso(ora) && mandato.Valido())
        m_sezione.Modifica([](StatoSezione& condiviso) {
            condiviso.VistaGPS.ImpostaMessaggioVista(TraduciStringa("Zoom fuori dai limiti"), 0, 10);
        });
}

void TDraw::Dipingi(const StatoSezione& stato, Tick ora)
{
    const TViewPort& vista = stato.VistaGPS;
    QImage& immagine = m_inCorso.Immagine;
    // The buffer came back from the box and may have the size and density of an older frame. A
    // view of 800 by 480 at density 1.5 needs 1200 by 720 pixels, while the drawing goes on in
    // units of the view.
    if (const QSize pixel = vista.Dimensioni * vista.Densita; immagine.size() != pixel)
        immagine = QImage(pixel, QImage::Format_RGB32);
    immagine.setDevicePixelRatio(vista.Densita);

    Schermo schermo(immagine, stato, m_corredo, ora);
    schermo.fillRect(vista.AreaMappa(), schermo.Tema.ColoreFondoVista);
    if (vista.Modo == PaginaGPS::Mappa)
        DisegnaMappa(schermo, m_finestra);
    else
        DisegnaPaginaInfoGPS(schermo);
    // What follows may lie anywhere in the view, so a clip left by the page must not cut it.
    schermo.setClipping(false);
    if (vista.ChiedeUscita)
        DisegnaBoxPulsanti(schermo);
    DisegnaLampeggianti(schermo);
    if (vista.MostraStatoThread)
        DisegnaStatoThread(schermo);

    // These two cover whatever ran over the edges of the map.
    DisegnaColonnaInfo(schermo);
    DisegnaBarraPulsanti(schermo);
    schermo.Usa({}, VerdeMedio);
    for (const QRectF area : {vista.AreaBarra(), vista.AreaInfo()})
        schermo.drawRect(area.adjusted(0.5, 0.5, -0.5, -0.5));
    // Taken after the last drawing, so that the columns' text is in it too.
    m_inCorso.Testo = schermo.Testi.join(u'\n');
}

void TDraw::DisegnaStatoThread(Schermo& schermo) const
{
    QPointF punto = schermo.Stato.VistaGPS.AreaMappa().bottomRight() - QPoint(5, 8);
    const auto scrivi = [&](const QString& testo, const QColor& tinta) {
        schermo.Scrivi(punto, testo,
                       {.Corpo = 30, .Tinta = ConAlfa(tinta, 200), .Bordo = Qt::black, .Allineamento = Qt::AlignRight});
        // Lines are stacked upwards from the bottom corner, so the first one written is the
        // lowest.
        punto.ry() -= 35;
    };
    scrivi(Format("ThrGraph: %d(Err 0/%d)", m_disegno->TurniAlSecondo.load(), m_disegno->Riavvii.load()), VerdeMedio);
    scrivi(Format("ThrProces: %d(Err %d)", m_calcoli->TurniAlSecondo.load(), m_calcoli->Riavvii.load()), Qt::magenta);
    // Unlike the two above, this counts position sentences and not turns, and comes from the
    // copied state.
    scrivi(Format("ThrGPSRead: %d", schermo.Stato.StrumentoGPS.Frasi.AlSecondo()), Qt::yellow);
}

} // namespace korvine
