/*
 * Asks for the start mode in a modal window with one button per mode, and turns the window's
 * numeric answer back into the enum. The enum's value ties the parts together: it makes the
 * button's name, it is the button's answer, and it is what the final cast reads.
 */
#include "cad/widgets/FinAvvio.h"

#include "cad/widgets/Dialogo.h"

#include <QPushButton>

namespace korvine {

namespace {

class TFinAvvio : public Dialogo {
public:
    explicit TFinAvvio(ModoAvvio ultimo) : Dialogo("FinAvvio", QString("KORVINE PC"))
    {
        setWindowFlag(Qt::WindowStaysOnTopHint);
        Componi({Modo(ModoAvvio::Desktop, "KORVINE PC DESKTOP"),
                 Modo(ModoAvvio::Utente, "ACCESSO UTENTE INDUSTRIA 4.0  "),
                 Modo(ModoAvvio::Rivenditore, "ACCESSO RIVENDITORE INDUSTRIA 4.0 ")},
                {});
        // For `Utente` the name is "Button2"; `Nessuno` gives "Button0", which none of the three
        // buttons has.
        Attiva(NomePulsante(ultimo));
    }

private:
    static QString NomePulsante(ModoAvvio modo) { return "Button" + QString::number(static_cast<int>(modo)); }

    Elemento Modo(ModoAvvio modo, const Didascalia& didascalia)
    {
        QPushButton* pulsante = nullptr;
        const Elemento elemento = PulsanteRisposta(NomePulsante(modo), didascalia, static_cast<int>(modo)).In(pulsante);
        pulsante->setStyleSheet("font-size: 21px; font-weight: bold");
        elemento.Nodo().Compatto = false;
        return elemento.Altezza(3).Larghezza(32);
    }
};

} // namespace

ModoAvvio MostraSceltaAvvio(ModoAvvio ultimo)
{
    TFinAvvio finestra(ultimo);
    return static_cast<ModoAvvio>(EseguiModale(finestra));
}

} // namespace korvine
