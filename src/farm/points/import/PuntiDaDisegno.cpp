/*
 * Copies the point entities of the drawing that are not frozen into the current job, and tells how
 * many it added. The points are collected first, then the user chooses whether to add them or to
 * empty the job beforehand, and one TuttoONiente holds both the emptying and the writing. The plan
 * is drawn and the count shown only after that has succeeded.
 */
#include "farm/points/import/PuntiDaDisegno.h"

#include "cad/core/Database.h"
#include "cad/core/Messaggi.h"
#include "farm/jobs/Lavoro.h"
#include "farm/jobs/ManutenzioneLavoro.h"
#include "farm/jobs/Tabelle.h"
#include "farm/jobs/plan/Planimetria.h"
#include "farm/jobs/survey/ScritturaPunti.h"
#include "platform/Tentativi.h"

namespace korvine {

namespace {

std::vector<Punto3D> PuntiVisibili()
{
    std::vector<Punto3D> punti;
    for (const Entita entita : EntitaDi(Database.ListaEntita))
        if (entita->TipoEntita == Genere::Punto && !entita->Congelata())
            punti.push_back(entita->P1);
    return punti;
}

/// Si to empty the job first, No to add to it, Annulla to stop.
Risposta ChiediSeEliminare()
{
    const QString titolo = TraduciStringa("IMPORTA ENTITA' PUNTO DEL DISEGNO") + "\n\n";
    // With no points there is nothing to empty, so the question is a plain yes or no: Si becomes
    // No, which adds without emptying, and the other answer becomes Annulla.
    if (LavoroSenzaPunti()) {
        const bool importa = MostraMessaggioDomanda(titolo + TraduciStringa("Importare i punti??")) == Risposta::Si;
        return importa ? Risposta::No : Risposta::Annulla;
    }
    return MostraMessaggioDomanda(titolo + TraduciStringa("Il lavoro corrente contiene dati.") + "\n" +
                                      TraduciStringa("Eliminare i dati esistenti?"),
                                  Pulsanti::SiNoAnnulla);
}

int AggiungiAlLavoro(const std::vector<Punto3D>& punti)
{
    Attesa attesa(TraduciStringa("Caricamento..."), int(punti.size()));
    Risultato<LottoPunti> lotto = LottoPunti::Apri();
    Esigi(lotto);
    int aggiunti = 0;
    for (const Punto3D& punto : punti) {
        // Aggiunto counts as 1 or 0: 10 points of which the lot does not add 3 give 7.
        aggiunti += lotto->AggiungiPunto({.Nome = lotto->NuovoNomePunto(), .Nota = "DXF", .Posizione = punto}).Aggiunto;
        attesa.Avanza();
    }
    Esigi(lotto->Salva());
    return aggiunti;
}

} // namespace

void ImportaPuntiDaDisegno()
{
    const std::vector<Punto3D> punti = PuntiVisibili();
    if (punti.empty()) {
        MostraMessaggio(TraduciStringa("Nessun punto trovato nel disegno!"));
        return;
    }
    const Risposta elimina = ChiediSeEliminare();
    if (elimina == Risposta::Annulla)
        return;

    // Stays empty when CancellaDatiLavoro gives false: the work then reports no failure, and this
    // alone tells it from an import of 0 points.
    std::optional<int> aggiunti;
    const Esito esito = TuttoONiente([&] {
        if (elimina == Risposta::No || CancellaDatiLavoro(false))
            aggiunti = AggiungiAlLavoro(punti);
        return Esito();
    });
    if (!RiuscitoOAvvisa(esito) || !aggiunti)
        return;
    DisegnaPlanimetria();
    MostraMessaggio(TraduciStringa("Importazione terminata!") + "\n" +
                    TraduciFormato("Sono stati importati %s punti.", *aggiunti));
}

} // namespace korvine
