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

/// Whether the path is the folder or lies in it, links followed.
bool Dentro(const QString& percorso, const QString& cartella);
bool Vuota(const QString& cartella);

/// Whether the folder is the home folder or lies above it, or meets the medium (`supporto`, when given).
bool RacchiudeProtetta(const QString& cartella, const QString& supporto);

/// Whether a folder is not ours to write in: one that `RacchiudeProtetta`, or that holds files of the user's. A folder
/// that is missing or empty is no one's; one that holds an installation of ours, or (with `archivio`) a job archive,
/// is ours. The one check of both folders of an installation: the program and its jobs never land among the user's
/// files.
bool CartellaAltrui(const QString& cartella, const QString& supporto, const char* archivio = nullptr);

/// The update of the edition in that folder, with the data folder that it uses; with none there, a new installation,
/// in a folder of its own inside it ("Korvine", "Korvine2" and so on) when that one is someone else's.
Destinazione DestinazioneIn(const QString& cartella, const QString& supporto = {});

} // namespace korvine::kitbara
