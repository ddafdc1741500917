// The contour and constraint editor while it is open: a copy of the job's segments that it works on, their lines in
// the drawing, and the job's table held so that nothing else writes it meanwhile.
#pragma once

#include "geometry/Punto.h"
#include "platform/Tabella.h"

#include <functional>
#include <memory>

namespace korvine {

/// The selection mark of the lines picked for deletion.
inline constexpr int MarcaLineeDaEliminare = 99;

class EditorContorni {
public:
    /// Of the current job, which it goes on meaning when another becomes current or another jobs folder is chosen.
    static Risultato<std::unique_ptr<EditorContorni>> Apri();

    Tabella& Contorni() { return m_contorni; }
    const QString& LavoroAperto() const { return m_lavoro; }

    /// Draws a line for each contour and constraint, in place of the earlier ones.
    void DisegnaLinee();
    /// Frames the record's segment with half its size around it, and marks it over the drawing until the view is next
    /// painted whole: dotted, with the circles of the control points at its ends, so that it shows in a dense plan.
    void ZoomSegmento(int record);
    /// The per-record checks and, with `completo`, those between segments; gives the number of faults.
    int Controlla(bool completo, QStringList& messaggi);

    /// A segment between the job's points at the two places, which must have a known height on the survey.
    Esito AggiungiSegmento(const Punto3D& primo, const Punto3D& secondo);
    /// Deletes the segments of the lines that bear the mark, all at once; gives the lines that are no segment.
    Risultato<QStringList> EliminaLineeMarcate();
    /// Empties the table.
    Esito EliminaTutti();

    /// Puts the copy in place of the job's segments, in one change with the outline's measures in the archive, the
    /// plan that shows them when the job is the current one, and what `impostazioni` writes. Closes the editor, or
    /// leaves it open as it was, and the job too, where that fails.
    Esito Conferma(const std::function<Esito()>& impostazioni = [] { return Esito(); });
    /// Drops the copy: the job's segments were never touched.
    void Annulla();
    /// Whether the copy's segments differ from the job's, the check's marks aside: what Ok would store.
    bool Modificato() const;

    /// Called after every change that the grid did not make.
    std::function<void()> AlCambio;

private:
    EditorContorni() = default;
    void Cambiato();

    /// The copy's table and its code page, which are the job's.
    QString FileCopia(const char* estensione) const;
    Esito ApriTabelle();
    void Chiudi();

    /// Whether its job is the current one, of the same jobs folder.
    bool DelLavoroCorrente() const;

    QString m_lavoro;
    QString m_cartella;      ///< The jobs folder that holds the job, with its archive.
    QString m_cartellaCopie; ///< The run's temporary folder, where the copies lie.
    /// The job's table, held to the end; only Ok writes it.
    Tabella m_originale;
    /// The copy.
    Tabella m_contorni;
    /// The height field, and its label, of the survey on which new segments are picked.
    QString m_campoQuota;
    QString m_rilievo;
};

/// The editor that is open, if any.
inline std::unique_ptr<EditorContorni> EditorAperto;

} // namespace korvine
