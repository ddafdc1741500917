// The splash and the About window: one borderless picture that fades in and out.
#pragma once

namespace korvine {

/// Returns once the splash has faded out: after five seconds, or at a click.
void MostraPresentazione();

/// Stays until it is clicked.
void MostraInformazioniProgramma();

/// Describes the opening picture in `CAD.INI`.
void ScriviImpostazioniPresentazione();

} // namespace korvine
