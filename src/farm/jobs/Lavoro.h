// The current job, the files of a job, and the rules for its name.
#pragma once

#include "platform/Esito.h"
#include "platform/PagineCodici.h"

#include <QStringList>

#include <array>
#include <functional>

namespace korvine {

inline constexpr const char* NessunLavoro = "?";
inline constexpr const char* LavoroEsempio = "ESEMPIO1";
inline constexpr const char* NomeArchivioLavori = "KRVWORK.DBW";
inline constexpr int LunghezzaNomeLavoro = 40;

struct DatiLavoro {
    /// In upper case, without folder or extension.
    QString LavoroCorrente = NessunLavoro;
    QString TipoImportLavoro = "?";
    /// The path of the job's drawing; empty when it has none.
    QString DisegnoLavoro;
    /// Whether an outline built from the points returns to the first.
    bool ContornoChiuso = true;

    bool Impostato() const { return LavoroCorrente != NessunLavoro; }
};

extern DatiLavoro Lavoro;

/// Resets `Lavoro` to the job that `Korvine.ini` names.
void CaricaLavoroCorrente();
/// Makes a job, or `NessunLavoro`, the current one with the import type of its archive record, and remembers both.
Esito ImpostaLavoroCorrente(const QString& lavoro);
/// "Lavoro: VIGNA", as the main window shows it.
QString DidascaliaLavoro();

enum class FileDi {
    Punti,     ///< .krw
    Contorni,  ///< .krc
    Linee,     ///< .krl, the limits of a planting layout; optional like all that follow
    Triangoli, ///< .krt
    InfoQuote, ///< .krf
    Riserva,   ///< .krr, only ever deleted
    Info,      ///< .kri, an ini file: coordinate setting and pivots
    Mosaico,   ///< .MOS
    Scheda     ///< .krs, the archive record of a job saved to a folder
};

/// The files that go when their job is deleted.
inline constexpr std::array FileDelLavoro{FileDi::Punti,     FileDi::Contorni, FileDi::Linee, FileDi::Triangoli,
                                          FileDi::InfoQuote, FileDi::Riserva,  FileDi::Info};

/// With its point.
QString EstensioneDi(FileDi tipo);
/// A file of a job, in the jobs folder unless `cartella` names another.
QString FileLavoro(FileDi tipo, const QString& lavoro = Lavoro.LavoroCorrente, const QString& cartella = {});
QString FileArchivioLavori(const QString& cartella = {});
/// Where the drawings named after a job go: the drawings folder for the program's own jobs folder, and another jobs
/// folder itself, so that a job there never takes or overwrites the drawings of a job of that name in another folder.
QString CartellaDisegniLavoro();
/// The job's drawings that opening it looks for there ("??_" + job + ".dxf"), such as its plan.
QStringList DisegniDelLavoro(const QString& lavoro);
/// Fails, naming it, where a file of the job at `base` (a path without extension), or its .krs, is a link or not a
/// regular file: one that someone put in a shared folder would lead the job's reads and writes out of it.
Esito ControllaFileDelLavoro(const QString& base);

/// Trimmed, in upper case and composed, as job names are stored and compared.
QString NormalizzaNomeLavoro(const QString& nome);
/// The name with each character that a new job's name may not hold made fit, for a name to offer: a letter that the
/// archive's page lacks changed as an import's texts are (`InPagina`: the letter without its marks where that one
/// fits), one that does not show left out, and anything else turned into "_".
QString NomeLavoroAmmissibile(const QString& nome);
/// The rules on characters and length, for a bare name wherever it comes from: those of a new job or a rename.
Esito VerificaNomeLavoro(const QString& lavoro);
/// The code page of the jobs archive, which holds every job's name: a new name may have the letters of that page.
PaginaCodici PaginaNomiLavori();
/// The rules for the name of a job that is stored already: a character that does not show, which earlier versions
/// let in, is no reason to leave the user's own job unreachable. Such a name still never leaves the jobs folder.
Esito VerificaNomeLavoroEsistente(const QString& lavoro);
bool NomeLavoroEsistenteValido(const QString& lavoro);
/// The name of the new job whose points table would be `file` ("prova", "prova.krw" or a path in the jobs folder), or
/// the first rule that it breaks.
Risultato<QString> VerificaNuovoLavoro(const QString& file);

/// Where the journals of the changes that `TuttoONiente` runs are kept, to be taken back at the next start: those of
/// the jobs folder, or of `cartellaLavori`.
QString CartellaModificheInCorso(const QString& cartellaLavori = {});
/// What a start does first for a jobs folder, before any job is read: puts back the files of every change there that a
/// kill or a power loss cut short, and drops the copies that writes cut short left beside the program's own files.
/// Fails, naming them, where files could not be put back.
Esito RiprendiCartellaLavori(const QString& cartellaLavori = {});
/// Runs a change of several files; if it fails or throws, or a kill or a power loss cuts it short, they are put back
/// as they were (the last at the next start).
Esito TuttoONiente(const QStringList& file, const std::function<Esito()>& modifica);
/// The same for the tables and the .kri of the current job, and the jobs archive.
Esito TuttoONiente(const std::function<Esito()>& modifica);
/// The same with the program's settings too, for a change that stores the grid last used beside the job's own.
Esito TuttoONienteConImpostazioni(const std::function<Esito()>& modifica);
/// Where the journals of a change that reaches beyond the jobs folder are kept, as that of the choice of another jobs
/// folder: in the program folder, whose settings name the jobs folder, so that a start takes them back first.
QString CartellaModificheProgramma(const QString& cartellaProgramma = {});
/// `TuttoONiente` with its journal in `cartellaGiornali`.
Esito TuttoONienteIn(const QString& cartellaGiornali, const QStringList& file, const std::function<Esito()>& modifica);

} // namespace korvine
