// The dialog that edits the linetypes, or picks one for a layer.
#include "cad/core/Impostazioni.h"
#include "cad/core/LimitiImpostazioni.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "cad/core/Tabelle.h"
#include "cad/dialogs/ComandiImposta.h"
#include "cad/dialogs/GestioneTipiLinea.h"
#include "cad/dialogs/ui/ElencoMultiplo.h"
#include "cad/widgets/Dialogo.h"

namespace korvine {
namespace {

// These are column positions in m_elenco, so they must follow the order of the headings given to
// it.
enum Colonna { ColonnaNome, ColonnaAspetto, ColonnaDescrizione };
// Modifica edits the linetypes and the scale; Scelta shows the same list without the commands and
// the scale, and just picks one.
enum class Modo { Modifica, Scelta };

// The list shows m_gestione.Tipi, and edits, loads and deletions all go through m_gestione. Its
// Applica is called by ImpostaTipoLinea once the window is accepted. Rows and linetype indices
// differ by m_primaRiga, so every passage between the two must add or subtract it.
class TFinTipoLinea : public Dialogo {
public:
    // When picking, the list begins at the continuous linetype and leaves out the entries before
    // it, such as DaLayer. The member order matters, since m_primaRiga is computed from
    // m_modifica.
    TFinTipoLinea(Modo modo, int scelto)
        : Dialogo("FinTipoLinea", "Tipo Linea"), m_modifica(modo == Modo::Modifica),
          m_primaRiga(m_modifica ? 0 : IndiceTipoLineaContinua), m_gestione(scelto)
    {
        const auto inModifica = [this] { return m_modifica; };
        // Entries before the continuous linetype can be selected but not renamed. With no single
        // selection Selezionato gives -1, which also turns the fields off.
        const auto modificabile = [this] { return m_modifica && Selezionato() >= IndiceTipoLineaContinua; };
        Componi(
            {
                Calcolato("TipoLineaSelezionato",
                          m_modifica ? TraduciDizionario("Corrente:") : TraduciDizionario("Scelto:"),
                          [this] { return m_gestione.Tipi[m_gestione.Scelto].Nome; }),
                Controllo("LV_TipoLinea", {}, m_elenco).Larghezza(90).Altezza(16),
                CampoTesto("E_Nome", "Nome:", m_nome, {.Lunghezza = MaxNomeTipoLinea})
                    .AttivoSe(modificabile)
                    .AlCambio([this] { Riscrivi(); }),
                CampoTesto("E_Descr", "Descrizione:", m_descrizione, {.Lunghezza = MaxDescrizioneTipoLinea})
                    .AttivoSe(modificabile)
                    .AlCambio([this] { Riscrivi(); }),
                CampoScala().VisibileSe(inModifica),
            },
            {PulsanteOk("OkButton", "OK"), PulsanteAnnulla()}, m_modifica ? Comandi() : Elementi());
        // The rows come first, since there is nothing to select without them; the handler is set
        // before VaiA so that this first selection can fill the name and description too.
        MostraRighe();
        m_elenco->AllaSelezione = [this] { SeguiSelezione(); };
        m_elenco->VaiA(scelto - m_primaRiga);
        connect(m_elenco, &QTreeWidget::doubleClicked, this, [this] { Scegli(); });
    }

    int Scelto() const { return m_gestione.Scelto; }
    Esito Applica() { return m_gestione.Applica(m_scala); }

private:
    Elementi Comandi()
    {
        return {
            Pulsante("CaricaButton", "Carica...", [this] { Carica(); }),
            Pulsante("EliminaButton", "Elimina", [this] { Elimina(); }).AttivoSe([this] {
                return !m_elenco->Selezionate().empty();
            }),
            Pulsante("CorrenteButton", "Corrente", [this] { Scegli(); }).AttivoSe([this] {
                return Selezionato() >= 0;
            }),
        };
    }

    Elemento CampoScala()
    {
        // The scale is checked in edit mode alone. When picking, the field is hidden, and a
        // refusal there would block the window over a value the user cannot see.
        return CampoReale("E_Scala", "Fattore di ingrandimento:", m_scala,
                          {.Decimali = Impostazioni.DecimaliCoordinate,
                           .Errore = Frase("Il fattore di ingrandimento non e' corretto")})
            .Verifica([this] { return !m_modifica || Limiti::Scala.Ammette(m_scala); },
                      Frase("Il fattore di ingrandimento non puo' essere negativo"));
    }

    /// The index of the one selected linetype, or -1.
    int Selezionato() const
    {
        // With m_primaRiga at 2, row 3 is linetype 5. No selection and a multiple one both give
        // -1.
        const std::optional<int> riga = m_elenco->Unica();
        return riga ? *riga + m_primaRiga : -1;
    }

    /// DaLayer looks like the linetype of the current layer.
    const InfoTipoLinea& Aspetto(int indice) const
    {
        // Entry 0 has no pattern of its own to show, so the sample borrows the one of the active
        // layer. If that index is not in the table, the entry's own record is drawn.
        const int delLayer = TipoLineaEffettiva(DaLayer, Database.LayerAttivo);
        return indice == 0 && Database.ListaTipiLinea.Valido(delLayer) ? Database.ListaTipiLinea[delLayer]
                                                                       : m_gestione.Tipi[indice];
    }

    // Refreshes one row in place, so typing in a field does not rebuild the list or disturb its
    // selection.
    void MostraRiga(int indice)
    {
        const int riga = indice - m_primaRiga;
        m_elenco->topLevelItem(riga)->setText(ColonnaNome, m_gestione.Tipi[indice].Nome);
        m_elenco->topLevelItem(riga)->setText(ColonnaDescrizione, m_gestione.Tipi[indice].Descrizione);
        m_elenco->MostraCampione(riga, ColonnaAspetto, Aspetto(indice), m_elenco->columnWidth(ColonnaAspetto) - 12);
    }

    void MostraRighe()
    {
        // With 10 linetypes and a first index of 2, this makes 8 rows, filled from indices 2 to 9.
        m_elenco->ImpostaRighe(m_gestione.Tipi.Conta() - m_primaRiga);
        for (int i = m_primaRiga; i < m_gestione.Tipi.Conta(); ++i)
            MostraRiga(i);
    }

    // Loads the fields from the selected linetype, or empties them when there is not exactly one.
    // When picking, the selection is itself the choice, so Scegli follows at once; in edit mode it
    // takes the button or a double click.
    void SeguiSelezione()
    {
        const int indice = Selezionato();
        m_nome = indice < 0 ? QString() : m_gestione.Tipi[indice].Nome;
        m_descrizione = indice < 0 ? QString() : m_gestione.Tipi[indice].Descrizione;
        if (!m_modifica)
            Scegli();
        Aggiorna();
    }

    void Scegli()
    {
        // Without a single selected row the previous choice stands.
        if (const int indice = Selezionato(); indice >= 0)
            m_gestione.Scelto = indice;
        Aggiorna();
    }

    // Needs exactly one selected linetype, as the index is used unchecked; the fields that call it
    // are active just in that case. Both texts can be written together because SeguiSelezione
    // loaded both from the same record.
    void Riscrivi()
    {
        InfoTipoLinea& tipo = m_gestione.Tipi.Modifica(Selezionato());
        tipo.Nome = m_nome;
        tipo.Descrizione = m_descrizione;
        MostraRiga(Selezionato());
    }

    void Carica()
    {
        const auto file = ScegliFile({.Titolo = TraduciDizionario("File dei tipi di linea"),
                                      .Filtro = TraduciDizionario("File di Tipolinea|*.lin|Tutti i files|*.*"),
                                      .Percorso = Programma.CartellaTipi,
                                      .Estensione = "lin"});
        if (!file)
            return;
        m_gestione.Carica(*file);
        // The whole list is rebuilt, since the file may have changed the number of linetypes.
        MostraRighe();
    }

    void Elimina()
    {
        // The rows are passed on as linetype indices. That holds because the command exists in
        // edit mode alone, where m_primaRiga is 0.
        const std::vector<int> righe = m_elenco->Selezionate();
        // The rows were copied out above, so the selection can go. It is cleared before the
        // deletion, which shifts the indices and would leave it pointing at other linetypes.
        m_elenco->selectionModel()->clear();
        // Linetypes that cannot go are counted, not treated as a failure: with 5 selected and 2
        // refused, the rest are deleted and the message says 2 of 5.
        const int rifiutati = m_gestione.Elimina(righe);
        MostraRighe();
        if (rifiutati == 0)
            return;
        const QStringList testo{
            TraduciFormato("%d dei %d tipi di linea selezionati non sono stati eliminati.", rifiutati, righe.size()) +
                '\n',
            TraduciStringa("I seguenti tipi di linea non possono essere eliminati:"),
            "     - " + TraduciStringa("tipo di linea DaLayer, DaBlocco e Continua;"),
            "     - " + TraduciStringa("tipo di linea corrente;"),
            "     - " + TraduciStringa("tipi di linea legati a Layer o oggetti."),
        };
        MostraInformazione(TraduciStringa("Attenzione!"), testo.join('\n'));
    }

    bool m_modifica;
    int m_primaRiga; ///< The index of the linetype in the first row.
    GestioneTipiLinea m_gestione;
    QString m_nome;
    QString m_descrizione;
    double m_scala = Impostazioni.ScalaTipoLinea;
    ElencoMultiplo* m_elenco = new ElencoMultiplo({"Nome", "Aspetto", "Descrizione"}, {25, 24});
};

} // namespace

void ImpostaTipoLinea()
{
    // The current linetype is stored in another form than a table index, hence the conversion.
    TFinTipoLinea finestra(Modo::Modifica, TipoLineaAIndice(Database.TipoLineaCorrente));
    if (!finestra.Esegui())
        return;
    if (const Esito esito = finestra.Applica(); !esito)
        MostraErrore(esito.Motivo());
}

// The starting index is brought into the range the list shows: a value below the continuous
// linetype becomes that one, and one past the end becomes the last. std::clamp needs the table to
// hold at least the continuous linetype, or its bounds would cross.
std::optional<int> ScegliTipoLinea(int iniziale)
{
    TFinTipoLinea finestra(Modo::Scelta,
                           std::clamp(iniziale, IndiceTipoLineaContinua, Database.ListaTipiLinea.Conta() - 1));
    return finestra.Esegui() ? std::optional(finestra.Scelto()) : std::nullopt;
}

} // namespace korvine
