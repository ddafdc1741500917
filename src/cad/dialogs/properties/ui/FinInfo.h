// What the property forms share: number fields, the layer, linetype and colour, the closing buttons, and the walk
// over an entity's vertices or sides.
#pragma once

#include "cad/dialogs/properties/Grandezze.h"
#include "cad/dialogs/properties/ui/FinestreProprieta.h"
#include "cad/widgets/Dialogo.h"

namespace korvine {

class FinInfo : public Dialogo {
public:
    FinInfo(const QString& nome, const Didascalia& genere, Bozza& bozza, Turno turno);

    /// Written when it is left, and only if its text was changed.
    Elemento Numero(const QString& nome, const Didascalia& etichetta, Grandezza grandezza);
    /// The fields `prefisso` + "Est" + `suffisso`, and likewise north and height.
    Elementi Coordinate(Punto3D& punto, const QString& suffisso = {}, const QString& prefisso = {});
    /// Derived values, which follow the edits.
    Elemento Misura(const QString& nome, const Didascalia& etichetta, std::function<double()> calcola);
    Elemento MisuraAngolo(const QString& nome, const Didascalia& etichetta, std::function<double()> calcola);
    /// The rows "Est" + `suffisso`, and likewise north and height, of a derived point in the UCS.
    Elementi PuntoDerivato(const QString& suffisso, std::function<Punto3D()> calcola);

    Elemento SceltaLayer(const QString& nome, int& layer);
    Elemento SceltaTipoLinea(const QString& nome, int& valore);
    Elemento SceltaColore(const QString& nome, const Didascalia& etichetta, Colore& colore);
    Elemento Gestore(const QString& nome, const InfoEntita& record);
    /// The head's group: these rows, then its frozen state and its handle.
    Elemento Generali(Elementi righe);
    /// The same with its layer, linetype and colour.
    Elemento Generali(bool conTipoLinea = true);

    /// The group that walks the records after the head. Its `righe` are bound to `Percorso`; `parola` is "Vertice" or
    /// "Lato", in Italian.
    Elemento GruppoPercorso(const QString& nome, const char* parola, Elementi righe);

    /// Lays the columns out side by side, with any further rows below, and shows the form.
    Prosegui Mostra(const Elementi& colonne, const Elementi& sotto = {});

    void done(int risultato) override;

    InfoEntita& Testa;
    /// The record that the walk shows; it goes back into the draft at each step and at closing.
    InfoEntita Percorso;

private:
    struct Campo {
        Grandezza Valore;
        QString Mostrato;
        QString Testo;
    };

    /// Writes every field that was changed to something valid, and shows all values anew.
    void ScriviCampi();
    bool CampiValidi() const;
    void RiponiPercorso();
    void VaiA(int posizione);

    Bozza& m_bozza;
    Turno m_turno;
    std::deque<Campo> m_campi;
    int m_posizione = -1; ///< Of `Percorso`; -1 in a form without a walk.
    Azione m_intitolaPercorso;
};

} // namespace korvine
