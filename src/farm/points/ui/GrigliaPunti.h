// The grid of a points table: unknown heights in grey, and rows and ranges in their colours.
#pragma once

#include "cad/widgets/GrigliaTabella.h"
#include "farm/points/ImpostazioniEditor.h"

namespace korvine {

/// " Lavoro corrente: VIGNA - Linea corrente: 3/42".
QString LineaCorrente(const ModelloTabella& modello);

class GrigliaPunti : public GrigliaTabella {
public:
    explicit GrigliaPunti(ModelloTabella& modello);

    /// The font, the titles, the widths, and which columns show.
    void ImpostaColonneGriglia(const ImpostazioniEditor& impostazioni);
    /// Titles each height and note column with the label of its height field.
    void AggiornaTitoliGriglia();
    /// The colour beneath the last row.
    void ImpostaSfondo(Colore colore);
    void ImpostaColori(const ColoriPunti& colori);

protected:
    /// F9 makes a height unknown; F10 shows the hidden columns.
    void keyPressEvent(QKeyEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;

private:
    QVariant Aspetto(int record, int campo, int ruolo) const;
    void Intitola(int colonna, const QString& titolo);
    void RendiSconosciuta();

    ColoriPunti m_colori;
};

} // namespace korvine
