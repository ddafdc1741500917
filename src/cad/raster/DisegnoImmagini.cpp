/*
 * Turns the list `ImmaginiDisegno` into painting in two passes: first the footprints of the
 * visible pictures, on a `TelaImmagine` only, then each picture followed by its frames. A picture
 * is cropped to the part in view, placed by a transform from its pixels to the canvas, and handed
 * over with its opacity, smoothing and blend mode. Two blend modes are computed here, pixel by
 * pixel, against what the canvas already shows, so the order of the list affects the result. Sizes
 * are converted through the shared `Vista.ScalaVista`, the world length of one canvas pixel.
 */
#include "cad/raster/DisegnoImmagini.h"

#include "cad/entities/PittoreTela.h"
#include "cad/raster/Immagini.h"
#include "platform/TelaImmagine.h"

namespace korvine {
namespace {

// The two blend modes that QPainter lacks.
constexpr int ModoSottrai = 2;
constexpr int ModoContrasto = 11;

// Codes 2 and 11 map to plain SourceOver because `Fondi` has already mixed their colours. A
// negative code becomes a huge unsigned index, so it falls back to entry 0 just as a code past 22
// does.
QPainter::CompositionMode FusioneDi(int modo)
{
    using enum QPainter::CompositionMode;
    // clang-format off
    static constexpr std::array Fusioni = {
        CompositionMode_SourceOver, CompositionMode_Exclusion, CompositionMode_SourceOver, CompositionMode_Plus,
        CompositionMode_Xor, CompositionMode_Overlay, CompositionMode_Clear, CompositionMode_ColorDodge,
        CompositionMode_HardLight, CompositionMode_SoftLight, CompositionMode_Difference, CompositionMode_SourceOver,
        CompositionMode_Lighten, CompositionMode_Darken, CompositionMode_Source, CompositionMode_Destination,
        CompositionMode_SourceAtop, CompositionMode_DestinationAtop, CompositionMode_SourceIn,
        CompositionMode_DestinationIn, CompositionMode_SourceOver, CompositionMode_DestinationOver,
        CompositionMode_Screen};
    // clang-format on
    return Fusioni[std::size_t(modo) < Fusioni.size() ? modo : 0];
}

/// By code, from 1.
constexpr std::array<Colore, 12> ColoriSfondo = {Bianco,   Nero,     0x808080, 0xC0C0C0, 0xFFFF80, 0xFF0000,
                                                 0x80FF80, 0x008000, 0x00FFFF, 0x0080FF, 0x0000FF, 0xFF00FF};

int Opacita(const InfoImmagini& immagine)
{
    // Transparence runs opposite to alpha: 55 gives 200.
    return 255 - std::clamp(immagine.Transparence, 0, 255);
}

void DisegnaContorno(Pittore& pittore, std::span<const Punto2D> vertici)
{
    // The modulo closes the outline: with four vertices the last line runs from 3 back to 0.
    for (std::size_t i = 0; i < vertici.size(); ++i)
        pittore.Linea(vertici[i], vertici[(i + 1) % vertici.size()]);
}

void DisegnaImpronta(Tela& tela, const InfoImmagini& immagine)
{
    PittoreTela pittore(tela);
    const auto angoli = CalcolaAngoliImmagine(immagine);
    // Code 0 wraps to the largest unsigned value and fails the bound, so it gets no fill, while 1
    // picks the first colour.
    if (const std::size_t codice = immagine.BackGroundColor - 1; codice < ColoriSfondo.size()) {
        QPolygonF impronta;
        for (const Punto2D angolo : angoli)
            impronta << pittore.SullaTela(angolo);
        tela.RiempiPoligono(impronta, {.Tinta = ColoriSfondo[codice], .Alfa = Opacita(immagine)});
    }
    pittore.Tinta = Impostazioni.ColoreSfondo == Bianco ? ColoreRgb(100, 100, 100) : ColoreRgb(200, 200, 200);
    DisegnaContorno(pittore, angoli);
}

void DisegnaBordi(Tela& tela, const InfoImmagini& immagine, Colore sfondo)
{
    PittoreTela pittore(tela);
    pittore.Tinta = ColoreVisibile(Bianco, sfondo);
    pittore.Stile = StilePenna::Punteggiato;
    // The margins are world lengths, so the gap around the picture grows as the view zooms in.
    // Border 2 passes both tests and gets frames at 1 and at 10.
    if (immagine.Border != 0)
        DisegnaContorno(pittore, CalcolaAngoliImmagine(immagine, 1));
    if (immagine.Border == 2)
        DisegnaContorno(pittore, CalcolaAngoliImmagine(immagine, 10));
}

/// Stands for a picture that is too small to show.
void DisegnaStella(Tela& tela, const InfoImmagini& immagine)
{
    // The star sits on the upper left corner. The view scale turns 8 and 4 canvas pixels into
    // world lengths, so the star keeps its size at any zoom.
    const Punto2D centro = CalcolaAngoliImmagine(immagine)[1];
    std::array<Punto2D, 8> punte;
    for (int i = 0; i < 8; ++i)
        punte[i] = centro + Versore(immagine.Rotation / FattoreRotazione + i * PiGreco / 4) *
                                ((i % 2 ? 4 : 8) * Vista.ScalaVista);
    PittoreTela pittore(tela);
    pittore.Tinta = ColoreRgb(255, 0, 0);
    DisegnaContorno(pittore, punte);
}

bool DaLevigare(double areaInPixel)
{
    // The area is that of the whole picture as painted: 1000 by 800 pixels is smoothed under mode
    // 2 but not under mode 1. Values other than 1, 2 and 3 turn smoothing off.
    const int modo = Impostazioni.OttimizzaImmagini;
    return (modo == 1 && areaInPixel < 50'000) || (modo == 2 && areaInPixel < 5'000'000) || modo == 3;
}

/// From the picture's pixels to the canvas.
QTransform PosaSullaTela(Tela& tela, const InfoImmagini& immagine)
{
    // Image rows count from the top, so the pose starts at corner 1, the upper left, and `riga`
    // points against the upward side. The Y signs flip because the canvas grows downwards.
    // Upright, with scale 0.5 and view scale 0.25, `colonna` is (2, 0) and `riga` (0, -2): each
    // picture pixel covers two by two on the canvas.
    const QPointF angolo = PittoreTela(tela).SullaTela(CalcolaAngoliImmagine(immagine)[1]);
    const Punto2D colonna = immagine.VersoDestra() * (immagine.Scala.X / Vista.ScalaVista);
    const Punto2D riga = immagine.VersoAlto() * (-immagine.Scala.Y / Vista.ScalaVista);
    return {colonna.X, -colonna.Y, riga.X, -riga.Y, angolo.x(), angolo.y()};
}

/// Blends the opaque pixels of `figura` with those of `sotto`, or with white paper when there is none.
void Fondi(QImage& figura, const QImage* sotto, int modo)
{
    const auto canale = [modo](int s, int d) {
        // With s 100 and d 200, subtraction gives 100 and the other mode (65280 + 200 * 145) / 510
        // = 184. The clamp is needed: s and d both 255 give 383 in the latter.
        return std::clamp(modo == ModoSottrai ? d - s : (255 * 256 + 2 * s * (2 * d - 255)) / 510, 0, 255);
    };
    for (int y = 0; y < figura.height(); ++y) {
        // `scanLine` detaches, so a `figura` that wraps the pixels of a placed picture is copied
        // before it is changed. `sotto` must be at least as large as `figura`, since both are read
        // at the same positions.
        auto* riga = reinterpret_cast<QRgb*>(figura.scanLine(y));
        const auto* fondo = sotto ? reinterpret_cast<const QRgb*>(sotto->constScanLine(y)) : nullptr;
        for (int x = 0; x < figura.width(); ++x) {
            const QRgb s = riga[x];
            const QRgb d = fondo ? fondo[x] : AQRgb(Bianco);
            // Partly covered pixels, as on a rotated edge, become fully transparent. Opaque ones
            // have the same value premultiplied or not, so this works for both the layer and a
            // plain picture.
            riga[x] = qAlpha(s) < 255
                          ? 0
                          : qRgb(canale(qRed(s), qRed(d)), canale(qGreen(s), qGreen(d)), canale(qBlue(s), qBlue(d)));
        }
    }
}

void DisegnaFusa(Tela& tela, QImage figura, QTransform posa, const OpzioniImmagine& opzioni, int modo)
{
    const auto* schermo = dynamic_cast<const TelaImmagine*>(&tela);
    // The blend needs source and background pixels that coincide, so the picture is first painted
    // on a transparent layer of the device's size. The inverse scale then lets the layer land one
    // to one on the device. Elsewhere the picture is blended in its own pixels, without a layer.
    if (schermo) {
        const QTransform sulDispositivo = QTransform::fromScale(schermo->Scala(), schermo->Scala());
        QImage strato(schermo->Immagine().size(), QImage::Format_ARGB32_Premultiplied);
        strato.fill(Qt::transparent);
        QPainter pittore(&strato);
        pittore.setTransform(posa * sulDispositivo);
        pittore.setRenderHint(QPainter::SmoothPixmapTransform, opzioni.Levigata);
        pittore.drawImage(0, 0, figura);
        pittore.end();
        figura = std::move(strato);
        posa = sulDispositivo.inverted();
    }
    Fondi(figura, schermo ? &schermo->Immagine() : nullptr, modo);
    tela.Figura(figura, posa, opzioni);
}

void DisegnaFigura(Tela& tela, const InfoImmagini& immagine, bool schermo)
{
    const QImage& bitmap = immagine.Bitmap;
    const double larghezza = std::abs(bitmap.width() * immagine.Scala.X) / Vista.ScalaVista;
    const double altezza = std::abs(bitmap.height() * immagine.Scala.Y) / Vista.ScalaVista;
    // Written as a negation so that a size that is not a number also ends here.
    if (!(larghezza > 1 && altezza > 1)) {
        if (schermo)
            DisegnaStella(tela, immagine);
        return;
    }
    // Only the pixels in view are handed on, in place: under a deep zoom the whole is beyond a painter's reach.
    const QTransform posa = PosaSullaTela(tela, immagine);
    // The canvas rectangle is taken back into picture pixels, with one pixel to spare on each side
    // for rounding and smoothing. Under rotation `mapRect` gives the bounding box, so a little
    // more than the view may be kept.
    const QRectF inVista = posa.inverted().mapRect(QRectF({}, tela.Dimensioni())).adjusted(-1, -1, 1, 1);
    const QRect parte = (inVista & QRectF(bitmap.rect())).toAlignedRect() & bitmap.rect();
    if (parte.isEmpty())
        return;
    // This image shares the memory of `Bitmap`, which must outlive it. The offset counts four
    // bytes for each pixel, and the row length stays that of the whole picture.
    const QImage visibile(bitmap.constScanLine(parte.y()) + sizeof(QRgb) * parte.x(), parte.width(), parte.height(),
                          bitmap.bytesPerLine(), bitmap.format());
    // The shift comes first, so pixel (0, 0) of the part lands where (parte.x, parte.y) of the
    // whole picture would.
    const QTransform posaParte = QTransform::fromTranslate(parte.x(), parte.y()) * posa;
    const OpzioniImmagine opzioni{Opacita(immagine) / 255.0, DaLevigare(larghezza * altezza),
                                  FusioneDi(immagine.InsType)};
    if (immagine.InsType == ModoSottrai || immagine.InsType == ModoContrasto)
        DisegnaFusa(tela, visibile, posaParte, opzioni, immagine.InsType);
    else
        tela.Figura(visibile, posaParte, opzioni);
}

} // namespace

void DisegnaImmagini(Tela& tela)
{
    const bool schermo = dynamic_cast<TelaImmagine*>(&tela) != nullptr;
    // All footprints go down before any picture; in a single pass the fill of a later image would
    // cover an earlier picture.
    for (const InfoImmagini& immagine : ImmaginiDisegno)
        if (schermo && !immagine.InVisible)
            DisegnaImpronta(tela, immagine);
    for (const InfoImmagini& immagine : ImmaginiDisegno) {
        if (immagine.InVisible)
            continue;
        DisegnaFigura(tela, immagine, schermo);
        DisegnaBordi(tela, immagine, schermo ? Impostazioni.ColoreSfondo : Bianco);
    }
}

} // namespace korvine
