/*
 * Builds areas and 3D faces as a head record followed by one record for each side, and draws and
 * measures them in that form. Islands are built in the same way, but their heads and sides are
 * kept among the children of the area's head instead of in the main list. A side is tied to its
 * figure by position alone, so the head must come first and its sides must follow without other
 * records in between. The fill is packed into general fields of the head, and `CampituraDi`
 * unpacks it.
 */
#include "cad/entities/Aree.h"

#include "cad/core/Tabelle.h"
#include "cad/entities/Linee.h"
#include "cad/entities/Tratti.h"

namespace korvine {
namespace {

InfoEntita NuovaTesta(Genere genere, const Attributi& attributi, const Campitura& campitura)
{
    InfoEntita testa = NuovoRecord(genere, attributi);
    // `NuovoRecord` has put the border linetype in `ValoreTipoLinea`, but a head needs that field
    // for its fill code. The linetype therefore moves to `FattoreLarghezza`, and the fields set
    // here must match those that `CampituraDi` reads.
    testa.FattoreLarghezza = attributi.TipoLinea;
    testa.ValoreTipoLinea = campitura.Modello;
    testa.Angolo2 = campitura.Tinta;
    testa.RaggioAltezza = campitura.Scala;
    testa.Angolo1 = campitura.Angolo;
    testa.P1 = ConQuota(campitura.Origine, 0);
    return testa;
}

/// A side takes its layer, linetype and state from its head.
InfoEntita NuovoLato(Genere genere, const Attributi& attributi, const Punto3D& da, const Punto3D& a)
{
    const Attributi propri{.Tinta = attributi.Tinta,
                           .Marca = attributi.Marca,
                           .Gruppo = attributi.Gruppo,
                           .Operazione = attributi.Operazione};
    InfoEntita lato = NuovoRecord(genere, propri, Ruolo::Continuazione);
    lato.P1 = da;
    lato.P2 = a;
    return lato;
}

void AggiungiFiglio(int indiceArea, InfoEntita record)
{
    // Children do not pass through `AggiungiRecord`, so they need their identifier here and are
    // not added to the entity count.
    record.Identificativo = AssegnaIdentificativo();
    Database.ListaEntita.Modifica(indiceArea).Figli.push_back(std::move(record));
}

void PercorriLati(std::span<const Punto3D> vertici, auto visita)
{
    for (std::size_t i = 1; i < vertici.size(); ++i)
        visita(vertici[i - 1], vertici[i]);
    // Corners A, B, C give the sides AB, BC and CA; A, B, C, A gives the same three, as the last
    // corner already closes the figure. A single corner or an empty list gives no side.
    if (!vertici.empty() && vertici.back() != vertici.front())
        visita(vertici.back(), vertici.front());
}

int CreaFigura(Genere genere, const Attributi& attributi, const Campitura& campitura, std::span<const Punto3D> vertici)
{
    const int indice = CreaTestaEntita(genere, attributi, campitura);
    PercorriLati(vertici, [&](const Punto3D& da, const Punto3D& a) { CreaVerticeEntita(genere, attributi, da, a); });
    // The figure is measured once all its sides exist, since a head alone has no extent.
    AggiornaEstensione(indice);
    return indice;
}

} // namespace

Campitura CampituraDi(const InfoEntita& testa)
{
    return {.Modello = testa.Riempimento(),
            .Tinta = testa.ColoreRiempimento(),
            .Scala = testa.RaggioAltezza,
            .Angolo = testa.Angolo1,
            .Origine = testa.P1.XY()};
}

int CreaArea(const Attributi& attributi, const Campitura& campitura, std::span<const Punto3D> vertici)
{
    return CreaFigura(Genere::Area, attributi, campitura, vertici);
}

int CreaFaccia3D(const Attributi& attributi, const Campitura& campitura, std::span<const Punto3D> vertici)
{
    return CreaFigura(Genere::Faccia3D, attributi, campitura, vertici);
}

void CreaIsola(int indiceArea, const Attributi& attributi, std::span<const Punto3D> vertici)
{
    CreaTestaIsola(indiceArea, attributi);
    PercorriLati(vertici, [&](const Punto3D& da, const Punto3D& a) { CreaVerticeIsola(indiceArea, attributi, da, a); });
}

int CreaTestaEntita(Genere genere, const Attributi& attributi, const Campitura& campitura)
{
    return AggiungiRecord(NuovaTesta(genere, attributi, campitura), attributi.Operazione);
}

void CreaVerticeEntita(Genere genere, const Attributi& attributi, const Punto3D& da, const Punto3D& a)
{
    AggiungiRecord(NuovoLato(genere, attributi, da, a), attributi.Operazione);
}

void CreaTestaIsola(int indiceArea, const Attributi& attributi, int riempimento)
{
    InfoEntita testa = NuovaTesta(Genere::Isola, attributi, {.Modello = riempimento, .Tinta = Nero, .Scala = 0});
    // The head of an island has a blank mark, whatever `attributi` holds; its sides keep the given
    // one.
    testa.Marca = ' ';
    AggiungiFiglio(indiceArea, std::move(testa));
}

void CreaVerticeIsola(int indiceArea, const Attributi& attributi, const Punto3D& da, const Punto3D& a)
{
    AggiungiFiglio(indiceArea, NuovoLato(Genere::Isola, attributi, da, a));
}

void DisegnaBordoArea(Pittore& pittore, const Entita& area)
{
    const int tipoLinea = TipoLineaEffettiva(area->TipoLineaBordo(), area->IndiceLayer);
    // Only the sides of an area show their own colours; those of a 3D face take the colour of the
    // head.
    const bool coloriPropri = area->TipoEntita == Genere::Area;
    for (const InfoEntita& lato : area.Seguito()) {
        pittore.ImpostaColorePenna(coloriPropri ? lato.ValoreColore : area->ValoreColore, area->IndiceLayer);
        DisegnaSegmentoTipoLinea(pittore, SegmentoDi(lato), tipoLinea);
    }

    // The last side may have left its own colour on the pen, so it is set again before the
    // islands, which are drawn in the head's colour.
    pittore.ImpostaColorePenna(area->ValoreColore, area->IndiceLayer);
    for (const InfoEntita& lato : area->Figli)
        if (!lato.Testa())
            DisegnaSegmentoTipoLinea(pittore, SegmentoDi(lato), tipoLinea);
}

Estensione EstensioneLati(const Entita& figura)
{
    Estensione estensione;
    // Islands are children of the head and not among these records, so they do not count. A figure
    // without sides gives an empty extent.
    for (const InfoEntita& lato : figura.Seguito()) {
        estensione.Includi(lato.P1);
        estensione.Includi(lato.P2);
    }
    return estensione;
}

} // namespace korvine
