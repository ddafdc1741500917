// The layer manager.
#include "cad/core/Annulla.h"
#include "cad/core/Colori.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Passi.h"
#include "cad/core/Tabelle.h"
#include "cad/dialogs/ComandiImposta.h"
#include "cad/dialogs/GestioneLayer.h"
#include "cad/dialogs/ui/ElencoMultiplo.h"
#include "cad/widgets/Dialogo.h"
#include "cad/widgets/FinColore.h"
#include "cad/widgets/Tema.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

namespace korvine {
namespace {

// Shows the layers as a table in which they are added, renamed, frozen, coloured, marked for
// deletion or made current. Edits go to the rows of m_layer, and MostraRiga and MostraRighe draw
// the table again from there; m_layer.Applica runs only through the dialog's own Applica. Names
// are typed in a box laid over the table, with m_inRinomina holding the row it belongs to. A name
// still being typed has to pass ConfermaNome before a layer is added or the changes are applied.
enum Colonna { ColonnaNome, ColonnaCongela, ColonnaColore, ColonnaTipoLinea };

/// The box over a name that is being changed. Enter and Esc end with it, and never reach the dialog.
class CasellaNome : public QLineEdit {
public:
    // The parent must be the viewport of the list, because Rinomina places the box with
    // visualRect, which uses viewport coordinates. The style takes away the minimum height so that
    // the box can shrink to a row.
    explicit CasellaNome(QWidget* elenco) : QLineEdit(elenco)
    {
        setObjectName("TE_EditLayer");
        setMaxLength(LunghezzaNomeLayer);
        setStyleSheet("padding: 0 2px; min-height: 0;");
        hide();
    }

    // The two handlers are called without a test, so Collega has to set them before the box is
    // first shown.
    Azione AllaConferma;
    Azione AllaRinuncia;

protected:
    void keyPressEvent(QKeyEvent* evento) override
    {
        if (evento->key() == Qt::Key_Escape)
            AllaRinuncia();
        else if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter)
            AllaConferma();
        else
            QLineEdit::keyPressEvent(evento);
        // Accepted even when QLineEdit had no use for the key: an ignored key event goes on to the
        // parents, and a QDialog closes on Esc and presses its default button on Enter.
        evento->accept();
    }

    void focusOutEvent(QFocusEvent* evento) override
    {
        QLineEdit::focusOutEvent(evento);
        // Leaving the box confirms the name, but switching to another window or opening the box's
        // own context menu does not end the typing. A hidden box has nothing to confirm.
        if (isVisible() && evento->reason() != Qt::ActiveWindowFocusReason && evento->reason() != Qt::PopupFocusReason)
            AllaConferma();
    }
};

// A colour that has an index is shown by its name, any other by its RGB text.
QString NomeColore(Colore colore)
{
    const std::optional<int> indice = IndiceDaColore(colore);
    return indice ? NomeIndiceColore(*indice) : TestoRgb(colore);
}

class TFinImpostaLayer : public Dialogo {
public:
    // The list, the box and the menu are already built by their member initialisers, so Componi
    // can place the list at once. The handlers are connected before the rows are filled.
    TFinImpostaLayer() : Dialogo("FinImpostaLayer", "Gestione layer")
    {
        Componi(
            {
                InLinea({
                    Pulsante(
                        "NuovoButton", "Nuovo layer", [this] { Nuovo(); }, "Aggiungi"),
                    Pulsante(
                        "EliminaButton", "Elimina layer", [this] { Elimina(); }, "Rimuovi")
                        .AttivoSe([this] { return !m_elenco->Selezionate().empty(); }),
                    Pulsante(
                        "CorrenteButton", "Imposta corrente", [this] { RendiCorrente(); }, "Conferma")
                        .AttivoSe([this] { return m_elenco->Unica().has_value(); }),
                }),
                Calcolato("LayerCorrente", "Layer corrente: ", [this] { return m_layer.Righe[m_layer.Corrente].Nome; }),
                Controllo("LV_ElencoLayer", {}, m_elenco).Larghezza(92).Altezza(18),
            },
            {PulsanteOk("OkButton", "OK"), PulsanteAnnulla(),
             Pulsante("ApplicaButton", "Applica", [this] { Applica(); })});
        AllaConferma([this] { return Applica(); });
        CreaMenu();
        Collega();
        MostraRighe();
        m_elenco->setFocus();
    }

private:
    void Collega()
    {
        m_elenco->AllaSelezione = [this] { Aggiorna(); };
        m_casella->AllaConferma = [this] { ConfermaNome(); };
        m_casella->AllaRinuncia = [this] { ChiudiCasella(); };
        connect(m_elenco, &QTreeWidget::clicked, this, [this](const QModelIndex& cella) { Clic(cella); });
        // The first click of a double click has already armed the row. Disarming it keeps the next
        // single click from opening the name box.
        connect(m_elenco, &QTreeWidget::doubleClicked, this, [this](const QModelIndex& cella) {
            m_rigaArmata.reset();
            if (cella.column() == ColonnaNome)
                RendiCorrente();
        });
        m_elenco->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(m_elenco, &QWidget::customContextMenuRequested, this, [this](QPoint punto) { MostraMenu(punto); });
    }

    void Voce(const Didascalia& didascalia, const Azione& azione, Condizione attiva, const QKeySequence& tasti = {})
    {
        QAction* voce = m_menu->addAction(didascalia, tasti, this, azione);
        // Adding the action to the dialog as well makes its shortcut work while the context menu
        // is closed.
        addAction(voce);
        m_voci.emplace_back(voce, std::move(attiva));
    }

    void CreaMenu()
    {
        const auto sempre = [] { return true; };
        const auto conScelta = [this] { return !m_elenco->Selezionate().empty(); };
        // conScelta is tested first because front() must not be called on an empty vector.
        const auto nonZero = [=, this] {
            return conScelta() && !m_layer.Righe[m_elenco->Selezionate().front()].Zero();
        };
        const auto altri = [this](int riga) { return riga != m_layer.Corrente; };
        const auto nonScelti = [this](int riga) { return !m_elenco->topLevelItem(riga)->isSelected(); };
        Voce(
            "Nuovo layer", [this] { Nuovo(); }, sempre, Qt::ALT | Qt::Key_N);
        Voce(
            "Rinomina layer", [this] { Rinomina(); }, nonZero, Qt::Key_F2);
        Voce(
            "Elimina layer", [this] { Elimina(); }, nonZero, Qt::ALT | Qt::Key_E);
        Voce(
            "Imposta come corrente", [this] { RendiCorrente(); }, conScelta, Qt::ALT | Qt::Key_C);
        m_menu->addSeparator();
        Voce(
            "Seleziona tutto", [this] { m_elenco->selectAll(); }, sempre);
        Voce(
            "Deseleziona tutto", [this] { m_elenco->clearSelection(); }, conScelta);
        Voce(
            "Seleziona tutto tranne corrente", [=, this] { m_elenco->SelezionaSe(altri); }, conScelta);
        Voce(
            "Inverti selezione", [=, this] { m_elenco->SelezionaSe(nonScelti); }, conScelta);
    }

    // The conditions are evaluated only as the menu opens, and afterwards every item is enabled
    // again, since a disabled QAction ignores its shortcut. The handlers must therefore cope with
    // any selection themselves: Alt+E with nothing selected reaches Elimina, which finds no rows
    // and ends silently.
    void MostraMenu(QPoint punto)
    {
        m_rigaArmata.reset();
        for (const auto& [voce, attiva] : m_voci)
            voce->setEnabled(attiva());
        // A scroll area reports the point of the request in viewport coordinates, hence the
        // viewport does the mapping.
        m_menu->exec(m_elenco->viewport()->mapToGlobal(punto));
        for (const auto& [voce, attiva] : m_voci)
            voce->setEnabled(true); // for the shortcuts
    }

    void MostraRighe()
    {
        m_elenco->ImpostaRighe(static_cast<int>(m_layer.Righe.size()));
        for (int i = 0; i < std::ssize(m_layer.Righe); ++i)
            MostraRiga(i);
        Aggiorna();
    }

    void MostraRiga(int i)
    {
        const RigaLayer& riga = m_layer.Righe[i];
        // An index that is not in the table of line types is drawn as the continuous type; the row
        // itself keeps its value.
        const InfoTipoLinea& tipo =
            Database.ListaTipiLinea[Database.ListaTipiLinea.Valido(riga.IndiceTipoLinea) ? riga.IndiceTipoLinea
                                                                                         : IndiceTipoLineaContinua];
        const QColor inchiostro = riga.DaEliminare ? QColor(0xC0C0C0) : QColor(Qt::black);
        QTreeWidgetItem& voce = *m_elenco->topLevelItem(i);
        voce.setText(ColonnaNome, riga.Nome);
        // The first match wins: current, then marked for deletion, then in use, then empty.
        voce.setIcon(ColonnaNome, Icona(i == m_layer.Corrente ? "Conferma"
                                        : riga.DaEliminare    ? "Cancella"
                                        : riga.InUso          ? "ImpostaLayer"
                                                              : "LayerVuoto"));
        voce.setIcon(ColonnaCongela, Icona(riga.Congelato() ? "LayerCongelato" : "LayerScongelato"));
        voce.setText(ColonnaColore, NomeColore(riga.ValoreColore));
        QIcon campione = IconaColore(riga.ValoreColore);
        campione.addPixmap(campione.pixmap(16), QIcon::Selected); // or the selection would tint it
        voce.setIcon(ColonnaColore, campione);
        voce.setText(ColonnaTipoLinea, tipo.Nome);
        m_elenco->MostraCampione(i, ColonnaTipoLinea, tipo, 90, inchiostro);
        for (int colonna = 0; colonna < m_elenco->columnCount(); ++colonna)
            voce.setForeground(colonna, inchiostro);
    }

    void Informa(const QString& testo) { MostraInformazione(windowTitle(), testo); }

    void Clic(const QModelIndex& cella)
    {
        RigaLayer& riga = m_layer.Righe[cella.row()];
        // Any click disarms the row, and only a click on a name arms one again. Clicking the name
        // in row 3 arms 3, and a second click there renames it; clicking row 5 instead arms 5.
        const std::optional<int> armata = std::exchange(m_rigaArmata, std::nullopt);
        switch (cella.column()) {
        case ColonnaNome:
            // armata is tested on its own because two empty optionals compare equal, which would
            // start a rename with no single row selected.
            if (armata && armata == m_elenco->Unica())
                Rinomina();
            else
                m_rigaArmata = m_elenco->Unica();
            break;
        case ColonnaCongela:
            if (!m_layer.InvertiCongelamento(cella.row()))
                Informa(TraduciStringa("Impossibile congelare il layer corrente"));
            break;
        case ColonnaColore:
            if (const std::optional<Colore> colore = ScegliColore(riga.ValoreColore)) {
                // Reached only when a colour was chosen; cancelling leaves both colour fields as
                // they were.
                riga.ValoreColore = *colore;
                riga.IndiceColore = 0; // chosen here, not named by a file
            }
            break;
        // This is the line type column. value_or keeps the present type when the chooser gives
        // none.
        default: riga.IndiceTipoLinea = ScegliTipoLinea(riga.IndiceTipoLinea).value_or(riga.IndiceTipoLinea);
        }
        MostraRiga(cella.row());
    }

    // A name still open is settled first, or Rinomina would return at once because m_inRinomina is
    // set. VaiA comes before Rinomina, which works on the single selected row.
    void Nuovo()
    {
        if (!ConfermaNome())
            return;
        const int riga = m_layer.Aggiungi();
        MostraRighe();
        m_elenco->VaiA(riga);
        Rinomina();
    }

    void RendiCorrente()
    {
        if (const auto riga = m_elenco->Unica(); riga && !m_layer.RendiCorrente(*riga))
            Informa(TraduciStringa("Il layer selezionato non puo' essere impostato come corrente") + "\n\n" +
                    TraduciStringa("I layer congelati o eliminati non possono essere resi correnti"));
        // All rows are drawn again, since the mark of the current layer leaves one row and appears
        // on another.
        MostraRighe();
    }

    void Elimina()
    {
        const std::vector<int> righe = m_elenco->Selezionate();
        int rifiutate = 0;
        // Each refusal adds 1. Of three rows with one refused, the message counts 1 in the
        // singular; with two refused it counts 2 in the plural; a single selected row has its own
        // wording.
        for (const int riga : righe)
            rifiutate += !m_layer.InvertiEliminazione(riga);
        MostraRighe();
        if (rifiutate == 0)
            return;
        const QString quante = QString::number(rifiutate);
        const QString esito = righe.size() == 1 ? TraduciStringa("Il layer selezionato non puo' essere eliminato")
                              : rifiutate == 1  ? TraduciFormato("%s layer non puo' essere eliminato", quante)
                                                : TraduciFormato("%s layer non possono essere eliminati", quante);
        Informa(
            esito + "\n\n" +
            TraduciStringa("I layer contenenti oggetti, il layer corrente ed il layer 0 non possono essere eliminati"));
    }

    // Opens the box over the name of the one selected row. It does nothing without such a row, on
    // layer 0, or while another rename is open.
    void Rinomina()
    {
        const std::optional<int> riga = m_elenco->Unica();
        if (!riga || m_layer.Righe[*riga].Zero() || m_inRinomina)
            return;
        const QModelIndex cella = m_elenco->model()->index(*riga, ColonnaNome);
        // Scrolling comes first, because visualRect gives the position the cell has at that
        // moment.
        m_elenco->scrollTo(cella);
        m_casella->setGeometry(m_elenco->visualRect(cella).adjusted(24, 0, 0, 0));
        m_casella->setText(m_layer.Righe[*riga].Nome);
        m_casella->selectAll();
        m_casella->show();
        m_casella->setFocus();
        m_inRinomina = riga;
    }

    /// False when the name being typed is refused.
    bool ConfermaNome()
    {
        // Taken out meanwhile: the message takes the focus from the box, which would ask again.
        const std::optional<int> riga = std::exchange(m_inRinomina, std::nullopt);
        // With no rename open the answer is true, so callers need not check first.
        if (!riga)
            return true;
        if (const Esito esito = m_layer.Rinomina(*riga, m_casella->text()); !esito) {
            MostraAvviso(windowTitle(), TraduciStringa("Nome layer non valido") + "\n\n" + esito.Motivo());
            // The box was never hidden, so giving back the focus and the row lets the user correct
            // the refused text.
            m_casella->setFocus();
            m_inRinomina = riga;
            return false;
        }
        ChiudiCasella();
        MostraRighe();
        return true;
    }

    void ChiudiCasella()
    {
        // Cleared before the focus moves: setFocus below makes the box lose focus and call
        // ConfermaNome, which must find no row, or Esc would still rename the layer.
        m_inRinomina.reset();
        m_rigaArmata.reset();
        // When the box closes because the user went to another control, the focus is already there
        // and must not be pulled back.
        if (m_casella->hasFocus())
            m_elenco->setFocus();
        m_casella->hide();
    }

    // Returns false, with nothing applied, while the typed name is refused. The selection and the
    // armed row are dropped beforehand because they refer to rows as they stood before applying.
    bool Applica()
    {
        if (!ConfermaNome())
            return false;
        m_elenco->clearSelection();
        m_rigaArmata.reset();
        m_layer.Applica(m_timbro);
        MostraRighe();
        return true;
    }

    // Made once per dialog, so Applica followed by OK passes the same stamp both times.
    Timbro m_timbro = NuovaOperazione(Comando::ModificaLayer);
    GestioneLayer m_layer;
    std::optional<int> m_rigaArmata; ///< Its name was clicked once: another click renames it.
    // The row whose name is in the box; empty when no rename is open, and also while a refusal is
    // being shown.
    std::optional<int> m_inRinomina;
    // The headings follow the order of Colonna. The list must stay declared before the box, whose
    // initialiser uses its viewport.
    ElencoMultiplo* m_elenco = new ElencoMultiplo({"Nome", "Congela", "Colore", "Tipo di linea"}, {27, 10, 17});
    CasellaNome* m_casella = new CasellaNome(m_elenco->viewport());
    QMenu* m_menu = new QMenu(this);
    std::vector<std::pair<QAction*, Condizione>> m_voci;
};

} // namespace

void ImpostaLayer()
{
    // The running command is cancelled before the dialog is built, because building it already
    // calls NuovaOperazione.
    AnnullaComandoCorrente();
    TFinImpostaLayer().Esegui();
}

} // namespace korvine
