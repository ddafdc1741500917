/*
 * Turns a rich text document into recorded pages: a copy of it is laid out for a sheet of 1200
 * dots an inch and painted with a QPainter whose device and engine pass text, lines, fills and
 * images to a TelaPagine. The painter reports its state through updateState, which keeps it for
 * the draw calls that follow. ImpaginaDocumento prepares the copy, paints one horizontal band of
 * it per page, and has the canvas conclude the pages. The canvas must outlive the sheet, and the
 * sheet the copy, since the engine refers to the one and the layout to the other.
 */
#include "platform/PagineDocumento.h"

#include "platform/TelaPagine.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintEngine>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>

#include <memory>

namespace korvine {
namespace {

/// The pages are laid out at a printer's resolution, so that the lines break where the printer would break them.
constexpr int PuntiPerPollice = 1200;

/// Records what the document paints on the canvas of the pages, in the device's pixels.
class MotorePagine final : public QPaintEngine {
public:
    explicit MotorePagine(TelaPagine& tela) : QPaintEngine(AllFeatures), m_tela(tela) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    void updateState(const QPaintEngineState& stato) override
    {
        if (stato.state() & DirtyTransform)
            m_posa = stato.transform();
        // The clip is kept as its bounding box in device pixels, worked out with the painter's own
        // transform, so it does not depend on m_posa. A null rectangle stands for no clipping.
        if (stato.state() & (DirtyClipPath | DirtyClipRegion | DirtyClipEnabled)) {
            m_ritaglio = {};
            if (painter()->hasClipping())
                m_ritaglio = painter()->combinedTransform().mapRect(painter()->clipBoundingRect());
        }
        if (stato.state() & DirtyPen)
            m_penna = stato.pen();
        if (stato.state() & DirtyBrush)
            m_pennello = stato.brush();
    }

    void drawTextItem(const QPointF& punto, const QTextItem& pezzo) override
    {
        const QFont fonte = pezzo.font();
        QString testo = pezzo.text();
        // A piece that Qt sets right to left may hold no letter that says so, such as brackets within Hebrew.
        if (pezzo.renderFlags() & QTextItem::RightToLeft && std::ranges::none_of(testo, [](QChar c) {
                return c.direction() == QChar::DirR || c.direction() == QChar::DirAL;
            }))
            testo.prepend(QChar(0x200F));
        // A font set in pixels has no point size (Qt gives -1), so its size follows from the
        // sheet: 50 pixels are 50 * 72 / 1200 = 3 points.
        const double punti = fonte.pointSizeF() > 0 ? fonte.pointSizeF() : fonte.pixelSize() * 72.0 / PuntiPerPollice;
        m_tela.ColoreTesto = DaQRgb(m_penna.color().rgb());
        m_tela.Scrivi(m_posa.map(punto), testo,
                      // The family that the document was laid out in: an alias such as "Sans Serif" could lead
                      // the pages to another.
                      {.Nome = QFontInfo(fonte).family(),
                       .Punti = punti * std::abs(m_posa.m22()),
                       .Grassetto = fonte.weight() >= QFont::DemiBold,
                       .Corsivo = fonte.italic()},
                      m_ritaglio);
    }

    void drawPath(const QPainterPath& percorso) override
    {
        if (m_pennello.style() != Qt::NoBrush) {
            // Subpaths that overlap come back joined in one polygon, which keeps a hole together
            // with its outline.
            const QList<QPolygonF> anelli = percorso.toFillPolygons(m_posa);
            const QColor colore = m_pennello.color();
            m_tela.Riempi({anelli.begin(), anelli.end()}, {.Tinta = DaQRgb(colore.rgb()), .Alfa = colore.alpha()});
        }
        if (m_penna.style() == Qt::NoPen)
            return;
        // Without scaling, a pen 8 pixels wide gets a thickness of 8 * 300 / 1200 = 2.
        m_tela.Penna = {.Tinta = DaQRgb(m_penna.color().rgb()),
                        .Stile = m_penna.style() == Qt::SolidLine ? StilePenna::Continuo : StilePenna::Punteggiato,
                        // In 1/300 inch.
                        .Spessore = m_penna.widthF() * std::abs(m_posa.m11()) * 300 / PuntiPerPollice};
        // Curves arrive flattened to points, and each pair of neighbours becomes one segment; a
        // subpath of a single point draws nothing.
        for (const QPolygonF& linea : percorso.toSubpathPolygons(m_posa))
            for (qsizetype i = 1; i < linea.size(); ++i)
                m_tela.Linea(linea[i - 1], linea[i]);
    }

    // Three points give a triangle of three sides, or two open sides for a polyline. An open line
    // must not be filled, yet drawPath fills whatever the brush allows, so the empty brush takes
    // its place for that call and is then swapped back.
    void drawPolygon(const QPointF* punti, int quanti, PolygonDrawMode modo) override
    {
        QPainterPath percorso;
        percorso.addPolygon(QPolygonF(QList<QPointF>(punti, punti + quanti)));
        if (modo != PolylineMode)
            percorso.closeSubpath();
        else
            std::swap(m_pennello, m_vuoto);
        drawPath(percorso);
        if (modo == PolylineMode)
            std::swap(m_pennello, m_vuoto);
    }

    void drawPixmap(const QRectF& riquadro, const QPixmap& figura, const QRectF& parte) override
    {
        drawImage(riquadro, figura.toImage(), parte, Qt::AutoColor);
    }

    void drawImage(const QRectF& riquadro, const QImage& figura, const QRectF& parte, Qt::ImageConversionFlags) override
    {
        // The source part is widened to whole pixels: one from 0.5 to 10.2 copies pixels 0 to 10.
        m_tela.FiguraIn(figura.copy(parte.toAlignedRect()), m_posa.mapRect(riquadro));
    }

private:
    TelaPagine& m_tela;
    QTransform m_posa;
    QRectF m_ritaglio;
    QPen m_penna;
    QBrush m_pennello;
    QBrush m_vuoto{Qt::NoBrush};
};

/// A sheet of pages at `PuntiPerPollice`, on which a painter records.
class FoglioPagine final : public QPaintDevice {
public:
    FoglioPagine(TelaPagine& tela, QSizeF pixel) : m_motore(tela), m_pixel(pixel) {}

    QPaintEngine* paintEngine() const override { return &m_motore; }

protected:
    // The layout and the painter size fonts by these values, so logical and physical resolution
    // must agree. A sheet 9917 pixels wide reports 9917 * 25.4 / 1200, rounded to 210 mm.
    int metric(PaintDeviceMetric misura) const override
    {
        switch (misura) {
        case PdmWidth: return qRound(m_pixel.width());
        case PdmHeight: return qRound(m_pixel.height());
        case PdmWidthMM: return qRound(m_pixel.width() * 25.4 / PuntiPerPollice);
        case PdmHeightMM: return qRound(m_pixel.height() * 25.4 / PuntiPerPollice);
        case PdmNumColors: return INT_MAX;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return PuntiPerPollice;
        case PdmDevicePixelRatio: return 1;
        // Qt divides this value by the same factor, so returning the bare factor means a ratio of
        // 1.
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    // Mutable because paintEngine() is const but must hand out an engine that can be changed.
    mutable MotorePagine m_motore;
    QSizeF m_pixel;
};

} // namespace

Pagine ImpaginaDocumento(const QTextDocument& documento, const QPageLayout& pagina, const QString& titolo)
{
    const QRectF intera = pagina.fullRectPixels(PuntiPerPollice);
    const QRectF stampabile = pagina.paintRectPixels(PuntiPerPollice);
    // The page size is in tenths of a millimetre, so 210 mm become 2100; the second argument is
    // what one sheet pixel measures on the canvas.
    TelaPagine tela({.Dimensioni = pagina.fullRect(QPageLayout::Millimeter).size() * 10},
                    QSizeF(DecimiPerPollice, DecimiPerPollice) / PuntiPerPollice);
    FoglioPagine foglio(tela, intera.size());

    // The fonts, margins, page size and paint device set below would otherwise change the caller's
    // document.
    const std::unique_ptr<QTextDocument> copia(documento.clone());
    // Set as the pages set every text (`FonteDiRiferimento`), so that each piece fills the room that its line gives
    // it: with kerning, Arabic letters draw closer together.
    QTextCharFormat comeLePagine;
    comeLePagine.setFontKerning(false);
    comeLePagine.setFontHintingPreference(QFont::PreferNoHinting);
    QTextCursor tutto(copia.get());
    tutto.select(QTextCursor::Document);
    // Merging changes these two properties alone; sizes, colours and families stay as they are.
    tutto.mergeCharFormat(comeLePagine);
    // The default font serves text whose format names none, and also the page numbers.
    QFont predefinita = copia->defaultFont();
    predefinita.setKerning(false);
    predefinita.setHintingPreference(QFont::PreferNoHinting);
    copia->setDefaultFont(predefinita);
    // Without the sheet as its device, the layout would measure fonts at another resolution than
    // the one they are painted at.
    copia->documentLayout()->setPaintDevice(&foglio);
    // The layout takes margins at the screen's 96 dots an inch, and scales them to the sheet.
    constexpr int Margine96 = int(2 / 2.54 * 96);
    QTextFrameFormat cornice = copia->rootFrame()->frameFormat();
    cornice.setMargin(Margine96);
    copia->rootFrame()->setFrameFormat(cornice);
    const QSizeF corpo = stampabile.size();
    copia->setPageSize(corpo);
    // The margin truncates to 75 dots of the screen, which are 75 * 1200 / 96 = 937.5 pixels here,
    // just under 2 cm.
    const double margine = Margine96 * PuntiPerPollice / 96.0;
    // The point where a page number ends on its baseline: flush with the right margin, and below
    // the text area by the font's ascent plus 5 points (about 83 pixels).
    const QPointF numero(corpo.width() - margine, corpo.height() - margine +
                                                      QFontMetricsF(copia->defaultFont(), &foglio).ascent() +
                                                      5.0 * PuntiPerPollice / 72);

    QPainter pittore(&foglio);
    for (int i = 0; i < copia->pageCount(); ++i) {
        if (i > 0)
            tela.NuovaPagina();
        // The layout stacks the pages in one tall column: with a body 12000 pixels high, the third
        // page covers 24000 to 36000.
        const QRectF vista(0, i * corpo.height(), corpo.width(), corpo.height());
        pittore.save();
        // Brings the top of the band to the corner of the printable area. The clip is set after
        // this, so it is given in the document's coordinates and hides the neighbouring pages.
        pittore.translate(stampabile.topLeft() - vista.topLeft());
        pittore.setClipRect(vista);
        QAbstractTextDocumentLayout::PaintContext contesto;
        contesto.clip = vista;
        // The palette of the application could have light text, which would not show on paper.
        contesto.palette.setColor(QPalette::Text, Qt::black);
        copia->documentLayout()->draw(&pittore, contesto);
        pittore.restore();
        // The number starts again from the printable corner, free of the band's offset and clip.
        pittore.save();
        pittore.translate(stampabile.topLeft());
        pittore.setFont(copia->defaultFont());
        const QString pagina = QString::number(i + 1);
        pittore.setPen(Qt::black);
        pittore.drawText(QPointF(numero.x() - pittore.fontMetrics().horizontalAdvance(pagina), numero.y()), pagina);
        pittore.restore();
    }
    pittore.end();
    return tela.Concludi(titolo);
}

} // namespace korvine
