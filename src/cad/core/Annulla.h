// The undo stack. An operation is taken back by removing the records that bear its stamp and putting back the
// copies, the settings and the tables that it saved.
#pragma once

#include "cad/core/Comando.h"
#include "cad/core/Entita.h"

#include <functional>

namespace korvine {

/// What an operation saves beside the settings.
struct ElenchiSalvati {
    bool Layer = false;
    bool StiliTesto = false;
    /// For an operation that renumbers the layers: the old index of each layer that stays.
    std::vector<int> LayerOriginali;
};

/// Takes the next operation number. Nothing is on the stack until something is recorded under it.
Timbro NuovaOperazione(Comando codice);

/// Records the operation with the settings as they are now, so call it before changing them. Further calls for the
/// same stamp, and any for the default one, do nothing.
void RegistraOperazioneAnnulla(Timbro timbro, const ElenchiSalvati& elenchi = {});

/// What undoing a recorded operation takes back beside the drawing, such as the points that it stored in a job. It
/// runs before the operation's records go.
void AggiungiAnnullamento(Timbro timbro, std::function<void()> azione);

/// Saves a copy of one record of `ListaEntita` before it is changed or deleted. A record that this operation already
/// made or changed needs none, and gets none.
void SalvaEntitaAnnulla(Timbro timbro, int indice);

/// Saves and stamps all the records of an entity, and gives them to be changed.
std::span<InfoEntita> ModificaEntita(Timbro timbro, int indiceTesta);

void AnnullaUltimaOperazione();

/// The translated name of what the next undo takes back; nothing when the stack is empty.
std::optional<QString> NomeUltimaOperazione();

/// Gives each fill code that the stack holds its new value, when the list of patterns has been replaced.
void RinumeraRiempimentiAnnulla(const std::function<int(int)>& nuovo);

/// Hands each record copy that the stack holds to `visita`, which may change it: what an undo would bring back has
/// to keep pointing at tables and definitions that still exist.
void PerOgniCopiaAnnulla(const std::function<void(InfoEntita&)>& visita);

void SvuotaPilaAnnulla();

} // namespace korvine
