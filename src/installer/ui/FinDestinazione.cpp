/*
 * Lets the user choose a new installation or an update and the folders for it, then hands the
 * result to the installation page. The radio buttons, the list of installed programs and the
 * browse buttons all end in Proponi, which keeps m_destinazione and the two read-only fields in
 * step. The list and the radio buttons exist only when an installation was found.
 */
#include "installer/ui/FinDestinazione.h"

#include "installer/ui/FinInstallazione.h"

#include <QFileDialog>
#include <QRadioButton>
#include <QTreeWidget>

namespace korvine::kitbara {

TFinDestinazione::TFinDestinazione(const Supporto& supporto, QWidget* precedente)
    : Pagina("FinDestinazione", supporto, precedente)
{
    m_titolo->setText(Traduci("StrInstallationDirectory"));
    if (!m_installati.empty())
        OffriInstallazioni();
    // Choosing a program folder proposes a whole destination, so it also replaces a data folder
    // that was chosen before.
    m_programma =
        CampoCartella("DirProg", "Btn_SfogliaDirProg", Traduci("StrProgramInstallationPath"),
                      [this](const QString& cartella) { Proponi(DestinazioneIn(cartella, m_supporto.Origine())); });
    m_dati = CampoCartella("DirDati", "Btn_SfogliaDirData", Traduci("StrInstallationPathOfProgramDataArchive"),
                           [this](const QString& cartella) {
                               Proponi({m_destinazione.PercorsoProgramma, cartella, m_destinazione.ModoAggiorna});
                           });
    m_corpo->addStretch();

    m_pulsanti->addStretch();
    AggiungiPulsante(m_pulsanti, "Btn_Indietro", Traduci("StrBack"), [this] { reject(); });
    AggiungiPulsante(m_pulsanti, "Btn_Avanti", Traduci("StrNext"), [this] {
        Prosegui(TFinInstallazione(m_supporto, m_destinazione, this));
    })->setDefault(true);

    // Comes after both fields and their buttons are made, since Proponi writes to the fields and
    // uses the last button.
    Proponi(DestinazioneNuova(m_installati));
    // A real click is needed, because setChecked would not emit the signal that makes the
    // proposal. One installation found suggests an update; with several, a new installation is the
    // start and the user picks a row.
    if (!m_installati.empty())
        findChild<QRadioButton*>(m_installati.size() == 1 ? "RB_Aggiorna" : "RB_Nuova")->click();
}

void TFinDestinazione::OffriInstallazioni()
{
    QLabel* descrizione = Aggiungi(m_corpo, "LB_Descr", new QLabel(Traduci("StrSelectCorrespondingTableRow") + '.'));
    QTreeWidget* elenco = Aggiungi(m_corpo, "LV_ElencoProgrammi", new QTreeWidget);
    elenco->setColumnCount(3);
    elenco->setColumnWidth(0, 200);
    elenco->setColumnWidth(1, 160);
    elenco->setHeaderHidden(true);
    elenco->setRootIsDecorated(false);
    // The rows keep the order of m_installati, so that a row number is also an index into it.
    for (const ProgrammaInstallato& installato : m_installati)
        new QTreeWidgetItem(elenco,
                            {m_supporto.NomeEdizione(installato.Edizione), installato.Versione, installato.Cartella});
    descrizione->setHidden(m_installati.size() == 1);
    elenco->setHidden(m_installati.size() == 1);

    Aggiungi(m_corpo, "LB_Operazione", new QLabel(Traduci("StrOperationToExecute")));
    QRadioButton* nuova = Aggiungi(m_corpo, "RB_Nuova", new QRadioButton(Traduci("StrNewInstallation") + '.'));
    QRadioButton* aggiorna =
        Aggiungi(m_corpo, "RB_Aggiorna", new QRadioButton(Traduci("StrUpdateSelectedVersion") + '.'));
    m_corpo->addSpacing(12);

    const auto scegli = [=, this] {
        // With no row selected the index is -1, which becomes the first installation. This also
        // serves the hidden list, where a single installation cannot be picked.
        const int riga = elenco->indexOfTopLevelItem(elenco->selectedItems().value(0));
        Proponi(aggiorna->isChecked() ? DestinazioneIn(m_installati[std::max(riga, 0)].Cartella)
                                      : DestinazioneNuova(m_installati));
        // The front button is the one for the program folder, which an update takes from the
        // chosen installation.
        m_sfoglia.front()->setEnabled(!aggiorna->isChecked());
    };
    connect(nuova, &QRadioButton::clicked, this, scegli);
    connect(aggiorna, &QRadioButton::clicked, this, scegli);
    // Selecting a row switches to the update. The click is emitted even if that button is checked
    // already, so going from one row to another renews the proposal.
    connect(elenco, &QTreeWidget::itemSelectionChanged, aggiorna, &QRadioButton::click);
}

QLineEdit* TFinDestinazione::CampoCartella(const QString& nome, const QString& nomePulsante, const QString& didascalia,
                                           std::function<void(const QString&)> scelta)
{
    Aggiungi(m_corpo, "LB_" + nome, new QLabel(didascalia));
    QBoxLayout* riga = NuovaRiga();
    QLineEdit* campo = Aggiungi(riga, "TE_" + nome, new QLineEdit);
    campo->setReadOnly(true);
    m_sfoglia.push_back(AggiungiPulsante(riga, nomePulsante, Traduci("StrBrowse"), [=, this] {
        // A cancelled dialog gives an empty path and leaves the proposal as it was.
        if (const QString cartella = QFileDialog::getExistingDirectory(this, didascalia, QDir::homePath());
            !cartella.isEmpty())
            scelta(cartella);
    }));
    return campo;
}

void TFinDestinazione::Proponi(const Destinazione& destinazione)
{
    m_destinazione = destinazione;
    m_programma->setText(destinazione.PercorsoProgramma);
    m_dati->setText(destinazione.PercorsoDati);
    // An update keeps the jobs where the installation has them, as its settings say.
    m_sfoglia.back()->setEnabled(!destinazione.ModoAggiorna);
}

} // namespace korvine::kitbara
