/*
 * Runs the job manager: a list of jobs beside the buttons that act on the chosen one, with the
 * imports below. Handlers that work on one job take its name from the list, and those that may
 * change the archive have the list read again. CodiceRisultatoLavori carries a request out of the
 * dialog: MostraImpostaLavori clears it, an action may set it, EseguiAzione then closes the
 * window, and the drawing starts once the dialog is gone.
 */
#include "farm/jobs/ui/FinImpostaLavoro.h"

#include "cad/core/Azioni.h"
#include "cad/core/Comandi.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "cad/core/Traduzioni.h"
#include "cad/widgets/Dialogo.h"
#include "farm/jobs/AttributiLavoro.h"
#include "farm/jobs/ImpostazioniLavori.h"
#include "farm/jobs/RichiesteLavori.h"
#include "farm/jobs/SceltaLavoro.h"
#include "farm/jobs/Tabelle.h"
#include "farm/jobs/VerificaLavori.h"
#include "farm/jobs/ui/FinDatiGenerali.h"
#include "farm/jobs/ui/FinImpostaDirectory.h"
#include "farm/jobs/ui/FinImpostazioni.h"
#include "farm/jobs/ui/GrigliaLavori.h"

#include <QScreen>
#include <QTimer>

namespace korvine {
namespace {

constexpr const char* SezioneFinestra = "SetWork";

// Both checks count, as an entry can exist with no function in it. EseguiAzione calls what it
// finds unchecked, so its callers come through here first, by a disabled button or an explicit
// test.
bool Registrata(const QString& azione)
{
    const auto trovata = Azioni.find(azione);
    return trovata != Azioni.end() && trovata->second.Esegui;
}

/// In other languages the word itself would become the menu's "Settings".
QString DidascaliaImposta()
{
    return LinguaCorrente() == LinguaItaliana ? QString("&Imposta") : TraduciDizionario("Rendi corrente");
}

class TFinImpostaLavoro : public Dialogo {
public:
    TFinImpostaLavoro() : Dialogo("FinImpostaLavoro", "Imposta lavori")
    {
        const Elemento elenco = Controllo("ElencoLavori", {}, m_elenco)
                                    .Suggerimento("Fare doppio click per impostare velocemente il lavoro ed uscire");
        Componi({Affiancati({Pila({elenco, Legenda()}), PulsantiLavoro()}), PulsantiImport()},
                {PulsanteOk("OkButton", "OK")},
                {Pulsante(
                     "Imposta", "Impostazioni", [this] { Mostra(MostraImpostazioniLavori); }, "Preferenze"),
                 Pulsante(
                     "DirectoryButton", "Directory", [this] { Mostra(MostraImpostaDirectory); }, "Cartella"),
                 PulsanteAzione("MailButton", "Assistenza", "Posta")});
        AllaConferma([this] {
            SalvaAspetto();
            return true;
        });
        connect(m_elenco, &QTableView::doubleClicked, this, [this] {
            ImpostaScelto();
            accept();
        });
        LeggiAspetto();
        m_elenco->setFocus();
        // Once the window shows, so that the list can scroll and messages appear above it.
        QTimer::singleShot(0, this, [this] {
            // Filled before the automatic imports run, so that their messages stand over a list
            // already read. EseguiAzione then reads it again, or closes the window if the import
            // set a request.
            m_elenco->Ricarica();
            if (Registrata(AzioneImportazioniAutomatiche))
                EseguiAzione(AzioneImportazioniAutomatiche);
        });
    }

private:
    Elemento PulsantiLavoro()
    {
        return Pulsantiera({
            Pulsante(
                "ImpostaButton", DidascaliaImposta(), [this] { ImpostaScelto(); }, "Lavoro"),
            Pulsante(
                "NuovoButton", "&Nuovo", [this] { Nuovo(); }, "Nuovo"),
            Pulsante(
                "DatiGenButton", "&Dati generali", [this] { Mostra(MostraDatiGenerali); }, "Proprieta"),
            Pulsante(
                "DuplicaButton", "D&uplica", [this] { RicaricaSe(ChiediDuplicaLavoro(Scelto())); }, "Duplica"),
            Pulsante(
                "EliminaButton", "&Elimina", [this] { RicaricaSe(ChiediEliminaLavoro(Scelto())); }, "Cancella"),
            Pulsante(
                "SalvaButton", "&Salva", [this] { ChiediSalvaLavoro(Scelto()); }, "Salva"),
            Pulsante(
                "CaricaButton", "&Carica", [this] { RicaricaSe(ChiediCaricaLavoro()); }, "Apri"),
            Pulsante(
                "VerificaButton", "&Verifica", [this] { VerificaScelto(); }, "Cerca")
                .Suggerimento("Aggiorna, verifica e controlla l'integrita' dei file di un lavoro"),
            Pulsante(
                "VerificaTutto", "Es&amina", [this] { VerificaTutti(); }, "Aggiorna")
                .Suggerimento("Aggiorna, verifica e controlla l'integrita' dei file di tutti i lavori"),
        });
    }

    Elemento PulsantiImport()
    {
        const auto coppia = [this](Elemento sopra, Elemento sotto) {
            sopra.Nodo().Compatto = sotto.Nodo().Compatto = false;
            return Pila({sopra, sotto});
        };
        return Riquadro(
            "GruppoImport", "Import lavori",
            {Affiancati({coppia(PulsanteAzione("ButtonImportaKorvineCE", "Importa VGP EST NORD", "Importa"),
                                PulsanteAzione("BtnmportVGPLatLong", "Importa VGP LAT LONG", "Importa")),
                         coppia(PulsanteAzione("ButtonImportaStrade", "Importa Strade", "Importa"),
                                PulsanteAzione("BitBtnImportDraveltXp", "Importa Dravelt", "Importa")),
                         coppia(PulsanteAzione("BitBtnImportDraveltServer", "Importa Dravelt da server", "Server"),
                                PulsanteAzione("BitBtnActiveDraveltBackup", "Recupera da backup", "Server")),
                         coppia(PulsanteAzione("BitBtnImportAutomatico", "Import automatico Dravelt", "Cartella"),
                                PulsanteAzione("BitBtnUploadDXFServer", "Carica DXF su server", "Esporta"))})});
    }

    // The name is both the button's and the key into Azioni, so a button renamed here stays
    // disabled until its action is registered under the new name too. The lambdas copy it because
    // they run after this call has returned.
    Elemento PulsanteAzione(const QString& nome, const Didascalia& didascalia, const QString& icona)
    {
        return Pulsante(
                   nome, didascalia, [this, nome] { EseguiAzione(nome); }, icona)
            .AttivoSe([nome] { return Registrata(nome); });
    }

    Elemento Legenda()
    {
        const Elemento titolo = Scritta("TitoloLegenda", "Colore per origine dei lavori:");
        titolo.Nodo().Compatto = true;
        return InLinea({titolo, Campione("Korvine CE", "KCE"), Campione("VXGPS", "VXG"), Campione("Dravelt", "PT"),
                        Campione("Mappe", "MP"), Campione("Google Map", "GM"), Campione("GPS", "GPS"),
                        Campione("Manuale", {})});
    }

    // The colour comes from the same ColoreTipoImport that GrigliaLavori uses for its rows, so
    // legend and list agree when one changes. The empty type of "Manuale" matches rows whose
    // import column is empty.
    Elemento Campione(const Didascalia& origine, const QString& tipoImport)
    {
        auto* campione = new QLabel(origine);
        campione->setStyleSheet(Format("background: %s; border: 1px solid palette(mid); padding: 2px 6px;",
                                       QColor(AQRgb(ColoreTipoImport(tipoImport))).name()));
        const Elemento elemento = Controllo({}, {}, campione);
        elemento.Nodo().Compatto = true;
        return elemento;
    }

    QString Scelto() const { return m_elenco->LavoroScelto(); }

    // Ricarica selects the current job and drops an order chosen by a click on a title, so a
    // request that changed nothing leaves the list untouched.
    void RicaricaSe(bool cambiato)
    {
        if (cambiato)
            m_elenco->Ricarica();
    }

    // These dialogs return nothing, so the list is read again even if the user cancelled.
    void Mostra(void (*dialogo)())
    {
        dialogo();
        m_elenco->Ricarica();
    }

    void EseguiAzione(const QString& nome)
    {
        Azioni.at(nome).Esegui(0);
        if (CodiceRisultatoLavori == SeguitoLavori::Nessuno)
            m_elenco->Ricarica();
        else
            done(Accepted);
    }

    // Only the mark moves: the rows, their order and the selection stay as the user left them,
    // which Ricarica would not keep. With no row selected nothing happens.
    void ImpostaScelto()
    {
        if (Scelto().isEmpty())
            return;
        ApriLavoro(Scelto());
        m_elenco->AggiornaMarcatore();
    }

    // The answer has three cases: no value changes nothing, false only reads the list again, and
    // true also opens the general data, after which Mostra reads the list a second time to pick up
    // what was entered.
    void Nuovo()
    {
        const std::optional<bool> corrente = ChiediNuovoLavoro();
        if (!corrente)
            return;
        m_elenco->Ricarica();
        // Unless the user kept the drawing of the job before, and that job with it.
        if (*corrente)
            Mostra(MostraDatiGenerali);
    }

    void VerificaScelto()
    {
        if (!Scelto().isEmpty())
            MostraRapportoVerifica(VerificaLavoro(Scelto()));
    }

    void VerificaTutti()
    {
        if (MostraMessaggioDomanda(TraduciStringa("Eseguire il controllo su tutti i lavori?")) == Risposta::Si)
            MostraRapportoVerifica(VerificaTuttiILavori(m_elenco->Lavori()));
    }

    void LeggiAspetto()
    {
        const FileIni ini = IniProgramma();
        m_elenco->LeggiLarghezze(ini, SezioneFinestra);
        setWindowFlag(Qt::WindowMaximizeButtonHint);
        // The smaller of each side wins: with a font 16 pixels high the wish is 1600 x 768, and an
        // available area of 1366 x 768 cuts it to 1229 x 691. This comes before the maximized
        // state, so that restoring the window returns to this size.
        resize((fontMetrics().height() * QSize(100, 48)).boundedTo(screen()->availableSize() * 0.9));
        if (ini.LeggiBooleano(SezioneFinestra, "WindMax"))
            setWindowState(Qt::WindowMaximized);
    }

    // Section and keys must match those that LeggiAspetto reads. The window's own size is not
    // stored but worked out anew each time.
    void SalvaAspetto()
    {
        FileIni ini = IniProgramma();
        RiuscitoOAvvisa(ini.Raggruppa([&] {
            ini.ScriviBooleano(SezioneFinestra, "WindMax", isMaximized());
            m_elenco->ScriviLarghezze(ini, SezioneFinestra);
        }));
    }

    GrigliaLavori* m_elenco = new GrigliaLavori;
};

} // namespace

void MostraImpostaLavori()
{
    CodiceRisultatoLavori = SeguitoLavori::Nessuno;
    LeggiImpostazioniLavori();
    ControllaLavoroCorrente();
    // The result is ignored: a button may have changed the current job even if the dialog was then
    // cancelled, so the two calls below run in any case. The temporary dialog is destroyed at the
    // end of this statement, before any drawing starts.
    TFinImpostaLavoro().Esegui();
    TrovaDisegnoLavoro();
    AggiornaMenuTipoLavoro();

    if (CodiceRisultatoLavori == SeguitoLavori::Cartografia)
        AvviaComando(Comando::CartografiaGenerale);
    else if (CodiceRisultatoLavori == SeguitoLavori::Planimetria && Registrata("DisegnaPuntiCont"))
        Azioni.at("DisegnaPuntiCont").Esegui(0);
}

} // namespace korvine
