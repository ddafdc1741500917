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

/// Draws the plan in a new drawing or over the present one, shows all of it, and saves it as "CT_" + job + ".dxf", in
/// one change with the settings that its dialog confirmed and the job's areas that it brings up to date.
EsitoPlanimetria DisegnaPlanimetria(const RichiestaPlanimetria& richiesta = {});

/// The drawing that the plan of a job is saved as.
QString FilePlanimetria(const QString& lavoro);

/// A job command and the plan that shows what it did, as one change: the current job's files, the jobs archive, the
/// plan's drawing, the program's settings and `altri` (the command's own files) are stored all together or not at
/// all, across a kill as well. `modifica` changes them; the plan is then drawn and saved as `DisegnaPlanimetria` does
/// it by itself. A failure of `modifica` draws nothing; a plan that the user chose not to draw leaves the change done;
/// one that cannot be saved takes it back, after its own message. A command that began with
/// `RicordaModificheUtente` draws with the drawing's mark of the user's changes as it then stood (`AllAvvio`), so that
/// what the command itself drew on the way asks nothing.
enum class ModificheDisegno { ComeOra, AllAvvio };
Esito ModificaConPlanimetria(const QStringList& altri, const std::function<Esito()>& modifica,
                             ModificheDisegno modifiche = ModificheDisegno::ComeOra);

/// Begins the new drawing of a plan. Only what the drawing alone holds is worth a question first: the plan draws again
/// whatever the job stores. False when the user keeps their drawing.
bool NuovoDisegnoPlanimetria();

/// Offers to draw the plan, with its dialog, after points were added.
void ChiediPlanimetriaNuoviPunti();

/// For a job command that changes the drawing on its way and ends with the plan: it calls the first as it begins and
/// the second at its end, so that the user is asked to save their own changes, and only those.
void RicordaModificheUtente();
EsitoPlanimetria DisegnaPlanimetriaDopoComando();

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
