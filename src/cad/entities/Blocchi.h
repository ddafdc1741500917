// Block references: made, expanded into their members, drawn, measured and exploded.
#pragma once

#include "cad/entities/Creazione.h"
#include "cad/entities/Pittore.h"
#include "cad/entities/PosaBlocco.h"

#include <functional>

namespace korvine {

/// A reference that is in no list, to draw or measure. With the colour `DaBlocco` the members keep their own.
InfoEntita RecordInserimento(const Attributi& attributi, const QString& nome, const PosaBlocco& posa);

/// Appends a reference, counts it and widens the extents. `CreaEntitaAttributo` then appends its attributes.
int AggiungiInserimentoBlocco(const Attributi& attributi, const QString& nome, const PosaBlocco& posa);

/// Hands out the members that the reference shows, as ordinary entities of the world on its layer and in the colours
/// that it gives them. Each is good only during its call. Nothing when the definition is missing.
void ElaboraInserimentoBlocco(const InfoEntita& riferimento, const std::function<void(const Entita&)>& visita);

/// The members and the visible attributes.
void DisegnaBlocco(Pittore& pittore, const Entita& riferimento);
/// The members other than texts, for a rubber band.
void DisegnaSagomaBlocco(Pittore& pittore, const InfoEntita& riferimento);

/// Of every member, shown or not, and of the attributes.
Estensione CalcolaEstensioneBlocco(const Entita& riferimento);

/// Appends the members as entities on their own layers; curves become polylines. The reference and its attributes are
/// the caller's to remove.
void EsplodiBlocco(const InfoEntita& riferimento, Timbro operazione);

} // namespace korvine
