// What the windows that calibrate from a grid of points have in common.
#pragma once

#include "cad/raster/RaccoltaPunti.h"
#include "cad/raster/TabellaPunti.h"
#include "cad/raster/ui/Finestre.h"
#include "cad/widgets/Dialogo.h"

namespace korvine {

class FinCalibrazione : public Dialogo {
public:
    /// The result of a window that was left to pick points on the drawing.
    static constexpr int SulDisegno = 2;

protected:
    /// `puntiFissi` is the number of rows that picks fill in turn; with 0 they go to the free rows, without end.
    FinCalibrazione(const QString& nome, const Didascalia& titolo, TabellaPunti& tabella, int puntiFissi = 0);

    /// The columns of the results are added to a grid that has the weights, and show once they are computed.
    Elemento GrigliaPunti(const Didascalie& voci, std::vector<int> modificabili);
    /// The buttons that pick on the picture and on the drawing, and how they fill the rows.
    Elemento Selezione(const Elementi& altriReali = {});
    Elemento TipoRototraslazione();

    /// Shows the results of a fit that succeeded, the rotation as `TestoAngolo` writes it, and asks whether to apply
    /// it.
    bool ConfermaRototraslazione(const QString& rotazione, const QString& domanda);
    /// Tints the grid, to show that its results were applied.
    void SegnaApplicata();

    TabellaPunti& m_tabella;

private:
    void ScegliSuImmagine();
    void MostraRisultati();

    int m_puntiFissi;
    QTableWidget* m_griglia = nullptr;
};

/// Sets the steps by which picks on the drawing fill the real coordinates of the table, and starts the command.
void RaccogliPuntiReali(RaccoltaPunti raccolta, const std::shared_ptr<TabellaPunti>& tabella, int puntiFissi);

} // namespace korvine
