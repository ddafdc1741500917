#include "cad/core/Tabelle.h"

#include "cad/core/Messaggi.h"
#include "cad/core/OperazioniEntita.h"
#include "platform/Testo.h"

namespace korvine {

namespace {

template <class Lista>
int CercaPerNome(const Lista& lista, const QString& cercato)
{
    const QString nome = TagliaSpazi(cercato);
    const auto trovato =
        std::ranges::find_if(lista, [&](const auto& voce) { return UgualiSenzaCaso(TagliaSpazi(voce.Nome), nome); });
    return trovato == lista.end() ? -1 : static_cast<int>(trovato - lista.begin());
}

std::uint8_t StatoDelLayer(int layer)
{
    return Database.ListaLayer[Database.ListaLayer.Valido(layer) ? layer : 0].Stato;
}

} // namespace

int CercaLayer(const QString& nome, std::span<const InfoLayer> lista)
{
    return CercaPerNome(lista, nome.left(LunghezzaNomeLayer));
}

int CercaTipoLinea(const QString& nome, std::span<const InfoTipoLinea> lista)
{
    return CercaPerNome(lista, nome);
}

int CercaStileTesto(const QString& nome, std::span<const InfoStile> lista)
{
    return CercaPerNome(lista, nome);
}

int CercaTratteggio(const QString& nome)
{
    return CercaPerNome(Database.ListaModelliTratteggio, nome);
}

int CercaFonte(const QString& nome)
{
    return CercaPerNome(Database.ListaFonti, nome);
}

int AggiungiLayer(InfoLayer layer, Elenco<InfoLayer>& lista)
{
    if (const int esistente = CercaLayer(layer.Nome, lista); esistente >= 0)
        return esistente;
    layer.Nome.truncate(LunghezzaNomeLayer);
    layer.IndiceTipoLinea = std::max(layer.IndiceTipoLinea, IndiceTipoLineaContinua);
    return lista.Aggiungi(std::move(layer));
}

int AggiungiStileTesto(InfoStile stile, Elenco<InfoStile>& lista)
{
    const int esistente = CercaStileTesto(stile.Nome, lista);
    return esistente >= 0 ? esistente : lista.Aggiungi(std::move(stile));
}

QString NormalizzaNome(const QString& nome)
{
    QString normale = ConvertiMaiuscolo(TagliaSpazi(nome));
    for (QChar& c : normale) {
        // An accented letter gives its plain one: the first of its canonical parts.
        if (c.unicode() > 127)
            c = QString(c).normalized(QString::NormalizationForm_D).front();
        if (c.unicode() > 127 || !(c.isLetterOrNumber() || c == '$' || c == '-'))
            c = '_';
    }
    return normale.isEmpty() ? "_" : normale;
}

void InvertiCongelamentoLayer(int layer)
{
    if (layer == Database.LayerAttivo || !Database.ListaLayer.Valido(layer))
        return;
    InfoLayer& voce = Database.ListaLayer.Modifica(layer);
    voce.Stato = voce.Congelato() ? 0 : 1;
}

void AggiornaVisibilitaEntita()
{
    constexpr const char* annuncio = "Aggiornamento entità ...";
    ScriviMessaggio(annuncio);
    const std::span<InfoEntita> record = Database.ListaEntita.ModificaTutto();
    SuiRecordAPezzi(static_cast<int>(record.size()), [&](int da, int a) {
        // The records before the piece's first head continue the last head before the piece, if any.
        int ultima = da - 1;
        while (ultima >= 0 && !record[ultima].Testa())
            --ultima;
        const InfoEntita* testa = ultima >= 0 ? &record[ultima] : nullptr;
        for (InfoEntita& voce : record.subspan(da, a - da)) {
            if (voce.Testa())
                testa = &voce;
            // Vertices and sides go with their head; the attributes of a block lie on layers of their own.
            const bool segueLaTesta = testa && testa->TipoEntita == voce.TipoEntita;
            voce.StatoLayer = StatoDelLayer(segueLaTesta ? testa->IndiceLayer : voce.IndiceLayer);
        }
    });
    ConcludiAnnuncio(annuncio, "Ok");
}

int TipoLineaAIndice(int valore)
{
    if (valore == DaBlocco)
        return 1;
    return valore >= 0 && valore < Database.ListaTipiLinea.Conta() - 2 ? valore + 2 : 0;
}

int IndiceATipoLinea(int indice)
{
    if (indice == 1)
        return DaBlocco;
    return indice >= 2 && Database.ListaTipiLinea.Valido(indice) ? indice - 2 : DaLayer;
}

int TipoLineaEffettiva(int valore, int layer)
{
    if (valore < DaBlocco || valore >= Database.ListaTipiLinea.Conta() - 2)
        return -2;
    if (valore >= 0)
        return valore + 2;
    return Database.ListaLayer.Valido(layer) ? Database.ListaLayer[layer].IndiceTipoLinea : -1;
}

void CaricaFontiSistema()
{
    Database.ListaNomiFonti = ElencaFamiglieTrueType();
    if (Database.ListaNomiFonti.empty())
        ScriviMessaggio("Impossibile trovare le fonti di Windows");
}

bool AssegnaFonteStile(const QString& nomeFonte, int stile)
{
    const int fonte = CercaPerNome(Database.ListaNomiFonti, nomeFonte);
    if (fonte >= 0)
        Database.ListaStiliTesto.Modifica(stile).Fonte = -1 - fonte;
    return fonte >= 0;
}

} // namespace korvine
