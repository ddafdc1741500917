#include "platform/Pagine.h"

#include "platform/FontiSistema.h"

#include <QGlyphRun>
#include <QPaintEngine>
#include <QTextLayout>

#include <set>

namespace korvine {
namespace {

/// Paints marks, changing the painter only where it must: each change costs a PDF a new graphics state.
class Riproduttore {
public:
    Riproduttore(QPainter& pittore, const Pagine& pagine, double trattoMinimo)
        : m_pittore(pittore), m_trattoMinimo(trattoMinimo * CentesimiPerDecimo)
    {
        pittore.scale(1 / CentesimiPerDecimo, 1 / CentesimiPerDecimo);
        pittore.setBrush(Qt::NoBrush);
        m_foglio = pittore.transform();
        if (pittore.hasClipping())
            m_visibile = pittore.clipBoundingRect();
        std::ranges::transform(pagine.Fonti, std::back_inserter(m_fonti), FonteDiRiferimento);
    }

    void operator()(const SegnoTratto& tratto)
    {
        const double spessore = std::max(tratto.Spessore, m_trattoMinimo);
        if (!Vede(tratto.Percorso, spessore))
            return;
        Trasforma({});
        m_pittore.setPen(QPen(QColor(AQRgb(tratto.Tinta)), spessore,
                              tratto.Stile == StilePenna::Continuo ? Qt::SolidLine : Qt::DotLine, Qt::RoundCap,
                              Qt::RoundJoin));
        m_pittore.drawPath(Percorso(tratto.Percorso));
    }

    void operator()(const SegnoPieno& pieno)
    {
        if (!Vede(pieno.Percorso, 1))
            return;
        QColor colore(AQRgb(pieno.Riempimento.Tinta));
        colore.setAlpha(std::clamp(pieno.Riempimento.Alfa, 0, 255));
        const bool unito = pieno.Riempimento.Stile == StilePennello::Pieno;
        Trasforma({});
        m_pittore.fillPath(Percorso(pieno.Percorso), QBrush(colore, unito ? Qt::SolidPattern : Qt::BDiagPattern));
    }

    void operator()(const SegnoTesto& testo)
    {
        // Texts of one size and direction share a transform, and differ in where they start.
        const QTransform& posa = testo.Posa;
        const QTransform forma(posa.m11(), posa.m12(), posa.m21(), posa.m22(), 0, 0);
        const QPointF base = forma.inverted().map(QPointF(posa.dx(), posa.dy()));
        const bool ritagliato = !testo.Ritaglio.isNull();
        Trasforma(forma);
        m_pittore.setPen(QColor(AQRgb(testo.Tinta)));
        if (std::exchange(m_fonte, testo.Fonte) != testo.Fonte)
            m_pittore.setFont(m_fonti[testo.Fonte]);
        if (ritagliato) {
            m_pittore.save();
            QPainterPath ritaglio;
            ritaglio.addRect(testo.Ritaglio);
            m_pittore.setClipPath(forma.inverted().map(ritaglio), Qt::IntersectClip);
        }
        if (FuoriMisura()) {
            QPainterPath contorno;
            contorno.addText(base, m_fonti[testo.Fonte], testo.Testo);
            m_pittore.fillPath(contorno, m_pittore.pen().color());
        } else {
            m_pittore.drawText(base, testo.Testo);
        }
        if (ritagliato)
            m_pittore.restore();
    }

    void operator()(const SegnoFigura& figura)
    {
        Trasforma(figura.Posa);
        m_pittore.setRenderHint(QPainter::SmoothPixmapTransform, figura.Levigata);
        m_pittore.drawImage(QRectF(figura.Figura.rect()), figura.Figura);
    }

private:
    /// A text far larger than any screen or sheet: the raster engine keeps a picture of each glyph at its full size
    /// for some fonts (colour and bitmap ones), however little of it the page shows, so it goes as its outline.
    bool FuoriMisura() const
    {
        constexpr double GlifoMassimo = 1024; // pixels
        const QTransform posa = m_pittore.combinedTransform();
        const double lato = std::hypot(posa.m11(), posa.m12(), std::hypot(posa.m21(), posa.m22()));
        return m_pittore.paintEngine()->type() == QPaintEngine::Raster && lato * CorpoDiRiferimento > GlifoMassimo;
    }

    bool Vede(const Tracciato& tracciato, double margine) const
    {
        if (!m_visibile)
            return true;
        QRect ingombro;
        for (const NodoTracciato& nodo : tracciato)
            ingombro |= QRect(nodo.Punto, nodo.Punto);
        return m_visibile->intersects(QRectF(ingombro) + (QMarginsF() + margine));
    }

    /// Valid until the next call.
    const QPainterPath& Percorso(const Tracciato& nodi)
    {
        m_percorso.clear();
        for (std::size_t i = 0; i < nodi.size(); ++i) {
            if (nodi[i].Tipo == QPainterPath::MoveToElement)
                m_percorso.moveTo(nodi[i].Punto);
            else if (nodi[i].Tipo == QPainterPath::LineToElement)
                m_percorso.lineTo(nodi[i].Punto);
            else if (nodi[i].Tipo == QPainterPath::CurveToElement && i + 2 < nodi.size())
                m_percorso.cubicTo(nodi[i].Punto, nodi[i + 1].Punto, nodi[i + 2].Punto);
        }
        return m_percorso;
    }

    void Trasforma(const QTransform& posa)
    {
        if (std::exchange(m_posa, posa) != posa)
            m_pittore.setTransform(posa * m_foglio);
    }

    QPainter& m_pittore;
    double m_trattoMinimo;
    QTransform m_foglio;
    QTransform m_posa;
    QPainterPath m_percorso;
    std::optional<QRectF> m_visibile;
    std::vector<QFont> m_fonti;
    int m_fonte = -1;
};

} // namespace

QString LettereSenzaGlifo(const Pagine& pagine)
{
    QString mancanti;
    std::set<std::pair<int, char32_t>> viste;
    for (const Pagina& pagina : pagine.Elenco)
        for (const Segno& segno : pagina) {
            const auto* testo = std::get_if<SegnoTesto>(&segno);
            // The fonts of every host hold ASCII: only the other letters are looked for, and the controls, which a
            // text read from another program's file may hold and which no font draws.
            const auto stampabile = [](char32_t c) { return c >= 0x20 && c < 0x7F; };
            if (!testo || std::ranges::all_of(testo->Testo, [&](QChar c) { return stampabile(c.unicode()); }))
                continue;
            for (const char32_t lettera : testo->Testo.toUcs4()) {
                const QChar::Category categoria = QChar::category(lettera);
                if (stampabile(lettera) || QChar::isSpace(lettera) || categoria == QChar::Other_Format ||
                    categoria == QChar::Mark_NonSpacing || !viste.emplace(testo->Fonte, lettera).second)
                    continue;
                QTextLayout impaginazione(QString::fromUcs4(&lettera, 1),
                                          FonteDiRiferimento(pagine.Fonti.at(std::size_t(testo->Fonte))));
                impaginazione.beginLayout();
                impaginazione.createLine();
                impaginazione.endLayout();
                const QList<QGlyphRun> giri = impaginazione.glyphRuns();
                if (giri.isEmpty() ||
                    std::ranges::any_of(giri, [](const QGlyphRun& giro) { return giro.glyphIndexes().contains(0); }))
                    if (!mancanti.contains(QString::fromUcs4(&lettera, 1)))
                        mancanti += QString::fromUcs4(&lettera, 1);
            }
        }
    return mancanti;
}

QFont FonteDiRiferimento(const FontePagina& fonte)
{
    QFont risultato = FonteDaNome(fonte.Nome);
    risultato.setPixelSize(CorpoDiRiferimento);
    risultato.setBold(fonte.Grassetto);
    risultato.setItalic(fonte.Corsivo);
    risultato.setUnderline(fonte.Sottolineato);
    risultato.setStrikeOut(fonte.Barrato);
    risultato.setHintingPreference(QFont::PreferNoHinting);
    // Shaped as on the screen: without shaping, the text engine leaves Arabic letters apart in their isolated forms.
    // The PDF still writes a plain Latin text one glyph a letter, so that each can be found and copied.
    risultato.setStyleStrategy(QFont::NoSubpixelAntialias);
    risultato.setKerning(false);
    return risultato;
}

void RiproduciPagina(QPainter& pittore, const Pagine& pagine, int pagina, double trattoMinimo)
{
    pittore.save();
    // A painter on a window takes the window's direction, and would set a Hebrew line that ends in Latin letters as
    // a left-to-right one: each line finds its own from its first letter, as on the drawing and in the PDF.
    pittore.setLayoutDirection(Qt::LayoutDirectionAuto);
    Riproduttore riproduttore(pittore, pagine, trattoMinimo);
    for (const Segno& segno : pagine.Elenco[pagina])
        std::visit(riproduttore, segno);
    pittore.restore();
}

} // namespace korvine
