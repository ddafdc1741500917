// The steps that a script may use.
#pragma once

#include "drive-src/Regia.h"

namespace korvine::guida {

void EseguiPasso(Regia& regia, const Passo& passo);
/// Whether a step works without the program running.
bool SenzaFinestre(const QString& verbo);
/// A line for each step.
QString AiutoPassi();

using Gesto = void(Regia& regia, QString argomenti);

Gesto ScegliMenu, AvviaComando, ApriDisegno, SalvaDisegno, RispondiFile;
Gesto DigitaRiga, PremiTasto, MuoviMouse, Clicca, CliccaDueVolte, Trascina, GiraRotella, InquadraVista;
Gesto ImpostaControllo, PremiPulsante, ScegliFinestra, ChiudiFinestra, RidimensionaFinestra;
Gesto EsigiTesto, EsigiAssenza, EsigiValore, EsigiAbilitato, EsigiDisabilitato, ElencaControlli, Fotografa;
Gesto UtenteACaso;

/// Whether a menu item is enabled; nothing when there is no such item.
std::optional<bool> VoceAbilitata(const QString& percorso);

} // namespace korvine::guida
