// Where the product goes: the installations that are there already, and the folders proposed for this one.
#pragma once

#include <QString>

#include <vector>

namespace korvine::kitbara {

/// Neither folder ends with a slash.
struct Destinazione {
    QString PercorsoProgramma;
    QString PercorsoDati;
    bool ModoAggiorna = false;
};

struct ProgrammaInstallato {
    int Edizione = 0;
    QString Versione; ///< As shown: "ver. 4.00 (77)".
    QString Cartella;
};

/// The edition whose Korvine.ini that folder holds, when it is one of ours.
std::optional<ProgrammaInstallato> RiconosciInstallazione(const QString& cartella);

/// Those in the maker's folder below each of the usual places.
std::vector<ProgrammaInstallato> CercaInstallazioni();

/// A new installation: in the usual folder or, beside an existing one, in the first free folder numbered after it.
Destinazione DestinazioneNuova(const std::vector<ProgrammaInstallato>& installati);

/// The update of the edition in that folder, with the data folder that it uses; with none there, a new installation.
Destinazione DestinazioneIn(const QString& cartella);

} // namespace korvine::kitbara
