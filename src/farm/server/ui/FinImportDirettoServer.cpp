#include "farm/server/ui/FinImportDirettoServer.h"

#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "cad/widgets/Dialogo.h"
#include "cad/widgets/Tema.h"
#include "farm/jobs/NomiServer.h"
#include "farm/jobs/Tabelle.h"
#include "farm/jobs/imports/ServerGuida.h"
#include "farm/server/DisegnoLavorazioni.h"
#include "farm/server/ImportDirettoServer.h"
#include "farm/server/Lavorazioni.h"
#include "platform/NumeroComputer.h"
#include "platform/Percorsi.h"

#include <QDate>
#include <QDir>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

namespace korvine {
namespace {

constexpr int LatoPulsante = 100;
constexpr int AttesaEsito = 3000;

enum Immagine { Riposo = 0, InCorso = 1, Fallita = 2, Riuscita = 3 };
enum Pagina { PaginaServer, PaginaCartella, PaginaMacchine, PaginaMacchina, PaginaTempoReale, PaginaInRiproduzione };

/// A 100 x 100 button with a picture and a caption. An action button also shows how its action went.
class PulsanteImmagine : public QToolButton {
public:
    PulsanteImmagine(const QString& nome, const Didascalia& didascalia, const QString& icona) : m_icona(icona)
    {
        setObjectName(nome);
        setText(didascalia);
        setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        setMinimumSize(LatoPulsante, LatoPulsante);
        setIconSize({48, 48});
        Mostra(Riposo);
    }

    void Mostra(int immagine)
    {
        static const char* const stati[] = {nullptr, "Aggiorna", "Errore", "Conferma"};
        setIcon(Icona(immagine == Riposo ? m_icona : stati[immagine]));
        repaint();
    }

private:
    QString m_icona;
};

const char* TitoloDelModo(ModoImportServer modo)
{
    switch (modo) {
    case ModoImportServer::Mappe: return Frase("AGGIORNA MAPPE SU SERVER");
    case ModoImportServer::Lavorazioni: return Frase("DOWNLOAD LAVORAZIONI");
    case ModoImportServer::Macchine: return Frase("GESTIONE DELLE MACCHINE");
    case ModoImportServer::TempoReale: break;
    }
    return Frase("REAL TIME");
}

class TFinImportDirettoServer : public QDialog {
public:
    explicit TFinImportDirettoServer(ModoImportServer modo) : QDialog(FinestraInPrimoPiano()), m_modo(modo)
    {
        setObjectName("FinImportDirettoServer");
        // Through the style sheet, because the program's own one stops fonts from passing to the controls.
        setStyleSheet(QString("* { font-size: %1px; }").arg(int(QFontInfo(font()).pixelSize() * 1.4)));
        m_stato.CodicePC = IdentificativoPC();
        // The computer's code stays in sight: it is what registers this computer with a group on the server.
        setWindowTitle(
            Format(TraduciDizionario("%s - Computer %s"), TraduciDizionario(TitoloDelModo(modo)), m_stato.CodicePC));
        m_impostazioni = CaricaImpostazioniServer();

        auto* colonna = new QVBoxLayout(this);
        colonna->addWidget(m_pagine);
        m_margini = colonna->contentsMargins();
        m_pagine->addWidget(PaginaDelServer());
        m_pagine->addWidget(PaginaDellaCartella());
        m_pagine->addWidget(PaginaDelleMacchine());
        m_pagine->addWidget(PaginaDellaMacchina());
        m_pagine->addWidget(PaginaDelTempoReale());
        m_pagine->addWidget(PaginaDelloStop());
        MostraPagina(modo == ModoImportServer::Macchine     ? PaginaMacchine
                     : modo == ModoImportServer::TempoReale ? PaginaTempoReale
                                                            : PaginaServer);
        m_tPlay.setInterval(1000);
        connect(&m_tPlay, &QTimer::timeout, this, [this] { TPlayTimer(); });
        AggiornaPulsanti();
        QTimer::singleShot(0, this, [this] { FormShow(); });
    }

    void reject() override
    {
        if (!m_operazioneInCorso)
            QDialog::reject();
    }

private:
    // Pages.

    PulsanteImmagine* Bottone(const QString& nome, const Didascalia& didascalia, const QString& icona,
                              std::function<void()> azione)
    {
        auto* pulsante = new PulsanteImmagine(nome, didascalia, icona);
        connect(pulsante, &QToolButton::clicked, this, std::move(azione));
        return pulsante;
    }

    static QWidget* Riga(std::initializer_list<QWidget*> pulsanti)
    {
        auto* riga = new QWidget;
        auto* disposizione = new QHBoxLayout(riga);
        disposizione->setContentsMargins(0, 0, 0, 0);
        for (QWidget* pulsante : pulsanti)
            disposizione->addWidget(pulsante);
        disposizione->addStretch();
        return riga;
    }

    static QLabel* Titolo(const QString& nome, const Didascalia& testo)
    {
        auto* titolo = new QLabel(testo);
        titolo->setObjectName(nome);
        Grassetto(titolo);
        return titolo;
    }

    QWidget* PaginaDelServer()
    {
        auto* pagina = new QWidget;
        auto* griglia = new QGridLayout(pagina);
        m_lbServer->setObjectName("LBServer");
        m_clbServer->setObjectName("CLBServer");
        m_pServer->setObjectName("PServer");
        m_pServer->setTextFormat(Qt::PlainText); // a machine's code from the server
        Grassetto(m_pServer);
        m_lbServer->setMinimumWidth(220);
        m_clbServer->setMinimumWidth(380);
        griglia->addWidget(Titolo("LbMacchine", "MACCHINE"), 0, 0);
        griglia->addWidget(m_pServer, 0, 1);
        griglia->addWidget(m_lbServer, 1, 0);
        griglia->addWidget(m_clbServer, 1, 1);
        m_edPerc->setObjectName("EDPerc");
        m_edPerc->setReadOnly(true);
        m_imgPerc = Bottone("ImgPerc", "Cartella", "Cartella", [this] { ApriCartellaLocale(); });
        m_percorso = new QWidget;
        auto* percorso = new QHBoxLayout(m_percorso);
        percorso->setContentsMargins(0, 0, 0, 0);
        percorso->addWidget(m_edPerc, 1);
        percorso->addWidget(m_imgPerc);
        griglia->addWidget(m_percorso, 2, 0, 1, 2);
        const bool mappe = m_modo == ModoImportServer::Mappe;
        m_image2_1 = Bottone("Image2_1", "Elimina", "Cancella", [this] { Image2_1Click(); });
        m_image3_1 = Bottone("Image3_1", mappe ? Didascalia("Invia mappe") : Didascalia("Scarica"),
                             mappe ? "Esporta" : "Importa", [this] { Image3_1Click(); });
        griglia->addWidget(
            Riga({Bottone("Image1_1", "Chiudi", "Esci", [this] { ChiudiSeLibero(); }), m_image2_1, m_image3_1}), 3, 0,
            1, 2);

        connect(m_lbServer, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* voce) {
            Esegui([&](TConnServer& server) { MostraFileLavorazione(server, m_stato, voce->text()); });
        });
        connect(m_clbServer, &QListWidget::itemChanged, this, [this](QListWidgetItem* voce) {
            if (m_inAggiornamento)
                return;
            SpuntaFileLavorazione(m_stato, voce->text(), voce->checkState() == Qt::Checked);
            AggiornaElenchi();
        });
        return pagina;
    }

    QWidget* PaginaDellaCartella()
    {
        auto* pagina = new QWidget;
        auto* griglia = new QGridLayout(pagina);
        m_dlbDxf->setObjectName("DLBDXF");
        m_flbDxf->setObjectName("FLBDXF");
        m_cartellaLocale->setObjectName("LbCartella");
        m_cartellaLocale->setTextFormat(Qt::PlainText);
        m_cartellaLocale->setWordWrap(true);
        griglia->addWidget(m_cartellaLocale, 0, 0, 1, 2);
        griglia->addWidget(m_dlbDxf, 1, 0);
        griglia->addWidget(m_flbDxf, 1, 1);
        griglia->addWidget(Riga({Bottone("Image1_2", "Indietro", "Precedente", [this] { MostraPagina(PaginaServer); }),
                                 Bottone("Image2_2", "Conferma", "Conferma", [this] { Image2_2Click(); })}),
                           2, 0, 1, 2);
        connect(m_dlbDxf, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* voce) {
            MostraCartellaLocale(QDir::cleanPath(BarraFinale(m_cartellaScelta) + voce->text()));
        });
        return pagina;
    }

    QWidget* PaginaDelleMacchine()
    {
        auto* pagina = new QWidget;
        auto* colonna = new QVBoxLayout(pagina);
        m_lbTrat->setObjectName("LBTrat");
        m_lbTrat->setColumnCount(3);
        m_lbTrat->setHorizontalHeaderLabels(Didascalie{"NOME", "CODICE", "APPEZZAMENTO"});
        m_lbTrat->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        m_lbTrat->verticalHeader()->hide();
        m_lbTrat->setSelectionBehavior(QAbstractItemView::SelectRows);
        m_lbTrat->setSelectionMode(QAbstractItemView::SingleSelection);
        m_lbTrat->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_lbTrat->setMinimumSize(620, 300);
        colonna->addWidget(m_lbTrat);
        m_image5_3 = Bottone("Image5_3", "Salva", "Salva", [this] { Image5_3Click(); });
        colonna->addWidget(Riga({Bottone("Image1_3", "Chiudi", "Esci", [this] { ChiudiSeLibero(); }),
                                 Bottone("Image2_3", "Nuovo", "Aggiungi", [this] { ApriMacchina(-1); }),
                                 Bottone("Image3_3", "Modifica", "Modifica",
                                         [this] {
                                             if (RigaMacchina() >= 0)
                                                 ApriMacchina(RigaMacchina());
                                         }),
                                 Bottone("Image4_3", "Elimina", "Cancella", [this] { Image4_3Click(); }), m_image5_3}));
        return pagina;
    }

    QWidget* PaginaDellaMacchina()
    {
        auto* pagina = new QWidget;
        auto* griglia = new QGridLayout(pagina);
        int riga = 0;
        for (auto [campo, nome, etichetta] :
             {std::tuple(m_edTrat, "EDTrat", "NOME"), std::tuple(m_edCode, "EDCode", "CODICE"),
              std::tuple(m_edAppe, "EDAppe", "APPEZZAMENTO")}) {
            campo->setObjectName(nome);
            campo->setMinimumWidth(360);
            griglia->addWidget(Titolo(QString("Lb") + nome, etichetta), riga, 0);
            griglia->addWidget(campo, riga++, 1);
        }
        griglia->setRowStretch(riga++, 1);
        griglia->addWidget(
            Riga({Bottone("Image1_4", "Indietro", "Precedente", [this] { MostraPagina(PaginaMacchine); }),
                  Bottone("Image2_4", "Conferma", "Conferma", [this] { Image2_4Click(); })}),
            riga, 0, 1, 2);
        return pagina;
    }

    QWidget* PaginaDelTempoReale()
    {
        auto* pagina = new QWidget;
        auto* griglia = new QGridLayout(pagina);
        m_edUpDown->setObjectName("EdUpDown");
        m_edUpDown->setAlignment(Qt::AlignCenter);
        m_edUpDown->setStyleSheet(
            QString("font-size: %1px; font-weight: bold;").arg(QFontInfo(font()).pixelSize() * 3));
        const auto passo = [this](int variazione) {
            m_impostazioni.Minuti = std::clamp(m_impostazioni.Minuti + variazione, MinutiMinimi, MinutiMassimi);
            AggiornaMinuti();
        };
        m_edUpDown->setMinimumWidth(LatoPulsante);
        griglia->addWidget(Titolo("LbMinuti", "Aggiorna ogni (minuti):"), 0, 0, 1, 3);
        griglia->addWidget(Bottone("ImgDown", "Meno", "Giu", [=] { passo(-MinutiMinimi); }), 1, 0);
        griglia->addWidget(m_edUpDown, 1, 1);
        griglia->addWidget(Bottone("ImgUp", "Più", "Su", [=] { passo(MinutiMinimi); }), 1, 2);
        griglia->setColumnStretch(3, 1);
        m_image2_5 = Bottone("Image2_5", "Avvia", "Avvia", [this] { Image2_5Click(); });
        griglia->addWidget(Riga({Bottone("Image1_5", "Chiudi", "Esci", [this] { QDialog::reject(); }), m_image2_5}), 2,
                           0, 1, 3);
        AggiornaMinuti();
        return pagina;
    }

    QWidget* PaginaDelloStop()
    {
        auto* pagina = new QWidget;
        auto* colonna = new QVBoxLayout(pagina);
        colonna->setContentsMargins(0, 0, 0, 0);
        m_image3_5 = Bottone("Image3_5", "Ferma", "Ferma", [this] { Image3_5Click(); });
        colonna->addWidget(m_image3_5);
        return pagina;
    }

    // State shown.

    /// The window takes the size of the page it shows.
    void MostraPagina(int pagina)
    {
        for (int i = 0; i < m_pagine->count(); ++i)
            m_pagine->widget(i)->setSizePolicy(i == pagina ? QSizePolicy::Preferred : QSizePolicy::Ignored,
                                               i == pagina ? QSizePolicy::Preferred : QSizePolicy::Ignored);
        m_pagine->setCurrentIndex(pagina);
        m_pagine->updateGeometry();
        adjustSize();
    }

    void AggiornaMinuti() { m_edUpDown->setText(QString::number(m_impostazioni.Minuti)); }

    void AggiornaPulsanti()
    {
        const bool mappe = m_modo == ModoImportServer::Mappe;
        const bool macchine = !m_stato.MacchineServer.isEmpty();
        m_percorso->setVisible(mappe);
        m_image2_1->setVisible(macchine && mappe);
        m_image3_1->setVisible(m_stato.ClienteTrovato && (macchine || mappe));
        m_image5_3->setVisible(m_stato.ClienteTrovato);
        m_image2_5->setVisible(m_stato.ClienteTrovato);
        m_edPerc->setText(QDir::toNativeSeparators(m_impostazioni.Percorso));
    }

    void AggiornaElenchi()
    {
        m_inAggiornamento = true;
        m_lbServer->clear();
        m_lbServer->addItems(m_stato.MacchineServer);
        m_pServer->setText(m_stato.MacchinaCorrente);
        m_clbServer->clear();
        for (const QString& nome : m_stato.FileMacchina) {
            auto* voce = new QListWidgetItem(nome, m_clbServer);
            voce->setIcon(Icona(LavorazioneTraccia(nome) ? "Gps" : "Polilinea"));
            voce->setFlags(voce->flags() | Qt::ItemIsUserCheckable);
            voce->setCheckState(m_stato.FileSelezionati.contains(nome) ? Qt::Checked : Qt::Unchecked);
        }
        m_lbTrat->setRowCount(int(m_stato.Macchine.size()));
        for (int riga = 0; riga < int(m_stato.Macchine.size()); ++riga) {
            const MacchinaCliente& macchina = m_stato.Macchine[riga];
            int colonna = 0;
            for (const QString& testo : {macchina.Nome, macchina.Codice, macchina.Appezzamento})
                m_lbTrat->setItem(riga, colonna++, new QTableWidgetItem(testo));
        }
        m_inAggiornamento = false;
        AggiornaPulsanti();
    }

    /// Picture 1 holds off every other action; 2 and 3 stand for three seconds, then `poi` runs.
    void MostraStatoPulsante(PulsanteImmagine* pulsante, int immagine, std::function<void()> poi = {})
    {
        if (immagine >= InCorso)
            m_operazioneInCorso = true;
        pulsante->Mostra(immagine);
        if (immagine < Fallita)
            return;
        QTimer::singleShot(AttesaEsito, this, [this, pulsante, poi = std::move(poi)] {
            pulsante->Mostra(Riposo);
            m_operazioneInCorso = false;
            if (poi)
                poi();
        });
    }

    PulsanteImmagine* PulsanteDelModo() const
    {
        return m_modo == ModoImportServer::Macchine     ? m_image5_3
               : m_modo == ModoImportServer::TempoReale ? m_image3_5
                                                        : m_image3_1;
    }

    /// In a wait window whose Annulla, or the deadline, stops the operation in course. False, having said so, when
    /// it was stopped.
    bool Esegui(const std::function<void(TConnServer&)>& azione)
    {
        QString fermata;
        {
            const AttesaAnnullabile attesa(TraduciStringa("Collegamento al server in corso..."), ScadenzaGiroServer);
            TConnServer server(ServerSoftware(), attesa.Arresto());
            azione(server);
            fermata = attesa.Motivo();
        }
        AggiornaElenchi();
        if (!fermata.isEmpty())
            MostraErrore(fermata);
        DiTralasciati();
        return fermata.isEmpty();
    }

    /// Names what the server's lists held and the dialog could not show, once each.
    void DiTralasciati()
    {
        if (const QStringList tralasciati = m_stato.PrendiTralasciati(); !tralasciati.isEmpty())
            MostraErrore(tralasciati.join("\n\n"));
    }

    // Actions.

    void FormShow()
    {
        m_operazioneInCorso = false;
        // As shipped no server is set: say so, rather than show lists that stay empty.
        if (ServerSoftware().Host.isEmpty()) {
            MostraErrore(TraduciStringa("Il server non e' impostato: indicarlo nella sezione [Server] di Korvine.ini"));
            QDialog::reject();
            return;
        }
        Esegui([this](TConnServer& server) {
            const bool aperta = ApriCartellaCliente(server, m_stato);
            if (!m_stato.ClienteRifiutato.isEmpty())
                MostraErrore(MotivoCodiceNonValido(m_stato.ClienteRifiutato));
            if (aperta && (m_modo == ModoImportServer::Mappe || m_modo == ModoImportServer::Lavorazioni) &&
                ElencaMacchineServer(server, m_stato))
                MostraFileLavorazione(server, m_stato, m_stato.MacchinaCorrente);
        });
    }

    void ChiudiSeLibero()
    {
        if (!m_operazioneInCorso)
            QDialog::reject();
    }

    void Image3_1Click()
    {
        if (m_operazioneInCorso)
            return;
        MostraStatoPulsante(m_image3_1, InCorso);
        bool riuscito = false;
        if (m_modo == ModoImportServer::Mappe) {
            QStringList file;
            for (const VoceCartella& voce : ElencaFile(BarraFinale(m_impostazioni.Percorso) + "*.*"))
                file << voce.Percorso;
            Esito caricate = Errore("");
            const bool finito = Esegui([&](TConnServer& server) {
                caricate = CaricaMappeSuServer(server, m_stato, file);
                if (caricate && ElencaMacchineServer(server, m_stato))
                    MostraFileLavorazione(server, m_stato, m_stato.MacchinaCorrente);
            });
            // The map that did not go up is named with the reason, not only by the button's picture.
            if (finito && !caricate && !caricate.Motivo().isEmpty())
                MostraErrore(caricate.Motivo());
            riuscito = bool(caricate);
        } else {
            Risultato<QStringList> elenco = Errore("");
            const bool finito = Esegui([&](TConnServer& server) { elenco = ScaricaLavorazioni(server, m_stato); });
            if (finito && !elenco && !elenco.Motivo().isEmpty())
                MostraErrore(elenco.Motivo());
            if ((riuscito = bool(elenco)))
                ImportaLavorazioni(CodiceMacchinaLavorazione(m_stato.FileSelezionati.front()), *elenco);
        }
        const bool chiudi = riuscito && m_modo == ModoImportServer::Lavorazioni;
        MostraStatoPulsante(m_image3_1, riuscito ? Riuscita : Fallita, [this, chiudi] {
            if (chiudi)
                accept();
        });
    }

    void Image2_1Click()
    {
        if (m_operazioneInCorso)
            return;
        MostraStatoPulsante(m_image2_1, InCorso);
        bool riuscito = false;
        Esegui([&](TConnServer& server) { riuscito = EliminaFileSelezionati(server, m_stato); });
        MostraStatoPulsante(m_image2_1, riuscito ? Riuscita : Fallita);
    }

    void ApriCartellaLocale()
    {
        MostraCartellaLocale(m_impostazioni.Percorso);
        MostraPagina(PaginaCartella);
    }

    void MostraCartellaLocale(const QString& cartella)
    {
        m_cartellaScelta = cartella;
        m_cartellaLocale->setText(QDir::toNativeSeparators(cartella));
        m_dlbDxf->clear();
        m_flbDxf->clear();
        for (const VoceCartella& voce : ElencaFile(BarraFinale(cartella) + "*.*", "DA")) {
            const QString nome = NomeDelFile(voce.Percorso.endsWith(u'/') ? voce.Percorso.chopped(1) : voce.Percorso);
            if (voce.Attributi.contains(u'D')) {
                if (nome != u".")
                    new QListWidgetItem(Icona("Cartella"), nome, m_dlbDxf);
            } else {
                // Only a map whose machine code can name a folder of the server goes up.
                const bool valido =
                    NomeFileLavorazioneValido(nome) && NomeServerSicuro(CodiceMacchinaLavorazione(nome));
                new QListWidgetItem(Icona(valido ? "Conferma" : "Avviso"), TestoVisibile(nome), m_flbDxf);
            }
        }
    }

    void Image2_2Click()
    {
        m_impostazioni.Percorso = BarraFinale(m_cartellaScelta);
        RiuscitoOAvvisa(SalvaImpostazioniServer(m_impostazioni));
        AggiornaPulsanti();
        MostraPagina(PaginaServer);
    }

    int RigaMacchina() const
    {
        const QModelIndexList scelte = m_lbTrat->selectionModel()->selectedRows();
        return scelte.isEmpty() ? -1 : scelte.front().row();
    }

    void ApriMacchina(int riga)
    {
        m_rigaModificata = riga;
        const MacchinaCliente macchina = riga >= 0 ? m_stato.Macchine[riga] : MacchinaCliente{};
        m_edTrat->setText(macchina.Nome);
        m_edCode->setText(macchina.Codice);
        m_edAppe->setText(macchina.Appezzamento);
        MostraPagina(PaginaMacchina);
        m_edTrat->setFocus();
    }

    void Image4_3Click()
    {
        if (const int riga = RigaMacchina(); riga >= 0) {
            m_stato.Macchine.erase(m_stato.Macchine.begin() + riga);
            AggiornaElenchi();
        }
    }

    void Image2_4Click()
    {
        const MacchinaCliente macchina{m_edTrat->text(), m_edCode->text(), m_edAppe->text()};
        if (const QString lamentela = ControllaMacchina(m_stato, macchina, m_rigaModificata); !lamentela.isEmpty()) {
            MostraMessaggio(lamentela, Pulsanti::Ok, IconaMessaggio::Avviso);
            return;
        }
        if (m_rigaModificata >= 0)
            m_stato.Macchine[m_rigaModificata] = macchina;
        else
            m_stato.Macchine.push_back(macchina);
        AggiornaElenchi();
        MostraPagina(PaginaMacchine);
    }

    void Image5_3Click()
    {
        if (m_operazioneInCorso)
            return;
        MostraStatoPulsante(m_image5_3, InCorso);
        Esito salvato = Errore("");
        const bool finito = Esegui([&](TConnServer& server) { salvato = SalvaElencoMacchine(server, m_stato); });
        if (finito && !salvato && !salvato.Motivo().isEmpty())
            MostraErrore(
                TraduciFormato("Errore durante l'aggiornamento del File %s sul server, riprovare!", "DraveltList.INI") +
                u'\n' + salvato.Motivo());
        MostraStatoPulsante(m_image5_3, salvato ? Riuscita : Fallita, [this, riuscito = bool(salvato)] {
            if (riuscito)
                accept();
        });
    }

    void Image2_5Click()
    {
        RiuscitoOAvvisa(SalvaImpostazioniServer(m_impostazioni));
        MostraPagina(PaginaInRiproduzione);
        layout()->setContentsMargins(0, 0, 0, 0);
        setFixedSize(m_image3_5->sizeHint().expandedTo(m_image3_5->minimumSize()));
        move(screen()->availableGeometry().topLeft());
        m_tPlay.setInterval(1000);
        m_tPlay.start();
    }

    void Image3_5Click()
    {
        m_tPlay.stop();
        m_tPlay.setInterval(1000);
        layout()->setContentsMargins(m_margini);
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        MostraPagina(PaginaTempoReale);
        move(screen()->availableGeometry().center() - rect().center());
    }

    void TPlayTimer()
    {
        if (m_operazioneInCorso)
            return;
        MostraStatoPulsante(m_image3_5, InCorso);
        m_tPlay.setInterval(m_impostazioni.Minuti * 60'000);
        const QString oggi = QDate::currentDate().toString("yyyyMMdd");
        const Clessidra clessidra;
        const Risultato<QStringList> elenco = LavorazioniDiOggi(ServerSoftware(), m_stato, oggi);
        DiTralasciati();
        bool disegnato = false;
        if (elenco) {
            try {
                disegnato = DisegnaLavorazioni(*elenco);
            } catch (const Errore& errore) {
                MostraErrore(errore.Motivo());
            }
        }
        MostraStatoPulsante(m_image3_5, disegnato ? Riuscita : Fallita);
    }

    ModoImportServer m_modo;
    StatoImportServer m_stato;
    ImpostazioniImportServer m_impostazioni;
    bool m_operazioneInCorso = false;
    bool m_inAggiornamento = false;
    int m_rigaModificata = -1;
    QString m_cartellaScelta;
    QMargins m_margini;
    QTimer m_tPlay;

    QStackedWidget* m_pagine = new QStackedWidget;
    QListWidget* m_lbServer = new QListWidget;
    QListWidget* m_clbServer = new QListWidget;
    QLabel* m_pServer = new QLabel;
    QLineEdit* m_edPerc = new QLineEdit;
    QWidget* m_percorso = nullptr;
    PulsanteImmagine* m_imgPerc = nullptr;
    PulsanteImmagine* m_image2_1 = nullptr;
    PulsanteImmagine* m_image3_1 = nullptr;
    QLabel* m_cartellaLocale = new QLabel;
    QListWidget* m_dlbDxf = new QListWidget;
    QListWidget* m_flbDxf = new QListWidget;
    QTableWidget* m_lbTrat = new QTableWidget;
    PulsanteImmagine* m_image5_3 = nullptr;
    QLineEdit* m_edTrat = new QLineEdit;
    QLineEdit* m_edCode = new QLineEdit;
    QLineEdit* m_edAppe = new QLineEdit;
    QLabel* m_edUpDown = new QLabel;
    PulsanteImmagine* m_image2_5 = nullptr;
    PulsanteImmagine* m_image3_5 = nullptr;
};

} // namespace

void MostraImportDirettoServer(ModoImportServer modo)
{
    TFinImportDirettoServer finestra(modo);
    EseguiModale(finestra);
}

} // namespace korvine
