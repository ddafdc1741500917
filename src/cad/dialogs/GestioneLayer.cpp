/*
 * Lets the layers be edited as rows apart from the drawing, and then puts them into it in one go.
 * `Leggi` fills the rows, the other methods change them under their rules, and `Applica` hands
 * them to `Adotta`, which replaces the table. The purge of empty layers takes the same path, while
 * `ScongelaTutto` works directly on the drawing.
 */
#include "cad/dialogs/GestioneLayer.h"

#include "cad/core/Annulla.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Rinumerazione.h"
#include "cad/core/Tabelle.h"
#include "cad/core/Traduzioni.h"
#include "cad/core/Vista.h"
#include "platform/Testo.h"

namespace korvine {
namespace {

/// Makes the rows that are not to be deleted the drawing's layers.
void Adotta(Timbro timbro, std::span<const RigaLayer> righe, int corrente)
{
    std::vector<InfoLayer> layer;
    std::vector<int> origini;
    std::optional<int> attivo;
    for (int i = 0; i < std::ssize(righe); ++i) {
        if (righe[i].DaEliminare)
            continue;
        // `corrente` counts all rows, `attivo` only those that stay. If row 1 of 0, 1, 2 goes and
        // row 2 is current, the new index is 1.
        if (i == corrente)
            attivo = static_cast<int>(layer.size());
        layer.push_back(righe[i]);
        origini.push_back(righe[i].Origine);
    }
    // The drawing keeps at least one layer. The -1 says that it comes from no old one.
    if (layer.empty()) {
        layer.push_back({.Nome = "0"});
        origini.push_back(-1);
    }
    // Used when the current row itself is deleted, which the purge allows: the first layer that is
    // not frozen, or else the first. It is worked out before the list is moved away.
    const auto scongelato = std::ranges::find(layer, false, &InfoLayer::Congelato);
    const int ripiego = scongelato == layer.end() ? 0 : static_cast<int>(scongelato - layer.begin());
    SostituisciLayer(timbro, std::move(layer), origini);
    Database.LayerAttivo = attivo.value_or(ripiego);
}

} // namespace

void GestioneLayer::Leggi()
{
    const std::vector<bool> usati = LayerInUso();
    Righe.clear();
    for (int i = 0; i < Database.ListaLayer.Conta(); ++i)
        Righe.push_back({Database.ListaLayer[i], i, usati[i]});
    Corrente = Database.ListaLayer.Valido(Database.LayerAttivo) ? Database.LayerAttivo : 0;
}

int GestioneLayer::Cerca(const QString& nome) const
{
    return CercaLayer(nome, std::vector<InfoLayer>(Righe.begin(), Righe.end()));
}

int GestioneLayer::Aggiungi()
{
    RigaLayer riga;
    // The empty name forces the first round; after that the number grows until the name is free.
    for (int numero = 1; riga.Nome.isEmpty() || Cerca(riga.Nome) >= 0; ++numero)
        riga.Nome = "Layer" + QString::number(numero);
    Righe.push_back(riga);
    return static_cast<int>(Righe.size()) - 1;
}

bool GestioneLayer::RendiCorrente(int riga)
{
    if (Righe[riga].DaEliminare || Righe[riga].Congelato())
        return false;
    Corrente = riga;
    return true;
}

bool GestioneLayer::InvertiCongelamento(int riga)
{
    // Together with the test in `RendiCorrente`, this keeps the current layer from being frozen.
    if (riga == Corrente)
        return false;
    Righe[riga].Stato = !Righe[riga].Congelato();
    return true;
}

bool GestioneLayer::InvertiEliminazione(int riga)
{
    if (riga == Corrente || Righe[riga].Zero() || Righe[riga].InUso)
        return false;
    Righe[riga].DaEliminare = !Righe[riga].DaEliminare;
    return true;
}

Esito GestioneLayer::Rinomina(int riga, const QString& nome)
{
    // Cut before the comparison, since two long names may differ only beyond the limit.
    const QString nuovo = TagliaSpazi(nome).left(LunghezzaNomeLayer);
    if (nuovo.isEmpty())
        return Errore("Il nome del layer deve avere almeno un carattere");
    if (const int omonimo = Cerca(nuovo); omonimo >= 0 && omonimo != riga)
        return Errore("Il nome del layer deve essere univoco");
    Righe[riga].Nome = nuovo;
    return {};
}

void GestioneLayer::Applica(Timbro timbro)
{
    const Clessidra clessidra;
    Adotta(timbro, Righe, Corrente);
    AggiornaVisibilitaEntita();
    RigeneraDisegno();
    // The old rows carry indices and marks that no longer fit the replaced table.
    Leggi();
}

std::vector<int> LayerVuoti()
{
    std::vector<int> vuoti;
    // The loop keeps the temporary object alive, because it binds to one of its members.
    for (const RigaLayer& riga : GestioneLayer().Righe)
        if (!riga.InUso)
            vuoti.push_back(riga.Origine);
    return vuoti;
}

void EliminaLayerVuoti(std::span<const int> eliminati)
{
    GestioneLayer gestione;
    // Use is tested again, so a layer that has gained entities since the list was made stays.
    for (const int layer : eliminati)
        gestione.Righe[layer].DaEliminare = !gestione.Righe[layer].InUso;
    Adotta(NuovaOperazione(Comando::EliminaLayerVuoti), gestione.Righe, gestione.Corrente);
}

void ScongelaTutto()
{
    const Clessidra clessidra;
    // `std::exchange` thaws the layer and gives its old state, so the drawing counts as changed
    // only if some layer was frozen.
    for (InfoLayer& layer : Database.ListaLayer.ModificaTutto())
        Database.DisegnoModificato |= std::exchange(layer.Stato, 0) != 0;
    for (InfoEntita& record : Database.ListaEntita.ModificaTutto())
        record.StatoLayer = 0;
    ScriviMessaggio("Tutti i layer e tutte le entità sono scongelati");
    RigeneraDisegno();
}

} // namespace korvine
