#include "farm/jobs/ui/FinBrowse.h"

#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "cad/printing/ReportTesto.h"
#include "cad/printing/TabellaReport.h"
#include "cad/widgets/Dialogo.h"
#include "cad/widgets/GrigliaTabella.h"
#include "cad/widgets/NavigatoreTabella.h"
#include "platform/Numeri.h"
#include "platform/Percorsi.h"

#include <QHeaderView>
#include <QMenu>
#include <QScreen>

namespace korvine {
namespace {

AllineamentoReport AllineamentoDi(const Campo& campo)
{
    if (campo.Numerico())
        return AllineamentoReport::Destra;
    return campo.Tipo == 'D' || campo.Tipo == 'L' ? AllineamentoReport::Centro : AllineamentoReport::Sinistra;
}

class TFinBrowse : public Dialogo {
public:
    explicit TFinBrowse(Tabella& tabella)
        : Dialogo("FinBrowse", tabella.Percorso().toUpper()), m_tabella(tabella),
          m_modello(*new ModelloTabella(tabella, this)), m_griglia(new GrigliaTabella(m_modello))
    {
        Componi({Controllo("GrigliaDBF", {}, m_griglia), Calcolato("StatusBar1", {}, [this] { return Stato(); })},
                {Pulsante(
                     "BtPDF", "PDF", [this] { CreaPdf(); }, "Pdf"),
                 Pulsante(
                     "StampaButton", "Stampa", [this] { StampaListaTesto(Rapporto()); }, "Stampa"),
                 PulsanteAnnulla("ChiudiButton", "Chiudi")},
                {Controllo("Navigatore", {}, new NavigatoreTabella(*m_griglia))});
        m_modello.AlCambio(this, [this] { Aggiorna(); });
        m_modello.ConfermaCancellazione = [] {
            return MostraMessaggio(TraduciStringa("Cancellare la linea corrente?"), Pulsanti::OkAnnulla,
                                   IconaMessaggio::Domanda) == Risposta::Ok;
        };

        m_griglia->setEditTriggers(QTableView::EditKeyPressed | QTableView::AnyKeyPressed |
                                   QTableView::SelectedClicked);
        connect(m_griglia, &QTableView::doubleClicked, this,
                [this] { Ordina(0, Ordine{(static_cast<int>(m_ordine) + 1) % 3}); });
        connect(m_griglia->horizontalHeader(), &QHeaderView::sectionClicked, this,
                [this](int campo) { MostraMenuColonna(campo); });
        // A press on a title would otherwise take the current record to the first row.
        disconnect(m_griglia->horizontalHeader(), &QHeaderView::sectionPressed, m_griglia, nullptr);
        setWindowFlag(Qt::WindowMaximizeButtonHint);
        resize((fontMetrics().height() * QSize(66, 40)).boundedTo(screen()->availableSize() * 0.9));
        m_griglia->setFocus();
    }

private:
    enum class Ordine { Naturale = 0, Crescente = 1, Decrescente = 2 };

    QString Stato() const
    {
        const std::optional<int> record = m_modello.RecordCorrente();
        QString stato = record ? Format("%s %d/%d", TraduciPerModulo("Linea n."), *record + 1, m_tabella.NumeroRecord())
                               : TraduciPerModulo("Vuoto");
        if (record && *record < m_tabella.NumeroRecord() && m_tabella.Cancellato(*record))
            stato += " - " + TraduciPerModulo("Cancellato");
        if (m_ordine != Ordine::Naturale)
            stato += " - " +
                     Format(TraduciPerModulo(m_ordine == Ordine::Crescente ? Frase("Ordine crescente sulla colonna %s")
                                                                           : Frase("Ordine calante sulla colonna %s")),
                            m_tabella.Campi()[m_campoOrdine].Nome);
        return u' ' + stato;
    }

    void Ordina(int campo, Ordine ordine)
    {
        m_campoOrdine = campo;
        m_ordine = ordine;
        m_modello.sort(ordine == Ordine::Naturale ? -1 : campo,
                       ordine == Ordine::Decrescente ? Qt::DescendingOrder : Qt::AscendingOrder);
    }

    void SelezionaColonna(int campo) { m_griglia->setCurrentIndex(m_modello.index(m_modello.RigaCorrente(), campo)); }

    void MostraMenuColonna(int campo)
    {
        SelezionaColonna(campo);
        auto* menu = new QMenu(this);
        menu->setObjectName("PMOpzioniAv");
        menu->setAttribute(Qt::WA_DeleteOnClose);
        const auto ordina = [this, campo](Ordine ordine) { return [this, campo, ordine] { Ordina(campo, ordine); }; };
        menu->addAction(TraduciDizionario("Nascondi colonna selezionata"), [this, campo] { Nascondi(campo); })
            ->setEnabled(CampiVisibili().size() > 1);
        menu->addAction(TraduciDizionario("Visualizza tutte le colonne"),
                        [this] { m_griglia->MostraTutteLeColonne(); });
        menu->addSeparator();
        menu->addAction(TraduciDizionario("Ordine naturale (non ordinato)"), ordina(Ordine::Naturale));
        menu->addAction(TraduciDizionario("Ordine crescente colonna selezionata"), ordina(Ordine::Crescente));
        menu->addAction(TraduciDizionario("Ordine decrescente colonna selezionata"), ordina(Ordine::Decrescente));
        menu->addSeparator();
        menu->addAction(TraduciDizionario("Adatta tutte le colonne nella finestra"), [this] { AdattaAllaFinestra(); });
        const QHeaderView* titoli = m_griglia->horizontalHeader();
        menu->popup(titoli->mapToGlobal(QPoint(std::max(0, titoli->sectionViewportPosition(campo)), titoli->height())));
    }

    QList<int> CampiVisibili() const
    {
        QList<int> campi;
        for (int campo = 0; campo < m_modello.columnCount(); ++campo)
            if (!m_griglia->isColumnHidden(campo))
                campi << campo;
        return campi;
    }

    void Nascondi(int campo)
    {
        const QList<int> visibili = CampiVisibili();
        const qsizetype posto = visibili.indexOf(campo);
        m_griglia->hideColumn(campo);
        SelezionaColonna(visibili[posto > 0 ? posto - 1 : 1]);
    }

    void AdattaAllaFinestra()
    {
        const auto peso = [this](int campo) { return m_tabella.Campi()[campo].Larghezza + 1.0; };
        const QList<int> visibili = CampiVisibili();
        double resto = std::transform_reduce(visibili.begin(), visibili.end(), 0.0, std::plus(), peso);
        int spazio = m_griglia->viewport()->width();
        for (const int campo : visibili) {
            m_griglia->setColumnWidth(campo, Arrotonda(spazio * peso(campo) / resto));
            spazio -= m_griglia->columnWidth(campo);
            resto -= peso(campo);
        }
    }

    QStringList Rapporto() const
    {
        const Clessidra clessidra;
        const QList<int> visibili = CampiVisibili();
        const double totale = m_griglia->horizontalHeader()->length();
        std::vector<ColonnaReport> colonne;
        for (const int campo : visibili)
            colonne.push_back({.Nome = m_tabella.Campi()[campo].Nome.toUpper(),
                               .Larghezza = 100 * m_griglia->columnWidth(campo) / totale,
                               .Allineamento = AllineamentoDi(m_tabella.Campi()[campo])});
        TabellaReport rapporto(colonne);
        rapporto.Testo(windowTitle(),
                       {.Allineamento = AllineamentoReport::Centro, .Stile = {.Grassetto = true}, .Scala = 1.5});
        for (const int record : m_modello.Righe()) {
            QStringList valori;
            for (const int campo : visibili)
                valori << m_tabella.Testo(record, campo);
            rapporto.Riga(valori);
        }
        return rapporto.Linee();
    }

    void CreaPdf() const
    {
        const QString nome = NomeDelFile(m_tabella.Percorso());
        CreaPDFListaTesto(Rapporto(), {.Titolo = TraduciFormato("Stampa file %s", nome),
                                       .NomeFile = QString(nome).replace(u'.', u'_')});
    }

    Tabella& m_tabella;
    ModelloTabella& m_modello;
    GrigliaTabella* m_griglia;
    Ordine m_ordine = Ordine::Naturale;
    int m_campoOrdine = 0;
};

} // namespace

void ApriDatabase()
{
    const std::optional<QString> file =
        ScegliFile({.Titolo = TraduciDizionario("Apri DBF"),
                    .Filtro = TraduciDizionario("Databases *.dbf|*.dbf|Tutti i file|*.*"),
                    .Percorso = Programma.CartellaProgramma});
    if (!file || !EsisteFile(*file))
        return;
    Tabella tabella;
    if (const Esito aperta = tabella.Apri(*file)) {
        if (!tabella.MemoMancante().isEmpty())
            MostraMessaggio(
                TraduciFormato("Manca il file dei memo %s: i campi memo restano vuoti", tabella.MemoMancante()),
                Pulsanti::Ok, IconaMessaggio::Avviso);
        if (!tabella.MemoIlleggibile().isEmpty())
            MostraMessaggio(tabella.MemoIlleggibile(), Pulsanti::Ok, IconaMessaggio::Avviso);
        if (!tabella.MemoIncompleto().isEmpty())
            MostraMessaggio(TraduciFormato("Il file dei memo %s è incompleto: alcuni memo sono vuoti o tronchi",
                                           tabella.MemoIncompleto()),
                            Pulsanti::Ok, IconaMessaggio::Avviso);
        TFinBrowse(tabella).Esegui();
    } else
        MostraErrore(TraduciFormato("File %s occupato o non corretto", *file) + "\n(" + aperta.Motivo() + u')');
}

} // namespace korvine
