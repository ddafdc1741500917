/*
 * Decides which editor gets a text file and opens it there. `ApriEditorTesto` is the way in for
 * the menu items and the hook: if the preferences ask for an outside editor it tries
 * `ApriEditorEsterno`, and otherwise, or when that declines, it goes on to the program's own
 * window after `ConfermaEditorInterno` agrees. Failures are shown to the user here and are not
 * returned to the caller.
 */
#include "cad/dialogs/EditorTesto.h"

#include "cad/core/Agganci.h"
#include "cad/core/Azioni.h"
#include "cad/core/LimitiImpostazioni.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "cad/dialogs/ui/FinEditor.h"
#include "platform/Documenti.h"
#include "platform/Percorsi.h"
#include "platform/Processi.h"
#include "platform/Testo.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace korvine {

namespace {

/// Stands for whatever the desktop opens the file with.
const QString EditorPredefinito = "WordPad.exe";
// In bytes. A file of exactly this size still opens without a question.
constexpr qint64 DimensioneRagguardevole = 1'000'000;

// Looks for the reason after a start has failed, from the folder to the file to its right to run.
// A bare name has no folder and is searched for among the system's executables.
const char* MotivoMancatoAvvio(const QString& programma)
{
    const QString cartella = CartellaDelFile(programma);
    if (!cartella.isEmpty() && !EsisteCartella(cartella))
        return Frase("Percorso non trovato: %s");
    if (cartella.isEmpty() ? QStandardPaths::findExecutable(programma).isEmpty() : !EsisteFile(programma))
        return Frase("File non trovato: %s");
    return QFileInfo(RisolviPercorso(programma)).isExecutable() ? Frase("Formato dell'eseguibile non corretto: %s")
                                                                : Frase("Errore imprevisto: %s");
}

/// `comando` is a program's path, or its name followed by options.
void EseguiProgramma(const QString& comando, const QString& nomeFile)
{
    // An existing path is taken whole, so blanks in it do not split it. Otherwise `edit -r`
    // becomes the program `edit` and the option `-r`.
    QStringList parole = EsisteFile(comando) ? QStringList{comando} : QProcess::splitCommand(comando);
    if (!nomeFile.isEmpty())
        parole << QFileInfo(RisolviPercorso(nomeFile)).absoluteFilePath();
    // `value(0)` gives an empty string if the command held no words, where an index would be out
    // of range.
    if (!AvviaProcesso({parole.value(0), parole.mid(1)}))
        MostraErrore(TraduciFormato(MotivoMancatoAvvio(parole.value(0)), parole.join(' ')));
}

/// False when the desktop is to choose the editor, and there is no file to choose it by.
bool ApriEditorEsterno(const QString& nomeFile)
{
    const QString comando = IniCAD().LeggiTesto("Editor", "AltroEdit", EditorPredefinito);
    if (!comando.isEmpty() && !UgualiSenzaCaso(comando, EditorPredefinito))
        EseguiProgramma(comando, nomeFile);
    else if (nomeFile.isEmpty())
        return false;
    else if (const EsitoApertura esito = ApriDocumento(nomeFile); esito != EsitoApertura::Aperto)
        MostraErrore(MotivoApertura(esito) + "\n" + nomeFile);
    // Also true after a failed start: the user has seen the error, and the program's own editor
    // should not open on top of it.
    return true;
}

/// Whether the program's own editor is to open the file.
bool ConfermaEditorInterno(const QString& nomeFile)
{
    if (!EsisteFile(nomeFile)) {
        MostraMessaggio(TraduciFormato("Attenzione! File %s non trovato", ConvertiMaiuscolo(nomeFile)));
        return false;
    }
    const qint64 dimensione = QFileInfo(RisolviPercorso(nomeFile)).size();
    if (dimensione <= DimensioneRagguardevole)
        return true;
    const Risposta risposta = MostraMessaggioDomanda(
        TraduciFormato("Attenzione! Il file ha una dimensione ragguardevole (%s byte).\nQuesto puo' provocare problemi "
                       "di memoria.\nSi consiglia di utilizzare editor professionali (Word, WordPerfect, ..)\n"
                       "Proseguire con un editor alternativo?",
                       dimensione),
        Pulsanti::SiNoAnnulla);
    if (risposta == Risposta::Si)
        ApriEditorEsterno(nomeFile);
    // Yes has already opened the outside editor, No goes on with the program's own, and Cancel
    // opens neither.
    return risposta == Risposta::No;
}

void EditaFileEsistente()
{
    const auto file =
        ScegliFile({.Filtro = TraduciDizionario("Tutti i files|*.*|*.txt|*.txt|*.dat|*.dat|*.dxf|*.dxf")});
    if (file)
        ApriEditorTesto(*file);
}

} // namespace

void ApriEditorTesto(const QString& nomeFile, const OpzioniEditor& opzioni)
{
    if (IniCAD().LeggiBooleano("Editor", "Tipo") && ApriEditorEsterno(nomeFile))
        return;
    // A new document has no file to look for or measure, so the questions are skipped.
    if (nomeFile.isEmpty() || ConfermaEditorInterno(nomeFile))
        TFinEditor(opzioni).ShowModalFile(nomeFile);
}

void RegistraEditorTesto()
{
    RegistraAzione("UtilityEditaNuovoFile", [] { ApriEditorTesto({}); });
    RegistraAzione("UtilityEditaFileEsistente", EditaFileEsistente);
    Agganci.EditaFileTesto = [](const QString& file) { ApriEditorTesto(file, {.Massimizzato = true}); };
}

} // namespace korvine
