/*
 * Builds a dock panel that lists the DXF files of the Blocks folder as pictures and starts the
 * insertion of a block when its picture is pressed. The panel has three states, hidden, left and
 * right, and its title buttons and the registered actions all change them through SalvaStato,
 * which arranges the panel and writes the state to CAD.INI. The constructor reads that state back
 * and only arranges. The pictures are loaded the first time the panel becomes visible, and each
 * list item carries the path of its DXF, which is all that the insertion needs.
 */
#include "cad/drawingfiles/blocks/ui/PannelloBlocchi.h"

#include "cad/core/Azioni.h"
#include "cad/core/LimitiImpostazioni.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "cad/drawingfiles/blocks/InserimentoBlocchi.h"
#include "cad/widgets/Didascalia.h"
#include "cad/widgets/Tema.h"
#include "platform/FileImmagine.h"
#include "platform/Percorsi.h"

#include <QDockWidget>
#include <QListWidget>
#include <QMainWindow>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>

namespace korvine {
namespace {

/// [BLKMGR] Status.
enum class StatoPannello { Nascosto = 0, ASinistra = 1, ADestra = 2 };

constexpr QSize MisuraIcona(120, 100);

// The picture is the file of the same name with the extension .JPG, so Blocks/X.DXF shows
// Blocks/X.JPG. It is drawn unscaled from the top left corner: what goes beyond 120 by 100 is cut
// off, and a smaller one leaves white around it. When it cannot be read, a stock icon is painted
// in the middle 80 by 72 instead, so that every block still has something to press.
QPixmap FiguraDelBlocco(const QString& file)
{
    QPixmap figura(MisuraIcona);
    figura.fill(Qt::white);
    QPainter pittore(&figura);
    if (const Risultato<QImage> immagine = LeggiImmagine(CambiaEstensione(file, ".JPG"), 0, MassimoByteImmagineServer))
        pittore.drawImage(0, 0, *immagine);
    else
        Icona("BloccoSenzaFigura").paint(&pittore, figura.rect().adjusted(20, 14, -20, -14));
    return figura;
}

class CBlockMgr : public QDockWidget {
public:
    // The window is the Qt parent, so it owns the panel and destroys it.
    explicit CBlockMgr(QMainWindow& finestra) : QDockWidget(&finestra), m_finestra(finestra)
    {
        setObjectName("PnlBlock");
        setFeatures(NoDockWidgetFeatures);
        setTitleBarWidget(CreaTitolo());

        auto* categorie = new QTabWidget;
        categorie->setObjectName("TCBlkCat");
        categorie->setFocusPolicy(Qt::NoFocus);
        categorie->addTab(CreaElenco(), TraduciDizionario("Blocchi"));
        // The 44 pixels over the icon width, 164 in all, leave room for the item spacing and the
        // vertical scroll bar, as the horizontal one is switched off.
        categorie->setFixedWidth(MisuraIcona.width() + 44);
        setWidget(categorie);
        // Calls Disponi and not SalvaStato, since a state just read need not be written again. The
        // bounds are the first and last values of the enum, so a state added at either end needs
        // them changed too.
        Disponi(LeggiNelIntervallo(IniCAD(), "BLKMGR", "Status", StatoPannello::Nascosto,
                                   Interi(int(StatoPannello::Nascosto), int(StatoPannello::ADestra))));
    }

    void SalvaStato(StatoPannello stato)
    {
        Disponi(stato);
        IniCAD().ScriviIntero("BLKMGR", "Status", static_cast<int>(stato));
    }

private:
    void Disponi(StatoPannello stato)
    {
        const bool visibile = stato == StatoPannello::ASinistra || stato == StatoPannello::ADestra;
        // The list itself tells whether it was loaded: once it has items it is not read again, so
        // files added to the folder later appear only after a restart. While the folder gives
        // none, each showing looks again.
        if (visibile && m_icone->count() == 0)
            Carica();
        // Adding a dock widget that the window already has moves it to the new area. The hidden
        // state docks it too, on the right, so the panel has a place in the layout in every state.
        m_finestra.addDockWidget(stato == StatoPannello::ASinistra ? Qt::LeftDockWidgetArea : Qt::RightDockWidgetArea,
                                 this);
        setVisible(visibile);
    }

    QWidget* CreaTitolo()
    {
        auto* titolo = new QWidget;
        titolo->setObjectName("PnlBlkTitolo");
        auto* riga = new QHBoxLayout(titolo);
        riga->setContentsMargins(8, 2, 2, 2);
        riga->setSpacing(0);
        riga->addWidget(new QLabel("<b>Fast Tools</b>"), 1);
        riga->addWidget(TastoDiStato("SBBlockFormLeft", "<", "Sposta finestra a sinistra", StatoPannello::ASinistra));
        riga->addWidget(TastoDiStato("SBBlockFormRight", ">", "Sposta finestra a destra", StatoPannello::ADestra));
        riga->addWidget(TastoDiStato("SBBlockFormClose", "X", "Nasconde la finestra", StatoPannello::Nascosto));
        return titolo;
    }

    QToolButton* TastoDiStato(const QString& nome, const QString& segno, const Didascalia& suggerimento,
                              StatoPannello stato)
    {
        auto* tasto = new QToolButton;
        tasto->setObjectName(nome);
        tasto->setText(segno);
        tasto->setToolTip(suggerimento);
        tasto->setAutoRaise(true);
        tasto->setFocusPolicy(Qt::NoFocus);
        // The state is captured by value, so each button keeps its own after this method returns.
        connect(tasto, &QToolButton::clicked, this, [this, stato] { SalvaStato(stato); });
        return tasto;
    }

    QWidget* CreaElenco()
    {
        m_icone->setObjectName("ImgBlkIcone");
        m_icone->verticalScrollBar()->setObjectName("ScrollBarBlk");
        m_icone->setViewMode(QListView::IconMode);
        // Static keeps the user from dragging the pictures out of their places.
        m_icone->setMovement(QListView::Static);
        m_icone->setIconSize(MisuraIcona);
        m_icone->setSpacing(5);
        m_icone->setFrameShape(QFrame::NoFrame);
        m_icone->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_icone->setFocusPolicy(Qt::NoFocus);
        // Insertion starts as the mouse button goes down, not when it is released. The list takes
        // no focus, so the keyboard stays with the drawing.
        connect(m_icone, &QListWidget::itemPressed, this, [](const QListWidgetItem* icona) {
            if (const Esito avviato = InserisciDaLibreria(icona->data(Qt::UserRole).toString()); !avviato)
                MostraMessaggio(avviato.Motivo());
        });
        return m_icone;
    }

    /// Only when the panel is first shown, so that a hidden one costs start-up nothing.
    void Carica()
    {
        for (const VoceCartella& voce : ElencaFile(Programma.CartellaProgramma + "Blocks/*.DXF")) {
            // Giving the list as parent also appends the item to it, and the list then owns it.
            auto* icona =
                new QListWidgetItem(FiguraDelBlocco(voce.Percorso), NomeSenzaEstensione(voce.Percorso), m_icone);
            icona->setData(Qt::UserRole, voce.Percorso);
        }
    }

    QMainWindow& m_finestra;
    // Created before the constructor's body runs, as CreaElenco and Disponi both use it there. The
    // tab widget becomes its owner when it is added as a page.
    QListWidget* m_icone = new QListWidget;
};

} // namespace

void CreaGestoreBlocchi(QMainWindow& finestra)
{
    // The actions below keep this plain pointer, which is valid only while the window lives.
    auto* pannello = new CBlockMgr(finestra);
    RegistraAzione("FastToolsSinistra", [pannello] { pannello->SalvaStato(StatoPannello::ASinistra); });
    RegistraAzione("FastToolsDestra", [pannello] { pannello->SalvaStato(StatoPannello::ADestra); });
    RegistraAzione("FastToolsDisabilita", [pannello] { pannello->SalvaStato(StatoPannello::Nascosto); });
}

} // namespace korvine
