/*
 * Keeps three drop-down lists, for layer, colour and line type, in step with the selection and
 * applies what the user picks in them. Sincronizza compares the properties to show and the
 * revision of the tables with those it last displayed, and refills the lists only on a difference.
 * A choice goes through AllaScelta to a function or a command and then forces a refresh. Clicks on
 * a layer's state icon or swatch are caught by eventFilter before the list can take them as a
 * choice.
 */
#include "shell/ElenchiProprieta.h"

#include "cad/core/Colori.h"
#include "cad/core/Comandi.h"
#include "cad/core/Tabelle.h"
#include "cad/core/Vista.h"
#include "cad/widgets/CampioneTipoLinea.h"
#include "cad/widgets/Didascalia.h"
#include "cad/widgets/FinColore.h"
#include "cad/widgets/Tema.h"

#include <QComboBox>
#include <QListView>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QToolBar>

namespace korvine {

namespace {

// Indices 1 to 7 are offered from the start and shown by their bare names.
constexpr int ColoriConNome = 7;
constexpr QSize IconaLayer{40, 18};
constexpr QSize IconaTipoLinea{60, 18};
constexpr QSize Campione{14, 14};
// Where the state icon and the swatch end, in a row of the layer list.
constexpr int FineStato = 23;
constexpr int FineCampione = 44;

/// The wheel would change the drawing at each notch.
class Tendina : public QComboBox {
protected:
    void wheelEvent(QWheelEvent* evento) override { evento->ignore(); }
};

// The width comes from `caratteri` and the icon, not from the contents, so refilling a list does
// not shift the toolbar.
QComboBox* AggiungiTendina(QToolBar& barra, const QString& nome, const Didascalia& suggerimento, QSize icona,
                           int caratteri)
{
    auto* elenco = new Tendina;
    elenco->setObjectName(nome);
    elenco->setToolTip(suggerimento);
    elenco->setView(new QListView);
    elenco->setIconSize(icona);
    elenco->setFocusPolicy(Qt::NoFocus);
    elenco->setMaxVisibleItems(24);
    elenco->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    elenco->setMinimumContentsLength(caratteri);
    barra.addWidget(elenco);
    return elenco;
}

/// An icon that keeps its colours in a highlighted row.
QIcon Dipingi(const QComboBox& elenco, const std::function<void(QPainter&)>& dipingi)
{
    // Sized in device pixels but painted in logical ones: a 40 by 18 icon at ratio 2 has 80 by 36
    // pixels, and the painter still sees 40 by 18.
    QPixmap figura(elenco.iconSize() * elenco.devicePixelRatio());
    figura.setDevicePixelRatio(elenco.devicePixelRatio());
    figura.fill(Qt::transparent);
    QPainter pittore(&figura);
    dipingi(pittore);
    // The painter has to let go of the pixmap before the icon copies it.
    pittore.end();
    QIcon icona(figura);
    icona.addPixmap(figura, QIcon::Selected);
    return icona;
}

QString NomeColore(Colore colore)
{
    const auto indice = IndiceDaColore(colore);
    if (!indice)
        return TestoRgb(colore);
    const QString nome = NomeIndiceColore(*indice);
    // Index 7 gives its name alone, while index 8 gets the word for colour in front.
    return *indice <= ColoriConNome ? nome : TraduciDizionario("Colore") + " " + nome;
}

// Selects the row by its data, not by its position. With no value, or one that has no row, the
// index is -1 and the box stays blank.
void Mostra(QComboBox& elenco, std::optional<int> valore)
{
    elenco.setCurrentIndex(valore ? elenco.findData(*valore) : -1);
}

// Greys the last row when its command is not registered. The cast relies on the model that
// QComboBox makes by default, so these boxes must not be given another.
void AbilitaUltimaVoce(QComboBox& elenco, Comando comando)
{
    static_cast<QStandardItemModel*>(elenco.model())->item(elenco.count() - 1)->setEnabled(CercaComando(comando));
}

} // namespace

ElenchiProprieta::ElenchiProprieta(QToolBar& barra)
    : m_layer(AggiungiTendina(barra, "ElencoLayer", "Layer", IconaLayer, 16)),
      m_colori(AggiungiTendina(barra, "ElencoColori", "Colore", Campione, 13)),
      m_tipiLinea(AggiungiTendina(barra, "ElencoTipoLinea", "Tipo linea", IconaTipoLinea, 14))
{
    for (int indice = 1; indice <= ColoriConNome; ++indice)
        m_coloriUsati.push_back(ColoreDaIndice(indice));
    AllaScelta(*m_layer, ApplicaLayer);
    AllaScelta(*m_colori, ApplicaColore, Comando::ImpostaColore);
    AllaScelta(*m_tipiLinea, ApplicaTipoLinea, Comando::ImpostaTipoLinea);
    // The filter sits on the viewport because that is the widget of an item view that receives the
    // mouse events.
    m_layer->view()->viewport()->installEventFilter(this);
}

void ElenchiProprieta::Sincronizza()
{
    if (Database.ContatoreSelezionati == 0)
        AggiornaElenchiDaSelezione(); // a command may have consumed the selection

    const ProprietaComuni proprieta = ProprietaDaMostrare();
    // The larger of the two revisions moves when either table changes.
    const Revisione revisione =
        std::max(Database.ListaLayer.UltimaModifica(), Database.ListaTipiLinea.UltimaModifica());
    if (revisione == m_revisione && proprieta == m_mostrate)
        return;
    // Stored before the lists are filled, since the filling functions read it.
    m_mostrate = proprieta;
    // The layer rows depend on the tables alone, so a new selection only moves the current row.
    // The other two lists are rebuilt each time because their DaLayer row follows the layer shown.
    if (std::exchange(m_revisione, revisione) != revisione)
        RiempiElencoLayer();
    Mostra(*m_layer, m_mostrate.IndiceLayer);
    RiempiElencoColori();
    RiempiElencoTipiLinea();
}

void ElenchiProprieta::RiempiElencoLayer()
{
    // Rows are reused, so that an open list stays where it was scrolled to.
    static_cast<QStandardItemModel*>(m_layer->model())->setRowCount(Database.ListaLayer.Conta());
    const QIcon congelato = Icona("LayerCongelato");
    const QIcon scongelato = Icona("LayerScongelato");
    for (int i = 0; i < Database.ListaLayer.Conta(); ++i) {
        const InfoLayer& layer = Database.ListaLayer[i];
        m_layer->setItemText(i, layer.Nome);
        m_layer->setItemData(i, i);
        // The invalid QVariant clears the grey that a reused row may still have from a frozen
        // layer.
        m_layer->setItemData(i, layer.Congelato() ? m_layer->palette().placeholderText() : QVariant(),
                             Qt::ForegroundRole);
        m_layer->setItemIcon(i, Dipingi(*m_layer, [&](QPainter& pittore) {
                                 (layer.Congelato() ? congelato : scongelato).paint(&pittore, {0, 0, 18, 18});
                                 // The swatch covers x from 23 to 37 in the icon. If it moves,
                                 // FineStato and FineCampione must move too, as eventFilter tells
                                 // the parts of a row by them.
                                 IconaColore(layer.ValoreColore, Campione).paint(&pittore, {{23, 2}, Campione});
                             }));
    }
}

void ElenchiProprieta::RiempiElencoColori()
{
    const auto mostrato = m_mostrate.ValoreColore;
    // An empty optional compares as less than 0, so it fails here just as a negative value does. A
    // colour outside the list is added once and stays for later refills.
    if (mostrato >= 0 && std::ranges::count(m_coloriUsati, *mostrato) == 0)
        m_coloriUsati.push_back(*mostrato);

    // The DaLayer row previews the colour of the layer shown or, when there is none, of the active
    // layer.
    const Colore delLayer = ColoreEffettivo(DaLayer, m_mostrate.IndiceLayer.value_or(Database.LayerAttivo));
    const QIcon vuota = Dipingi(*m_colori, [](QPainter&) {});
    m_colori->clear();
    m_colori->addItem(IconaColore(delLayer, Campione), TraduciDizionario("DaLayer"), DaLayer);
    m_colori->addItem(vuota, TraduciDizionario("DaBlocco"), DaBlocco);
    for (const Colore colore : m_coloriUsati)
        m_colori->addItem(IconaColore(colore, Campione), NomeColore(colore), colore);
    // Has no data, which is how AllaScelta knows to run the command instead of applying a value.
    m_colori->addItem(vuota, TraduciDizionario("Seleziona colore..."));
    Mostra(*m_colori, mostrato);
}

void ElenchiProprieta::RiempiElencoTipiLinea()
{
    const Elenco<InfoTipoLinea>& tipi = Database.ListaTipiLinea;
    const int delLayer = TipoLineaEffettiva(DaLayer, m_mostrate.IndiceLayer.value_or(Database.LayerAttivo));
    m_tipiLinea->clear();
    for (int i = 0; i < tipi.Conta(); ++i) {
        const int valore = IndiceATipoLinea(i);
        // The DaLayer row is drawn with the line type that the layer resolves to, if that index is
        // valid; the other rows show their own.
        const InfoTipoLinea& aspetto = tipi[valore == DaLayer && tipi.Valido(delLayer) ? delLayer : i];
        const QIcon campione = Dipingi(*m_tipiLinea, [&](QPainter& pittore) {
            pittore.setPen(QPen(m_tipiLinea->palette().text(), 1, Qt::SolidLine, Qt::FlatCap));
            pittore.setRenderHint(QPainter::Antialiasing);
            DisegnaCampioneTipoLinea(pittore, aspetto, {0, 9.5}, IconaTipoLinea.width());
        });
        const QString nome = valore >= 0 ? tipi[i].Nome : TraduciDizionario(valore == DaLayer ? "DaLayer" : "DaBlocco");
        m_tipiLinea->addItem(campione, nome, valore);
    }
    m_tipiLinea->addItem(TraduciDizionario("Altro..."));
    AbilitaUltimaVoce(*m_tipiLinea, Comando::ImpostaTipoLinea);
    Mostra(*m_tipiLinea, m_mostrate.ValoreTipoLinea);
}

// A row with data passes its value to `applica`; a row without data runs `altro`. The signal used
// comes only from the user's choice, so refilling a list applies nothing.
void ElenchiProprieta::AllaScelta(QComboBox& elenco, void (*applica)(int), Comando altro)
{
    connect(&elenco, &QComboBox::activated, this, [=, this, &elenco](int riga) {
        if (const QVariant valore = elenco.itemData(riga); valore.isValid())
            applica(valore.toInt());
        else
            EseguiComando(altro);
        m_revisione = 0; // after a refusal or a cancel, the box goes back
        Sincronizza();
    });
}

// Closes the list while the colour is chosen and reopens it after the refresh, so that it shows
// the new swatch. A cancelled choice leaves the layer as it was.
void ElenchiProprieta::ScegliColoreLayer(int layer)
{
    m_layer->hidePopup();
    if (const auto colore = ScegliColore(Database.ListaLayer[layer].ValoreColore))
        ColoraLayer(layer, *colore);
    Sincronizza();
    m_layer->showPopup();
}

bool ElenchiProprieta::eventFilter(QObject*, QEvent* evento)
{
    if (evento->type() == QEvent::MouseButtonPress || evento->type() == QEvent::MouseButtonDblClick)
        m_premuto = true;
    // The release of the click that opened the list is not a choice.
    if (evento->type() != QEvent::MouseButtonRelease || !std::exchange(m_premuto, false))
        return false;
    const QPoint punto = static_cast<QMouseEvent*>(evento)->pos();
    const int layer = m_layer->view()->indexAt(punto).row();
    // A point below the last row gives row -1, so the index is checked before the table is read.
    if (!Database.ListaLayer.Valido(layer))
        return false;

    // At x = 10 the click switches the layer's state, at 30 it opens the colour choice, and at 60
    // it is on the name. There a frozen layer swallows the click, so it cannot be picked, while
    // the others let the list choose as usual.
    if (punto.x() < FineStato)
        CommutaLayer(layer);
    else if (punto.x() < FineCampione)
        ScegliColoreLayer(layer);
    else
        return Database.ListaLayer[layer].Congelato();
    Sincronizza();
    // Consumes the release, which would otherwise choose the row and close the list.
    return true;
}

} // namespace korvine
