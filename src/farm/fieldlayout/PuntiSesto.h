// The planting points and layout limits of the current job: tests, deletions, and the points that the planting tools
// add and show.
#pragma once

#include "cad/core/Comando.h"
#include "farm/jobs/survey/ScritturaPunti.h"

namespace korvine {

/// The layer of the layout limits, and that of the guide lines and the points set by hand.
inline constexpr const char* LayerLimitiSesto = "P_LIMITS";
inline constexpr const char* LayerPianoSesto = "PLAN";

/// Found or added: red for the limits, grey for the plan.
int LayerLimiti();
int LayerPiano();

// These work on the current job, and show their failures to the user.

/// Whether a point has the group of `codice` ("*", "+", "-").
bool EsistonoPuntiGruppo(const QString& codice);
/// Deletes the points of that group, and gives their number: 0 as well after a failure.
int EliminaPuntiGruppo(const QString& codice);
/// CANCELLA TUTTI I PUNTI DI SESTO: the points of groups "*" and "+" go with the settings of the layout, the points
/// that stay are numbered afresh and the plan shows them, as one change.
Esito EliminaTuttiIPuntiSesto();
/// Empties the limits table, creating it when it is missing, and deletes the points of group "-", in one change.
Esito SvuotaLimitiSesto();
/// The same, showing a failure. With `ridisegna` the plan is drawn again. Always true.
bool EliminaLimitiSesto(bool ridisegna);

/// The point entity and its name as a label above and to the right, by layer unless `tinta` says otherwise, under the
/// operation of `timbro`.
void DisegnaPuntoSesto(const QString& nome, int layer, const Punto3D& punto, Colore tinta = DaLayer,
                       Timbro timbro = {});

/// Points added by a planting tool, in one batch: the table is read once, names are found and places compared by hash.
/// They are shown with `DisegnaPuntoSesto` once stored.
///
///     Risultato<AggiuntaPuntiSesto> aggiunta = AggiuntaPuntiSesto::Apri(LayerPiano());
///     for (const Punto3D& punto : punti)
///         aggiunta->Aggiungi(punto, {}, "+");
///     if (RiuscitoOAvvisa(aggiunta->Salva()))
///         ScriviMessaggio(TraduciFormato("Creati %s nuovi punti", aggiunta->Creati()));
class AggiuntaPuntiSesto {
public:
    /// With an operation, one undo takes back what each `Salva` stored and drew: the points leave the job too.
    static Risultato<AggiuntaPuntiSesto> Apri(int layer, Timbro operazione = {});

    /// Under the first free name, unless a point lies within `TolleranzaStessoPunto`: then gives that point's name.
    PuntoScritto Aggiungi(const Punto3D& posizione, const QString& descrizione, const QString& codice);
    /// For the segments that join the points.
    LottoPunti& Lotto() { return m_lotto; }

    /// Stores the points and segments, all or none, and draws the points.
    Esito Salva();
    /// The points stored and drawn so far.
    int Creati() const { return m_creati; }

private:
    AggiuntaPuntiSesto(LottoPunti lotto, int layer, Timbro operazione)
        : m_lotto(std::move(lotto)), m_layer(layer), m_operazione(operazione)
    {
    }

    LottoPunti m_lotto;
    int m_layer;
    Timbro m_operazione;
    std::vector<VerticeLavoro> m_daDisegnare;
    int m_creati = 0;
};

} // namespace korvine
