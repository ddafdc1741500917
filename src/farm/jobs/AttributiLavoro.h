// Facts about the current job: colour, origin, general data and coordinate setting. A failed write is shown.
#pragma once

#include "farm/jobs/Lavoro.h"
#include "geometry/Datum.h"
#include "platform/Colore.h"
#include "platform/FileIni.h"

namespace korvine {

inline constexpr Colore ColoreLavoroPredefinito = 0x008000;

/// A job without a colour gets the default one.
Colore LeggiColoreLavoro();
void ScriviColoreLavoro(Colore colore);
/// Translated, or "$00003039" for a colour without a name.
QString NomeColore(Colore colore);
/// The lighter or darker shade in which a fill is drawn over a colour.
Colore VariaColore(Colore colore);

/// "PT", "GPS", "SHP"...; empty for a job made by hand.
QString LeggiTipoImportLavoro();
/// Stores the code in the jobs archive, and then in `Lavoro.TipoImportLavoro`. Says nothing: the change that holds it
/// reports a failure, which takes it back.
Esito ScriviTipoImportLavoro(const QString& codice);
/// Whether jobs of that type are recorded by the guidance system.
bool TipoDaGuida(const QString& codice);
bool LavoroDaGuida();
/// The colour of a job's row in a list.
Colore ColoreTipoImport(const QString& codice);
/// Hides the point, contour and shapefile items of the menus for a guidance job, and shows them for any other.
void AggiornaMenuTipoLavoro();

/// A measure that the archive keeps as text: 0 when blank, and none when the text is no number, which whoever shows
/// it must say rather than take as 0.
std::optional<double> MisuraArchivio(const QString& testo);

/// NaN where the archive holds a text that is no number.
struct SuperficiLavoro {
    double Piana = 0;
    double Inclinata = 0;
    double Perimetro = 0;
};

struct DatiGeneraliLavoro {
    QString Nome;
    QString Descrizione;
    QString Data;
    SuperficiLavoro Superfici;
};

/// These give zeros and empty texts for a job that is not in the archive.
SuperficiLavoro LeggiSuperficiLavoro(const QString& lavoro = Lavoro.LavoroCorrente);
DatiGeneraliLavoro LeggiDatiGeneraliLavoro();
/// Name, description and date; empty when there is only the name.
QString LeggiTitoloLavoro();

/// The job's .kri, which its first change creates. Section "POS" belongs to the routines below.
FileIni IniLavoro(const QString& lavoro = Lavoro.LavoroCorrente);

struct PosizioneLavoro {
    QString TipoCoordinate;
    int Zona = -1;    ///< The UTM zone; -1 when this job has not set it.
    bool Sud = false; ///< The zone's hemisphere. A job that never stored one lies north.
    int TipoBase = 0;
    std::array<double, 3> Base{};
};

/// Without `conZona` the job's grid and the default one stay as they are. Says nothing: the change that holds it,
/// which names the program's settings beside the job's files, reports a failure.
Esito ScriviPosizioneLavoro(const PosizioneLavoro& posizione, bool conZona = true);
/// The grid that the job itself has stored; zone -1 for none, or for a zone that lies outside 1 to 60.
FusoUTM LeggiFusoLavoro(const QString& lavoro = Lavoro.LavoroCorrente);
/// Whether the job has stored a hemisphere, "S" or "N", which those of older versions never did.
bool EmisferoNotoLavoro(const QString& lavoro = Lavoro.LavoroCorrente);
/// Only the job's zone and hemisphere, not the default ones. A zone outside 1 to 60 is stored as none.
Esito ScriviFusoLavoro(const FusoUTM& fuso);
/// The grid for jobs that have none of their own: the last that a job stored. Zone -1 for none.
FusoUTM FusoPredefinito();
/// Leaves the default as it is for a zone outside 1 to 60. Says nothing, as `ScriviPosizioneLavoro`.
Esito ScriviFusoPredefinito(const FusoUTM& fuso);
/// Kind of coordinates and grid. They bind the job only once it has points: see `LavoroSenzaPunti`.
PosizioneLavoro LeggiPosizioneLavoro();

/// "33" for a northern zone, "33S" for a southern one: how a zone is shown and typed. Empty for no zone.
QString TestoFuso(const FusoUTM& fuso);
/// A trailing "S" or "N", in either case, gives the hemisphere, north when there is none; the zone is the number
/// before it, 0 when that is no number.
FusoUTM LeggiTestoFuso(const QString& testo);
/// The line beneath a question for a zone, which tells how to give the southern hemisphere.
QString SpiegazioneEmisfero();

struct DomandaFuso {
    QString Titolo;
    QString Richiesta;
    QString Predefinito;
    bool SenzaSegno = false; ///< "-33" gives zone 33.
};

/// Asks until the answer names a zone from 1 to 60, saying so after each other answer; nothing when the user
/// cancels.
std::optional<FusoUTM> ChiediFusoUTM(const DomandaFuso& domanda);

} // namespace korvine
