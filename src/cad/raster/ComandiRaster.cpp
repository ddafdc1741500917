/*
 * Connects the raster functions to the program: `RegistraComandiRaster` hooks up image drawing and
 * extents and registers commands, steps and named actions. The handlers work on the current image,
 * which `AggiornaPannelloImmagine` selects, or on all images of the drawing. Moving an image takes
 * two stages: the action starts the command, and the point then entered reaches `AccettaOrigine`.
 */
#include "cad/raster/ComandiRaster.h"

#include "cad/core/Agganci.h"
#include "cad/core/Azioni.h"
#include "cad/core/Comandi.h"
#include "cad/core/Coordinate.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Vista.h"
#include "cad/entities/Estensioni.h"
#include "cad/raster/DisegnoImmagini.h"
#include "cad/raster/PannelloImmagine.h"
#include "cad/raster/RaccoltaPunti.h"
#include "cad/raster/ui/Finestre.h"
#include "cad/snapselect/ImmissionePunti.h"
#include "platform/Traduttore.h"

namespace korvine {
namespace {

void InserisciImmagine(const std::optional<QString>& file)
{
    // An empty choice or a failed load ends here, leaving panel and view as they were.
    if (!file || !CaricaImmagine(*file))
        return;
    AggiornaPannelloImmagine();
    MostraGestioneImmagini();
    CalcolaEstensioneVisibile();
}

void ApriImmagine()
{
    InserisciImmagine(ScegliImmagine(TraduciPerModulo("Inserisci Immagine")));
}

void ImportaBmp()
{
    InserisciImmagine(
        ScegliFile({.Titolo = TraduciDizionario("Importa BMP"), .Filtro = TraduciDizionario("Files BMP|*.bmp")}));
}

void ProprietaImmagine()
{
    AggiornaPannelloImmagine(Gestione.SchedaMemorizzata);
    MostraGestioneImmagini();
}

/// Makes the remembered image the current one, or says that there is none.
bool RiprendiImmagine()
{
    // The panel is updated first because the check that follows asks for the current image.
    AggiornaPannelloImmagine(Gestione.SchedaMemorizzata);
    if (!ImmagineCorrente())
        MostraMessaggio(TraduciStringa("Non e' stata caricata nessuna immagine!"));
    return ImmagineCorrente() != nullptr;
}

void CalibraImmagine()
{
    if (RiprendiImmagine())
        MostraGestioneImmagini(MostraCalibrazioneNPunti);
}

void AvviaSpostaImmagine()
{
    if (!RiprendiImmagine())
        return;
    IniziaComando(SpostaImmagine);
    ScriviMessaggio("SPOSTA IMMAGINE - Immettere il punto di origine:");
}

void AccettaOrigine(const Punto3D& punto)
{
    // The image is looked up again, as time passes between the start and the point. Without one,
    // the command still ends normally.
    if (InfoImmagini* immagine = ImmagineCorrente())
        immagine->Origine = punto.XY();
    ScriviCoordinate(punto);
    ConcludiComando();
    RigeneraDisegno();
}

template <class T>
void RegistraPerTutte(const QString& nome, T InfoImmagini::*campo, T valore)
{
    // Field and value are copied into the action, while the images are walked when it runs, so
    // those loaded after registration are included.
    RegistraAzione(nome, [=] {
        for (InfoImmagini& immagine : ImmaginiDisegno)
            immagine.*campo = valore;
        RigeneraDisegno();
    });
}

} // namespace

void RegistraComandiRaster(SceltaPuntoNoto scegliPunto)
{
    Agganci.DisegnaImmagini = DisegnaImmagini;
    Agganci.IngombroImmagini = IngombroImmagini;

    RegistraComando({Comando::ApriImmagine, Frase("Apri immagine"), ApriImmagine});
    RegistraComando({Comando::ProprietaImmagine, Frase("Proprietà immagine"), ProprietaImmagine});
    // Runs the same handler as the image properties, under another command and group.
    RegistraComando({Comando::MappaRaster, Frase("Mappa raster"), ProprietaImmagine, GruppoComandi::Raster});
    RegistraPassi(SpostaImmagine, PassiConPunto(AccettaOrigine));
    RegistraPassiRaccolta();

    RegistraAzione("FileImportaBMP", ImportaBmp);
    RegistraAzione("CALIBRAIMMAGINE1", CalibraImmagine);
    RegistraAzione("SPOSTAIMMAGINE1", AvviaSpostaImmagine);
    RegistraAzione("ELIMINAIMMAGINE1", SvuotaListaImmagini);
    // Copied into the action, since the parameter is gone when the action runs.
    RegistraAzione("CalibrazioneMappaVettoriale", [scegliPunto] { AvviaCalibrazioneVettoriale(scegliPunto); });
    RegistraPerTutte("MOSTRAIMMAGINI1", &InfoImmagini::InVisible, false);
    RegistraPerTutte("NASCONDIIMMAGINI1", &InfoImmagini::InVisible, true);
    // The values are 0, 25, 50 and 75 per cent of 255, rounded: 63.75 gives 64 and 191.25 gives
    // 191.
    for (const auto& [nome, valore] : {std::pair{"N0PC", 0}, {"N25PC", 64}, {"N50PC", 128}, {"N75PC", 191}})
        RegistraPerTutte(nome, &InfoImmagini::Transparence, valore);
}

} // namespace korvine
