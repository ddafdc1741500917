/*
 * Edits the job manager's settings on a copy. MostraImpostazioniLavori hands TFinImpostazioni a
 * copy of ImpostazioniLavori, the controls work on its fields, and only Ok puts the copy in force
 * and stores it, so Annulla leaves the settings as they were.
 */
#include "farm/jobs/ui/FinImpostazioni.h"

#include "cad/core/Messaggi.h"
#include "cad/widgets/Dialogo.h"
#include "cad/widgets/Tema.h"
#include "farm/jobs/ImpostazioniLavori.h"

namespace korvine {
namespace {

// Blue is the high byte and red the low one, so 0xFFFF00 is cyan and 0x0000FF, in the list of
// choices, is red.
constexpr Colore Ciano = 0xFFFF00;
constexpr Colore Giallo = 0x00FFFF;

class TFinImpostazioni : public Dialogo {
public:
    explicit TFinImpostazioni(DatiImpostazioniLavori& dati) : Dialogo("FinImpostazioni", "Impostazioni")
    {
        const Elemento ordinamento =
            Scheda("PaginaOrdinamento", "Ordinamento",
                   {Affiancati({GruppoOpzioni("ModoOrdineLav", "Ordinamento lavori", dati.ModoOrdinamentoLavori,
                                              {"nessuno", "nome lavoro", "tecnico operatore", "azienda"}),
                                GruppoOpzioni("TipoOrd", "Tipo di ordinamento", dati.OrdinamentoDecrescenteLavori,
                                              {"Crescente", "Decrescente"})})});
        const Elemento disegno = Scheda(
            "PaginaDisegno", "Disegno",
            {Riquadro("GruppoColore", "Colore: ",
                      {SceltaColore("ComboCont", "Colore Contorno:", dati.ColoreContorni, Giallo),
                       SceltaColore("ComboVinc", "Colore Vincolo:", dati.ColoreVincoli, Ciano)}),
             Riquadro("GruppoDisegno", "Disegno: ",
                      {Spunta("AggDis", "Carica il disegno del lavoro automaticamente", dati.AggiornaDisegnoLavoro)})});
        const Elemento generali =
            Scheda("PaginaDatiGenerali", "Dati Generali",
                   {Spunta("CopiaDatiGenSuNuovo", "Copia i dati generali sul nuovo lavoro", dati.CopiaDatiGen)});
        Componi({Schede("Pagine", {ordinamento, disegno, generali})},
                {PulsanteOk("OkButton", "&Ok"), PulsanteAnnulla("AnnullaButton", "&Annulla")});
        Attiva("ComboCont");
    }

private:
    Elemento SceltaColore(const QString& nome, const Didascalia& etichetta, Colore& colore, Colore ripiego)
    {
        // Values and names pair by position: a colour added here needs its name at the same place
        // in the list below.
        const std::vector<Colore> colori{Nero,   0xFF0000, 0x00FF00, 0x0000FF, Ciano,   0xFF00FF,
                                         Giallo, Bianco,   0x424242, 0x808080, 0xC0C0C0};
        // A stored colour outside the list would match none of the choices. An outline colour of
        // 0x123456 thus becomes Giallo, but only in the dialog's copy, so it reaches the settings
        // with Ok alone.
        if (std::ranges::find(colori, colore) == colori.end())
            colore = ripiego;
        QComboBox* tendina = nullptr;
        const Elemento scelta = Tendina(nome, etichetta, {colore, colori},
                                        {"Nero", "Blu", "Verde", "Rosso", "Ciano", "Magenta", "Giallo", "Bianco",
                                         "Grigio1", "Grigio2", "Grigio3"})
                                    .In(tendina);
        for (int i = 0; i < tendina->count(); ++i)
            tendina->setItemIcon(i, IconaColore(colori[i]));
        return scelta;
    }
};

} // namespace

void MostraImpostazioniLavori()
{
    DatiImpostazioniLavori dati = ImpostazioniLavori;
    if (!TFinImpostazioni(dati).Esegui())
        return;
    // In force before it is stored: if writing fails, the user sees the reason and the new
    // settings still hold while the program runs.
    ImpostazioniLavori = dati;
    if (const Esito esito = SalvaImpostazioniLavori(); !esito)
        MostraErrore(esito.Motivo());
}

} // namespace korvine
