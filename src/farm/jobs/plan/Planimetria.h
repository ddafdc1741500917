// The plan of the current job: how every job command shows what it did.
#pragma once

#include "farm/jobs/RecordLavoro.h"
#include "platform/Esito.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace korvine {

enum class LivelloPlanimetria {
    Punti = 0,
    Segmenti = 1, ///< With contours, constraints and layout limits.
    Anelli = 2    ///< With the outline and the ring of the limits, as polylines.
};

struct RichiestaPlanimetria {
    bool ConDialogo = false; ///< Otherwise it is drawn as the dialog last left the settings.
    LivelloPlanimetria Livello = LivelloPlanimetria::Segmenti;
    /// The points as the change that asks for the plan has just read them back from their table, which the plan takes;
    /// else the table is read.
    Risultato<std::vector<PuntoLavoro>>* Punti = nullptr;
};

enum class EsitoPlanimetria { Disegnata = 0, Annullata = 1, Fermata = 2 };

/// Draws the plan in a new drawing or over the present one, shows all of it, and saves it as "CT_" + job + ".dxf".
EsitoPlanimetria DisegnaPlanimetria(const RichiestaPlanimetria& richiesta = {});

/// Begins the new drawing of a plan. Only what the drawing alone holds is worth a question first: the plan draws again
/// whatever the job stores. False when the user keeps their drawing.
bool NuovoDisegnoPlanimetria();

/// Offers to draw the plan, with its dialog, after points were added.
void ChiediPlanimetriaNuoviPunti();

/// For a job command that changes the drawing on its way and ends with the plan: it calls the first as it begins and
/// the second at its end, so that the user is asked to save their own changes, and only those.
void RicordaModificheUtente();
EsitoPlanimetria DisegnaPlanimetriaDopoComando();

/// The file that the current job's plan is saved to.
QString FilePlanimetria();

/// A job command's change of the job's files (`modifica`) and of `altri` (its settings, its reports), and the plan
/// that shows it drawn and saved as `DisegnaPlanimetriaDopoComando` does, as one change: a kill leaves the old files
/// with the old plan or the new with the new, and a plan drawn but not saved takes the whole change back. A failure
/// of `modifica` draws nothing.
Esito ModificaConPlanimetria(const QStringList& altri, const std::function<Esito()>& modifica);

/// Any other stored value adds the plan and removes nothing.
enum class DestinazionePlanimetria { NuovoDisegno = 0, Sovrapponi = 1 };

/// The text scales that the plan's dialog offers.
inline const QList<int> ScaleTestiPlanimetria{500, 1000, 1500, 2000, 4000, 5000, 10000};

/// The section DISEGNAPLANIMETRIA of Korvine.ini. Each member's initial value is the default of its key.
struct ImpostazioniPlanimetria {
    bool DisQuotaScon = false;
    bool DisPuntiQuotaZero = false;
    int ScalaTesti = 100;
    bool UnSoloRilievo = false;
    QString UltimoStrato; ///< The label of that one height field.
    int Layer = 1;        ///< Kept in the file; the plan's layers do not depend on it.
    DestinazionePlanimetria Destinazione = DestinazionePlanimetria::NuovoDisegno;
};

ImpostazioniPlanimetria LeggiImpostazioniPlanimetria();
Esito SalvaImpostazioniPlanimetria(const ImpostazioniPlanimetria& impostazioni);

void RegistraComandiPlanimetria();

} // namespace korvine
