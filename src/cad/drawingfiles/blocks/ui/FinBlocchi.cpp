/*
 * The block manager window and the two commands that open it. `TFBlocchi` binds its fields to its
 * own members; its buttons pass them to the functions that load, rename, delete and insert blocks,
 * and `Riuscito` shows a refusal. The list of names is a copy of the drawing's, so
 * `AggiornaElencoBlocchi` has to run when definitions change: on opening, after a load, or through
 * `SeguiIlDisegno`, which compares revisions. The selected name in turn drives the preview, the
 * description and the attribute grid.
 */
#include "cad/drawingfiles/blocks/ui/FinBlocchi.h"

#include "cad/core/Comandi.h"
#include "cad/core/Database.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Passi.h"
#include "cad/core/Programma.h"
#include "cad/drawingfiles/blocks/GestioneBlocchi.h"
#include "cad/drawingfiles/blocks/InserimentoBlocchi.h"
#include "cad/drawingfiles/blocks/ui/AnteprimaBlocco.h"
#include "cad/entities/DefinizioniBlocchi.h"
#include "cad/entities/FormaTesto.h"
#include "cad/widgets/Dialogo.h"
#include "platform/Percorsi.h"

#include <QShortcut>
#include <QSlider>
#include <QTabWidget>

namespace korvine {
namespace {

// The values are tab indexes, so they must follow the order in which the constructor passes the
// tabs to `Schede`.
enum class PaginaBlocchi { Gestione = 0, Inserisci = 1 };

// The slider position for zoom 1, in the middle of its range of 0 to 100. Position 25 gives 0.5, a
// block drawn twice as large, and 100 gives 2, half as large.
constexpr int ZoomPieno = 50;

/// The fields that an opening on the first block puts back.
struct CampiBlocchi {
    QString File;
    QString NomeNuovo = TraduciStringa("Blocco");
    Punto3D Punto;
    Punto3D Scala{1, 1, 1};
    double Angolo = 0;
};

// Shows the reason of a refusal, and tells the caller whether to go on.
bool Riuscito(const Esito& esito)
{
    if (!esito)
        MostraMessaggio(esito.Motivo());
    return static_cast<bool>(esito);
}

// One window that stays open beside the drawing, which can therefore change under it: actions look
// blocks up by name when they run, and the index `m_scelto` is brought back into range at each
// refresh.
class TFBlocchi : public Dialogo {
public:
    explicit TFBlocchi(QWidget& principale) : Dialogo("FBlocchi", "Gestione blocchi")
    {
        // `setParent` without flags would reset them and turn the dialog into a child widget
        // inside the main window.
        setParent(&principale, windowFlags());
        const Elemento elenco = Lista("BoxBlocchi", {}, m_scelto)
                                    .VociDa([this] { return m_nomi; })
                                    .AlCambio([this] { MostraScelto(); })
                                    .Larghezza(20);
        // The button keeps a reference to the list itself, so the listing shows the records as
        // they are at the click. The buttons stay hidden until F10 turns `m_elenchi` on.
        const auto elencoDi = [this](const QString& nome, const QString& testo, const ElencoEntita& lista,
                                     const char* file) {
            return Pulsante(nome, testo, [&lista, file] { Riuscito(ScriviElencoRecord(lista, file)); })
                .VisibileSe([this] { return m_elenchi; });
        };
        Componi({Affiancati(
                    {elenco,
                     Schede("PageControl1", {SchedaGestione(), SchedaInserisci(), SchedaVisualizza()}).In(m_pagine)})},
                {PulsanteAnnulla("OK", "OK")},
                {elencoDi("FileEnt", TraduciDizionario("Edit blocchi"), Database.ListaBlocchi, "LstBlock.Txt"),
                 elencoDi("EditaEnt", TraduciDizionario("Edit entita'"), Database.ListaEntita, "LstEnt.Txt")});

        // These connections must follow `Componi`: `m_pagine` is null until the tabs are built.
        // Changing tab puts the zoom back to 1, and the preview is redrawn through `valueChanged`
        // only if the slider really moves.
        connect(m_pagine, &QTabWidget::currentChanged, this, [this] { m_zoom->setValue(ZoomPieno); });
        connect(m_zoom, &QSlider::valueChanged, this, [this] { DisegnaAnteprimaBlocco(); });
        connect(new QShortcut(Qt::Key_F10, this), &QShortcut::activated, this, [this] {
            m_elenchi = !m_elenchi;
            Aggiorna();
        });
    }

    // With the first block selected, or none, the load and insertion fields go back to their
    // defaults; with a later one they keep what was typed. `Ricarica` is needed again here because
    // the one inside `AggiornaElencoBlocchi` ran before that reset.
    void MostraGestioneBlocchi(PaginaBlocchi pagina)
    {
        AggiornaElencoBlocchi();
        if (m_scelto <= 0)
            m_campi = {};
        Ricarica();
        m_pagine->setCurrentIndex(static_cast<int>(pagina));
        show();
        raise();
        activateWindow();
    }

    // Cheap enough to call often, as an unchanged revision ends it at once. A hidden window is
    // left stale, since `MostraGestioneBlocchi` refreshes it on opening.
    void SeguiIlDisegno()
    {
        if (isVisible() && m_revisione != Database.ListaBlocchi.UltimaModifica())
            AggiornaElencoBlocchi();
    }

private:
    // Renaming and the two deletions do not refresh the list themselves; the change reaches it
    // through `SeguiIlDisegno`. "Elimina tutto" acts on the whole drawing, whatever is selected.
    Elemento SchedaGestione()
    {
        return Scheda(
            "TabSheet1", "Gestione",
            {
                Riquadro("GBCARICA", "Carica blocco da file",
                         {
                             InLinea({CampoTesto("FileBlk", "File DXF da trasformare in blocco:", m_campi.File),
                                      PulsanteIcona(
                                          "SBSfogliaCarica", "Sfoglia - Ricerca del file", [this] { Sfoglia(); },
                                          "Cartella")}),
                             InLinea({CampoTesto("NomeBlk",
                                                 "Assegnare un nome al nuovo blocco da caricare:", m_campi.NomeNuovo),
                                      Pulsante("Carica", "Carica", [this] { Carica(); })}),
                         }),
                Riquadro("GBRinomina", "Cambia nome\\descrizione",
                         {
                             CampoTesto("RinominaBlk", "Nome blocco:", m_nome),
                             InLinea({CampoTesto("BlDesc", "Descrizione:", m_descrizione),
                                      Pulsante("Rinomina", "Aggiorna", [this] { Rinomina(); })}),
                         }),
                Riquadro("GBCancella", "Cancella",
                         {
                             InLinea({Pulsante("Elimina", "Elimina", [this] { Elimina(); }),
                                      Scritta("Label12", "Elimina il blocco selezionato")}),
                             InLinea({Pulsante("Eliminatutto", "Elimina tutto", EliminaBlocchiInutilizzati),
                                      Scritta("Label13", "Elimina tutti i blocchi non utilizzati")}),
                         }),
            });
    }

    // The fields hold numbers as typed, in the UCS and in the user's angle unit; `PosaDigitata`
    // converts them at insertion. In the grid only column 1, the value, can be edited, and the
    // whole box is hidden for a block with no attributes to fill in.
    Elemento SchedaInserisci()
    {
        const OpzioniNumero zero{.Decimali = -1, .Proposte = {"0"}};
        const OpzioniNumero scala{.Decimali = -1, .Proposte = {"0.5", "1", "2", "10"}};
        const OpzioniNumero angolo{.Decimali = -1, .Proposte = {"0", "100", "200", "300", "90", "180", "270"}};
        return Scheda(
            "TabSheet2", "Inserisci",
            {
                Affiancati({
                    Riquadro("GBins", "Punto di inserimento blocco",
                             {
                                 CampoReale("PIE", "Coordinata est blocco:", m_campi.Punto.X, zero),
                                 CampoReale("PIN", "Coordinata nord blocco:", m_campi.Punto.Y, zero),
                                 CampoReale("PIQ", "Coordinata quota blocco:", m_campi.Punto.Z, zero),
                             }),
                    Riquadro("GBScala", "Scala e rotazione blocco",
                             {
                                 CampoReale("FSX", "Fattore scala X (nord):", m_campi.Scala.X, scala),
                                 CampoReale("FSY", "Fattore scala Y (est):", m_campi.Scala.Y, scala),
                                 CampoReale("FSZ", "Fattore scala Z (quota):", m_campi.Scala.Z, scala),
                                 CampoReale("AROT", "Angolo di rotazione: ", m_campi.Angolo, angolo),
                             }),
                }),
                InLinea({Pulsante("Inserisci", "Inserisci manualmente", [this] { Inserisci(false); }),
                         Pulsante("InsGraf", "Inserisci graficamente", [this] { Inserisci(true); })}),
                Riquadro("GBAttributi", "Attributi",
                         {Griglia("SGAttributi", {"ATTRIBUTO", "VALORE"}, m_valori, {.Modificabili = {1}}).Altezza(3)})
                    .VisibileSe([this] { return !m_valori.empty(); }),
            });
    }

    Elemento SchedaVisualizza()
    {
        // Runs while the constructor composes the tabs, before the slider is connected, so setting
        // its value draws nothing.
        m_zoom->setRange(0, 2 * ZoomPieno);
        m_zoom->setValue(ZoomPieno);
        return Scheda("TabSheet3", "Visualizza",
                      {
                          Controllo("IMGAnteprima", {}, m_anteprima),
                          Controllo("TBzoom", {}, m_zoom),
                          Calcolato("PanDatiBl", {}, [this] { return m_anteprima->Misure(); }),
                          Calcolato("PanelloAnteprima", {}, [this] { return DescrizioneDelloScelto(); }),
                      });
    }

    // `value` gives an empty string for an index out of range, so a selection of -1 reads as an
    // empty name; `UnoScelto` relies on this.
    QString Scelto() const { return m_nomi.value(m_scelto); }

    QString DescrizioneDelloScelto() const
    {
        const int definizione = CercaBlocco(Scelto());
        return definizione < 0 ? QString() : Database.ListaBlocchi[definizione].Commento();
    }

    /// Says `messaggio` when no block is selected.
    bool UnoScelto(const char* messaggio) const
    {
        if (Scelto().isEmpty())
            MostraMessaggio(TraduciStringa(messaggio));
        return !Scelto().isEmpty();
    }

    // Without `daScegliere` the selection keeps its index, not its name.
    void AggiornaElencoBlocchi(std::optional<int> daScegliere = {})
    {
        // Noted here so that `SeguiIlDisegno` does not repeat this refresh for the same revision.
        m_revisione = Database.ListaBlocchi.UltimaModifica();
        m_nomi = NomiBlocchi();
        // The lower bound is applied first and the upper one last, so an empty list gives -1. With
        // three blocks and index 2 selected, deleting one leaves index 1. `std::clamp` would not
        // do, as its bounds may not cross, and here they would be 0 and -1.
        m_scelto = std::min(std::max(daScegliere.value_or(m_scelto), 0), static_cast<int>(m_nomi.size()) - 1);
        MostraScelto();
        Ricarica();
    }

    // Replaces what was typed in the name, description and value fields with what the drawing
    // holds, so it also discards unsaved edits when the list is refreshed. The values start from
    // the contents of the attribute definitions.
    void MostraScelto()
    {
        m_nome = NomeDiBlocco(Scelto());
        m_descrizione = DescrizioneDelloScelto();
        m_valori.clear();
        for (const InfoEntita& attributo : AttributiDaCompilare(m_nome))
            m_valori.push_back({SimboliTesto(attributo.Richiesta()), attributo.Contenuto});
        const QString titolo = TraduciDizionario("Gestione blocchi");
        setWindowTitle(m_nome.isEmpty() ? titolo : Scelto() + " - " + titolo);
        DisegnaAnteprimaBlocco();
    }

    // The cast comes before the division: as integers, 25 / 50 would give 0 instead of 0.5.
    void DisegnaAnteprimaBlocco() { m_anteprima->Mostra(Scelto(), double(m_zoom->value()) / ZoomPieno); }

    // A cancelled choice changes nothing. Otherwise the file's name becomes the proposed block
    // name, and its folder is where the next search starts.
    void Sfoglia()
    {
        const auto file = ScegliFile({.Filtro = TraduciDizionario("File DXF|*.DXF|Tutti i file|*.*"),
                                      .Percorso = m_cartella,
                                      .Estensione = "dxf"});
        if (!file)
            return;
        m_campi.File = *file;
        m_campi.NomeNuovo = NomeSenzaEstensione(*file);
        m_cartella = CartellaDelFile(*file);
    }

    void Carica()
    {
        // `m_nomi` still has its old size here: with three names, 3 is the index of the last entry
        // once the list has grown by one. A refusal leaves the list and the fields alone, so the
        // name can be corrected and tried again.
        if (Riuscito(CaricaBlocco(m_campi.File, NomeDiBlocco(m_campi.NomeNuovo))))
            AggiornaElencoBlocchi(static_cast<int>(m_nomi.size()));
    }

    void Rinomina()
    {
        // `Scelto()` is still the old name, while `m_nome` holds the edited one. If only the
        // description was edited, the two match and `RinominaBlocco` updates just the comment.
        if (UnoScelto(Frase("Attenzione! Nessun blocco selezionato per la rinomina")))
            Riuscito(RinominaBlocco(Scelto(), m_nome, m_descrizione));
    }

    void Elimina()
    {
        if (UnoScelto(Frase("Attenzione! Nessun blocco selezionato da eliminare")))
            Riuscito(EliminaBlocco(Scelto()));
    }

    void Inserisci(bool colMouse)
    {
        // A field that does not read whole is named and selected; nothing is inserted.
        if (!UnoScelto(Frase("Attenzione! Nessun blocco selezionato")) || !Convalida())
            return;
        // Read afresh: the layers and styles that attributes name may have been renumbered since the grid was filled.
        Inserimento inserimento{Scelto(), PosaDigitata(m_campi.Punto, m_campi.Scala, m_campi.Angolo),
                                AttributiDaCompilare(Scelto())};
        // Values are matched to attributes by position. The shorter length guards against a
        // definition that gained or lost attributes after the grid was filled; those without a row
        // keep their default contents.
        for (std::size_t i = 0; i < std::min(m_valori.size(), inserimento.Attributi.size()); ++i)
            inserimento.Attributi[i].Contenuto = m_valori[i].value(1);

        if (colMouse) {
            // Out of the way of the clicks in the drawing; the window is kept, not destroyed, and
            // a command shows it again.
            hide();
            AvviaInserimentoBlocco(Comando::InserisciBlocco, std::move(inserimento));
        } else {
            AnnullaComandoCorrente(); // a half-drawn figure must stay at the end of the list
            Riuscito(InserisciBlocco(inserimento));
        }
    }

    CampiBlocchi m_campi;
    QStringList m_nomi;
    // Index in `m_nomi`, or -1 when the drawing has no blocks.
    int m_scelto = -1;
    // The name as edited in the rename field; it differs from `Scelto()` while a new name is being
    // typed.
    QString m_nome;
    QString m_descrizione;
    std::vector<QStringList> m_valori; ///< Prompt and value of each attribute.
    QString m_cartella = Programma.CartellaProgramma;
    bool m_elenchi = false;
    // The revision of `ListaBlocchi` that `m_nomi` was read from.
    Revisione m_revisione = 0;
    QTabWidget* m_pagine = nullptr;
    AnteprimaBlocco* m_anteprima = new AnteprimaBlocco;
    QSlider* m_zoom = new QSlider(Qt::Horizontal);
};

} // namespace

// Registers the commands without building the window, and returns the function that lets it follow
// the drawing. `finestra` is captured by reference, so it must outlive the registered commands.
std::function<void()> RegistraGestioneBlocchi(QWidget& finestra)
{
    // Made at its first use, and then owned by the window.
    const auto gestione = std::make_shared<TFBlocchi*>(nullptr);
    // Makes the action for a page. The actions share the pointer behind `gestione`, so whichever
    // command runs first creates the window and the other reuses it.
    const auto mostra = [gestione, &finestra](PaginaBlocchi pagina) {
        return [=, &finestra] {
            if (!*gestione)
                *gestione = new TFBlocchi(finestra);
            (*gestione)->MostraGestioneBlocchi(pagina);
        };
    };
    RegistraComando({Comando::InserisciBlocco, Frase("Disegna blocco"), mostra(PaginaBlocchi::Inserisci)});
    RegistraComando({Comando::CaricaBlocco, Frase("Carica blocco"), mostra(PaginaBlocchi::Gestione)});
    // Does nothing until a command has created the window.
    return [gestione] {
        if (*gestione)
            (*gestione)->SeguiIlDisegno();
    };
}

} // namespace korvine
