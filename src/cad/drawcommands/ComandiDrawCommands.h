// The commands that draw new entities.
#pragma once

namespace korvine {

void RegistraComandiDrawCommands();

// Each is the one entry of its own file.
void RegistraComandoLinea();
void RegistraComandoPunto();
void RegistraComandoPolilinea();
void RegistraComandiCerchio();
void RegistraComandiArco();
void RegistraComandiArea();
void RegistraComandoEllisse();
void RegistraComandiTesto();
void RegistraComandoTestoPredefinito();
void RegistraComandoTratteggio();
void RegistraComandoStileTratteggio();
void RegistraComandoPuntiVertici();

} // namespace korvine
