// The settings that the preferences dialog edits, as one value: nothing changes until it is applied.
#pragma once

#include "cad/core/Impostazioni.h"
#include "cad/core/LimitiImpostazioni.h"
#include "platform/Esito.h"

#include <array>
#include <vector>

namespace korvine {

struct Preferenze {
    ImpostazioniCAD Cad;
    bool BarraPrincipale = true;
    bool RigenerazioneVeloce = true;
    std::array<QString, 3> TestiCoordinate; ///< Before, between and after the two numbers.
    QString PrototipoPlanimetrie;
    QString PrototipoCad;
    bool ChiederePrototipoCad = true;
    int Lingua = 0;
    bool EditorEsterno = false;
    QString ProgrammaEditor;

    QString FormatoCoordinate() const;
};

/// The present settings. A colour that is not on offer gives way to the default one.
Preferenze LeggiPreferenze();

/// Puts them into effect, even if they cannot be stored, and writes all of their keys or none.
Esito ApplicaPreferenze(const Preferenze& preferenze);

/// The indices of the languages that have texts and pass the filter of `CAD.INI`.
std::vector<int> LingueOfferte();

} // namespace korvine
