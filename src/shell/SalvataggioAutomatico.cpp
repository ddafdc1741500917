#include "shell/SalvataggioAutomatico.h"

#include "cad/core/Impostazioni.h"

namespace korvine {

SalvataggioAutomatico::SalvataggioAutomatico(QObject* padre, std::function<void()> salva) : QTimer(padre)
{
    callOnTimeout([salva = std::move(salva)] {
        // Under the hourglass the drawing may be half made, and must not replace the last good copy.
        if (!QApplication::overrideCursor())
            salva();
    });
}

void SalvataggioAutomatico::Sincronizza()
{
    const std::chrono::minutes intervallo(Impostazioni.SalvataggioAutomatico ? Impostazioni.IntervalloSalvataggio : 0);
    if (intervallo.count() <= 0)
        stop();
    else if (!isActive() || intervalAsDuration() != intervallo)
        start(intervallo);
}

} // namespace korvine
