// The layer, colour and linetype boxes of the toolbar.
#pragma once

#include "cad/core/Comando.h"
#include "cad/core/Elenco.h"
#include "cad/core/ProprietaCorrenti.h"

#include <QObject>

class QComboBox;
class QToolBar;

namespace korvine {

class ElenchiProprieta : public QObject {
public:
    /// Appends the boxes to the bar, which owns them.
    explicit ElenchiProprieta(QToolBar& barra);

    void Sincronizza();

protected:
    /// In the open list of layers, a click on the state icon or on the swatch edits the layer instead of choosing it.
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void RiempiElencoLayer();
    void RiempiElencoColori();
    void RiempiElencoTipiLinea();
    void ScegliColoreLayer(int layer);
    /// Runs `applica` with the value of the entry that the user picks; the entry without one starts `altro`.
    void AllaScelta(QComboBox& elenco, void (*applica)(int), Comando altro = Comando::Nessuno);

    QComboBox* m_layer;
    QComboBox* m_colori;
    QComboBox* m_tipiLinea;
    std::vector<Colore> m_coloriUsati; ///< The named colours, then every other one shown so far.
    ProprietaComuni m_mostrate;
    Revisione m_revisione = 0;
    bool m_premuto = false; ///< The button went down inside the list of layers.
};

} // namespace korvine
