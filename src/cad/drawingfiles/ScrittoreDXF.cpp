#include "cad/drawingfiles/ScrittoreDXF.h"

#include "cad/core/Colori.h"
#include "cad/core/Tabelle.h"
#include "geometry/Angoli.h"
#include "platform/Testo.h"

#include <cmath>
#include <set>

namespace korvine {
namespace {

constexpr int IndiceDaBlocco = 0;
constexpr int IndiceBianco = 7;
constexpr int IndiceDaLayer = 256;

struct GruppiColore {
    int Valore = 0;
    bool ConRgb = false; ///< The true colour follows.
};

/// The palette entry for an index colour: the one that the colour came with while it is still its colour, or else the
/// lowest that has it.
std::optional<int> IndiceEsatto(Colore colore, std::uint8_t indice)
{
    return indice > 0 && ColoreDaIndice(indice) == colore ? indice : IndiceDaColore(colore);
}

std::optional<GruppiColore> ScegliGruppiColore(Colore colore, FormatoColori formato, std::uint8_t indice)
{
    switch (formato) {
    case FormatoColori::Nessuno: return std::nullopt;
    case FormatoColori::Nero: return GruppiColore{Nero};
    case FormatoColori::BiancoRgb: return GruppiColore{Bianco};
    case FormatoColori::BiancoIndice: return GruppiColore{IndiceBianco};
    default: break;
    }
    if (colore < 0)
        return colore == DaBlocco ? std::optional(GruppiColore{IndiceDaBlocco}) : std::nullopt;
    // A reader takes the lowest values for indexes. Pure red, 255, is the palette's white to other programs. The index
    // that a file gave for the colour goes back as it came, and reads back as the same colour here.
    if (formato == FormatoColori::Rgb && indice > 0 && indice < 255 && ColoreDaIndice(indice) == colore)
        return GruppiColore{indice};
    if (formato == FormatoColori::Rgb)
        return GruppiColore{colore, colore <= 256};
    const std::optional<int> esatto = IndiceEsatto(colore, indice);
    if (formato == FormatoColori::Indice)
        return GruppiColore{esatto.value_or(IndiceColoreDXF(colore))};
    return esatto ? GruppiColore{*esatto} : GruppiColore{IndiceColoreDXF(colore), true};
}

/// A layer's name as a version of the format can hold it. From AC1015 on only the characters that no name may hold
/// are replaced; before, or when no version is declared, all but letters A to Z, digits, "$", "-" and "_".
QString NomeLayerPerVersione(const QString& nome, int versione)
{
    if (versione < VersioneNomiEstesi)
        return NormalizzaNome(nome);
    QString normale = TagliaSpazi(nome);
    for (QChar& c : normale)
        if (c.unicode() < u' ' || QStringView(u"<>/\\\":;?*|=,`").contains(c))
            c = u'_';
    return normale.isEmpty() ? "_" : normale;
}

QString RiferimentoLayer(int layer, const FormatoDXF& formato)
{
    const QString& nome = Database.ListaLayer[layer].Nome;
    switch (formato.Layer) {
    case FormatoLayer::Numerico: return QString::number(layer);
    case FormatoLayer::Normalizzato: return NomeLayerPerVersione(nome, NumeroVersioneDXF(formato.AcadVer));
    default: return nome;
    }
}

} // namespace

bool ColoreApprossimato(Colore colore, FormatoColori formato, std::uint8_t indice)
{
    return formato == FormatoColori::Indice && colore >= 0 && !IndiceEsatto(colore, indice);
}

std::vector<QString> RiferimentiLayer(const FormatoDXF& formato)
{
    std::vector<QString> nomi;
    for (int i = 0; i < Database.ListaLayer.Conta(); ++i)
        nomi.push_back(RiferimentoLayer(i, formato));
    std::set<QString> usati;
    for (const QString& nome : nomi)
        usati.insert(ConvertiMaiuscolo(nome));
    std::set<QString> visti;
    for (QString& nome : nomi) {
        if (visti.insert(ConvertiMaiuscolo(nome)).second)
            continue;
        QString altro;
        for (int numero = 2; altro.isEmpty() || usati.contains(ConvertiMaiuscolo(altro)); ++numero)
            altro = nome + '_' + QString::number(numero);
        usati.insert(ConvertiMaiuscolo(altro));
        nome = altro;
    }
    return nomi;
}

std::vector<std::pair<QString, QString>> LayerRinominatiNelFormato(const FormatoDXF& formato)
{
    std::vector<std::pair<QString, QString>> rinominati;
    const std::vector<QString> scritti = RiferimentiLayer(formato);
    for (int i = 0; i < std::ssize(scritti); ++i)
        if (const QString& nome = Database.ListaLayer[i].Nome; ConvertiMaiuscolo(nome) != ConvertiMaiuscolo(scritti[i]))
            rinominati.emplace_back(nome, scritti[i]);
    return rinominati;
}

ScrittoreDXF::ScrittoreDXF(QIODevice& file, const OpzioniScritturaDXF& opzioni, CodificaDXF codifica,
                           std::int64_t primoHandle)
    : UscitaDXF(file, opzioni.Decimali, std::move(codifica)), Opzioni(opzioni), m_primoHandle(primoHandle),
      m_prossimoHandle(primoHandle)
{
    m_tipiLinea = {"DaLayer", "DaBlocco"}; // the list has these two in the user's language
    for (const QString& nome : RiferimentiLayer(Formato))
        m_layer.push_back(Codifica(nome));
    for (int i = IndiceTipoLineaContinua; i < Database.ListaTipiLinea.Conta(); ++i)
        m_tipiLinea.push_back(Codifica(Database.ListaTipiLinea[i].Nome));
}

void ScrittoreDXF::Inizia(std::string_view tipo, std::int64_t handle)
{
    Voce(0, tipo);
    if (handle >= m_primoHandle && handle != m_ultimoNuovo)
        m_sovrapposti = true;
    if (Formato.Gestori && handle > 0)
        Esadecimale(5, handle);
}

void ScrittoreDXF::Inizia(std::string_view tipo, std::int64_t handle, const AspettoDXF& aspetto)
{
    Inizia(tipo, handle);
    ScriviLayer(aspetto.Layer);
    ScriviTipoLineaEntitaDXF(aspetto.TipoLinea);
    ScriviColoreDXF(aspetto.Tinta, RuoloColore::Entita, aspetto.IndiceTinta);
}

void ScrittoreDXF::ScriviLayer(int layer, int codice)
{
    Voce(codice, Database.ListaLayer.Valido(layer) ? std::string_view(m_layer[layer]) : "0");
}

void ScrittoreDXF::ScriviTipoLineaEntitaDXF(int valore)
{
    const int indice = TipoLineaAIndice(valore);
    // Other programs know "by block" by its English name only: the table has no entry for it.
    if (Formato.Tipolinea == FormatoTipoLinea::Esteso)
        Voce(6, m_tipiLinea[indice]);
    else if (Formato.Tipolinea == FormatoTipoLinea::Standard && indice > 0)
        Voce(6, indice == TipoLineaAIndice(DaBlocco) ? "BYBLOCK" : std::string_view(m_tipiLinea[indice]));
}

void ScrittoreDXF::ScriviColoreDXF(Colore colore, RuoloColore ruolo, std::uint8_t indice)
{
    const std::optional<GruppiColore> gruppi = ScegliGruppiColore(colore, Formato.Colori, indice);
    if (!gruppi)
        return;
    Intero(62 + static_cast<int>(ruolo), gruppi->Valore);
    if (gruppi->ConRgb)
        Intero(420 + static_cast<int>(ruolo), AQRgb(colore) & RGB_MASK);
}

void ScrittoreDXF::ScriviColoreEsplicito(Colore colore, RuoloColore ruolo, std::uint8_t indice)
{
    const FormatoColori formato = Formato.Colori;
    const bool fedele =
        formato == FormatoColori::Rgb || formato == FormatoColori::Indice || formato == FormatoColori::Completo;
    if (fedele && colore == DaLayer)
        Intero(62 + static_cast<int>(ruolo), IndiceDaLayer);
    else
        ScriviColoreDXF(colore, ruolo, indice);
}

void ScrittoreDXF::ScriviGradi(int codice, double radianti)
{
    // A reader turns the degrees into radians as ours does: of the degrees that give back the same angle, the one of
    // fewer digits, so that an angle of 30 read from a file is written as 30 again, not as 29.999999999999996.
    const double gradi = radianti * 360 / AngoloGiro;
    const double tondi = std::round(gradi * 1e9) / 1e9;
    Misura(codice, tondi * AngoloGiro / 360 == radianti ? tondi : gradi);
}

} // namespace korvine
