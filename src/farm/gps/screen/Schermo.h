// One frame of the guidance screen while it is being painted, and the parts that it is made of.
#pragma once

#include "farm/gps/StatoSezione.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QPainter>

namespace korvine {

/// What the drawing thread cannot fetch by itself.
struct CorredoSchermo {
    QFont Fonte;
    QHash<QString, QImage> Icone; ///< By name.
    QString NomeLavoro;
};

struct TemaGPS {
    QColor ColoreFondoVista, ColoreGriglia, ColoreEvidenza, ColoreTesto, ColoreNomiPunti, ColoreFondoInfo;
};

struct StileScritta {
    int Corpo = 20; ///< Pixels.
    QColor Tinta;
    QColor Bordo = {};
    /// Where the text lies from its point; without a vertical flag the point is on the baseline.
    Qt::Alignment Allineamento = Qt::AlignLeft;
    /// A wider text is made smaller.
    double Larghezza = 1e9;
};

class Schermo : public QPainter {
public:
    Schermo(QImage& immagine, const StatoSezione& stato, const CorredoSchermo& corredo, Tick ora);

    const StatoSezione& Stato;
    const CorredoSchermo& Corredo;
    const TemaGPS Tema;
    const Tick Ora;
    QStringList Testi; ///< All that was written with `Scrivi`, for screen readers.

    void Scrivi(QPointF punto, const QString& testo, const StileScritta& stile);
    /// The same for the labels of symbols, which say nothing by themselves.
    void Etichetta(QPointF punto, const QString& testo, const StileScritta& stile);
    void Icona(const QString& nome, QPointF centro);
    /// Chooses fill and outline for the shapes that follow; an invalid colour means none.
    void Usa(const QColor& riempimento, const QColor& bordo, double spessore = 1);

private:
    QFontMetricsF UsaCorpo(int corpo);
};

QColor ConAlfa(QColor colore, int alfa);

// The colours that Qt knows by other names.
inline const QColor Argento(192, 192, 192), Grigio(128, 128, 128), Granata(128, 0, 0), VerdeMedio(0, 128, 0);

void DisegnaMappa(Schermo& schermo, const TParamGraf& finestra);
void DisegnaPaginaInfoGPS(Schermo& schermo);
void DisegnaColonnaInfo(Schermo& schermo);
void DisegnaBarraPulsanti(Schermo& schermo);
void DisegnaBoxPulsanti(Schermo& schermo);

} // namespace korvine
