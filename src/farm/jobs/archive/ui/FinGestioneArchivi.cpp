/*
 * Shows the jobs archive in a grid and runs group operations on it. The buttons for marked jobs
 * collect the cards from the grid when pressed, while the colouring buttons act on the whole
 * archive whatever is marked. Dialog, model and grid share one open table, owned by the function
 * at the end; deleting jobs closes and reopens it. Drawing waits until the window is gone: the
 * dialog only keeps the cards and hands them to that function, which closes the table and then
 * draws.
 */
#include "farm/jobs/archive/ui/FinGestioneArchivi.h"

#include "cad/core/Messaggi.h"
#include "cad/widgets/Dialogo.h"
#include "cad/widgets/FinColore.h"
#include "farm/jobs/AttributiLavoro.h"
#include "farm/jobs/OperazioniLavori.h"
#include "farm/jobs/Tabelle.h"
#include "farm/jobs/archive/Cartografia.h"
#include "farm/jobs/archive/EsportaArchivio.h"
#include "farm/jobs/archive/ListeServer.h"
#include "farm/jobs/archive/ui/FinArchivioTematismi.h"
#include "farm/jobs/archive/ui/GrigliaArchivio.h"
#include "farm/jobs/imports/LavoroImportato.h"

#include <QLabel>
#include <QScreen>

namespace korvine {
namespace {

class TFinGestioneArchivi : public Dialogo {
public:
    explicit TFinGestioneArchivi(Tabella& archivio)
        : Dialogo("FinGestioneArchivi", "Archivio lavori"), m_archivio(archivio),
          m_modello(*new ModelloTabella(archivio, this))
    {
        SenzaPulsanteChiusura();
        // Opening the window already writes to the archive: jobs with an empty colour get the
        // default one. m_griglia is still null here, so Colora must work through the model and the
        // table alone.
        Colora(ColoreLavoroPredefinito, true);
        m_griglia = new GrigliaArchivio(archivio, m_modello);
        Componi({Controllo("DBGridGestioneLavori", {}, m_griglia), Etichette(),
                 Affiancati({Operazioni(), Colorazioni(), Liste()})},
                {PulsanteAnnulla("ButtonAnnulla", "Chiudi")});
        m_modello.AlCambio(this, [this] { Aggiorna(); });
        setWindowFlag(Qt::WindowMaximizeButtonHint);
        // Cut to nine tenths of the screen in each direction: a text height of 16 asks for 1408 by
        // 800, but with 1366 by 768 available the window gets 1229 by 691.
        resize((fontMetrics().height() * QSize(88, 50)).boundedTo(screen()->availableSize() * 0.9));
        m_griglia->setFocus();
    }

    /// Gives the jobs to draw, when that is how the user left the window.
    std::vector<SchedaLavoro> Mostra()
    {
        // The result is not needed: only Disegna fills m_daDisegnare, so it stays empty however
        // else the window is closed.
        Esegui();
        RiuscitoOAvvisa(m_griglia->SalvaColonne());
        return m_daDisegnare;
    }

private:
    Elemento Etichette()
    {
        QLabel* ordine = nullptr;
        const Elemento riga = Affiancati(
            {Calcolato("LabelLavTotali", {},
                       [this] { return Format(TraduciPerModulo("Lavori totali: %s"), m_archivio.NumeroRecord()); }),
             Calcolato("LabelLavSelezionati", {},
                       [this] {
                           return Format(TraduciPerModulo("Lavori Selezionati: %s"),
                                         m_griglia->NumeroLavoriSelezionati());
                       }),
             Calcolato("LabelIndex", {}, [this] { return m_griglia->DescriviOrdine(); }).In(ordine)});
        ordine->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return riga;
    }

    /// Buttons one under the other, as wide as their column.
    Elemento Colonna(const Elementi& pulsanti)
    {
        for (const Elemento pulsante : pulsanti)
            pulsante.Nodo().Compatto = false;
        return Pila(pulsanti);
    }

    Azione SuiSelezionati(std::function<void(const std::vector<SchedaLavoro>&)> azione)
    {
        // The marks are read at the click, not when the button is made. With none marked, the
        // action gets an empty list.
        return [this, azione] { azione(m_griglia->LavoriSelezionati()); };
    }

    Elemento Operazioni()
    {
        const Azione excel = SuiSelezionati([this](const auto& lavori) { EsportaLavoriInExcel(m_archivio, lavori); });
        const Azione disegna = SuiSelezionati([this](const auto& lavori) { Disegna(lavori); });
        const Azione elimina = SuiSelezionati([this](const auto& lavori) { Elimina(lavori); });
        return Riquadro(
            "GroupBox1", "Operazioni sui lavori selezionati",
            {Affiancati(
                {Colonna({Pulsante("BitBtnDisegnaCartografia", "Disegna cartografia", disegna, "CartografiaGenerale"),
                          Pulsante("BBStampa", "Stampa documentazione", SuiSelezionati(StampaLavori), "Stampa"),
                          Pulsante("BBCreaPDF", "Crea file PDF", SuiSelezionati(CreaPDFLavori), "Pdf")}),
                 Colonna({Pulsante("BBExcel", "Esporta in Excel", excel, "Esporta"),
                          Pulsante("BtnExportExcel_40", "ESPORTA DATI INDUSTRIA 4.0 EXCEL",
                                   SuiSelezionati(EsportaIndustria40), "Esporta"),
                          Pulsante("BBElimina", "Elimina lavori", elimina, "Cancella")})})});
    }

    Elemento Colorazioni()
    {
        using enum TipoTema;
        const auto perTema = [this](TipoTema tipo) {
            return [this, tipo] {
                RiuscitoOAvvisa(ColoraLavoriPerTema(m_archivio, tipo));
                // The colours were written through the job cards and not through the model, which
                // has to be rebuilt to show them.
                m_modello.Rigenera();
            };
        };
        const auto uguale = [this] {
            if (const std::optional<Colore> colore = ScegliColore(ColoreLavoroPredefinito))
                Colora(*colore, false);
        };
        // Editing a theme table recolours no job by itself; that takes a press on one of the two
        // buttons by theme.
        const auto temi = [](TipoTema tipo) { return [tipo] { MostraArchivioTematismi(tipo); }; };
        return Riquadro(
            "GroupBox2", "Colorazioni automatiche su tutti i lavori",
            {Affiancati(
                {Colonna({Pulsante("BBColXColtura", "Colora per coltura", perTema(Colture), "CambiaColore"),
                          Pulsante("BBColXLavoraz", "Colora per lavorazione", perTema(Lavorazioni), "CambiaColore"),
                          Pulsante("BtnColXAppezz", "Colora appezzamenti", uguale, "ImpostaColore")}),
                 Colonna({Pulsante("BitBtn2", "DB Colture", temi(Colture), "EditaDati"),
                          Pulsante("BitBtn4", "DB Lavorazioni", temi(Lavorazioni), "EditaDati")})})});
    }

    Elemento Liste()
    {
        return Riquadro("PnlFileInf", "Liste sul server",
                        {Affiancati({Colonna({PulsanteLista("BtnCompanies", "AZIENDE", "COMPANIES.INF"),
                                              PulsanteLista("BtnFields", "COMMESSE", "FIELDS.INF"),
                                              PulsanteLista("BtnWorks", "LAVORAZIONI", "WORKS.INF")}),
                                     Colonna({PulsanteLista("BtnMaterials", "MATERIALI", "MATERIALS.INF"),
                                              PulsanteLista("BtnMachine", "MACCHINE", "MACHINE.INF"),
                                              PulsanteLista("BtnTools", "STRUMENTI", "TOOLS.INF")})})});
    }

    Elemento PulsanteLista(const QString& nome, const Didascalia& didascalia, const QString& file)
    {
        return Pulsante(
            nome, didascalia, [file] { AggiornaListaServer(file); }, "Server");
    }

    void Colora(Colore colore, bool soloSenzaColore)
    {
        // The text is tested and not the number, so a stored 0 counts as a colour and is kept when
        // only jobs without one are to be filled.
        m_modello.Modifica([&] {
            for (int record = 0; record < m_archivio.NumeroRecord(); ++record)
                if (!soloSenzaColore || m_archivio.Testo(record, "COLORE").isEmpty())
                    m_archivio.ScriviReale(record, "COLORE", colore);
        });
    }

    void Disegna(const std::vector<SchedaLavoro>& lavori)
    {
        // none_of is also true for an empty list, so one test covers both no marks and marks only
        // on jobs that do not enter the map. If a single job passes, the whole list is kept, the
        // others included.
        if (std::ranges::none_of(lavori, EntraInCartografia)) {
            MostraMessaggio(TraduciStringa("ATTENZIONE: Nessun lavoro selezionato"), Pulsanti::Ok,
                            IconaMessaggio::Avviso);
            return;
        }
        m_daDisegnare = lavori;
        accept();
    }

    void Elimina(std::vector<SchedaLavoro> lavori)
    {
        // Jobs that fail the check drop out before the question, and if none is left it is not
        // asked.
        std::erase_if(lavori, [](const SchedaLavoro& scheda) {
            return !ControllaEliminabile(NormalizzaNomeLavoro(scheda.Nome));
        });
        if (lavori.empty() || MostraMessaggioDomanda(TraduciStringa("Eliminare i lavori selezionati?")) != Risposta::Si)
            return;
        const Clessidra clessidra;
        // EliminaLavoro gets only a name and does its work while this table is closed; the cards
        // are copies and outlive the closing.
        m_archivio.Chiudi();
        // One failure does not stop the rest. If the first and third of three jobs fail, all three
        // are tried and the third's failure is reported.
        Esito esito;
        for (const SchedaLavoro& scheda : lavori)
            if (const Esito eliminato = EliminaLavoro(scheda.Nome); !eliminato)
                esito = eliminato;
        // Without the archive there is nothing to show, so the window closes; SalvaColonne then
        // finds the table closed and stores no layout.
        if (!ApriTabella(m_archivio, FileArchivioLavori()))
            reject();
        m_modello.Rigenera();
        RiuscitoOAvvisa(esito);
    }

    Tabella& m_archivio;
    ModelloTabella& m_modello;
    GrigliaArchivio* m_griglia = nullptr;
    std::vector<SchedaLavoro> m_daDisegnare;
};

} // namespace

void MostraGestioneArchivi()
{
    Tabella archivio;
    if (!RiuscitoOAvvisa(AdeguaArchivioLavori()) || !ApriTabella(archivio, FileArchivioLavori()))
        return;
    // The dialog and the grid read these fields by name without testing for them. Other columns
    // may be missing: the default layout skips those it does not find.
    for (const char* campo : {"NOME", "SELEZIONE", "COLORE", "TIPOIMPORT"})
        if (!archivio.HaCampo(campo)) {
            MostraErrore(TraduciFormato("File %s occupato o non corretto", archivio.Percorso()));
            return;
        }
    // The dialog is a temporary, gone at the end of this statement and so before the table it
    // refers to is closed. The cards come back as a copy.
    const std::vector<SchedaLavoro> daDisegnare = TFinGestioneArchivi(archivio).Mostra();
    archivio.Chiudi();
    if (!daDisegnare.empty())
        DisegnaCartografiaLavori(daDisegnare);
}

} // namespace korvine
