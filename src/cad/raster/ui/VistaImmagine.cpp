/*
 * Draws a picture scaled into a control and turns mouse positions back into picture pixels, both
 * through the one transform made by `Posa`. On this rest two modal windows. In the first, a click
 * on the whole picture moves the enlarged detail, and a click in the detail hands a pixel to the
 * caller's callbacks, which also say which point comes next and when to stop. The second only
 * shows a picture, fitted to the window or at a chosen zoom. Both run until closed, so they can
 * work on references to the caller's data.
 */
#include "cad/raster/ui/VistaImmagine.h"

#include "cad/widgets/Dialogo.h"

#include <QBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QSlider>

namespace korvine {
namespace {

// Picture pixels on the side of the detail for each notch of the slider: the range 1 to 10 gives
// sides from 20 to 200, and the starting value 5 gives 100.
constexpr int PixelPerTacca = 20;

// Call it once the window has its layout. The default constraint lets the window take a size other
// than the one its contents ask for. The margins take 30 pixels from the width and 60 from the
// height: 1920 x 1040 available gives 1890 x 980.
void RiempiSchermo(QDialog& finestra)
{
    finestra.layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    finestra.resize(finestra.screen()->availableSize().shrunkBy({15, 30, 15, 30}));
}

/// The whole picture and, beside it, the enlarged detail in which the pixel is picked.
class TFImmaModifica : public Dialogo {
public:
    // Keeps references to both arguments, which must outlive the window. The title is left empty
    // here, as `Intitola` writes it from the first point asked for.
    TFImmaModifica(const InfoImmagini& immagine, const SceltaSuImmagine& scelta)
        : Dialogo("FImmaModifica", QString()), m_immagine(immagine), m_scelta(scelta)
    {
        auto* viste = new QWidget;
        viste->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        auto* riga = new QHBoxLayout(viste);
        riga->setContentsMargins({});
        riga->addWidget(CreaIntera(), 3);
        riga->addWidget(CreaDettaglio(), 2);
        riga->addWidget(CreaIngrandi());
        Componi({Controllo("Viste", {}, viste)}, {PulsanteAnnulla("Chiudi", "Chiudi")},
                {Calcolato("Posizione", {}, [this] { return m_posizione; }).Larghezza(50)});
        Intitola();
        RiempiSchermo(*this);
    }

private:
    QWidget* CreaVista(const QString& nome, VistaImmagine* vista)
    {
        vista->setObjectName(nome);
        vista->setCursor(Qt::CrossCursor);
        vista->Figura = [this] { return m_immagine.Bitmap; };
        return vista;
    }

    // A click here picks no point: it only moves the centre of the detail. A picture smaller than
    // the control is shown at its own size, not enlarged.
    QWidget* CreaIntera()
    {
        auto* vista = new VistaImmagine;
        vista->Ingrandisce = false;
        vista->AlClic = [this](QPointF punto) {
            m_centro = punto.toPoint();
            update();
        };
        vista->Sopra = [this](QPainter& pittore, const QTransform& posa) {
            pittore.setPen(Qt::red);
            pittore.setBrush(QColor(255, 255, 0, 70));
            // `Dettaglio` is in picture pixels, so it goes through the transform to frame the same
            // area that the other view enlarges.
            pittore.drawRect(posa.mapRect(QRectF(Dettaglio())));
            Segna(pittore, posa);
        };
        return CreaVista("PMImg", vista);
    }

    QWidget* CreaDettaglio()
    {
        auto* vista = new VistaImmagine;
        vista->Parte = [this] { return Dettaglio(); };
        vista->Sopra = [this](QPainter& pittore, const QTransform& posa) { Segna(pittore, posa); };
        vista->AlMovimento = [this](QPointF punto) {
            m_posizione =
                Format(TraduciPerModulo("Posizione: X=%s Y=%s"), int(PixelDi(punto).X), int(PixelDi(punto).Y));
            Aggiorna();
        };
        vista->AlClic = [this](QPointF punto) {
            // The point is handed over first, because `Prossimo` must answer for the state after
            // it. After the last point it gives nothing and the window closes; otherwise the title
            // names the next one and the new mark is drawn.
            m_scelta.Accetta(PixelDi(punto));
            if (!m_scelta.Prossimo())
                return accept();
            Intitola();
            update();
        };
        return CreaVista("MultiImg", vista);
    }

    QWidget* CreaIngrandi()
    {
        m_ingrandi->setObjectName("Ingrandi");
        m_ingrandi->setRange(1, 10);
        m_ingrandi->setValue(5);
        m_ingrandi->setPageStep(1);
        m_ingrandi->setTickPosition(QSlider::TicksRight);
        connect(m_ingrandi, &QSlider::valueChanged, this, [this] { update(); });
        return m_ingrandi;
    }

    void Intitola()
    {
        setWindowTitle(TraduciPerModulo("Selezionare la parte da ingrandire: -") + ' ' + m_immagine.File + ' ' +
                       Format(TraduciPerModulo("[Inserimento punto %s]"), m_scelta.Prossimo().value_or(QString())));
    }

    /// A square around the last click, kept inside the picture.
    QRect Dettaglio() const
    {
        const QSize lati = m_immagine.Bitmap.size();
        // The side never exceeds the picture, so the upper limits below cannot fall under 0, which
        // `std::clamp` requires. In a picture of 1000 x 800 with side 100, a click at (30,790)
        // gives the corner (0,700) instead of (-20,740).
        const int lato = std::min({m_ingrandi->value() * PixelPerTacca, lati.width(), lati.height()});
        return {std::clamp(m_centro.x() - lato / 2, 0, lati.width() - lato),
                std::clamp(m_centro.y() - lato / 2, 0, lati.height() - lato), lato, lato};
    }

    // Goes from a position measured from the top left to a column counted from 1 and a row counted
    // from 0 at the bottom. With a height of 800, (0.4, 0.2) gives (1, 799), and a y of 799.6
    // gives row 0.
    Punto2D PixelDi(QPointF punto) const
    {
        return {std::floor(punto.x()) + 1, m_immagine.Bitmap.height() - 1 - std::floor(punto.y())};
    }

    void Segna(QPainter& pittore, const QTransform& posa) const
    {
        for (const InfoImgPtCal& punto : m_scelta.Segnati()) {
            // Columns start at 1, so a picked pixel is never (0,0); that value can only be a point
            // not picked yet.
            if (punto.Immagine == Punto2D{})
                continue;
            // The inverse of `PixelDi`, aimed at the middle of the pixel: (1, 799) with a height
            // of 800 gives (0.5, 0.5).
            const QPointF centro =
                posa.map(QPointF(punto.Immagine.X - 0.5, m_immagine.Bitmap.height() - punto.Immagine.Y - 0.5));
            // The black copy, shifted by one, goes first and the yellow one covers it, so the
            // cross shows on light and dark pictures. The arms are measured in the control, so
            // they do not grow with the zoom.
            for (const auto& [colore, ombra] : {std::pair{Qt::black, QPointF(1, 1)}, {Qt::yellow, {}}}) {
                pittore.setPen(QPen(colore, 2));
                pittore.drawLine(centro + ombra - QPointF(9, 0), centro + ombra + QPointF(9, 0));
                pittore.drawLine(centro + ombra - QPointF(0, 9), centro + ombra + QPointF(0, 9));
                pittore.drawText(centro + ombra + QPointF(6, -6), punto.Nome);
            }
        }
    }

    const InfoImmagini& m_immagine;
    const SceltaSuImmagine& m_scelta;
    QSlider* m_ingrandi = new QSlider(Qt::Vertical);
    // Starts at (0,0), so until the first click the detail shows the top left corner.
    QPoint m_centro;
    QString m_posizione = TraduciPerModulo("Selezione dettagliata del punto");
};

} // namespace

VistaImmagine::VistaImmagine()
{
    // Without tracking, Qt reports movements only while a button is held, and the position would
    // not follow the pointer.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// `Figura` must be set before the control is painted or gets the mouse: calling an empty
// `std::function` throws.
QRect VistaImmagine::Mostrata() const
{
    return Parte ? Parte() : Figura().rect();
}

// Fits the shown part whole and brings its centre to that of the control. A part of 1000 x 500 in
// a control of 400 x 300 gives the scale min(0.4, 0.6) = 0.4 and the origin (0,50). The origin is
// rounded to whole pixels of the control.
QTransform VistaImmagine::Posa() const
{
    const QRectF parte = Mostrata();
    const double adatta = std::min(width() / parte.width(), height() / parte.height());
    const double scala = Ingrandisce ? adatta : std::min(adatta, 1.0);
    const QPointF origine = QRectF(rect()).center() - parte.center() * scala;
    return {scala, 0, 0, scala, std::round(origine.x()), std::round(origine.y())};
}

void VistaImmagine::paintEvent(QPaintEvent*)
{
    QPainter pittore(this);
    pittore.fillRect(rect(), palette().mid());
    // `Posa` divides by the size of the shown part, so an empty picture stops here with only the
    // background drawn.
    if (Mostrata().isEmpty())
        return;
    const QTransform posa = Posa();
    pittore.drawImage(posa.mapRect(QRectF(Mostrata())), Figura(), Mostrata());
    if (Sopra)
        Sopra(pittore, posa);
}

void VistaImmagine::mousePressEvent(QMouseEvent* evento)
{
    // The inverse transform gives picture pixels. Clicks on the margin around the picture fall
    // outside the shown part and are dropped.
    const QPointF punto = Posa().inverted().map(evento->position());
    if (AlClic && evento->button() == Qt::LeftButton && QRectF(Mostrata()).contains(punto))
        AlClic(punto);
}

void VistaImmagine::mouseMoveEvent(QMouseEvent* evento)
{
    const QPointF punto = Posa().inverted().map(evento->position());
    if (AlMovimento && QRectF(Mostrata()).contains(punto))
        AlMovimento(punto);
}

// Returns only when the window is closed, so the callbacks may refer to local variables of the
// caller.
void SelezionaPuntiSuImmagine(const InfoImmagini& immagine, const SceltaSuImmagine& scelta)
{
    TFImmaModifica finestra(immagine, scelta);
    EseguiModale(finestra);
}

void MostraImmagineIntera(const QImage& figura, const QString& titolo)
{
    Dialogo f("FImmaModifica", titolo);
    auto* vista = new VistaImmagine;
    vista->Figura = [&] { return figura; };
    auto* area = new QScrollArea;
    area->setWidget(vista);
    // Starts fitted: the view takes the size of the area and scales the picture into it.
    area->setWidgetResizable(true);
    area->setAlignment(Qt::AlignCenter);
    const auto scala = [&](double fattore) {
        // From here the view has a size of its own and the area scrolls over it. The limits keep
        // the factor between 0.01 and 32 however often the buttons are pressed.
        area->setWidgetResizable(false);
        vista->resize(figura.size() * std::clamp(fattore, 0.01, 32.0));
    };
    // Reads the zoom from the present size of the view, so the first step starts from the fitted
    // picture. A picture 1000 wide in a view 500 wide stands at 0.5 and Zoom In takes it to 0.75.
    // Of the two ratios the smaller counts, as in `Posa`.
    const auto attuale = [&] {
        return std::min(1.0 * vista->width() / figura.width(), 1.0 * vista->height() / figura.height());
    };
    f.Componi({f.Controllo("PMImg", {}, area)}, {f.PulsanteAnnulla("Chiudi", "Chiudi")},
              {f.PulsanteIcona(
                   "Zoomtutto", "Zoom a tutto schermo", [&] { area->setWidgetResizable(true); }, "ZoomTutto"),
               f.PulsanteIcona(
                   "ZoomIn", "Zoom In", [&] { scala(attuale() * 1.5); }, "ZoomIn"),
               f.PulsanteIcona(
                   "ZoomOut", "Zoom out", [&] { scala(attuale() * 0.75); }, "ZoomOut"),
               f.PulsanteIcona(
                   "Zoom1a1", "Zoom a dimensione reale (scala 1:1)", [&] { scala(1); }, "ZoomFinestra")});
    RiempiSchermo(f);
    EseguiModale(f);
}

} // namespace korvine
