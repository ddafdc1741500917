// The frame of the windows that show the current job's points: tabs, grid, a panel, status line, Ok and Annulla.
#pragma once

#include "cad/widgets/Dialogo.h"
#include "farm/points/RiservaLavoro.h"
#include "farm/points/ui/GrigliaPunti.h"

class QTabBar;

namespace korvine {

/// Changes go to the job's files at once, inside one change that Ok keeps and Annulla, or the start after a kill, puts
/// back.
class FinTabellaPunti : public Dialogo {
public:
    /// Opens the table and shows the window modally. A table that cannot be opened or copied is only reported.
    void Mostra();

    void done(int risultato) override;

protected:
    FinTabellaPunti(const QString& nome, const Didascalia& titolo);

    /// What goes beneath the grid. Called once, when the table is open.
    virtual Elemento Prepara() = 0;
    virtual void ImpostaButtonClick();
    virtual void ImpostaColonne() { m_griglia->ImpostaColonneGriglia(m_impostazioni); }
    void ImpostaPagine(const QStringList& titoli);
    /// Only Ok, Annulla and Esc close the window.
    void closeEvent(QCloseEvent* evento) override;

    Tabella m_punti;
    ModelloTabella m_modello{m_punti};
    ImpostazioniEditor m_impostazioni = LeggiImpostazioniEditor();
    GrigliaPunti* m_griglia;

private:
    bool Apri();
    Elemento Pagine();

    QTabBar* m_pagine;
    std::optional<RiservaLavoro> m_riserva;
};

} // namespace korvine
