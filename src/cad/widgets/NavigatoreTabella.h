// The row of buttons that moves through a grid's records and edits them.
#pragma once

#include "cad/widgets/Didascalia.h"

#include <QWidget>

#include <functional>

namespace korvine {

class GrigliaTabella;

/// The buttons are named NavPrimo, NavPrecedente, NavSuccessivo, NavUltimo, NavInserisci, NavCancella, NavModifica,
/// NavMemorizza, NavAnnulla and NavRigenera. They leave the focus in the grid.
class NavigatoreTabella : public QWidget {
public:
    explicit NavigatoreTabella(GrigliaTabella& griglia);

private:
    void AggiungiMovimenti();
    void AggiungiModifiche();
    void Pulsante(const QString& nome, const QString& icona, const Didascalia& suggerimento,
                  std::function<void()> azione, std::function<bool()> abilitato);

    GrigliaTabella& m_griglia;
};

} // namespace korvine
