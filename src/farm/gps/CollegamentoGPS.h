// The serial link with the receiver.
#pragma once

#include "farm/gps/StatoSezione.h"

namespace korvine {

/// The whole life of the reader thread: brings the receiver to the chosen speed and sets it up, then decodes what it
/// sends and sends it what is queued, until the stop request. A port that fails is reported on the screen.
void EseguiCollegamentoGPS(SezioneCondivisa& sezione, const std::stop_token& arresto);

} // namespace korvine
