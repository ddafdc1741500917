/*
 * Asks for the receiver's model, its port and the antenna offset in a modal dialog worked with
 * arrow buttons. Model and port go round their lists through `Scorri`; the offset moves through
 * `SpostaOffset`, at once on a press and then from a timer while the button is held. The dialog
 * has no values of its own: each press writes straight into the caller's `ImpostazioniGPS`, before
 * it is known how the dialog will be closed.
 */
#include "farm/gps/ui/FinImpostaGPS.h"

#include "cad/core/LimitiImpostazioni.h"
#include "cad/widgets/Dialogo.h"
#include "platform/Conversioni.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTimer>

namespace korvine {
namespace {

/// The entry before or after the one shown, round the list; the first for a value that is not in it.
QString Scorri(const QStringList& voci, const QString& mostrata, int verso)
{
    // Both sides are compared by what `NomePorta` makes of them; the models pass through it as
    // well.
    const auto voce = std::ranges::find(voci, NomePorta(mostrata), NomePorta);
    // Adding the size keeps the remainder from going negative: of 4 entries, a step back from the
    // first gives (0 - 1 + 4) % 4 = 3, the last, and a step on from the last gives (3 + 1 + 4) % 4
    // = 0.
    return voce == voci.end() ? voci.first() : voci[(voce - voci.begin() + verso + voci.size()) % voci.size()];
}

/// Worked with arrows alone, as on a touch screen in a cab.
class TFGPSSet : public Dialogo {
public:
    explicit TFGPSSet(ImpostazioniGPS& dati) : Dialogo("FGPSSet", "Imposta GPS"), m_offset(dati.Offset)
    {
        const auto modello = [&dati](int verso) { dati.Modello = Scorri(ModelliRicevitore, dati.Modello, verso); };
        // The ports are listed once, while the dialog is built, and the lambda holds the list by
        // value because the buttons use it after the constructor has ended. `dati` is held by
        // reference and must outlive the dialog.
        const auto porta = [&dati, porte = ElencaPorteSeriali()](int verso) {
            dati.Porta = Scorri(porte, dati.Porta, verso);
        };
        // The arrows of the offset get empty actions: `ConRipetizione` moves it on the press, and
        // an action on the click would move it a second time.
        Componi({Riga(Calcolato("LbGName", "Modello GPS", [&dati] { return dati.Modello; }),
                      PulsanteIcona(
                          "SBGNameLeft", "Voce precedente", [=] { modello(-1); }, "Precedente"),
                      PulsanteIcona(
                          "SBGNameRight", "Voce successiva", [=] { modello(1); }, "Successivo")),
                 Riga(Calcolato("LbGPort", "Porta GPS", [&dati] { return dati.Porta; }),
                      PulsanteIcona(
                          "SBGPortLeft", "Voce precedente", [=] { porta(-1); }, "Precedente"),
                      PulsanteIcona(
                          "SBGPortRight", "Voce successiva", [=] { porta(1); }, "Successivo")),
                 Riga(Calcolato("LbOffset", "Offset (m.)", [this] { return TestoDecimali(m_offset, 2); }),
                      ConRipetizione(PulsanteIcona(
                                         "SbOffsetLeft", "Verso sinistra", [] {}, "Precedente"),
                                     -1),
                      ConRipetizione(PulsanteIcona(
                                         "SbOffsetRight", "Verso destra", [] {}, "Successivo"),
                                     1))},
                {PulsanteOk("SbOK").Suggerimento("Conferma dati ed esegui."),
                 PulsanteAnnulla("SbAnnulla").Suggerimento("Annulla l'operazione")});

        m_ripetizione.setInterval(200);
        connect(&m_ripetizione, &QTimer::timeout, this, [this] {
            // At 200 ms a tick, the first two do nothing, so a short tap moves one step. From the
            // third, after 0.6 s, each tick adds 0.01 m, and from the eleventh, after 2.2 s, 0.1
            // m.
            if (++m_ripetizioni >= 3)
                SpostaOffset(m_ripetizioni >= 11 ? 0.1 : 0.01);
        });
    }

private:
    Elemento Riga(Elemento valore, Elemento sinistra, Elemento destra)
    {
        QLabel* scritta = nullptr;
        valore.In(scritta);
        scritta->setFrameShape(QFrame::StyledPanel);
        scritta->setAlignment(Qt::AlignCenter);
        // Room for about 40 characters, so that the arrows stay in place as the entries change.
        scritta->setMinimumWidth(fontMetrics().averageCharWidth() * 40);
        scritta->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        for (const Elemento freccia : {sinistra, destra})
            freccia.Nodo().Controllo->setMinimumSize(48, 40);
        return InLinea({valore, sinistra, destra});
    }

    /// A button that is held down goes on moving the offset, ever faster.
    Elemento ConRipetizione(Elemento freccia, int verso)
    {
        QAbstractButton* pulsante = nullptr;
        freccia.In(pulsante);
        connect(pulsante, &QAbstractButton::pressed, this, [this, verso] {
            // The direction must be set before the first step, which reads it. Both arrows share
            // one timer and one count, so a new press starts the wait afresh.
            m_verso = verso;
            m_ripetizioni = 0;
            SpostaOffset(0.01);
            m_ripetizione.start();
        });
        connect(pulsante, &QAbstractButton::released, &m_ripetizione, &QTimer::stop);
        return freccia;
    }

    void SpostaOffset(double metri)
    {
        const Intervallo& limiti = Limiti::OffsetAntenna;
        // Rounding to centimetres at each step keeps the small errors of binary fractions from
        // adding up over a long press. Once a limit is reached, further steps leave the offset
        // there.
        m_offset = std::clamp(ArrotondaDecimali(m_offset + m_verso * metri, 2), limiti.Minimo, limiti.Massimo);
        Aggiorna();
    }

    // The caller's own offset, not a copy.
    double& m_offset;
    QTimer m_ripetizione;
    int m_verso = 0;
    int m_ripetizioni = 0;
};

} // namespace

bool ChiediImpostazioniGPS(ImpostazioniGPS& impostazioni)
{
    return TFGPSSet(impostazioni).Esegui();
}

} // namespace korvine
