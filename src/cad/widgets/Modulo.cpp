// The life of a form: keeping controls and variables in step, and checking them.
#include "cad/widgets/Modulo.h"

#include "cad/core/Messaggi.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScopedValueRollback>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>

namespace korvine {

namespace {

/// The tabs of which the widget is a page, if it is one.
QTabWidget* SchedeDi(const QWidget* pagina)
{
    // A QTabWidget keeps its pages in an inner QStackedWidget, so the tabs sit two levels above a
    // page.
    const auto* pila = qobject_cast<QStackedWidget*>(pagina->parentWidget());
    return pila ? qobject_cast<QTabWidget*>(pila->parentWidget()) : nullptr;
}

// For a tab page the conditions act on the tab itself. Elsewhere they act on `Corpo` rather than
// `Controllo`, so the browse button of a `CampoFile` is hidden or disabled together with its line.
void ApplicaCondizioni(const NodoModulo& nodo)
{
    if (QTabWidget* schede = SchedeDi(nodo.Corpo)) {
        const int indice = schede->indexOf(nodo.Corpo);
        if (nodo.Attivo)
            schede->setTabEnabled(indice, nodo.Attivo());
        if (nodo.Visibile && nodo.Visibile() != schede->isTabVisible(indice))
            schede->setTabVisible(indice, nodo.Visibile());
        return;
    }
    for (QWidget* parte : std::initializer_list<QWidget*>{nodo.Corpo, nodo.Etichetta}) {
        if (parte && nodo.Attivo)
            parte->setEnabled(nodo.Attivo());
        if (parte && nodo.Visibile)
            parte->setVisible(nodo.Visibile());
    }
}

void PortaInVista(QWidget* controllo)
{
    // The walk goes up to the top: with tabs inside tabs, each level turns to the right page
    // before the control takes the focus.
    for (QWidget* antenato = controllo; antenato; antenato = antenato->parentWidget())
        if (QTabWidget* schede = SchedeDi(antenato))
            schede->setCurrentWidget(antenato);
    controllo->setFocus();
    if (auto* riga = qobject_cast<QLineEdit*>(controllo))
        riga->selectAll();
}

} // namespace

// The reference stays valid as more fields are added, because growing a deque at its end moves no
// element; the handlers made by `Lega` and `LegaRiga` keep it.
NodoModulo& Modulo::NuovoNodo(const QString& nome, const QString& testoEtichetta, QWidget* controllo)
{
    controllo->setObjectName(nome);
    NodoModulo& nodo = m_nodi.emplace_back(NodoModulo{.Controllo = controllo, .Corpo = controllo});
    if (!testoEtichetta.isEmpty()) {
        nodo.Etichetta = new QLabel(testoEtichetta);
        nodo.Etichetta->setTextFormat(Qt::PlainText);
        nodo.Etichetta->setBuddy(controllo);
        controllo->setAccessibleName(testoEtichetta);
    }
    return nodo;
}

void Modulo::Sincronizza(bool comunque)
{
    // While this is set the functions from `Lega` return at once, so signals raised by filling a
    // control are not taken for edits.
    const QScopedValueRollback inSincronia(m_inSincronia, true);
    for (const NodoModulo& nodo : m_nodi) {
        if (nodo.Mostra)
            nodo.Mostra(comunque);
        ApplicaCondizioni(nodo);
    }
}

void Modulo::Reagisci(const Azione& azione)
{
    const QPointer vivo = &m_contesto; // the action may destroy the window
    if (azione)
        azione();
    if (vivo)
        Aggiorna();
}

Azione Modulo::Memorizza() const
{
    // Each node reads its value now and gives a closure that writes it back: a variable at 5,
    // later edited to 8, returns to 5. The controls follow at the next `Aggiorna`.
    std::vector<Azione> ripristini;
    for (const NodoModulo& nodo : m_nodi)
        if (nodo.Memorizza)
            ripristini.push_back(nodo.Memorizza());
    return [ripristini] {
        for (const Azione& ripristina : ripristini)
            ripristina();
    };
}

bool Modulo::Convalida(const QString& nome)
{
    // Asks the conditions rather than `isVisible`, since a field on a tab that is not in front is
    // invisible too and must still be checked.
    const auto nascosto = [this](const QWidget* controllo) {
        return std::ranges::any_of(m_nodi, [controllo](const NodoModulo& nodo) {
            return nodo.Visibile && nodo.Corpo->isAncestorOf(controllo) && !nodo.Visibile();
        });
    };
    for (const NodoModulo& nodo : m_nodi) {
        if (!nodo.Controllo->isEnabled() || (!nome.isEmpty() && nodo.Controllo->objectName() != nome))
            continue;
        for (const auto& verifica : nodo.Verifiche) {
            const QString reclamo = verifica();
            if (reclamo.isEmpty() || nascosto(nodo.Controllo))
                continue;
            PortaInVista(nodo.Controllo);
            // Leaving a field for the OK button complains first: the check of the whole form does not repeat it.
            if (nome.isEmpty() && nodo.Controllo == m_appenaSegnalato)
                return false;
            MostraErrore(reclamo);
            if (!nome.isEmpty()) {
                m_appenaSegnalato = nodo.Controllo;
                // Runs once the present event is over, so a later press of OK complains again;
                // `m_contesto` cancels it if the form goes first.
                QTimer::singleShot(0, &m_contesto, [this] { m_appenaSegnalato = nullptr; });
            }
            return false;
        }
    }
    return true;
}

void Modulo::Attiva(const QString& nome)
{
    if (auto* controllo = m_ospite.findChild<QWidget*>(nome))
        PortaInVista(controllo);
}

} // namespace korvine
