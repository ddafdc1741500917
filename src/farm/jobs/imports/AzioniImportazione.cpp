/*
 * Ties the job manager's import and mail buttons, by name, to the functions that do their work.
 * Imports that report success as a bool go through a wrapper, which then leaves in
 * `CodiceRisultatoLavori` what is to follow. The other actions are registered bare, so that code
 * stays untouched here.
 */
#include "farm/jobs/imports/AzioniImportazione.h"

#include "cad/core/Assistenza.h"
#include "cad/core/Azioni.h"
#include "cad/core/Programma.h"
#include "farm/jobs/Lavoro.h"
#include "farm/jobs/Tabelle.h"
#include "farm/jobs/imports/ImportaGuida.h"
#include "farm/jobs/imports/ImportaVgp.h"
#include "farm/jobs/imports/ServerGuida.h"
#include "farm/jobs/imports/ui/FinImportDirettoCartella.h"
#include "farm/jobs/ui/FinImpostaLavoro.h"
#include "platform/Percorsi.h"
#include "platform/Posta.h"

namespace korvine {
namespace {

void InviaLavoroAssistenza()
{
    using enum FileDi;
    QStringList allegati;
    // Only files that exist are attached: a job with points and info but no triangles, lines or
    // contours gives two attachments, in this order.
    for (const FileDi tipo : {Punti, Contorni, Linee, Triangoli, Info})
        if (EsisteFile(FileLavoro(tipo)))
            allegati << FileLavoro(tipo);
    const QString testo = Format(
        "%s\n  %s\n\n\n\n%s\n  ___________________\n\n", TraduciStringa("Spett.le Assistenza Tecnica B.R.N. Brennor,"),
        TraduciFormato("invio files di %s relativi al lavoro %s.", Programma.TitoloProgramma, Lavoro.LavoroCorrente),
        TraduciStringa("Distinti Saluti"));
    RiuscitoOAvvisa(InviaPostaOutlook({.Indirizzo = IndirizzoAssistenza(),
                                       .Oggetto = TraduciStringa("Richiesta assistenza tecnica"),
                                       .Testo = testo,
                                       .Allegati = allegati,
                                       .CartellaCopie = Programma.CartellaTmp}));
}

/// An import that makes a job closes the manager, and has the job drawn.
void RegistraImportazione(const QString& pulsante, std::function<bool()> importa, SeguitoLavori seguito)
{
    // The callable is moved into the closure because the registered action outlives this call.
    RegistraAzione(pulsante, [importa = std::move(importa), seguito] {
        // False covers a cancelled choice as well as a failure, as in `ChiediImportaGuida`; the
        // result code then keeps its value.
        if (importa())
            CodiceRisultatoLavori = seguito;
    });
}

} // namespace

void RegistraAzioniImportazione()
{
    using enum SeguitoLavori;
    // Binding the mode leaves a callable without arguments, as `std::function<bool()>` requires.
    RegistraImportazione("ButtonImportaKorvineCE", std::bind_front(ChiediImportaVGP, ModoVgp::Area), Cartografia);
    RegistraImportazione("BtnmportVGPLatLong", std::bind_front(ChiediImportaVGP, ModoVgp::LatLong), Cartografia);
    RegistraImportazione("ButtonImportaStrade", std::bind_front(ChiediImportaVGP, ModoVgp::Strada), Planimetria);
    RegistraImportazione("BitBtnImportDraveltXp", ChiediImportaGuida, Planimetria);
    RegistraAzione("BitBtnImportDraveltServer", ImportaLavoriDaServer);
    RegistraAzione("BitBtnActiveDraveltBackup", RecuperaLavoriDaBackup);
    RegistraAzione("BitBtnImportAutomatico", MostraImportDirettoCartella);
    RegistraAzione("BitBtnUploadDXFServer", CaricaDisegnoSulServer);
    RegistraAzione("MailButton", InviaLavoroAssistenza);
    // Needs no wrapper: it may import several jobs or none, and calls `ApriLavoro` itself if any
    // came in.
    RegistraAzione(AzioneImportazioniAutomatiche, EseguiImportazioniAutomatiche);
}

} // namespace korvine
