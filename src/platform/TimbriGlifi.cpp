#include "platform/TimbriGlifi.h"

#include <QGlyphRun>
#include <QPainter>
#include <QVarLengthArray>

#include <array>
#include <cmath>

namespace korvine {
namespace {

constexpr int Sessantaquattresimi = 64;
/// The runs that a font leaves to QPainter first: a few labels would not repay taking their glyphs.
constexpr int GiriDelPittore = 2000;
/// Beyond this, a place is too far from the image for whole numbers of 64ths.
constexpr double PostoMassimo = 1 << 24;

/// Each channel times `alfa` of 255, rounded, two channels at a time.
QRgb Moltiplica(QRgb pixel, uint alfa)
{
    uint rb = (pixel & 0xff00ff) * alfa;
    rb = ((rb + ((rb >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    uint ag = ((pixel >> 8) & 0xff00ff) * alfa;
    ag = (ag + ((ag >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return ag | rb;
}

/// `sopra` over `sotto` by `copertura` of 255, rounded as the raster engine of QPainter rounds glyphs, with
/// `sopra` already multiplied.
QRgb Mescola(QRgb sopraPerCopertura, QRgb sotto, uint copertura)
{
    return sopraPerCopertura + Moltiplica(sotto, 255 - copertura);
}

/// A place in whole 64ths of a pixel; nothing off that grid, where QPainter's own rounding would decide.
std::optional<qint64> InSessantaquattresimi(double posto)
{
    const double scalato = posto * Sessantaquattresimi;
    if (!(std::abs(posto) < PostoMassimo))
        return std::nullopt;
    // Exact within that reach, and cheaper than asking for the floor.
    const auto intero = static_cast<qint64>(scalato);
    if (static_cast<double>(intero) != scalato)
        return std::nullopt;
    return intero;
}

qint64 Pavimento(qint64 valore, qint64 divisore)
{
    return valore >= 0 ? valore / divisore : -((-valore + divisore - 1) / divisore);
}

/// Pixels that depend on nothing but their place, so that the proof sees every sort of background.
QImage Sfondo(QSize dimensioni)
{
    QImage sfondo(dimensioni, QImage::Format_RGB32);
    quint32 seme = 0x2545F491;
    for (int y = 0; y < dimensioni.height(); ++y) {
        auto* riga = reinterpret_cast<QRgb*>(sfondo.scanLine(y));
        for (int x = 0; x < dimensioni.width(); ++x) {
            seme = seme * 1664525 + 1013904223;
            riga[x] = 0xff000000 | (seme >> 8);
        }
    }
    return sfondo;
}

} // namespace

TimbriGlifi::TimbriGlifi(QRawFont fonte) : m_fonte(std::move(fonte)) {}

bool TimbriGlifi::Stampa(QImage& immagine, const QRect& righe, QPoint origine, std::span<const quint32> glifi,
                         std::span<const QPointF> posizioni, QRgb colore)
{
    if (m_giri < GiriDelPittore) {
        ++m_giri;
        return false;
    }
    if (!m_provata)
        m_provata = Prova();
    return *m_provata && Imprimi(immagine, righe, origine, glifi, posizioni, colore);
}

const std::optional<TimbriGlifi::Timbro>& TimbriGlifi::TimbroDi(quint32 glifo, int x, int y)
{
    // Key 0 would be glyph 0 at 0, which the empty entries of the recent ones must not be taken for.
    const quint64 chiave = (quint64{glifo} << 8 | quint64(y)) + 1;
    auto& recente = m_recenti[(chiave * 0x9E3779B97F4A7C15) >> 58];
    if (recente.first != chiave)
        recente = {chiave, &RigheDi(glifo, y)};
    return (*recente.second)[x];
}

const TimbriGlifi::Righe& TimbriGlifi::RigheDi(quint32 glifo, int y)
{
    const quint64 chiave = (quint64{glifo} << 8 | quint64(y)) + 1;
    auto nota = m_timbri.find(chiave);
    if (nota == m_timbri.end()) {
        Ricalca(glifo, y);
        nota = m_timbri.find(chiave);
    }
    return nota->second;
}

const std::array<QRgb, 256>& TimbriGlifi::TintaDi(QRgb colore)
{
    for (const Tinta& tinta : m_tinte)
        if (tinta.Colore == colore)
            return tinta.PerCopertura;
    Tinta& nuova = m_tinte[std::exchange(m_prossimaTinta, (m_prossimaTinta + 1) % m_tinte.size())];
    nuova.Colore = colore;
    for (uint copertura = 0; copertura < nuova.PerCopertura.size(); ++copertura)
        nuova.PerCopertura[copertura] = Moltiplica(colore, copertura);
    return nuova.PerCopertura;
}

void TimbriGlifi::Ricalca(quint32 glifo, int y)
{
    // White on black, the engine leaves each pixel at the glyph's coverage of it. The 64 places go side by side, a
    // cell each with room around the glyph.
    const QRect campo = m_fonte.boundingRect(glifo).toAlignedRect().adjusted(-4, -4, 6, 5);
    QImage foglio(campo.width() * Sessantaquattresimi, campo.height(), QImage::Format_RGB32);
    foglio.fill(Qt::black);
    std::array<quint32, Sessantaquattresimi> glifi;
    std::array<QPointF, Sessantaquattresimi> posti;
    for (int x = 0; x < Sessantaquattresimi; ++x) {
        glifi[x] = glifo;
        posti[x] = QPointF(x * campo.width() - campo.left() + double(x) / Sessantaquattresimi,
                           -campo.top() + double(y) / Sessantaquattresimi);
    }
    QGlyphRun giro;
    giro.setRawFont(m_fonte);
    giro.setRawData(glifi.data(), posti.data(), Sessantaquattresimi);
    {
        QPainter pittore(&foglio);
        pittore.setPen(Qt::white);
        pittore.drawGlyphRun(QPointF(), giro);
    }

    Righe& righe = m_timbri[(quint64{glifo} << 8 | quint64(y)) + 1];
    for (int x = 0; x < Sessantaquattresimi; ++x) {
        const QRect cella(x * campo.width(), 0, campo.width(), campo.height());
        std::optional<Timbro>& timbro = righe[x];
        QRect coperto;
        bool grigio = true;
        for (int riga = 0; riga < cella.height(); ++riga) {
            const auto* pixel = reinterpret_cast<const QRgb*>(foglio.constScanLine(riga));
            for (int colonna = cella.left(); colonna <= cella.right(); ++colonna) {
                if ((pixel[colonna] & 0xffffff) == 0)
                    continue;
                grigio = grigio && qRed(pixel[colonna]) == qBlue(pixel[colonna]) &&
                         qGreen(pixel[colonna]) == qBlue(pixel[colonna]);
                coperto |= QRect(colonna, riga, 1, 1);
            }
        }
        // Coloured edges are blended in another way; a glyph that reaches past its bounds might be cut.
        if (!grigio || (!coperto.isEmpty() && !cella.adjusted(1, 1, -1, -1).contains(coperto))) {
            timbro.reset();
            continue;
        }
        timbro = Timbro{.Scarto = coperto.topLeft() - cella.topLeft() + campo.topLeft(), .Misura = coperto.size()};
        timbro->Copertura.reserve(std::size_t(coperto.width() * coperto.height()));
        for (int riga = coperto.top(); riga <= coperto.bottom(); ++riga) {
            const auto* pixel = reinterpret_cast<const QRgb*>(foglio.constScanLine(riga));
            for (int colonna = coperto.left(); colonna <= coperto.right(); ++colonna)
                timbro->Copertura.push_back(uchar(qBlue(pixel[colonna])));
        }
    }
}

bool TimbriGlifi::Prova()
{
    const double corpo = m_fonte.ascent() + m_fonte.descent();
    if (!(corpo > 0))
        return false;
    const QSize misura(int(40 * corpo) + 64, int(6 * corpo) + 16);
    const QImage sfondo = Sfondo(misura);
    QImage attesa = sfondo;
    QImage stampata = sfondo;
    const QList<quint32> glifi = m_fonte.glyphIndexesForString("0123456789 +-., PALO PIANTA Wo");
    QList<QPointF> posizioni = m_fonte.advancesForGlyphIndexes(glifi);
    QPointF posto;
    for (QPointF& avanzo : posizioni)
        posto += std::exchange(avanzo, posto);

    QPainter pittore(&attesa);
    QGlyphRun giro;
    giro.setRawFont(m_fonte);
    // Runs that overlap, in several colours and at every 64th of a pixel across and down.
    const QRgb colori[] = {0xff0000ff, 0xffffff00, 0xff808000, 0xff00c0c0, 0xffffffff, 0xff000000};
    // Down, the places of figures, which stand on the baseline, and of shaped texts, which hang from the ascent.
    const double basi[] = {0, -m_fonte.ascent()};
    for (int volta = 0; volta < 24; ++volta) {
        QList<QPointF> spostate = posizioni;
        for (QPointF& p : spostate)
            p += QPointF(double(volta * 23 % Sessantaquattresimi) / Sessantaquattresimi, basi[volta % 2]);
        const QPoint origine(4 + volta * 13 % 40, int(corpo) + 4 + volta * 7 % int(3 * corpo + 1));
        const QRgb colore = colori[volta % std::size(colori)];
        pittore.setPen(QColor(colore));
        giro.setGlyphIndexes(glifi);
        giro.setPositions(spostate);
        pittore.drawGlyphRun(origine, giro);
        if (!Imprimi(stampata, stampata.rect(), origine, glifi, spostate, colore))
            return false;
    }
    pittore.end();
    return attesa == stampata;
}

bool TimbriGlifi::Imprimi(QImage& immagine, const QRect& righe, QPoint origine, std::span<const quint32> glifi,
                          std::span<const QPointF> posizioni, QRgb colore)
{
    if (immagine.format() != QImage::Format_RGB32 || qAlpha(colore) != 255 || glifi.size() != posizioni.size())
        return false;
    struct Impronta {
        const Timbro* Timbro;
        QPoint Angolo;
    };
    QVarLengthArray<Impronta, 64> impronte;
    for (std::size_t i = 0; i < glifi.size(); ++i) {
        const std::optional<qint64> x = InSessantaquattresimi(origine.x() + posizioni[i].x());
        const std::optional<qint64> y = InSessantaquattresimi(origine.y() + posizioni[i].y());
        if (!x || !y)
            return false;
        const qint64 pixelX = Pavimento(*x, Sessantaquattresimi);
        const qint64 pixelY = Pavimento(*y, Sessantaquattresimi);
        const std::optional<Timbro>& timbro =
            TimbroDi(glifi[i], int(*x - pixelX * Sessantaquattresimi), int(*y - pixelY * Sessantaquattresimi));
        if (!timbro)
            return false;
        impronte.append({&*timbro, QPoint(int(pixelX), int(pixelY)) + timbro->Scarto});
    }

    const std::array<QRgb, 256>& tinta = TintaDi(colore);
    const QRect area = immagine.rect() & righe;
    const qsizetype passo = immagine.bytesPerLine() / qsizetype(sizeof(QRgb));
    QRgb* const pixel = reinterpret_cast<QRgb*>(immagine.bits());
    for (const auto& [timbro, angolo] : impronte) {
        // Labels are a few pixels high: the bounds are worked out here rather than by a call for each glyph.
        const int larghezza = timbro->Misura.width();
        const int sinistra = std::max(angolo.x(), area.left());
        const int destra = std::min(angolo.x() + larghezza, area.right() + 1);
        const int alto = std::max(angolo.y(), area.top());
        const int basso = std::min(angolo.y() + timbro->Misura.height(), area.bottom() + 1);
        for (int y = alto; y < basso; ++y) {
            const uchar* copertura = timbro->Copertura.data() + (y - angolo.y()) * larghezza;
            QRgb* riga = pixel + y * passo;
            for (int x = sinistra; x < destra; ++x) {
                if (const uint c = copertura[x - angolo.x()]; c == 255)
                    riga[x] = colore;
                else if (c != 0)
                    riga[x] = Mescola(tinta[c], riga[x], c);
            }
        }
    }
    return true;
}

} // namespace korvine
