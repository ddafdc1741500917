/*
 * Records what is drawn as marks on pages instead of painting it. Drawing calls are mapped by
 * `m_sulFoglio` to hundredths on the sheet, checked or cut against `m_limiti`, and handed to
 * `m_lotti`, which files them on the last page of `m_pagine`. Lines and outlines go through
 * `Percorso`, texts through `RegistraTesto`, while fills and pictures are added directly. Fonts
 * are measured once at a reference size and scaled by each caller. `Concludi` moves the pages out,
 * so it comes after all drawing.
 */
#include "platform/TelaPagine.h"

#include "platform/Ritaglio.h"

namespace korvine {
namespace {

constexpr double CentesimiPerPollice = DecimiPerPollice * CentesimiPerDecimo;
constexpr double CentesimiPerPunto = CentesimiPerPollice / 72;
// Pen widths count three-hundredths of an inch, so the 0.5 of a pen without width comes to a
// six-hundredth.
constexpr double CentesimiPerPenna = CentesimiPerPollice / 300;
/// What a pen of no width draws with.
constexpr double PennaSottile = 0.5;
/// How far beyond the sheet figures are cut: more than half of any pen.
constexpr double MargineFoglio = 1000;
/// Curves, texts and pictures that reach further than this are left out.
constexpr double Portata = 1e9;
/// How many advances of one font are kept before they are forgotten.
constexpr qsizetype AvanziRicordati = 4096;

// Points are rounded to whole hundredths here, so callers must first bring the figure within the
// range of an int. The type goes along with each point because a curve is spread over several
// elements.
void Accoda(Tracciato& tracciato, const QPainterPath& figura)
{
    for (int i = 0; i < figura.elementCount(); ++i) {
        const QPainterPath::Element elemento = figura.elementAt(i);
        tracciato.push_back({QPointF(elemento).toPoint(), elemento.type});
    }
}

// Also false for a box with a NaN or infinite corner, since the comparison then fails.
bool Raggiungibile(const QRectF& ingombro)
{
    return ingombro.topLeft().manhattanLength() < Portata && ingombro.bottomRight().manhattanLength() < Portata;
}

FontePagina FonteDi(const Carattere& carattere)
{
    return {.Nome = carattere.Famiglia, .Grassetto = carattere.Grassetto};
}

// The box has its origin on the baseline with y growing downwards: one from -8 to 2 gives an
// ascent of 8 and a descent of 2.
MisureTesto MisureDi(const QRectF& ingombro)
{
    return {.Larghezza = ingombro.width(), .Ascesa = -ingombro.top(), .Discesa = ingombro.bottom()};
}

QImage SuCartaBianca(const QImage& figura, const QRect& parte, const OpzioniImmagine& opzioni)
{
    QImage carta(parte.size(), QImage::Format_ARGB32_Premultiplied);
    carta.fill(Qt::white);
    QPainter pittore(&carta);
    pittore.setOpacity(opzioni.Opacita);
    pittore.setCompositionMode(opzioni.Fusione);
    pittore.drawImage(carta.rect(), figura, parte);
    // Some modes leave holes.
    pittore.setOpacity(1);
    // This mode paints beneath what is there: a pixel left a quarter opaque receives three
    // quarters of white.
    pittore.setCompositionMode(QPainter::CompositionMode_DestinationOver);
    pittore.fillRect(carta.rect(), Qt::white);
    pittore.end();
    // With every pixel opaque by now, premultiplied and plain colours are the same bits, so the
    // format can change without a conversion.
    carta.reinterpretAsFormat(QImage::Format_RGB32);
    return carta;
}

/// Printable ASCII, which runs left to right and holds no tab.
bool Semplice(const QString& testo)
{
    return std::ranges::all_of(testo, [](QChar c) { return c >= u' ' && c <= u'~'; });
}

/// A line or paragraph separator, which a value read from another program's file may hold: the text engine would
/// start a new line there, and the printed text, which is one line, would end at it. A tab it draws as nothing, which
/// runs the words on each side into one.
bool SeparaRighe(QChar c)
{
    return c == u'\u2028' || c == u'\u2029' || c == u'\u0085' || c == u'\t';
}

/// The text with a blank for each of those, so that it prints whole.
QString SuUnaRiga(const QString& testo)
{
    if (Semplice(testo) || std::ranges::none_of(testo, SeparaRighe))
        return testo;
    QString riga = testo;
    // One blank for one character keeps the length, and a second pass over the result changes
    // nothing; `RegistraTesto` relies on that, as `IngombroTesto` cleans the text again.
    std::ranges::replace_if(riga, SeparaRighe, QChar(u' '));
    return riga;
}

/// The advances of the printable ASCII letters in a font that is not shaped, each glyph's own: a simple text's is
/// theirs one after the other, which is what the text engine adds up after a much longer way round.
std::optional<std::array<double, 95>> AvanziAscii(const QRawFont& fonte)
{
    if (!fonte.isValid())
        return std::nullopt;
    QString lettere;
    for (char16_t c = u' '; c <= u'~'; ++c)
        lettere += QChar(c);
    const QList<quint32> glifi = fonte.glyphIndexesForString(lettere);
    const QList<QPointF> passi = fonte.advancesForGlyphIndexes(glifi);
    // Without one advance per letter the table could not be indexed by character; `IngombroTesto`
    // then falls back on the font metrics.
    if (passi.size() != lettere.size())
        return std::nullopt;
    std::array<double, 95> avanzi{};
    for (std::size_t i = 0; i < avanzi.size(); ++i)
        avanzi[i] = passi[qsizetype(i)].x();
    return avanzi;
}

} // namespace

TelaPagine::TelaPagine(const Foglio& foglio, QSizeF unita)
    : m_pagine{.Dimensioni = foglio.Dimensioni},
      m_sulFoglio(QTransform::fromScale(unita.width() * CentesimiPerDecimo, unita.height() * CentesimiPerDecimo)),
      m_limiti(QRectF({0, 0}, foglio.Dimensioni * CentesimiPerDecimo) + (QMarginsF() + MargineFoglio)),
      m_lotti(m_limiti)
{
    // The drawing methods take `Elenco.back()` unchecked, so a page has to exist from the start.
    NuovaPagina();
}

void TelaPagine::NuovaPagina()
{
    m_pagine.Elenco.emplace_back();
    m_lotti.Azzera();
}

Pagine TelaPagine::Concludi(const QString& titolo)
{
    m_pagine.Titolo = titolo;
    return std::move(m_pagine);
}

// Undoes the scale of the constructor: a sheet 2000 tenths wide with a `unita` of 2 is 1000 units
// wide.
QSizeF TelaPagine::Dimensioni() const
{
    const QSizeF centesimi = m_pagine.Dimensioni * CentesimiPerDecimo;
    return {centesimi.width() / m_sulFoglio.m11(), centesimi.height() / m_sulFoglio.m22()};
}

Tracciato& TelaPagine::Percorso(Colore tinta, const QRectF& ingombro)
{
    const double spessore = std::round(std::max(Penna.Spessore, PennaSottile) * CentesimiPerPenna);
    return m_lotti.Percorso(m_pagine.Elenco.back(), {{}, tinta, Penna.Stile, spessore}, ingombro);
}

// Rounding comes after cutting, so that the ends fit an int. A segment that starts where the path
// ends continues it without a new start, and adds nothing if it has no length either. Elsewhere a
// point at (500, 500) becomes a stroke to (501, 500).
void TelaPagine::Segmento(QPointF da, QPointF a, Colore tinta)
{
    da = m_sulFoglio.map(da);
    a = m_sulFoglio.map(a);
    if (!RitagliaLinea(da, a, m_limiti))
        return;
    const QPoint inizio = da.toPoint();
    const QPoint fine = a.toPoint();
    Tracciato& percorso = Percorso(tinta, QRectF(da, a).normalized());
    if (percorso.empty() || percorso.back().Punto != inizio)
        percorso.push_back({inizio});
    else if (fine == inizio)
        return;
    // QPainter drops a line without length.
    percorso.push_back({fine == inizio ? fine + QPoint(1, 0) : fine, QPainterPath::LineToElement});
}

void TelaPagine::Linea(QPointF da, QPointF a)
{
    Segmento(da, a, Penna.Tinta);
}

// Only the colour is the point's own; width and style are still those of `Penna`.
void TelaPagine::Pixel(QPointF punto, Colore colore)
{
    Segmento(punto, punto, colore);
}

void TelaPagine::Riquadro(QPointF angolo, QPointF opposto)
{
    const std::array angoli{angolo, QPointF(opposto.x(), angolo.y()), opposto, QPointF(angolo.x(), opposto.y())};
    // Each side starts where the one before ended, so `Segmento` can chain them, and the modulo
    // leads the fourth back to the first corner. A rectangle without width or height is still
    // drawn, as lines.
    for (std::size_t i = 0; i < angoli.size(); ++i)
        Linea(angoli[i], angoli[(i + 1) % angoli.size()]);
}

void TelaPagine::Contorno(const QPainterPath& figura)
{
    const QPainterPath contorno = m_sulFoglio.map(figura);
    const QRectF ingombro = contorno.controlPointRect();
    // The reach is tested before `Accoda` rounds to ints. The box is widened by 1 because a
    // straight level or upright outline has a box without area, which `intersects` would reject
    // even in the middle of the sheet.
    if (Raggiungibile(ingombro) && m_limiti.intersects(ingombro.adjusted(-1, -1, 1, 1)))
        Accoda(Percorso(Penna.Tinta, ingombro), contorno);
}

void TelaPagine::RiquadroArrotondato(const QRectF& riquadro, double raggio)
{
    QPainterPath figura;
    figura.addRoundedRect(riquadro, raggio, raggio);
    Contorno(figura);
}

void TelaPagine::Arco(QPointF centro, double raggioX, double raggioY, double inizio, double fine)
{
    const QRectF riquadro(centro - QPointF(raggioX, raggioY), centro + QPointF(raggioX, raggioY));
    if (!Raggiungibile(riquadro) || !std::isfinite(fine - inizio))
        return;
    // A path takes the angles of the circle that the ellipse is stretched from.
    const auto gradi = [=](double direzione) {
        // With radii 2 and 1, a direction of 45 degrees becomes atan2(2, 1), about 63.4 degrees.
        return qRadiansToDegrees(std::atan2(raggioX * std::sin(direzione), raggioY * std::cos(direzione)));
    };
    const double ampiezza = gradi(fine) - gradi(inizio);
    QPainterPath figura;
    figura.arcMoveTo(riquadro, gradi(inizio));
    // `atan2` stays within half a turn either way, so the difference can come out negative: on a
    // circle, from 170 to -170 degrees it is -340, which becomes a sweep of 20. Equal angles give
    // 0 and so the whole ellipse.
    figura.arcTo(riquadro, gradi(inizio), ampiezza > 0 ? ampiezza : ampiezza + 360);
    Contorno(figura);
}

void TelaPagine::Riempi(std::span<const QPolygonF> anelli, const Pennello& pennello)
{
    SegnoPieno pieno{.Riempimento = pennello};
    for (const QPolygonF& anello : anelli) {
        QPainterPath sagoma;
        sagoma.addPolygon(RitagliaAnello(m_sulFoglio.map(anello), m_limiti));
        sagoma.closeSubpath();
        Accoda(pieno.Percorso, sagoma);
    }
    // The rings have been cut to `m_limiti`, so passing that as the extent can overstate the fill
    // but not understate it.
    if (!pieno.Percorso.empty())
        m_lotti.Aggiungi(m_pagine.Elenco.back(), std::move(pieno), m_limiti);
}

// The index is shared by `Fonti`, `m_metriche`, `m_avanziAscii` and `m_avanzi`, which must grow
// together. For a new font it equals the old size, which is where the entries are appended.
int TelaPagine::IndiceFonte(const FontePagina& fonte)
{
    const auto indice = std::ranges::find(m_pagine.Fonti, fonte) - m_pagine.Fonti.begin();
    if (indice == std::ssize(m_pagine.Fonti)) {
        m_pagine.Fonti.push_back(fonte);
        m_metriche.emplace_back(FonteDiRiferimento(fonte));
        m_avanziAscii.push_back(AvanziAscii(QRawFont::fromFont(FonteDiRiferimento(fonte))));
        m_avanzi.emplace_back();
    }
    return static_cast<int>(indice);
}

// Measured at the reference size from the start of the baseline; the height is the font's,
// whatever the letters. Although const, it writes to the cache in `m_avanzi`, so calls on one
// canvas must not overlap.
QRectF TelaPagine::IngombroTesto(const QString& intero, int fonte) const
{
    const QString testo = SuUnaRiga(intero);
    const QFontMetricsF& misure = m_metriche[fonte];
    if (const auto& ascii = m_avanziAscii[fonte]; ascii && Semplice(testo)) {
        double avanzo = 0;
        for (const QChar lettera : testo)
            avanzo += (*ascii)[lettera.unicode() - u' '];
        return {0, -misure.ascent(), avanzo, misure.height()};
    }
    QHash<QString, double>& avanzi = m_avanzi[fonte];
    auto noto = avanzi.constFind(testo);
    if (noto == avanzi.cend()) {
        // Emptied before the insertion, whose result replaces `noto`: an iterator from before the
        // clearing would be invalid.
        if (avanzi.size() >= AvanziRicordati)
            avanzi.clear();
        noto = avanzi.insert(testo, misure.horizontalAdvance(testo));
    }
    return {0, -misure.ascent(), *noto, misure.height()};
}

void TelaPagine::RegistraTesto(SegnoTesto segno)
{
    segno.Testo = SuUnaRiga(segno.Testo);
    const QRectF ingombro = segno.Posa.mapRect(IngombroTesto(segno.Testo, segno.Fonte));
    if (!Raggiungibile(ingombro) || !m_limiti.intersects(ingombro))
        return;
    // A clip that holds the whole text has no effect and is dropped. Both boxes are in sheet
    // coordinates.
    if (segno.Ritaglio.contains(ingombro))
        segno.Ritaglio = {};
    m_lotti.Aggiungi(m_pagine.Elenco.back(), std::move(segno), ingombro);
}

// Only the base and the clip follow the canvas units; the letters are sized in points on paper, so
// 36 points are half an inch at any `unita`.
void TelaPagine::Scrivi(QPointF base, const QString& testo, const FontePagina& fonte, const QRectF& ritaglio)
{
    const double scala = fonte.Punti * CentesimiPerPunto / CorpoDiRiferimento;
    const QPointF origine = m_sulFoglio.map(base);
    RegistraTesto({.Testo = testo,
                   .Fonte = IndiceFonte(fonte),
                   .Tinta = ColoreTesto,
                   .Posa = QTransform(scala, 0, 0, scala, origine.x(), origine.y()),
                   .Ritaglio = m_sulFoglio.mapRect(ritaglio)});
}

MisureTesto TelaPagine::Misura(const QString& testo, const FontePagina& fonte)
{
    const double scala = fonte.Punti * CentesimiPerPunto / CorpoDiRiferimento;
    // Dividing by the sheet's scale turns hundredths into canvas units, the ones that `Scrivi`
    // takes its base in.
    const QTransform inUnita = QTransform::fromScale(scala / m_sulFoglio.m11(), scala / m_sulFoglio.m22());
    return MisureDi(inUnita.mapRect(IngombroTesto(testo, IndiceFonte(fonte))));
}

void TelaPagine::Testo(QPointF base, const QString& testo, const Carattere& carattere, double rotazione)
{
    const double scala = carattere.Altezza / CorpoDiRiferimento;
    // One sum tests all three values, since an infinity or NaN in any of them leaves it not
    // finite.
    if (!PuntoFinito(base) || !std::isfinite(rotazione + scala * carattere.FattoreLarghezza))
        return;
    QTransform posa = QTransform::fromTranslate(base.x(), base.y());
    // Each call applies before the earlier ones: letters are stretched, then turned, then moved.
    // Stretching after the turn would slant them. With y downwards, the minus makes positive
    // angles turn counterclockwise.
    posa.rotateRadians(-rotazione).scale(scala * carattere.FattoreLarghezza, scala);
    RegistraTesto(
        {.Testo = testo, .Fonte = IndiceFonte(FonteDi(carattere)), .Tinta = ColoreTesto, .Posa = posa * m_sulFoglio});
}

MisureTesto TelaPagine::MisuraTesto(const QString& testo, const Carattere& carattere)
{
    const double scala = carattere.Altezza / CorpoDiRiferimento;
    const QTransform inUnita = QTransform::fromScale(scala * carattere.FattoreLarghezza, scala);
    return MisureDi(inUnita.mapRect(IngombroTesto(testo, IndiceFonte(FonteDi(carattere)))));
}

void TelaPagine::Figura(const QImage& figura, const QTransform& posa, const OpzioniImmagine& opzioni)
{
    const QTransform sulFoglio = posa * m_sulFoglio;
    const QRectF intera = figura.rect();
    if (!sulFoglio.isInvertible() || !Raggiungibile(sulFoglio.mapRect(intera)))
        return;
    // Only what falls on the sheet is kept: a plot may show one field of a large aerial photograph.
    const QRect parte = (sulFoglio.inverted().mapRect(m_limiti) & intera).toAlignedRect();
    // A null picture ends here too, its part being empty. The cut picture starts at its own (0,
    // 0), so a part taken from (300, 200) is first moved back there, then placed like the whole.
    if (!parte.isEmpty())
        m_lotti.Aggiungi(m_pagine.Elenco.back(),
                         SegnoFigura{.Figura = SuCartaBianca(figura, parte, opzioni),
                                     .Posa = QTransform::fromTranslate(parte.x(), parte.y()) * sulFoglio,
                                     .Levigata = FigureLevigate.value_or(opzioni.Levigata)},
                         m_limiti);
}

void TelaPagine::FiguraIn(const QImage& figura, const QRectF& riquadro)
{
    // The test also guards the divisions: 200 pixels across a width of 50 give a scale of 0.25,
    // but a null picture has a width of 0.
    if (!figura.isNull())
        Figura(
            figura,
            {riquadro.width() / figura.width(), 0, 0, riquadro.height() / figura.height(), riquadro.x(), riquadro.y()},
            {.Levigata = true});
}

} // namespace korvine
