// The surface that drawings are painted on, be it the screen or a printed page.
#pragma once

#include "platform/Colore.h"

#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QString>
#include <QTransform>

#include <span>

namespace korvine {

/// What the pen does to a pixel. With `Inverti` and `Xor`, drawing the same figure again erases it.
enum class ModoPenna : std::uint8_t { Inverti = 3, Copia = 4, Xor = 14 };

enum class StilePenna : std::uint8_t { Continuo = 0, Punteggiato = 2 };

struct StatoPenna {
    Colore Tinta = Nero;
    StilePenna Stile = StilePenna::Continuo;
    ModoPenna Modo = ModoPenna::Copia;
    double Spessore = 1;
};

enum class StilePennello : std::uint8_t { Pieno, Diagonale };

struct Pennello {
    Colore Tinta = Nero;
    StilePennello Stile = StilePennello::Pieno;
    int Alfa = 255; ///< From 0, unseen, to 255, opaque.
};

struct Carattere {
    QString Famiglia = QStringLiteral("ARIAL");
    double Altezza = 12; ///< Of the em square.
    double FattoreLarghezza = 1;
    bool Grassetto = false;
};

struct MisureTesto {
    double Larghezza = 0;
    double Ascesa = 0;
    double Discesa = 0;
};

struct OpzioniImmagine {
    double Opacita = 1;
    bool Levigata = false;
    QPainter::CompositionMode Fusione = QPainter::CompositionMode_SourceOver;
};

/// Coordinates and lengths are in the canvas's own units (logical pixels on the screen), from the top left corner with
/// y downwards. Angles are radians, counter-clockwise as seen. Every call clips, and any number is safe: a figure
/// that is not finite is left out.
class Tela {
public:
    /// Draws lines, rectangles and arcs, which are never filled.
    StatoPenna Penna;
    Colore ColoreTesto = Nero;

    Tela() = default;
    Tela(const Tela&) = delete;
    Tela& operator=(const Tela&) = delete;
    virtual ~Tela() = default;

    virtual QSizeF Dimensioni() const = 0;

    /// A line without its end pixel, so that the lines of a chain share none.
    virtual void Linea(QPointF da, QPointF a) = 0;
    /// Sets one pixel, whatever the pen.
    virtual void Pixel(QPointF punto, Colore colore) = 0;
    /// The outline between two opposite corners; the right column and the bottom row lie outside it.
    virtual void Riquadro(QPointF angolo, QPointF opposto) = 0;
    /// The part of an upright ellipse swept counter-clockwise from one direction to another, both seen from its centre.
    /// Equal directions give all of it.
    virtual void Arco(QPointF centro, double raggioX, double raggioY, double inizio, double fine) = 0;
    /// Fills by the even-odd rule, so inner rings are holes. Rings close by themselves; no outline is drawn.
    virtual void Riempi(std::span<const QPolygonF> anelli, const Pennello& pennello) = 0;
    /// One line of text in `ColoreTesto`, turned about the start of its baseline.
    virtual void Testo(QPointF base, const QString& testo, const Carattere& carattere, double rotazione) = 0;
    virtual MisureTesto MisuraTesto(const QString& testo, const Carattere& carattere) = 0;
    /// `posa` takes the picture's pixels to the canvas.
    virtual void Figura(const QImage& figura, const QTransform& posa, const OpzioniImmagine& opzioni) = 0;

    void Ellisse(QPointF centro, double raggioX, double raggioY) { Arco(centro, raggioX, raggioY, 0, 0); }
    void RiempiPoligono(const QPolygonF& anello, const Pennello& pennello) { Riempi({&anello, 1}, pennello); }
};

} // namespace korvine
