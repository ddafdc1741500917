// What every import into the current job shares: the checks, the target height field, the match of coordinates.
#pragma once

#include "cad/core/Messaggi.h"
#include "farm/jobs/NomiArchiviabili.h"
#include "farm/jobs/RecordLavoro.h"
#include "farm/points/import/OpzioniImportazione.h"
#include "geometry/Datum.h"

#include <QHash>

#include <functional>

namespace korvine {

class Tabella;

/// What is absent is left as the record has it.
struct PuntoImportato {
    QString Nome; ///< Of a new record; when empty, its number in the table.
    Punto2D Posizione;
    std::optional<double> Quota = {};
    std::optional<QString> Descrizione = {};
    std::optional<QString> Nota = {};
};

/// One import under way. An importer reads its file, calls `Inizia`, stores points and segments, and throws `Errore`
/// to stop: the job then stays as it was.
class Importazione {
public:
    Importazione(Tabella& punti, const OpzioniImportazione& opzioni);

    const OpzioniImportazione& Opzioni() const { return m_opzioni; }
    Tabella& Punti() const { return m_punti; }
    Attesa& Progresso() { return m_attesa; }
    /// The user stopped the import with Annulla or Esc in its wait window: the next point stored throws.
    bool Annullata() const { return m_attesa.Fermata(); }

    /// Empties the table, with what its points made, and adds a height field as `destinazione` asks, and sets the gauge
    /// to `quanti` items.
    void Inizia(int quanti, const DestinazionePunti& destinazione);
    void Inizia(int quanti) { Inizia(quanti, m_opzioni.Destinazione); }
    const QString& CampoQuota() const { return m_campoQuota; }

    /// The record that `Salva` would use again; nothing when it would add one.
    std::optional<int> Trova(Punto2D posizione) const;
    /// Gives the record. A matched one keeps its name; a new one has no height in the other height fields. A position
    /// or a height with more decimals than the table keeps is rounded to them, and counted as the flags below ask.
    int Salva(const PuntoImportato& punto);
    /// A height into the field `campo` of `record`, rounded to the field's decimals and counted as `Salva` does.
    void ScriviQuota(int record, int campo, double quota);
    /// A text of the file as the field `campo` can hold it, in the table's letters and width; what changed or was
    /// cut is counted in `Cambiati`.
    QString TestoArchiviabile(const QString& testo, int campo);
    /// The name of a new record as the table can hold it, whole and of its own; what changed is counted.
    QString NomeArchiviabile(const QString& nome);
    /// The name and the position that a record now has, with its height in the target field.
    VerticeLavoro Vertice(int record) const;

    /// The job's contours and constraints, read at the first call and stored at the end.
    std::vector<SegmentoLavoro>& Segmenti();
    /// Joins two records, unless they have one name. A segment already between them in the target field is rewritten
    /// if its ends lie where theirs do; one between other points of those names is left alone.
    void Collega(int da, int a, TipoSegmento tipo);
    /// Stores the segments, and the measures of the outline when it may have changed.
    void Concludi();

    // What the importer reports: the origin of the heights in words and as a code of two characters, and a message.
    QString Descrizione;
    QString Origine;
    QString Resoconto;
    /// The grid of the points that took the place of the job's, from a file in degrees: stored in the job at the end.
    std::optional<FusoUTM> Fuso;
    /// Points that count from a survey's base came in: the job is marked local at the end.
    bool Locale = false;
    /// A new record leaves blank the height fields other than the target, which the reading of heights takes as
    /// unknown; otherwise it gets the unknown height in them. So the DXF import does.
    bool AltreQuoteVuote = false;
    /// The names and texts that had to change to fit the table.
    NomiCambiati Cambiati;
    /// Whether the positions and the heights are the file's own digits, so that the table rounding them is counted;
    /// a position projected from degrees or computed in a drawing has no digits of the file's to lose.
    bool PosizioniDelFile = false;
    bool QuoteDelFile = false;
    /// What the table rounded; empty when nothing was.
    QString Arrotondati() const;

private:
    using Chiave = std::pair<double, double>;
    static Chiave InMillimetri(Punto2D posizione);
    /// A segment's ends by name and place, in order.
    using Estremo = std::pair<QString, Chiave>;
    using Estremi = std::pair<Estremo, Estremo>;
    static Estremi EstremiDi(const SegmentoLavoro& segmento);
    int NuovoRecord(const QString& nome);

    Tabella& m_punti;
    const OpzioniImportazione& m_opzioni;
    AttesaAnnullabile m_attesa;

    QString m_campoQuota;
    int m_num = -1, m_est = -1, m_nord = -1, m_quota = -1;
    std::optional<int> m_descrizione, m_nota;
    std::vector<int> m_quote;
    bool m_eliminaDoppi = false;
    bool m_sostituiti = false;
    QHash<Chiave, int> m_record;
    /// The names of the table, once a name had to be shortened.
    std::optional<QSet<QString>> m_nomi;
    /// Values that the table rounded, and the first of them.
    void ContaArrotondato(int record, double letto, double scritto);
    int m_arrotondati = 0;
    QString m_primoArrotondato;

    std::optional<std::vector<SegmentoLavoro>> m_segmenti;
    /// Made anew once a caller has had the list.
    std::optional<QHash<Estremi, int>> m_indiceSegmenti;
};

using Importatore = std::function<void(Importazione&)>;

/// Checks the options, remembers them, and runs the importer on the job's open points table: all of it is stored, or
/// nothing. Every stop is shown to the user, and gives false.
bool EseguiImportazione(Tabella& punti, const OpzioniImportazione& opzioni, const Importatore& importatore);

} // namespace korvine
