// Editing the table of layers: the rows of the layer manager, the purge, and thawing everything.
#pragma once

#include "cad/core/Comando.h"
#include "cad/core/Database.h"
#include "platform/Esito.h"

namespace korvine {

struct RigaLayer : InfoLayer {
    int Origine = -1; ///< In `ListaLayer`; -1 for a new layer.
    bool InUso = false;
    bool DaEliminare = false;

    bool Zero() const { return Nome == "0"; }
};

/// A copy of the layer table to work on. Nothing reaches the drawing before `Applica`.
class GestioneLayer {
public:
    GestioneLayer() { Leggi(); }

    std::vector<RigaLayer> Righe;
    int Corrente = 0;

    /// Appends "Layer" with the first free number, and gives its row.
    int Aggiungi();
    // Each of the next three answers false, and changes nothing, where the rules forbid it.
    bool RendiCorrente(int riga);
    bool InvertiCongelamento(int riga);
    bool InvertiEliminazione(int riga);
    Esito Rinomina(int riga, const QString& nome);

    /// Afterwards the rows are those of the new table. Calls with one stamp are undone together.
    void Applica(Timbro timbro);

private:
    void Leggi();
    int Cerca(const QString& nome) const;
};

/// The indexes of the layers that no record is on.
std::vector<int> LayerVuoti();
/// Deletes those empty layers, as one undo operation. The current layer stays current if it survives.
void EliminaLayerVuoti(std::span<const int> eliminati);

void ScongelaTutto();

} // namespace korvine
