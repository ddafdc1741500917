/*
 * Straightens a picture by solving the transformation through four pairs of points twice. The
 * direct map, from picture to ground, gives the area covered and from it the size of the result;
 * the inverse map then tells, for each pixel of the result, where to look in the source. Going
 * through the pixels of the result leaves no holes in it, as pushing source pixels forward could.
 * `CreaImmagineRettificata` drives the steps, and an unsolvable set of points ends it before any
 * resampling.
 */
#include "cad/raster/Rettifica.h"

#include "cad/core/Coordinate.h"
#include "cad/core/LimitiImpostazioni.h"
#include "cad/core/Messaggi.h"
#include "platform/Conversioni.h"
#include "platform/Format.h"
#include "platform/Numeri.h"
#include "platform/Percorsi.h"

namespace korvine {
namespace {

/// Keeps the bitmap's file below 2 GB.
constexpr double PixelMassimi = 7e8;

using Quaterna = std::array<Punto2D, 4>;
/// Eight equations, each with its right-hand side last.
using Sistema = std::array<std::array<double, 9>, 8>;

// A bilinear map has four coefficients for each coordinate. A projective one has three for each
// and two for the shared denominator, whose constant term is fixed at 1; that makes eight unknowns
// in both cases, as many as four points can settle.
struct Mappa {
    std::array<double, 8> C{};
    bool Bilineare = false;

    Punto2D operator()(Punto2D p) const
    {
        if (Bilineare)
            return {C[0] * p.X + C[1] * p.Y + C[2] * p.X * p.Y + C[3],
                    C[4] * p.X + C[5] * p.Y + C[6] * p.X * p.Y + C[7]};
        return Punto2D{C[0] * p.X + C[1] * p.Y + C[2], C[3] * p.X + C[4] * p.Y + C[5]} / (C[6] * p.X + C[7] * p.Y + 1);
    }
};

/// Nothing for a singular system.
std::optional<std::array<double, 8>> RisolviGaussJordan(Sistema sistema)
{
    for (int k = 0; k < 8; ++k) {
        const auto modulo = [k](const auto& riga) { return std::abs(riga[k]); };
        // The row with the largest entry in this column becomes the pivot, which avoids dividing
        // by a tiny number or by a zero that another row could replace.
        std::swap(sistema[k], *std::ranges::max_element(sistema.begin() + k, sistema.end(), {}, modulo));
        // Written as a negation so that a NaN is refused too.
        if (!(modulo(sistema[k]) > 1e-9))
            return std::nullopt;
        for (int i = 0; i < 8; ++i) {
            // The pivot row gets a factor of 0 and stays as it is. The others are cleared above
            // and below the diagonal, so one division for each unknown is enough at the end.
            const double fattore = i == k ? 0 : sistema[i][k] / sistema[k][k];
            for (int j = k; j < 9; ++j)
                sistema[i][j] -= fattore * sistema[k][j];
        }
    }
    std::array<double, 8> soluzione;
    for (int k = 0; k < 8; ++k)
        soluzione[k] = sistema[k][8] / sistema[k][k];
    return soluzione;
}

bool TreAllineati(const Quaterna& punti)
{
    // The four turns cover all the triples that four points can form. The cross product is
    // compared with the product of the lengths, so the test is on the sine of the angle and does
    // not depend on the scale; two coincident points give 0 and count as aligned.
    for (int i = 0; i < 4; ++i) {
        const Punto2D a = punti[(i + 1) % 4] - punti[i];
        const Punto2D b = punti[(i + 2) % 4] - punti[i];
        if (std::abs(ProdottoVettoriale(a, b)) <= TolleranzaGeometrica * Lunghezza(a) * Lunghezza(b))
            return true;
    }
    return false;
}

std::optional<Mappa> MappaTra(const Quaterna& da, const Quaterna& a, bool bilineare)
{
    Sistema sistema;
    for (int i = 0; i < 4; ++i) {
        const auto [x, y] = da[i];
        const auto [u, v] = a[i];
        if (bilineare) {
            sistema[2 * i] = {x, y, x * y, 1, 0, 0, 0, 0, u};
            sistema[2 * i + 1] = {0, 0, 0, 0, x, y, x * y, 1, v};
        } else {
            // The projective formula multiplied by its denominator, with the terms in `u` brought
            // to the left. For (2, 3) going to (10, 20) the two rows are 2, 3, 1, 0, 0, 0, -20,
            // -30, 10 and 0, 0, 0, 2, 3, 1, -40, -60, 20.
            sistema[2 * i] = {x, y, 1, 0, 0, 0, -x * u, -y * u, u};
            sistema[2 * i + 1] = {0, 0, 0, x, y, 1, -x * v, -y * v, v};
        }
    }
    // A solution alone does not prove the points good: (0, 0), (1, 1), (2, 2) and (1, 0) have
    // three in line, yet their bilinear system can be solved.
    const auto coefficienti = RisolviGaussJordan(sistema);
    if (!coefficienti || TreAllineati(da) || TreAllineati(a))
        return std::nullopt;
    return Mappa{*coefficienti, bilineare};
}

struct Campionatore {
    const QRgb* Pixel;
    // Counted in pixels, not bytes.
    qsizetype Passo;
    int Larghezza;
    int Altezza;
    bool Antialias;

    QRgb operator()(Punto2D p) const
    {
        const int colonna = Arrotonda(p.X);
        const int riga = Arrotonda(p.Y);
        // Has to come before the bilinear sampling, which works with unsigned numbers and reads
        // its neighbours without a check of its own.
        if (colonna <= 0 || colonna >= Larghezza || riga <= 0 || riga >= Altezza)
            return qRgb(255, 255, 255);
        return Antialias ? CampionaBilineare(p) : Pixel[riga * Passo + colonna];
    }

    /// In sixteenths of a pixel, with red and blue weighed in one word. Past the centres of the last column and row
    /// the edge pixel stands for the neighbour that the picture lacks.
    QRgb CampionaBilineare(Punto2D p) const
    {
        // For 10.25 this gives 164, that is column 10 and 4 sixteenths: the pixel weighs 12 and
        // its right neighbour 4. At the last column the remainder is 0, so `destra` is 0 and
        // nothing past the row is read.
        const unsigned x = Arrotonda(16 * std::min(p.X, Larghezza - 1.0));
        const unsigned y = Arrotonda(16 * std::min(p.Y, Altezza - 1.0));
        const unsigned ax = x % 16;
        const unsigned ay = y % 16;
        const QRgb* vicini = Pixel + y / 16 * Passo + x / 16;
        const qsizetype destra = ax > 0 ? 1 : 0;
        const qsizetype sotto = ay > 0 ? Passo : 0;
        // The mask leaves eight free bits above each channel, room for weights that add up to 256;
        // the 128 rounds to the nearest. Values 100 and 200 with `ax` 4 and `ay` 0 give 2000, then
        // 32000, and 125 after the shift.
        const auto media = [&](QRgb maschera) {
            const QRgb alta = (vicini[0] & maschera) * (16 - ax) + (vicini[destra] & maschera) * ax;
            const QRgb bassa = (vicini[sotto] & maschera) * (16 - ax) + (vicini[sotto + destra] & maschera) * ax;
            return (alta * (16 - ay) + bassa * ay + (0x010101 & maschera) * 128) >> 8 & maschera;
        };
        return 0xFF000000 | media(0xFF00FF) | media(0x00FF00);
    }
};

// `mappa` goes from the result to the source. The source must have 32 bits for each pixel, because
// its bytes are read directly as `QRgb`.
void Ricampiona(const QImage& sorgente, const Mappa mappa, bool antialias, QImage& uscita)
{
    const Campionatore campiona{reinterpret_cast<const QRgb*>(sorgente.constBits()), sorgente.bytesPerLine() / 4,
                                sorgente.width(), sorgente.height(), antialias};
    const int larghezza = uscita.width();
    Attesa attesa(TraduciStringa("Creazione immagine in corso..."), uscita.height() - 1);
    for (int y = 0; y < uscita.height(); ++y) {
        auto* riga = reinterpret_cast<QRgb*>(uscita.scanLine(y));
        for (int x = 0; x < larghezza; ++x)
            riga[x] = campiona(mappa({double(x), double(y)}));
        if (y % 100 == 0)
            attesa.Raggiunto(y);
    }
}

Rettangolo IngombroDi(const Quaterna& punti)
{
    Rettangolo ingombro;
    for (const Punto2D punto : punti)
        ingombro.Includi(punto);
    return ingombro;
}

Rettangolo EstensioneMappata(const Mappa& mappa, QSizeF lati)
{
    return IngombroDi(
        {mappa({0, 0}), mappa({0, lati.height()}), mappa({lati.width(), 0}), mappa({lati.width(), lati.height()})});
}

/// Null when a side is 0 or the picture too large.
QImage UscitaDi(Punto2D lati)
{
    // The negation also refuses NaN sides. A side above 0.5 rounds to at least one pixel.
    if (!(lati.X > 0.5 && lati.Y > 0.5 && lati.X * lati.Y < PixelMassimi))
        return {};
    return {Arrotonda(lati.X), Arrotonda(lati.Y), QImage::Format_RGB32};
}

} // namespace

Risultato<ImmagineRettificata> CreaImmagineRettificata(const QImage& sorgente, std::span<const InfoImgPtCal> punti,
                                                       const OpzioniRettifica& opzioni)
{
    // Text that is no positive number becomes 0 and is refused below.
    const double scalaUtente = NelIntervallo(LeggiMisura(opzioni.ScalaUtente), 0.0, Limiti::Positivo);
    if (punti.size() < 4)
        return Errore("Attenzione: numero di punti insufficiente per l'elaborazione");
    if (scalaUtente <= 0)
        return Errore("La definizione dell'immagine deve essere un numero maggiore di zero");

    // Both with y downwards; the real ones from the first of them.
    Quaterna pixel;
    Quaterna reali;
    // The first four points define the map; further ones are not used. Taking the real ones as
    // differences from the first keeps large map coordinates out of the products in the equations,
    // where they would cost precision.
    for (int i = 0; i < 4; ++i) {
        pixel[i] = {punti[i].Immagine.X - 1, sorgente.height() - punti[i].Immagine.Y - 1};
        reali[i] = {punti[i].Reale.X - punti[0].Reale.X, punti[0].Reale.Y - punti[i].Reale.Y};
    }
    const Errore singolare("I quattro punti non definiscono una trasformazione: verificare che non siano allineati");
    const std::optional<Mappa> diretta = MappaTra(pixel, reali, opzioni.Tipo == 1);
    if (!diretta)
        return singolare;

    const Rettangolo zona = opzioni.Ritaglia ? IngombroDi(reali) : EstensioneMappata(*diretta, sorgente.size());
    // Whole metres, and at least 1, so that the division below cannot be by zero.
    const auto metri = [](double lato) { return std::max(std::nearbyint(lato), 1.0); };
    // Pixels for each metre, averaged over the two sides. An uncropped picture of 1000 by 800
    // pixels that covers 500 by 400 metres at a user scale of 1 gives 2, hence a result of 1000 by
    // 800 pixels and a `Scala` of 0.5.
    const double densita =
        scalaUtente * (sorgente.width() / metri(zona.Larghezza()) + sorgente.height() / metri(zona.Altezza())) / 2;
    QImage uscita = UscitaDi((zona.Max - zona.Min) * densita);
    if (uscita.isNull())
        return Errore("L'immagine risultante sarebbe vuota o troppo grande");

    // From here the real points are in pixels of the result, so the inverse map takes a pixel's
    // column and row directly.
    for (Punto2D& punto : reali)
        punto = (punto - zona.Min) * densita;
    const std::optional<Mappa> inversa = MappaTra(reali, pixel, opzioni.Tipo == 1);
    if (!inversa)
        return singolare;
    Ricampiona(sorgente, *inversa, opzioni.Antialias, uscita);
    // The origin is the lower left corner. Since y runs downwards from the first point, the bottom
    // is `zona.Max.Y` below it: with that point at north 1000 and a `Max.Y` of 50, the origin is
    // at 950.
    return ImmagineRettificata{uscita, punti[0].Reale + Punto2D{zona.Min.X, -zona.Max.Y}, 1 / densita};
}

QString NomeFileImmagineLibero(const QString& file)
{
    for (int n = 1;; ++n)
        if (QString nome = Format("%s_%d.Bmp", CambiaEstensione(file, {}), n); !EsisteFile(nome))
            return nome;
}

} // namespace korvine
