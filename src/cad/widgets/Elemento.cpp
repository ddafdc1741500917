/*
 * Implements the chained calls that refine a piece of a form. An `Elemento` is only a pointer to
 * its node, so the copies that the calls return all change the same piece. Some calls act on the
 * Qt control at once; the others store functions in the node for the `Modulo` to run later.
 */
#include "cad/widgets/Elemento.h"

#include <QBoxLayout>
#include <QLabel>

namespace korvine {

namespace {
constexpr int MargineCampo = 18;
constexpr int MargineRiga = 6;
} // namespace

Elemento Elemento::Suggerimento(const Didascalia& suggerimento) const
{
    m_nodo->Controllo->setToolTip(suggerimento);
    return *this;
}

Elemento Elemento::Unita(const Didascalia& didascalia) const
{
    auto* scatola = new QWidget;
    auto* fila = new QHBoxLayout(scatola);
    fila->setContentsMargins({});
    fila->addWidget(m_nodo->Corpo);
    fila->addWidget(new QLabel(didascalia));
    // The box replaces the control as the piece's body, so this must run before the body is put
    // into a layout.
    m_nodo->Corpo = scatola;
    return *this;
}

Elemento Elemento::Larghezza(int caratteri) const
{
    QWidget* controllo = m_nodo->Controllo;
    // With digits 7 pixels wide, 36 characters give 36 * 7 + 18 = 270 pixels.
    const int larghezza = caratteri * controllo->fontMetrics().horizontalAdvance('0') + MargineCampo;
    if (m_nodo->Compatto)
        controllo->setFixedWidth(larghezza);
    else
        controllo->setMinimumWidth(larghezza);
    return *this;
}

Elemento Elemento::Altezza(int righe) const
{
    QWidget* controllo = m_nodo->Controllo;
    // With a font 16 pixels high, 2 lines give 2 * (16 + 6) + 6 = 50 pixels.
    controllo->setMinimumHeight(righe * (controllo->fontMetrics().height() + MargineRiga) + MargineRiga);
    return *this;
}

Elemento Elemento::SolaLettura() const
{
    m_nodo->Controllo->setProperty("readOnly", true);
    return *this;
}

Elemento Elemento::AttivoSe(Condizione condizione) const
{
    // A second call replaces the first condition, whereas `Verifica` adds to its list.
    m_nodo->Attivo = std::move(condizione);
    return *this;
}

Elemento Elemento::VisibileSe(Condizione condizione) const
{
    m_nodo->Visibile = std::move(condizione);
    return *this;
}

Elemento Elemento::AttivoCon(const bool& variabile) const
{
    // Holds a reference: the variable must outlive the form.
    return AttivoSe([&variabile] { return variabile; });
}

Elemento Elemento::VociDa(std::function<QStringList()> fonte) const
{
    m_nodo->Voci = std::move(fonte);
    return *this;
}

Elemento Elemento::AlCambio(Azione azione) const
{
    m_nodo->AlCambio = std::move(azione);
    return *this;
}

Elemento Elemento::AllUscita(Azione azione) const
{
    m_nodo->AllUscita = std::move(azione);
    return *this;
}

Elemento Elemento::AlDoppioClic(Azione azione) const
{
    m_nodo->AlDoppioClic = std::move(azione);
    return *this;
}

Elemento Elemento::Verifica(Condizione condizione, const char* messaggio) const
{
    // Only the pointer to the message is copied, so it should be a literal; it is translated when
    // the check fails.
    m_nodo->Verifiche.push_back([=] { return condizione() ? QString() : TraduciStringa(messaggio); });
    return *this;
}

} // namespace korvine
