/*
 * Opens a painter on the image of one frame and gives the drawing functions their common means for
 * text, icons, fill and outline. `Scrivi` notes the text in `Testi` and then draws it through
 * `Etichetta`, which settles size, alignment and border. The painter keeps its settings between
 * calls, and writing a text changes the pen: shapes drawn after one need a new `Usa`.
 */
#include "farm/gps/screen/Schermo.h"

#include <QPainterPath>

namespace korvine {
namespace {

TemaGPS ColoriVista(bool scuro)
{
    // These go to the fields of `TemaGPS` by position, so both lists must follow any change in
    // their order.
    if (scuro)
        return {Qt::black, Argento, QColor(255, 239, 213), Qt::white, Qt::cyan, QColor(47, 79, 79)};
    return {Qt::white, Grigio, Granata, Qt::black, Qt::blue, QColor(176, 196, 222)};
}

} // namespace

QColor ConAlfa(QColor colore, int alfa)
{
    colore.setAlpha(alfa);
    return colore;
}

Schermo::Schermo(QImage& immagine, const StatoSezione& stato, const CorredoSchermo& corredo, Tick ora)
    : QPainter(&immagine), Stato(stato), Corredo(corredo), Tema(ColoriVista(stato.VistaGPS.Scuro)), Ora(ora)
{
    setRenderHints(Antialiasing | SmoothPixmapTransform);
    setFont(corredo.Fonte);
}

QFontMetricsF Schermo::UsaCorpo(int corpo)
{
    if (QFont fonte = font(); fonte.pixelSize() != corpo) {
        fonte.setPixelSize(corpo);
        setFont(fonte);
    }
    return QFontMetricsF(font());
}

void Schermo::Scrivi(QPointF punto, const QString& testo, const StileScritta& stile)
{
    Testi.append(testo);
    Etichetta(punto, testo, stile);
}

void Schermo::Etichetta(QPointF punto, const QString& testo, const StileScritta& stile)
{
    constexpr int CorpoMinimo = 6;
    QFontMetricsF misure = UsaCorpo(stile.Corpo);
    // A text 300 pixels wide where 200 are allowed gives 1.5, and type of 20 becomes 13. It stops
    // at 6, so a very long text can still stick out.
    if (const double troppo = misure.horizontalAdvance(testo) / stile.Larghezza; troppo > 1)
        misure = UsaCorpo(std::max(CorpoMinimo, int(stile.Corpo / troppo)));

    if (stile.Allineamento & (Qt::AlignRight | Qt::AlignHCenter))
        punto.rx() -= misure.horizontalAdvance(testo) / (stile.Allineamento & Qt::AlignRight ? 1 : 2);
    // Half the height of a capital, since the point given is the middle and `drawText` wants the
    // baseline.
    if (stile.Allineamento & Qt::AlignVCenter)
        punto.ry() += misure.capHeight() / 2;

    // The border goes first, so that the letters lie over its inner half.
    if (stile.Bordo.isValid()) {
        QPainterPath contorno;
        contorno.addText(punto, font(), testo);
        strokePath(contorno, QPen(stile.Bordo, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    setPen(stile.Tinta);
    drawText(punto, testo);
}

void Schermo::Icona(const QString& nome, QPointF centro)
{
    // An unknown name gives an empty image, which draws nothing.
    const QImage icona = Corredo.Icone.value(nome);
    const QSizeF meta = icona.deviceIndependentSize() / 2;
    drawImage((centro - QPointF(meta.width(), meta.height())).toPoint(), icona);
}

void Schermo::Usa(const QColor& riempimento, const QColor& bordo, double spessore)
{
    setBrush(riempimento.isValid() ? QBrush(riempimento) : QBrush());
    setPen(bordo.isValid() ? QPen(bordo, spessore, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin) : QPen(Qt::NoPen));
}

} // namespace korvine
