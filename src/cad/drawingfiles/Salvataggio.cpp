#include "cad/drawingfiles/Salvataggio.h"

#include "cad/core/Comandi.h"
#include "cad/core/Database.h"
#include "cad/core/Impostazioni.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Passi.h"
#include "cad/core/Programma.h"
#include "cad/drawingfiles/ScritturaDXF.h"
#include "cad/drawingfiles/ui/FinSalva.h"
#include "platform/Testo.h"

namespace korvine {
namespace {

void AnnotaErrore(const Esito& esito)
{
    ScriviMessaggio(TraduciStringa("Errore durante il salvataggio del file") + " (" + esito.Motivo() + ")");
}

/// `avviso` heads the box that tells of a failure.
void Salva(const RichiestaSalvataggio& richiesta, const char* avviso)
{
    AnnullaComandoCorrente();
    ScriviMessaggio(TraduciFormato("Salva %s ...", richiesta.File));
    if (const Esito esito = ScriviDXF(richiesta.File, richiesta.Opzioni); !esito) {
        MostraErrore(TraduciStringa(avviso) + "\n(" + esito.Motivo() + ")");
        return AnnotaErrore(esito);
    }
    Database.NomeDisegnoCorrente = richiesta.File;
    // A file of some entities, or of entities without their layers, styles and blocks, does not hold the drawing.
    if (richiesta.Opzioni.Ambito == AmbitoDXF::Tutto && !richiesta.Opzioni.SoloEntita)
        Database.DisegnoModificato = false;
    CompletaMessaggio("OK");
}

} // namespace

void SalvaDisegno()
{
    if (TagliaSpazi(Database.NomeDisegnoCorrente).isEmpty())
        return SalvaDisegnoConNome();
    Salva({Database.NomeDisegnoCorrente, {.Decimali = Impostazioni.DecimaliCoordinate}},
          Frase("Si è verificato un errore durante il salvataggio del file DXF"));
}

void SalvaDisegnoConNome()
{
    const AmbitoDXF ambito = Database.ContatoreSelezionati > 1 ? AmbitoDXF::Selezionate : AmbitoDXF::Tutto;
    if (const auto richiesta = MostraFinSalva(TagliaSpazi(Database.NomeDisegnoCorrente), ambito))
        Salva(*richiesta, Frase("Si e' verificato un errore durante il salvataggio del file DXF"));
}

void SalvaAutomaticamente()
{
    static int progressivo = 0;
    const QString file = Programma.CartellaProgramma + "CAD~" +
                         (Impostazioni.SalvataggioProgressivo ? QString::number(progressivo++) : "AUTO") + ".SAV";
    ScriviMessaggio(TraduciStringa("Autosalvataggio") + " " + file + " ...");
    const Esito esito = ScriviDXF(file, {.Decimali = Impostazioni.DecimaliCoordinate, .Formato = {.Gestori = false}});
    if (esito)
        CompletaMessaggio("OK");
    else
        AnnotaErrore(esito);
}

void RegistraComandiSalvataggio()
{
    RegistraComando({.Id = Comando::Salva, .Nome = Frase("Salva disegno"), .Avvia = SalvaDisegno});
    RegistraComando(
        {.Id = Comando::SalvaConNome, .Nome = Frase("Salva disegno con nome..."), .Avvia = SalvaDisegnoConNome});
}

} // namespace korvine
