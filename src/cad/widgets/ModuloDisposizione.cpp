// How the pieces of a form are laid out.
#include "cad/widgets/Modulo.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

namespace korvine {

namespace {

constexpr int Spazio = 8;
constexpr int Margine = 12;

// An empty list gives false, so a container without rows is not elastic and DisponiRighe adds its
// filler row.
bool QualcunoElastico(const Elementi& elementi)
{
    return std::ranges::any_of(elementi, [](Elemento elemento) { return elemento.Nodo().Elastico; });
}

/// Gives groups that stand one under the other the same label width, so that their fields line up.
void AllineaRiquadri(const Elementi& righe)
{
    // A grid is pushed once for each labelled row, so it can stand here several times; setting the
    // same minimum width again changes nothing.
    std::vector<QGridLayout*> griglie;
    int larghezza = 0;
    for (const Elemento elemento : righe) {
        QGridLayout* griglia = elemento.Nodo().Griglia;
        for (int riga = 0; griglia && riga < griglia->rowCount(); ++riga) {
            const QLayoutItem* prima = griglia->itemAtPosition(riga, 0);
            // A widget that spans both columns is returned for column 0 and for column 1 alike, so
            // two different items mean a label with its field. The null test covers rows without
            // widgets, such as the filler row of DisponiRighe.
            if (prima && prima != griglia->itemAtPosition(riga, 1)) {
                larghezza = std::max(larghezza, prima->widget()->sizeHint().width());
                griglie.push_back(griglia);
            }
        }
    }
    for (QGridLayout* griglia : griglie)
        griglia->setColumnMinimumWidth(0, larghezza);
}

// A labelled row puts its label in column 0 and its body in column 1. An elastic one takes two
// full-width rows instead, label above body. For example, a plain labelled element, an elastic
// labelled one and a button use row 0, rows 1 and 2, and row 3.
QGridLayout* DisponiRighe(QWidget* contenitore, const Elementi& righe, int margine)
{
    auto* griglia = new QGridLayout(contenitore);
    griglia->setContentsMargins(margine, margine, margine, margine);
    griglia->setSpacing(Spazio);
    griglia->setColumnStretch(1, 1);
    int riga = 0;
    for (const Elemento elemento : righe) {
        const NodoModulo& nodo = elemento.Nodo();
        const Qt::Alignment allineamento = nodo.Compatto ? Qt::AlignLeft : Qt::Alignment();
        if (nodo.Etichetta && !nodo.Elastico) {
            griglia->addWidget(nodo.Etichetta, riga, 0);
            griglia->addWidget(nodo.Corpo, riga, 1, allineamento);
        } else {
            if (nodo.Etichetta)
                griglia->addWidget(nodo.Etichetta, riga++, 0, 1, 2);
            griglia->addWidget(nodo.Corpo, riga, 0, 1, 2, allineamento);
        }
        // By now riga is the row of the body, past any label above it, so the stretch (1 if
        // elastic, else 0) never goes to the label's row.
        griglia->setRowStretch(riga++, nodo.Elastico);
    }
    // With no elastic row, an empty row after the last one takes the spare height and keeps the
    // fields together at the top.
    if (!QualcunoElastico(righe))
        griglia->setRowStretch(riga, 1);
    AllineaRiquadri(righe);
    return griglia;
}

QBoxLayout* NuovaScatola(QBoxLayout::Direction direzione, int spazio)
{
    // The box gets a new widget as its parent; callers fetch it with parentWidget() and pass it to
    // NuovoNodo.
    auto* scatola = new QBoxLayout(direzione, new QWidget);
    scatola->setContentsMargins({});
    scatola->setSpacing(spazio);
    return scatola;
}

} // namespace

Elemento Modulo::Contenitore(const QString& nome, QWidget* contenitore, const Elementi& righe, int margine)
{
    NodoModulo& nodo = NuovoNodo(nome, {}, contenitore);
    nodo.Griglia = DisponiRighe(contenitore, righe, margine);
    // Elasticity climbs from the rows to their container, so the grid around it gives it stretch
    // in turn.
    nodo.Elastico = QualcunoElastico(righe);
    return Elemento(nodo);
}

Elemento Modulo::Pila(const Elementi& righe)
{
    return Contenitore({}, new QWidget, righe, 0);
}

Elemento Modulo::Riquadro(const QString& nome, const Didascalia& titolo, const Elementi& righe)
{
    return Contenitore(nome, new QGroupBox(titolo), righe, Margine);
}

Elemento Modulo::Scheda(const QString& nome, const Didascalia& titolo, const Elementi& righe)
{
    auto* pagina = new QWidget;
    // The title travels to Schede as the page's window title, which is read there as the tab's
    // text.
    pagina->setWindowTitle(titolo);
    return Contenitore(nome, pagina, righe, Margine);
}

Elemento Modulo::Schede(const QString& nome, const Elementi& schede)
{
    auto* raccolta = new QTabWidget;
    raccolta->setUsesScrollButtons(false);
    for (const Elemento scheda : schede)
        raccolta->addTab(scheda.Nodo().Corpo, scheda.Nodo().Corpo->windowTitle());
    NodoModulo& nodo = NuovoNodo(nome, {}, raccolta);
    nodo.Elastico = true;
    // Connected after the tabs are added, because adding the first one already changes the current
    // page. The slot keeps a reference to the node, which must therefore stay at its address.
    QObject::connect(raccolta, &QTabWidget::currentChanged, &m_contesto, [this, &nodo] {
        if (!m_inSincronia)
            Reagisci(nodo.AlCambio);
    });
    return Elemento(nodo);
}

Elemento Modulo::InLinea(const Elementi& elementi)
{
    QBoxLayout* fila = NuovaScatola(QBoxLayout::LeftToRight, Spazio);
    NodoModulo& linea = NuovoNodo({}, {}, fila->parentWidget());
    linea.Compatto = true;
    for (const Elemento elemento : elementi) {
        const NodoModulo& nodo = elemento.Nodo();
        // The first label goes to the line itself, so the outer grid lines it up with the others.
        // With labelled elements X and Y, the line's label is X and the row holds X's body, Y's
        // label and Y's body.
        if (fila->count() == 0)
            linea.Etichetta = nodo.Etichetta;
        else if (nodo.Etichetta)
            fila->addWidget(nodo.Etichetta);
        fila->addWidget(nodo.Corpo, !nodo.Compatto);
        linea.Compatto &= nodo.Compatto;
    }
    return Elemento(linea);
}

Elemento Modulo::Affiancati(const Elementi& colonne)
{
    QBoxLayout* fila = NuovaScatola(QBoxLayout::LeftToRight, Margine);
    for (const Elemento colonna : colonne) {
        const NodoModulo& nodo = colonna.Nodo();
        // A labelled column is wrapped in a Pila, which lays out its label, and takes stretch even
        // if compact.
        const bool stretta = nodo.Compatto && !nodo.Etichetta;
        fila->addWidget(nodo.Etichetta ? Pila({colonna}).Nodo().Corpo : nodo.Corpo, !stretta);
    }
    NodoModulo& nodo = NuovoNodo({}, {}, fila->parentWidget());
    nodo.Elastico = QualcunoElastico(colonne);
    return Elemento(nodo);
}

Elemento Modulo::Pulsantiera(const Elementi& pulsanti)
{
    QBoxLayout* colonna = NuovaScatola(QBoxLayout::TopToBottom, Spazio);
    for (const Elemento pulsante : pulsanti)
        colonna->addWidget(pulsante.Nodo().Corpo);
    colonna->addStretch();
    NodoModulo& nodo = NuovoNodo({}, {}, colonna->parentWidget());
    nodo.Compatto = true;
    return Elemento(nodo);
}

void Modulo::Componi(const Elementi& righe)
{
    // This installs a layout on m_ospite, and a widget accepts only one, so a form is composed
    // once.
    DisponiRighe(&m_ospite, righe, Margine);
    Ricarica();
}

} // namespace korvine
