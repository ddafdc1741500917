/*
 * Gathers what lies under the aperture and keeps the best point proposed for it. The constructor
 * asks the index for candidate entities, tests each part against the aperture and stores the hits
 * as elements with a figure and two end points. The finders then read those elements and call
 * Proponi, while InQuota gives a height to points computed in plan. An interruption is remembered
 * and ends both the gathering and the search.
 */
#include "cad/snapselect/OsnapRicerca.h"

#include "cad/core/Database.h"
#include "cad/entities/Curve.h"
#include "cad/entities/Polilinee.h"
#include "cad/snapselect/IndiceRicerca.h"

namespace korvine {
namespace {

/// Asking whether to stop may cost a round trip to the display.
constexpr unsigned PassiTraVerifiche = 512;

} // namespace

double AperturaOsnap()
{
    constexpr double PixelApertura[] = {4, 6, 11};
    const int scelta = Impostazioni.ApertureOsnap;
    // The pixels become drawing units through the view's scale: 6 pixels at 0.5 units each give 3.
    // A setting outside the table gives 0.
    return scelta >= 0 && scelta < std::ssize(PixelApertura) ? PixelApertura[scelta] * Vista.ScalaVista : 0;
}

Punto3D ElementoOsnap::InQuota(Punto2D punto) const
{
    const Punto2D corda = A.XY() - Da.XY();
    // Elements with both ends in one place, such as points and circles, have no slope and would
    // divide by zero below.
    if (Lunghezza(corda) < TolleranzaGeometrica / 1000)
        return ConQuota(punto, Da.Z);
    // A distance has no sign, so a point before the start of a side needs a negative fraction.
    // With heights 10 and 20 over a chord of 10, a point 2 past the start gets 12 and one 2 before
    // it gets 8.
    const bool primaDellInizio = Come<Segmento>() && ProdottoScalare(punto - Da.XY(), corda) < 0;
    const double frazione = CalcolaDistanza(Da.XY(), punto) / Lunghezza(corda);
    return ConQuota(punto, Da.Z + (A.Z - Da.Z) * (primaDellInizio ? -frazione : frazione));
}

RicercaOsnap::RicercaOsnap(Punto2D cursore, std::function<bool()> interrompi)
    : m_cursore(cursore), m_interrompi(std::move(interrompi))
{
    const Mira mira = Mira::SulPunto(cursore, AperturaOsnap());
    for (const int testa : CercaCandidati(mira)) {
        // Stopping here leaves a partial list of elements; Interrotta tells the caller so.
        if (VerificaInterruzioneOsnap())
            return;
        Raccogli(Database.ListaEntita.EntitaIn(testa), mira);
    }
}

void RicercaOsnap::Proponi(const Punto3D& punto)
{
    // Strictly nearer, so the first of two equal points stays. The order of the finders relies on
    // this.
    if (const double distanza = CalcolaDistanza(m_cursore, punto.XY()); distanza < m_distanza) {
        m_distanza = distanza;
        m_migliore = punto;
    }
}

bool RicercaOsnap::VerificaInterruzioneOsnap()
{
    // The counter runs on from the gathering into the search, so the first question comes at the
    // 512th step. After a true answer the question is not put again.
    if (!m_interrotta && m_interrompi && ++m_passi % PassiTraVerifiche == 0)
        m_interrotta = m_interrompi();
    return m_interrotta;
}

void RicercaOsnap::Raccogli(const Entita& entita, const Mira& mira)
{
    const InfoEntita& testa = entita.Testa();
    const auto prendiSe = [&](bool colpita, const auto& figura) {
        // Both ends are P1, which makes InQuota give the entity's own height everywhere.
        if (colpita)
            m_elementi.push_back({entita.Indice(), testa.TipoEntita, figura, testa.P1, testa.P1});
    };
    const auto provaSegmento = [&](const Punto3D& da, const Punto3D& a) {
        if (const Segmento segmento{da.XY(), a.XY()}; VerificaSelezioneLinea(segmento, mira))
            m_elementi.push_back({entita.Indice(), testa.TipoEntita, segmento, da, a});
    };
    const auto provaArco = [&](const Arco& arco, const Punto3D& da, const Punto3D& a) {
        if (VerificaSelezioneArco(arco, mira))
            m_elementi.push_back({entita.Indice(), testa.TipoEntita, arco, da, a});
    };
    switch (testa.TipoEntita) {
    case Genere::Punto:
    case Genere::Testo: return prendiSe(VerificaSelezionePunto(testa.P1.XY(), mira), testa.P1.XY());
    case Genere::Blocco: return prendiSe(VerificaSelezioneBlocco(testa, mira), testa.P1.XY());
    case Genere::Cerchio: return prendiSe(VerificaSelezioneCerchio(CerchioDi(testa), mira), CerchioDi(testa));
    case Genere::Ellisse:
        return prendiSe(VerificaAngoloArcoEllisse(m_cursore, EllisseDi(testa), mira.Tolleranza), EllisseDi(testa));
    case Genere::Linea: return provaSegmento(testa.P1, testa.P2);
    case Genere::Arco: {
        const Arco arco = ArcoDi(testa);
        // The ends are computed from the angles, and both take the height of P1 because a single
        // arc is level.
        return provaArco(arco, ConQuota(arco.PuntoA(arco.Inizio), testa.P1.Z),
                         ConQuota(arco.PuntoA(arco.Fine), testa.P1.Z));
    }
    case Genere::Polilinea:
        // Each section is tested by itself, so just those under the aperture become elements.
        // Unlike a single arc, a curved section may have ends at different heights.
        for (const TrattoPolilinea tratto : TrattiDi(entita))
            if (const auto arco = tratto.Curva())
                provaArco(*arco, tratto.Da.P1, tratto.A.P1);
            else
                provaSegmento(tratto.Da.P1, tratto.A.P1);
        return;
    case Genere::Area:
    case Genere::Faccia3D:
        // Here the records after the head are the sides, each with its own two ends.
        for (const InfoEntita& lato : entita.Seguito())
            provaSegmento(lato.P1, lato.P2);
        return;
    case Genere::Isola:
    case Genere::Tratteggio: return;
    }
}

} // namespace korvine
