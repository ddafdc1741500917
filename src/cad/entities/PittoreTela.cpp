#include "cad/entities/PittoreTela.h"

#include "cad/core/Database.h"
#include "cad/entities/Punti.h"
#include "cad/entities/Tratti.h"
#include "geometry/Intersezioni.h"
#include "platform/TelaImmagine.h"

namespace korvine {
namespace {

/// How far beyond the canvas, in its units, figures are cut.
constexpr double MargineRitaglio = 100;
/// A lower text is drawn this many units high.
constexpr double TestoMinimo = 2;

QString FamigliaDi(int stile)
{
    const int fonte = Database.ListaStiliTesto.Valido(stile) ? -1 - Database.ListaStiliTesto[stile].Fonte : -1;
    const auto& fonti = Database.ListaNomiFonti;
    return fonte >= 0 && fonte < std::ssize(fonti) ? fonti[fonte].Nome : Carattere().Famiglia;
}

} // namespace

PittoreTela::PittoreTela(Tela& tela, const Inquadratura& inquadratura, ModoPenna modo)
    : m_tela(tela), m_pennaPrecedente(tela.Penna), m_origine(inquadratura.OrigineVista),
      m_ingrandimento(1 / inquadratura.ScalaVista), m_ultimaRiga(tela.Dimensioni().height() - 1)
{
    Schermo = dynamic_cast<TelaImmagine*>(&tela) != nullptr;
    const double scala = inquadratura.ScalaVista;
    const Punto2D diagonale = Punto2D{tela.Dimensioni().width(), tela.Dimensioni().height()} * scala;
    Inquadrato = {Rettangolo{m_origine, m_origine + diagonale}.Allargato(MargineRitaglio * scala), scala};
    m_tela.Penna.Modo = modo;
}

PittoreTela::~PittoreTela()
{
    m_tela.Penna = m_pennaPrecedente;
}

void PittoreTela::PrendiPenna(StilePenna stile)
{
    m_tela.Penna.Tinta = Tinta;
    m_tela.Penna.Stile = stile;
}

void PittoreTela::Linea(Punto2D da, Punto2D a)
{
    const Rettangolo& finestra = Inquadrato->Finestra;
    if (da == a)
        Puntino(da);
    else if (finestra.Contiene(da) && finestra.Contiene(a))
        LineaVisibile(da, a);
    else if (const auto parte = RitagliaSegmento({da, a}, finestra))
        LineaVisibile(parte->Inizio, parte->Fine);
}

void PittoreTela::LineaVisibile(Punto2D da, Punto2D a)
{
    const QPointF p = SullaTela(da);
    const QPointF q = SullaTela(a);
    // A line within one pixel would leave nothing. Only the plain pen makes up for that: the short chords of a curve
    // would fill the gaps of a dotted one, and undo one another with an inverting one.
    if (std::abs(q.x() - p.x()) <= 1 && std::abs(q.y() - p.y()) <= 1 && Schermo && Stile == StilePenna::Continuo &&
        m_tela.Penna.Modo == ModoPenna::Copia)
        return m_tela.Pixel(p, Tinta);
    PrendiPenna(Stile);
    m_tela.Linea(p, q);
}

void PittoreTela::Puntino(Punto2D punto)
{
    if (!Inquadrato->Finestra.Contiene(punto))
        return;
    const QPointF p = SullaTela(punto);
    if (m_tela.Penna.Modo == ModoPenna::Copia)
        return m_tela.Pixel(p, Tinta);
    const QPoint pixel(Arrotonda(p.x()), Arrotonda(p.y()));
    PrendiPenna(StilePenna::Continuo);
    m_tela.Linea(pixel, pixel + QPoint(1, 0));
}

void PittoreTela::Curva(const Ellisse& curva)
{
    // The canvas rounds the centre and the radius: fine for a circle, but an arc would miss what joins its ends.
    if (curva.Rapporto == 1 && curva.Fine - curva.Inizio >= AngoloGiro) {
        const double raggio = Lunghezza(curva.Asse);
        if (Inquadrato->Finestra.Contiene(Rettangolo{curva.Centro, curva.Centro}.Allargato(raggio))) {
            PrendiPenna(Stile);
            return m_tela.Ellisse(SullaTela(curva.Centro), raggio * m_ingrandimento, raggio * m_ingrandimento);
        }
    }
    DisegnaCorde(*this, curva);
}

void PittoreTela::Simbolo(Punto2D punto, int stile, double dimensione)
{
    DisegnaSimboloPunto(*this, punto, stile, dimensione);
}

void PittoreTela::Testo(const RigaTesto& riga)
{
    // No letter is much wider than the text is high.
    const double lunghezza = riga.Altezza * std::abs(riga.FattoreLarghezza) * static_cast<double>(riga.Testo.size());
    if (!Vede(Rettangolo{riga.Base, riga.Base}.Allargato(2 * (lunghezza + riga.Altezza))))
        return;
    m_tela.ColoreTesto = Tinta;
    // The family is taken once for each style: threads that paint bands would otherwise all count the copies of
    // one shared name, and wait on one another for it.
    if (!m_stileCarattere || *m_stileCarattere != riga.Stile) {
        m_carattere.Famiglia = FamigliaDi(riga.Stile);
        m_stileCarattere = riga.Stile;
    }
    m_carattere.Altezza = std::max(riga.Altezza * m_ingrandimento, TestoMinimo);
    m_carattere.FattoreLarghezza = riga.FattoreLarghezza;
    m_tela.Testo(SullaTela(riga.Base), riga.Testo, m_carattere, riga.Rotazione);
}

void PittoreTela::Riempi(std::span<const std::vector<Punto2D>> anelli)
{
    if (m_tela.Penna.Modo != ModoPenna::Copia) {
        for (const std::vector<Punto2D>& anello : anelli)
            for (std::size_t i = 0; i < anello.size(); ++i)
                Linea(anello[i], anello[(i + 1) % anello.size()]);
        return;
    }
    std::vector<QPolygonF> visibili;
    for (const std::vector<Punto2D>& anello : anelli) {
        Rettangolo ingombro;
        for (const Punto2D vertice : anello)
            ingombro.Includi(vertice);
        if (!Vede(ingombro))
            continue;
        QPolygonF& poligono = visibili.emplace_back(std::ssize(anello));
        std::ranges::transform(anello, poligono.begin(), [this](Punto2D vertice) { return SullaTela(vertice); });
    }
    if (!visibili.empty())
        m_tela.Riempi(visibili,
                      {.Tinta = Tinta,
                       .Stile = Stile == StilePenna::Punteggiato ? StilePennello::Diagonale : StilePennello::Pieno});
}

Inquadratura InquadraturaCentrata(const Rettangolo& finestra, QSizeF dimensioni, double margine)
{
    if (finestra.Vuoto())
        return {};
    const Punto2D campo{dimensioni.width() - 1, dimensioni.height() - 1};
    const double richiesta = std::max(finestra.Larghezza() / std::max(campo.X - 2 * margine, 1.0),
                                      finestra.Altezza() / std::max(campo.Y - 2 * margine, 1.0));
    const double scala = richiesta > 0 ? richiesta : Inquadratura().ScalaVista;
    return {scala, finestra.Centro() - campo * (scala / 2)};
}

} // namespace korvine
