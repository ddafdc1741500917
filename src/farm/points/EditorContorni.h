// The contour and constraint editor while it is open: the job's segments held open, their lines in the drawing, and
// the copy that Annulla puts back.
#pragma once

#include "farm/points/RiservaLavoro.h"
#include "geometry/Punto.h"
#include "platform/Tabella.h"

#include <functional>
#include <memory>

namespace korvine {

/// The selection mark of the lines picked for deletion.
inline constexpr int MarcaLineeDaEliminare = 99;

class EditorContorni {
public:
    /// Of the current job, which it goes on meaning when another becomes current.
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

    /// Keeps the changes, or puts back the table as it was when the editor opened. Either closes it.
    Esito Conferma();
    Esito Annulla();

    /// Called after every change that the grid did not make.
    std::function<void()> AlCambio;

private:
    EditorContorni() = default;
    void Cambiato();

    QString m_lavoro;
    Tabella m_contorni;
    std::optional<RiservaLavoro> m_riserva;
    /// The height field, and its label, of the survey on which new segments are picked.
    QString m_campoQuota;
    QString m_rilievo;
};

/// The editor that is open, if any.
inline std::unique_ptr<EditorContorni> EditorAperto;

} // namespace korvine
