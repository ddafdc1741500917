// The canvas of everything that is printed: it records pages.
#pragma once

#include "platform/LottiTratti.h"

#include <QFontMetricsF>
#include <QHash>
#include <QRawFont>

#include <array>
#include <optional>

namespace korvine {

/// Tenths of a millimetre in one unit of a canvas, across and down.
inline constexpr QSizeF InDecimi{1, 1};
inline constexpr QSizeF InMillimetri{10, 10};

/// Positions count from the corner of the paper and are not rounded. `Penna.Spessore` is in 1/300 inch whatever the
/// unit, and the pen always copies. A picture is blended with white paper, and covers what lies under it.
class TelaPagine final : public Tela {
public:
    /// When set, holds over the `Levigata` of each picture.
    std::optional<bool> FigureLevigate;

    /// Starts with one empty page.
    explicit TelaPagine(const Foglio& foglio, QSizeF unita = InDecimi);

    void NuovaPagina();
    /// From 1.
    int PaginaCorrente() const { return static_cast<int>(m_pagine.Elenco.size()); }
    /// Hands over what was recorded; the canvas is then spent.
    Pagine Concludi(const QString& titolo);

    /// One line of real text in `ColoreTesto`, from the start of its baseline, cut to `ritaglio` unless that is null.
    void Scrivi(QPointF base, const QString& testo, const FontePagina& fonte, const QRectF& ritaglio = {});
    MisureTesto Misura(const QString& testo, const FontePagina& fonte);
    void RiquadroArrotondato(const QRectF& riquadro, double raggio);
    /// Stretches a picture into a rectangle.
    void FiguraIn(const QImage& figura, const QRectF& riquadro);

    QSizeF Dimensioni() const override;
    void Linea(QPointF da, QPointF a) override;
    /// A dot as wide as the pen.
    void Pixel(QPointF punto, Colore colore) override;
    void Riquadro(QPointF angolo, QPointF opposto) override;
    void Arco(QPointF centro, double raggioX, double raggioY, double inizio, double fine) override;
    void Riempi(std::span<const QPolygonF> anelli, const Pennello& pennello) override;
    void Testo(QPointF base, const QString& testo, const Carattere& carattere, double rotazione) override;
    MisureTesto MisuraTesto(const QString& testo, const Carattere& carattere) override;
    void Figura(const QImage& figura, const QTransform& posa, const OpzioniImmagine& opzioni) override;

private:
    /// The path that takes a stroke of this colour, with the present pen, within that box.
    Tracciato& Percorso(Colore tinta, const QRectF& ingombro);
    void Segmento(QPointF da, QPointF a, Colore tinta);
    void Contorno(const QPainterPath& figura);
    int IndiceFonte(const FontePagina& fonte);
    /// In the reference size.
    QRectF IngombroTesto(const QString& testo, int fonte) const;
    void RegistraTesto(SegnoTesto segno);

    Pagine m_pagine;
    QTransform m_sulFoglio;
    QRectF m_limiti; ///< The sheet and a margin, where figures are cut.
    LottiTratti m_lotti;
    std::vector<QFontMetricsF> m_metriche; ///< Of `m_pagine.Fonti`.
    /// The advance of each printable ASCII letter in each font, or none where the font cannot be read raw: the font
    /// loads a glyph afresh each time that it is asked, and a report's numbers are all different texts.
    std::vector<std::optional<std::array<double, 95>>> m_avanziAscii;
    /// The advances already measured with each font: a report measures a cell before it writes it, and repeats
    /// many of its words.
    mutable std::vector<QHash<QString, double>> m_avanzi;
};

} // namespace korvine
