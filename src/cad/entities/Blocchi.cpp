/*
 * Turns block references into the entities they stand for. `EspandiBlocco` is the common path: it
 * finds the definition by name, copies each accepted member, transforms the copy to the position
 * of the reference and hands it to a callback. Drawing, measuring and exploding differ in the
 * filter they pass and in what the callback does. The attributes of a reference are records that
 * follow its head, so drawing and measuring handle them apart from the members.
 */
#include "cad/entities/Blocchi.h"

#include "cad/core/Database.h"
#include "cad/entities/Curve.h"
#include "cad/entities/DefinizioniBlocchi.h"
#include "cad/entities/Generi.h"
#include "cad/entities/PittoreRecord.h"
#include "cad/entities/Testi.h"
#include "cad/entities/Trasformazione.h"

namespace korvine {
namespace {

/// Calls `visita` with a transformed copy of the records of each member that `scegli` accepts by its head.
/// The reference is not read after the first call, so the list that holds it may grow.
void EspandiBlocco(const InfoEntita& riferimento, auto scegli, auto visita)
{
    const int definizione = CercaBlocco(riferimento.Contenuto);
    if (definizione < 0)
        return;
    const Trasformazione alMondo{Database.ListaBlocchi[definizione].P1, PosaDi(riferimento)};
    // One buffer serves all the members in turn. The callback may change its contents freely, as
    // the definition itself is not touched and the next member overwrites them.
    std::vector<InfoEntita> copia;
    for (const Entita membro : EntitaDi(MembriBlocco(definizione))) {
        if (!scegli(membro.Testa()))
            continue;
        copia.assign(membro.Record().begin(), membro.Record().end());
        TrasformaEntita(copia, alMondo);
        visita(copia);
    }
}

/// An attribute definition that asks for a value is represented by the reference's own attribute.
bool MembroAttivo(const InfoEntita& membro)
{
    if (membro.Congelata() || membro.TipoEntita == Genere::Tratteggio || membro.TipoEntita == Genere::Isola)
        return false;
    // A text passes if it is not an invisible attribute and, where it defines an attribute, only
    // if that attribute is constant.
    return membro.TipoEntita != Genere::Testo ||
           (!AttributoInvisibile(membro) &&
            (membro.SottoTipo != TipoTesto::DefinizioneAttributo || AttributoCostante(membro)));
}

bool MembroMostrato(const InfoEntita& membro)
{
    // Exploding uses `MembroAttivo` directly, so a polyline left out here is still appended by
    // `EsplodiBlocco`.
    return MembroAttivo(membro) && !(membro.TipoEntita == Genere::Polilinea && membro.Curva());
}

/// Gives a member the look that it has within the reference, where an area is only its border.
void Vesti(InfoEntita& record, const InfoEntita& riferimento)
{
    // With `DaBlocco` the colour is worked out from the member's own layer, so this must come
    // before the layer is replaced. A member coloured by layer on layer 3, in a reference on layer
    // 5, gets the colour of layer 3 and only then moves to layer 5. With another colour, the
    // reference's colour and layer decide.
    const InfoEntita& modello = riferimento.ValoreColore == DaBlocco ? record : riferimento;
    record.ValoreColore = ColoreEffettivo(modello.ValoreColore, modello.IndiceLayer);
    record.IndiceLayer = riferimento.IndiceLayer;
    // Only the head keeps a fill code in this field; in a side it is the linetype and must stay.
    if (record.Testa() && (record.TipoEntita == Genere::Area || record.TipoEntita == Genere::Faccia3D))
        record.ValoreTipoLinea = RiempimentoNessuno;
    for (InfoEntita& figlio : record.Figli)
        Vesti(figlio, riferimento);
}

void AggiungiMembro(std::vector<InfoEntita>& membro, Timbro operazione)
{
    // Once appended, the text belongs to no reference, so both block subtypes become the plain
    // attribute.
    for (InfoEntita& record : membro)
        if (record.SottoTipo == TipoTesto::DefinizioneAttributo || record.SottoTipo == TipoTesto::AttributoDiBlocco)
            record.SottoTipo = TipoTesto::Attributo;
    AggiungiCopia(membro, operazione);
}

} // namespace

InfoEntita RecordInserimento(const Attributi& attributi, const QString& nome, const PosaBlocco& posa)
{
    InfoEntita record = NuovoRecord(Genere::Blocco, attributi);
    record.Contenuto = nome;
    record.P1 = posa.Punto;
    // A reference has no second point: `P2` carries its three scale factors.
    record.P2 = posa.Scala;
    record.Angolo1 = posa.Rotazione;
    return record;
}

int AggiungiInserimentoBlocco(const Attributi& attributi, const QString& nome, const PosaBlocco& posa)
{
    return AggiungiEntita(RecordInserimento(attributi, nome, posa), attributi.Operazione);
}

void ElaboraInserimentoBlocco(const InfoEntita& riferimento, const std::function<void(const Entita&)>& visita)
{
    EspandiBlocco(riferimento, MembroMostrato, [&](std::vector<InfoEntita>& membro) {
        for (InfoEntita& record : membro)
            Vesti(record, riferimento);
        visita(Entita(membro, 0));
    });
}

void DisegnaBlocco(Pittore& pittore, const Entita& riferimento)
{
    ElaboraInserimentoBlocco(riferimento.Testa(), [&](const Entita& membro) { DisegnaEntita(pittore, membro); });
    // Attributes are drawn from their records as they stand, without the transformation and with
    // their own colour and layer.
    for (const InfoEntita& attributo : riferimento.Seguito()) {
        if (attributo.Congelata() || AttributoInvisibile(attributo))
            continue;
        pittore.ImpostaColorePenna(attributo.ValoreColore, attributo.IndiceLayer);
        DisegnaTesto(pittore, attributo);
    }
}

void DisegnaSagomaBlocco(Pittore& pittore, const InfoEntita& riferimento)
{
    ElaboraInserimentoBlocco(riferimento, [&](const Entita& membro) {
        if (membro->TipoEntita != Genere::Testo)
            DisegnaEntita(pittore, membro);
    });
}

Estensione CalcolaEstensioneBlocco(const Entita& riferimento)
{
    Estensione estensione;
    // The filter accepts everything, so frozen members and hidden texts widen the result too. If
    // the definition is missing, only the attributes are measured.
    EspandiBlocco(
        riferimento.Testa(), [](const InfoEntita&) { return true; },
        [&](const std::vector<InfoEntita>& membro) { estensione.Includi(EstensioneEntita(Entita(membro, 0))); });
    for (const InfoEntita& attributo : riferimento.Seguito())
        estensione.Includi(EstensioneTesto(attributo));
    return estensione;
}

void EsplodiBlocco(const InfoEntita& riferimento, Timbro operazione)
{
    EspandiBlocco(riferimento, MembroAttivo, [&](std::vector<InfoEntita>& membro) {
        const InfoEntita& testa = membro.front();
        const Genere genere = testa.TipoEntita;
        // These three kinds are redrawn through `PittoreRecord`, which records the curve at the
        // height of its centre; the rest are copied as they are. `Vesti` is not called, so members
        // keep their own layer and colour.
        if (genere == Genere::Arco || genere == Genere::Cerchio || genere == Genere::Ellisse)
            PittoreRecord(AttributiDi(testa, operazione), testa.P1.Z).Curva(EllisseDi(testa));
        else
            AggiungiMembro(membro, operazione);
    });
}

} // namespace korvine
