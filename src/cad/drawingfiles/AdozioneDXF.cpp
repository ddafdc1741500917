#include "cad/drawingfiles/AdozioneDXF.h"

#include "cad/core/Impostazioni.h"
#include "cad/core/Tabelle.h"
#include "cad/drawingfiles/FontiDXF.h"
#include "platform/Testo.h"

namespace korvine {
namespace {

/// What a style gets when its font is not found: the first system font.
constexpr int FonteDiRipiego = -1;

/// The index in `ListaTipiLinea`, or -1. The three standard ones go by several names, whatever the language.
int CercaTipoLineaDXF(const QString& nome)
{
    if (nome == u"BYLAYER" || nome == u"DALAYER")
        return TipoLineaAIndice(DaLayer);
    if (nome == u"BYBLOCK" || nome == u"DABLOCCO")
        return TipoLineaAIndice(DaBlocco);
    if (nome == u"CONTINUOUS" || nome == u"CONTINUA")
        return IndiceTipoLineaContinua;
    return CercaTipoLinea(nome.left(MaxNomeTipoLinea));
}

void AdottaTipoLinea(InfoTipoLinea tipo)
{
    if (CercaTipoLineaDXF(tipo.Nome) >= 0)
        return;
    tipo.Nome.truncate(MaxNomeTipoLinea);
    Database.ListaTipiLinea.Aggiungi(std::move(tipo));
}

void AdottaLayer(const LayerDXF& layer, bool sostituisci, LayerAccorciati* accorciati)
{
    const int tipoLinea = std::max(layer.TipoLinea ? CercaTipoLineaDXF(*layer.TipoLinea) : 0, IndiceTipoLineaContinua);
    const int indice =
        AggiungiLayer({layer.Nome, layer.Tinta.value_or(Nero), tipoLinea, layer.Congelato, layer.IndiceColore});
    if (accorciati)
        accorciati->Nota(layer.Nome, indice);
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
    if (esistente >= 0 && !sostituisci)
        return;
    InfoStile stile{letto.Nome, FonteDiRipiego, letto.Altezza, letto.FattoreLarghezza};
    if (!letto.Fonte.isEmpty()) {
        if (const Risultato<int> fonte = RisolviFonteDXF(letto.Fonte))
            stile.Fonte = *fonte;
        else
            avvisi.append(fonte.Motivo());
    }
    if (esistente >= 0)
        Database.ListaStiliTesto.Modifica(esistente) = std::move(stile);
    else
        Database.ListaStiliTesto.Aggiungi(std::move(stile));
}

template <class Cerca>
int Ricorda(std::optional<int>& memoria, Cerca cerca)
{
    if (!memoria)
        memoria = cerca();
    return *memoria;
}

void DefinisciQuote(InfoEntita& record, double quota)
{
    for (double* z : {&record.P1.Z, &record.P2.Z})
        if (*z == QuotaDaDefinire)
            *z = quota;
}

double QuotaPredefinita(Genere genere)
{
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

void LayerAccorciati::Nota(const QString& letto, int layer)
{
    QStringList& nomi = m_nomi[layer];
    const QString nome = TagliaSpazi(letto);
    if (!nomi.contains(nome, Qt::CaseInsensitive))
        nomi.append(nome);
}

std::vector<std::pair<QString, QStringList>> LayerAccorciati::Elenco() const
{
    std::vector<std::pair<QString, QStringList>> elenco;
    for (const auto& [layer, nomi] : m_nomi) {
        const QString& proprio = Database.ListaLayer[layer].Nome;
        if (nomi.size() > 1 || !UgualiSenzaCaso(nomi.front(), TagliaSpazi(proprio)))
            elenco.emplace_back(proprio, nomi);
    }
    return elenco;
}

void AdottaTestataDXF(const TestataDXF& testata)
{
    const auto prendi = [](auto& impostazione, const auto& letta) { impostazione = letta.value_or(impostazione); };
    prendi(Impostazioni.Angoli.UnitaAngoli, testata.UnitaAngoli);
    prendi(Impostazioni.Angoli.DirezioneAngoli, testata.DirezioneAngoli);
    prendi(Impostazioni.Angoli.SensoAngoli, testata.SensoAngoli);
    prendi(Impostazioni.DecimaliAngoli, testata.DecimaliAngoli);
    prendi(Impostazioni.ScalaTipoLinea, testata.ScalaTipoLinea);
    prendi(Impostazioni.QuotaDefault, testata.QuotaDefault);
    if (testata.Minimo && testata.Massimo) {
        Database.EstensioniDisegno = {};
        Database.EstensioniDisegno.Includi(*testata.Minimo);
        Database.EstensioniDisegno.Includi(*testata.Massimo);
    }
}

QStringList AdottaTabelleDXF(const ContenutoDXF& contenuto, bool sostituisci, LayerAccorciati* accorciati)
{
    for (const InfoTipoLinea& tipo : contenuto.TipiLinea)
        AdottaTipoLinea(tipo);
    for (const LayerDXF& layer : contenuto.Layer)
        AdottaLayer(layer, sostituisci, accorciati);
    QStringList avvisi;
    for (const StileDXF& stile : contenuto.Stili)
        AdottaStile(stile, sostituisci, avvisi);
    avvisi.removeDuplicates();
    return avvisi;
}

RiferimentiDXF::RiferimentiDXF(const std::vector<QString>& nomi, LayerAccorciati* accorciati)
    : m_nomi(nomi), m_accorciati(accorciati), m_layer(nomi.size()), m_tipiLinea(nomi.size()), m_stili(nomi.size()),
      m_riempimenti(nomi.size()), m_stileStandard(CercaStileTesto("STANDARD"))
{
}

int RiferimentiDXF::Layer(int nome, Colore tinta)
{
    return nome < 0 ? 0 : Ricorda(m_layer[nome], [&] {
        const int layer = AggiungiLayer({m_nomi[nome], tinta});
        if (m_accorciati)
            m_accorciati->Nota(m_nomi[nome], layer);
        return layer;
    });
}

int RiferimentiDXF::TipoLinea(int nome)
{
    if (nome < 0)
        return nome;
    return Ricorda(m_tipiLinea[nome], [&] { return IndiceATipoLinea(CercaTipoLineaDXF(m_nomi[nome])); });
}

int RiferimentiDXF::Stile(int nome)
{
    const int stile = nome < 0 ? -1 : Ricorda(m_stili[nome], [&] { return CercaStileTesto(m_nomi[nome]); });
    return stile < 0 ? m_stileStandard : stile;
}

/// A pattern that the library lacks becomes its first one.
int RiferimentiDXF::Riempimento(int nome)
{
    if (nome < 0)
        return nome;
    if (Database.ListaModelliTratteggio.Vuoto())
        return RiempimentoNessuno;
    return Ricorda(m_riempimenti[nome], [&] { return std::max(CercaTratteggio(m_nomi[nome]), 0); });
}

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
    std::uint16_t stato = 0;
    for (InfoEntita& voce : record) {
        const bool sulLayerAttivo = voce.TipoEntita == Genere::Blocco && voce.IndiceLayer == NessunNome;
        voce.IndiceLayer = sulLayerAttivo ? Database.LayerAttivo : Layer(voce.IndiceLayer);
        // Vertices and sides go with their head; the attributes of a block lie on layers of their own.
        if (voce.Testa() || voce.TipoEntita == Genere::Testo)
            stato = Database.ListaLayer[voce.IndiceLayer].Stato;
        voce.StatoLayer = stato;
        voce.Operazione = operazione;
        RisolviAspetto(voce);
        DefinisciQuote(voce, QuotaPredefinita(voce.TipoEntita));
        Risolvi(voce.Figli, operazione);
    }
}

void SlegaRecordDXF(std::span<InfoEntita> record, const std::vector<QString>& nomi)
{
    for (InfoEntita& voce : record) {
        if (voce.IndiceLayer != NessunNome)
            voce.NomeLayer = nomi[voce.IndiceLayer];
        voce.IndiceLayer = 0;
        voce.ValoreTipoLinea = std::min(voce.ValoreTipoLinea, DaLayer);
        if (HaBordo(voce))
            voce.FattoreLarghezza = DaLayer;
        DefinisciQuote(voce, QuotaMancante);
    }
}

} // namespace korvine
