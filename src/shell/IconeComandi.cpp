/*
 * Turns a command code into its icon through a fixed table of names, which are handed to Icona.
 * The table is the only link between the two: a code without an entry gets a null icon, and
 * LegaComando in the menus puts whatever comes back on the item.
 */
#include "shell/IconeComandi.h"

#include "cad/widgets/Tema.h"

namespace korvine {

// The table is built on the first call and kept for the rest of the run, so later calls only
// search it. Keys are checked by the compiler but the names are plain text: renaming an enumerator
// leaves its string, and so the icon asked for, as it was. A new command needs a row here to show
// an icon. Each code should appear once, because the map keeps a single entry per key and drops a
// duplicate silently.
QIcon IconaComando(Comando id)
{
    using enum Comando;
    // clang-format off
    static const std::map<Comando, const char*> Nomi{
        {Linea, "Linea"}, {Punto, "Punto"}, {Polilinea, "Polilinea"}, {CerchioCentroRaggio, "CerchioCentroRaggio"},
        {CerchioCentroPunto, "CerchioCentroPunto"}, {Cerchio3Punti, "Cerchio3Punti"},
        {ArcoCentroRaggio, "ArcoCentroRaggio"}, {ArcoCentroPunto, "ArcoCentroPunto"}, {Arco3Punti, "Arco3Punti"},
        {Testo, "Testo"}, {Area, "Area"}, {Tratteggio, "Tratteggio"}, {TestoPredefinito, "TestoPredefinito"},
        {Faccia3D, "Faccia3D"}, {InserisciBlocco, "InserisciBlocco"}, {CaricaBlocco, "CaricaBlocco"},
        {DefinizioneAttributo, "DefinizioneAttributo"}, {Ellisse, "Ellisse"}, {ApriImmagine, "ApriImmagine"},
        {ProprietaImmagine, "ProprietaImmagine"}, {ZoomFinestra, "ZoomFinestra"}, {ZoomIn, "ZoomIn"},
        {ZoomOut, "ZoomOut"}, {ZoomEstensione, "ZoomEstensione"}, {ZoomTutto, "ZoomTutto"},
        {ZoomPrecedente, "ZoomPrecedente"}, {Ridisegna, "Ridisegna"}, {Pan, "Pan"}, {Annulla, "Annulla"},
        {Proprieta, "Proprieta"}, {Cancella, "Cancella"}, {ProprietaMultiplo, "ProprietaMultiplo"},
        {Sposta, "Sposta"}, {Duplica, "Duplica"}, {Ruota, "Ruota"}, {Esplodi, "Esplodi"}, {Taglia, "Taglia"},
        {Estendi, "Estendi"}, {Spezza, "Spezza"}, {Unisci, "Unisci"}, {Dividi, "Dividi"}, {Offset, "Offset"},
        {Stira, "Stira"}, {Raccorda, "Raccorda"}, {Arrotonda, "Arrotonda"}, {PuntiVertici, "PuntiVertici"},
        {CambiaColore, "CambiaColore"}, {CambiaLayer, "CambiaLayer"}, {CongelaLayer, "CongelaLayer"},
        {SelezionaFinestra, "SelezionaFinestra"}, {SelezionaTutto, "SelezionaTutto"},
        {DeselezionaTutto, "DeselezionaTutto"}, {InterrogaCoordinate, "InterrogaCoordinate"},
        {InterrogaDistanza, "InterrogaDistanza"}, {InterrogaArea, "InterrogaArea"},
        {InterrogaAngolo, "InterrogaAngolo"}, {ImpostaOsnap, "ImpostaOsnap"}, {OsnapNessuno, "OsnapNessuno"},
        {OsnapNodo, "OsnapNodo"}, {OsnapFine, "OsnapFine"}, {OsnapMedio, "OsnapMedio"}, {OsnapCentro, "OsnapCentro"},
        {OsnapIntersezione, "OsnapIntersezione"}, {OsnapPerpendicolare, "OsnapPerpendicolare"},
        {OsnapVicino, "OsnapVicino"}, {OsnapTesto, "OsnapTesto"}, {OsnapTratteggioArea, "OsnapTratteggioArea"},
        {OsnapPuntoFine, "OsnapPuntoFine"}, {OsnapPuntoFineIntersezione, "OsnapPuntoFineIntersezione"},
        {ImpostaLayer, "ImpostaLayer"}, {ImpostaColore, "ImpostaColore"}, {ImpostaTipoLinea, "ImpostaTipoLinea"},
        {ImpostaStilePunto, "ImpostaStilePunto"}, {ImpostaUnita, "ImpostaUnita"},
        {ImpostaStileTesto, "ImpostaStileTesto"}, {ImpostaTratteggio, "ImpostaTratteggio"},
        {Preferenze, "Preferenze"}, {ImpostaUcs, "ImpostaUcs"}, {ImpostaGriglia, "ImpostaGriglia"}, {Nuovo, "Nuovo"},
        {Apri, "Apri"}, {Salva, "Salva"}, {SalvaConNome, "SalvaConNome"}, {Importa, "Importa"}, {Stampa, "Stampa"},
        {ImpostaRilievi, "ImpostaRilievi"}, {EditaDati, "EditaDati"}, {ImportaDati, "ImportaDati"},
        {DisegnaPlanimetria, "DisegnaPlanimetria"}, {CartografiaGenerale, "CartografiaGenerale"},
        {CartografiaSingoli, "CartografiaSingoli"}, {EditaContorni, "EditaContorni"},
        {DisegnaContorni, "DisegnaContorni"}, {MappaRaster, "MappaRaster"}};
    // clang-format on
    const auto trovato = Nomi.find(id);
    // Searches with find because the map is const and a missing code is a normal case. ZoomIn
    // finds its row and returns Icona("ZoomIn"); Nessuno has no row and returns an empty QIcon,
    // which an item simply shows as no icon.
    return trovato != Nomi.end() ? Icona(trovato->second) : QIcon();
}

} // namespace korvine
