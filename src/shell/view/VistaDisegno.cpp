/*
 * Turns mouse events into clicks, pans and wheel zooms, and keeps two images: the clean picture,
 * and the frame with the pointer figures over it. Event handlers only change state. `Sincronizza`
 * then renews the picture, the frame made from it and the cursor, in that order, and asks Qt to
 * repaint just the changed zone. `AggiornaMirino` has to run before it, or the frame would show
 * the markers of an earlier pointer position.
 */
#include "shell/view/VistaDisegno.h"

#include "cad/core/Impostazioni.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "platform/Cursori.h"
#include "shell/view/Sovrapposizioni.h"

#include <QMouseEvent>

namespace korvine {

namespace {

/// A slip of so many pixels, as when the wheel is pressed by chance, is no pan.
constexpr int GiocoPan = 2;

/// The cursor of the running command, in the support folder.
QString FileCursore()
{
    static constexpr const char* Piccoli[] = {"CROCE.CUR", "CROCE1.CUR", "CROCE2.CUR", "LISTA.CUR"};
    static constexpr const char* ConCroce[] = {"CROCEA.CUR", "CROCE1A.CUR", "CROCE2A.CUR", "CROCEA.CUR"};
    const Puntatore tipo =
        StatoComando.Codice == Comando::Nessuno ? Puntatore::Croce : PassiDi(StatoComando.Codice).Cursore;
    // Index 3 is for selecting, 0 is the plain cross, and 0 to 2 follow the aperture when object
    // snaps are on. A command that takes either a snap or a selection gets 3 with no snap modes
    // set; with some set and an aperture of 7, it gets 2.
    int indice = 0;
    if (tipo == Puntatore::Selezione || (tipo == Puntatore::OsnapOSelezione && Impostazioni.MascheraOsnap == 0))
        indice = 3;
    else if (tipo != Puntatore::Croce && Impostazioni.MascheraOsnap != 0)
        indice = std::clamp(Impostazioni.ApertureOsnap, 0, 2);
    return (Impostazioni.CursoreATuttoSchermo ? ConCroce : Piccoli)[indice];
}

void ZoomConRotella(Punto2D fisso, bool avvicina)
{
    SospendiComando();
    ScriviMessaggio("Zoom Wheel");
    ZoomAttorno(fisso, avvicina);
    RiprendiComando();
}

} // namespace

VistaDisegno::VistaDisegno()
{
    setObjectName("Disegno");
    // Qt does not clear the background, so `paintEvent` has to cover every pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, moves would arrive only while a button is held, and the figures would not
    // follow the pointer.
    setMouseTracking(true);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(100, 100);
}

void VistaDisegno::Sincronizza()
{
    AggiornaImmagine();
    AggiornaFotogramma();
    AggiornaCursore();
}

void VistaDisegno::AggiornaMirino()
{
    m_mirino.Aggiorna(m_dentro ? m_puntatore : std::nullopt);
}

std::optional<Punto2D> VistaDisegno::PuntoMostrato() const
{
    if (const auto& osnap = m_mirino.Trovato().Osnap; osnap && Impostazioni.CoordinateContrassegno)
        return osnap->Punto.XY();
    return m_puntatore ? std::optional(SchermoAMondo(*m_puntatore)) : std::nullopt;
}

void VistaDisegno::PanConCtrl(bool premuto)
{
    if (premuto)
        IniziaPan();
    else
        ConcludiPan();
}

// Truncated division keeps the remainder's sign, so both directions work alike. With 120 units to
// a notch, three events of 50 give 0, 0 and 1, and leave 30 for the next.
int VistaDisegno::ScattiRotella(const QWheelEvent& evento)
{
    const auto [scatti, resto] = std::div(m_restoRotella + evento.angleDelta().y(), QWheelEvent::DefaultDeltasPerStep);
    m_restoRotella = resto;
    return scatti;
}

void VistaDisegno::Invalida()
{
    m_rigeneratore.Invalida();
}

// The picture is brought up to date first, so the caller draws over current content at the right
// size. The flag makes the next frame copy all of it, since what the caller draws is not tracked.
Tela& VistaDisegno::TelaDisegno()
{
    AggiornaImmagine();
    m_immagineCambiata = true;
    return m_immagine;
}

void VistaDisegno::paintEvent(QPaintEvent* evento)
{
    QPainter pittore(this);
    pittore.setCompositionMode(QPainter::CompositionMode_Source);
    // A window that is growing is painted before the frame has caught up.
    if (m_fotogramma.Dimensioni() != size())
        pittore.fillRect(evento->rect(), AQRgb(Impostazioni.ColoreSfondo));
    pittore.drawImage(0, 0, m_fotogramma.Immagine());
}

// Only the sizes are noted; the images follow at the next `Sincronizza`.
void VistaDisegno::resizeEvent(QResizeEvent*)
{
    Vista.LarghezzaVista = width();
    Vista.AltezzaVista = height();
}

void VistaDisegno::mouseMoveEvent(QMouseEvent* evento)
{
    SeguiPuntatore(*evento);
    if (evento->buttons().testFlag(Qt::MiddleButton))
        SeguiPan();
}

void VistaDisegno::mousePressEvent(QMouseEvent* evento)
{
    SeguiPuntatore(*evento);
    // A grid node takes the place of the exact point. The object snap found by `m_mirino` is not
    // applied here.
    const Punto2D punto = NodoSotto(*m_puntatore).value_or(SchermoAMondo(*m_puntatore));
    if (evento->button() == Qt::LeftButton)
        InoltraClic(punto);
    else if (evento->button() == Qt::RightButton)
        InoltraTastoDestro();
    else if (evento->button() == Qt::MiddleButton) {
        // The command hears of it first, then the drag pans whatever it did.
        InoltraTastoCentrale(punto);
        IniziaPan();
    }
}

void VistaDisegno::mouseReleaseEvent(QMouseEvent* evento)
{
    SeguiPuntatore(*evento);
    if (evento->button() == Qt::MiddleButton)
        ConcludiPan();
}

void VistaDisegno::leaveEvent(QEvent*)
{
    // The last position is kept, so a rubber band stays drawn while the crosshair and markers go.
    m_dentro = false;
    ConcludiPan(); // the release of Ctrl may go to another window
}

void VistaDisegno::wheelEvent(QWheelEvent* evento)
{
    SeguiPuntatore(*evento);
    const int scatti = ScattiRotella(*evento);
    // Each notch zooms separately, and the fixed point is converted again because the zoom before
    // has changed the view.
    for (int i = 0; i < std::abs(scatti); ++i)
        ZoomConRotella(SchermoAMondo(*m_puntatore), scatti > 0);
}

void VistaDisegno::SeguiPuntatore(const QSinglePointEvent& evento)
{
    const QPoint posizione = evento.position().toPoint();
    m_puntatore = {posizione.x(), posizione.y()};
    m_dentro = rect().contains(posizione);
}

// A second trigger during a pan, such as Ctrl with the middle button down, does not move its
// starting point.
void VistaDisegno::IniziaPan()
{
    if (m_dentro && !m_inizioPan)
        m_inizioPan = m_puntatore;
}

void VistaDisegno::SeguiPan()
{
    if (!m_inizioPan)
        return;
    if (!m_panAvviato) {
        // Moving 1 across and 1 down makes 2 and is ignored; 2 and 1 make 3 and start the pan. The
        // start is still the pressed point, so the first shift makes up for the slack.
        if (std::abs(m_puntatore->X - m_inizioPan->X) + std::abs(m_puntatore->Y - m_inizioPan->Y) <= GiocoPan)
            return;
        // Saved once for each pan, before the origin first moves, so that the history gets one
        // entry and not one for each mouse move.
        SalvaVista();
        m_panAvviato = true;
    }
    Vista.OrigineVista = Vista.OrigineVista - (SchermoAMondo(*m_puntatore) - SchermoAMondo(*m_inizioPan));
    m_inizioPan = m_puntatore;
}

// The last stretch is applied before the state is cleared. For a pan by Ctrl alone, which
// `mouseMoveEvent` does not follow, that is the whole shift.
void VistaDisegno::ConcludiPan()
{
    SeguiPan();
    m_inizioPan.reset();
    m_panAvviato = false;
}

void VistaDisegno::AggiornaImmagine()
{
    const QSize dimensioni(Vista.LarghezzaVista, Vista.AltezzaVista);
    if (m_immagine.Dimensioni() != dimensioni || m_immagine.Scala() != devicePixelRatio()) {
        m_immagine.Ridimensiona(dimensioni, devicePixelRatio());
        Invalida();
    }
    // The flag is added to, not replaced: a change not yet copied to the frame must survive a call
    // that finds nothing new.
    m_immagineCambiata |= m_rigeneratore.Aggiorna(m_immagine);
}

void VistaDisegno::AggiornaFotogramma()
{
    const auto scena = [this] {
        return Scena{
            m_puntatore,       m_dentro, StatoComando, Impostazioni.ModoOrto, Impostazioni.CursoreATuttoSchermo,
            m_mirino.Trovato()};
    };
    // Nothing is redrawn while picture and scene are as in the last frame.
    if (!m_immagineCambiata && scena() == m_scena)
        return;
    m_scena = scena();
    m_fotogramma.Ricomincia(m_immagine, std::exchange(m_immagineCambiata, false));
    if (m_puntatore)
        DisegnaSovrapposizioni(m_fotogramma, *m_puntatore, m_dentro);
    m_mirino.Disegna(m_fotogramma);
    // A rubber band may keep its last point in the command's state.
    m_scena = scena();
    update(m_fotogramma.ZonaCambiata());
}

void VistaDisegno::AggiornaCursore()
{
    const QString file = m_inizioPan ? QString() : FileCursore();
    // The exchange stands first so that the revision is recorded even when the file differs too.
    // `m_fileCursore` starts without a value, so the first call sets a cursor in any case.
    if (std::exchange(m_revisioneCursori, RevisioneCursori) == RevisioneCursori && file == m_fileCursore)
        return;
    m_fileCursore = file;
    setCursor(m_inizioPan ? QCursor(Qt::SizeAllCursor) : CaricaCursore(Programma.CartellaSupport + file));
}

} // namespace korvine
