/*
 * Surrounds the job operations with their dialogs: a request asks for a file, a folder or a
 * confirmation, hands the answer to the operation, and shows the reason if that fails. Cancelling
 * the choice of a file or folder ends the request before its operation starts. Checks that can
 * refuse a request come before the question they would make pointless. Creating a job is the one
 * case that groups several steps, so that they stand or fall together; the other requests leave
 * that to the operation they call.
 */
#include "farm/jobs/RichiesteLavori.h"

#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "farm/jobs/CartelleLavoro.h"
#include "farm/jobs/ImpostazioniLavori.h"
#include "farm/jobs/Lavoro.h"
#include "farm/jobs/ManutenzioneLavoro.h"
#include "farm/jobs/OperazioniLavori.h"
#include "farm/jobs/SceltaLavoro.h"
#include "farm/jobs/Schedario.h"
#include "farm/jobs/Tabelle.h"
#include "platform/FileIni.h"
#include "platform/Percorsi.h"

namespace korvine {
namespace {

// Any answer other than `Si` counts as a refusal, so callers go on only after an explicit yes.
bool Conferma(const QString& domanda, const QString& titolo = Programma.TitoloProgramma)
{
    return Utente.Dialoghi->Mostra({titolo, domanda, IconaMessaggio::Domanda, Pulsanti::SiNo}) == Risposta::Si;
}

// A dialog of the saving kind, because the file named here need not exist yet. Its own overwrite
// question is off, so a name already in use comes back like any other and is left to whatever
// receives it.
std::optional<QString> ChiediFileLavoro(const QString& titolo)
{
    return ScegliFile({.Modo = RichiestaFile::Scopo::Salva,
                       .Titolo = titolo,
                       .Filtro = TraduciDizionario("Lavori Korvine|*.krw|Tutti i files|*.*"),
                       .Percorso = Programma.CartellaLavori,
                       .Estensione = "krw",
                       .ConfermaSovrascrittura = false});
}

/// The job's own name if it is free and a new job may take it, else the one that the user gives it.
std::optional<QString> NomeLibero(const QString& lavoro)
{
    QString domanda;
    // Tested before the archive is searched, so a name that has hidden characters and is also
    // taken gets this question. The message shows the name through `TestoVisibile`, as the plain
    // text would look like an ordinary name.
    if (HaCaratteriNascosti(lavoro))
        domanda = TraduciFormato("Il nome del lavoro %s contiene caratteri che non si vedono, che un nuovo lavoro non "
                                 "puo' avere.\nCaricarlo con un nome diverso?",
                                 TestoVisibile(lavoro));
    else if (LeggiSchedaLavoro(lavoro))
        domanda = TraduciFormato("Il lavoro %s esiste gia'! \nCaricarlo con un nome diverso?", lavoro);
    else
        return lavoro;
    if (!Conferma(domanda, TraduciStringa("Attenzione")))
        return {};
    const std::optional<QString> file = ChiediFileLavoro(TraduciDizionario("Cambia nome lavoro"));
    if (!file)
        return {};
    // What comes back is the job name taken from the chosen file, not its path; a refused name
    // ends the loading rather than asking again.
    const Risultato<QString> nuovo = ControllaNomeLavoro(*file);
    if (!RiuscitoOAvvisa(nuovo))
        return {};
    return *nuovo;
}

} // namespace

std::optional<bool> ChiediNuovoLavoro()
{
    const std::optional<QString> file = ChiediFileLavoro(TraduciDizionario("Nuovo lavoro"));
    if (!file)
        return std::nullopt;
    return NuovoLavoro(*file);
}

std::optional<bool> NuovoLavoro(const QString& file)
{
    // The job, the data that it takes from the current one and the setting that makes it current, in one change: a
    // kill never leaves a new job that the user was not given. The user who keeps the drawing keeps the job before.
    std::optional<bool> corrente;
    const Esito fatto = TuttoONiente({FileArchivioLavori(), IniProgramma().Percorso()}, [&]() -> Esito {
        const Risultato<QString> nuovo = CreaNuovoLavoro(file);
        if (!nuovo)
            return nuovo;
        // Must come before `ApriLavoro`, which changes `Lavoro.LavoroCorrente`. With job A current
        // and B just made, the data goes from A to B; after the opening, source and target would
        // both be B.
        if (ImpostazioniLavori.CopiaDatiGen)
            if (const Esito copiati = CopiaDatiGeneraliLavoro(Lavoro.LavoroCorrente, *nuovo); !copiati)
                return copiati;
        // False here is no failure: the change is still kept, with the job made but not current. A
        // failure is what gives `nullopt` below.
        corrente = ApriLavoro(*nuovo);
        return {};
    });
    if (!RiuscitoOAvvisa(fatto))
        return std::nullopt;
    return corrente;
}

bool ChiediDuplicaLavoro(const QString& lavoro)
{
    if (lavoro.isEmpty())
        return false;
    const std::optional<QString> file = ChiediFileLavoro(Format(TraduciDizionario("Duplica lavoro: %s"), lavoro));
    const Clessidra clessidra;
    // The `&&` keeps a cancelled dialog from copying anything.
    return file && RiuscitoOAvvisa(DuplicaLavoro(lavoro, *file));
}

bool ChiediEliminaLavoro(const QString& lavoro)
{
    if (lavoro.isEmpty()) {
        MostraMessaggio(TraduciStringa("Nessun lavoro selezionato!"));
        return false;
    }
    // A job that cannot be deleted is refused before the user is asked to confirm.
    if (!RiuscitoOAvvisa(ControllaEliminabile(lavoro)) || !Conferma(TraduciFormato("Eliminare il lavoro %s?", lavoro)))
        return false;
    // A drawing may hold the user's own work beside the plan: kept, it is the drawing of the next job of that name.
    DisegniEliminati disegni = DisegniEliminati::Si;
    // Asked only when there are drawings to list. Any answer but `Si` keeps them, and the job
    // itself is deleted either way.
    if (const QStringList suoi = DisegniDelLavoro(lavoro); !suoi.isEmpty())
        disegni = MostraMessaggioDomanda(TraduciFormato("Eliminare anche i disegni del lavoro %s?\n%s\n\nSe restano, "
                                                        "un nuovo lavoro con lo stesso nome li aprira'.",
                                                        lavoro, suoi.join('\n'))) == Risposta::Si
                      ? DisegniEliminati::Si
                      : DisegniEliminati::No;
    return RiuscitoOAvvisa(EliminaLavoro(lavoro, disegni));
}

bool ChiediCaricaLavoro()
{
    const std::optional<QString> file =
        ScegliFile({.Titolo = TraduciDizionario("Carica lavoro"),
                    .Filtro = TraduciDizionario("Lavoro Korvine|*.krw|Info su lavoro Korvine|*.krs|Tutti i files|*.*"),
                    .Percorso = Programma.CartellaLavori,
                    .Estensione = "krw"});
    if (!file)
        return false;
    const Risultato<QString> lavoro = NomeLavoroDaCaricare(*file);
    if (!RiuscitoOAvvisa(lavoro))
        return false;
    const std::optional<QString> nome = NomeLibero(*lavoro);
    if (!nome)
        return false;
    const Clessidra clessidra;
    // The outcome is shown but does not alter the result: a loading that stops halfway may already
    // have touched the archive, so the caller is told true.
    RiuscitoOAvvisa(CaricaLavoroDaCartella(*file, *nome));
    return true;
}

void ChiediSalvaLavoro(const QString& lavoro)
{
    if (lavoro.isEmpty())
        return;
    const std::optional<QString> cartella =
        SelezionaCartella(Programma.CartellaLavori, Format(TraduciPerModulo("Salva lavoro %s in"), lavoro));
    // Choosing the jobs folder itself ends quietly, since the job would be copied onto itself.
    if (!cartella || StessaCartella(*cartella, Programma.CartellaLavori))
        return;
    // Before the question whether to overwrite: a link there is never followed.
    if (!RiuscitoOAvvisa(ControllaFileDelLavoro(BarraFinale(*cartella) + lavoro)))
        return;
    // The points table stands for the whole job: if it is in the folder, the job counts as already
    // there.
    if (EsisteFile(FileLavoro(FileDi::Punti, lavoro, *cartella)) &&
        !Conferma(
            TraduciFormato("Attenzione il lavoro %s esiste gia' in %s! Continuare l'operazione?", lavoro, *cartella)))
        return;
    const Clessidra clessidra;
    RiuscitoOAvvisa(SalvaLavoroInCartella(lavoro, *cartella));
}

} // namespace korvine
