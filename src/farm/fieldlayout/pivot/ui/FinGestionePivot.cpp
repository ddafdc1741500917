#include "farm/fieldlayout/pivot/ui/FinGestionePivot.h"

#include "cad/core/Coordinate.h"
#include "cad/core/FileProvvisori.h"
#include "cad/core/LimitiImpostazioni.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "cad/dialogs/EditorTesto.h"
#include "cad/entities/Estensioni.h"
#include "cad/printing/ReportTesto.h"
#include "cad/printing/TabellaReport.h"
#include "cad/widgets/Dialogo.h"
#include "cad/widgets/PostoFinestra.h"
#include "farm/fieldlayout/pivot/ComandiPivot.h"
#include "farm/fieldlayout/pivot/DisegnoPivot.h"
#include "farm/fieldlayout/pivot/Picchetti.h"
#include "farm/fieldlayout/pivot/ReportPivot.h"
#include "farm/jobs/ContornoLavoro.h"
#include "farm/jobs/FinestreLavoro.h"
#include "farm/jobs/Schedario.h"
#include "farm/jobs/Tabelle.h"
#include "farm/jobs/plan/Planimetria.h"
#include "platform/Conversioni.h"
#include "platform/File.h"
#include "platform/Format.h"
#include "platform/Percorsi.h"
#include "platform/Tentativi.h"

#include <QApplication>
#include <QHeaderView>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>

#include <array>

namespace korvine {
namespace {

constexpr const char* Sezione = "PIVOT";
constexpr std::array Passi{0.1, 0.5, 1.0, 10.0};
constexpr double RaggioMinimo = 1.0;
constexpr double RaggioCopiaPredefinito = 20;

enum Colonna { ColNumero, ColNome, ColNota, ColEst, ColNord, ColRaggio };

constexpr const char* Intestazioni[] = {"N.", "Nome", "Nota", "Est centro", "Nord centro", "Raggio"};

Didascalie IntestazioniTradotte()
{
    Didascalie voci;
    for (const char* voce : Intestazioni)
        voci << TraduciDizionario(voce);
    return voci;
}

/// The selected row reads in bold black on the ground of the data block beside it.
class RigaScelta : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* opzioni, const QModelIndex& cella) const override
    {
        QStyledItemDelegate::initStyleOption(opzioni, cella);
        if (opzioni->state & QStyle::State_Selected)
            opzioni->font.setBold(true);
    }
};

class TFPivotGest : public Dialogo {
public:
    explicit TFPivotGest(QWidget* padre) : Dialogo("TFPivotGest", "Gestione pivot")
    {
        setParent(padre, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        Componi(Righe(),
                {Pulsante(
                     "SBChiudi", "Chiudi", [this] { Chiudi(); }, "Conferma")
                     .Suggerimento("Salva e chiudi")},
                {PulsanteIcona(
                     "SBCanc1Pt", "Cancella il pivot selezionato", [this] { EliminaSelezionato(); }, "Cancella"),
                 PulsanteIcona(
                     "SBDelAllPt", "Elimina tutti i pivot", [this] { EliminaTutti(); }, "Rimuovi"),
                 PulsanteIcona(
                     "SBDuplica", "Crea pivot da uno esistente", [this] { Duplica(); }, "Duplica"),
                 PulsanteIcona(
                     "SBStampa", "Stampa tutti dati", [this] { Stampa(); }, "Stampa"),
                 PulsanteIcona(
                     "SBCreaPDF", "Crea PDF", [this] { CreaPdf(); }, "Pdf")});
        ImpostaColonnePivot();
        AggiornaGrigliaPivot();
        Aggiorna();
        ImpostaGeometria();
        // Its job, which it keeps whatever becomes current.
        setWindowTitle(TraduciFormato("Gestione pivot del lavoro %s", TestoVisibile(m_lavoro)));

        GestioneAperta = {.Lista = [this]() -> CPivot& { return m_lista; },
                          .Aggiornata =
                              [this] {
                                  AggiornaGrigliaPivot();
                                  Ridisegna();
                                  Aggiorna();
                              }};
        // A change of job stores the pivots into their own job and closes the window first.
        RegistraFinestraDelLavoro(*this, [this] {
            Chiudi();
            return m_chiusa;
        });
        auto* sorveglia = new QTimer(this);
        QObject::connect(sorveglia, &QTimer::timeout, this, [this, sorveglia] {
            if (Lavoro.LavoroCorrente == m_lavoro)
                return;
            // A change that did not go through the job manager. Once: where its pivots cannot be stored, the window
            // stays for the user, lent no more to the commands, which work on the new job.
            sorveglia->stop();
            GestioneAperta = {};
            Chiudi();
        });
        sorveglia->start(300);
        // The main window's close stores the pivots first, and stays open where they cannot be stored.
        qApp->installEventFilter(this);
    }

    /// When the program ends with the window open, its pivots are still saved.
    ~TFPivotGest() override
    {
        if (std::exchange(m_chiusa, true))
            return;
        GestioneAperta = {};
        static_cast<void>(ScriviPivot(m_lista, m_lavoro));
    }

    /// Esc and the window manager save as the close button does.
    void reject() override { Chiudi(); }

    void Chiudi()
    {
        if (m_chiusa)
            return;
        // The pivots and the window's place go together; until they are stored, the pivots stay in the window: the
        // user may make room and close again.
        const QStringList file{FileLavoro(FileDi::Info, m_lavoro), IniProgramma().Percorso()};
        if (const Esito esito = TuttoONiente(file,
                                             [&] {
                                                 Esigi(SalvaGeometria());
                                                 return ScriviPivot(m_lista, m_lavoro);
                                             });
            !esito) {
            MostraErrore(esito.Motivo());
            return;
        }
        m_chiusa = true;
        GestioneAperta = {};
        qApp->removeEventFilter(this);
        QDialog::reject();
        deleteLater();
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (evento->type() != QEvent::Close || !qobject_cast<QMainWindow*>(oggetto))
            return QDialog::eventFilter(oggetto, evento);
        Chiudi();
        if (m_chiusa)
            return false;
        evento->ignore();
        return true;
    }

private:
    Elementi Righe()
    {
        return {
            Griglia("SGPivot", IntestazioniTradotte(), m_righe,
                    {.Corrente = &m_corrente, .Modificabili = {ColNome, ColNota, ColEst, ColNord, ColRaggio}})
                .Altezza(8)
                .AlCambio([this] { CambioGriglia(); })
                .In(m_griglia),
            Affiancati({
                Memo("MemoDati", {}, m_memo).Altezza(7).Larghezza(28).SolaLettura(),
                Riquadro(
                    "GroupBox1", "Modifica posizione e dimensione",
                    {
                        InLinea({
                            PulsanteIcona(
                                "SBmoveNord", "Sposta a nord", [this] { SpostaPivot(ColNord, 1); }, "Su"),
                            PulsanteIcona(
                                "SBMoveSud", "Sposta a sud", [this] { SpostaPivot(ColNord, -1); }, "Giu"),
                            PulsanteIcona(
                                "SBMoveOvest", "Sposta a ovest", [this] { SpostaPivot(ColEst, -1); }, "Precedente"),
                            PulsanteIcona(
                                "SBMoveEst", "Sposta a est", [this] { SpostaPivot(ColEst, 1); }, "Successivo"),
                            PulsanteIcona(
                                "SBRaggioInc", "Aumenta il raggio", [this] { SpostaPivot(ColRaggio, 1); }, "ZoomIn"),
                            PulsanteIcona(
                                "SBRaggioDim", "Riduci il raggio", [this] { SpostaPivot(ColRaggio, -1); }, "ZoomOut"),
                        }),
                        InLinea({Opzione("RB01", "x 0.1", m_passo, 0), Opzione("RB05", "x 0.5", m_passo, 1),
                                 Opzione("RB1", "x 1", m_passo, 2), Opzione("RB10", "x 10", m_passo, 3)}),
                    }),
            }),
            Calcolato("PnlTotalArea", {}, [this] { return RigaSommaAree(m_lista, m_areaLavoro); }),
        };
    }

    /// The note takes the width that the others leave.
    void ImpostaColonnePivot()
    {
        m_griglia->setItemDelegate(new RigaScelta(m_griglia));
        QPalette tavolozza = m_griglia->palette();
        if (const auto* memo = findChild<QPlainTextEdit*>("MemoDati"))
            tavolozza.setColor(QPalette::Highlight, memo->palette().color(QPalette::Base));
        tavolozza.setColor(QPalette::HighlightedText, Qt::black);
        m_griglia->setPalette(tavolozza);
        m_griglia->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        m_griglia->horizontalHeader()->setSectionResizeMode(ColNota, QHeaderView::Stretch);
    }

    bool Selezionato() const { return m_corrente >= 0 && m_corrente < static_cast<int>(m_lista.size()); }

    void AggiornaGrigliaPivot()
    {
        m_righe.clear();
        for (std::size_t i = 0; i < m_lista.size(); ++i) {
            const ElPivot& p = m_lista[i];
            m_righe.push_back({QString::number(i + 1), p.Nome, p.Nota, Format("%.2f", p.Centro.X),
                               Format("%.2f", p.Centro.Y), Format("%.2f", p.Raggio)});
        }
        if (m_righe.empty())
            m_righe.push_back(QStringList(6));
        m_corrente = m_lista.empty() ? -1 : std::clamp(m_corrente, 0, static_cast<int>(m_lista.size()) - 1);
        m_mostrate = m_righe;
        AggiornaDatiPivot();
    }

    void AggiornaDatiPivot()
    {
        m_memo =
            Selezionato() ? ScriviDatiPivot(m_lista, m_corrente).join('\n') : TraduciPerModulo("Non esistono pivot");
    }

    /// A cell that was changed is stored, or put back when it does not hold a value; a new row is zoomed to.
    void CambioGriglia()
    {
        bool cambiato = false;
        for (std::size_t r = 0; r < m_lista.size() && r < m_righe.size(); ++r)
            for (int c = ColNome; c <= ColRaggio; ++c)
                if (m_righe[r].value(c) != m_mostrate[r].value(c))
                    cambiato |= ConfermaCellaPivot(r, c, m_righe[r].value(c));
        AggiornaGrigliaPivot();
        if (cambiato)
            Ridisegna();
        if (cambiato || m_corrente != m_ultimoZoom)
            ZoomPivot();
    }

    bool ConfermaCellaPivot(std::size_t riga, int colonna, const QString& testo)
    {
        ElPivot& pivot = m_lista[riga];
        // The name goes into the names of its points, in the points table; name and note go into the report.
        QString reclamo =
            colonna == ColNome ? ReclamoPagina(testo, PaginaDellaTabella(FileLavoro(FileDi::Punti))) : QString();
        if (reclamo.isEmpty() && (colonna == ColNome || colonna == ColNota))
            reclamo = ReclamoSeparatoreReport(testo, TraduciDizionario(Intestazioni[colonna]));
        if (!reclamo.isEmpty()) {
            MostraErrore(reclamo);
            return false;
        }
        if (colonna == ColNome && NomePivotInUso(m_lista, testo, riga)) {
            MostraErrore(TraduciFormato("Un altro pivot del lavoro si chiama già %s: i punti di picchettamento dei "
                                        "due avrebbero gli stessi nomi",
                                        testo.trimmed()));
            return false;
        }
        if (colonna == ColNome)
            pivot.Nome = testo;
        else if (colonna == ColNota)
            pivot.Nota = testo;
        else if (const auto numero = LeggiMisura(testo); !numero || (colonna == ColRaggio && *numero <= 0)) {
            // Read as the command line reads numbers: a comma is no decimal separator.
            MostraErrore(ReclamoNumero(TraduciDizionario(Intestazioni[colonna])));
            return false;
        } else
            (colonna == ColEst ? pivot.Centro.X : colonna == ColNord ? pivot.Centro.Y : pivot.Raggio) = *numero;
        return true;
    }

    /// Only into the drawing of the window's own job: another job's drawing never gets these pivots.
    void Ridisegna()
    {
        if (Lavoro.LavoroCorrente == m_lavoro)
            RidisegnaPivotGestione(m_lista);
    }

    void ZoomPivot()
    {
        m_ultimoZoom = m_corrente;
        if (!Selezionato())
            return;
        const ElPivot& p = m_lista[m_corrente];
        const Punto2D margine{1.2 * p.Raggio, 1.2 * p.Raggio};
        ImpostaVistaFinestra(p.Centro.XY() - margine, p.Centro.XY() + margine);
    }

    void SpostaPivot(int colonna, int verso)
    {
        if (!Selezionato())
            return;
        ElPivot& p = m_lista[m_corrente];
        const double passo = verso * Passi.at(m_passo);
        if (colonna == ColEst)
            p.Centro.X += passo;
        else if (colonna == ColNord)
            p.Centro.Y += passo;
        else
            p.Raggio = std::max(RaggioMinimo, p.Raggio + passo);
        AggiornaGrigliaPivot();
        Ridisegna();
        ZoomPivot();
    }

    /// The stake-out points that `punti` deletes, the pivots that are left and the plan that shows them, in one
    /// change: a kill leaves the pivots with their points or both gone, never one without the other.
    void Elimina(const std::function<Risultato<int>()>& punti, CPivot restanti,
                 PivotIlleggibiliScritti illeggibili = PivotIlleggibiliScritti::Conservati)
    {
        // A change of job closes the window: until then its pivots are not those of the job.
        if (Lavoro.LavoroCorrente != m_lavoro)
            return;
        const Esito esito = ModificaConPlanimetria({}, [&]() -> Esito {
            if (const Risultato<int> eliminati = punti(); !eliminati)
                return Errore(eliminati.Motivo());
            return ScriviPivot(restanti, m_lavoro, illeggibili);
        });
        if (esito)
            m_lista = std::move(restanti);
        AggiornaGrigliaPivot();
        Ridisegna();
        m_areaLavoro = CalcolaContornoLavoro().Area;
        RiuscitoOAvvisa(esito);
    }

    void EliminaSelezionato()
    {
        if (!Selezionato())
            return;
        const auto indice = static_cast<std::size_t>(m_corrente);
        CPivot restanti = m_lista;
        restanti.erase(restanti.begin() + m_corrente);
        Elimina([&] { return EliminaPicchettiPivot(m_lista, indice); }, std::move(restanti));
    }

    void EliminaTutti()
    {
        if (MostraMessaggioDomanda(TraduciStringa("Eliminare tutti i dati dei pivot?")) != Risposta::Si)
            return;
        // The question names every pivot's data: the lines that do not read go too.
        Elimina([] { return PuntiDelLavoro().EliminaSe(&PuntoLavoro::DiPivot); }, {},
                PivotIlleggibiliScritti::Eliminati);
    }

    void Duplica()
    {
        AvviaCopiaPivot(Selezionato() ? m_lista[m_corrente].Raggio : RaggioCopiaPredefinito);
        if (parentWidget())
            parentWidget()->activateWindow();
    }

    void Stampa()
    {
        if (m_lista.empty())
            return;
        const Risultato<QString> file = FileProvvisorio("Pivot_Report.Tmp");
        if (const Esito esito =
                file ? ScriviRigheFedeli(*file, RigheReportPivot(m_lista, m_areaLavoro, true)) : Esito(file);
            !esito)
            return static_cast<void>(MostraErrore(esito.Motivo()));
        ApriEditorTesto(*file, {.Editabile = true, .Massimizzato = true});
    }

    void CreaPdf()
    {
        if (m_lista.empty())
            return;
        CreaPDFListaTesto(RigheReportPivot(m_lista, m_areaLavoro, false),
                          {.Titolo = TitoloReportPivot(), .NomeFile = m_lavoro + "_PIVOT_REPORT.PDF"});
    }

    /// As the window was left, where its title bar still lies on a screen; at first near the top right of its screen.
    void ImpostaGeometria()
    {
        const FileIni ini = IniProgramma();
        const QSize dimensione = QSize(LeggiNelIntervallo(ini, Sezione, "FormCWidth", 525, Limiti::DimensioneFinestra),
                                       LeggiNelIntervallo(ini, Sezione, "FormCHeight", 400, Limiti::DimensioneFinestra))
                                     .expandedTo(minimumSizeHint().expandedTo({525, 400}));
        const auto iniziale = [](const QRect& schermo, QSize cornice) {
            return QPoint(schermo.right() + 1 - cornice.width() - 100, schermo.top() + 100);
        };
        const QPoint primo = iniziale(screen()->availableGeometry(), dimensione);
        RipristinaPosto(*this,
                        QPoint(LeggiNelIntervallo(ini, Sezione, "FormLeft", primo.x(), Limiti::PosizioneFinestra),
                               LeggiNelIntervallo(ini, Sezione, "FormTop", primo.y(), Limiti::PosizioneFinestra)),
                        dimensione, iniziale);
    }

    Esito SalvaGeometria() const
    {
        FileIni ini = IniProgramma();
        return ini.Raggruppa([&] {
            ini.ScriviIntero(Sezione, "FormCWidth", width());
            ini.ScriviIntero(Sezione, "FormCHeight", height());
            ini.ScriviIntero(Sezione, "FormLeft", x());
            ini.ScriviIntero(Sezione, "FormTop", y());
        });
    }

    /// The pivots belong to the job that was current when the window opened, whatever happens meanwhile.
    const QString m_lavoro = Lavoro.LavoroCorrente;
    CPivot m_lista = LeggiPivot(m_lavoro);
    double m_areaLavoro = CalcolaContornoLavoro().Area;
    std::vector<QStringList> m_righe;
    std::vector<QStringList> m_mostrate; ///< As the grid was last filled, to find the edited cell.
    int m_corrente = 0;
    int m_ultimoZoom = -1;
    int m_passo = 0;
    QString m_memo;
    QTableWidget* m_griglia = nullptr;
    bool m_chiusa = false;
};

QPointer<TFPivotGest> Finestra;

} // namespace

void MostraGestionePivot()
{
    if (Finestra)
        Finestra->Chiudi();
    // One whose pivots could not be stored stays, and comes to the front.
    if (Finestra && Finestra->isVisible()) {
        Finestra->raise();
        Finestra->activateWindow();
        return;
    }
    // Said before the list is shown, since the list leaves out what could not be read.
    if (const QStringList illeggibili = PivotIlleggibili(); !illeggibili.isEmpty())
        MostraMessaggio(TraduciFormato("%d pivot del lavoro non si leggono (%s): restano nel file come stanno, "
                                       "fuori dalla lista",
                                       illeggibili.size(), illeggibili.join(", ")));
    Finestra = new TFPivotGest(FinestraInPrimoPiano());
    Finestra->show();
}

} // namespace korvine
