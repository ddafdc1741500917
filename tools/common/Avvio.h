// The program started without windows on a program folder of its own, for the development programs.
#pragma once

#include "cad/core/Database.h"
#include "cad/core/Impostazioni.h"
#include "cad/core/Programma.h"
#include "cad/core/Traduzioni.h"
#include "cad/core/Vista.h"

#include <filesystem>

namespace korvine {

/// Copies the program folder `origine` to `copia`, linking the icons, which nothing changes.
inline void CopiaProgramma(const QString& origine, const QString& copia)
{
    namespace fs = std::filesystem;
    const fs::path destinazione = copia.toStdString();
    fs::create_directories(destinazione);
    for (const fs::directory_entry& voce : fs::directory_iterator(origine.toStdString()))
        if (voce.path().filename() == "Icons")
            fs::create_directory_symlink(voce.path(), destinazione / "Icons");
        else
            fs::copy(voce.path(), destinazione / voce.path().filename(), fs::copy_options::recursive);
}

/// Settings, libraries and an empty drawing, as at start-up, from that program folder.
inline void AvviaSenzaFinestre(const QString& programma)
{
    ImpostaCartellaProgramma(programma);
    ImpostaLingua(LinguaItaliana);
    Vista = {};
    Impostazioni = {};
    CreaDatabaseDisegno();
    LeggiImpostazioniStrumenti();
    LeggiImpostazioniCAD();
}

} // namespace korvine
