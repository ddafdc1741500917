// Turns the text of a linetype, hatch-pattern or stroke-font library into records. A bad text throws `Errore`.
#pragma once

#include "cad/core/RecordLibrerie.h"

#include <QStringList>

#include <functional>

namespace korvine {

/// Whether a line is empty or a ";" comment.
bool RigaDaSaltare(QStringView riga);

/// Every definition, repeated names included.
std::vector<InfoTipoLinea> LeggiTipiLinea(const QStringList& righe);

std::vector<InfoModelloTratteggio> LeggiModelliTratteggio(const QStringList& righe);

/// The font, without its name. `avanzamento` is told now and then how many lines have been read.
InfoFonte LeggiFonte(const QStringList& righe, const std::function<void(int)>& avanzamento = {});

/// Makes a linetype whose elements add up to no length a continuous one.
void CompletaTipoLinea(InfoTipoLinea& tipo);

} // namespace korvine
