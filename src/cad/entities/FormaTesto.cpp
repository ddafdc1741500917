#include "cad/entities/FormaTesto.h"

#include "platform/Codifica.h"

namespace korvine {

FormaTesto::FormaTesto(const InfoEntita& testo)
    // Most texts are not turned, and a sine costs as much as the rest of the layout.
    : m_testo(testo), m_direzione(testo.Angolo1 == 0 ? Punto2D{1, testo.Angolo1} : Versore(testo.Angolo1)),
      m_altezza(std::abs(testo.RaggioAltezza)), m_larghezza(testo.FattoreLarghezza),
      m_stile(Database.ListaStiliTesto.Valido(testo.Stile()) ? testo.Stile() : 0)
{
    if (!Database.ListaStiliTesto.Vuoto()) {
        const InfoStile& stile = Database.ListaStiliTesto[m_stile];
        m_codiceFonte = stile.Fonte;
        m_larghezza *= stile.FattoreLarghezza;
    }
    if (m_larghezza == 0)
        m_larghezza = 1;
}

/// Calls `visita(mossa, penna)` for each move of the pen, up or down.
void FormaTesto::PercorriPenna(auto visita) const
{
    if (TrueType() || !Database.ListaFonti.Valido(m_codiceFonte - 1))
        return;
    const InfoFonte& fonte = Database.ListaFonti[m_codiceFonte - 1];
    const double scala = m_altezza / fonte.UnitaAltezza;

    Punto2D posizione;
    double margine = 0;
    Punto2D precedente = m_testo.P1.XY();
    const auto muovi = [&](Punto2D spostamento, bool penna) {
        posizione = posizione + spostamento;
        const Punto2D punto = AlMondo({posizione.X * scala * m_larghezza, posizione.Y * scala});
        visita(Segmento{std::exchange(precedente, punto), punto}, penna);
    };
    for (const QChar carattere : m_testo.Contenuto.Testo()) {
        if (carattere == u'\n')
            muovi({margine - posizione.X, 0}, false);
        for (const InfoTrattoGlifo& tratto : fonte.Caratteri[CodiceAnsi(carattere).value_or('?')])
            muovi(tratto.Spostamento, tratto.Penna);
        if (carattere == u'\n')
            margine = posizione.X;
    }
}

void FormaTesto::PercorriTratti(const std::function<void(const Segmento&)>& visita) const
{
    PercorriPenna([&](const Segmento& mossa, bool penna) {
        if (penna)
            visita(mossa);
    });
}

Rettangolo FormaTesto::Ingombro() const
{
    Rettangolo ingombro;
    ingombro.Includi(m_testo.P1.XY());
    if (!TrueType()) {
        PercorriPenna([&](const Segmento& mossa, bool) { ingombro.Includi(mossa.Fine); });
        return ingombro;
    }
    PercorriRighe([&](const QString& riga, Punto2D base) {
        const Punto2D alto = Perpendicolare(m_direzione) * m_altezza;
        const Punto2D fine = base + m_direzione * (static_cast<double>(riga.size()) * m_altezza * m_larghezza);
        for (const Punto2D angolo : {base, base + alto, fine, fine + alto})
            ingombro.Includi(angolo);
    });
    return ingombro;
}

Rettangolo FormaTesto::Portata() const
{
    return Rettangolo{m_testo.P1.XY(), m_testo.P1.XY()}.Allargato(MezzoLatoPortata());
}

double FormaTesto::MezzoLatoPortata() const
{
    constexpr double AltezzePerCarattere = 4;
    const double passo = AltezzePerCarattere * m_altezza * std::max(std::abs(m_larghezza), 1.0);
    return passo * static_cast<double>(m_testo.Contenuto.size());
}

} // namespace korvine
