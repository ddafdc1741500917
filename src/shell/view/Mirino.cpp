/*
 * Finds the grid node and the object snap under the pointer and draws their markers. The node is
 * worked out at each update, but the snap search runs only when the pointer, view, anchor, snap
 * settings or database revision differ from those of the last search. Drawing uses the stored
 * results and searches nothing.
 */
#include "shell/view/Mirino.h"

#include "cad/core/Impostazioni.h"
#include "cad/snapselect/Griglia.h"
#include "cad/snapselect/Marcatori.h"

#include <QCursor>

namespace korvine {

namespace {

bool MarcatoreOsnapRichiesto()
{
    return Impostazioni.ContrassegnoOsnap && Impostazioni.MascheraOsnap != 0 &&
           StatoComando.Codice != Comando::Nessuno && StatoComando.Codice != Comando::ZoomFinestra;
}

/// Gives up once the pointer has moved on: that move will search again.
std::optional<PuntoOsnap> CercaSotto(Pixel puntatore)
{
    return CercaOsnapCursore(SchermoAMondo(puntatore), [inizio = QCursor::pos()] { return QCursor::pos() != inizio; });
}

} // namespace

std::optional<Punto2D> NodoSotto(Pixel puntatore)
{
    return Impostazioni.SnapGriglia ? AgganciaAllaGriglia(SchermoAMondo(puntatore)) : std::nullopt;
}

void Mirino::Aggiorna(std::optional<Pixel> puntatore)
{
    m_trovato.Nodo = puntatore ? NodoSotto(*puntatore) : std::nullopt;
    std::optional<Domanda> domanda;
    if (puntatore && MarcatoreOsnapRichiesto())
        domanda = Domanda{
            *puntatore,       Vista, StatoComando.PuntoAncora, Impostazioni.MascheraOsnap, Impostazioni.ApertureOsnap,
            RevisioneDatabase};
    // The new question replaces the old one even when it is empty, which also clears a snap that
    // no longer applies. With everything unchanged, the last answer stays, including a search that
    // found nothing.
    if (std::exchange(m_domanda, domanda) != domanda)
        m_trovato.Osnap = domanda ? CercaSotto(*puntatore) : std::nullopt;
}

void Mirino::Disegna(Tela& tela) const
{
    if (m_trovato.Nodo)
        DisegnaMarcatoreCursore(tela, *m_trovato.Nodo);
    if (m_trovato.Osnap)
        DisegnaMarcatoreOsnap(tela, *m_trovato.Osnap);
}

} // namespace korvine
