/*
 * Builds the path point by point, keeping length and area as running sums, so points must be added
 * in path order.
 */
#include "farm/gps/PercorsoGPS.h"

#include "farm/jobs/Schedario.h"
#include "platform/Conversioni.h"

namespace korvine {

void PercorsoGPS::Aggiungi(const PuntoLavoro& punto)
{
    m_punti.append({punto.Nome, punto.Posizione});
    m_ingombro.Includi(punto.XY());
    m_contatore = std::max<qint64>(m_contatore, ConvertiIntero64(punto.Nome));
    if (punto.Gruppo != GruppoPunto::Rilevato || punto.Descrizione.startsWith(u"PIVOT", Qt::CaseInsensitive))
        return;

    if (!m_partenza)
        m_partenza = punto.XY();
    const Punto2D arrivo = punto.XY() - *m_partenza;
    m_lunghezza += CalcolaDistanza(m_arrivo, arrivo);
    // Offsets (0,0), (10,0), (10,5) add 0, 0 and 50: area 25. The closing side would add 0.
    m_doppiaArea += ProdottoVettoriale(m_arrivo, arrivo);
    m_arrivo = arrivo;
}

PercorsoGPS CaricaPuntiLavoroGPS()
{
    PercorsoGPS percorso;
    for (const PuntoLavoro& punto : PuntiDelLavoro().LeggiOAvvisa())
        percorso.Aggiungi(punto);
    return percorso;
}

} // namespace korvine
