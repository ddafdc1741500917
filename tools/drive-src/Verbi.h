// The steps that a script may use.
#pragma once

#include "drive-src/Regia.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define KORVINE_SANITIZZATO
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define KORVINE_SANITIZZATO
#endif
#endif

namespace korvine::guida {

/// How long a check waits, in milliseconds, for what a timer or another thread has yet to show. It costs nothing to a
/// check that holds, and a loaded machine may take this long over a transfer; a sanitizer makes every step several
/// times as slow. `--help` tells it, for whatever bounds a whole script.
#ifdef KORVINE_SANITIZZATO
inline constexpr int Pazienza = 30000;
#else
inline constexpr int Pazienza = 10000;
#endif

void EseguiPasso(Regia& regia, const Passo& passo);
/// Whether a step works without the program running.
bool SenzaFinestre(const QString& verbo);
/// A line for each step.
QString AiutoPassi();

using Gesto = void(Regia& regia, QString argomenti);

Gesto ScegliMenu, AvviaComando, ApriDisegno, SalvaDisegno, RispondiFile;
Gesto DigitaRiga, PremiTasto, MuoviMouse, Clicca, CliccaDueVolte, Trascina, GiraRotella, InquadraVista;
Gesto ImpostaControllo, PremiPulsante, ScegliFinestra, ChiudiFinestra, RidimensionaFinestra;
Gesto EsigiTesto, EsigiAssenza, AttendiAssenza, EsigiValore, EsigiAbilitato, EsigiDisabilitato;
Gesto ElencaControlli, Fotografa;
Gesto UtenteACaso;

/// Whether a menu item is enabled; nothing when there is no such item.
std::optional<bool> VoceAbilitata(const QString& percorso);

} // namespace korvine::guida
