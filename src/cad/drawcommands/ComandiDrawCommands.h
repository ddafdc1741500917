// The commands that draw new entities.
#pragma once

namespace korvine {

void RegistraComandiDrawCommands();

// Each is the one entry of its own file.
void RegistraComandoLinea();
void RegistraComandiPunto();
void RegistraComandoPolilinea();
void RegistraComandiCerchio();
void RegistraComandiArco();
void RegistraComandiArea();
void RegistraComandoEllisse();

} // namespace korvine
