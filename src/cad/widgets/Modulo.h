// Builds a form from a nested list of fields, each bound to a variable. See Dialogo.h for an example.
#pragma once

#include "cad/core/Interfacce.h"
#include "cad/core/LimitiImpostazioni.h"
#include "cad/widgets/Elemento.h"
#include "cad/widgets/Legame.h"
#include "platform/Colore.h"
#include "platform/PagineCodici.h"

#include <deque>
#include <limits>
#include <map>
#include <memory>
#include <optional>

class QAbstractButton;
class QButtonGroup;
class QLineEdit;
class QTableWidget;

namespace korvine {

/// The complaint about a field whose text does not read as a number, naming it by its label, without the colon and
/// the unit that may follow it ("Distanza: m.").
QString ReclamoNumero(QString etichetta);
/// The complaint about a number outside `limiti`, naming the field in the same way and saying which numbers it takes.
QString ReclamoIntervallo(const QString& etichetta, const Intervallo& limiti);

struct OpzioniTesto {
    int Lunghezza = 0; ///< the most characters that can be typed; 0 for no limit
    bool Maiuscolo = false;
    bool Segreto = false;
};

struct OpzioniNumero {
    int Decimali = 2; ///< of a real; negative for as many as it needs
    /// What the field takes, as its setting is read back: a number outside is refused with `ReclamoIntervallo`.
    Intervallo Limiti = QualsiasiNumero;
    /// The complaint about a text that does not read whole as a number, marked with `Frase`; by default one that
    /// names the field by its label.
    const char* Errore = nullptr;
    QStringList Proposte; ///< values offered in a drop-down list
};

struct OpzioniTabella {
    int* Corrente = nullptr;       ///< follows the selected row; -1 for none
    std::vector<int> Modificabili; ///< the columns that can be edited
};

/// Every edit goes to its variable at once; after every edit and every action the controls catch up with their
/// variables. So handlers deal with plain data only. The variables must outlive the form.
/// `nome` becomes the control's `objectName`; an `etichetta` may be `{}`.
class Modulo {
public:
    explicit Modulo(QWidget& ospite) : m_ospite(ospite) {}
    Modulo(const Modulo&) = delete;
    Modulo& operator=(const Modulo&) = delete;

    // Typed fields. One that the user leaves alone, or types back as it was, keeps its exact value.
    Elemento CampoTesto(const QString& nome, const Didascalia& etichetta, QString& valore, OpzioniTesto opzioni = {});
    Elemento CampoIntero(const QString& nome, const Didascalia& etichetta, int& valore, OpzioniNumero opzioni = {});
    Elemento CampoReale(const QString& nome, const Didascalia& etichetta, double& valore, OpzioniNumero opzioni = {});
    /// A spin box.
    Elemento Contatore(const QString& nome, const Didascalia& etichetta, LegameIntero valore, int minimo, int massimo);
    Elemento Memo(const QString& nome, const Didascalia& etichetta, QString& valore);
    /// A path with a browse button, named `nomePulsante`.
    Elemento CampoFile(const QString& nome, const QString& nomePulsante, const Didascalia& etichetta, QString& valore,
                       const Didascalia& filtro, RichiestaFile richiesta = {});

    // Choices.
    Elemento Spunta(const QString& nome, const Didascalia& didascalia, bool& valore);
    /// A framed group of radio buttons, named `nome` followed by their index.
    Elemento GruppoOpzioni(const QString& nome, const Didascalia& titolo, LegameIntero indice, const Didascalie& voci,
                           int colonne = 1);
    /// One radio button, on while the variable equals `scelta`. Those of one variable exclude each other.
    template <class T>
    Elemento Opzione(const QString& nome, const Didascalia& didascalia, T& valore, T scelta)
    {
        return CreaOpzione(nome, didascalia, &valore, valore, static_cast<int>(scelta));
    }
    /// A drop-down list.
    Elemento Tendina(const QString& nome, const Didascalia& etichetta, LegameIntero indice,
                     const Didascalie& voci = {});
    /// A drop-down list that also takes typed text.
    Elemento TendinaLibera(const QString& nome, const Didascalia& etichetta, QString& valore,
                           const Didascalie& voci = {});
    Elemento Lista(const QString& nome, const Didascalia& etichetta, LegameIntero indice, const Didascalie& voci = {});
    /// A table of texts with the headings `voci`, for up to a few thousand rows.
    Elemento Griglia(const QString& nome, const Didascalie& voci, std::vector<QStringList>& righe,
                     OpzioniTabella opzioni = {});
    /// A swatch; a click runs `scegli`, which asks for a colour and stores it.
    Elemento CampoColore(const QString& nome, const Didascalia& etichetta, Colore& valore, Azione scegli);

    // Texts, buttons and controls of one's own.
    Elemento Scritta(const QString& nome, const Didascalia& didascalia);
    /// A quiet explanation, wrapped to the width of the form.
    Elemento Nota(const QString& nome, const Didascalia& didascalia);
    /// A text that is computed again after every change.
    Elemento Calcolato(const QString& nome, const Didascalia& etichetta, std::function<QString()> calcola);
    Elemento Pulsante(const QString& nome, const Didascalia& didascalia, Azione azione, const QString& icona = {});
    Elemento PulsanteIcona(const QString& nome, const Didascalia& suggerimento, Azione azione, const QString& icona);
    /// Takes over any widget; one that expands vertically gets the spare height.
    Elemento Controllo(const QString& nome, const Didascalia& etichetta, QWidget* controllo);

    // Layout.
    /// Rows one under the other, their labels aligned.
    Elemento Pila(const Elementi& righe);
    Elemento Riquadro(const QString& nome, const Didascalia& titolo, const Elementi& righe);
    /// Several controls on one row; the first one's label is the row's.
    Elemento InLinea(const Elementi& elementi);
    /// Columns side by side.
    Elemento Affiancati(const Elementi& colonne);
    /// A column of equally wide buttons, as beside a list.
    Elemento Pulsantiera(const Elementi& pulsanti);
    Elemento Schede(const QString& nome, const Elementi& schede);
    Elemento Scheda(const QString& nome, const Didascalia& titolo, const Elementi& righe);

    /// Fills the host widget with the rows; called once.
    void Componi(const Elementi& righe);

    /// Shows variables that changed outside the form's own actions.
    void Aggiorna() { Sincronizza(false); }
    /// The same, but also drops half-typed texts: for when the variables hold another record.
    void Ricarica() { Sincronizza(true); }
    /// Checks the enabled fields, or only the named one; the first bad one is complained about and gets the focus.
    bool Convalida(const QString& nome = {});
    /// Brings the named control's tab forward and gives it the focus.
    void Attiva(const QString& nome);

protected:
    /// Gives the action that puts every variable back to its present value.
    Azione Memorizza() const;

private:
    NodoModulo& NuovoNodo(const QString& nome, const QString& testoEtichetta, QWidget* controllo);
    Elemento CreaOpzione(const QString& nome, const QString& testo, const void* gruppo, LegameIntero valore,
                         int scelta);
    Elemento CreaPulsante(const QString& nome, QAbstractButton* pulsante, Azione azione);
    Elemento CampoNumero(const QString& nome, const QString& testoEtichetta, Legame<double> valore,
                         const OpzioniNumero& opzioni, bool intero);
    Elemento Contenitore(const QString& nome, QWidget* contenitore, const Elementi& righe, int margine);
    void LegaRiga(NodoModulo& nodo, QLineEdit* riga, std::function<void(const QString&)> modificato);
    static void SeguiVoci(NodoModulo& nodo, std::function<void(const QStringList&)> riempi);
    void SeguiRigaCorrente(NodoModulo& nodo, QTableWidget* tabella, int& corrente);
    void Sincronizza(bool comunque);
    void Reagisci(const Azione& azione);

    /// Makes the node show the variable, and gives the function through which the control reports an edit.
    template <class T>
    std::function<void(const T&)> Lega(NodoModulo& nodo, Legame<T> legame,
                                       std::type_identity_t<std::function<void(const T&)>> mostra)
    {
        const auto mostrato = std::make_shared<std::optional<T>>();
        nodo.Mostra = [=](bool comunque) {
            if (const T valore = legame.Leggi(); comunque || *mostrato != valore)
                mostra(mostrato->emplace(valore));
        };
        nodo.Memorizza = [legame] { return [legame, valore = legame.Leggi()] { legame.Scrivi(valore); }; };
        return [=, this, &nodo](const T& valore) {
            if (m_inSincronia)
                return;
            legame.Scrivi(mostrato->emplace(valore));
            Reagisci(nodo.AlCambio);
        };
    }

    QWidget& m_ospite;
    std::deque<NodoModulo> m_nodi;
    std::map<const void*, QButtonGroup*> m_gruppi;
    bool m_inSincronia = false;
    const QWidget* m_appenaSegnalato = nullptr; ///< a field just complained about on leaving it, in this event
    QObject m_contesto; ///< ends the connections before the controls, which signal as they go, are destroyed
};

/// A form to place inside another window.
class Pannello : public QWidget, public Modulo {
public:
    explicit Pannello(const QString& nome) : Modulo(static_cast<QWidget&>(*this)) { setObjectName(nome); }
};

} // namespace korvine
