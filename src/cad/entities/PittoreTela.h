// Draws the world on a canvas: the drawing view, a preview or a page.
#pragma once

#include "cad/entities/Pittore.h"

namespace korvine {

/// Cheap to make, and meant to live for one drawing pass. Figures are cut in world coordinates, so that any zoom is
/// exact. The width of the pen is the canvas's; the canvas gets its pen back at the end.
class PittoreTela final : public Pittore {
public:
    /// For a canvas that shows what the drawing view shows.
    explicit PittoreTela(Tela& tela) : PittoreTela(tela, Vista) {}
    /// The origin of `inquadratura` goes to the bottom-left unit of the canvas.
    PittoreTela(Tela& tela, const Inquadratura& inquadratura, ModoPenna modo = ModoPenna::Copia);
    PittoreTela(const PittoreTela&) = delete;
    ~PittoreTela() override;

    QPointF SullaTela(Punto2D punto) const
    {
        return {(punto.X - m_origine.X) * m_ingrandimento, m_ultimaRiga - (punto.Y - m_origine.Y) * m_ingrandimento};
    }

    void Linea(Punto2D da, Punto2D a) override;
    void Puntino(Punto2D punto) override;
    void Curva(const Ellisse& curva) override;
    void Simbolo(Punto2D punto, int stile, double dimensione) override;
    void Testo(const RigaTesto& riga) override;
    void Riempi(std::span<const std::vector<Punto2D>> anelli) override;

private:
    void PrendiPenna(StilePenna stile);
    void LineaVisibile(Punto2D da, Punto2D a);

    Tela& m_tela;
    StatoPenna m_pennaPrecedente;
    Punto2D m_origine;
    double m_ingrandimento;
    double m_ultimaRiga;
    /// The font of the last text, and the style it is of. The styles do not change while a picture is painted.
    Carattere m_carattere;
    std::optional<int> m_stileCarattere;
};

/// The inverting pen of rubber bands, over the canvas that `PassiComando::Elastico` is given. Fills show as outlines.
/// `Elastico(tela)->Linea(da, a)`, `DisegnaCerchio(Elastico(tela), cerchio)`, `DisegnaEntita(Elastico(tela), entita)`.
class Elastico {
public:
    explicit Elastico(Tela& tela) : m_pittore(tela, Vista, ModoPenna::Inverti) {}

    operator Pittore&() { return m_pittore; }
    Pittore* operator->() { return &m_pittore; }

private:
    PittoreTela m_pittore;
};

/// Centres `finestra` in a canvas of that size, as large as `margine` units on each side allow.
Inquadratura InquadraturaCentrata(const Rettangolo& finestra, QSizeF dimensioni, double margine = 0);

} // namespace korvine
