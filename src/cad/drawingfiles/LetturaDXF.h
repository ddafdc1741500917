// Reads an ASCII DXF file into the drawing, or into a list of the caller's.
#pragma once

#include "cad/core/Comando.h"
#include "cad/core/Entita.h"
#include "cad/drawingfiles/ContenutoDXF.h"
#include "platform/Esito.h"

namespace korvine {

enum class ModoLettura {
    /// Replaces the drawing and its settings, and keeps the file's handles. The drawing is left without a name.
    Apri = 0,
    /// Adds the entities, and the table entries and blocks that the drawing lacks.
    Importa = 1,
    /// Defines a block whose members are the file's entities, and adds the table entries that the drawing lacks.
    Blocco = 2,
};

struct OpzioniLettura {
    ModoLettura Modo = ModoLettura::Apri;
    QString Filtro = "*";    ///< The letters of the wanted kinds of entity (see `Genere`), or "*" for all.
    Timbro Operazione = {};  ///< Of an import; it is recorded for undo only if the file is good.
    QString NomeBlocco = {}; ///< Of the block to define.
};

struct LetturaDXF {
    /// Nothing of the file was passed over, nor any of its layers merged with another. Otherwise the message list
    /// says what, and a file that was opened is `FileLettoInParte`.
    bool PerIntero = true;
};

/// The file is parsed whole before anything is taken from it, so a failure changes nothing, with one exception: when
/// a file to open is readable but bad, the drawing is left empty and without a name. The view is the caller's to set;
/// an open or an import of a good file leaves `EstensioniDisegno` those of all of the drawing.
Risultato<LetturaDXF> LeggiDXF(const QString& percorso, const OpzioniLettura& opzioni = {});

/// The wanted entities alone, leaving the drawing as it is. Each record has its layer in `NomeLayer`, and
/// `QuotaMancante` for a height that the file lacks.
Risultato<std::vector<InfoEntita>> LeggiEntitaDXF(const QString& percorso, const QString& filtro);

/// What a reading did not keep, a line for each kind of loss, as the message list says it after an open.
QStringList DescriviTralasciatiDXF(const TralasciatiDXF& tralasciati);

} // namespace korvine
