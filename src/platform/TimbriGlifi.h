// The glyphs of one font laid straight into the pixels of an image, exactly as QPainter lays them there.
#pragma once

#include <QImage>
#include <QRawFont>

#include <array>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace korvine {

/// A plan labels a hundred thousand points with a few glyphs each: QPainter spends most of its time on setting up
/// every run, and little on the pixels. Each glyph is drawn once by QPainter, at each place within a pixel that it
/// comes at, and stamped from then on. Only a font that has drawn many runs does so, and only once a proof has compared
/// the two ways on a sample; a font that fails it, as it would under another blending, is left to QPainter.
class TimbriGlifi {
public:
    explicit TimbriGlifi(QRawFont fonte);
    TimbriGlifi(const TimbriGlifi&) = delete; // it points into itself

    /// Glyphs at `posizioni` from `origine`, on an image of 32 bits that no painter transforms, in the opaque
    /// `colore`, on the pixels of `righe` alone, as a painter clipped to that rectangle would. False, with nothing
    /// drawn, where only QPainter can draw the run.
    bool Stampa(QImage& immagine, const QRect& righe, QPoint origine, std::span<const quint32> glifi,
                std::span<const QPointF> posizioni, QRgb colore);

private:
    /// How much of each pixel a glyph covers, from a corner relative to the glyph's place.
    struct Timbro {
        QPoint Scarto;
        QSize Misura;
        std::vector<uchar> Copertura;
    };

    /// For a glyph placed `x` and `y` 64ths of a pixel past a pixel's corner; nothing for one that QPainter does not
    /// draw as plain coverage.
    const std::optional<Timbro>& TimbroDi(quint32 glifo, int x, int y);
    using Righe = std::array<std::optional<Timbro>, 64>;
    /// The 64 places across of a glyph `y` 64ths down, drawn the first time.
    const Righe& RigheDi(quint32 glifo, int y);
    /// Draws the glyph once at each of the 64 places across, `y` 64ths down.
    void Ricalca(quint32 glifo, int y);
    bool Prova();
    bool Imprimi(QImage& immagine, const QRect& righe, QPoint origine, std::span<const quint32> glifi,
                 std::span<const QPointF> posizioni, QRgb colore);

    /// An opaque colour times each coverage, as blending takes it. Labels take a few colours in turn.
    struct Tinta {
        QRgb Colore = 0; ///< None: no colour that is stamped is transparent.
        std::array<QRgb, 256> PerCopertura;
    };
    const std::array<QRgb, 256>& TintaDi(QRgb colore);

    QRawFont m_fonte;
    int m_giri = 0; ///< Left to QPainter, before any glyph is taken.
    std::optional<bool> m_provata;
    /// The 64 places across of a glyph, by the glyph and its place down.
    std::unordered_map<quint64, Righe> m_timbri;
    /// The last places looked up, by a hash of their key: labels take a few glyphs over and over.
    std::array<std::pair<quint64, const Righe*>, 64> m_recenti{};
    std::array<Tinta, 4> m_tinte{};
    std::size_t m_prossimaTinta = 0;
};

} // namespace korvine
