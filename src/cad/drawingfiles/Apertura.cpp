/*
 * Takes a drawing's name from a command, the recent files menu or a caller, and loads it in place
 * of the present drawing or into it. Names from commands and the menu first pass through file
 * choice, DWG conversion and, for opening, a confirmation; `ApriDisegno` goes straight to reading.
 * Both ways end in `Carica`, which sets the view or reports the failure. The name and the modified
 * flag of the shared `Database` change here only after a successful reading.
 */
#include "cad/drawingfiles/Apertura.h"

#include "cad/core/Annulla.h"
#include "cad/core/Azioni.h"
#include "cad/core/Comandi.h"
#include "cad/core/Database.h"
#include "cad/core/FileRecenti.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Passi.h"
#include "cad/core/Programma.h"
#include "cad/drawingfiles/ConversioneDwg.h"
#include "cad/drawingfiles/LetturaDXF.h"
#include "cad/drawingfiles/Prototipo.h"
#include "cad/entities/Estensioni.h"
#include "cad/snapselect/Zoom.h"
#include "platform/Percorsi.h"
#include "platform/Testo.h"

#include <QFileInfo>

namespace korvine {
namespace {

std::optional<QString> ScegliDisegno(const QString& titolo, const QString& filtro)
{
    const QString& corrente = Database.NomeDisegnoCorrente;
    return ScegliFile({.Titolo = titolo,
                       .Filtro = filtro,
                       .Percorso = corrente.isEmpty() ? Programma.CartellaDisegni : CartellaDelFile(corrente),
                       .Estensione = "dxf"});
}

/// Reads the file and shows all of the drawing, or tells why not.
Risultato<LetturaDXF> Carica(const QString& file, const OpzioniLettura& opzioni)
{
    const Clessidra clessidra;
    Risultato<LetturaDXF> esito = LeggiDXF(file, opzioni);
    if (esito)
        ImpostaVistaEstensione();
    else
        SegnalaErroreLettura(esito, TraduciStringa("Si e' verificato un errore durante la lettura del file DXF"),
                             TraduciStringa("Errore durante il caricamento: disegno scartato"));
    return esito;
}

bool Apri(const QString& file)
{
    ScriviMessaggio(TraduciFormato("Apri %s ...", file));
    // A copy, not a reference, since the reading below may change the name.
    const QString precedente = Database.NomeDisegnoCorrente;
    const Risultato<LetturaDXF> aperto = Carica(file, {.Modo = ModoLettura::Apri});
    // Compared before the new name is set below, so this tests what the reading itself did to the
    // name, even when it failed.
    if (Database.NomeDisegnoCorrente != precedente)
        AggiornaFileRecenti(precedente);
    if (aperto) {
        Database.NomeDisegnoCorrente = QFileInfo(RisolviPercorso(file)).absoluteFilePath();
        ScriviMessaggio(aperto->PerIntero ? "DXF caricato correttamente" : "DXF caricato in parte");
    }
    // A drawing loaded in part counts as opened too.
    return static_cast<bool>(aperto);
}

void Importa(const QString& file)
{
    // A half-drawn polyline would go on after the imported records.
    AnnullaComandoCorrente();
    ScriviMessaggio(TraduciFormato("Importa %s ...", file));
    if (const Risultato<LetturaDXF> importato =
            Carica(file, {.Modo = ModoLettura::Importa, .Operazione = NuovaOperazione(Comando::Importazione)})) {
        // The drawing keeps its own name: the imported file only adds to it.
        Database.DisegnoModificato = true;
        ScriviMessaggio(importato->PerIntero ? "DXF importato correttamente" : "DXF importato in parte");
    }
}

} // namespace

void ApriImportaDisegno(QString file, bool sostituisci)
{
    if (file.isEmpty())
        file = ScegliDisegno(sostituisci ? TraduciPerModulo("Apri") : TraduciPerModulo("Importa"),
                             TraduciPerModulo("Files DXF|*.dxf|Files DWG|*.dwg"))
                   .value_or(QString());
    // A conversion that fails leaves the name empty, just as a cancelled choice does, and both
    // stop at the test below.
    if (HaEstensione(file.trimmed(), ".dwg"))
        file = ConvertiDwg(file.trimmed()).value_or(QString());
    if (file.isEmpty())
        return;
    // The order matters: the confirmation comes before `Apri` touches the drawing, and the zoom
    // runs only if the file was opened. An import asks for no confirmation, as it replaces
    // nothing.
    if (!sostituisci)
        Importa(file);
    else if (ConfermaAbbandonoDisegno() && Apri(file))
        EseguiZoomEstensione({.Annullabile = false, .Tutto = true, .Calcolate = true});
}

void ApriDisegno(const QString& file, bool avvisaSeManca)
{
    if (file.isEmpty())
        return;
    if (EsisteFile(file))
        Apri(file);
    else if (avvisaSeManca)
        MostraMessaggio(TraduciFormato("Attenzione!! File %s non trovato", file));
}

void SegnalaErroreLettura(const Esito& esito, const QString& finestra, const QString& riga)
{
    MostraErrore(finestra + "\n(" + esito.Motivo() + ')');
    ScriviMessaggio(riga + " (" + esito.Motivo() + ')');
}

void RegistraComandiApertura()
{
    RegistraComando({Comando::Apri, Frase("Apri disegno DXF"), [] { ApriImportaDisegno({}, true); }});
    RegistraComando({Comando::Importa, Frase("Importa (aggiungi) disegno"), [] { ApriImportaDisegno({}, false); }});
    // A blank entry is empty once trimmed, so it brings up the file choice.
    RegistraAzioneElenco("FileRiapriD", [](int i) { ApriImportaDisegno(TagliaSpazi(FileRecenti().value(i)), true); });
}

} // namespace korvine
