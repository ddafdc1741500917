// The commands that menus, buttons and aliases start. Each folder registers its own.
#pragma once

#include "cad/core/Comando.h"

#include <QString>

#include <functional>
#include <vector>

namespace korvine {

enum class GruppoComandi {
    Nessuno = -1,
    UcsGriglia = 0,
    Cad = 1,
    Osnap = 5,
    Rilievi = 8,
    Planimetrie = 9,
    Contorni = 10,
    Raster = 11
};

struct InfoOper {
    Comando Id = Comando::Nessuno;
    const char* Nome = ""; ///< In Italian: mark it with `Frase`.
    std::function<void()> Avvia;
    GruppoComandi Gruppo = GruppoComandi::Cad;
    bool SoloSenzaUcs = false; ///< Not available while the UCS is on.
};

struct RegistroComandi {
    std::vector<InfoOper> ListaComandi;
    Comando UltimoComando = Comando::Nessuno;
};

extern RegistroComandi Comandi;

/// Adds a command, in place of any other with its id.
void RegistraComando(InfoOper comando);

/// Null when there is no such command, or while it is not available.
const InfoOper* CercaComando(Comando id);

/// The command's name as its button shows it, which names the changes that it begins where no menu's item or button
/// does (`NomeModifica`); empty for no command.
QString NomeComando(Comando id);

/// Starts a command. One that is not available does nothing.
void AvviaComando(Comando id);
/// The same, as the user's own choice: it is remembered for repeating.
void EseguiComando(Comando id);

} // namespace korvine
