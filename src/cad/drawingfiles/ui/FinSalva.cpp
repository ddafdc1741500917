/*
 * Shows the Save as window and returns the chosen file and DXF options, or nothing on cancel. The
 * controls edit `m_file` and `m_opzioni` directly, and `Richiesta` builds the result from them at
 * any moment, both for the checks and for the caller. The DXF format is part of those options:
 * picking a named configuration overwrites it, and `Registra` stores it under the name in the
 * field.
 */
#include "cad/drawingfiles/ui/FinSalva.h"

#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "cad/drawingfiles/Compatibilita.h"
#include "cad/drawingfiles/Salvataggio.h"
#include "cad/widgets/Dialogo.h"
#include "platform/Percorsi.h"
#include "platform/Testo.h"

namespace korvine {
namespace {

class TFinSalva : public Dialogo {
public:
    TFinSalva(const QString& file, AmbitoDXF ambito)
        : Dialogo("FinSalva", "Salva"), m_file(file), m_opzioni{.Ambito = ambito, .Decimali = DecimaliSalvataggio()}
    {
        SenzaPulsanteChiusura();
        const int ultima = UltimaConfigurazione();
        // The name and the format come from the same index, so they agree at the start. An index
        // outside the list gives an empty name, which leaves the Registra button off.
        m_configurazione = m_nomi.value(ultima);
        // This writes through the reference into `m_opzioni`.
        m_formato = LeggiConfigurazione(ultima);

        // Asked once, so the layout cannot change while the window is open. Hidden groups still
        // count: their starting values go into the request.
        const Condizione conOpzioni = [nascoste = OpzioniSalvataggioNascoste()] { return !nascoste; };
        Componi({GruppoNome(), Affiancati({GruppoEntita(), GruppoPrecisione()}).VisibileSe(conOpzioni),
                 GruppoCompatibilita().VisibileSe(conOpzioni)},
                {PulsanteOk("SalvaButton", "Salva").Suggerimento("Creazione fisica del file DXF.").AttivoSe([this] {
                     // The trimmed name is tested, so one made of spaces alone does not enable the
                     // button.
                     return !Richiesta().File.isEmpty();
                 }),
                 PulsanteAnnulla().Suggerimento("Annulla l'operazione di salvataggio")});
        AllaConferma([this] {
            // This case has its own question, whose answer decides alone; the general one about
            // overwriting is not asked as well.
            if (ParteSulFileDelDisegno(Richiesta()))
                return ConfermaParteSulFileDelDisegno(Richiesta());
            // A file that does not exist is accepted without a question.
            return !EsisteFile(Richiesta().File) ||
                   MostraMessaggioDomanda(TraduciStringa("Il file esiste già. Sovrascrivere?")) == Risposta::Si;
        });
    }

    // Trimming happens here and not in `m_file`, so the field keeps what was typed while the
    // checks and the caller get the same path.
    RichiestaSalvataggio Richiesta() const { return {TagliaSpazi(m_file), m_opzioni}; }

private:
    Elemento GruppoNome()
    {
        // The picker must not ask about overwriting, because the confirm handler does; otherwise
        // the user would be asked twice. That handler also covers a name typed by hand.
        const Elemento nome = CampoFile("NomeF", "SfogliaButton", {}, m_file, "File DXF|*.dxf|Tutti i files|*.*",
                                        {.Modo = RichiestaFile::Scopo::Salva,
                                         .Titolo = TraduciDizionario("Sfoglia"),
                                         .Percorso = Programma.CartellaDisegni,
                                         .Estensione = "dxf",
                                         .ConfermaSovrascrittura = false})
                                  .Suggerimento("Nome esteso del file che verra' creato  premendo 'Salva'.");
        // The button is made inside the `CampoFile` element, so it has to be found by name to get
        // a tooltip of its own.
        nome.Nodo()
            .Corpo->findChild<QWidget*>("SfogliaButton")
            ->setToolTip(TraduciDizionario("Crea il nome del file sfogliando le risorse"));
        return Riquadro("GrNome", "Nome Del File:", {nome});
    }

    Elemento GruppoEntita()
    {
        // The three options share this one field, so choosing one releases the others.
        AmbitoDXF& ambito = m_opzioni.Ambito;
        return Riquadro(
            "GrEntita", "Entità:",
            {Opzione("SalvareTutto", "Tutto", ambito, AmbitoDXF::Tutto).Suggerimento("Salva il DXF completo"),
             Opzione("SalvareScongelate", "Solo entità scongelate", ambito, AmbitoDXF::Scongelate)
                 .Suggerimento("Salva solo le entità visibili"),
             Opzione("SalvareSelezionate", "Solo entità selezionate", ambito, AmbitoDXF::Selezionate)
                 .Suggerimento("Salva solo le entità specificate dall'utente nella selezione")});
    }

    Elemento GruppoPrecisione()
    {
        return Riquadro("GrOpzioni", "Opzioni:",
                        {Contatore("NumDecimali", "Precisione: numero di decimali:", m_opzioni.Decimali, 0, 9)
                             .Suggerimento("Precisione nei decimali (per coordinate,distanze,angoli)"),
                         Spunta("SoloEntita", "Salvare solo le entità", m_opzioni.SoloEntita)
                             .Suggerimento("Se attiva salva solo le entità e salta la testa del DXF")});
    }

    // The name can be picked or typed. A change of name loads a format over the current one, so
    // parameters that were edited but not registered are replaced. To make a new configuration,
    // the name comes first, then the parameters, then Registra.
    Elemento GruppoCompatibilita()
    {
        const Elemento scelta = InLinea({
            TendinaLibera("ElencoCompatibili", {}, m_configurazione)
                .Larghezza(36)
                .Suggerimento("Edita lista formati/Seleziona formati/Crea nuovi formati")
                .VociDa([this] { return m_nomi; })
                .AlCambio([this] { m_formato = LeggiConfigurazione(CercaConfigurazione(m_configurazione, m_nomi)); }),
            Pulsante("RegistraButton", "Registra", [this] { Registra(); })
                .Suggerimento("Memorizza ultimo formato/Memorizza parametri formati/Crea nuovo formato")
                .AttivoSe([this] { return !TagliaSpazi(m_configurazione).isEmpty(); }),
            Pulsante("Espandi", QString("..."), [this] { m_espansa = !m_espansa; })
                .Suggerimento("Allarga la finestra e visualizza i parametri"),
        });
        // Folding the parameters away only hides them; their values stay in force.
        return Riquadro("GrComp",
                        "Compatibilità:", {scelta, Affiancati({FormatiGenerali(), FormatiEntita()}).VisibileSe([this] {
                                               return m_espansa;
                                           })});
    }

    // A drop-down stores the position of the chosen text, counted from 0, so the order of the
    // texts is part of the format: "AutoCAD 14-LT97-LT98" is 4. Inserting a text in the middle
    // would change the meaning of configurations already stored.
    Elemento FormatiGenerali()
    {
        return Pila({
            Tendina("AcadVer", "Versione CAD:", m_formato.AcadVer,
                    {"Nessuna", "AutoCAD 10", "AutoCAD 11-12-LT2", "AutoCAD 13-LT3(95)", "AutoCAD 14-LT97-LT98",
                     "AutoCAD 2000-LT2000", "AutoCAD 2002-LT2002", "AutoCAD 2004-LT2004", "AutoCAD 2005-LT2005",
                     "AutoCAD 2006-LT2006", "AutoCAD 2007-LT2007", "AutoCAD 2008-LT2008", "AutoCAD 2009-LT2009"})
                .Suggerimento("Valore della variabile $ACADVER nella testa del DXF. Indica il codice della versione di "
                              "AutoCAD"),
            Tendina("Layer", "Formato layer:", m_formato.Layer, {"Esteso", "Numerico", "AutoCAD"})
                .Suggerimento("Tipo di nome layer da salvare"),
            Tendina("Colori", "Formato colori:", m_formato.Colori,
                    {"RGB 16M Colori", "AutoCAD 256 Colori", "Nero", "Nessuno", "Bianco (RGB)", "Bianco (AutoCAD)",
                     "Completo ACI+RBG"})
                .Suggerimento("Formato colori"),
            Tendina("Fonti", "Formato fonti:", m_formato.Fonti, {"Nessuno", "Completo"}).Suggerimento("Formato fonti"),
            Tendina("Tipolinea", "Formato tipolinea:", m_formato.Tipolinea, {"Esteso", "AutoCAD", "Nessuno"})
                .Suggerimento("Formato tipolinea"),
            Tendina("Gestori", "Formato gestori entità:", m_formato.Gestori, {"Nessuno", "Completo"})
                .Suggerimento("Formato gestori entita' (handle)"),
            Tendina("Blocchi", "Formato blocchi:", m_formato.Blocchi, {"Nessuno", "Completo"})
                .Suggerimento("Formato blocchi"),
        });
    }

    // The same word can have a different position in each list: "Nessuno" is 3 for points but 1
    // for hatches. A text therefore cannot be moved to match its neighbours.
    Elemento FormatiEntita()
    {
        return Pila({
            Tendina("Punti", "Formato punto:", m_formato.Punti, {"Punto", "Croce +", "Croce x", "Nessuno"})
                .Suggerimento("Formato entita' punto"),
            Tendina("PolilineaTipo", "Tipo di polilinea:", m_formato.PolilineaTipo, {"3D", "2D", "Automatico", "Linea"})
                .Suggerimento("Formato/tipo dell' entita' polilinea (2D/3D/normale/linea)"),
            Tendina("PolilineaChiusa", "Chiusura polilinea", m_formato.PolilineaChiusa,
                    {"Solo aperte", "Aperte/chiuse", "Automatico"})
                .Suggerimento("Tipo di chiusura delle polilinee"),
            Tendina("Tratteggi", "Formato tratteggio:", m_formato.Tratteggi, {"Esteso", "Nessuno", "Esploso"})
                .Suggerimento("Formato entita' tratteggio"),
            Tendina("Area", "Formato area:", m_formato.Area, {"Esteso", "Nessuno", "Polilinea", "Linea"})
                .Suggerimento("Formato entita' area"),
            Tendina("Faccia3D", "Formato faccia 3D:", m_formato.Faccia3D,
                    {"Faccia3D esteso", "Faccia3D Acad", "Polilinea", "Linea"})
                .Suggerimento("Formato entita' faccia 3D"),
        });
    }

    void Registra()
    {
        // On failure the reason is shown, and the name and parameters stay as they are for another
        // try.
        const Risultato<int> indice = RegistraConfigurazione(m_configurazione, m_formato);
        if (!indice) {
            MostraErrore(indice.Motivo());
            return;
        }
        // The list is read again before the index is used, since a new configuration is not in the
        // old one. The name is then taken from the list, so the field shows it as stored.
        m_nomi = NomiConfigurazioni();
        m_configurazione = m_nomi.value(*indice);
    }

    QString m_file;
    OpzioniScritturaDXF m_opzioni;
    // Another name for the format inside `m_opzioni`, so an edit made through it is already in the
    // request. It makes copies of the window unsuitable, as they would refer to the first one's
    // options.
    FormatoDXF& m_formato = m_opzioni.Formato;
    // Filled before the constructor's body, which looks up the last configuration here.
    QStringList m_nomi = NomiConfigurazioni();
    QString m_configurazione;
    bool m_espansa = false;
};

} // namespace

std::optional<RichiestaSalvataggio> MostraFinSalva(const QString& file, AmbitoDXF ambito)
{
    // The window object outlives its closing, so the request can still be read from its members.
    TFinSalva finestra(file, ambito);
    return finestra.Esegui() ? std::optional(finestra.Richiesta()) : std::nullopt;
}

} // namespace korvine
