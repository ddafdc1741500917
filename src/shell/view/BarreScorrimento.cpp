/*
 * Moves the view origin when a scroll bar is used, and sets the thumbs again from where the view
 * lies. Arrow and page steps shift by a share of the view, while dragging a thumb shifts by a
 * share of the drawing. The thumb position and the drag use the same scale, 50 steps for one side
 * of the drawing, so a dragged thumb and the view agree. Nothing is redrawn here: the handlers
 * only change the shared view state.
 */
#include "shell/view/BarreScorrimento.h"

#include "cad/core/Database.h"
#include "cad/core/Impostazioni.h"
#include "cad/core/Passi.h"
#include "cad/core/Vista.h"

#include <QGridLayout>
#include <QScrollBar>

namespace korvine {

namespace {

/// The world size that the pixel centres span.
Punto2D AmpiezzaVista()
{
    return SchermoAMondo({Vista.LarghezzaVista - 1, 0}) - Vista.OrigineVista;
}

/// How far an action scrolls to the right or down, as a share of the view.
double Frazione(int azione)
{
    switch (azione) {
    case QAbstractSlider::SliderSingleStepAdd: return 0.1;
    case QAbstractSlider::SliderSingleStepSub: return -0.1;
    case QAbstractSlider::SliderPageStepAdd: return 0.4;
    case QAbstractSlider::SliderPageStepSub: return -0.4;
    default: return 0;
    }
}

// The running command is suspended around the change, which actions without a share skip
// altogether. A page step right in a view 200 wide moves the origin by 80. World Y grows upwards,
// so scrolling down lowers it.
void Scorri(Qt::Orientation verso, double frazione)
{
    if (frazione == 0)
        return;
    SospendiComando();
    const Punto2D passo = AmpiezzaVista() * frazione;
    Vista.OrigineVista = Vista.OrigineVista + (verso == Qt::Horizontal ? Punto2D{passo.X, 0} : Punto2D{0, -passo.Y});
    RiprendiComando();
}

/// Follows a thumb that has moved by `passi`: a whole bar spans twice the drawing, or twice the view if that is empty.
void Trascina(Qt::Orientation verso, int passi)
{
    const Rettangolo& disegno = Database.EstensioniDisegno.Pianta;
    const auto tratto = [passi](double lato, double vista) { return (lato > 0 ? lato : vista) * passi / 50; };
    if (verso == Qt::Horizontal)
        Vista.OrigineVista.X += tratto(disegno.Larghezza(), AmpiezzaVista().X);
    else
        Vista.OrigineVista.Y -= tratto(disegno.Altezza(), AmpiezzaVista().Y);
}

QScrollBar* CreaBarra(const char* nome, Qt::Orientation verso)
{
    auto* barra = new QScrollBar(verso);
    barra->setObjectName(nome);
    barra->setRange(0, 100);
    barra->setContextMenuPolicy(Qt::NoContextMenu);
    // Qt emits this after moving the slider position but before updating the value, so their
    // difference is the step just dragged.
    QObject::connect(barra, &QScrollBar::actionTriggered, [barra, verso](int azione) {
        if (azione == QAbstractSlider::SliderMove)
            Trascina(verso, barra->sliderPosition() - barra->value());
        else
            Scorri(verso, Frazione(azione));
    });
    return barra;
}

// A held thumb is left alone, or it would be pulled from under the pointer. A drawing without
// width or height gives an infinite or NaN percentage, and the thumb goes to the middle.
void Aggiorna(QScrollBar& barra, double percentuale)
{
    if (barra.isHidden() == Impostazioni.BarreScorrimento)
        barra.setVisible(Impostazioni.BarreScorrimento);
    if (!barra.isSliderDown())
        barra.setValue(std::isfinite(percentuale) ? Arrotonda(percentuale) : 50);
}

} // namespace

BarreScorrimento::BarreScorrimento(QWidget* disegno)
    : m_orizzontale(CreaBarra("ScrollBarOrizzontale", Qt::Horizontal)),
      m_verticale(CreaBarra("ScrollBarVerticale", Qt::Vertical))
{
    auto* griglia = new QGridLayout(this);
    griglia->setContentsMargins({});
    griglia->setSpacing(0);
    griglia->addWidget(disegno, 0, 0);
    griglia->addWidget(m_verticale, 0, 1);
    griglia->addWidget(m_orizzontale, 1, 0);
}

// With drawing and view both 100 wide and their left edges aligned, the thumb is at (0 + 100) * 50
// / 100 = 50; one width further right it reaches 100. The vertical value is turned round because a
// scroll bar counts downwards.
void BarreScorrimento::Sincronizza()
{
    const Rettangolo& disegno = Database.EstensioniDisegno.Pianta;
    const Punto2D posizione = (Vista.OrigineVista - disegno.Min + AmpiezzaVista()) * 50;
    Aggiorna(*m_orizzontale, posizione.X / disegno.Larghezza());
    Aggiorna(*m_verticale, 100 - posizione.Y / disegno.Altezza());
}

} // namespace korvine
