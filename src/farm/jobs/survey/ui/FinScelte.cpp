#include "farm/jobs/survey/ui/FinScelte.h"

#include "cad/core/Messaggi.h"
#include "cad/widgets/Dialogo.h"

#include <QListWidget>

namespace korvine {
namespace {

class TFinScelte : public Dialogo {
public:
    explicit TFinScelte(const RichiestaScelta& richiesta)
        : Dialogo("FinScelte", richiesta.Titolo), Scelta(richiesta.Righe.isEmpty() ? -1 : 0)
    {
        SenzaPulsanteChiusura();
        const QString invito = richiesta.Invito.isEmpty()
                                   ? TraduciDizionario("Selezionare la voce e premere OK oppure fare doppio click.")
                                   : richiesta.Invito;
        QLabel* intestazione = nullptr;
        QListWidget* lista = nullptr;
        Componi({Scritta("Lb1", invito),
                 Scritta("LbTitolo", richiesta.Intestazione)
                     .In(intestazione)
                     .VisibileSe([presente = !richiesta.Intestazione.isEmpty()] { return presente; }),
                 Lista("Lista", {}, Scelta, richiesta.Righe).In(lista).Larghezza(60).Altezza(12).AlDoppioClic([this] {
                     accept();
                 })},
                {PulsanteOk("SBOK").Suggerimento("Conferma dati ed esegui."),
                 PulsanteAnnulla("SBAnnulla").Suggerimento("Annulla l'operazione")});
        intestazione->setIndent(lista->frameWidth() + style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
        if (richiesta.PassoFisso) {
            // Under the theme's style sheet, a label ignores setFont.
            setStyleSheet("#LbTitolo, #Lista { font: bold 12pt 'Courier New', monospace; }");
            lista->setMinimumWidth(fontMetrics().averageCharWidth() * 120);
        }
        AllaConferma([this] {
            if (Scelta < 0)
                MostraMessaggio(TraduciStringa("Selezionare una voce!"));
            return Scelta >= 0;
        });
    }

    int Scelta;
};

} // namespace

std::optional<int> ScegliVoce(const RichiestaScelta& richiesta)
{
    TFinScelte finestra(richiesta);
    return finestra.Esegui() ? std::optional(finestra.Scelta) : std::nullopt;
}

} // namespace korvine
