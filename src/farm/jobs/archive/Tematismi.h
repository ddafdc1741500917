// The two tables that give crops and kinds of work a colour.
#pragma once

#include "platform/Colore.h"
#include "platform/Esito.h"

namespace korvine {

class Tabella;

enum class TipoTema { Colture = 0, Lavorazioni = 1 };

QString FileTema(TipoTema tipo);
/// Creates whichever table is missing, with its default rows.
Esito CreaArchiviTemiPredefiniti();

/// Gives each job of the open archive the colour of its crop or of its work, where there is such a theme.
Esito ColoraLavoriPerTema(Tabella& archivio, TipoTema tipo);

} // namespace korvine
