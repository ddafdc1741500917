/*
 * Sends an entity to the code that draws or measures its kind, chosen by `TipoEntita` of its head.
 * The two switches stand side by side and have to agree on the kinds they know, or something drawn
 * would be missing from the extents. Drawing passes over frozen entities, while measuring leaves
 * that choice to the caller.
 */
#include "cad/entities/Generi.h"

#include "cad/core/Database.h"
#include "cad/core/Passi.h"
#include "cad/entities/Aree.h"
#include "cad/entities/Blocchi.h"
#include "cad/entities/Curve.h"
#include "cad/entities/Linee.h"
#include "cad/entities/Polilinee.h"
#include "cad/entities/Punti.h"
#include "cad/entities/Riempimenti.h"
#include "cad/entities/Testi.h"
#include "cad/entities/Tratti.h"

namespace korvine {
namespace {

/// Whether the user is still giving the corners of this area or 3D face.
bool InCostruzione(const Entita& figura)
{
    const std::span<const InfoEntita> lati = figura.Seguito();
    // The emptiness tests come first, as `back` and `Ultimo` need a record. Comparing addresses
    // tells whether the figure's last side is the newest record of the drawing; once that side
    // ends where the first begins, the outline is closed.
    return !lati.empty() && !Database.ListaEntita.Vuoto() && &lati.back() == &Database.ListaEntita.Ultimo() &&
           lati.back().P2 != lati.front().P1 && (ComandoInCorso(Comando::Area) || ComandoInCorso(Comando::Faccia3D));
}

} // namespace

void DisegnaEntita(Pittore& pittore, const Entita& entita)
{
    const InfoEntita& testa = entita.Testa();
    if (testa.Congelata())
        return;
    switch (testa.TipoEntita) {
    case Genere::Punto:
        pittore.ImpostaColorePenna(testa.ValoreColore, testa.IndiceLayer);
        pittore.Simbolo(testa.P1.XY(), static_cast<std::int8_t>(Impostazioni.TipoPunto), Impostazioni.DimensionePunto);
        break;
    case Genere::Linea: DisegnaSegmentoTipoLinea(pittore, SegmentoDi(testa), PreparaPenna(pittore, testa)); break;
    case Genere::Arco:
    case Genere::Cerchio:
    case Genere::Ellisse: DisegnaEllisse(pittore, EllisseDi(testa), PreparaPenna(pittore, testa)); break;
    case Genere::Polilinea: DisegnaPolilinea(pittore, entita); break;
    case Genere::Area:
    case Genere::Faccia3D:
        // The filling waits for the closed outline, but the border shows the sides given so far.
        // It is drawn second, to lie over the filling.
        if (!InCostruzione(entita))
            DisegnaTratteggio(pittore, entita);
        DisegnaBordoArea(pittore, entita);
        break;
    case Genere::Tratteggio: DisegnaTratteggio(pittore, entita); break;
    case Genere::Testo:
        pittore.ImpostaColorePenna(testa.ValoreColore, testa.IndiceLayer);
        DisegnaTesto(pittore, testa);
        break;
    case Genere::Blocco: DisegnaBlocco(pittore, entita); break;
    case Genere::Isola: break;
    }
}

// Takes no notice of `Congelata`: a caller that wants only what is visible must test it first, as
// `EstensionePezzo` does.
Estensione EstensioneEntita(const Entita& entita)
{
    const InfoEntita& testa = entita.Testa();
    switch (testa.TipoEntita) {
    case Genere::Punto: return EstensionePunto(testa.P1);
    case Genere::Linea:
        // A line may rise or fall from `P1` to `P2`, so its heights are put in order.
        return {SegmentoDi(testa).Ingombro(), std::min(testa.P1.Z, testa.P2.Z), std::max(testa.P1.Z, testa.P2.Z)};
    case Genere::Arco:
    case Genere::Cerchio:
    case Genere::Ellisse: return EstensioneCurva(testa);
    case Genere::Polilinea: return EstensionePolilinea(entita);
    case Genere::Area:
    case Genere::Faccia3D:
    case Genere::Tratteggio: return EstensioneLati(entita);
    case Genere::Testo: return EstensioneTesto(testa);
    case Genere::Blocco: return CalcolaEstensioneBlocco(entita);
    // An `Isola`, which draws nothing by itself, ends here with an empty extent. So would a new
    // kind without a case of its own.
    default: return {};
    }
}

} // namespace korvine
