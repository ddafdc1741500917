// Machine jobs that come back as files: chosen by the user, or found in the watched folder.
#pragma once

#include "platform/Esito.h"

namespace korvine {

struct OpzioniImportaGuida {
    QString TipoImport = "PT";
    bool ChiediZona = false;  ///< Asks for the UTM zone when the file gives none.
    bool ChiediNome = false;  ///< Offers another name when no job can take the file's own.
    bool Sostituisci = false; ///< Replaces a job of the same name.
    QString NomeLavoro = {};  ///< In place of the file's.
};

/// Makes a new job, which becomes current; the drawing is left alone. A bad file changes nothing, and neither does a
/// question that the user cancels: that gives false.
Risultato<bool> ImportaLavoroGuida(const QString& file, const OpzioniImportaGuida& opzioni = {});

/// Asks for a file and imports it. False when there is no new job.
bool ChiediImportaGuida();

inline constexpr const char* SezioneImportCartella = "IMPORTCARTELLA";

/// Imports the new files of the watched folder, and the map job that is waiting. Shows the failures.
void EseguiImportazioniAutomatiche();

} // namespace korvine
