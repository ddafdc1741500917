// The grid of the jobs archive: its columns, its order and the marks of the selected jobs.
#pragma once

#include "cad/widgets/GrigliaTabella.h"
#include "farm/jobs/RecordLavoro.h"

namespace korvine {

class GrigliaArchivio : public GrigliaTabella {
public:
    /// Starts with the stored layout and order. The model shows `archivio`, which has marks and colours.
    GrigliaArchivio(Tabella& archivio, ModelloTabella& modello);

    Esito SalvaColonne() const;
    QString DescriviOrdine() const;

    int NumeroLavoriSelezionati() const;
    /// In the order of the rows.
    std::vector<SchedaLavoro> LavoriSelezionati() const;

protected:
    void contextMenuEvent(QContextMenuEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    enum class Ordine { Naturale = 0, Crescente = 1, Decrescente = 2 };

    QVariant Aspetto(int record, int campo, int ruolo) const;
    void ImpostaColonneLavori(bool memorizzate);
    void AggiungiColonnaLavori(const QString& campo, int larghezza);
    void CambiaOrdine(int campo);
    void Ordina();
    bool Selezionato(int record) const;
    void ElaboraClic(const QModelIndex& cella);
    void Marca(std::span<const int> record, bool selezionati);
    void FineSelezione();

    Tabella& m_archivio;
    std::vector<int> m_colonne; ///< The fields of the layout.
    QString m_campoOrdine;
    Ordine m_ordine = Ordine::Naturale;
    std::optional<QString> m_inizioSelezione; ///< A job's name, which outlasts sorting and deleting.
};

} // namespace korvine
