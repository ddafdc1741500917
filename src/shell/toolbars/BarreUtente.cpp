#include "shell/toolbars/BarreUtente.h"

#include "cad/core/Comandi.h"
#include "cad/widgets/Didascalia.h"
#include "cad/widgets/PostoFinestra.h"
#include "platform/Giornale.h"
#include "shell/IconeComandi.h"

#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QToolBar>

namespace korvine {

namespace {

using enum Ancoraggio;

constexpr std::pair<Ancoraggio, Qt::ToolBarArea> Bordi[] = {{Sinistra, Qt::LeftToolBarArea},
                                                            {Destra, Qt::RightToolBarArea},
                                                            {Sopra, Qt::TopToolBarArea},
                                                            {Sotto, Qt::BottomToolBarArea}};

/// Farther along its edge than any other bar.
constexpr int InCoda = 9999;

/// Where a floating bar stored at `salvato` opens: past the right or the bottom edge of the screens, so far that its
/// title bar could not be taken, against that edge; left of them, against the left edge; at or above their top, at its
/// first start's height less 20 (n x 5 + 10), as the file's own rule has it. Elsewhere where it was stored.
QPoint PostoRientrato(QPoint salvato, QSize cornice, const Scrivania& scrivania, int numero)
{
    QRect schermi;
    for (const QRect& schermo : scrivania.Schermi)
        schermi |= schermo;
    if (schermi.isEmpty())
        return salvato;
    const int presa = std::min(cornice.width(), 4 * scrivania.AltezzaTitolo);
    QPoint posto = salvato;
    if (posto.x() > schermi.right() + 1 - presa)
        posto.setX(schermi.right() + 1 - cornice.width());
    posto.setX(std::max(posto.x(), schermi.left()));
    if (posto.y() > schermi.bottom() + 1 - scrivania.AltezzaTitolo)
        posto.setY(schermi.bottom() + 1 - cornice.height());
    if (posto.y() <= schermi.top())
        posto.setY(schermi.top() + numero * 5 + 10);
    return posto;
}

Qt::ToolBarArea AreaDi(Ancoraggio ancora)
{
    return std::ranges::find(Bordi, ancora, [](const auto& bordo) { return bordo.first; })->second;
}

Ancoraggio AncoraggioDi(Qt::ToolBarArea area)
{
    const auto bordo = std::ranges::find(Bordi, area, [](const auto& bordo) { return bordo.second; });
    return bordo != std::end(Bordi) ? bordo->first : Sopra;
}

/// The line of a docked bar, counted from the window's edge inwards, and its place along that line.
std::pair<int, int> OrdineNelBordo(const PostoBarra& posto)
{
    const QPoint dove = posto.InColonna() ? posto.NelBordo.transposed() : posto.NelBordo;
    return {posto.Ancora == Destra || posto.Ancora == Sotto ? -dove.y() : dove.y(), dove.x()};
}

QAction& AggiungiVoce(QMenu& menu, const Didascalia& didascalia, std::function<void()> azione)
{
    return *menu.addAction(didascalia, std::move(azione));
}

} // namespace

BarreUtente::BarreUtente(QMainWindow& finestra) : QObject(&finestra), m_finestra(finestra), m_barre(LeggiBarreUtente())
{
    finestra.installEventFilter(this);
    CreaBarreStrumenti();
}

void BarreUtente::Sincronizza()
{
    for (const auto& [pulsante, id] : m_pulsanti)
        pulsante->setEnabled(CercaComando(id));
}

bool BarreUtente::eventFilter(QObject*, QEvent* evento)
{
    if (evento->type() == QEvent::Close)
        SalvaPosizioni();
    // Floating bars wait for the window that they stay above.
    if (evento->type() == QEvent::Show && !evento->spontaneous())
        for (const auto& [numero, barra] : m_costruite)
            barra->show();
    return false;
}

void BarreUtente::CreaBarreStrumenti()
{
    m_pulsanti.clear();
    for (const auto& [numero, barra] : std::exchange(m_costruite, {})) {
        m_finestra.removeToolBar(barra);
        delete barra;
    }
    std::map<Ancoraggio, std::vector<int>> gruppi;
    for (const auto& [numero, barra] : m_barre)
        if (barra.Posto.Visibile)
            gruppi[barra.Posto.Ancora].push_back(numero);
    for (const auto& [ancora, area] : Bordi)
        Ancora(gruppi[ancora]);
    for (const Ancoraggio ancora : {Orizzontale, Verticale})
        for (const int numero : gruppi[ancora])
            Libera(numero);
}

QToolBar& BarreUtente::CreaBarraStrumenti(int numero)
{
    const BarraUtente& descrizione = m_barre.at(numero);
    auto* barra = m_costruite[numero] = new QToolBar(descrizione.Titolo, &m_finestra);
    barra->setObjectName("TOOLSBAR" + QString::number(numero));
    barra->setIconSize({22, 22});
    barra->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(barra, &QWidget::customContextMenuRequested, this,
            [=, this](QPoint dove) { MostraMenu(barra->mapToGlobal(dove), numero); });
    int posizione = 0;
    for (const Comando id : descrizione.Pulsanti) {
        ++posizione;
        const auto comando = std::ranges::find(Comandi.ListaComandi, id, &InfoOper::Id);
        if (id == Comando::Nessuno || comando == Comandi.ListaComandi.end())
            continue;
        QAction* pulsante = barra->addAction(IconaComando(id), TraduciPerModulo(comando->Nome));
        connect(pulsante, &QAction::triggered, [id, pulsante] {
            // What the command changes is named after it, for a start that has to put the change back.
            const NomeModifica nome(pulsante->text());
            EseguiComando(id);
        });
        barra->widgetForAction(pulsante)->setObjectName("Bt" + QString::number(posizione));
        m_pulsanti.emplace_back(pulsante, id);
    }
    return *barra;
}

/// The bars are those of one edge. They start a line of their own, clear of the main toolbar.
void BarreUtente::Ancora(const std::vector<int>& numeri)
{
    std::multimap<std::pair<int, int>, int> inOrdine;
    for (const int numero : numeri)
        inOrdine.emplace(OrdineNelBordo(m_barre.at(numero).Posto), numero);
    std::optional<int> fila;
    for (const auto& [ordine, numero] : inOrdine) {
        const Qt::ToolBarArea area = AreaDi(m_barre.at(numero).Posto.Ancora);
        if (std::exchange(fila, ordine.first) != ordine.first)
            m_finestra.addToolBarBreak(area);
        QToolBar& barra = CreaBarraStrumenti(numero);
        m_finestra.addToolBar(area, &barra);
        barra.show();
    }
}

void BarreUtente::Libera(int numero)
{
    const PostoBarra& posto = m_barre.at(numero).Posto;
    QToolBar& barra = CreaBarraStrumenti(numero);
    // Known to the window, so that it can be dragged to an edge; without the focus, which the command line keeps.
    m_finestra.addToolBar(posto.InColonna() ? Qt::LeftToolBarArea : Qt::BottomToolBarArea, &barra);
    barra.setWindowFlags(Qt::Tool | Qt::WindowDoesNotAcceptFocus);
    barra.setAttribute(Qt::WA_AlwaysShowToolTips);
    barra.setOrientation(posto.InColonna() ? Qt::Vertical : Qt::Horizontal);
    barra.ensurePolished();
    const QSize cornice = barra.sizeHint().grownBy(MarginiCornice(barra));
    RipristinaPosto(barra, PostoRientrato(posto.SulloSchermo, cornice, ScrivaniaDi(barra), numero), barra.sizeHint(),
                    [numero](const QRect& schermo, QSize) { return schermo.topLeft() + PostoInizialeBarra(numero); });
    barra.setVisible(m_finestra.isVisible());
}

void BarreUtente::MostraMenu(QPoint sulloSchermo, int corrente)
{
    SalvaPosizioni();
    auto* menu = new QMenu(&m_finestra);
    menu->setObjectName("PMFunzioniFS");
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (corrente != 0) {
        AggiungiPosizioni(*menu->addMenu(TraduciDizionario("Posizione")), corrente);
        AggiungiVoce(*menu, "Adatta dimensione", [this] { CreaBarreStrumenti(); });
        menu->addSeparator();
    }
    for (const auto& [numero, barra] : m_barre) {
        if (!barra.NelMenu)
            continue;
        QAction& voce = AggiungiVoce(*menu, barra.Titolo, [this, n = numero] { InvertiVisibilita(n); });
        voce.setCheckable(true);
        voce.setChecked(barra.Posto.Visibile);
    }
    menu->popup(sulloSchermo);
}

void BarreUtente::AggiungiPosizioni(QMenu& menu, int numero)
{
    const auto verso = [=, this](Ancoraggio ancora) { return [=, this] { Sposta(numero, ancora); }; };
    AggiungiVoce(menu, "Ancora A Sinistra", verso(Sinistra));
    AggiungiVoce(menu, "Ancora A Destra", verso(Destra));
    AggiungiVoce(menu, "Ancora Sopra", verso(Sopra));
    AggiungiVoce(menu, "Ancora Sotto", verso(Sotto));
    menu.addSeparator();
    AggiungiVoce(menu, "Finestra Orizzontale", verso(Orizzontale));
    AggiungiVoce(menu, "Finestra Verticale", verso(Verticale));
}

PostoBarra BarreUtente::PostoAttuale(int numero) const
{
    QToolBar* barra = m_costruite.at(numero);
    PostoBarra posto = m_barre.at(numero).Posto;
    posto.Visibile = !barra->isHidden();
    if (barra->isFloating()) {
        posto.Ancora = barra->orientation() == Qt::Vertical ? Verticale : Orizzontale;
        posto.SulloSchermo = barra->pos();
        return posto;
    }
    const Qt::ToolBarArea area = m_finestra.toolBarArea(barra);
    QRect bordo;
    for (const auto& [altro, vicina] : m_costruite)
        if (!vicina->isFloating() && m_finestra.toolBarArea(vicina) == area)
            bordo |= vicina->geometry();
    posto.Ancora = AncoraggioDi(area);
    posto.NelBordo = barra->pos() - bordo.topLeft();
    return posto;
}

void BarreUtente::RicordaPosto(int numero, const PostoBarra& posto)
{
    if (std::exchange(m_barre.at(numero).Posto, posto) != posto)
        ScriviPostoBarra(numero, posto);
}

void BarreUtente::SalvaPosizioni()
{
    for (const auto& [numero, barra] : m_costruite)
        RicordaPosto(numero, PostoAttuale(numero));
}

void BarreUtente::Sposta(int numero, Ancoraggio ancora)
{
    PostoBarra posto = m_barre.at(numero).Posto;
    if (std::exchange(posto.Ancora, ancora) != ancora)
        posto.NelBordo = posto.InColonna() ? QPoint(0, InCoda) : QPoint(InCoda, 0);
    RicordaPosto(numero, posto);
    CreaBarreStrumenti();
}

void BarreUtente::InvertiVisibilita(int numero)
{
    PostoBarra posto = m_barre.at(numero).Posto;
    posto.Visibile = !posto.Visibile;
    RicordaPosto(numero, posto);
    CreaBarreStrumenti();
}

} // namespace korvine
