/*
 * Shows a dialog where each property has a check box beside its control, and returns just the
 * properties that were ticked. The controls write into `Voce` members, which pair a value with its
 * tick. When the user confirms, `Scelte` turns them into optional values, and an unticked one
 * stays empty. The lists are filled from the tables of the open drawing, so a chosen index has
 * meaning only against those tables.
 */
#include "cad/editing/ui/FinProprietaMultiplo.h"

#include "cad/core/Database.h"
#include "cad/core/Tabelle.h"
#include "cad/editing/Selezionate.h"
#include "cad/entities/DefinizioniBlocchi.h"
#include "cad/widgets/Dialogo.h"
#include "cad/widgets/ElenchiDisegno.h"
#include "cad/widgets/FinColore.h"
#include "platform/Testo.h"

#include <QCheckBox>

namespace korvine {
namespace {

/// A value, and the check box that says whether to apply it.
template <class T>
struct Voce {
    T Valore = {};
    bool Attiva = false;

    // The value of an unticked row is dropped here, whatever its control shows.
    std::optional<T> Scelta() const { return Attiva ? std::optional(Valore) : std::nullopt; }
};

// The rows are bound to the members below, so the object has to outlive the dialog's run and is
// read with `Scelte` afterwards.
class TFinProprietaMultiplo : public Dialogo {
public:
    TFinProprietaMultiplo() : Dialogo("FinProprietaMultiplo", "Proprietà")
    {
        // The names in `m_nomiBlocchi` are already loaded, since members are initialised before
        // this body runs. The check boxes can be aligned only after `Componi` has been given the
        // rows that collect them.
        m_blocco.Valore = BloccoDelPrimoInserimento();
        Componi({Generali(), Testi(), Riempimenti(), Blocchi()});
        AllineaSpunte();
    }

    ProprietaScelte Scelte() const
    {
        ProprietaScelte scelte{.Layer = m_layer.Scelta(),
                               .Tinta = m_colore.Scelta(),
                               .Stile = m_stile.Scelta(),
                               .AltezzaTesto = m_altezza.Scelta(),
                               .TintaRiempimento = m_coloreTratteggio.Scelta(),
                               .Congelata = m_congelato.Scelta()};
        // The list yields a position, which must be converted to a linetype code before it leaves
        // the dialog.
        if (m_tipoLinea.Attiva)
            scelte.TipoLinea = IndiceATipoLinea(m_tipoLinea.Valore);
        // "Nessuno" and "Pieno" take precedence over the pattern list. With the row unticked the
        // second branch runs, but `Scelta` gives nothing there. An index outside the pattern
        // table, as when that table is empty, leaves the fill unchosen even if the row is ticked.
        if (m_tratteggio.Attiva && (m_nessuno || m_pieno))
            scelte.Riempimento = m_nessuno ? RiempimentoNessuno : RiempimentoSolido;
        else if (Database.ListaModelliTratteggio.Valido(m_tratteggio.Valore))
            scelte.Riempimento = m_tratteggio.Scelta();
        // `value` returns an empty string for an index outside the list, so a drawing without
        // blocks ends here with no block chosen. A blank name is refused too.
        if (const QString blocco = m_nomiBlocchi.value(m_blocco.Valore); m_blocco.Attiva && !blocco.trimmed().isEmpty())
            scelte.Blocco = blocco;
        return scelte;
    }

private:
    Elemento Generali()
    {
        return Riquadro(
            "Generali", "Entità",
            {
                Riga("ModificaLayer", "Layer", m_layer.Attiva,
                     Tendina("ElencoLayer", {}, m_layer.Valore, VociLayer()).Larghezza(LunghezzaNomeLayer + 4)),
                Riga("ModificaColoreBordo", "Colore entità", m_colore.Attiva,
                     Tinta("ColoreBordoButton", m_colore.Valore)),
                Riga("ModificaTipolinea", "Tipolinea", m_tipoLinea.Attiva,
                     Tendina("ElencoTipolinea", {}, m_tipoLinea.Valore, VociTipiLinea())),
                Riga("ModificaCongela", "Congela", m_congelato.Attiva,
                     InLinea({Opzione("Congelato0", "Scongelato", m_congelato.Valore, false),
                              Opzione("Congelato1", "Congelato", m_congelato.Valore, true)})),
            });
    }

    Elemento Testi()
    {
        const OpzioniNumero altezza{.Decimali = -1,
                                    .Errore = Frase("Attenzione: il dato inserito non e' un valore numerico!")};
        // The height is checked only while its row is ticked: 0 is then rejected, but in an
        // unticked row it does not stop the user from confirming.
        return Riquadro("Testi", "Testi",
                        {
                            Riga("ModificaStile", "Stile testo", m_stile.Attiva,
                                 Tendina("ElencoStili", {}, m_stile.Valore, NomiDi(Database.ListaStiliTesto))),
                            Riga("ModificaHTesto", "Altezza testo", m_altezza.Attiva,
                                 CampoReale("Htesto", {}, m_altezza.Valore, altezza)
                                     .Verifica([this] { return !m_altezza.Attiva || m_altezza.Valore > 0; },
                                               "L'altezza del testo deve essere maggiore di zero")),
                        });
    }

    Elemento Riempimenti()
    {
        // The two boxes exclude each other, because a change in one clears the other. Both may be
        // off, and only then can the pattern list be used.
        const Elemento modelli = Pila({
            Tendina("ElencoTratteggi", {}, m_tratteggio.Valore, NomiDi(Database.ListaModelliTratteggio))
                .AttivoSe([this] { return !m_nessuno && !m_pieno; }),
            InLinea({Spunta("TrattNessuno", "Nessuno", m_nessuno).AlCambio([this] { m_pieno = false; }),
                     Spunta("TrattPieno", "Pieno", m_pieno).AlCambio([this] { m_nessuno = false; })}),
        });
        return Riquadro("Riempimenti", "Aree e tratteggi",
                        {
                            Riga("ModificaTratteggio", "Tratteggio", m_tratteggio.Attiva, modelli),
                            Riga("ModificaColoreTratt", "Colore tratteggio", m_coloreTratteggio.Attiva,
                                 Tinta("ColoreTrattButton", m_coloreTratteggio.Valore)),
                        });
    }

    Elemento Blocchi()
    {
        return Riquadro("Blocchi", "Blocchi",
                        {Riga("ModificaBlocco", "Blocco", m_blocco.Attiva,
                              Tendina("ElencoBlocchi", {}, m_blocco.Valore, m_nomiBlocchi))});
    }

    /// The block of the first selected insert, so that ticking "Blocco" alone changes nothing.
    int BloccoDelPrimoInserimento() const
    {
        // Frozen inserts count as well. The search ends at the first insert, even when its name is
        // not in the list; the result is then 0, the same as with no insert at all.
        for (const int testa : TesteSelezionate(ConCongelate::Si))
            if (const InfoEntita& record = Database.ListaEntita[testa]; record.TipoEntita == Genere::Blocco) {
                const auto trovato = std::ranges::find_if(
                    m_nomiBlocchi, [&](const QString& nome) { return UgualiSenzaCaso(nome, record.Contenuto); });
                return trovato == m_nomiBlocchi.end() ? 0 : static_cast<int>(trovato - m_nomiBlocchi.begin());
            }
        return 0;
    }

    // One flag drives both halves of the row: the box sets it, and the control is enabled by it.
    // The box is also collected in `m_spunte`, so that `AllineaSpunte` can reach it.
    Elemento Riga(const QString& nome, const Didascalia& didascalia, bool& attiva, Elemento controllo)
    {
        return InLinea({Spunta(nome, didascalia, attiva).In(m_spunte.emplace_back()), controllo.AttivoCon(attiva)});
    }

    Elemento Tinta(const QString& nome, Colore& colore)
    {
        // Closing the colour dialog without a choice gives no value, and `value_or` then keeps the
        // present colour.
        return CampoColore(nome, {}, colore, [&colore] {
            colore = ScegliColore(colore, {.ConDaLayer = true, .ConDaBlocco = true}).value_or(colore);
        });
    }

    /// The check boxes serve as the column of labels.
    void AllineaSpunte()
    {
        // The widest box has to be known before any is resized: preferred widths of 80, 120 and 95
        // all become 120, and the controls start at the same position.
        int larghezza = 0;
        for (const QCheckBox* spunta : m_spunte)
            larghezza = std::max(larghezza, spunta->sizeHint().width());
        for (QCheckBox* spunta : m_spunte)
            spunta->setFixedWidth(larghezza);
    }

    Voce<int> m_layer;
    // The braces set only `Valore`; `Attiva` keeps its default of false, so the row starts
    // unticked.
    Voce<Colore> m_colore{DaLayer};
    Voce<int> m_tipoLinea;
    Voce<bool> m_congelato;
    Voce<int> m_stile;
    Voce<double> m_altezza{1};
    Voce<int> m_tratteggio;
    bool m_nessuno = false;
    bool m_pieno = false;
    Voce<Colore> m_coloreTratteggio{DaLayer};
    Voce<int> m_blocco;
    // Both the list on screen and `Scelte` use this one copy, so an index means the same name in
    // both.
    QStringList m_nomiBlocchi = NomiBlocchi();
    std::vector<QCheckBox*> m_spunte;
};

} // namespace

ProprietaScelte ChiediProprieta()
{
    TFinProprietaMultiplo finestra;
    // Cancelling returns an empty set of choices, even if some rows had been ticked.
    return finestra.Esegui() ? finestra.Scelte() : ProprietaScelte{};
}

} // namespace korvine
