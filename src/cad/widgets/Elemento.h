// One piece of a form, and the chained calls that refine it.
#pragma once

#include "cad/widgets/Didascalia.h"
#include "platform/PagineCodici.h"

#include <QWidget>

#include <functional>
#include <vector>

class QGridLayout;
class QLabel;

namespace korvine {

struct Intervallo;

using Azione = std::function<void()>;
using Condizione = std::function<bool()>;

/// What a `Modulo` knows about one of its pieces.
struct NodoModulo {
    QWidget* Controllo = nullptr;   ///< carries the name and takes the focus
    QWidget* Corpo = nullptr;       ///< goes into the layout: the control, or a box around it
    QLabel* Etichetta = nullptr;    ///< only when the piece has a label
    QGridLayout* Griglia = nullptr; ///< only when the piece is a group of rows
    bool Compatto = false;          ///< keeps its natural width
    bool Elastico = false;          ///< takes the spare height
    Condizione Attivo;
    Condizione Visibile;
    Azione AlCambio;
    Azione AllUscita;
    Azione AlDoppioClic;
    std::function<QStringList()> Voci;
    std::function<void(bool comunque)> Mostra;       ///< brings the control in line with its variable
    std::function<Azione()> Memorizza;               ///< gives the action that puts the present value back
    std::vector<std::function<QString()>> Verifiche; ///< each gives a complaint, or nothing
};

/// A handle on a piece, valid as long as its `Modulo`.
class Elemento {
public:
    explicit Elemento(NodoModulo& nodo) : m_nodo(&nodo) {}

    Elemento Suggerimento(const Didascalia& suggerimento) const;
    /// A text after the control, such as its unit of measure.
    Elemento Unita(const Didascalia& didascalia) const;
    /// Makes the control as wide as that many digits; a list or a table at least so.
    Elemento Larghezza(int caratteri) const;
    /// Makes a list, a table or a memo at least that many lines high.
    Elemento Altezza(int righe) const;
    Elemento SolaLettura() const;

    // Conditions are evaluated again after every change, and govern the label too.
    Elemento AttivoSe(Condizione condizione) const;
    Elemento VisibileSe(Condizione condizione) const;
    /// Enabled while the variable, usually that of a check box, is true.
    Elemento AttivoCon(const bool& variabile) const;
    Elemento AttivoCon(const bool&&) const = delete;
    /// Keeps the items of a list or a combo box equal to what the function gives.
    Elemento VociDa(std::function<QStringList()> fonte) const;

    // Actions run for the user's doings only, after the variable has its new value.
    Elemento AlCambio(Azione azione) const;
    /// Runs when an edited one-line field is left.
    Elemento AllUscita(Azione azione) const;
    Elemento AlDoppioClic(Azione azione) const;

    /// Refuses the form with the message, translated, unless the condition holds.
    Elemento Verifica(Condizione condizione, const char* messaggio) const;
    /// For a text that a table in the code page `pagina` stores: a character that the page lacks marks the field while
    /// it is typed, and refuses the form with a message that names it and the page; in a page of several bytes for a
    /// letter, so does a text longer in bytes than the field's length.
    Elemento SoloPagina(const PaginaCodici& pagina) const;
    /// For a number kept as text: one that does not read whole, as the command line reads numbers, marks the field
    /// while it is typed and refuses the form with a message that names the field. An empty text passes when
    /// `vuotoAmmesso`. `numeroDi` gives the number's text of an item such as "50 m.", where a list offers such.
    Elemento Numerico(bool vuotoAmmesso = false, std::function<QString(const QString&)> numeroDi = {}) const;
    /// As above, and a number outside `limiti`, the range in which its setting is read back, is refused with a
    /// message that says which numbers the field takes.
    Elemento Numerico(const Intervallo& limiti, std::function<QString(const QString&)> numeroDi = {}) const;
    /// As above, and an empty text passes, for a setting that may be left out.
    Elemento NumericoOVuoto(const Intervallo& limiti) const;

    /// Hands out the Qt control, for what the helpers do not cover.
    template <class Controllo>
    Elemento In(Controllo*& puntatore) const
    {
        puntatore = &dynamic_cast<Controllo&>(*m_nodo->Controllo);
        return *this;
    }

    NodoModulo& Nodo() const { return *m_nodo; }

private:
    Elemento NumericoEntro(bool vuotoAmmesso, const Intervallo& limiti,
                           std::function<QString(const QString&)> numeroDi) const;

    NodoModulo* m_nodo;
};

using Elementi = std::vector<Elemento>;

} // namespace korvine
