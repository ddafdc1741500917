/*
 * Writes the drawing to DXF files, checking beforehand whether the target holds something that
 * would be lost, and settling afterwards whether the drawing still counts as changed. Save and
 * Save as meet in `Salva`, which can turn back to `SalvaConNome` with a free name; the automatic
 * save has a shorter path of its own. The checks rest on notes in `Database`: the file that was
 * read only in part, and the path and disk state of the file as the program last left it.
 */
#include "cad/drawingfiles/Salvataggio.h"

#include "cad/core/Comandi.h"
#include "cad/core/Database.h"
#include "cad/core/Impostazioni.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Passi.h"
#include "cad/core/Programma.h"
#include "cad/drawingfiles/ScritturaDXF.h"
#include "cad/drawingfiles/ui/FinSalva.h"
#include "platform/Percorsi.h"
#include "platform/Testo.h"

#include <QFileInfo>

namespace korvine {
namespace {

// Gives one spelling to paths that are to be compared. Qt's canonical path resolves links but is
// empty for a file that does not exist, so a file not yet written falls back to its absolute path.
QString PercorsoAssoluto(const QString& file)
{
    const QFileInfo informazioni(RisolviPercorso(TagliaSpazi(file)));
    const QString canonico = informazioni.canonicalFilePath();
    return canonico.isEmpty() ? informazioni.absoluteFilePath() : canonico;
}

void AnnotaErrore(const Esito& esito)
{
    ScriviMessaggio(TraduciStringa("Errore durante il salvataggio del file") + " (" + esito.Motivo() + ")");
}

void SalvaConNome(const QString& proposto);

/// `avviso` heads the box that tells of a failure.
void Salva(const RichiestaSalvataggio& richiesta, const char* avviso)
{
    AnnullaComandoCorrente();
    // Asked before writing, since the write itself changes the file's state on the disk.
    const bool sopraIlLetto = PerderebbeDati(richiesta.File);
    if (sopraIlLetto) {
        switch (ChiediSeLasciareFile(richiesta.File)) {
        case Risposta::No: break;
        // Keeping the file leads to Save as with a free name proposed. The name chosen there comes
        // back through `Salva` and meets the same checks.
        case Risposta::Si: return SalvaConNome(NomeLibero(TagliaSpazi(richiesta.File)));
        default: return ScriviMessaggio("- Annullato -");
        }
    }
    const QString annuncio = TraduciFormato("Salva %s ...", richiesta.File);
    ScriviMessaggio(annuncio);
    // A failure returns before the name, the notes or the modified flag are touched, so the
    // drawing stays as unsaved as it was.
    if (const Esito esito = ScriviDXF(richiesta.File, richiesta.Opzioni); !esito) {
        MostraErrore(TraduciStringa(avviso) + "\n(" + esito.Motivo() + ")");
        return AnnotaErrore(esito);
    }
    if (sopraIlLetto)
        Database.FileLettoInParte.clear();
    // A part written over the drawing's own file is noted too, or the next save would take the
    // program's own write for another program's. A part written elsewhere is not, so that the note
    // about the drawing's file survives.
    if (!SoloUnaParte(richiesta.Opzioni) || ParteSulFileDelDisegno(richiesta))
        AnnotaFileComeLasciato(richiesta.File);
    // A file of some entities, or of entities without their layers, styles and blocks, does not hold the drawing: the
    // drawing keeps its own file, and where that is the one just written, it holds what its file no longer does.
    if (!SoloUnaParte(richiesta.Opzioni)) {
        Database.NomeDisegnoCorrente = richiesta.File;
        DisegnoComeIlFile();
        // As after the CAD link: the file holds what the format can, and the drawing what the file lacks.
        Database.DisegnoModificato = EntitaTralasciateNelFormato(richiesta.Opzioni).Totale() > 0;
    } else if (ParteSulFileDelDisegno(richiesta)) {
        Database.DisegnoModificato = true;
    }
    ConcludiAnnuncio(annuncio, "OK");
    AvvisaDelleEntitaTralasciate(richiesta.Opzioni);
}

void SalvaConNome(const QString& proposto)
{
    // The selection is proposed from two entities up; with a single one selected, the dialog
    // starts from the whole drawing.
    const AmbitoDXF ambito = Database.ContatoreSelezionati > 1 ? AmbitoDXF::Selezionate : AmbitoDXF::Tutto;
    if (const auto richiesta = MostraFinSalva(proposto, ambito))
        Salva(*richiesta, Frase("Si e' verificato un errore durante il salvataggio del file DXF"));
}

} // namespace

// Only the last extension is split off: "rilievo.v2.dxf" gives "rilievo.v2_1.dxf". If
// "rilievo_1.dxf" exists, and "rilievo_2.bak" too with "bak" among the other extensions,
// "rilievo.dxf" gives "rilievo_3.dxf".
QString NomeLibero(const QString& file, const QStringList& altreEstensioni)
{
    const QFileInfo informazioni(file);
    const QString base = informazioni.path() + '/' + informazioni.completeBaseName() + '_';
    const QString estensione = informazioni.suffix().isEmpty() ? QString() : '.' + informazioni.suffix();
    const auto preso = [&](const QString& nome) {
        return EsisteFile(nome + estensione) || std::ranges::any_of(altreEstensioni, [&](const QString& altra) {
                   return EsisteFile(nome + '.' + altra);
               });
    };
    int numero = 1;
    while (preso(base + QString::number(numero)))
        ++numero;
    return base + QString::number(numero) + estensione;
}

bool SoloUnaParte(const OpzioniScritturaDXF& opzioni)
{
    return opzioni.Ambito != AmbitoDXF::Tutto || opzioni.SoloEntita;
}

// Empty names are ruled out before the paths are compared: a drawing without a name has no file of
// its own to overwrite.
bool ParteSulFileDelDisegno(const RichiestaSalvataggio& richiesta)
{
    return SoloUnaParte(richiesta.Opzioni) && !TagliaSpazi(Database.NomeDisegnoCorrente).isEmpty() &&
           !TagliaSpazi(richiesta.File).isEmpty() &&
           PercorsoAssoluto(richiesta.File) == PercorsoAssoluto(Database.NomeDisegnoCorrente);
}

bool ConfermaParteSulFileDelDisegno(const RichiestaSalvataggio& richiesta)
{
    // In the words of the choice that made it a part.
    const AmbitoDXF ambito = richiesta.Opzioni.Ambito;
    const char* parte = ambito == AmbitoDXF::Selezionate  ? "Solo entità selezionate"
                        : ambito == AmbitoDXF::Scongelate ? "Solo entità scongelate"
                                                          : "Salvare solo le entità";
    return MostraDomandaCauta(TraduciFormato("Il file %s è quello del disegno: conterrebbe solo una parte del disegno "
                                             "(%s), e il disegno resterebbe da salvare.\nSovrascriverlo?",
                                             TagliaSpazi(richiesta.File), TraduciDizionario(parte))) == Risposta::Si;
}

// The largest of three wins. With 2 decimals displayed, 3 by default and 5 read, it gives 5; after
// `AzzeraDisegno` has put the read ones back to 0, it gives 3.
int DecimaliSalvataggio()
{
    return std::max({Impostazioni.DecimaliCoordinate, OpzioniScritturaDXF{}.Decimali, Database.DecimaliLetti});
}

void AnnotaFileComeLasciato(const QString& file)
{
    AnnotaFileComeLasciato(file, StatoDelFile(TagliaSpazi(file)));
}

// The state may be empty. `CambiatoSulDisco` then reports any file found later at that path as
// changed.
void AnnotaFileComeLasciato(const QString& file, const std::optional<StatoSulDisco>& stato)
{
    Database.FileComeLasciato = PercorsoAssoluto(file);
    Database.StatoComeLasciato = stato;
}

bool CambiatoSulDisco(const QString& file)
{
    // Only the noted file can be judged. Any other path answers false, even if a file is there.
    if (Database.FileComeLasciato.isEmpty() || TagliaSpazi(file).isEmpty() ||
        PercorsoAssoluto(file) != Database.FileComeLasciato)
        return false;
    const std::optional<StatoSulDisco> ora = StatoDelFile(TagliaSpazi(file));
    // A file that has gone holds nothing to lose.
    return ora && ora != Database.StatoComeLasciato;
}

namespace {

bool LettoInParte(const QString& file)
{
    return !Database.FileLettoInParte.isEmpty() && !TagliaSpazi(file).isEmpty() &&
           PercorsoAssoluto(file) == PercorsoAssoluto(Database.FileLettoInParte);
}

} // namespace

bool PerderebbeDati(const QString& file)
{
    return LettoInParte(file) || CambiatoSulDisco(file);
}

Risposta ChiediSeLasciareFile(const QString& file)
{
    // When both reasons hold, the partial reading is the one named.
    const QString domanda = LettoInParte(file)
                                ? TraduciFormato("Il disegno non contiene tutto il file %s: scrivendoci sopra si "
                                                 "perderebbe ciò che non è stato letto.\nLasciare il file com'è?",
                                                 TagliaSpazi(file))
                                : TraduciFormato("Il file %s è cambiato sul disco dopo che il programma lo ha letto o "
                                                 "scritto (un altro programma vi ha scritto): scrivendoci sopra si "
                                                 "perderebbe ciò che vi è stato aggiunto.\nLasciare il file com'è?",
                                                 TagliaSpazi(file));
    return MostraMessaggioDomanda(domanda, Pulsanti::SiNoAnnulla);
}

void SalvaDisegno()
{
    if (TagliaSpazi(Database.NomeDisegnoCorrente).isEmpty())
        return SalvaDisegnoConNome();
    // Options left unnamed keep their initial values, so this writes the whole drawing in the
    // extended format, never a part.
    Salva({Database.NomeDisegnoCorrente, {.Decimali = DecimaliSalvataggio()}},
          Frase("Si è verificato un errore durante il salvataggio del file DXF"));
}

void SalvaDisegnoConNome()
{
    SalvaConNome(TagliaSpazi(Database.NomeDisegnoCorrente));
}

void SalvaAutomaticamente()
{
    // Lasts as long as the program runs: CAD~0.SAV, then CAD~1.SAV, and from 0 again at the next
    // start. A number is used up even when the write is refused or fails. Without the progressive
    // setting the one file is CAD~AUTO.SAV.
    static int progressivo = 0;
    const QString file = Programma.CartellaProgramma + "CAD~" +
                         (Impostazioni.SalvataggioProgressivo ? QString::number(progressivo++) : "AUTO") + ".SAV";
    const bool sopraIlLetto = PerderebbeDati(file);
    // Comes up only if this copy is itself the file that was read in part or last noted. Both Si
    // and Annulla skip the copy, and no other name is offered.
    if (sopraIlLetto && ChiediSeLasciareFile(file) != Risposta::No)
        return;
    const QString annuncio = TraduciStringa("Autosalvataggio") + " " + file + " ...";
    ScriviMessaggio(annuncio);
    const Esito esito = ScriviDXF(file, {.Decimali = DecimaliSalvataggio(), .Formato = {.Gestori = false}});
    if (!esito)
        return AnnotaErrore(esito);
    if (sopraIlLetto)
        Database.FileLettoInParte.clear();
    ConcludiAnnuncio(annuncio, "OK");
}

// `ConfermaAbbandonoDisegno` starts `Comando::Salva` by its code, and this registration is what
// ties that code to `SalvaDisegno`.
void RegistraComandiSalvataggio()
{
    RegistraComando({.Id = Comando::Salva, .Nome = Frase("Salva disegno"), .Avvia = SalvaDisegno});
    RegistraComando(
        {.Id = Comando::SalvaConNome, .Nome = Frase("Salva disegno con nome..."), .Avvia = SalvaDisegnoConNome});
}

} // namespace korvine
