/*
 * Replaces the current drawing with a new one, read from a prototype file when there is one.
 * `CaricaPrototipo` sets the order: unsaved changes are settled first, then the prototype's name
 * is found, and only then are the notes in `Database` reset and the file read. A prototype that is
 * missing or unreadable is reported to the user, but the new drawing goes ahead.
 */
#include "cad/drawingfiles/Prototipo.h"

#include "cad/core/Comandi.h"
#include "cad/core/Database.h"
#include "cad/core/Impostazioni.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Passi.h"
#include "cad/core/Programma.h"
#include "cad/core/Vista.h"
#include "cad/drawingfiles/Apertura.h"
#include "cad/drawingfiles/LetturaDXF.h"
#include "cad/entities/Estensioni.h"
#include "platform/Percorsi.h"

namespace korvine {

namespace {

QString ChiediPrototipo()
{
    return ScegliFile({.Titolo = TraduciDizionario("Prototipo CAD"),
                       .Filtro = TraduciDizionario("Disegni DXF|*.dxf|Prototipi|*.rif|Tutti i files|*.*"),
                       .Percorso = Programma.CartellaDisegni})
        .value_or(QString());
}

/// Empty for no prototype.
QString FilePrototipo(ModoPrototipo modo)
{
    if (modo == ModoPrototipo::Vuoto)
        return {};
    const FileIni ini = IniCAD();
    // The keys count from 1 and the modes from 3, hence the 2: `Prototipo1`, which is 3, reads the
    // key "Prototipo1".
    if (modo >= ModoPrototipo::Prototipo1)
        return ini.LeggiTesto("PROTOTIPI", Format("Prototipo%d", static_cast<int>(modo) - 2));
    if (!ini.LeggiBooleano("PROTOTIPI", "ChiedereProtCad", true))
        return ini.LeggiTesto("PROTOTIPI", "Cad");
    // Reached when the settings say to ask. `Avvio` then goes without a prototype instead of
    // opening a dialog.
    return modo == ModoPrototipo::Nuovo ? ChiediPrototipo() : QString();
}

/// Into the empty drawing.
void LeggiPrototipo(const QString& file)
{
    if (!EsisteFile(file)) {
        ScriviMessaggio(TraduciFormato("Impossibile caricare il prototipo \"%s\". File non trovato!", file));
        return;
    }
    ScriviMessaggio(TraduciFormato("Caricamento prototipo : %s", file));
    const Risultato<LetturaDXF> letto = LeggiDXF(file);
    if (!letto) {
        SegnalaErroreLettura(letto, TraduciStringa("Si e' verificato un errore durante il caricamento del prototipo"),
                             TraduciStringa("Errore durante il caricamento: prototipo scartato"));
        return;
    }
    ImpostaVistaEstensione();
    Vista.ScalaVista = std::max(Vista.ScalaVista, Inquadratura().ScalaVista);
    ScriviMessaggio(letto->PerIntero ? "Prototipo caricato correttamente" : "Prototipo caricato in parte");
}

} // namespace

bool ConfermaAbbandonoDisegno()
{
    if (!DisegnoDaSalvare())
        return true;
    const Risposta risposta = Utente.Dialoghi->ChiediSalvataggio();
    if (risposta == Risposta::Annulla)
        return false;
    // Comes after the test for Annulla, so that cancelling the question leaves the running command
    // alone.
    AnnullaComandoCorrente();
    if (risposta == Risposta::No)
        return true;
    AvviaComando(Comando::Salva);
    // The command returns no outcome, so the drawing itself is asked again. A cancelled dialog or
    // a failed write leaves it still to be saved, and the caller must not discard it.
    return !DisegnoDaSalvare();
}

void AzzeraDisegno()
{
    Database.NomeDisegnoCorrente.clear();
    Database.FileLettoInParte.clear();
    Database.DecimaliLetti = 0;
    Database.FileComeLasciato.clear();
    Database.StatoComeLasciato.reset();
    DisegnoComeIlFile();
    Vista.ScalaVista = Inquadratura().ScalaVista;
    LeggiImpostazioniCAD();
}

bool CaricaPrototipo(ModoPrototipo modo)
{
    if (!ConfermaAbbandonoDisegno())
        return false;
    // Found before anything is reset. Closing the file dialog gives an empty name, which means a
    // new drawing without a prototype, not a cancellation.
    const QString prototipo = FilePrototipo(modo);

    const Clessidra clessidra;
    if (modo == ModoPrototipo::Nuovo) {
        SvuotaMessaggi();
        ScriviMessaggio("Nuovo");
    }
    AzzeraDisegno();
    if (!prototipo.isEmpty())
        LeggiPrototipo(prototipo);
    // Repeated although `AzzeraDisegno` has just done it, because a prototype may have been read
    // in between and its content must not count as the user's changes.
    DisegnoComeIlFile();
    return true;
}

void ComandoNuovoDisegno()
{
    CaricaPrototipo(ModoPrototipo::Nuovo);
}

} // namespace korvine
