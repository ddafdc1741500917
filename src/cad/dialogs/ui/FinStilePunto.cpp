// The dialog that chooses the symbol and the size of points.
#include "cad/core/Coordinate.h"
#include "cad/core/LimitiImpostazioni.h"
#include "cad/core/Messaggi.h"
#include "cad/dialogs/ComandiImposta.h"
#include "cad/dialogs/SceltaImpostazioni.h"
#include "cad/entities/PittoreTela.h"
#include "cad/entities/Punti.h"
#include "cad/widgets/Dialogo.h"
#include "platform/Conversioni.h"
#include "platform/TelaImmagine.h"
#include "platform/Testo.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

namespace korvine {
namespace {

// The canvas, the framing of the drawing and the button icons share this size, so a symbol is
// shown without scaling.
constexpr QSize Casella{41, 41};

enum class UnitaPunto { Pixel, Metri };

// The window keeps the choice in its own members and changes no setting until Applica is called,
// so cancelling needs no undoing.
class TFinStilePunto : public Dialogo {
public:
    TFinStilePunto() : Dialogo("FinStilePunto", "Stile Punto")
    {
        SenzaPulsanteChiusura();
        Componi({
            Controllo("Stili", {}, CreaSimboli()),
            Controllo("StileSelezionato", "Stile punto selezionato: ", m_campione),
            Dimensione(),
            GruppoOpzioni("UnitaMisura", "Unità Di Misura", m_unita, {"Pixel", "Metri"}, 2),
        });
        // Marking a button as checked does not emit idClicked, so the sample of the initial symbol
        // has to be drawn here.
        Scegli(m_tipo);
    }

    // One number carries both size and unit: pixels are passed as positive, metres as negative. 5
    // pixels give 5 and 0.5 metres give -0.5.
    Esito Applica() const { return ApplicaStilePunto(m_tipo, InPixel() ? Grandezza() : -Grandezza()); }

private:
    bool InPixel() const { return m_unita == UnitaPunto::Pixel; }

    /// In the chosen unit; 0 for a text that is no number.
    double Grandezza() const
    {
        // Pixels lose their decimals, so "3.7" counts as 3, while metres keep them.
        const double valore = LeggiMisura(m_testo).value_or(0);
        return InPixel() ? std::trunc(valore) : valore;
    }

    Elemento Dimensione()
    {
        const Elemento campo = CampoTesto("Dimensione", "Dimensione:", m_testo).Larghezza(12);
        // The check captures `this` and reads the text and the unit when it runs, so the same text
        // is judged again by the other limits once the unit changes.
        campo.Nodo().Verifiche.push_back([this] { return Reclamo(); });
        return campo;
    }

    /// A text that is no number, or none above zero, gets the unit's own message; a number too large says the
    /// range, however large it is.
    QString Reclamo() const
    {
        const Intervallo& limiti = InPixel() ? Limiti::DimensionePuntoPixel : Limiti::DimensionePuntoMetri;
        const double valore = LeggiReale(m_testo).value_or(0);
        // Truncating before the test matters: 0.6 pixels become 0 and are refused, while 0.6
        // metres stay above zero.
        const double grandezza = InPixel() ? std::trunc(valore) : valore;
        if (grandezza <= 0)
            return TraduciStringa(InPixel() ? "La dimensione in pixel deve essere intera e maggiore di zero"
                                            : "La dimensione in metri deve essere maggiore di zero");
        return limiti.Ammette(grandezza) ? QString() : DiInIntervallo(TraduciStringa("Dimensione"), limiti);
    }

    QPixmap Simbolo(int codice) const
    {
        TelaImmagine tela(Casella, devicePixelRatioF());
        tela.Cancella(Bianco);
        // The view spans -1 to 1 on both axes, which puts the origin, where the symbol is drawn,
        // in the middle of the square.
        PittoreTela pittore(tela, InquadraturaCentrata({{-1, -1}, {1, 1}}, Casella));
        pittore.Tinta = Nero;
        DisegnaSimboloPunto(pittore, {}, codice, 14);
        return QPixmap::fromImage(tela.Immagine());
    }

    QWidget* CreaSimboli()
    {
        auto* simboli = new QWidget;
        auto* griglia = new QGridLayout(simboli);
        griglia->setContentsMargins({});
        auto* gruppo = new QButtonGroup(simboli);
        // A code is the sum of a frame and a figure. The frame advances in steps of
        // SimboloCerchio, so dividing by that step gives the grid row, and the figure itself is
        // the column.
        for (int cornice = 0; cornice <= SimboloCerchio + SimboloQuadrato; cornice += SimboloCerchio) {
            for (int figura = SimboloPuntino; figura <= SimboloTacca; ++figura) {
                const int codice = cornice + figura;
                auto* pulsante = new QToolButton;
                pulsante->setObjectName("Stile" + QString::number(codice));
                pulsante->setIcon(Simbolo(codice));
                pulsante->setIconSize(Casella);
                pulsante->setCheckable(true);
                pulsante->setChecked(codice == m_tipo);
                // The code doubles as the button's id, which is what idClicked hands to Scegli.
                // The group is exclusive by default, so checking one symbol releases the previous
                // one.
                gruppo->addButton(pulsante, codice);
                griglia->addWidget(pulsante, cornice / SimboloCerchio, figura);
            }
        }
        connect(gruppo, &QButtonGroup::idClicked, this, [this](int codice) { Scegli(codice); });
        return simboli;
    }

    void Scegli(int codice)
    {
        m_tipo = codice;
        m_campione->setPixmap(Simbolo(codice));
    }

    int m_tipo = Impostazioni.TipoPunto;
    // The sign of the stored size tells the unit, mirroring Applica: -0.5 opens as metres with 0.5
    // in the field. It must stay declared before m_testo, whose initialiser calls InPixel.
    UnitaPunto m_unita = Impostazioni.DimensionePunto > 0 ? UnitaPunto::Pixel : UnitaPunto::Metri;
    QString m_testo =
        TestoDecimali(std::abs(Impostazioni.DimensionePunto), InPixel() ? 0 : Impostazioni.DecimaliCoordinate);
    QLabel* m_campione = new QLabel;
};

} // namespace

void ImpostaStilePunto()
{
    TFinStilePunto finestra;
    if (!finestra.Esegui())
        return;
    // The settings are applied after the window has closed, so a failure is reported by a message
    // of its own.
    if (const Esito esito = finestra.Applica(); !esito)
        MostraErrore(esito.Motivo());
}

} // namespace korvine
