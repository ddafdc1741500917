/*
 * Runs one font dialog in two forms: with colour, underline and strike-out, or with those controls
 * hidden. The controls work on the members, and `Scelta` builds the font from them, both for the
 * sample while the window is open and for the result once it is confirmed.
 */
#include "cad/widgets/FinFonte.h"

#include "cad/widgets/Dialogo.h"
#include "cad/widgets/FinColore.h"

#include <QFontDatabase>
#include <QLabel>

namespace korvine {

namespace {

class TFinImpostaFonte : public Dialogo {
public:
    TFinImpostaFonte(const FonteColorata& iniziale, bool conEffetti)
        : Dialogo("FinImpostaFonte", "Fonte"), m_famiglie(QFontDatabase::families()),
          m_punti(iniziale.Fonte.pointSize()), m_grassetto(iniziale.Fonte.bold()), m_corsivo(iniziale.Fonte.italic()),
          m_sottolineato(iniziale.Fonte.underline()), m_barrato(iniziale.Fonte.strikeOut()), m_tinta(iniziale.Tinta)
    {
        // A family that the system only substitutes stays on offer.
        if (!m_famiglie.contains(iniziale.Fonte.family()))
            m_famiglie.prepend(iniziale.Fonte.family());
        // The family is sure to be found, since it has just been added if it was missing.
        m_famiglia = static_cast<int>(m_famiglie.indexOf(iniziale.Fonte.family()));
        // Hiding a control leaves its member alone, so the simple form gives back the underline
        // and strike-out of the initial font.
        const Condizione effetti = [conEffetti] { return conEffetti; };
        Componi({
            Affiancati({Lista("Famiglia", "Nome:", m_famiglia, m_famiglie).Larghezza(30).Altezza(9),
                        Pila({Contatore("Punti", "Dimensione:", m_punti, 1, 999),
                              CampoColore("Tinta", "Colore:", m_tinta,
                                          [this] { m_tinta = ScegliColore(m_tinta).value_or(m_tinta); })
                                  .VisibileSe(effetti),
                              Spunta("Grassetto", "Grassetto", m_grassetto), Spunta("Corsivo", "Corsivo", m_corsivo),
                              Spunta("Sottolineato", "Sottolineato", m_sottolineato).VisibileSe(effetti),
                              Spunta("Barrato", "Barrato", m_barrato).VisibileSe(effetti)})}),
            Riquadro({}, "Esempio", {Esempio()}),
        });
    }

    // Makes a new font instead of copying the initial one, so attributes without a member here,
    // such as letter spacing, are at their defaults.
    FonteColorata Scelta() const
    {
        // With nothing selected (-1) the first family is taken, and a size below 1 becomes 1:
        // `pointSize` gives -1 for a font measured in pixels.
        QFont fonte(m_famiglie.value(std::max(m_famiglia, 0)), std::max(m_punti, 1));
        fonte.setBold(m_grassetto);
        fonte.setItalic(m_corsivo);
        fonte.setUnderline(m_sottolineato);
        fonte.setStrikeOut(m_barrato);
        return {fonte, m_tinta};
    }

private:
    Elemento Esempio()
    {
        auto* esempio = new QLabel("AaBbYyZz 0123");
        esempio->setAlignment(Qt::AlignCenter);
        // The width hint is ignored so that a large sample does not stretch the window; the height
        // stays at three lines of the dialog's font.
        esempio->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        esempio->setFixedHeight(3 * fontMetrics().height());
        const Elemento elemento = Controllo("Esempio", {}, esempio);
        elemento.Nodo().Mostra = [this, esempio](bool) {
            // The style sheet sets just the colour, which leaves the font to `setFont`.
            esempio->setStyleSheet("color: " + QColor(AQRgb(m_tinta)).name());
            esempio->setFont(Scelta().Fonte);
        };
        return elemento;
    }

    QStringList m_famiglie;
    int m_famiglia = 0;
    int m_punti;
    bool m_grassetto;
    bool m_corsivo;
    bool m_sottolineato;
    bool m_barrato;
    Colore m_tinta;
};

} // namespace

std::optional<FonteColorata> ScegliFonteColorata(const FonteColorata& iniziale)
{
    TFinImpostaFonte finestra(iniziale, true);
    return finestra.Esegui() ? std::optional(finestra.Scelta()) : std::nullopt;
}

std::optional<QFont> ScegliFonteSemplice(const QFont& iniziale)
{
    TFinImpostaFonte finestra({iniziale}, false);
    return finestra.Esegui() ? std::optional(finestra.Scelta().Fonte) : std::nullopt;
}

} // namespace korvine
