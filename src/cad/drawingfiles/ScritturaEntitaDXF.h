// The BLOCKS and ENTITIES sections of a DXF file, and the entities of one record.
#pragma once

#include "cad/drawingfiles/ScrittoreDXF.h"

namespace korvine {

void ScriviBlocchiDXF(ScrittoreDXF& dxf);
void ScriviEntita(ScrittoreDXF& dxf, const Entita& entita);
bool NellAmbito(const InfoEntita& testa, AmbitoDXF ambito);
/// Whether the format leaves the entity out: an attribute that follows no reference, as one that was exploded, goes
/// to other programs as a TEXT, which they show, so a hidden one is not written for them.
bool TralasciatoNelFormato(const InfoEntita& testa, const FormatoDXF& formato);
/// Whether the entity is written under its own handle alone, taking none from the writer's sequence.
bool SenzaNuoviHandle(const InfoEntita& testa, const FormatoDXF& formato);

void ScriviLineaDXF(ScrittoreDXF& dxf, std::int64_t handle, const AspettoDXF& aspetto, const Punto3D& da,
                    const Punto3D& a);

} // namespace korvine
