/*
 * Gives the program its look by layering a proxy style over Fusion, a palette and a style sheet,
 * all put in place by ApplicaTema. The style paints buttons, check marks and scroll bars itself,
 * changes some sizes and hints, and hands everything else to Fusion. The drawing helpers take
 * their state from the style option alone and share one set of colours with the palette. The
 * remaining functions load icons from the program folder, make colour swatches, and shorten or
 * embolden text.
 */
#include "cad/widgets/Tema.h"

#include "cad/core/Programma.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

namespace korvine {

namespace {

// These are 0xRRGGBB without an alpha byte: a QColor made from a QRgb ignores alpha and is opaque.
// The style sheet below repeats several of them as text, such as #1f7ae0 for the accent, so a
// change has to be made in both places.
constexpr QRgb Accento = 0x1f7ae0;
constexpr QRgb AccentoTenue = 0xd9e8fa;
constexpr QRgb Inchiostro = 0x1f2730;
constexpr QRgb Sbiadito = 0x98a1ad;
constexpr QRgb Bordo = 0xc2c9d2;
constexpr QRgb Sfondo = 0xf3f5f8;
constexpr QRgb Carta = 0xffffff;

// The last two rules select on the dynamic properties "nota" and "errato". Qt does not restyle a
// widget by itself when such a property changes later; it has to be polished again. With
// ":enabled" the rules leave disabled widgets to the grey of the palette.
constexpr const char* FoglioDiStile = R"(
QGroupBox { font-weight: bold; background: #fbfcfd; border: 1px solid #dbe0e6; border-radius: 5px; margin-top: 1.5em; }
QGroupBox[title=""] { margin-top: 0; }
QGroupBox::title { subcontrol-origin: margin; left: 2px; }
QTabWidget::pane { background: white; border: 1px solid #dbe0e6; border-radius: 5px; }
QTabBar::tab { padding: 6px 12px; color: #5b6675; border-bottom: 2px solid transparent; }
QTabBar::tab:hover, QTabBar::tab:selected { color: #1f2730; }
QTabBar::tab:selected { border-bottom-color: #1f7ae0; }
QTabBar::tab:disabled { color: #98a1ad; }
QHeaderView::section { background: #f3f5f8; padding: 4px; border: solid #dbe0e6; border-width: 0 1px 1px 0; }
QTableView { gridline-color: #e6eaef; }
QProgressBar { background: #dbe0e6; border: none; border-radius: 3px; text-align: center; }
QProgressBar::chunk { background: #1f7ae0; border-radius: 3px; }
QToolTip { background: white; color: #1f2730; border: 1px solid #c2c9d2; padding: 3px; }
QLabel[nota="true"]:enabled { color: #5b6675; }
*[errato="true"]:enabled { color: #c62f2f; }
)";

QRectF Contorno(const QRect& riquadro)
{
    // A line one pixel wide is centred on its path, so the path must run through pixel centres or
    // antialiasing smears it over two pixels. A box of 16 gives an outline from 0.5 to 15.5.
    return QRectF(riquadro).adjusted(0.5, 0.5, -0.5, -0.5);
}

bool HaIlFuoco(const QStyleOption& opzione)
{
    // testFlags wants both flags, so focus gained by a mouse click alone does not bring out the
    // accent.
    return opzione.state.testFlags(QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange);
}

// True only for an enabled default button; a null option or one of another type gives false. The
// button's fill and its label both ask here, so the white text and the accent behind it go
// together.
bool PulsantePredefinito(const QStyleOption* opzione)
{
    const auto* pulsante = qstyleoption_cast<const QStyleOptionButton*>(opzione);
    return pulsante && pulsante->features.testFlag(QStyleOptionButton::DefaultButton) &&
           pulsante->state.testFlag(QStyle::State_Enabled);
}

void DisegnaPulsante(const QStyleOption& opzione, QPainter& pittore)
{
    const bool attivo = opzione.state.testFlag(QStyle::State_Enabled);
    const bool predefinito = PulsantePredefinito(&opzione);
    QColor fondo(predefinito ? Accento : attivo ? Carta : Sfondo);
    // Either flag is enough here, and it wins over hovering. The default button only darkens its
    // accent, more when pressed (120) than when hovered (108), while the others turn to pale blue.
    if (opzione.state & (QStyle::State_Sunken | QStyle::State_On))
        fondo = predefinito ? fondo.darker(120) : QColor(AccentoTenue);
    else if (attivo && opzione.state.testFlag(QStyle::State_MouseOver))
        fondo = predefinito ? fondo.darker(108) : QColor(0xeef4fc);
    pittore.setPen(QColor(predefinito || HaIlFuoco(opzione) ? Accento : Bordo));
    pittore.setBrush(fondo);
    pittore.drawRoundedRect(Contorno(opzione.rect), 3, 3);
}

void DisegnaIndicatore(const QStyleOption& opzione, QPainter& pittore, bool tondo)
{
    // A partly checked box carries State_NoChange instead of State_Off, so it counts as lit and
    // gets a filled box with a dash.
    const bool acceso = !opzione.state.testFlag(QStyle::State_Off);
    const bool attivo = opzione.state.testFlag(QStyle::State_Enabled);
    const QColor tinta(!attivo ? Bordo : acceso || HaIlFuoco(opzione) ? Accento : Sbiadito);
    const QRectF forma = Contorno(opzione.rect);
    const double lato = forma.width();
    pittore.setPen(tinta);
    pittore.setBrush(acceso ? tinta : QColor(attivo ? Carta : Sfondo));
    pittore.drawRoundedRect(forma, tondo ? lato / 2 : 3, tondo ? lato / 2 : 3);
    if (!acceso)
        return;
    // Places marks by fractions of the side, so they scale with the indicator. In a box of 16 the
    // side is 15, and (0.43, 0.7) lies 6.45 and 10.5 from the outline's corner.
    const auto punto = [&](double x, double y) { return forma.topLeft() + QPointF(x, y) * lato; };
    pittore.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    pittore.setBrush(Qt::white);
    if (tondo)
        pittore.drawEllipse(forma.center(), lato / 7, lato / 7);
    else if (opzione.state.testFlag(QStyle::State_NoChange))
        pittore.drawLine(punto(0.28, 0.5), punto(0.72, 0.5));
    else
        pittore.drawPolyline(QPolygonF({punto(0.25, 0.52), punto(0.43, 0.7), punto(0.76, 0.32)}));
}

/// Plain rectangles: Qt hands a long gradient or a smooth outline to other threads, which slows every pan and zoom.
void DisegnaScorrimento(const QStyle& stile, const QStyleOptionSlider& barra, QPainter& pittore,
                        const QWidget* controllo)
{
    // Asking the style for the geometry keeps the painted parts where the scroll bar reacts to the
    // mouse.
    const auto parte = [&](QStyle::SubControl quale) {
        return stile.subControlRect(QStyle::CC_ScrollBar, &barra, quale, controllo);
    };
    const auto freccia = [&](QStyle::SubControl quale, QStyle::PrimitiveElement verso) {
        // Copying only the base part of the option is enough: an arrow needs the state, palette
        // and rectangle, not the slider's values.
        QStyleOption opzione = barra;
        opzione.rect = parte(quale).adjusted(3, 3, -3, -3);
        stile.drawPrimitive(verso, &opzione, &pittore, controllo);
    };
    const bool verticale = barra.orientation == Qt::Vertical;
    pittore.fillRect(barra.rect, QColor(Sfondo));
    freccia(QStyle::SC_ScrollBarSubLine, verticale ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowLeft);
    freccia(QStyle::SC_ScrollBarAddLine, verticale ? QStyle::PE_IndicatorArrowDown : QStyle::PE_IndicatorArrowRight);
    // With nothing to scroll the groove and arrows stay, but there is no slider.
    if (barra.minimum == barra.maximum)
        return;
    const QColor tinta(barra.activeSubControls.testFlag(QStyle::SC_ScrollBarSlider) ? Sbiadito : Bordo);
    // Two overlapping rectangles make rounded corners without antialiasing. A slider of 14 by 50
    // gets one of 8 by 42 and one of 6 by 44, which together lack just the four corner pixels.
    pittore.fillRect(parte(QStyle::SC_ScrollBarSlider).adjusted(3, 4, -3, -4), tinta);
    pittore.fillRect(parte(QStyle::SC_ScrollBarSlider).adjusted(4, 3, -4, -3), tinta);
}

/// Fusion with flat buttons, accented marks and roomier fields.
class Stile : public QProxyStyle {
public:
    Stile() : QProxyStyle("Fusion") {}

    void drawPrimitive(PrimitiveElement elemento, const QStyleOption* opzione, QPainter* pittore,
                       const QWidget* controllo) const override
    {
        if (elemento != PE_PanelButtonCommand && elemento != PE_IndicatorCheckBox &&
            elemento != PE_IndicatorRadioButton)
            return QProxyStyle::drawPrimitive(elemento, opzione, pittore, controllo);
        // The helpers change pen, brush and render hint; the caller's painter has to come back as
        // it was.
        pittore->save();
        pittore->setRenderHint(QPainter::Antialiasing);
        if (elemento == PE_PanelButtonCommand)
            DisegnaPulsante(*opzione, *pittore);
        else
            DisegnaIndicatore(*opzione, *pittore, elemento == PE_IndicatorRadioButton);
        pittore->restore();
    }

    void drawControl(ControlElement elemento, const QStyleOption* opzione, QPainter* pittore,
                     const QWidget* controllo) const override
    {
        if (const auto* voce = qstyleoption_cast<const QStyleOptionMenuItem*>(opzione)) {
            // The icons are slate and blue, and would vanish on the accent.
            QStyleOptionMenuItem tenue = *voce;
            tenue.palette.setColor(QPalette::Highlight, AccentoTenue);
            tenue.palette.setColor(QPalette::HighlightedText, Inchiostro);
            return QProxyStyle::drawControl(elemento, &tenue, pittore, controllo);
        }
        // Only the label of an enabled default button needs white text, since its fill is the
        // accent. The test has already checked the option's type, which makes the static_cast
        // below valid.
        if (elemento != CE_PushButtonLabel || !PulsantePredefinito(opzione))
            return QProxyStyle::drawControl(elemento, opzione, pittore, controllo);
        QStyleOptionButton chiara = *static_cast<const QStyleOptionButton*>(opzione);
        chiara.palette.setColor(QPalette::ButtonText, Qt::white);
        QProxyStyle::drawControl(elemento, &chiara, pittore, controllo);
    }

    void drawComplexControl(ComplexControl tipo, const QStyleOptionComplex* opzione, QPainter* pittore,
                            const QWidget* controllo) const override
    {
        // Sliders and dials use the same option class, so the kind of control has to be checked
        // too.
        if (const auto* barra = qstyleoption_cast<const QStyleOptionSlider*>(opzione); barra && tipo == CC_ScrollBar)
            return DisegnaScorrimento(*this, *barra, *pittore, controllo);
        QProxyStyle::drawComplexControl(tipo, opzione, pittore, controllo);
    }

    QSize sizeFromContents(ContentsType tipo, const QStyleOption* opzione, const QSize& contenuto,
                           const QWidget* controllo) const override
    {
        QSize misura = QProxyStyle::sizeFromContents(tipo, opzione, contenuto, controllo);
        // Minimums only: what Fusion makes larger stays so. With a font 16 pixels high, fields and
        // buttons are at least 28 high and the items of views at least 22.
        if (tipo == CT_PushButton || tipo == CT_LineEdit || tipo == CT_ComboBox || tipo == CT_SpinBox)
            misura.setHeight(std::max(misura.height(), opzione->fontMetrics.height() + 12));
        if (tipo == CT_PushButton)
            misura.setWidth(std::max(misura.width(), contenuto.width() + 24));
        if (tipo == CT_ItemViewItem)
            misura.setHeight(std::max(misura.height(), opzione->fontMetrics.height() + 6));
        return misura;
    }

    int styleHint(StyleHint domanda, const QStyleOption* opzione, const QWidget* controllo,
                  QStyleHintReturn* risposta) const override
    {
        switch (domanda) {
        case SH_ToolTip_WakeUpDelay: return 100;
        case SH_DialogButtonLayout: return QDialogButtonBox::WinLayout;
        case SH_DialogButtonBox_ButtonsHaveIcons:
        case SH_EtchDisabledText:
        // Makes a combo box open a plain list instead of a popup in the manner of a menu.
        case SH_ComboBox_Popup: return false;
        default: return QProxyStyle::styleHint(domanda, opzione, controllo, risposta);
        }
    }

    QIcon standardIcon(StandardPixmap icona, const QStyleOption* opzione, const QWidget* controllo) const override
    {
        switch (icona) {
        case SP_MessageBoxCritical: return Icona("Errore");
        case SP_MessageBoxQuestion: return Icona("Domanda");
        case SP_MessageBoxWarning: return Icona("Avviso");
        case SP_MessageBoxInformation: return Icona("Informazione");
        default: return QProxyStyle::standardIcon(icona, opzione, controllo);
        }
    }
};

QPalette Tavolozza()
{
    QPalette tavolozza{QColor(Sfondo), QColor(Sfondo)};
    tavolozza.setColor(QPalette::Base, Carta);
    tavolozza.setColor(QPalette::Button, Carta);
    tavolozza.setColor(QPalette::AlternateBase, QColor(0xf7f9fb));
    tavolozza.setColor(QPalette::Highlight, Accento);
    tavolozza.setColor(QPalette::HighlightedText, Carta);
    tavolozza.setColor(QPalette::Link, Accento);
    tavolozza.setColor(QPalette::PlaceholderText, Sbiadito);
    // setColor without a group writes all groups, Disabled included. The lines for Disabled
    // therefore have to follow the general ones for the same role, here and in the loop, or they
    // would be overwritten.
    tavolozza.setColor(QPalette::Disabled, QPalette::Base, Sfondo);
    tavolozza.setColor(QPalette::Disabled, QPalette::Highlight, Bordo);
    for (const auto ruolo : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        tavolozza.setColor(ruolo, Inchiostro);
        tavolozza.setColor(QPalette::Disabled, ruolo, Sbiadito);
    }
    return tavolozza;
}

} // namespace

void ApplicaTema()
{
    // QApplication takes ownership of the style. Once a style sheet is set, Qt wraps the style in
    // one of its own, which still passes on to it what the rules do not cover.
    QApplication::setStyle(new Stile);
    QApplication::setPalette(Tavolozza());
    qApp->setStyleSheet(FoglioDiStile);
    QApplication::setWindowIcon(Icona("Korvine"));
}

QIcon Icona(const QString& nome)
{
    // The folder is joined directly to "Icons/", so it has to end with a separator. `nome` comes
    // without the extension.
    return QIcon(Programma.CartellaProgramma + "Icons/" + nome + ".svg");
}

QIcon IconaColore(Colore colore, QSize dimensione)
{
    const double scala = qApp->devicePixelRatio();
    // The pixmap is made in device pixels but painted in logical ones: at a scale of 1.5 a swatch
    // of 16 by 16 holds 24 by 24 pixels.
    QPixmap campione(dimensione * scala);
    campione.setDevicePixelRatio(scala);
    campione.fill(AQRgb(colore));
    QPainter pittore(&campione);
    pittore.setPen(QColor(Sbiadito));
    pittore.drawRect(Contorno({{}, dimensione}));
    // The return value is built before the local painter is destroyed, so painting has to be ended
    // by hand before the pixmap is copied into the icon.
    pittore.end();
    return campione;
}

QString AbbreviaTesto(const QString& testo, int larghezza, const QFontMetrics& metrica)
{
    QString resto = testo;
    while (!resto.isEmpty() && metrica.horizontalAdvance(resto) > larghezza)
        resto.chop(1);
    if (resto.size() == testo.size())
        return testo;
    // Makes room for the dots. If 12 characters of "Sezione trasversale" fit, "Sezione tras"
    // becomes "Sezione t...". When three or fewer fit, only the dots are left.
    resto.chop(3);
    return resto + "...";
}

void Grassetto(QWidget* controllo, double scala)
{
    QFont fonte = controllo->font();
    fonte.setBold(true);
    // Works on the control's present font, so repeated scaling multiplies. A font sized in pixels
    // reports a point size of -1; a scale other than 1 needs one sized in points.
    if (scala != 1)
        fonte.setPointSizeF(fonte.pointSizeF() * scala);
    controllo->setFont(fonte);
}

} // namespace korvine
