/*
 * Lets the user choose the watched folder and switch the import from it on or off. The settings
 * are read from the program's ini into local variables, which the dialog works on, and are written
 * back in one group only when it is confirmed. The list of the folder's files is filled on opening
 * and again after a new choice.
 */
#include "farm/jobs/imports/ui/FinImportDirettoCartella.h"

#include "cad/core/LimitiImpostazioni.h"
#include "cad/core/Programma.h"
#include "cad/widgets/Dialogo.h"
#include "cad/widgets/Tema.h"
#include "farm/jobs/CartelleLavoro.h"
#include "farm/jobs/Tabelle.h"
#include "farm/jobs/imports/ImportaGuida.h"
#include "platform/Percorsi.h"

#include <QDir>
#include <QLayout>
#include <QListWidget>

namespace korvine {
namespace {

/// Job files are green, and all else red. A name that would not show as it is shows its codes, and no job can take it.
void ElencoFileCorretti(QListWidget& elenco, const QString& cartella)
{
    elenco.clear();
    // Without a folder the list stays blank, since the pattern below would have no folder in front
    // of it.
    if (cartella.isEmpty())
        return;
    for (const VoceCartella& voce : ElencaFile(BarraFinale(cartella) + "*.*", "T")) {
        const QString nome = NomeDelFile(voce.Percorso);
        if (nome == u"." || nome == u"..")
            continue;
        const bool lavoro = HaEstensione(nome, ".DVW") && NomeFileSicuro(nome);
        // Built with the list as its parent, the row adds itself to it and is deleted by it.
        auto* riga = new QListWidgetItem(Icona(lavoro ? "Conferma" : "Avviso"), TestoVisibile(nome), &elenco);
        riga->setForeground(lavoro ? Qt::darkGreen : Qt::red);
    }
}

} // namespace

void MostraImportDirettoCartella()
{
    FileIni ini = IniProgramma();
    QString cartella = ini.LeggiTesto(SezioneImportCartella, "Percorso");
    int stato = LeggiNelIntervallo(ini, SezioneImportCartella, "Status", 0, Limiti::Scelta);

    Dialogo f("FinImportDirettoCartella", "Import diretto da cartella");
    auto* contenuto = new QListWidget;
    const auto sfoglia = [&] {
        // The assignment inside the call keeps the choice for the path field and for saving;
        // `cleanPath` turns "C:/a/../b" into "C:/b".
        if (const std::optional<QString> scelta = SelezionaCartella(cartella, TraduciPerModulo("Seleziona directory")))
            ElencoFileCorretti(*contenuto, cartella = QDir::cleanPath(*scelta));
    };
    ElencoFileCorretti(*contenuto, cartella);
    const Elemento percorso =
        f.InLinea({f.CampoTesto("EdPercorso", "Percorso cartella dei lavori:", cartella).SolaLettura().Larghezza(40),
                   f.Pulsante("BtSfoglia", "Sfoglia...", sfoglia, "Cartella")});
    // `stato` is the index of the option, 0 for Disattiva and 1 for Attiva; the folder panel shows
    // at 1.
    f.Componi(
        {f.GruppoOpzioni("RgAttiva", "Importa lavori da cartella", stato, {"Disattiva", "Attiva"}, 2),
         f.Riquadro("PnlImportDirettoCartella", "Cartella",
                    {percorso, f.Controllo("LstContenuto", "File contenuti nella cartella:", contenuto).Altezza(10)})
             .VisibileSe([&] { return stato == 1; })},
        {f.PulsanteOk("BtOK"), f.PulsanteAnnulla("BtAnnulla")});
    // The window keeps to its layout's size hint, so it follows the panel as that appears or goes.
    f.layout()->setSizeConstraint(QLayout::SetFixedSize);
    if (f.Esegui())
        RiuscitoOAvvisa(ini.Raggruppa([&] {
            ini.ScriviTesto(SezioneImportCartella, "Percorso", cartella);
            ini.ScriviIntero(SezioneImportCartella, "Status", stato);
        }));
}

} // namespace korvine
