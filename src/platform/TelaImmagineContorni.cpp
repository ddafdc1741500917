// The outlines of `TelaImmagine`: its own rasteriser, many times faster than QPainter for short lines.
#include "platform/Ritaglio.h"
#include "platform/TelaImmagine.h"

#include <numbers>

namespace korvine {
namespace {

/// Device coordinates within this are rasterised exactly; a longer figure is cut to it first.
constexpr double Portata = 1 << 28;
/// The length of a dot, and of the gap after it, in pen widths.
constexpr int LunghezzaPuntino = 3;
constexpr double SpessoreMassimo = 1000;

bool APortata(QPointF punto)
{
    return std::abs(punto.x()) <= Portata && std::abs(punto.y()) <= Portata;
}

/// Rounds half-to-even a point that is within reach: next to this constant a double has no room for a fraction.
QPoint ArrotondaAPortata(QPointF punto)
{
    constexpr double senzaFrazione = 0x1.8p52;
    return {static_cast<int>(punto.x() + senzaFrazione - senzaFrazione),
            static_cast<int>(punto.y() + senzaFrazione - senzaFrazione)};
}

/// The directions that an arc sweeps.
class Settore {
public:
    Settore(double inizio, double fine) : m_intero(inizio == fine)
    {
        if (m_intero)
            return;
        m_inizio = {std::cos(inizio), std::sin(inizio)};
        m_fine = {std::cos(fine), std::sin(fine)};
        m_ampiezza = std::remainder(fine - inizio, 2 * std::numbers::pi);
    }

    /// `dy` grows downwards.
    bool Contiene(double dx, double dy) const
    {
        if (m_intero)
            return true;
        const bool dopoInizio = -m_inizio.x() * dy - m_inizio.y() * dx >= -Margine;
        const bool primaDiFine = m_fine.x() * dy + m_fine.y() * dx >= -Margine;
        return m_ampiezza > Margine ? dopoInizio && primaDiFine : dopoInizio || primaDiFine;
    }

private:
    static constexpr double Margine = 1e-9;
    bool m_intero;
    QPointF m_inizio;
    QPointF m_fine;
    double m_ampiezza = 0; ///< Negative beyond half a turn.
};

} // namespace

/// The pen, applied in device pixels to figures that advance along one axis of the image and stray across it.
class TelaImmagine::Inchiostro {
public:
    Inchiostro(const TelaImmagine& tela, const StatoPenna& penna, bool verticale)
        : m_pixel(tela.m_pixel), m_primoLungo(verticale ? tela.m_righe.top() : tela.m_righe.left()),
          m_fineLungo(verticale ? tela.m_righe.bottom() + 1 : tela.m_righe.right() + 1),
          m_primoTraverso(verticale ? tela.m_righe.left() : tela.m_righe.top()),
          m_fineTraverso(verticale ? tela.m_righe.right() + 1 : tela.m_righe.bottom() + 1),
          m_passoLungo(verticale ? tela.m_area.width() : 1), m_passoTraverso(verticale ? 1 : tela.m_area.width()),
          m_conserva(penna.Modo != ModoPenna::Copia),
          m_colore(penna.Modo == ModoPenna::Inverti ? RGB_MASK : AQRgb(penna.Tinta) & RGB_MASK),
          m_spessore(InPixel(penna.Spessore * tela.m_scala)), m_sbalzo((m_spessore - InPixel(tela.m_scala)) / 2),
          m_puntino(penna.Stile == StilePenna::Punteggiato ? LunghezzaPuntino * m_spessore : 0)
    {
    }

    int Spessore() const { return m_spessore; }
    /// How far the pen reaches before the coordinate that it is centred on.
    int Sbalzo() const { return m_sbalzo; }
    /// The part of a range along the axis that lies on the image, both ends included.
    std::pair<int, int> Visibile(int primo, int ultimo) const
    {
        return {std::max(primo, m_primoLungo), std::min(ultimo, m_fineLungo - 1)};
    }

    /// One step of a figure: the pen's width across the axis. Dots are tied to the image, not to the figure.
    void Segna(int lungo, int traverso) const
    {
        if (m_puntino && lungo / m_puntino % 2)
            return;
        const int fine = std::min(traverso - m_sbalzo + m_spessore, m_fineTraverso);
        for (int i = std::max(traverso - m_sbalzo, m_primoTraverso); i < fine; ++i)
            Tingi(lungo, i);
    }

    void Lato(int primo, int ultimo, int traverso) const
    {
        for (auto [lungo, fine] = Visibile(primo, ultimo); lungo <= fine; ++lungo)
            Segna(lungo, traverso);
    }

    /// Points are (along, across). The line is always walked towards the higher end, so that both directions agree.
    void Linea(QPoint da, QPoint a) const
    {
        const bool inversa = da.x() > a.x();
        if (inversa)
            std::swap(da, a);
        const int salto = inversa && !m_puntino;
        auto [primo, ultimo] = Visibile(da.x() + salto, a.x() - 1 + salto);
        if (primo > ultimo)
            return;
        // Fixed point with 32 bits of fraction: within reach the error stays far below a pixel.
        const auto pendenza = static_cast<std::int64_t>(0x1p32 * (a.y() - da.y()) / (a.x() - da.x()));
        std::int64_t traverso = (std::int64_t{da.y()} << 32) + (std::int64_t{1} << 31) + pendenza * (primo - da.x());
        if (!Restringi(primo, ultimo, traverso, pendenza))
            return;
        if (m_spessore == 1 && m_sbalzo == 0 && !m_puntino) {
            const Inchiostro copia = *this; // stays in registers: for the compiler, a pixel might be one of our members
            const auto larghezza = static_cast<std::uint64_t>(m_fineTraverso - m_primoTraverso);
            traverso -= std::int64_t{m_primoTraverso} << 32;
            for (int lungo = primo; lungo <= ultimo; ++lungo, traverso += pendenza) {
                if (static_cast<std::uint64_t>(traverso >> 32) < larghezza)
                    copia.Tingi(lungo, static_cast<int>(traverso >> 32) + copia.m_primoTraverso);
            }
        } else {
            for (int lungo = primo; lungo <= ultimo; ++lungo, traverso += pendenza)
                Segna(lungo, static_cast<int>(traverso >> 32));
        }
    }

    /// Leaves out the steps at either end whose pen cannot reach what may be written across the axis, as on a band
    /// of a frame; `traverso` is that of the step `primo`, and follows it. False when no step is left.
    bool Restringi(int& primo, int& ultimo, std::int64_t& traverso, std::int64_t pendenza) const
    {
        // The pen of a step whose pixel across is t covers t - sbalzo up to t - sbalzo + spessore, end excluded.
        const std::int64_t minimo = std::int64_t{m_primoTraverso} + m_sbalzo - m_spessore + 1;
        const std::int64_t massimo = std::int64_t{m_fineTraverso} + m_sbalzo - 1;
        const auto dentro = [&](std::int64_t pixel) { return pixel >= minimo && pixel <= massimo; };
        // Nearly every line lies all within, which its ends tell at once.
        if (dentro(traverso >> 32) && dentro((traverso + pendenza * (ultimo - primo)) >> 32))
            return true;
        if (pendenza == 0)
            return false;
        // The steps k from `primo` at which traverso + pendenza * k crosses a pixel across, counted exactly.
        const auto passi = [&](std::int64_t pixel) {
            const __int128 distanza = (static_cast<__int128>(pixel) << 32) - traverso;
            const __int128 quoziente = distanza / pendenza; // towards zero, then down
            return distanza % pendenza != 0 && (distanza < 0) != (pendenza < 0) ? quoziente - 1 : quoziente;
        };
        // Between the first step that reaches `minimo` and the last that stays within `massimo`, one to spare each
        // side.
        __int128 primoPasso = pendenza > 0 ? passi(minimo) : passi(massimo + 1);
        __int128 ultimoPasso = pendenza > 0 ? passi(massimo + 1) : passi(minimo);
        primoPasso -= 1;
        ultimoPasso += 1;
        const __int128 lunghezza = ultimo - primo;
        const auto inizio = static_cast<int>(std::clamp<__int128>(primoPasso, 0, lunghezza));
        const auto fine = static_cast<int>(std::clamp<__int128>(ultimoPasso, 0, lunghezza));
        if (primoPasso > lunghezza || ultimoPasso < 0)
            return false;
        traverso += pendenza * inizio;
        ultimo = primo + fine;
        primo += inizio;
        return true;
    }

    /// The two stretches of an ellipse that lie within `semiampiezza` of its centre along the axis.
    /// `incluso(lungo, traverso)` picks the steps to draw by their offsets from the centre.
    void Calotte(QPoint centro, QPoint raggi, int semiampiezza, auto incluso) const
    {
        for (auto [lungo, fine] = Visibile(centro.x() - semiampiezza, centro.x() + semiampiezza); lungo <= fine;
             ++lungo) {
            const int scarto = lungo - centro.x();
            const int ordinata = Ordinata(raggi, scarto);
            if (incluso(scarto, ordinata))
                Segna(lungo, centro.y() + ordinata);
            if (ordinata > 0 && incluso(scarto, -ordinata))
                Segna(lungo, centro.y() - ordinata);
        }
    }

    /// How far across the axis an ellipse is, at an offset along it from the centre.
    static int Ordinata(QPoint raggi, int scarto)
    {
        const double coseno = raggi.x() > 0 ? static_cast<double>(scarto) / raggi.x() : 0;
        return static_cast<int>(raggi.y() * std::sqrt(1 - coseno * coseno) + 0.5);
    }

private:
    static int InPixel(double spessore)
    {
        return spessore >= 2 ? static_cast<int>(std::min(spessore, SpessoreMassimo)) : 1;
    }

    void Tingi(int lungo, int traverso) const
    {
        QRgb& pixel = m_pixel[lungo * m_passoLungo + traverso * m_passoTraverso];
        pixel = m_conserva ? pixel ^ m_colore : m_colore | ~RGB_MASK;
    }

    QRgb* m_pixel;
    /// The rows or columns that may be written, first included and end excluded, along the axis and across it.
    int m_primoLungo;
    int m_fineLungo;
    int m_primoTraverso;
    int m_fineTraverso;
    std::ptrdiff_t m_passoLungo;
    std::ptrdiff_t m_passoTraverso;
    bool m_conserva; ///< The colour is combined with the pixel by exclusive or.
    QRgb m_colore;
    int m_spessore;
    int m_sbalzo;
    int m_puntino; ///< 0 for a solid pen.
};

QPoint TelaImmagine::SulDispositivo(QPointF punto) const
{
    return ArrotondaAPortata(
        {std::clamp(punto.x() * m_scala, -Portata, Portata), std::clamp(punto.y() * m_scala, -Portata, Portata)});
}

void TelaImmagine::Linea(QPointF da, QPointF a)
{
    if (!APortata(da * m_scala) || !APortata(a * m_scala)) [[unlikely]] {
        const double limite = Portata / m_scala;
        if (!RitagliaLinea(da, a, {-limite, -limite, 2 * limite, 2 * limite}))
            return;
    }
    const QPoint p = ArrotondaAPortata(da * m_scala);
    const QPoint q = ArrotondaAPortata(a * m_scala);
    const bool verticale = std::abs(q.y() - p.y()) > std::abs(q.x() - p.x());
    Inchiostro(*this, Penna, verticale).Linea(verticale ? p.transposed() : p, verticale ? q.transposed() : q);
}

void TelaImmagine::Pixel(QPointF punto, Colore colore)
{
    if (!APortata(punto * m_scala))
        return;
    const QPoint p = ArrotondaAPortata(punto * m_scala);
    if (m_scala < 2) {
        if (m_righe.contains(p))
            m_pixel[qsizetype{p.y()} * m_area.width() + p.x()] = AQRgb(colore) | ~RGB_MASK;
        return;
    }
    const Inchiostro inchiostro(*this, {.Tinta = colore}, false);
    inchiostro.Lato(p.x(), p.x() + inchiostro.Spessore() - 1, p.y());
}

void TelaImmagine::Riquadro(QPointF angolo, QPointF opposto)
{
    if (!PuntoFinito(angolo) || !PuntoFinito(opposto))
        return;
    const QPoint p = SulDispositivo(angolo);
    const QPoint q = SulDispositivo(opposto);
    if (p.x() == q.x() || p.y() == q.y())
        return;
    const Inchiostro righe(*this, Penna, false);
    const Inchiostro colonne(*this, Penna, true);
    const int spessore = righe.Spessore();
    const int sbalzo = righe.Sbalzo();
    const int unita = std::max(static_cast<int>(m_scala), 1);
    const int sinistra = std::min(p.x(), q.x());
    const int alto = std::min(p.y(), q.y());
    const int destra = std::max(std::max(p.x(), q.x()) - unita, sinistra);
    const int basso = std::max(std::max(p.y(), q.y()) - unita, alto);

    righe.Lato(sinistra - sbalzo, destra - sbalzo + spessore - 1, alto);
    if (basso >= alto + spessore)
        righe.Lato(sinistra - sbalzo, destra - sbalzo + spessore - 1, basso);
    colonne.Lato(alto - sbalzo + spessore, basso - sbalzo - 1, sinistra);
    if (destra >= sinistra + spessore)
        colonne.Lato(alto - sbalzo + spessore, basso - sbalzo - 1, destra);
}

void TelaImmagine::Arco(QPointF centro, double raggioX, double raggioY, double inizio, double fine)
{
    const QPointF semiassi = QPointF(std::abs(raggioX), std::abs(raggioY)) * m_scala;
    if (!APortata(centro * m_scala) || !APortata(semiassi) || !std::isfinite(fine - inizio))
        return;
    const QPoint c = ArrotondaAPortata(centro * m_scala);
    const QPoint raggi = ArrotondaAPortata(semiassi);
    const Settore settore(inizio, fine);

    // Columns draw the stretches that are flatter than 45 degrees, rows what is left between them.
    const double diagonale = std::max(std::hypot(raggi.x(), raggi.y()), 1.0);
    const int colonne = static_cast<int>(raggi.x() * (raggi.x() / diagonale));
    const int righe = Inchiostro::Ordinata(raggi, colonne) - 1;
    Inchiostro(*this, Penna, false).Calotte(c, raggi, colonne, [&](int dx, int dy) {
        return settore.Contiene(dx, dy);
    });
    Inchiostro(*this, Penna, true).Calotte(c.transposed(), raggi.transposed(), righe, [&](int dy, int dx) {
        return settore.Contiene(dx, dy);
    });
}

} // namespace korvine
