// Places block references, at a typed point or at every click.
#pragma once

#include "cad/core/Comando.h"
#include "cad/entities/PosaBlocco.h"
#include "platform/Esito.h"

namespace korvine {

struct Inserimento {
    QString Nome;
    PosaBlocco Posa = {};
    /// As `AttributiDaCompilare` gives them, each with its value in `Contenuto`.
    std::vector<InfoEntita> Attributi = {};
};

/// Copies of the block's attribute definitions that are not constant, their points relative to its base point.
std::vector<InfoEntita> AttributiDaCompilare(const QString& nome);

/// A point, scales and an angle as the user types them, in the UCS and in the user's angle convention.
PosaBlocco PosaDigitata(const Punto3D& punto, const Punto3D& scala, double angolo);

/// Appends the reference and its attributes, as an undo operation of their own.
Esito InserisciBlocco(const Inserimento& inserimento);

/// Starts `InserisciBlocco` or `InserisciBloccoLibreria`: each click places the block, until the command is cancelled.
void AvviaInserimentoBlocco(Comando codice, Inserimento inserimento);

/// Defines the block of a library file, unless the drawing has one of that name, and starts to insert it.
Esito InserisciDaLibreria(const QString& file);

void RegistraPassiInserimentoBlocchi();

} // namespace korvine
