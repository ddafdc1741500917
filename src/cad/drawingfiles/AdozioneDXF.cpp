/*
 * Brings what was read from a DXF file into the current drawing: header settings, linetypes,
 * layers, text styles, and the references of the entity records. The tables are adopted first; a
 * resolver then turns each record's name numbers into indices of the drawing's own lists,
 * remembering every answer. Names that were shortened or merged, and names without a definition,
 * go to optional collectors. Records can instead be detached from the lists, carrying their layer
 * by name.
 */
#include "cad/drawingfiles/AdozioneDXF.h"

#include "cad/core/Colori.h"
#include "cad/core/Impostazioni.h"
#include "cad/core/Tabelle.h"
#include "cad/core/Ucs.h"
#include "cad/drawingfiles/FontiDXF.h"
#include "platform/Testo.h"

namespace korvine {
namespace {

/// What a style gets when its font is not found: the first system font.
constexpr int FonteDiRipiego = -1;

/// The index in `ListaTipiLinea`, or -1. The three standard ones go by several names, whatever the language.
int CercaTipoLineaDXF(const QString& nome)
{
    // These comparisons are case-sensitive, so a standard name is recognised here only in
    // capitals.
    if (nome == u"BYLAYER" || nome == u"DALAYER")
        return TipoLineaAIndice(DaLayer);
    if (nome == u"BYBLOCK" || nome == u"DABLOCCO")
        return TipoLineaAIndice(DaBlocco);
    if (nome == u"CONTINUOUS" || nome == u"CONTINUA")
        return IndiceTipoLineaContinua;
    // The list holds names cut to this length, so a longer one must be cut the same way to be
    // found.
    return CercaTipoLinea(nome.left(MaxNomeTipoLinea));
}

// Adds a linetype only when the drawing has none of that name; an existing definition is kept, not
// overwritten.
void AdottaTipoLinea(InfoTipoLinea tipo, NomiAccorciati* accorciati)
{
    int indice = CercaTipoLineaDXF(tipo.Nome);
    // The full name is copied now, as `tipo` is cut and moved away below while the collector needs
    // the name as read.
    const QString letto = tipo.Nome;
    if (indice < 0) {
        tipo.Nome.truncate(MaxNomeTipoLinea);
        indice = Database.ListaTipiLinea.Aggiungi(std::move(tipo));
    }
    if (accorciati)
        accorciati->NotaTipoLinea(letto, indice);
}

/// Gathers the names that became each entry; gives the entries that took one other than their own.
std::vector<NomiAccorciati::Voce> Diversi(const std::map<int, QStringList>& nomi, const auto& proprio)
{
    std::vector<NomiAccorciati::Voce> elenco;
    // An entry is reported when several names ended up in it, or when its single name differs by
    // more than case or outer spaces.
    for (const auto& [indice, letti] : nomi)
        if (letti.size() > 1 || !UgualiSenzaCaso(letti.front(), TagliaSpazi(proprio(indice))))
            elenco.push_back({proprio(indice), letti});
    return elenco;
}

void AggiungiNome(QStringList& nomi, const QString& letto)
{
    const QString nome = TagliaSpazi(letto);
    if (!nomi.contains(nome, Qt::CaseInsensitive))
        nomi.append(nome);
}

void AdottaLayer(const LayerDXF& layer, bool sostituisci, NomiAccorciati* accorciati, TralasciatiDXF* nonDefiniti)
{
    // Zero here only means that nothing is missing: a layer that states no linetype is not
    // reported as undefined.
    const int trovato = layer.TipoLinea ? CercaTipoLineaDXF(*layer.TipoLinea) : 0;
    if (trovato < 0 && nonDefiniti)
        nonDefiniti->NonDefinito(VoceDXF::TipoLinea, *layer.TipoLinea);
    // The lower bound turns a linetype that was not found, which is negative, into the continuous
    // one.
    const int tipoLinea = std::max(trovato, IndiceTipoLineaContinua);
    const int indice =
        AggiungiLayer({layer.Nome, layer.Tinta.value_or(Nero), tipoLinea, layer.Congelato, layer.IndiceColore});
    if (accorciati)
        accorciati->NotaLayer(layer.Nome, indice);
    // Layer 0 may be in the drawing before the file is read. When the file replaces the drawing,
    // the file's definition is written over it; a colour that the file omits leaves the present
    // one.
    if (sostituisci && indice == 0) {
        InfoLayer& zero = Database.ListaLayer.Modifica(0);
        zero.ValoreColore = layer.Tinta.value_or(zero.ValoreColore);
        zero.IndiceColore = layer.IndiceColore;
        zero.IndiceTipoLinea = tipoLinea;
    }
}

void AdottaStile(const StileDXF& letto, bool sostituisci, QStringList& avvisi)
{
    const int esistente = CercaStileTesto(letto.Nome);
    // When a file is added to a drawing, the drawing's own style wins over one of the same name.
    if (esistente >= 0 && !sostituisci)
        return;
    InfoStile stile{letto.Nome, FonteDiRipiego, letto.Altezza, letto.FattoreLarghezza};
    if (!letto.Fonte.isEmpty()) {
        // If the font cannot be resolved, the style keeps the fallback set above and the reason
        // joins the warnings.
        if (const Risultato<int> fonte = RisolviFonteDXF(letto.Fonte))
            stile.Fonte = *fonte;
        else
            avvisi.append(fonte.Motivo());
        // Only where the font's own file is another, whatever its case.
        if (!UgualiSenzaCaso(letto.Fonte, FileDellaFonte(stile.Fonte))) {
            // Keeps the file name that the DXF gave beside the font that took its place, so the
            // original name is not lost by the substitution.
            stile.FileLetto = letto.Fonte;
            stile.FonteLetta = stile.Fonte;
        }
    }
    // Overwriting in place keeps the style's index, and with it the texts that refer to it.
    if (esistente >= 0)
        Database.ListaStiliTesto.Modifica(esistente) = std::move(stile);
    else
        Database.ListaStiliTesto.Aggiungi(std::move(stile));
}

// Runs the search once for each name. The optional tells "not yet searched" from a stored -1, so
// failed searches are remembered too, and side effects such as adding a layer or reporting a
// missing name are not repeated for each record.
template <class Cerca>
int Ricorda(std::optional<int>& memoria, Cerca cerca)
{
    if (!memoria)
        memoria = cerca();
    return *memoria;
}

// Replaces only the placeholder elevation; a Z that the file gave, zero included, is left as it
// is.
void DefinisciQuote(InfoEntita& record, double quota)
{
    for (double* z : {&record.P1.Z, &record.P2.Z})
        if (*z == QuotaDaDefinire)
            *z = quota;
}

double QuotaPredefinita(Genere genere)
{
    // Only 3D faces follow the UCS origin. With a default elevation of 2 and an active UCS whose
    // origin is at Z 5, a face gets 7 and other entities get 2.
    const bool sulUcs = genere == Genere::Faccia3D && Impostazioni.UcsAttivo;
    return Impostazioni.QuotaDefault + (sulUcs ? Impostazioni.UcsParametri.Origine.Z : 0);
}

/// Whether the record is a head that keeps a boundary linetype beside its fill.
bool HaBordo(const InfoEntita& record)
{
    const Genere genere = record.TipoEntita;
    return record.Testa() && (genere == Genere::Area || genere == Genere::Isola || genere == Genere::Faccia3D);
}

} // namespace

void NomiAccorciati::NotaLayer(const QString& letto, int layer)
{
    // The first name for a layer creates its list; later spellings that differ only in case are
    // not added.
    AggiungiNome(m_layer[layer], letto);
}

void NomiAccorciati::NotaTipoLinea(const QString& letto, int tipo)
{
    // Only a long name is cut: a short one that the drawing spells otherwise, as CONTINUOUS, is the same linetype.
    if (TagliaSpazi(letto).size() > MaxNomeTipoLinea)
        AggiungiNome(m_tipiLinea[tipo], letto);
}

std::vector<NomiAccorciati::Voce> NomiAccorciati::Layer() const
{
    // The collector stores indices and reads the names at this moment, so layers must not have
    // been renumbered since they were noted.
    return Diversi(m_layer, [](int i) { return Database.ListaLayer[i].Nome; });
}

std::vector<NomiAccorciati::Voce> NomiAccorciati::TipiLinea() const
{
    return Diversi(m_tipiLinea, [](int i) { return Database.ListaTipiLinea[i].Nome; });
}

void AdottaTestataDXF(const TestataDXF& testata)
{
    // A value that the file omits leaves the present setting untouched.
    const auto prendi = [](auto& impostazione, const auto& letta) { impostazione = letta.value_or(impostazione); };
    // The UCS, whose rotation is kept in the user's angles, stays turned as it is whatever the drawing counts them in.
    ConvenzioneAngoli angoli = Impostazioni.Angoli;
    prendi(angoli.UnitaAngoli, testata.UnitaAngoli);
    prendi(angoli.DirezioneAngoli, testata.DirezioneAngoli);
    prendi(angoli.SensoAngoli, testata.SensoAngoli);
    // The three angle settings are gathered in a copy and applied in one call, not assigned one by
    // one.
    ImpostaConvenzioneAngoli(angoli);
    prendi(Impostazioni.DecimaliAngoli, testata.DecimaliAngoli);
    prendi(Impostazioni.ScalaTipoLinea, testata.ScalaTipoLinea);
    prendi(Impostazioni.QuotaDefault, testata.QuotaDefault);
    // One corner alone is not enough to set the extents. They are emptied first, or the box would
    // also cover the former drawing.
    if (testata.Minimo && testata.Massimo) {
        Database.EstensioniDisegno = {};
        Database.EstensioniDisegno.Includi(*testata.Minimo);
        Database.EstensioniDisegno.Includi(*testata.Massimo);
    }
}

QStringList AdottaTabelleDXF(const ContenutoDXF& contenuto, bool sostituisci, NomiAccorciati* accorciati,
                             TralasciatiDXF* nonDefiniti)
{
    // Linetypes must come before layers, since `AdottaLayer` looks them up by name and would
    // report as undefined those still to be added.
    for (const InfoTipoLinea& tipo : contenuto.TipiLinea)
        AdottaTipoLinea(tipo, accorciati);
    for (const LayerDXF& layer : contenuto.Layer)
        AdottaLayer(layer, sostituisci, accorciati, nonDefiniti);
    // The same for layer 0, where the file leaves it to the drawing.
    const auto definito = [](const LayerDXF& layer) { return layer.Nome == u"0"; };
    if (sostituisci && std::ranges::none_of(contenuto.Layer, definito)) {
        InfoLayer& zero = Database.ListaLayer.Modifica(0);
        // The colour stays as it is and its palette number is derived from it again; a colour
        // without a number gets 0.
        zero.IndiceColore = static_cast<std::uint8_t>(IndiceDaColore(zero.ValoreColore).value_or(0));
    }
    QStringList avvisi;
    for (const StileDXF& stile : contenuto.Stili)
        AdottaStile(stile, sostituisci, avvisi);
    // Several styles may lack the same font, and one warning is enough.
    avvisi.removeDuplicates();
    return avvisi;
}

// Each name of the file gets one empty slot per kind, filled at its first use. The STANDARD style
// is looked up once, here, so the file's styles must be adopted before this object is built if
// theirs is to be found.
RiferimentiDXF::RiferimentiDXF(const std::vector<QString>& nomi, NomiAccorciati* accorciati,
                               TralasciatiDXF* nonDefiniti)
    : m_nomi(nomi), m_accorciati(accorciati), m_nonDefiniti(nonDefiniti), m_layer(nomi.size()),
      m_tipiLinea(nomi.size()), m_stili(nomi.size()), m_riempimenti(nomi.size()),
      m_stileStandard(CercaStileTesto("STANDARD"))
{
}

// A negative number means that no layer is named, and gives layer 0. The colour counts only at the
// first use of a name: later records get the remembered layer, whatever colour they pass.
int RiferimentiDXF::Layer(int nome, Colore tinta)
{
    return nome < 0 ? 0 : Ricorda(m_layer[nome], [&] {
        // A layer that the file names and does not define keeps the palette's number of its colour, as other programs
        // take the colour of such a layer from the palette.
        const auto indice = static_cast<std::uint8_t>(IndiceDaColore(tinta).value_or(0));
        const int layer = AggiungiLayer({.Nome = m_nomi[nome], .ValoreColore = tinta, .IndiceColore = indice});
        if (m_accorciati)
            m_accorciati->NotaLayer(m_nomi[nome], layer);
        return layer;
    });
}

int RiferimentiDXF::TipoLinea(int nome)
{
    // Negative values are codes such as by-layer, not positions in the name table, and pass
    // through unchanged.
    if (nome < 0)
        return nome;
    return Ricorda(m_tipiLinea[nome], [&] {
        const int indice = CercaTipoLineaDXF(m_nomi[nome]);
        if (m_accorciati && indice >= 0)
            m_accorciati->NotaTipoLinea(m_nomi[nome], indice);
        if (indice < 0)
            NonDefinito(VoceDXF::TipoLinea, nome);
        return IndiceATipoLinea(indice);
    });
}

int RiferimentiDXF::Stile(int nome)
{
    const int stile = nome < 0 ? -1 : Ricorda(m_stili[nome], [&] {
        const int trovato = CercaStileTesto(m_nomi[nome]);
        if (trovato < 0)
            NonDefinito(VoceDXF::Stile, nome);
        return trovato;
    });
    // The replacement is made outside the remembered value, so the slot keeps the failed search as
    // -1.
    return stile < 0 ? m_stileStandard : stile;
}

/// A pattern that the library lacks becomes its first one.
int RiferimentiDXF::Riempimento(int nome)
{
    if (nome < 0)
        return nome;
    return Ricorda(m_riempimenti[nome], [&] {
        const int trovato = CercaTratteggio(m_nomi[nome]);
        if (trovato < 0)
            NonDefinito(VoceDXF::Tratteggio, nome);
        // A missing pattern, at -1, is raised to row 0. An empty library has no such row, hence
        // the separate answer.
        return Database.ListaModelliTratteggio.Vuoto() ? RiempimentoNessuno : std::max(trovato, 0);
    });
}

void RiferimentiDXF::NonDefinito(VoceDXF voce, int nome)
{
    if (m_nonDefiniti)
        m_nonDefiniti->NonDefinito(voce, m_nomi[nome]);
}

// `ValoreTipoLinea` means a style for texts, a fill for hatches and bordered heads, and a linetype
// for the rest. Bordered heads keep the linetype of their border in `FattoreLarghezza` instead.
// The results overwrite the name numbers in the same fields, so a record must be resolved once
// only: a second pass would take indices for names.
void RiferimentiDXF::RisolviAspetto(InfoEntita& record)
{
    if (HaBordo(record))
        record.FattoreLarghezza = TipoLinea(record.TipoLineaBordo());
    if (record.TipoEntita == Genere::Testo)
        record.ValoreTipoLinea = Stile(record.Stile());
    else if (HaBordo(record) || record.TipoEntita == Genere::Tratteggio)
        record.ValoreTipoLinea = Riempimento(record.Riempimento());
    else
        record.ValoreTipoLinea = TipoLinea(record.ValoreTipoLinea);
}

void RiferimentiDXF::Risolvi(std::span<InfoEntita> record, int operazione)
{
    // Carries the layer state of the latest head over to the records behind it, so the order of
    // the records matters: a head must come before its vertices.
    std::uint16_t stato = 0;
    for (InfoEntita& voce : record) {
        // A block that names no layer goes to the active layer, while other records without a name
        // go to layer 0 through `Layer`.
        const bool sulLayerAttivo = voce.TipoEntita == Genere::Blocco && voce.IndiceLayer == NessunNome;
        voce.IndiceLayer = sulLayerAttivo ? Database.LayerAttivo : Layer(voce.IndiceLayer);
        // Vertices and sides go with their head; the attributes of a block lie on layers of their own.
        if (voce.Testa() || voce.TipoEntita == Genere::Testo)
            stato = Database.ListaLayer[voce.IndiceLayer].Stato;
        voce.StatoLayer = stato;
        voce.Operazione = operazione;
        RisolviAspetto(voce);
        DefinisciQuote(voce, QuotaPredefinita(voce.TipoEntita));
        // Children are resolved as a list of their own, with the carried state starting again from
        // zero.
        Risolvi(voce.Figli, operazione);
    }
}

// The counterpart of `Risolvi` for records that must not depend on the drawing's lists: the layer
// is kept by name and the index fields are set to neutral values.
void SlegaRecordDXF(std::span<InfoEntita> record, const std::vector<QString>& nomi)
{
    for (InfoEntita& voce : record) {
        // The name must be stored before the index is cleared below, since the index is what finds
        // it.
        if (voce.IndiceLayer != NessunNome)
            voce.ImpostaNomeLayer(nomi[voce.IndiceLayer]);
        voce.IndiceLayer = 0;
        // Positions in the name table lie above `DaLayer` and come down to it; codes below it are
        // kept.
        voce.ValoreTipoLinea = std::min(voce.ValoreTipoLinea, DaLayer);
        if (HaBordo(voce))
            voce.FattoreLarghezza = DaLayer;
        // Marks the elevation as missing instead of giving it a default, which would depend on the
        // settings of the present drawing.
        DefinisciQuote(voce, QuotaMancante);
    }
}

} // namespace korvine
