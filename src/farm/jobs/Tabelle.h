// Opening and creating tables on the user's behalf, and the structures that struct.inf describes.
#pragma once

#include "farm/jobs/NomiArchiviabili.h"
#include "platform/Tabella.h"

namespace korvine {

/// The sections of struct.inf.
namespace Struttura {
inline constexpr const char* Generale = "GENERALE";
inline constexpr const char* Punti = "PUNTI";
inline constexpr const char* Contorni = "CONTORNI";
inline constexpr const char* Triangoli = "TRIANGOLI";
inline constexpr const char* InfoQuote = "INFOQUOTE";
inline constexpr const char* Tematismi = "TEMATISMI";
} // namespace Struttura

/// Whether it went well; if not, the user is shown why.
bool RiuscitoOAvvisa(const Esito& esito);

/// True when the table is open; if not, the user is shown why.
[[nodiscard]] bool ApriTabella(Tabella& tabella, const QString& file, Accesso accesso = Accesso::Esclusivo);
/// The position of a field. Throws `Errore` when the table lacks it.
int EsigiCampo(const Tabella& tabella, const QString& nome);
/// A table that cannot be read counts as empty.
bool TabellaVuota(const QString& file);
/// The code page of the table's texts, which every field that stores a text in it checks; Windows-1252, the page of
/// the program's own tables, for one that cannot be read, whose writing will then say why.
PaginaCodici PaginaDellaTabella(const QString& file);

/// The number of field keys that a section declares; 0 when there is no such section.
int NumeroCampiStruttura(const QString& sezione);
/// The field under key "C" + `chiave`, if it is well formed.
std::optional<Campo> CampoStruttura(const QString& sezione, int chiave);
/// The fields of a section. `file` is the table that they are for, which the reason of a failure names.
Risultato<std::vector<Campo>> LeggiStruttura(const QString& sezione, const QString& file);
/// Writes an empty table, replacing the file. Shows nothing: see `RiuscitoOAvvisa`. With a `modello`, the table takes
/// its code page when that one names it by its language byte: a job's tables all hold the letters of its points table,
/// and a new job's, or a saved record's, those of the archive.
Esito CreaTabellaDaStruttura(const QString& sezione, const QString& file, const QString& modello = {});

/// What a table lost when it was given another structure: the fields that it no longer has, with the records that held
/// a value there, the texts cut to a narrower field, and the numbers that a field of fewer decimals rounded or that,
/// being no numbers, a number field left blank.
struct PerditeStruttura {
    struct CampoTolto {
        QString Nome;
        int Record = 0;
    };
    /// How many numbers changed so, and the first of them.
    struct NumeriCambiati {
        int Numero = 0;
        QString Prima, Dopo;

        void Conta(const QString& prima, const QString& dopo);
    };
    std::vector<CampoTolto> Tolti;
    NomiCambiati Tagliati;
    NumeriCambiati Arrotondati, Svuotati;

    bool Nessuna() const
    {
        return Tolti.empty() && Tagliati.Numero() == 0 && Arrotondati.Numero == 0 && Svuotati.Numero == 0;
    }
    /// One line for each field taken away and one for the cut texts, saying where the table as it was is kept.
    QStringList Resoconto(const QString& copia) const;
};
/// Gives the open table these fields inside its change, by the one width rule of imports: a text longer than its new
/// field is cut and counted (`NomiCambiati::Adatta`); a name, of a point, a job or a label, is refused, naming it, so
/// that two never become one. A number that its new field cannot hold to its last digit is rounded and counted, unless
/// the field holds a coordinate or a height (a number field EST, NORD, QUOTAn, or X, Y or Z of a segment's or a
/// triangle's vertex), which never moves: that is refused. Throws `Errore` for what it refuses.
PerditeStruttura RistrutturaSenzaPerdite(Tabella& tabella, const std::vector<Campo>& campi);
/// A name beside `file` for the copy of the table as it was, which no earlier copy bears: `file` + ".OLD", with
/// further ".OLD" while that one is taken.
QString CopiaLiberaDi(const QString& file);

/// Gives a table the structure of a section and keeps its records; the old table stays beside it as ".OLD". Both the
/// value and the reason of a failure are a report for the user, in which `titolo` names the table; the report names
/// every field taken away that held values and every text cut. The table and its copy change together.
Risultato<QString> RistrutturaTabella(const QString& file, const QString& sezione, const QString& titolo);
/// Rebuilds, silently, an archive so old that its jobs have no description.
void VerificaArchivioLavori();

struct TipiCoordinate {
    bool Locali = false;
    bool Assolute = false;
};

/// What the points of a surveying program's table have; nothing when it is no such table.
std::optional<TipiCoordinate> TipiCoordinatePresenti(const Tabella& tabella);

} // namespace korvine
