/*
 * Runs the finders of the active modes over one shared RicercaOsnap, which holds the elements
 * under the aperture and the best point so far. A finder proposes points, and the winner's kind is
 * the one whose finder last brought the distance down. Clicks and the pointer's marker go through
 * the same search, but a click falls back on the plain point when nothing is found. The modes live
 * in Impostazioni.MascheraOsnap, which the commands here replace as a whole.
 */
#include "cad/snapselect/Osnap.h"

#include "cad/core/Comandi.h"
#include "cad/core/Coordinate.h"
#include "cad/core/Impostazioni.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "cad/core/Traduzioni.h"
#include "cad/snapselect/OsnapCercatori.h"

namespace korvine {
namespace {

// Ties a bit of the mask to the finder it switches on and to the marker shown when that finder
// wins.
struct Cercatore {
    ModoOsnap Modo;
    TipoMarcatoreOsnap Tipo;
    void (*Cerca)(RicercaOsnap&);
};

/// Of two points equally near, that of the earlier finder wins.
constexpr Cercatore Cercatori[] = {
    {OsnapNodo, TipoMarcatoreOsnap::Nodo, CercaOsnapNodo},
    {OsnapTesto, TipoMarcatoreOsnap::Testo, CercaOsnapTesto},
    {OsnapFine, TipoMarcatoreOsnap::Fine, CercaOsnapFine},
    {OsnapMedio, TipoMarcatoreOsnap::Medio, CercaOsnapMedio},
    {OsnapCentro, TipoMarcatoreOsnap::Centro, CercaOsnapCentro},
    {OsnapIntersezione, TipoMarcatoreOsnap::Intersezione, CercaOsnapIntersezione},
    {OsnapPerpendicolare, TipoMarcatoreOsnap::Perpendicolare, CercaOsnapPerpendicolare},
    {OsnapVicino, TipoMarcatoreOsnap::Vicino, CercaOsnapVicino},
};

std::optional<PuntoOsnap> Cerca(Punto2D punto, int modi, const std::function<bool()>& interrompi)
{
    if (modi == 0)
        return std::nullopt;
    RicercaOsnap ricerca(punto, interrompi);
    std::optional<PuntoOsnap> trovato;
    for (const Cercatore& cercatore : Cercatori) {
        if (!(modi & cercatore.Modo))
            continue;
        // The best distance carries over from one finder to the next. If ends bring it to 3 and
        // midpoints offer 5, nothing changes and the kind stays Fine; a centre at 2 would take
        // over.
        const double prima = ricerca.Distanza();
        cercatore.Cerca(ricerca);
        // Checked before the result is taken: an interrupted finder may not have seen its nearest
        // point, so its find is dropped and that of the earlier finders stands.
        if (ricerca.Interrotta())
            break;
        if (ricerca.Distanza() < prima)
            trovato = {ricerca.Migliore(), cercatore.Tipo};
    }
    // The finders propose real heights. Unless the settings want them, the position is kept and
    // the height is the one a plain click there would get.
    if (trovato && !Impostazioni.OsnapQuotaReale)
        trovato->Punto = PuntoCliccato(trovato->Punto.XY());
    return trovato;
}

} // namespace

Punto3D ApplicaOsnap(int puntiDati, Punto2D punto)
{
    // Without a point already given there is no anchor to draw the perpendicular from, so its bit
    // is cleared; the other modes stay as they are.
    const auto trovato = Cerca(punto, Impostazioni.MascheraOsnap & ~(puntiDati >= 1 ? 0 : OsnapPerpendicolare), {});
    return trovato ? trovato->Punto : PuntoCliccato(punto);
}

std::optional<PuntoOsnap> CercaOsnapCursore(Punto2D punto, const std::function<bool()>& interrompi)
{
    return Cerca(punto, Impostazioni.MascheraOsnap, interrompi);
}

Esito ImpostaModiOsnap(int modi)
{
    // Set before the file is written, so the modes apply to this session even if storing them
    // fails.
    Impostazioni.MascheraOsnap = modi;
    QStringList campi;
    // One field for each bit, in rising order, with zeros written too: OsnapNodo alone gives a 1
    // followed by zeros. A new mode must be the next power of two, and the upper bound must move
    // with it.
    for (int modo = OsnapNodo; modo <= OsnapTratteggio; modo *= 2)
        campi += modi & modo ? "1" : "0";
    FileIni ini = IniCAD();
    ini.ScriviTesto("OSNAP", "LastOsnap", campi.join(','));
    return ini.Stato();
}

void RegistraComandiOsnap()
{
    // The mask is captured by value because the command runs long after this call has returned.
    const auto registra = [](Comando id, const char* nome, int modi) {
        RegistraComando({id, nome,
                         [modi] {
                             if (const Esito esito = ImpostaModiOsnap(modi); !esito)
                                 MostraErrore(esito.Motivo());
                         },
                         GruppoComandi::Osnap});
    };
    registra(Comando::OsnapNessuno, Frase("Imposta Osnap nessuno"), 0);
    registra(Comando::OsnapNodo, Frase("Imposta Osnap punto (nodo)"), OsnapNodo);
    registra(Comando::OsnapFine, Frase("Imposta Osnap fine"), OsnapFine);
    registra(Comando::OsnapMedio, Frase("Imposta Osnap medio"), OsnapMedio);
    registra(Comando::OsnapCentro, Frase("Imposta Osnap centro"), OsnapCentro);
    registra(Comando::OsnapIntersezione, Frase("Imposta Osnap intersezione"), OsnapIntersezione);
    registra(Comando::OsnapPerpendicolare, Frase("Imposta Osnap perpendicolare"), OsnapPerpendicolare);
    registra(Comando::OsnapVicino, Frase("Imposta Osnap vicino"), OsnapVicino);
    registra(Comando::OsnapTesto, Frase("Imposta Osnap testo"), OsnapTesto);
    registra(Comando::OsnapTratteggioArea, Frase("Imposta Osnap tratteggio-area"), OsnapTratteggio);
    registra(Comando::OsnapPuntoFine, Frase("Imposta Osnap punto+fine"), OsnapNodo | OsnapFine);
    registra(Comando::OsnapPuntoFineIntersezione, Frase("Imposta Osnap punto+fine+intersezione"),
             OsnapNodo | OsnapFine | OsnapIntersezione);
}

} // namespace korvine
