/*
 * Lets the user edit the outline segments of the open job in a table beside the drawing, in a
 * window that does not block the program. EditorAperto owns the working copy, and the window, its
 * table and the drawing commands all work on it. Ok confirms the copy together with the window's
 * settings; Annulla, or leaving the program, drops it. Both ways end in Chiudi, which takes the
 * copy out of EditorAperto before the window goes. Changes from the drawing reach the table
 * through AlCambio, and a changed number of rows makes the drawing redraw its lines.
 */
#include "farm/points/ui/FinEditaInputContVinc.h"

#include "cad/core/Interfacce.h"
#include "cad/core/LimitiImpostazioni.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Passi.h"
#include "cad/core/Programma.h"
#include "cad/dialogs/FinestraTesto.h"
#include "cad/widgets/Dialogo.h"
#include "cad/widgets/GrigliaTabella.h"
#include "cad/widgets/PostoFinestra.h"
#include "cad/widgets/Tema.h"
#include "farm/jobs/plan/Planimetria.h"
#include "farm/points/ComandiContorni.h"
#include "farm/points/EditorContorni.h"
#include "farm/points/ImpostazioniEditor.h"
#include "farm/points/ui/FinestreEditor.h"
#include "farm/points/ui/GlifiContorni.h"
#include "platform/Conversioni.h"
#include "platform/Percorsi.h"
#include "platform/Testo.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QTabBar>

namespace korvine {

namespace {

constexpr const char* Sezione = "EDITCONTORNI";

/// The faults that the check writes in `TMP`, with their colour ($BBGGRR) and caption, in the order of the legend.
struct DifettoContorno {
    char Codice;
    Colore Tinta;
    const char* Didascalia;
};

// The colours have blue first: 0x0000FF is red, 0x00FFFF yellow and 0xFFFF00 cyan. A fault is
// found by its code, not by its place, so the rows can be reordered for the legend without harm to
// the table.
constexpr DifettoContorno Difetti[] = {
    {'1', 0x0000FF, Frase("Punto non valido")},
    {'3', 0x00FFFF, Frase("Punti uguali")},
    {'5', 0x000080, Frase("Contorni coincidenti")},
    {'6', 0x008080, Frase("Contorni intersecanti")},
    {'4', 0x008000, Frase("Tipo di linea non valido")},
    {'2', 0x800080, Frase("Quota non valida")},
    {'7', 0xFFFF00, Frase("Contorni a quota sconosciuta")},
};

// The code must be the whole text once trimmed: " 3 " gives yellow, while an empty field, an
// unlisted code or "35" gives no colour.
std::optional<Colore> TintaDelDifetto(const QString& codice)
{
    const QString segno = TagliaSpazi(codice);
    for (const DifettoContorno& difetto : Difetti)
        if (segno == QChar(difetto.Codice))
            return difetto.Tinta;
    return std::nullopt;
}

void MostraLegenda(QWidget& editor)
{
    Dialogo legenda("FinLegendaCD", "Legenda");
    Elementi righe;
    // The squares take the height of the font, so that they match the captions beside them.
    const int lato = legenda.fontMetrics().height();
    for (const DifettoContorno& difetto : Difetti) {
        auto* riga = new QWidget;
        auto* fila = new QHBoxLayout(riga);
        fila->setContentsMargins({});
        auto* quadrato = new QLabel;
        quadrato->setPixmap(IconaColore(difetto.Tinta, {lato, lato}).pixmap(lato, lato));
        fila->addWidget(quadrato);
        fila->addWidget(new QLabel(TraduciDizionario(difetto.Didascalia)), 1);
        righe.push_back(legenda.Controllo(QString("Legenda") + difetto.Codice, {}, riga));
    }
    legenda.Componi(righe, {legenda.PulsanteOk()});
    // The size must be settled before the move, which centres the legend on the editor by half of
    // it.
    legenda.adjustSize();
    legenda.move(editor.geometry().center() - legenda.rect().center());
    legenda.Esegui();
}

void MostraErrori(const QString& lavoro, const QStringList& messaggi)
{
    MostraFinestraTesto(TraduciFormato("Errori sui contorni del lavoro %s", lavoro), messaggi,
                        {.NomeFile = "OUTLINES_ERRORS"});
}

// Holds only a reference to the working copy, which ends in Chiudi while the window itself lives a
// little longer.
class TFinEditaInputContVinc : public Dialogo {
public:
    explicit TFinEditaInputContVinc(EditorContorni& editor)
        : Dialogo("FinEditaInputContVinc", "Modifica contorni"), m_editor(editor),
          m_impostazioni(LeggiImpostazioniEditor()), m_modello(new ModelloTabella(editor.Contorni(), this)),
          m_griglia(new GrigliaTabella(*m_modello))
    {
        // Nobody waits for this window, so it must delete itself; Finestra is a QPointer and
        // becomes null by then.
        setAttribute(Qt::WA_DeleteOnClose);
        setModal(false);
        ImpostaGriglia();
        auto* pagine = new QTabBar;
        pagine->addTab(editor.LavoroAperto());

        // In fills the pointer while the button is being made, so the icon can be set before the
        // element is returned. The icon is one and a half times the font height: 24 pixels for a
        // height of 16.
        const auto glifo = [this](const char* nome, const char* suggerimento, Glifo disegno, Azione azione) {
            QAbstractButton* pulsante = nullptr;
            const Elemento elemento = PulsanteIcona(nome, suggerimento, std::move(azione), "Modifica").In(pulsante);
            pulsante->setIcon(GlifoContorni(disegno));
            pulsante->setIconSize(QSize(1, 1) * fontMetrics().height() * 3 / 2);
            return elemento;
        };
        Componi({Controllo("Pagine", {}, pagine), Controllo("GrigliaContVinc", {}, m_griglia)},
                {Pulsante(
                     "BBOk", "Ok", [this] { Ok(); }, "Conferma"),
                 Pulsante(
                     "BitBtn5", "Annulla", [this] { Annulla(); }, "Annulla")},
                {glifo("BBAddGraf", "Aggiungi contorno da grafica", Glifo::AggiungiDaGrafica, AvviaAggiuntaContorni),
                 glifo("BBDelGraf", "Elimina contorno da grafica", Glifo::EliminaDaGrafica, AvviaEliminazioneContorni),
                 glifo("BBDel1DB", "Elimina contorno selezionato in tabella", Glifo::EliminaRiga,
                       [this] { EliminaRiga(); }),
                 glifo("BBDelAll", "Elimina tutti i contorni", Glifo::EliminaTutti, [this] { EliminaTutti(); }),
                 glifo("BBZoom", "Zoom contorno", Glifo::Zoom, [this] { Zoom(); })});
        // The drawing commands change the segments without passing through the table, which must
        // then be rebuilt.
        m_editor.AlCambio = [this] { m_modello->Rigenera(); };
    }

    ~TFinEditaInputContVinc() override
    {
        // After Chiudi the copy is gone and EditorAperto is empty, so m_editor must not be touched
        // here. If the window is destroyed in another way, the copy would keep a callback into a
        // dead window.
        if (EditorAperto)
            EditorAperto->AlCambio = nullptr;
    }

    /// Drops the copy and the lines, and closes.
    void Abbandona()
    {
        // Ends a cell still being typed while the copy exists; the drawing commands, which work on
        // the same copy, are stopped next, and only then is it dropped.
        m_griglia->ConcludiScrittura();
        FineComandiContorni();
        m_editor.Annulla();
        Chiudi();
    }

    /// Esc, meant for the grid or the drawing, must not take back the whole session: only Annulla does.
    void reject() override {}

    /// Where the window was left, on a screen of the same size, where its title bar still lies on a screen (by default,
    /// across the bottom of the main window); elsewhere in the middle of its screen.
    void Disponi()
    {
        const FileIni ini = IniProgramma();
        const QRect schermo = screen()->geometry();
        const QWidget* principale = parentWidget() ? parentWidget()->window() : nullptr;
        const QRect base = principale ? principale->geometry() : schermo;
        // Sixteen lines of text, but no less than 250 pixels.
        const int altezza = std::max(250, fontMetrics().height() * 16);
        // For a main window of 1280 x 800 at the origin and a height of 250, this gives left 5,
        // top 539 and width 1270.
        const QRect predefinita(base.left() + 5, base.bottom() - altezza - 10, base.width() - 10, altezza);
        const QPoint angolo(LeggiNelIntervallo(ini, Sezione, "X", predefinita.left(), Limiti::PosizioneFinestra),
                            LeggiNelIntervallo(ini, Sezione, "Y", predefinita.top(), Limiti::PosizioneFinestra));
        const QSize dimensione(LeggiNelIntervallo(ini, Sezione, "W", predefinita.width(), Limiti::DimensioneFinestra),
                               LeggiNelIntervallo(ini, Sezione, "H", predefinita.height(), Limiti::DimensioneFinestra));
        // A corner stored on a screen of another size is not used, but the stored width and height
        // are.
        const bool stessoSchermo =
            LeggiNelIntervallo(ini, Sezione, "ScreenX", 800, Limiti::DimensioneFinestra) == schermo.width() &&
            LeggiNelIntervallo(ini, Sezione, "ScreenY", 600, Limiti::DimensioneFinestra) == schermo.height();
        // The last argument gives the top left corner that centres the frame: a frame of 800 x 300
        // on an available area of 1920 x 1040 goes to (560, 370).
        RipristinaPosto(
            *this, stessoSchermo ? std::optional(angolo) : std::nullopt, dimensione,
            [](const QRect& disponibile, QSize cornice) { return disponibile.center() - QRect({}, cornice).center(); });
        // However narrow the stored width, the two columns keep room for nine digits.
        const int minima = fontMetrics().horizontalAdvance("000000000");
        m_griglia->setColumnWidth(
            0, std::max(minima, LeggiNelIntervallo(ini, Sezione, "DimCol0", 45, Limiti::LarghezzaColonna)));
        m_griglia->setColumnWidth(
            4, std::max(minima, LeggiNelIntervallo(ini, Sezione, "DimCol4", 45, Limiti::LarghezzaColonna)));
    }

private:
    void ImpostaGriglia()
    {
        // Hides everything first, so that only the columns named next are seen; TMP stays out of
        // sight and shows as the colour of its row.
        m_griglia->NascondiTutteLeColonne();
        m_griglia->MostraColonne({"PA", "PB"});
        m_modello->ImpostaTitolo("PA", TraduciDizionario("Punto A"));
        m_modello->ImpostaTitolo("PB", TraduciDizionario("Punto B"));
        m_modello->ImpostaTitolo("TPL", TraduciDizionario("Cont/Vinc"));
        m_modello->ImpostaTitolo("QUOTA", TraduciDizionario("Str/Mod"));
        // Looked up once and captured by value, because the function below runs for every cell
        // that is painted. Without the field no row is coloured.
        const std::optional<int> tmp = m_editor.Contorni().TrovaCampo("TMP");
        // An empty QVariant leaves a cell as it is; only the background is ever answered here.
        m_modello->Aspetto = [this, tmp](int record, int, int ruolo) -> QVariant {
            if (ruolo != Qt::BackgroundRole || !tmp)
                return {};
            if (const std::optional<Colore> tinta = TintaDelDifetto(m_editor.Contorni().Testo(record, *tmp)))
                return QColor(AQRgb(*tinta));
            return {};
        };
        // The question can be switched off in the settings, which are read anew at each deletion,
        // so a change made in Imposta counts at once.
        m_modello->ConfermaCancellazione = [this] {
            return !m_impostazioni.ConfCanc ||
                   MostraMessaggioDomanda(TraduciStringa("Eliminare la riga corrente?")) == Risposta::Si;
        };
        // Only a new number of rows redraws the lines; a change that keeps the number, such as one
        // to a single cell, waits for Aggiorna in the menu.
        m_modello->AlCambio(this, [this] {
            if (const int righe = m_editor.Contorni().NumeroRecord(); righe != m_righe) {
                m_righe = righe;
                m_editor.DisegnaLinee();
            }
        });
        m_righe = m_editor.Contorni().NumeroRecord();
        m_griglia->setFont(m_impostazioni.Fonte());
        m_griglia->horizontalHeader()->setFont(m_impostazioni.Fonte());
        m_griglia->installEventFilter(this);
        m_griglia->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(m_griglia, &QWidget::customContextMenuRequested, this, [this](QPoint dove) { MenuGriglia(dove); });
    }

    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (oggetto == m_griglia && evento->type() == QEvent::KeyPress) {
            const auto* tasto = static_cast<QKeyEvent*>(evento);
            // Rows count from 0: among 5 rows, row 4 is the last. In an empty table the test holds
            // too, so Down is swallowed there as well.
            const bool ultima = m_modello->RigaCorrente() + 1 >= m_modello->rowCount();
            // Rows are never added in the grid: only the drawing makes segments.
            if (tasto->key() == Qt::Key_Insert || (tasto->key() == Qt::Key_Down && ultima))
                return true;
        }
        return Dialogo::eventFilter(oggetto, evento);
    }

    void MenuGriglia(QPoint dove)
    {
        // Can live on the stack, since exec returns only when the menu has closed.
        QMenu menu(this);
        menu.setObjectName("PopupMenu1");
        menu.addAction(TraduciDizionario("Aggiorna"), [this] { m_editor.DisegnaLinee(); })->setObjectName("Aggiorna1");
        menu.addAction(TraduciDizionario("Check"), [this] { Controlla(); })->setObjectName("Check1");
        menu.addAction(TraduciDizionario("Legenda"), [this] { MostraLegenda(*this); })->setObjectName("Legenda1");
        menu.addAction(TraduciDizionario("Imposta"), [this] { Imposta(); })->setObjectName("Imposta1");
        // A scrolling view reports the place of the click relative to its viewport, not to the
        // whole grid with its headers.
        menu.exec(m_griglia->viewport()->mapToGlobal(dove));
    }

    void Controlla()
    {
        const Clessidra clessidra;
        QStringList messaggi;
        // A value still being typed must reach the copy first, or the check would judge the old
        // one.
        m_griglia->ConcludiScrittura();
        if (m_editor.Controlla(true, messaggi) > 0)
            MostraErrori(m_editor.LavoroAperto(), messaggi);
        m_griglia->setFocus();
    }

    void Imposta()
    {
        // Changes m_impostazioni in place; the fonts are set again below because the grid does not
        // follow the settings by itself, and Ok is what saves them with the segments.
        MostraImpostaEditor(m_impostazioni, false);
        m_griglia->setFont(m_impostazioni.Fonte());
        m_griglia->horizontalHeader()->setFont(m_impostazioni.Fonte());
        m_griglia->setFocus();
    }

    void EliminaRiga()
    {
        // Goes through the model rather than the editor, since the model holds the question to the
        // user and the redraw that follows.
        if (m_modello->RecordCorrente())
            m_modello->Cancella();
    }

    void EliminaTutti()
    {
        if (MostraMessaggioDomanda(TraduciStringa("Eliminare tutti i contorni?")) != Risposta::Si)
            return;
        if (const Esito svuotata = m_editor.EliminaTutti(); !svuotata)
            MostraErrore(svuotata.Motivo());
        m_righe = 0;
    }

    void Zoom()
    {
        // The table may have no current row, and then there is nothing to show.
        if (const std::optional<int> record = m_modello->RecordCorrente())
            m_editor.ZoomSegmento(*record);
    }

    void Ok()
    {
        // The cell being typed belongs to what the user confirms, so it must be written before
        // Conferma.
        m_griglia->ConcludiScrittura();
        const QRect schermo = screen()->geometry();
        // The window's place and the editor's settings go with the segments that they were kept with.
        const auto impostazioni = [&] {
            // Runs only if Conferma calls it, which is why the window's place is read inside and
            // the window must still be open then.
            FileIni ini = IniProgramma();
            const Esito scritto = ini.Raggruppa([&] {
                ini.ScriviIntero(Sezione, "X", x());
                ini.ScriviIntero(Sezione, "Y", y());
                ini.ScriviIntero(Sezione, "W", width());
                ini.ScriviIntero(Sezione, "H", height());
                ini.ScriviIntero(Sezione, "ScreenX", schermo.width());
                ini.ScriviIntero(Sezione, "ScreenY", schermo.height());
                ini.ScriviIntero(Sezione, "DimCol0", m_griglia->columnWidth(0));
                ini.ScriviIntero(Sezione, "DimCol4", m_griglia->columnWidth(4));
            });
            // The editor's settings are tried only after the window's place was written; otherwise
            // that first failure is the one returned.
            return scritto ? SalvaImpostazioniEditor(m_impostazioni) : scritto;
        };
        // No drawing command may go on adding or deleting segments once the copy is being
        // confirmed.
        FineComandiContorni();
        const Esito esito = m_editor.Conferma(impostazioni);
        if (!esito) {
            // The editor stays open on its copy, so that nothing of the work is lost.
            m_modello->Rigenera();
            m_editor.DisegnaLinee();
            MostraErrore(esito.Motivo());
            return;
        }
        Chiudi();
    }

    // The redraw is kept out of Abbandona, because leaving the program uses that as well and needs
    // no new plan.
    void Annulla()
    {
        Abbandona();
        // The outline as the job keeps it.
        DisegnaPlanimetria();
    }

    // Stops only the two commands that the editor's own buttons start; any other command of the
    // user goes on.
    static void FineComandiContorni()
    {
        if (ComandoInCorso(Comando::AggiungiContorno) || ComandoInCorso(Comando::EliminaContorno))
            AnnullaComandoCorrente();
    }

    void Chiudi()
    {
        // Taking the copy out leaves EditorAperto empty, so that from here on the rest of the
        // program sees no open editor. The copy itself lives until the end of this function, and
        // m_editor must not be used after that.
        std::unique_ptr<EditorContorni> editor = std::move(EditorAperto);
        editor->AlCambio = nullptr;
        // This function reads m_editor whenever a cell is painted, and the window may outlive the
        // copy.
        m_modello->Aspetto = nullptr;
        m_modello->Rigenera();
        hide();
        // Chiudi runs inside a click on one of the window's own buttons, so the window can be
        // deleted only after that handler has returned.
        deleteLater();
    }

    EditorContorni& m_editor;
    ImpostazioniEditor m_impostazioni;
    // Declared before m_griglia, which is built from it: members are initialised in this order.
    ModelloTabella* m_modello;
    GrigliaTabella* m_griglia;
    // The number of rows at the last redraw, which AlCambio compares with the present one.
    int m_righe = 0;
};

QPointer<TFinEditaInputContVinc> Finestra;

} // namespace

// False keeps the program open. True means that no copy is left: there was none, it had no
// changes, or the user agreed to lose them.
bool ConfermaUscitaEditorContorni()
{
    // Both are tested because a closed window stays in Finestra until its deletion, when
    // EditorAperto is already empty.
    if (!Finestra || !EditorAperto)
        return true;
    const RichiestaMessaggio domanda{
        .Titolo = TraduciDizionario("Modifica contorni"),
        .Testo = TraduciFormato("Uscire dal programma? Le modifiche ai contorni del lavoro %s non sono state "
                                "confermate con Ok e andrebbero perse.",
                                TestoVisibile(EditorAperto->LavoroAperto())),
        .Icona = IconaMessaggio::Domanda,
        .Scelte = Pulsanti::SiNo,
        .PredefinitoNo = true};
    // Without changes nothing is asked. Any answer but Si, which is also not the default button,
    // keeps the editor as it is.
    if (EditorAperto->Modificato() && Utente.Dialoghi->Mostra(domanda) != Risposta::Si)
        return false;
    Finestra->Abbandona();
    return true;
}

void EditaContorniVincoli()
{
    // There is one EditorAperto, so a second request only brings the window to the front.
    if (Finestra) {
        Finestra->raise();
        Finestra->activateWindow();
        return;
    }
    // The user may keep the present drawing, and then the editor does not open.
    if (!NuovoDisegnoPlanimetria())
        return;
    DisegnaPlanimetria();

    Risultato<std::unique_ptr<EditorContorni>> editor = EditorContorni::Apri();
    if (!editor) {
        MostraErrore(TraduciStringa("Errore durante l'apertura del lavoro") + "\n" + editor.Motivo());
        return;
    }
    // Must be set before the window is built, since the window takes a reference to it and reads
    // the segments in its constructor.
    EditorAperto = std::move(*editor);
    {
        const Clessidra clessidra;
        QStringList messaggi;
        // Checks the segments before the table first appears, so that its rows can show their
        // faults from the start.
        if (EditorAperto->Controlla(false, messaggi) > 0)
            MostraErrori(EditorAperto->LavoroAperto(), messaggi);
    }
    Finestra = new TFinEditaInputContVinc(*EditorAperto);
    // Must come before Disponi, which takes the default place from the parent window, and before
    // show, because a change of parent hides a widget.
    Finestra->setParent(FinestraInPrimoPiano(),
                        Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    Finestra->Disponi();
    Finestra->show();
}

} // namespace korvine
