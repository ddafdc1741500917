// The block definitions of the drawing. Names are matched without regard to case and surrounding blanks.
#pragma once

#include "cad/core/Entita.h"

#include <QStringList>

namespace korvine {

/// The index of the definition's head in `ListaBlocchi`, or -1.
int CercaBlocco(const QString& nome);

/// The blocks that can be inserted, as stored, in the order of their definitions: the model and paper spaces that
/// other programs write as blocks are left out.
QStringList NomiBlocchi();

/// The records that follow the head at `definizione`, up to the next definition: blocks do not nest.
std::span<const InfoEntita> MembriBlocco(int definizione);

struct DefinizioneBlocco {
    QString Nome;
    QString Descrizione = {};
    Punto3D Base = {};
    int Layer = 0;
    Colore Tinta = 0;
};

/// Appends a head, for the caller to follow with its members. False, with a message, when the name is taken.
bool AggiungiDefinizioneBlocco(const DefinizioneBlocco& definizione);

/// Whether the drawing holds a reference to the block, or an undo would bring one back.
bool BloccoUsato(const QString& nome);

void EliminaDefinizioneBlocco(const QString& nome);

// The flags of attributes and of their definitions.
inline bool AttributoInvisibile(const InfoEntita& testo)
{
    return (testo.Opzioni & 1) != 0;
}

inline bool AttributoCostante(const InfoEntita& testo)
{
    return (testo.Opzioni & 2) != 0;
}

} // namespace korvine
