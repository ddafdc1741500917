/*
 * Runs one window over the current job's points in two ways: without a mode the grid can be typed
 * in and has a row of editing buttons, with a mode it is read-only and has an import panel. The
 * base class opens the table, calls Prepara and then runs the window. After that the buttons reach
 * m_punti through SullaTabella, and the panel through the Importa callback. Both ways use
 * ControllaPunti, but only Controlla offers to delete coincident points; Importa just reports what
 * was found.
 */
#include "farm/points/ui/FinEditaInputPunti.h"

#include "cad/dialogs/FinestraTesto.h"
#include "cad/widgets/NavigatoreTabella.h"
#include "farm/jobs/AttributiLavoro.h"
#include "farm/jobs/CampiQuota.h"
#include "farm/jobs/Tabelle.h"
#include "farm/jobs/survey/Controlli.h"
#include "farm/points/import/Importatori.h"
#include "farm/points/ui/FinTabellaPunti.h"
#include "farm/points/ui/FinestreEditor.h"
#include "farm/points/ui/PannelloImportazione.h"

#include <QHeaderView>

namespace korvine {

namespace {

constexpr Colore SfondoManuale = ColoreRgb(0xCD, 0xFF, 0xCA);
constexpr Colore SfondoImportazione = ColoreRgb(0xFF, 0xC0, 0xC0);

/// No range is in force until the user has seen them, once in this run of the program.
ColoriPunti ColoriInUso;

class TFinEditaInputPunti : public FinTabellaPunti {
public:
    /// Without a mode the points are edited by hand.
    TFinEditaInputPunti(const QString& intestazione, std::optional<int> modo)
        : FinTabellaPunti("FinEditaInputPunti", intestazione), m_modo(modo)
    {
    }

private:
    Elemento Prepara() override
    {
        // The table and its reservation are already open here, so points deleted by this check
        // also come back with Annulla. Its messages appear before the window does.
        if (!LavoroDaGuida())
            Controlla();
        m_griglia->ImpostaColori(ColoriInUso);
        m_griglia->horizontalHeader()->setStretchLastSection(true);
        m_griglia->ImpostaSfondo(m_modo ? SfondoImportazione : SfondoManuale);
        m_modello.ImpostaSolaLettura(m_modo.has_value());
        if (!m_modo)
            return PannelloInputManuale();
        // The callback holds a bare pointer to this window, so the panel must not outlive it.
        auto* pannello =
            new PannelloImportazione(*m_modo, m_punti, std::bind_front(&TFinEditaInputPunti::Importa, this));
        return Controllo(pannello->objectName(), {}, pannello);
    }

    Elemento PannelloInputManuale()
    {
        // Each height field of a new row starts as QuotaMancante, so a height nobody typed can be
        // told from a real one. The fields are listed anew at each insertion, because an import
        // can change them.
        m_modello.AllInserimento = [this](int record) {
            for (const QString& campo : ElencaCampiQuota(m_punti))
                m_punti.ScriviReale(record, campo, QuotaMancante);
        };
        // With ConfCanc off the answer is yes and no question appears. The setting is read at each
        // deletion, so a change made through Imposta counts at once.
        m_modello.ConfermaCancellazione = [this] {
            return !m_impostazioni.ConfCanc ||
                   MostraMessaggioDomanda(TraduciStringa("Eliminare la riga corrente?")) == Risposta::Si;
        };
        connect(m_griglia, &QTableView::doubleClicked, this,
                SullaTabella([this] { MostraVistaCompatta(m_punti, *m_griglia); }));

        // The ranges are read back after the colour window closes and kept outside this object, so
        // the next window opened in the same run gets them in Prepara.
        const auto colora = [this] {
            MostraColora();
            ColoriInUso = CaricaColoriPunti();
            m_griglia->ImpostaColori(ColoriInUso);
        };
        const auto controlla = [this] {
            Controlla();
            m_modello.VaiARiga(0);
        };
        return InLinea(
            {Controllo("NavigatorePunti", {}, new NavigatoreTabella(*m_griglia)),
             Pulsante("AppendButton", "A", SullaTabella([this] { AppendiRigaVuota(m_punti, *m_griglia); }))
                 .Suggerimento("Appende una riga alla fine"),
             Pulsante("CheckManualeButton", "Check", SullaTabella(controlla)),
             Pulsante("ColoraButton", "Evidenzia", SullaTabella(colora)),
             Pulsante("RicercaButton", "Trova", SullaTabella([this] { Cerca(); }), "Cerca").Suggerimento("Ricerca"),
             Pulsante("ButtonRinumera", "Rinumera ...",
                      SullaTabella([this] { MostraRinumeraPunti(m_punti, m_modello); })),
             Controllo({}, {}, new QWidget)});
    }

    /// An action that sees what was being typed, and whose changes the grid shows.
    Azione SullaTabella(Azione azione)
    {
        // The order matters: the cell being typed is written first, or the action would work on
        // the old value; the model is rebuilt last, because actions change m_punti behind its
        // back.
        return [this, azione = std::move(azione)] {
            m_griglia->ConcludiScrittura();
            azione();
            m_modello.Rigenera();
            m_griglia->setFocus();
        };
    }

    void Cerca()
    {
        MostraRicercaPunto(m_punti);
        m_modello.VaiARiga(0);
    }

    void Controlla()
    {
        QStringList errori;
        const int difetti = ControllaPunti(m_punti, errori);
        m_modello.Rigenera();
        if (difetti <= 0)
            return;
        MostraFinestraTesto(TraduciFormato("Errori sui punti del lavoro %s", Lavoro.LavoroCorrente), errori,
                            {.NomeFile = "POINTS_ERRORS"});
        // Points at one place with different heights are for the user to sort out.
        if ((difetti & (PuntiUguali | StessoPosto)) != PuntiUguali)
            return;
        // Reached only with PuntiUguali set and StessoPosto clear, whatever the other bits are.
        // With both set the mask yields both, which differs from PuntiUguali alone, and nothing is
        // offered.
        const QString domanda = TraduciStringa("Esistono dei punti con coordinate uguali! Si desidera eliminarli?");
        // The grid is not refreshed after the deletion: SullaTabella does it for the Check button,
        // and Mostra does it on opening.
        if (MostraMessaggioDomanda(domanda) == Risposta::Si)
            RiuscitoOAvvisa(EliminaPuntiCoincidenti(m_punti));
    }

    bool Importa(OpzioniImportazione opzioni)
    {
        opzioni.AggDBInfo = m_impostazioni.AggDBInfo;
        // The table changes shape while the wait window lets this one repaint.
        m_griglia->setUpdatesEnabled(false);
        const bool importato = ImportaPunti(m_punti, opzioni);
        QStringList errori;
        const int difetti = importato ? ControllaPunti(m_punti, errori) : 0;
        // Comes before the return for a failed import, or the grid would stay frozen.
        m_griglia->setUpdatesEnabled(true);
        if (!importato)
            return false;

        // The columns are laid out again for the new table shape. DESCRIZION is shown after
        // ImpostaColonne, which applies the user's settings and could hide it again.
        m_griglia->AggiornaGrigliaTabella();
        ImpostaColonne();
        if (m_modo == ModoImporta::Dvw)
            m_griglia->MostraColonne({"DESCRIZION"});
        m_griglia->AggiornaTitoliGriglia();
        ImpostaPagine(QStringList{TraduciPerModulo("Vista totale")} + ElencaDescrizioniQuote());
        m_griglia->setFocus();
        if (difetti > 0)
            MostraFinestraTesto(Frase("Attenzione: sono stati rilevati i seguenti errori"), errori,
                                {.NomeFile = "PTERRORS_" + Lavoro.LavoroCorrente});
        return true;
    }

    std::optional<int> m_modo;
};

} // namespace

void EditaPuntiLavoro()
{
    // The temporary lives until Mostra returns, which is when the modal window has closed.
    TFinEditaInputPunti(TraduciPerModulo("Edita dati"), std::nullopt).Mostra();
}

void MostraImportazione(int modo)
{
    TFinEditaInputPunti(TraduciPerModulo(FormatoDelModo(modo).Titolo), modo).Mostra();
}

void ImportaDatiPunti()
{
    QStringList titoli;
    std::vector<int> modi;
    for (const FormatoImportazione& formato : FormatiImportazione()) {
        const QString titolo = TraduciPerModulo(formato.Titolo);
        // Formats with the same title give one entry, the first supported one. Titles A, A, B with
        // modes 1, 2, 3, all supported, leave modi as 1, 3. Both lists grow together, so a
        // position in one matches the other.
        if (!titoli.contains(titolo) && FormatoSupportato(formato)) {
            titoli.append(titolo);
            modi.push_back(formato.Modo);
        }
    }

    int modo = modi.front();
    Dialogo f("FinImportaDati", "Importa dati");
    f.Componi(
        {f.Lista("Formati", {}, {modo, modi}, titoli).Larghezza(60).Altezza(20).AlDoppioClic([&] { f.accept(); })});
    if (f.Esegui())
        MostraImportazione(modo);
}

} // namespace korvine
