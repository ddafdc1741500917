// The command that gives all the selected entities the same properties.
#pragma once

#include "cad/core/Comando.h"
#include "platform/Colore.h"

#include <QString>

#include <optional>

namespace korvine {

/// What is empty stays as it is.
struct ProprietaScelte {
    std::optional<int> Layer;
    std::optional<Colore> Tinta;
    std::optional<int> TipoLinea;
    std::optional<int> Stile;
    std::optional<double> AltezzaTesto;
    std::optional<int> Riempimento;
    std::optional<Colore> TintaRiempimento;
    std::optional<bool> Congelata;
    std::optional<QString> Blocco;

    friend bool operator==(const ProprietaScelte&, const ProprietaScelte&) = default;
};

/// Gives each selected entity, frozen or not, those of the properties that its kind has.
void ApplicaProprieta(const ProprietaScelte& scelte, Timbro timbro);

void RegistraComandoProprietaMultiplo();

} // namespace korvine
