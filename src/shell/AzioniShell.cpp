/*
 * Ties action names and commands to the functions that carry them out. RegistraAzioniShell is the
 * entry point; it passes the file-local functions to the registries as callbacks, which read
 * Database, Impostazioni, Programma and Comandi when they run, not when they are registered. A
 * file dialog closed without a choice ends its action quietly, while a failed export, guide or
 * mail ends in MostraErrore.
 */
#include "shell/AzioniShell.h"

#include "cad/core/Annulla.h"
#include "cad/core/Assistenza.h"
#include "cad/core/Azioni.h"
#include "cad/core/Comandi.h"
#include "cad/core/Database.h"
#include "cad/core/Impostazioni.h"
#include "cad/core/Messaggi.h"
#include "cad/core/OperazioniEntita.h"
#include "cad/core/Passi.h"
#include "cad/core/Programma.h"
#include "cad/core/Traduzioni.h"
#include "cad/core/Vista.h"
#include "cad/drawingfiles/Apertura.h"
#include "cad/entities/Estensioni.h"
#include "cad/widgets/FinColore.h"
#include "platform/Documenti.h"
#include "platform/FileImmagine.h"
#include "platform/Posta.h"
#include "platform/TelaImmagine.h"
#include "shell/AccessoRivenditore.h"
#include "shell/FinSetCaratteri.h"
#include "shell/about/FinPresentazione.h"
#include "shell/about/InfoSistema.h"
#include "shell/preferences/FinPreferenze.h"

#include <QWidget>

namespace korvine {

namespace {

void Rigenera()
{
    CalcolaEstensioneVisibile();
    // A half-drawn area must stay at the end of the list, where its next sides go.
    if (!ComandoInCorso(Comando::Area) && !ComandoInCorso(Comando::Faccia3D))
        OrdinaAree();
    // Comes after the sorting, so that the redraw works on the list in its final order.
    RigeneraDisegno();
}

void CerchiInPunti()
{
    AnnullaComandoCorrente();
    const auto cerchio = [](const InfoEntita& record) {
        return record.Testa() && record.TipoEntita == Genere::Cerchio;
    };
    // Leaves before anything is recorded: with no circle there is no empty undo step and the
    // drawing is not marked as modified.
    if (std::ranges::none_of(Database.ListaEntita, cerchio))
        return;
    // Recorded before the point style changes, so that undo brings back the circles and the style.
    const Timbro timbro = NuovaOperazione(Comando::ConvertiCerchi);
    // The same stamp goes to the undo record and to the conversion below, which ties both to one
    // operation.
    RegistraOperazioneAnnulla(timbro);
    // Only styles 0 and 1 give way to 3; a drawing that uses style 2 keeps it.
    if (Impostazioni.TipoPunto == 0 || Impostazioni.TipoPunto == 1)
        Impostazioni.TipoPunto = 3; // a style that shows
    ConvertiCerchiInPunti(timbro);
    Database.DisegnoModificato = true;
    RigeneraDisegno();
}

void EsportaVista()
{
    const auto percorso = ScegliFile({.Modo = RichiestaFile::Scopo::Salva,
                                      .Titolo = TraduciDizionario("Esporta"),
                                      .Filtro = TraduciDizionario("Bitmap|*.bmp|Tutti i files|*.*"),
                                      .Estensione = "bmp"});
    if (!percorso)
        return;
    // The cast to a reference throws std::bad_cast for another kind of canvas, so exporting relies
    // on the view drawing into a TelaImmagine. The image is written as the canvas holds it, with
    // no redraw first.
    const QImage& immagine = dynamic_cast<TelaImmagine&>(Utente.Vista->TelaDisegno()).Immagine();
    if (const Esito esito = ScriviBmp(*percorso, immagine); !esito)
        MostraErrore(TraduciStringa("Impossibile esportare l'immagine della vista") + "\n(" + esito.Motivo() + ")");
}

/// Automatic saves and prototypes are DXF files under other extensions.
void ImportaQualsiasiFile()
{
    const auto file =
        ScegliFile({.Titolo = TraduciDizionario("Importa"),
                    .Filtro = TraduciDizionario("Tutti i files|*.*|Files Autosalvataggio|*.sav|Prototipi|*.rif"),
                    .Percorso = Programma.CartellaProgramma});
    if (file)
        ApriImportaDisegno(*file, false);
}

void ApriGuida()
{
    // The folder is joined without a separator, so CartellaProgramma has to end with one.
    const QString guida = Programma.CartellaProgramma + "Help/Guida di Korvine.chm";
    if (const EsitoApertura esito = ApriDocumento(guida); esito != EsitoApertura::Aperto)
        MostraErrore(MotivoApertura(esito) + "\n" + guida);
}

void InviaDisegnoAssistenza()
{
    // An empty result ends the action before any message is put together.
    const auto disegno = DisegnoDaSpedire();
    if (!disegno)
        return;
    const QString& programma = Programma.TitoloProgramma;
    // The two %s are filled in order, first the drawing and then the program's title. The same
    // drawing is attached below, so the text and the attachment agree.
    const QString testo = TraduciFormato("Alla c.a. Servizio Assistenza B.R.N., allego il file %s del programma %s.",
                                         *disegno, programma) +
                          '\n' + IniProgramma().LeggiTesto("Assistenza", "Cliente") + "\n \n" +
                          TraduciStringa("Distinti saluti.") + "\n\n\n\n";
    const Esito esito = InviaPostaOutlook({.Indirizzo = IndirizzoAssistenza(),
                                           .Oggetto = TraduciFormato("E-Mail da %s", programma),
                                           .Testo = testo,
                                           .Allegati = {*disegno},
                                           .CartellaCopie = Programma.CartellaTmp});
    if (!esito)
        MostraErrore(esito.Motivo());
}

// Builds the caption from the state of the undo list. In Italian, with a last operation named
// "Sposta", it gives "&Annulla (Sposta)"; with nothing to undo it gives "&Annulla" alone.
QString DidascaliaAnnulla()
{
    // The phrase files know "Annulla" as the Cancel button.
    const QString verbo =
        LinguaCorrente() == LinguaItaliana ? QString("&Annulla") : TraduciDizionario("Annulla operazione");
    const auto operazione = NomeUltimaOperazione();
    return operazione ? verbo + " (" + *operazione + ")" : verbo;
}

// Exactly one selected entity gives Proprieta and any other count gives ProprietaMultiplo, even 0;
// callers that care about an empty selection must test for it, as the quick menu does.
Comando ComandoProprieta()
{
    return Database.ContatoreSelezionati == 1 ? Comando::Proprieta : Comando::ProprietaMultiplo;
}

void RegistraMenuRapido()
{
    RegistraAzione("Ripeticomando1", [] { EseguiComando(Comandi.UltimoComando); });
    // Checks the registry as well as the value, since the last command may have no entry there to
    // repeat.
    MostraVoceSe("Ripeticomando1",
                 [] { return Comandi.UltimoComando != Comando::Nessuno && CercaComando(Comandi.UltimoComando); });
    RegistraDidascalia("Ripeticomando1", [] {
        // The lookup can give null, and the caption is then empty instead of reading a name
        // through the pointer.
        const InfoOper* ultimo = CercaComando(Comandi.UltimoComando);
        return ultimo ? Format(TraduciDizionario("Ripeti %s"), TraduciPerModulo(ultimo->Nome)) : QString();
    });
    // Both functions ask ComandoProprieta() afresh, so the condition and the action follow the
    // same rule: with 3 entities selected, both look at ProprietaMultiplo.
    RegistraAzione(
        "MenuRapidoProprieta", [] { AvviaComando(ComandoProprieta()); },
        [] { return Database.ContatoreSelezionati > 0 && CercaComando(ComandoProprieta()); });
    RegistraAzione("MenuRapidoEsci", [] {}); // choosing it closes the menu
}

} // namespace

void RegistraAzioniShell(QWidget& finestra)
{
    RegistraComando({Comando::Annulla, Frase("Annulla ultima operazione"), AnnullaUltimaOperazione});
    RegistraComando({Comando::ImpostaColore, Frase("Imposta colore"), ImpostaColoreCorrente});
    RegistraComando({Comando::Preferenze, Frase("Imposta preferenze CAD"), AvviaComandoPreferenze});
    // Passed as a function because the name in the caption changes with each operation that can be
    // undone.
    RegistraDidascalia("ModificaAnnulla", DidascaliaAnnulla);

    // Both items share one export, which writes a BMP.
    for (const char* nome : {"FileEsportaBMP", "FileEsportaTIF"})
        RegistraAzione(nome, EsportaVista);
    RegistraAzione("FileImportaTIF", ImportaQualsiasiFile);
    // Keeps a reference, so the window must live as long as this action can be called. close()
    // sends a close event, which lets the window refuse.
    RegistraAzione("BtnEsci", [&finestra] { finestra.close(); });
    RegistraAzione("VistaRigenera", Rigenera);
    RegistraAzione("CerchioToPunto", CerchiInPunti);
    RegistraAzione("InviaDXF1", InviaDisegnoAssistenza);
    RegistraAzione("ImpostaPreferenze", AvviaComandoPreferenze);
    RegistraAzione("OpzioniSetDiCaratteri", MostraSetCaratteri);
    RegistraAzione("UtilityCheckupSistema", MostraInfoSistema);
    RegistraAzione("HelpInfo", MostraInformazioniProgramma);
    RegistraAzione("Manuale1", ApriGuida);
    RegistraAzione("TELECONTROLLOGRUPPOMACCHINE1", AvviaDorlith);
    RegistraMenuRapido();
}

} // namespace korvine
