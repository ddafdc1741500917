/*
 * Paints the button icons with code instead of loading images. GlifoContorni sets up one painter
 * and passes it to the helpers, whose strokes overlap in the order of the calls. The helpers set
 * the pens they need and leave them on the painter, so a new one should not count on the state it
 * finds.
 */
#include "farm/points/ui/GlifiContorni.h"

#include <QPainter>
#include <QPainterPath>

namespace korvine {

namespace {

constexpr int Lato = 32;

const QColor Inchiostro(0x30, 0x30, 0x30);
const QColor Verde(0x1E, 0x9E, 0x3C);
const QColor Rosso(0xD0, 0x30, 0x28);
const QColor Azzurro(0x2A, 0x74, 0xC8);

// The line comes first, so that the white discs cover its two ends.
void Segmento(QPainter& p, const QColor& colore)
{
    p.setPen(QPen(colore, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(5, 22), QPointF(22, 7));
    p.setPen(QPen(Inchiostro, 1.2));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(5, 22), 3, 3);
    p.drawEllipse(QPointF(22, 7), 3, 3);
}

// Centred on (24, 25), the corner that the segment leaves free; the small cross uses the same
// centre.
void Piu(QPainter& p)
{
    p.setPen(QPen(Verde, 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(24, 20), QPointF(24, 30));
    p.drawLine(QPointF(19, 25), QPointF(29, 25));
}

void Croce(QPainter& p, QPointF centro, double raggio)
{
    p.setPen(QPen(Rosso, 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centro + QPointF(-raggio, -raggio), centro + QPointF(raggio, raggio));
    p.drawLine(centro + QPointF(-raggio, raggio), centro + QPointF(raggio, -raggio));
}

void Righe(QPainter& p, int quante)
{
    p.setPen(QPen(Inchiostro, 1.2));
    for (int i = 0; i < quante; ++i) {
        p.setBrush(i == 1 || quante == 3 ? QColor(0xCF, 0xE3, 0xF7) : Qt::white);
        // A pitch of 7 and a height of 6 leave a gap of 1: three rows start at 4, 11 and 18.
        p.drawRect(QRectF(3, 4 + i * 7, 22, 6));
    }
}

void Lente(QPainter& p)
{
    p.setPen(QPen(Inchiostro, 3, Qt::SolidLine, Qt::RoundCap));
    // The handle starts just inside the rim, about 8.5 from the centre against a radius of 9, so
    // the lens drawn next covers the join.
    p.drawLine(QPointF(20, 20), QPointF(29, 29));
    p.setPen(QPen(Azzurro, 2.2));
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(QPointF(14, 14), 9, 9);
    p.setPen(QPen(Verde, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9, 18), QPointF(19, 10));
}

} // namespace

QIcon GlifoContorni(Glifo glifo)
{
    QPixmap immagine(Lato * 2, Lato * 2);
    // The pixmap has 64 pixels a side, but with this ratio the helpers draw in coordinates from 0
    // to 32.
    immagine.setDevicePixelRatio(2);
    // A new pixmap has undefined contents, so it is cleared before anything is drawn.
    immagine.fill(Qt::transparent);
    QPainter p(&immagine);
    p.setRenderHint(QPainter::Antialiasing);
    switch (glifo) {
    case Glifo::AggiungiDaGrafica:
        Segmento(p, Verde);
        Piu(p);
        break;
    case Glifo::EliminaDaGrafica:
        Segmento(p, Verde);
        Croce(p, {24, 25}, 4.5);
        break;
    case Glifo::EliminaRiga:
        Righe(p, 3);
        p.setPen(Qt::NoPen);
        Croce(p, {24, 25}, 4.5);
        break;
    case Glifo::EliminaTutti:
        Righe(p, 3);
        Croce(p, {14, 15}, 9);
        break;
    case Glifo::Zoom: Lente(p); break;
    }
    return QIcon(immagine);
}

} // namespace korvine
