/*
 * Makes point records and draws point symbols with the painter's lines, curves and dots. A
 * symbol's code is split into frame bits and a figure, and its size is brought to world units;
 * frames are drawn before the figure, with the same pen style.
 */
#include "cad/entities/Punti.h"

#include "cad/entities/Tratti.h"

namespace korvine {
namespace {

void DisegnaPuntoQuadrato(Pittore& pittore, Punto2D centro, double semilato)
{
    // Quarter turns of this vector give the corners in order: (s, s), (-s, s), (-s, -s), (s, -s).
    Punto2D angolo{semilato, semilato};
    for (int lato = 0; lato < 4; ++lato, angolo = Perpendicolare(angolo))
        pittore.Linea(centro + angolo, centro + Perpendicolare(angolo));
}

void DisegnaBracci(Pittore& pittore, Punto2D centro, Punto2D braccio)
{
    pittore.Linea(centro - braccio, centro + braccio);
    pittore.Linea(centro - Perpendicolare(braccio), centro + Perpendicolare(braccio));
}

void DisegnaFigura(Pittore& pittore, Punto2D punto, int figura, double misura)
{
    if (figura == SimboloPiu)
        DisegnaBracci(pittore, punto, {misura, 0});
    else if (figura == SimboloCroce)
        DisegnaBracci(pittore, punto, Punto2D{misura, misura} / std::numbers::sqrt2);
    else if (figura == SimboloTacca)
        pittore.Linea(punto, punto + Punto2D{0, misura});
    else if (figura == SimboloPuntino)
        pittore.Puntino(punto);
}

} // namespace

InfoEntita RecordPunto(const Attributi& attributi, const Punto3D& punto)
{
    InfoEntita record = NuovoRecord(Genere::Punto, attributi);
    // Replaces whatever linetype `attributi` asks for.
    record.ValoreTipoLinea = DaLayer;
    record.P1 = punto;
    return record;
}

int CreaEntitaPunto(const Attributi& attributi, const Punto3D& punto)
{
    return AggiungiEntita(RecordPunto(attributi, punto), attributi.Operazione);
}

void DisegnaSimboloPunto(Pittore& pittore, Punto2D punto, int stile, double dimensione)
{
    const double scala = pittore.Inquadrato ? pittore.Inquadrato->Scala : Vista.ScalaVista;
    // At 0.2 units per pixel, a size of 10 measures 2 units, while -3 measures 3 units at any
    // zoom.
    const double misura = dimensione > 0 ? dimensione * scala : -dimensione;
    if (!pittore.Vede(Rettangolo{punto, punto}.Allargato(misura)))
        return;

    const int codice = std::abs(stile);
    const int figura = codice & ~(SimboloCerchio | SimboloQuadrato);
    // Code 35 is the circle, 32, around figure 3; code 40 leaves figure 8, which is unknown. A
    // symbol under half a pixel, size zero included, shrinks to a dot, except the bare
    // `SimboloNessuno`, which stays invisible.
    if (figura > SimboloTacca || (codice != SimboloNessuno && misura < scala / 2)) {
        pittore.Puntino(punto);
        return;
    }

    const StilePenna precedente = pittore.Stile;
    if (stile < 0)
        pittore.Stile = StilePenna::Punteggiato;
    // The arms of a plus or a cross stick out of the frame: with a measure of 10 the circle has a
    // radius of 5.
    const double cornice = figura == SimboloPiu || figura == SimboloCroce ? misura / 2 : misura;
    if (codice & SimboloCerchio)
        pittore.Curva(ComeEllisse(Cerchio{punto, cornice}));
    if (codice & SimboloQuadrato)
        DisegnaPuntoQuadrato(pittore, punto, cornice);
    DisegnaFigura(pittore, punto, figura, misura);
    pittore.Stile = precedente;
}

Estensione EstensionePunto(const Punto3D& punto)
{
    const double misura = std::abs(Impostazioni.DimensionePunto);
    Estensione estensione;
    estensione.Includi(punto);
    if (Impostazioni.TipoPunto == 5) {
        estensione.Includi(punto + Punto3D{0, misura, 0});
    } else if (Impostazioni.TipoPunto != SimboloNessuno && Impostazioni.TipoPunto != SimboloPiu) {
        estensione.Includi(punto - Punto3D{misura, misura, misura});
        estensione.Includi(punto + Punto3D{misura, misura, misura});
    }
    return estensione;
}

} // namespace korvine
