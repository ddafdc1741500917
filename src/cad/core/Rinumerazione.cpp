#include "cad/core/Rinumerazione.h"

#include "cad/core/AnnullaTabelle.h"
#include "cad/core/ProprietaCorrenti.h"
#include "cad/core/Tabelle.h"

namespace korvine {
namespace {

/// Visits the records of the drawing and of its blocks, with their islands.
void LeggiOgniRecord(auto visita)
{
    for (const ElencoEntita* elenco : {&Database.ListaEntita, &Database.ListaBlocchi}) {
        for (const InfoEntita& record : *elenco) {
            visita(record);
            std::ranges::for_each(record.Figli, visita);
        }
    }
}

bool HaBordo(const InfoEntita& record)
{
    using enum Genere;
    return record.Testa() && (record.TipoEntita == Area || record.TipoEntita == Isola || record.TipoEntita == Faccia3D);
}

/// Nothing for the kinds that keep a style or a fill in the linetype's field.
std::optional<int> TipoLineaDi(const InfoEntita& record)
{
    using enum Genere;
    switch (record.TipoEntita) {
    case Testo:
    case Tratteggio: return std::nullopt;
    case Area:
    case Isola:
    case Faccia3D: return HaBordo(record) ? std::optional(record.TipoLineaBordo()) : std::nullopt;
    default: return record.ValoreTipoLinea;
    }
}

bool Entro(int indice, const auto& elenco)
{
    return indice >= 0 && indice < std::ssize(elenco);
}

std::vector<int> NuoviIndici(std::span<const int> origini, int conta)
{
    std::vector<int> nuovi(conta, -1);
    for (int i = 0; i < std::ssize(origini); ++i)
        if (Entro(origini[i], nuovi))
            nuovi[origini[i]] = i;
    return nuovi;
}

void RinumeraLayer(InfoEntita& record, std::span<const int> nuovi)
{
    if (Entro(record.IndiceLayer, nuovi))
        record.IndiceLayer = std::max(nuovi[record.IndiceLayer], 0);
    for (InfoEntita& figlio : record.Figli)
        RinumeraLayer(figlio, nuovi);
}

} // namespace

std::vector<bool> LayerInUso()
{
    std::vector<bool> usati(Database.ListaLayer.Conta());
    LeggiOgniRecord([&](const InfoEntita& record) {
        if (Entro(record.IndiceLayer, usati))
            usati[record.IndiceLayer] = true;
    });
    return usati;
}

std::vector<bool> TipiLineaInUso()
{
    std::vector<bool> usati(Database.ListaTipiLinea.Conta());
    LeggiOgniRecord([&](const InfoEntita& record) {
        if (const auto valore = TipoLineaDi(record))
            usati[TipoLineaAIndice(*valore)] = true;
    });
    for (const InfoLayer& layer : Database.ListaLayer)
        if (Entro(layer.IndiceTipoLinea, usati))
            usati[layer.IndiceTipoLinea] = true;
    return usati;
}

void SostituisciLayer(Timbro timbro, std::vector<InfoLayer> layer, std::span<const int> origini)
{
    RegistraOperazioneAnnulla(timbro, {.Layer = true});
    AnnotaLayerOriginali(timbro, {origini.begin(), origini.end()});
    RinumeraLayerDeiRecord(NuoviIndici(origini, Database.ListaLayer.Conta()));
    Database.ListaLayer.Sostituisci(std::move(layer));
    DimenticaProprietaSalvate();
    Database.DisegnoModificato = true;
}

void SostituisciTipiLinea(std::vector<InfoTipoLinea> tipi, std::span<const int> origini)
{
    const std::vector<int> nuovi = NuoviIndici(origini, Database.ListaTipiLinea.Conta());
    for (ElencoEntita* elenco : {&Database.ListaEntita, &Database.ListaBlocchi})
        for (InfoEntita& record : elenco->ModificaTutto())
            RinumeraTipoLinea(record, nuovi);
    RinumeraTipiLinea(Database.ListaLayer.ModificaTutto(), nuovi);
    RinumeraTipiLineaAnnulla(nuovi);
    Database.ListaTipiLinea.Sostituisci(std::move(tipi));
    DimenticaProprietaSalvate();
    Database.DisegnoModificato = true;
}

void RinumeraLayerDeiRecord(std::span<const int> nuovi)
{
    for (ElencoEntita* elenco : {&Database.ListaEntita, &Database.ListaBlocchi})
        for (InfoEntita& record : elenco->ModificaTutto())
            RinumeraLayer(record, nuovi);
}

int ValoreTipoLineaRinumerato(int valore, std::span<const int> nuovi)
{
    if (valore < 0)
        return valore;
    const int indice =
        valore < std::ssize(nuovi) - IndiceTipoLineaContinua ? nuovi[valore + IndiceTipoLineaContinua] : -1;
    return indice < 0 ? DaLayer : indice - IndiceTipoLineaContinua;
}

void RinumeraTipoLinea(InfoEntita& record, std::span<const int> nuovi)
{
    if (HaBordo(record))
        record.FattoreLarghezza = ValoreTipoLineaRinumerato(record.TipoLineaBordo(), nuovi);
    else if (TipoLineaDi(record))
        record.ValoreTipoLinea = ValoreTipoLineaRinumerato(record.ValoreTipoLinea, nuovi);
    for (InfoEntita& figlio : record.Figli)
        RinumeraTipoLinea(figlio, nuovi);
}

void RinumeraTipiLinea(std::span<InfoLayer> layer, std::span<const int> nuovi)
{
    for (InfoLayer& voce : layer) {
        const int indice = Entro(voce.IndiceTipoLinea, nuovi) ? nuovi[voce.IndiceTipoLinea] : -1;
        voce.IndiceTipoLinea = std::max(indice, IndiceTipoLineaContinua);
    }
}

} // namespace korvine
