/*
 * Asks where the plan is drawn and at what text scale, and writes the answers into the caller's
 * settings when they are confirmed. The option groups work on indices held by the dialog, which
 * `Conferma` turns back into a scale and a destination. A guidance job is offered its colour in
 * place of the text scale and the text settings. The sheet button opens a form that stores its own
 * settings when that form is confirmed.
 */
#include "farm/jobs/plan/ui/FinDisegnaPlanimetria.h"

#include "cad/core/Messaggi.h"
#include "cad/widgets/Dialogo.h"
#include "farm/jobs/AttributiLavoro.h"
#include "farm/jobs/CampiQuota.h"
#include "farm/jobs/Tabelle.h"
#include "farm/jobs/plan/Planimetria.h"
#include "farm/jobs/plan/ui/FinFoglio.h"
#include "farm/jobs/plan/ui/FinParametriTesti.h"
#include "farm/jobs/plan/ui/GruppoColoreLavoro.h"

namespace korvine {
namespace {

const QList<int>& Scale = ScaleTestiPlanimetria;
// Must be one of `Scale`: otherwise `indexOf` gives -1, and `Conferma` would index the list with
// it.
constexpr int ScalaProposta = 1000;

class TFinDisegnaPlanimetriaPunti : public Dialogo {
public:
    // The initial `ScalaTesti` of 100 is not on offer, so the dialog opens on 1000, index 1. The
    // destination is clamped to the two options: 5 becomes 1, overlay.
    explicit TFinDisegnaPlanimetriaPunti(ImpostazioniPlanimetria& impostazioni)
        : Dialogo("FinDisegnaPlanimetriaPunti", "Disegna planimetria"), m_impostazioni(impostazioni),
          m_destinazione(std::clamp(static_cast<int>(impostazioni.Destinazione), 0, 1)),
          m_scala(static_cast<int>(
              Scale.indexOf(Scale.contains(impostazioni.ScalaTesti) ? impostazioni.ScalaTesti : ScalaProposta))),
          m_colore(LeggiColoreLavoro())
    {
        const Elemento destinazione = GruppoOpzioni("GruppoNuovoDisegno", "Nuovo disegno:", m_destinazione,
                                                    {"Elimina disegno esistente", "Sovrapponi al disegno esistente"});
        const Elemento foglio = Pulsante("FoglioButton", "Foglio", MostraFoglio);
        if (LavoroDaGuida())
            Componi({destinazione, GruppoColore()}, {PulsanteOk(), PulsanteAnnulla()}, {foglio});
        else
            Componi({destinazione, GruppoScala()}, {PulsanteOk(), PulsanteAnnulla()},
                    {Pulsante("ImpostaTestiButton", "Testi", MostraParametriTesti), foglio});
        AllaConferma([this] { return Conferma(); });
    }

private:
    Elemento GruppoScala()
    {
        QStringList scale;
        for (const int scala : Scale)
            scale << Format("1 : %d", scala);
        return GruppoOpzioni("GruppoScalaTesti", "Scala testi:", m_scala, scale, 4);
    }

    Elemento GruppoColore() { return GruppoColoreLavoro(*this, m_colore, false); }

    // The refusal comes before any assignment, so a refused confirmation leaves the caller's
    // settings unchanged.
    bool Conferma()
    {
        const QStringList rilievi = ElencaDescrizioniQuote();
        if (m_impostazioni.UnSoloRilievo && rilievi.isEmpty()) {
            MostraMessaggio(TraduciStringa("ATTENZIONE: E' necessario specificare un rilievo!"));
            return false;
        }
        // A height field that the job does not have gives way to its first one, or to an empty
        // label when there are none.
        if (!rilievi.contains(m_impostazioni.UltimoStrato))
            m_impostazioni.UltimoStrato = rilievi.value(0);
        // This runs for guidance jobs too, although they are shown no scale group.
        m_impostazioni.ScalaTesti = Scale[m_scala];
        m_impostazioni.Destinazione = DestinazionePlanimetria{m_destinazione};
        return true;
    }

    ImpostazioniPlanimetria& m_impostazioni;
    int m_destinazione;
    // Index into `Scale`, not the denominator: 2 stands for 1 : 1500.
    int m_scala;
    Colore m_colore;
};

} // namespace

bool MostraFinDisegnaPlanimetria(ImpostazioniPlanimetria& impostazioni)
{
    return TFinDisegnaPlanimetriaPunti(impostazioni).Esegui();
}

} // namespace korvine
