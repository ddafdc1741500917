#include "farm/server/ui/FinTelecontrollo.h"

#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "cad/core/ProgrammiProduttore.h"
#include "cad/widgets/Dialogo.h"
#include "cad/widgets/Didascalia.h"
#include "cad/widgets/Tema.h"
#include "farm/jobs/Tabelle.h"
#include "farm/jobs/archive/ListeServer.h"
#include "farm/server/SessioneTelecontrollo.h"
#include "farm/server/ui/FinAllarmi.h"
#include "farm/server/ui/PannelloCliccabile.h"
#include "platform/Conversioni.h"
#include "platform/FileImmagine.h"
#include "platform/Percorsi.h"
#include "platform/Processi.h"
#include "platform/VistaWeb.h"

#include <QEventLoop>
#include <QGridLayout>
#include <QTimer>
#include <QToolButton>

namespace korvine {
namespace {

constexpr QSize LatoIcona{48, 48};
constexpr int AltezzaMappa = 250;
constexpr std::chrono::milliseconds IntervalloIniziale{100000};
/// For the whole login, whatever the server does.
constexpr std::chrono::minutes ScadenzaAccesso{2};

QToolButton* PulsanteFigura(const QString& nome, const Didascalia& didascalia, const QString& icona,
                            QSize lato = LatoIcona)
{
    auto* pulsante = new QToolButton;
    pulsante->setObjectName(nome);
    pulsante->setIcon(Icona(icona));
    pulsante->setIconSize(lato);
    pulsante->setAutoRaise(true);
    pulsante->setToolTip(didascalia);
    if (!didascalia.isEmpty() && lato == LatoIcona) {
        pulsante->setText(didascalia);
        pulsante->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    }
    return pulsante;
}

/// Plain text: the machine's name and lines come from its server, and markup there must show as it stands.
QLabel* Etichetta(const QString& nome, const Didascalia& testo)
{
    auto* etichetta = new QLabel(testo);
    etichetta->setObjectName(nome);
    etichetta->setTextFormat(Qt::PlainText);
    return etichetta;
}

QLabel* Figura(const QString& nome, const QString& icona, QSize lato)
{
    auto* figura = new QLabel;
    figura->setObjectName(nome);
    figura->setPixmap(Icona(icona).pixmap(lato));
    return figura;
}

/// A question about a change not sent, which names the machine and says why it waits; true for "Si".
bool ConfermaAbbandono(SessioneTelecontrollo& sessione, const char* domanda)
{
    const QString macchina = sessione.NomeMacchina.isEmpty() ? sessione.UtenteTelecontrollo : sessione.NomeMacchina;
    const QString perche = sessione.TestoInvio();
    return Utente.Dialoghi->Mostra(
               {.Titolo = TraduciDizionario("TELECONTROLLO MACCHINE"),
                .Testo = TraduciFormato(domanda, macchina) + (perche.isEmpty() ? QString() : "\n\n" + perche),
                .Icona = IconaMessaggio::Domanda,
                .Scelte = Pulsanti::SiNo,
                .PredefinitoNo = true}) == Risposta::Si;
}

/// A program of the maker's, in the folder of its name inside the program folder.
class TFinTelecontrollo : public QDialog {
public:
    explicit TFinTelecontrollo(bool ultimaFinestra)
        : QDialog(FinestraInPrimoPiano()), m_sessione(SessioneTelecontrollo::Corrente()),
          m_ultimaFinestra(ultimaFinestra)
    {
        setObjectName("FinTelecontrollo");
        setWindowTitle(TraduciDizionario("TELECONTROLLO MACCHINE"));
        m_impostazioni = LeggiImpostazioniTelecontrollo();
        auto* corpo = new QHBoxLayout;
        corpo->addWidget(CreaTelefonino());
        corpo->addLayout(CreaCentro(), 1);
        corpo->addLayout(CreaPannelli());
        corpo->addWidget(CreaSettaggi());
        auto* principale = new QVBoxLayout(this);
        principale->addLayout(corpo, 1);
        principale->addWidget(CreaRegistro());
        m_timer1.setInterval(IntervalloIniziale);
        m_timer1.callOnTimeout(this, [this] { TmrScreenShotTimer(); });
        m_raccolta.setInterval(200);
        m_raccolta.callOnTimeout(this, [this] { RaccogliRegistro(); });
        FormShow();
    }

    ~TFinTelecontrollo() override { AttendiFilo(); }

    void done(int risultato) override
    {
        // "No", the default, leaves the window open with the change, which may still go up. A change outlives the
        // window only while the program runs.
        const char* domanda =
            m_ultimaFinestra ? Frase("Chiudere il telecontrollo? La modifica delle impostazioni della macchina %s non "
                                     "è ancora stata inviata e andrebbe persa.")
                             : Frase("Chiudere il telecontrollo? La modifica delle impostazioni della macchina %s non "
                                     "è ancora stata inviata: lo sarà al prossimo accesso a questa macchina.");
        if (m_sessione.Invio() != StatoInvio::Nessuno && !ConfermaAbbandono(m_sessione, domanda))
            return;
        FormClose();
        QDialog::done(risultato);
    }

private:
    // Building the window.

    QWidget* CreaTelefonino()
    {
        auto* telefonino = new QFrame;
        telefonino->setObjectName("PnlTelefonino");
        telefonino->setFixedWidth(320);
        telefonino->setMinimumHeight(640);
        telefonino->setStyleSheet("#PnlTelefonino { border: 3px solid #3b4654; border-radius: 24px; }");
        auto* pila = new QVBoxLayout(telefonino);
        pila->setContentsMargins(18, 24, 18, 24);

        m_logo = PulsanteFigura("ImgLogoKorvine", {}, "Korvine", {96, 96});
        connect(m_logo, &QToolButton::clicked, this, [this] { ScegliVista(VistaTelecontrollo::VistaInfo); });
        m_utenti = new QComboBox;
        m_utenti->setObjectName("ComboBoxUtenti");
        m_utenti->setEditable(true);
        m_utenti->setInsertPolicy(QComboBox::NoInsert);
        connect(m_utenti, &QComboBox::textActivated, this, [this] { ComboBoxUtentiChange(); });
        m_password = new QLineEdit;
        m_password->setObjectName("EDPassword");
        m_password->setEchoMode(QLineEdit::Password);
        m_mostra = PulsanteFigura("IMGShowPsw", "Mostra il codice", "OcchioAperto", {20, 20});
        m_nascondi = PulsanteFigura("IMGHidePsw", "Nascondi il codice", "OcchioChiuso", {20, 20});
        connect(m_mostra, &QToolButton::clicked, this, [this] { IMGShowPswClick(); });
        connect(m_nascondi, &QToolButton::clicked, this, [this] { IMGHidePswClick(); });
        m_login = new QPushButton(TraduciDizionario("LOGIN"));
        m_login->setObjectName("BtnLogin");
        m_login->setDefault(true);
        connect(m_login, &QPushButton::clicked, this, [this] { BtnLoginClick(); });

        auto* griglia = new QGridLayout;
        griglia->addWidget(Figura("IMGId", "Utente", {24, 24}), 0, 0);
        griglia->addWidget(m_utenti, 0, 1, 1, 2);
        griglia->addWidget(Figura("ImgCodUtente", "Chiave", {24, 24}), 1, 0);
        griglia->addWidget(m_password, 1, 1);
        auto* occhi = new QHBoxLayout;
        occhi->addWidget(m_mostra);
        occhi->addWidget(m_nascondi);
        griglia->addLayout(occhi, 1, 2);
        m_accesso = new QWidget;
        auto* accesso = new QVBoxLayout(m_accesso);
        accesso->addStretch();
        accesso->addWidget(m_logo, 0, Qt::AlignHCenter);
        accesso->addWidget(Etichetta("LBAccesso", "Codice utente e codice di accesso:"));
        accesso->addLayout(griglia);
        accesso->addWidget(m_login);
        accesso->addStretch();
        pila->addWidget(m_accesso);

        m_nomeMacchina = Etichetta("LBNomeMacchina", QString());
        m_nomeMacchina->setAlignment(Qt::AlignCenter);
        m_nomeMacchina->setWordWrap(true); // a long name takes two lines rather than lose its ends
        Grassetto(m_nomeMacchina, 1.3);
        auto* viste = new QHBoxLayout;
        for (const auto& [nome, didascalia, icona, vista] :
             {std::tuple{"IMGInfo", Didascalia("Info"), "TeleInfo", VistaTelecontrollo::VistaInfo},
              {"IMGPos", Didascalia("Posizione"), "TelePosizione", VistaTelecontrollo::VistaPosizione},
              {"IMGSett", Didascalia("Ore"), "TeleOre", VistaTelecontrollo::VistaOre},
              {"IMGHelp", Didascalia("Sensori"), "TeleSensori", VistaTelecontrollo::VistaSensori}}) {
            auto* pulsante = PulsanteFigura(nome, didascalia, icona, {36, 36});
            pulsante->setText(didascalia);
            pulsante->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
            connect(pulsante, &QToolButton::clicked, this, [this, vista] {
                if (vista == VistaTelecontrollo::VistaPosizione)
                    IMGPosClick();
                ScegliVista(vista);
            });
            viste->addWidget(pulsante);
        }
        m_testo = Etichetta("LBText", QString());
        m_testo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        m_testo->setWordWrap(true);
        m_testo->setTextInteractionFlags(Qt::TextSelectableByMouse);
        auto* sonde = new QVBoxLayout;
        sonde->setSpacing(5);
        for (int k = 0; k < 8; ++k) {
            auto* sonda = new QToolButton;
            sonda->setObjectName(QString("IMGSonda%1").arg(k + 1));
            sonda->setFixedSize(20, 20);
            sonda->setToolTip(TraduciDizionario("Temp %1").arg(k + 1));
            sonda->hide();
            connect(sonda, &QToolButton::clicked, this, [this] { ScegliVista(VistaTelecontrollo::VistaSensori); });
            sonde->addWidget(sonda);
            m_sonde[k] = sonda;
        }
        sonde->addStretch();
        auto* dati = new QHBoxLayout;
        dati->addWidget(m_testo, 1);
        dati->addLayout(sonde);
        m_monitor = new QWidget;
        auto* monitor = new QVBoxLayout(m_monitor);
        monitor->setContentsMargins(0, 0, 0, 0);
        monitor->addWidget(m_nomeMacchina);
        monitor->addLayout(viste);
        monitor->addLayout(dati, 1);
        m_monitor->hide();
        pila->addWidget(m_monitor);
        return telefonino;
    }

    QLayout* CreaCentro()
    {
        m_mappa = new QFrame;
        m_mappa->setObjectName("WebBrowserMap");
        m_mappa->setFixedHeight(AltezzaMappa);
        m_mappa->setFrameShape(QFrame::StyledPanel);
        new QVBoxLayout(m_mappa);
        m_mappa->layout()->setContentsMargins(0, 0, 0, 0);
        m_immagine = new QLabel;
        m_immagine->setObjectName("Image1");
        m_immagine->setAlignment(Qt::AlignCenter);
        m_immagine->setMinimumSize(320, 240);
        m_immagine->setPixmap(Icona("Telecamera").pixmap(128, 128));
        auto* centro = new QVBoxLayout;
        centro->addWidget(m_mappa);
        centro->addWidget(m_immagine, 1);
        return centro;
    }

    PannelloCliccabile* Pannello(const QString& nome, const Didascalia& titolo)
    {
        // A click on the background or the caption shows or hides the machine switch, which is otherwise hidden.
        auto* pannello = new PannelloCliccabile(nome, [this] { IMGSettAttivaMacchinaClick(); });
        auto* pila = new QVBoxLayout(pannello);
        auto* didascalia = Etichetta(nome + "Titolo", titolo);
        didascalia->setWordWrap(true);
        pila->addWidget(didascalia);
        pannello->hide();
        return pannello;
    }

    QWidget* PannelloOre(const QString& nome, const Didascalia& titolo, const QString& campo, const QString& conferma,
                         Impostazione quale, QLineEdit*& edit)
    {
        auto* pannello = Pannello(nome, titolo);
        edit = new QLineEdit;
        edit->setObjectName(campo);
        edit->setMaxLength(6);
        auto* ok = PulsanteFigura(conferma, "Conferma", "Conferma", {32, 32});
        auto* riga = new QHBoxLayout;
        riga->addWidget(edit);
        riga->addWidget(Etichetta(campo + "Unita", "H"));
        riga->addWidget(ok);
        static_cast<QVBoxLayout*>(pannello->layout())->addLayout(riga);
        connect(ok, &QToolButton::clicked, this, [this, quale, edit, pannello, nomeCampo = QString(titolo)] {
            ConfermaOre(quale, nomeCampo, *edit, *pannello);
        });
        connect(edit, &QLineEdit::returnPressed, ok, &QToolButton::click);
        return pannello;
    }

    QLayout* CreaPannelli()
    {
        m_attiva = Pannello("PanelAttivaMacchina", "MACCHINA ATTIVA");
        m_spunta = PulsanteFigura("ImageMacchinaAttiva", "MACCHINA ATTIVA", "SpuntaNo", {50, 40});
        connect(m_spunta, &QToolButton::clicked, this, [this] { ImageMacchinaAttivaClick(); });
        m_attiva->layout()->addWidget(m_spunta);
        m_olio = PannelloOre("PanelOreSostOlio", "Periodo sostituzione olio", "EditSostOlio", "ImageOlioOk",
                             Impostazione::OreSostOlio, m_editOlio);
        m_filtro = PannelloOre("PanelOreSostFiltro", "Periodo sostituzione filtro olio", "EditSostFiltro",
                               "ImageFiltroOk", Impostazione::OreSostFiltro, m_editFiltro);
        m_cartografia = Pannello("PanelCartografia", "Liste delle macchine");
        for (const auto& [nome, didascalia, file] :
             {std::tuple{"ButtonAziende", Didascalia("AZIENDE"), "COMPANIES.INF"},
              {"ButtonCommesse", Didascalia("COMMESSE"), "FIELDS.INF"},
              {"ButtonLavorazioni", Didascalia("LAVORAZIONI"), "WORKS.INF"},
              {"ButtonMateriali", Didascalia("MATERIALI"), "MATERIALS.INF"},
              {"ButtonMacchine", Didascalia("MACCHINE"), "MACHINE.INF"},
              {"ButtonStrumenti", Didascalia("STRUMENTI"), "TOOLS.INF"}}) {
            auto* pulsante = new QPushButton(didascalia);
            pulsante->setObjectName(nome);
            connect(pulsante, &QPushButton::clicked, this, [file] { AggiornaListaServer(file); });
            m_cartografia->layout()->addWidget(pulsante);
        }
        auto* colonna = new QVBoxLayout;
        for (QWidget* pannello : {m_attiva, m_olio, m_filtro, m_cartografia}) {
            pannello->setFixedWidth(200);
            colonna->addWidget(pannello);
        }
        colonna->addStretch();
        return colonna;
    }

    QWidget* CreaSettaggi()
    {
        m_settaggi = new QFrame;
        m_settaggi->setObjectName("PanelSettaggi");
        auto* colonna = new QVBoxLayout(m_settaggi);
        const auto aggiungi = [&](const char* nome, const Didascalia& didascalia, const char* icona, auto azione) {
            auto* pulsante = PulsanteFigura(nome, didascalia, icona);
            pulsante->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            connect(pulsante, &QToolButton::clicked, this, azione);
            colonna->addWidget(pulsante);
            return pulsante;
        };
        aggiungi("IMGSettOre", "Report ore", "TeleReportOre", [this] { IMGSettOreClick(); });
        aggiungi("IMGSettComm", "Liste", "TeleListe", [this] { IMGSettCommClick(); });
        m_icoAttiva = aggiungi("IMGSettAttivaMacchina", "Macchina attiva", "MacchinaSpenta",
                               [this] { IMGSettAttivaMacchinaClick(); });
        aggiungi("IMGSettLog", "Registro", "TeleRegistro", [this] { IMGSettLogClick(); });
        aggiungi("IMGSettOlio", "Olio", "TeleOlio", [this] { IMGSettOlioClick(); });
        aggiungi("IMGSettFiltro", "Filtro olio", "TeleFiltro", [this] { IMGSettFiltroClick(); });
        aggiungi("IMGSettResetAllarmi", "Allarmi", "TeleAllarmi", [this] { IMGSettResetAllarmiClick(); });
        colonna->addStretch();
        // This product has no activation icon in the column: the panels' backgrounds lead to the switch.
        m_icoAttiva->hide();
        m_settaggi->setEnabled(false);
        return m_settaggi;
    }

    QWidget* CreaRegistro()
    {
        auto* striscia = new QFrame;
        striscia->setObjectName("PanelLog");
        auto* riga = new QHBoxLayout(striscia);
        riga->setContentsMargins(0, 0, 0, 0);
        m_registro = new QLineEdit;
        m_registro->setObjectName("EditLog");
        m_registro->setReadOnly(true);
        riga->addWidget(m_registro);
        return striscia;
    }

    // Events.

    void FormShow()
    {
        m_sessione.Apri();
        m_elenco = ElencoCredenziali::Carica(Programma.CartellaProgramma + "credenziali.txt");
        // Said once a run: the window opens again and again on the same file.
        static bool avvisato = false;
        if (!m_elenco.Avviso().isEmpty() && !std::exchange(avvisato, true))
            MostraMessaggio(m_elenco.Avviso(), Pulsanti::Ok, IconaMessaggio::Avviso);
        m_utenti->addItems(m_elenco.Utenti());
        m_utenti->setCurrentIndex(-1);
        m_nascondi->hide();
        MostraImpostazioni();
    }

    void ComboBoxUtentiChange()
    {
        if (m_elenco.Utenti().contains(m_utenti->currentText()))
            m_password->setText(m_elenco.CodiceAccesso(m_utenti->currentText()));
    }

    void IMGShowPswClick() { MostraCodice(true); }
    void IMGHidePswClick() { MostraCodice(false); }

    void MostraCodice(bool inChiaro)
    {
        m_password->setEchoMode(inChiaro ? QLineEdit::Normal : QLineEdit::Password);
        m_mostra->setVisible(!inChiaro);
        m_nascondi->setVisible(inChiaro);
    }

    void BtnLoginClick()
    {
        const QString utente = m_utenti->currentText().trimmed();
        const QString codice = m_password->text().trimmed();
        std::optional<EsitoAccesso> collegato;
        if (!utente.isEmpty() || !codice.isEmpty()) {
            Risultato<EsitoAccesso> accesso = Errore("Operazione annullata");
            {
                const AttesaAnnullabile attesa(TraduciStringa("Collegamento al server in corso..."), ScadenzaAccesso);
                accesso = m_sessione.Collega(m_impostazioni, utente, codice, attesa.Arresto());
                if (!accesso && attesa.Fermata())
                    accesso = Errore(attesa.Motivo());
            }
            if (!accesso) {
                MostraErrore(accesso.Motivo());
                return;
            }
            // Asked once the wait window has gone; "No", the default, keeps the change for its own machine.
            if (m_sessione.PerderebbeModifica(*accesso) &&
                !ConfermaAbbandono(
                    m_sessione,
                    Frase("Accedere a un'altra macchina? La modifica delle impostazioni della macchina %s non è ancora "
                          "stata inviata e andrebbe persa.")))
                return;
            collegato = *accesso;
        }
        m_sessione.Adotta(m_impostazioni, utente, collegato);
        if (!utente.isEmpty() || !codice.isEmpty()) {
            m_utenti->setCurrentText(m_sessione.UtenteTelecontrollo);
            setStyleSheet("QDialog#FinTelecontrollo { background: white; }");
            RiuscitoOAvvisa(m_elenco.Ricorda(m_sessione.UtenteTelecontrollo, codice));
            if (!m_sessione.UtenteMacchina.isEmpty())
                if (const Risultato<QImage> foto =
                        LeggiImmagine(Programma.CartellaSupport + "Macchine/" + m_sessione.UtenteMacchina + ".jpg", 0,
                                      MassimoByteImmagineServer))
                    MostraFoto(*foto);
        }
        m_accesso->hide();
        m_monitor->show();
        m_settaggi->setEnabled(true);
        m_timer1.start();
        TmrScreenShotTimer();
        m_filo = std::make_unique<CThrServer>(m_sessione.Parametri(m_impostazioni), m_sessione.Stato);
        m_raccolta.start();
    }

    void ScegliVista(VistaTelecontrollo vista)
    {
        m_sessione.Vista = vista;
        TmrScreenShotTimer();
    }

    void IMGPosClick()
    {
        // The position shows here in any case; the maker's map of it only where that program is installed.
        if (const Processo mappa = ProgrammaDelProduttore("Hobrisk");
            LatitudineMacchina != 0 && LongitudineMacchina != 0 && EsisteFile(mappa.Programma))
            AvviaProgrammaDelProduttore("Hobrisk", mappa);
    }

    /// Starts the hours report, or stops the one that it started: never another process that runs or names that file.
    void IMGSettOreClick()
    {
        if (!m_sessione.RapportoOre.Termina(std::chrono::milliseconds(500)))
            m_sessione.RapportoOre = AvviaProgrammaDelProduttore("Calvisk", ProgrammaDelProduttore("Calvisk"));
    }

    void IMGSettLogClick()
    {
        AvviaProgrammaDelProduttore("Yarrowin", ProgrammaDelProduttore("Yarrowin", {m_sessione.UtenteTelecontrollo}));
    }

    void Alterna(QWidget& pannello)
    {
        pannello.setVisible(!pannello.isVisible());
        MostraImpostazioni();
    }

    void IMGSettCommClick() { Alterna(*m_cartografia); }
    void IMGSettOlioClick() { Alterna(*m_olio); }
    void IMGSettFiltroClick() { Alterna(*m_filtro); }
    void IMGSettAttivaMacchinaClick() { Alterna(*m_attiva); }

    void ImageMacchinaAttivaClick()
    {
        // A switch whose state has not been read yet is not turned: the user would turn it blind.
        if (const std::optional<int> attiva = m_sessione.Valore(Impostazione::MacchinaAttiva))
            m_sessione.Cambia(Impostazione::MacchinaAttiva, 1 - *attiva);
        MostraImpostazioni();
    }

    /// A change that cannot go up at once is said so, where it waits.
    void AvvisaSeInAttesa()
    {
        if (const QString attesa = m_sessione.TestoInvio(); !attesa.isEmpty())
            MostraMessaggio(attesa);
    }

    void ConfermaOre(Impostazione quale, const QString& nomeCampo, const QLineEdit& edit, QWidget& pannello)
    {
        const std::optional<int> ore = LeggiIntero(edit.text());
        if (!ore) {
            MostraErrore(TraduciFormato("'%s' non è un numero intero valido", edit.text()));
            return;
        }
        // A slip that the machine would take as a period, and nothing has gone up.
        if (*ore < 0) {
            MostraErrore(TraduciFormato("%s: un periodo di %s ore non è ammesso, le ore non possono essere negative",
                                        nomeCampo, edit.text()));
            return;
        }
        m_sessione.Cambia(quale, *ore);
        pannello.hide();
        AvvisaSeInAttesa();
    }

    void IMGSettResetAllarmiClick()
    {
        const QString soglie = m_sessione.FileLocale(FileMacchina::FunzioneF);
        if (!EsisteFile(soglie))
            MostraMessaggio(TraduciStringa("Le soglie di allarme si impostano sul file di impostazioni della macchina, "
                                           "che non è ancora arrivato"));
        else if (ModificaFileAllarmi(soglie)) {
            m_sessione.InviaSoglie();
            AvvisaSeInAttesa();
        }
        if (MostraMessaggioDomanda(TraduciStringa("Cancellare le segnalazioni di allarme cambio olio e filtro?")) ==
            Risposta::No)
            return;
        m_sessione.Cambia(Impostazione::ResetAllarmi, 1);
        MostraMessaggio(TraduciStringa("Segnalazioni di allarme cambio olio e filtro resettate"));
        AvvisaSeInAttesa();
    }

    // The refresh.

    void TmrScreenShotTimer()
    {
        const Aggiornamento aggiornamento = m_sessione.Aggiorna();
        if (aggiornamento.Info) {
            if (!aggiornamento.Info->NomeMacchina.isEmpty()) {
                setWindowTitle(aggiornamento.Info->NomeMacchina);
                m_nomeMacchina->setText(aggiornamento.Info->NomeMacchina);
            }
            const int periodo = aggiornamento.Info->Periodo;
            if (periodo > 0 && periodo != m_timer1.interval())
                m_timer1.setInterval(periodo);
        }
        if (aggiornamento.Immagine) {
            if (aggiornamento.Immagine->isNull())
                m_immagine->hide();
            else
                MostraFoto(*aggiornamento.Immagine);
        }
        // Once, not at every refresh: the server may send the same picture for long. Noted before the message box,
        // whose loop lets the next refreshes run.
        if (aggiornamento.Immagine && aggiornamento.ImmagineRifiutata != m_immagineRifiutata) {
            m_immagineRifiutata = aggiornamento.ImmagineRifiutata;
            if (!m_immagineRifiutata.isEmpty())
                MostraErrore(m_immagineRifiutata);
        }
        AggFin(aggiornamento.Dati);
        MostraImpostazioni();
        m_aggiornamentoCompleto = aggiornamento.Completo;
    }

    void AggFin(const DatiVista& dati)
    {
        for (QToolButton* sonda : m_sonde)
            sonda->hide();
        if (dati.Latitudine && dati.Longitudine) {
            LatitudineMacchina = *dati.Latitudine;
            LongitudineMacchina = *dati.Longitudine;
            if (LatitudineMacchina != 0 && LongitudineMacchina != 0)
                ApriMappa();
        }
        if (!dati.Righe.isEmpty())
            m_testo->setText(dati.Righe.join(u'\n'));
        for (int k = 0; k < 8; ++k)
            if (dati.Sonde[k]) {
                QPixmap colore(m_sonde[k]->size());
                colore.fill(*dati.Sonde[k]);
                m_sonde[k]->setIcon(colore);
                m_sonde[k]->setIconSize(m_sonde[k]->size());
                m_sonde[k]->show();
            }
    }

    void ApriMappa()
    {
        if (m_impostazioni.IndirizzoMappa.isEmpty())
            return;
        if (!m_vistaWeb) {
            m_vistaWeb = CreaVistaWeb(ModuloVistaWeb(Programma.CartellaProgramma), m_mappa);
            if (!m_vistaWeb) {
                m_impostazioni.IndirizzoMappa.clear(); // no module: the map stays empty
                return;
            }
            m_mappa->layout()->addWidget(m_vistaWeb);
        }
        ApriPaginaWeb(*m_vistaWeb, IndirizzoPaginaMappa(m_impostazioni.IndirizzoMappa, m_mappa->size(),
                                                        LatitudineMacchina, LongitudineMacchina));
    }

    void MostraFoto(const QImage& foto)
    {
        m_immagine->setPixmap(
            QPixmap::fromImage(foto.scaled(m_immagine->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        m_immagine->show();
    }

    /// The switch's pictures and the periods follow the settings; an edit being typed in is left alone. A setting
    /// not read yet shows as an empty period and a switch that cannot be turned, never as a made-up 0.
    void MostraImpostazioni()
    {
        const std::optional<int> attiva = m_sessione.Valore(Impostazione::MacchinaAttiva);
        m_spunta->setIcon(Icona(attiva.value_or(0) ? "SpuntaSi" : "SpuntaNo"));
        m_spunta->setEnabled(attiva.has_value());
        m_icoAttiva->setIcon(Icona(attiva.value_or(0) ? "MacchinaAttiva" : "MacchinaSpenta"));
        for (const auto& [edit, quale] :
             {std::pair{m_editOlio, Impostazione::OreSostOlio}, {m_editFiltro, Impostazione::OreSostFiltro}})
            if (!edit->hasFocus() || !edit->isVisible()) {
                const std::optional<int> ore = m_sessione.Valore(quale);
                edit->setText(ore ? QString::number(*ore) : QString());
            }
    }

    void RaccogliRegistro()
    {
        // The settings that a fetch brought are taken in at once: a change that waits for them goes up with them.
        if (m_sessione.LeggiImpostazioniArrivate())
            MostraImpostazioni();
        const auto [cicli, registro] = m_sessione.Stato.Usa([](const StatoScarico& s) {
            return std::pair{s.Cicli, s.Registro};
        });
        const QString attesa = m_sessione.TestoInvio();
        if (cicli != m_cicliMostrati || attesa != m_attesaMostrata) {
            const bool nuovoCiclo = cicli != m_cicliMostrati;
            m_cicliMostrati = cicli;
            m_attesaMostrata = attesa;
            m_registro->setText(attesa.isEmpty() ? registro : registro + QStringLiteral("  ") + attesa);
            // A refresh that found the files missing or being replaced shows them as soon as a download ends,
            // rather than a whole period later.
            if (nuovoCiclo && !m_aggiornamentoCompleto)
                TmrScreenShotTimer();
        }
    }

    void FormClose()
    {
        m_timer1.stop();
        AttendiFilo();
    }

    /// The window keeps painting while the thread finishes its cycle.
    void AttendiFilo()
    {
        // Taken from the window first, so that a second close that comes during the wait finds no thread.
        const std::unique_ptr<CThrServer> filo = std::move(m_filo);
        if (!filo)
            return;
        filo->Ferma();
        QEventLoop attesa;
        QTimer controllo;
        controllo.callOnTimeout(&attesa, [&] {
            if (filo->Finito())
                attesa.quit();
        });
        controllo.start(20);
        if (!filo->Finito())
            attesa.exec(QEventLoop::ExcludeUserInputEvents);
        m_raccolta.stop();
    }

    SessioneTelecontrollo& m_sessione;
    const bool m_ultimaFinestra;
    ImpostazioniTelecontrollo m_impostazioni;
    ElencoCredenziali m_elenco;
    std::unique_ptr<CThrServer> m_filo;
    QTimer m_timer1;
    QTimer m_raccolta;
    int m_cicliMostrati = 0;
    bool m_aggiornamentoCompleto = false;
    QString m_attesaMostrata;
    double LatitudineMacchina = 0; ///< degrees
    double LongitudineMacchina = 0;

    QWidget* m_accesso = nullptr;
    QWidget* m_monitor = nullptr;
    QToolButton* m_logo = nullptr;
    QComboBox* m_utenti = nullptr;
    QLineEdit* m_password = nullptr;
    QToolButton* m_mostra = nullptr;
    QToolButton* m_nascondi = nullptr;
    QPushButton* m_login = nullptr;
    QLabel* m_nomeMacchina = nullptr;
    QLabel* m_testo = nullptr;
    std::array<QToolButton*, 8> m_sonde{};
    QFrame* m_mappa = nullptr;
    QWidget* m_vistaWeb = nullptr;
    QLabel* m_immagine = nullptr;
    QString m_immagineRifiutata;
    QFrame* m_settaggi = nullptr;
    QToolButton* m_icoAttiva = nullptr;
    QWidget* m_attiva = nullptr;
    QToolButton* m_spunta = nullptr;
    QWidget* m_olio = nullptr;
    QWidget* m_filtro = nullptr;
    QWidget* m_cartografia = nullptr;
    QLineEdit* m_editOlio = nullptr;
    QLineEdit* m_editFiltro = nullptr;
    QLineEdit* m_registro = nullptr;
};

} // namespace

void MostraTelecontrollo(bool ultimaFinestra)
{
    TFinTelecontrollo finestra(ultimaFinestra);
    EseguiModale(finestra);
}

bool ConfermaUscitaTelecontrollo()
{
    SessioneTelecontrollo& sessione = SessioneTelecontrollo::Corrente();
    return sessione.Invio() == StatoInvio::Nessuno ||
           ConfermaAbbandono(sessione, Frase("Uscire dal programma? La modifica delle impostazioni della macchina %s "
                                             "non è ancora stata inviata e andrebbe persa."));
}

} // namespace korvine
