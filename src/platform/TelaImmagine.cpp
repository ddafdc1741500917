#include "platform/TelaImmagine.h"

#include "platform/FontiSistema.h"
#include "platform/Memoria.h"
#include "platform/Numeri.h"
#include "platform/Ritaglio.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainterPath>
#include <QTextLayout>
#include <QVarLengthArray>

namespace korvine {
namespace {

/// Larger texts are this size magnified, so that zooming does not make a font for every height.
constexpr int CorpoMassimo = 256;
/// A text whose letters are lower or narrower than this many device pixels leaves no trace.
constexpr double TestoInvisibile = 0.01;
constexpr std::size_t FontiRicordate = 512;
/// How many shaped texts of one font are kept before they are forgotten.
constexpr qsizetype FormeRicordate = 2048;
/// The largest size whose glyphs are stamped: larger texts are few, and their glyphs would take room.
constexpr int CorpoTimbrato = 24;
/// Texts and pictures that reach further than this many device pixels are beyond QPainter's arithmetic.
constexpr double PortataPittore = 1e9;

/// The closed outlines of a path, each a path of its own.
std::vector<QPainterPath> Contorni(const QPainterPath& percorso)
{
    std::vector<QPainterPath> contorni;
    for (int i = 0; i < percorso.elementCount(); ++i) {
        const QPainterPath::Element elemento = percorso.elementAt(i);
        if (elemento.isMoveTo() || contorni.empty())
            contorni.emplace_back().moveTo(elemento);
        else if (elemento.isLineTo())
            contorni.back().lineTo(elemento);
        else if (elemento.isCurveTo() && i + 2 < percorso.elementCount()) {
            contorni.back().cubicTo(elemento, percorso.elementAt(i + 1), percorso.elementAt(i + 2));
            i += 2;
        }
    }
    return contorni;
}

/// Figures and the signs of numbers: the names and heights of points, which a plan shows by the hundred thousand.
constexpr QStringView CaratteriCifre = u"0123456789 +-.,";

bool SoloCifre(const QString& testo)
{
    return std::ranges::all_of(testo, [](QChar c) {
        return (c >= u'0' && c <= u'9') || c == u' ' || c == u'+' || c == u'-' || c == u'.' || c == u',';
    });
}

/// The place of a character of `CaratteriCifre` in it.
int PostoCifra(QChar c)
{
    switch (c.unicode()) {
    case u' ': return 10;
    case u'+': return 11;
    case u'-': return 12;
    case u'.': return 13;
    case u',': return 14;
    default: return c.unicode() - u'0';
    }
}

/// Printable ASCII, which runs left to right and holds no tab.
bool Semplice(const QString& testo)
{
    return std::ranges::all_of(testo, [](QChar c) { return c >= u' ' && c <= u'~'; });
}

} // namespace

TelaImmagine::TelaImmagine(QSize dimensioni, double scala)
{
    Ridimensiona(dimensioni, scala);
}

void TelaImmagine::Ridimensiona(QSize dimensioni, double scala)
{
    if (m_pittore.isActive())
        m_pittore.end();
    m_dimensioni = dimensioni.expandedTo({1, 1});
    m_scala = scala > 0 && std::isfinite(scala) ? scala : 1;
    m_immagine = QImage((m_dimensioni * m_scala).expandedTo({1, 1}), QImage::Format_RGB32);
    m_immagine.setDevicePixelRatio(m_scala);
    m_area = m_immagine.rect();
    m_righe = m_area;
    m_pixel = reinterpret_cast<QRgb*>(m_immagine.bits());
    PreferisciPagineGrandi(m_pixel, m_immagine.sizeInBytes());
    m_pittore.begin(&m_immagine);
    Cancella(Nero);
}

void TelaImmagine::Cancella(Colore sfondo)
{
    m_immagine.fill(AQRgb(sfondo));
}

void TelaImmagine::CopiaDa(const TelaImmagine& origine, const QRect& parte)
{
    assert(origine.m_area == m_area);
    const QRect zona = QTransform::fromScale(m_scala, m_scala).mapRect(QRectF(parte)).toAlignedRect() & m_area;
    for (int y = zona.top(); y <= zona.bottom(); ++y) {
        const qsizetype inizio = qsizetype{y} * m_area.width() + zona.left();
        std::copy_n(origine.m_pixel + inizio, zona.width(), m_pixel + inizio);
    }
}

void TelaImmagine::Fascia(TelaImmagine& intera, int prima, int fine)
{
    if (m_pixel != intera.m_pixel || m_area != intera.m_area || m_scala != intera.m_scala) {
        if (m_pittore.isActive())
            m_pittore.end();
        m_dimensioni = intera.m_dimensioni;
        m_scala = intera.m_scala;
        m_area = intera.m_area;
        m_pixel = intera.m_pixel;
        // The same pixels under a picture of their own: a device takes only one painter at a time.
        m_immagine = QImage(reinterpret_cast<uchar*>(m_pixel), m_area.width(), m_area.height(),
                            qsizetype{m_area.width()} * sizeof(QRgb), QImage::Format_RGB32);
        m_immagine.setDevicePixelRatio(m_scala);
        m_pittore.begin(&m_immagine);
    }
    Penna = intera.Penna;
    ColoreTesto = intera.ColoreTesto;
    m_righe = QRect(0, prima, m_area.width(), fine - prima) & m_area;
    Trasforma({});
    m_pittore.setClipRect(m_righe);
}

Colore TelaImmagine::LeggiPixel(int x, int y) const
{
    const QPoint punto = SulDispositivo(QPoint(x, y));
    return m_area.contains(punto) ? DaQRgb(m_immagine.pixel(punto)) : Nero;
}

void TelaImmagine::Trasforma(const QTransform& trasformazione)
{
    // Setting the same transform again would still make the painter set up its pen and its clip again.
    const QTransform nuova =
        m_scala == 1 ? trasformazione : trasformazione * QTransform::fromScale(1 / m_scala, 1 / m_scala);
    if (m_pittore.transform() != nuova)
        m_pittore.setTransform(nuova);
}

void TelaImmagine::Riempi(std::span<const QPolygonF> anelli, const Pennello& pennello)
{
    const QRectF limiti = QRectF({0, 0}, m_dimensioni).adjusted(-2, -2, 2, 2);
    QPainterPath sagoma;
    for (const QPolygonF& anello : anelli) {
        QPolygonF visibile = RitagliaAnello(anello, limiti);
        for (QPointF& vertice : visibile)
            vertice = SulDispositivo(vertice);
        sagoma.addPolygon(visibile);
        sagoma.closeSubpath();
    }
    QColor colore(AQRgb(pennello.Tinta));
    colore.setAlpha(std::clamp(pennello.Alfa, 0, 255));
    Trasforma({});
    m_pittore.fillPath(sagoma,
                       QBrush(colore, pennello.Stile == StilePennello::Pieno ? Qt::SolidPattern : Qt::BDiagPattern));
}

TelaImmagine::FonteSchermo& TelaImmagine::Fonte(const Carattere& carattere, int corpo)
{
    // Labels come one after another in the same font. Comparing names, unlike copying them into a key, writes
    // nothing that the threads of other bands read.
    if (m_ultimaFonte && std::get<0>(m_ultimaFonte->first) == corpo &&
        std::get<1>(m_ultimaFonte->first) == carattere.Grassetto &&
        std::get<2>(m_ultimaFonte->first) == carattere.Famiglia)
        return m_ultimaFonte->second;
    const std::tuple chiave(corpo, carattere.Grassetto, carattere.Famiglia);
    if (const auto nota = m_fonti.find(chiave); nota != m_fonti.end()) {
        m_ultimaFonte = &*nota;
        return nota->second;
    }
    if (m_fonti.size() >= FontiRicordate) {
        m_ultimaFonte = nullptr;
        m_fonti.clear();
    }
    QFont fonte = FonteDaNome(carattere.Famiglia);
    fonte.setPixelSize(corpo);
    fonte.setBold(carattere.Grassetto);
    // Unhinted, a text keeps its proportions at every zoom.
    fonte.setHintingPreference(QFont::PreferNoHinting);
    fonte.setStyleStrategy(QFont::NoSubpixelAntialias);
    fonte.setKerning(false);
    FonteSchermo nuova{fonte, QRawFont::fromFont(fonte)};
    if (corpo <= CorpoTimbrato && nuova.Grezza.isValid())
        nuova.Timbri = std::make_shared<TimbriGlifi>(nuova.Grezza);
    m_ultimaFonte = &*m_fonti.emplace(chiave, std::move(nuova)).first;
    return m_ultimaFonte->second;
}

void TelaImmagine::Testo(QPointF base, const QString& testo, const Carattere& carattere, double rotazione)
{
    const double altezza = carattere.Altezza * m_scala;
    const double larghezza = altezza * carattere.FattoreLarghezza;
    const double raggio = 2 * (altezza + std::abs(larghezza) * static_cast<double>(testo.size()));
    if (!(std::min(altezza, std::abs(larghezza)) > TestoInvisibile && raggio < PortataPittore) ||
        !std::isfinite(rotazione) || !PuntoFinito(base))
        return;
    if (!QRectF(m_area).adjusted(-raggio, -raggio, raggio, raggio).contains(base * m_scala))
        return;

    const int corpo = std::clamp(Arrotonda(altezza), 1, CorpoMassimo);
    const double ingrandimento = std::max(altezza / CorpoMassimo, 1.0);
    const QPoint origine = SulDispositivo(base);
    QTransform posa = QTransform::fromTranslate(origine.x(), origine.y());
    // Most texts are neither turned nor stretched, and setting up a transform costs more than the rest of a label.
    const bool diritto = rotazione == 0 && carattere.FattoreLarghezza == 1 && ingrandimento == 1;
    if (!diritto)
        posa.rotateRadians(-rotazione).scale(ingrandimento * carattere.FattoreLarghezza, ingrandimento);
    FonteSchermo& fonte = Fonte(carattere, corpo);
    if (std::max(altezza, corpo * std::abs(carattere.FattoreLarghezza)) > CorpoMassimo) {
        TestoGrande(testo, fonte.Fonte, posa);
        return;
    }
    // A text that is only moved starts from its place under the painter's plain transform: a new transform for each
    // text would make the painter set up its pen again each time. On a scaled device the two might round apart.
    const bool spostato = (diritto || posa.type() <= QTransform::TxTranslate) && m_scala == 1;
    Trasforma(spostato ? QTransform() : posa);
    const QPointF inizio = spostato ? QPointF(origine) : QPointF();
    if (fonte.Grezza.isValid() && SoloCifre(testo))
        return Cifre(inizio, testo, fonte);
    if (Semplice(testo) && TestoRipetuto(inizio, testo, fonte))
        return;
    m_pittore.setPen(QColor(AQRgb(ColoreTesto)));
    if (m_pittore.font() != fonte.Fonte)
        m_pittore.setFont(fonte.Fonte);
    m_pittore.drawText(inizio, testo);
}

void TelaImmagine::Cifre(QPointF inizio, const QString& testo, FonteSchermo& fonte)
{
    // A plan draws them by the hundred thousand: the font is asked once for its fifteen glyphs, which take no
    // kerning, and the runs are laid out in place.
    if (!fonte.GlifiCifre) {
        const QList<quint32> indici = fonte.Grezza.glyphIndexesForString(CaratteriCifre.toString());
        const QList<QPointF> avanzi = fonte.Grezza.advancesForGlyphIndexes(indici);
        if (indici.size() != CaratteriCifre.size() || avanzi.size() != CaratteriCifre.size())
            return;
        auto& glifi = fonte.GlifiCifre.emplace();
        for (int i = 0; i < std::ssize(glifi); ++i)
            glifi[i] = {indici[i], avanzi[i]};
    }
    QVarLengthArray<quint32, 64> indici(testo.size());
    QVarLengthArray<QPointF, 64> posizioni(testo.size());
    QPointF posto;
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const auto& [glifo, avanzo] = (*fonte.GlifiCifre)[PostoCifra(testo[i])];
        indici[i] = glifo;
        posizioni[i] = posto;
        posto += avanzo;
    }
    Giro(inizio, indici, posizioni, fonte, nullptr);
}

void TelaImmagine::Giro(QPointF inizio, std::span<const quint32> glifi, std::span<const QPointF> posizioni,
                        FonteSchermo& fonte, const QGlyphRun* giro)
{
    static const QPainter::RenderHints Iniziali = [] {
        QImage immagine(1, 1, QImage::Format_RGB32);
        return QPainter(&immagine).renderHints();
    }();
    // The painter clips to nothing but the rows of a band, which the stamps keep to as well.
    const bool libero = fonte.Timbri && m_scala == 1 &&
                        (!giro || (giro->flags() == QGlyphRun::GlyphRunFlags() && giro->rawFont() == fonte.Grezza)) &&
                        m_pittore.transform().isIdentity() && m_pittore.opacity() == 1 &&
                        m_pittore.compositionMode() == QPainter::CompositionMode_SourceOver &&
                        m_pittore.renderHints() == Iniziali;
    const QPoint origine = inizio.toPoint();
    const QRgb colore = AQRgb(ColoreTesto);
    if (libero && QPointF(origine) == inizio &&
        fonte.Timbri->Stampa(m_immagine, m_righe, origine, glifi, posizioni, colore))
        return;
    m_pittore.setPen(QColor(colore));
    if (giro)
        return m_pittore.drawGlyphRun(inizio, *giro);
    QGlyphRun semplice;
    semplice.setRawFont(fonte.Grezza);
    semplice.setRawData(glifi.data(), posizioni.data(), static_cast<int>(glifi.size()));
    m_pittore.drawGlyphRun(inizio, semplice);
}

bool TelaImmagine::TestoRipetuto(QPointF inizio, const QString& testo, FonteSchermo& fonte)
{
    auto forma = fonte.Forme.constFind(testo);
    if (forma == fonte.Forme.cend()) {
        // Shaping a text to keep costs more than drawing it: a text seen once is left to the painter.
        if (!fonte.Viste.contains(testo)) {
            if (fonte.Viste.size() >= FormeRicordate)
                fonte.Viste.clear();
            fonte.Viste.insert(testo);
            return false;
        }
        if (fonte.Forme.size() >= FormeRicordate)
            fonte.Forme.clear();
        QTextLayout impaginato(testo, fonte.Fonte);
        QTextOption opzioni;
        opzioni.setWrapMode(QTextOption::NoWrap);
        impaginato.setTextOption(opzioni);
        impaginato.beginLayout();
        const QTextLine riga = impaginato.createLine();
        impaginato.endLayout();
        QList<QGlyphRun> giri = impaginato.glyphRuns();
        // From the top of the line to its baseline, where a text starts.
        for (QGlyphRun& giro : giri) {
            QList<QPointF> posizioni = giro.positions();
            for (QPointF& posizione : posizioni)
                posizione.ry() -= riga.ascent();
            giro.setPositions(posizioni);
        }
        forma = fonte.Forme.insert(testo, giri);
    }
    for (const QGlyphRun& giro : *forma) {
        const QList<quint32> glifi = giro.glyphIndexes();
        const QList<QPointF> posizioni = giro.positions();
        Giro(inizio, glifi, posizioni, fonte, &giro);
    }
    return true;
}

void TelaImmagine::TestoGrande(const QString& testo, const QFont& fonte, const QTransform& posa)
{
    QPainterPath lettere;
    lettere.addText(QPointF(), fonte, testo);
    QPainterPath visibile;
    visibile.setFillRule(Qt::WindingFill);
    // Magnified, every curve becomes hundreds of points: only the outlines whose control points reach the rows that
    // this canvas writes are flattened, or a long text of which the view shows a letter would take seconds. An outline
    // that reaches none of those rows adds nothing to them.
    for (const QPainterPath& contorno : Contorni(lettere))
        if (posa.mapRect(contorno.controlPointRect()).intersects(QRectF(m_righe)))
            for (const QPolygonF& anello : contorno.toSubpathPolygons(posa))
                visibile.addPolygon(RitagliaAnello(anello, m_area));
    Trasforma({});
    m_pittore.setRenderHint(QPainter::Antialiasing);
    m_pittore.fillPath(visibile, QColor(AQRgb(ColoreTesto)));
    m_pittore.setRenderHint(QPainter::Antialiasing, false);
}

MisureTesto TelaImmagine::MisuraTesto(const QString& testo, const Carattere& carattere)
{
    const QFontMetricsF misure(Fonte(carattere, CorpoMassimo).Fonte);
    const double scala = carattere.Altezza / CorpoMassimo;
    return {.Larghezza = misure.horizontalAdvance(testo) * scala * carattere.FattoreLarghezza,
            .Ascesa = misure.ascent() * scala,
            .Discesa = misure.descent() * scala};
}

void TelaImmagine::Figura(const QImage& figura, const QTransform& posa, const OpzioniImmagine& opzioni)
{
    const QTransform sulDispositivo = posa * QTransform::fromScale(m_scala, m_scala);
    const QPolygonF impronta = sulDispositivo.map(QPolygonF(QRectF(figura.rect())));
    if (!std::ranges::all_of(impronta, [](QPointF angolo) { return angolo.manhattanLength() < PortataPittore; }))
        return;
    m_pittore.save();
    Trasforma(sulDispositivo);
    m_pittore.setOpacity(opzioni.Opacita);
    m_pittore.setCompositionMode(opzioni.Fusione);
    m_pittore.setRenderHint(QPainter::SmoothPixmapTransform, opzioni.Levigata);
    m_pittore.drawImage(QRectF(figura.rect()), figura);
    m_pittore.restore();
}

} // namespace korvine
