// The buttons of the guidance screen. They follow from the state, so what is drawn and what is hit always agree.
#pragma once

#include "farm/gps/StatoSezione.h"

namespace korvine {

enum class AspettoPulsante { Disabilitato = 1, Normale = 2, Attivo = 4 };

struct TPTBtn {
    CodicePulsante Codice;
    QRect Area;
    QString Didascalia;
    QString Icona = {};
    AspettoPulsante Aspetto = AspettoPulsante::Normale;
};

std::vector<TPTBtn> PulsantiBarra(const StatoSezione& stato);
/// Yes and no, under the question whether to leave.
std::vector<TPTBtn> PulsantiUscita(const TViewPort& vista);

/// Answers a press on the screen. True when it says to leave the section.
bool PremiPulsante(StatoSezione& stato, QPoint punto);

} // namespace korvine
