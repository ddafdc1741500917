// The canvas of the screen: an image whose outlines are written straight into its pixels.
#pragma once

#include "platform/Tela.h"
#include "platform/TimbriGlifi.h"

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QRawFont>
#include <QSet>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

namespace korvine {

/// Coordinates are logical pixels, rounded half-to-even once they are scaled to the device's. No outline touches a
/// pixel twice. A line covers the same pixels in either direction but for its end; a dotted one, exactly the same.
class TelaImmagine final : public Tela {
public:
    /// A black image. `scala` is the device pixels to a logical one.
    explicit TelaImmagine(QSize dimensioni = {1, 1}, double scala = 1);

    /// Starts again with a black image; the pen is kept.
    void Ridimensiona(QSize dimensioni, double scala = 1);
    void Cancella(Colore sfondo);
    /// Copies a part of a canvas of the same size and scale.
    void CopiaDa(const TelaImmagine& origine, const QRect& parte);
    /// Turns this canvas into a band of `intera`: it paints into those pixels, in the same coordinates and with the
    /// same pen, but only on the rows of device pixels from `prima` up to `fine`, and gives each of them exactly what
    /// painting `intera` whole would. Bands of one picture can be painted at once on as many threads, each canvas on
    /// one thread only, while `intera` itself is neither painted nor resized.
    void Fascia(TelaImmagine& intera, int prima, int fine);

    /// What has been drawn so far, with its device pixel ratio set. A copy of it does not follow later drawing.
    const QImage& Immagine() const { return m_immagine; }
    double Scala() const { return m_scala; }
    /// The colour of a logical pixel; black outside the image.
    Colore LeggiPixel(int x, int y) const;

    QSizeF Dimensioni() const override { return m_dimensioni; }
    void Linea(QPointF da, QPointF a) override;
    void Pixel(QPointF punto, Colore colore) override;
    void Riquadro(QPointF angolo, QPointF opposto) override;
    void Arco(QPointF centro, double raggioX, double raggioY, double inizio, double fine) override;
    void Riempi(std::span<const QPolygonF> anelli, const Pennello& pennello) override;
    void Testo(QPointF base, const QString& testo, const Carattere& carattere, double rotazione) override;
    MisureTesto MisuraTesto(const QString& testo, const Carattere& carattere) override;
    void Figura(const QImage& figura, const QTransform& posa, const OpzioniImmagine& opzioni) override;

private:
    class Inchiostro;

    QPoint SulDispositivo(QPointF punto) const;
    /// Sets the painter's transform, given in device pixels.
    void Trasforma(const QTransform& trasformazione);
    struct FonteSchermo {
        QFont Fonte;
        QRawFont Grezza;                        ///< The same, for texts that are placed without the shaper.
        QHash<QString, QList<QGlyphRun>> Forme; ///< Plain texts already shaped: a plan repeats a few thousandfold.
        QSet<QString> Viste;                    ///< Plain texts drawn once.
        /// The glyph and the advance of each character that `Cifre` places, once asked for.
        std::optional<std::array<std::pair<quint32, QPointF>, 15>> GlifiCifre;
        /// For the small sizes of labels, once a run can be stamped.
        std::shared_ptr<TimbriGlifi> Timbri;
    };
    FonteSchermo& Fonte(const Carattere& carattere, int corpo);
    /// A text of figures and signs, which no font joins or turns into other glyphs, placed glyph by glyph.
    void Cifre(QPointF inizio, const QString& testo, FonteSchermo& fonte);
    /// A text of printable ASCII, shaped once when it comes again; false, with nothing drawn, the first time.
    bool TestoRipetuto(QPointF inizio, const QString& testo, FonteSchermo& fonte);
    /// Draws `giro`, or without it a plain run of `fonte`, stamped where the painter is left as it starts: unmoved,
    /// opaque, clipped to the rows alone.
    void Giro(QPointF inizio, std::span<const quint32> glifi, std::span<const QPointF> posizioni, FonteSchermo& fonte,
              const QGlyphRun* giro);
    /// Fills the clipped outlines: left to itself, QPainter crawls or crashes on letters far larger than the image.
    void TestoGrande(const QString& testo, const QFont& fonte, const QTransform& posa);

    QSize m_dimensioni;
    double m_scala = 1;
    QImage m_immagine;
    QRect m_area;            ///< In device pixels.
    QRect m_righe;           ///< The part of `m_area` that may be written: all of it, or a band clipped to.
    QRgb* m_pixel = nullptr; ///< Of `m_immagine`, row after row.
    QPainter m_pittore;      ///< Always active: it paints at once, so it can take turns with direct writes.
    std::map<std::tuple<int, bool, QString>, FonteSchermo> m_fonti;
    decltype(m_fonti)::value_type* m_ultimaFonte = nullptr; ///< The one that the last text took.
};

} // namespace korvine
