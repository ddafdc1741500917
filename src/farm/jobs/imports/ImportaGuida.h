// Machine jobs that come back as files: chosen by the user, or found in the watched folder.
#pragma once

#include "platform/Esito.h"

#include <functional>

namespace korvine {

struct DestinoGuida {
    QString Lavoro;
    bool Sostituisci = false; ///< A job of that name gives way.
};

struct OpzioniImportaGuida {
    QString TipoImport = "PT";
    bool ChiediZona = false; ///< Asks for the UTM zone when the file gives none.
    bool ChiediNome = false; ///< Offers another name when no job can take the file's own.
    QString NomeLavoro = {}; ///< In place of the file's.
    QString FileServer = {}; ///< The server's file that the job comes from, which the job keeps as its mark.
    /// The job keeps the file's size and time as its mark, and a file that changes while it is read makes none.
    bool DaCartella = false;
    /// Asked once the file has proved good, in place of the name above and the question for one: nothing leaves the
    /// file out. The only way to replace a job.
    std::function<std::optional<DestinoGuida>()> Destino = {};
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
