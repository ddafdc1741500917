/*
 * Builds the small windows of the points editor from controls bound directly to variables, so that
 * by the time Esegui returns the variables hold what was entered. Each function then decides what
 * to do with them: the colours are saved only after a confirmation, while the font and the search
 * act on either answer. The function that appends a row opens no window and is shared with the
 * compact view.
 */
#include "farm/points/ui/FinestreEditor.h"

#include "cad/core/Messaggi.h"
#include "cad/printing/TabellaReport.h"
#include "cad/widgets/Dialogo.h"
#include "cad/widgets/FinColore.h"
#include "cad/widgets/FinFonteGriglia.h"
#include "cad/widgets/GrigliaTabella.h"
#include "farm/jobs/Tabelle.h"
#include "farm/points/TabellaPunti.h"

#include <QComboBox>
#include <QListView>

namespace korvine {

namespace {

/// Leaves room for the number in a point's name.
constexpr int LunghezzaPrefisso = 30;

// Edits the caller's colours in place, one group for each column; storing or dropping them is left
// to the caller.
class TFinColora : public Dialogo {
public:
    explicit TFinColora(ColoriPunti& colori) : Dialogo("FinColora", "Colorazione celle")
    {
        Componi({Gruppo("Nord", "NORD", "Seleziona il colore per la colonna NORD", colori.Nord),
                 Gruppo("Est", "EST", "Seleziona il colore per la colonna EST", colori.Est),
                 Gruppo("Quota", "QUOTA", "Seleziona il colore per la colonna QUOTA", colori.Quota)});
    }

private:
    Elemento Limite(const QString& nome, const Didascalia& etichetta, double& valore)
    {
        const char* errore = Frase("Attenzione: il dato inserito non e' un valore numerico!");
        // The name is captured by value, because the lambda runs on leaving the field, long after
        // this call has returned. Checking there brings the complaint while the user is still near
        // the number.
        return CampoReale(nome, etichetta, valore, {.Decimali = -1, .Errore = errore})
            .Larghezza(13)
            .AllUscita([this, nome] { Convalida(nome); });
    }

    Elemento Gruppo(const QString& nome, const Didascalia& titolo, const Didascalia& suggerimento,
                    IntervalloColorato& intervallo)
    {
        // The control and the lambda below keep a reference to this element. A deque leaves
        // references valid when it grows at the end, whereas a vector could move the earlier
        // groups' colours.
        Colore& campione = m_campioni.emplace_back(intervallo.TintaEffettiva());
        // A pick sets both the swatch and the stored tint; a cancelled choice changes neither.
        // Until then the swatch shows the effective colour without writing it into the range.
        const auto scegli = [&] {
            if (const auto scelto = ScegliColore(campione))
                intervallo.Tinta = campione = *scelto;
        };
        // Refers to the flag that the tick box edits, so the limits and the colour are enabled
        // along with the tick.
        const bool& attivo = intervallo.Attivo;
        return Riquadro(
            {}, {},
            {Spunta("Check" + nome, titolo, intervallo.Attivo),
             InLinea(
                 {Limite("Da" + nome, "da", intervallo.Da).AttivoCon(attivo),
                  Limite("A" + nome, "a", intervallo.A).AttivoCon(attivo),
                  CampoColore("Colore" + nome, {}, campione, scegli).Suggerimento(suggerimento).AttivoCon(attivo)})});
    }

    std::deque<Colore> m_campioni;
};

} // namespace

bool MostraImpostaEditor(ImpostazioniEditor& impostazioni, bool conColonne)
{
    const auto colonne = [&](Modulo& f) -> Elementi {
        if (!conColonne)
            return {};
        return {
            f.Spunta("NascondiDescr", "Nascondi colonna Nota", impostazioni.NascDesc).Unita("(descrizione del punto)"),
            f.Spunta("NascondiNote", "Nascondi colonna Nota", impostazioni.NascNote).Unita("(note delle quote)")};
    };
    QFont fonte = impostazioni.Fonte();
    const bool confermata = MostraFonteGriglia(fonte, colonne);
    // The window works on a copy of the font, written back whatever the answer; the two ticks are
    // bound to the settings themselves.
    impostazioni.ImpostaFonte(fonte);
    return confermata;
}

void MostraColora()
{
    // A working copy: cancelling drops it and leaves the stored colours alone.
    ColoriPunti colori = CaricaColoriPunti();
    if (TFinColora(colori).Esegui())
        RiuscitoOAvvisa(SalvaColoriPunti(colori));
}

void MostraRicercaPunto(Tabella& punti)
{
    int colonna = 0;
    QString valore;
    QStringList valori;
    const auto campo = [&] { return colonna == 1 ? "DESCRIZION" : "NUM"; };
    // Reloads the values of the chosen column and proposes the first one, or an empty text if
    // there are none. It runs once before the window is built and again when the column changes,
    // so that a value from the other column does not linger.
    const auto elenca = [&] {
        valori = ValoriDelCampo(punti, campo());
        valore = valori.value(0);
    };
    elenca();

    Dialogo f("FinRicercaPunto", "Ricerca");
    QComboBox* tendina = nullptr;
    const Elementi righe{
        f.Tendina("ComboCampi", "Ricerca nella colonna", colonna, {"NOME", "NOTA"}).AlCambio(elenca),
        f.TendinaLibera("ComboValori", "il valore", valore).VociDa([&] { return valori; }).In(tendina)};
    // There may be a hundred thousand values: none of them is measured.
    tendina->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    tendina->setMinimumContentsLength(24);
    // The popup of a combo box is a QListView unless replaced, which the cast relies on. With
    // uniform sizes the view measures one item for the whole list.
    static_cast<QListView*>(tendina->view())->setUniformItemSizes(true);
    f.Componi(righe, {f.PulsanteOk("OkButton", "&Ok"), f.PulsanteAnnulla("AnnullaButton", "&Annulla")});

    const bool cerca = f.Esegui();
    // Also called after a cancel, with no value at all, so that a cancelled search stays distinct
    // from a search for an empty text.
    RiuscitoOAvvisa(MarcaPuntiTrovati(punti, campo(), cerca ? std::optional(valore) : std::nullopt));
}

void MostraRinumeraPunti(Tabella& punti, ModelloTabella& modello)
{
    QString prefisso;
    const auto rinumera = [&] {
        // An empty complaint means the prefix is accepted. Otherwise the message is shown and no
        // point is renamed.
        if (const QString reclamo =
                ReclamoSeparatoreReport(prefisso, TraduciDizionario("Prefisso per il nome del punto :"));
            !reclamo.isEmpty()) {
            MostraErrore(reclamo);
            return;
        }
        // The renumbering works on the table without passing through the model, so the model is
        // rebuilt afterwards whatever the outcome. The window stays open for another try.
        RiuscitoOAvvisa(RinumeraPunti(punti, prefisso));
        modello.Rigenera();
    };
    Dialogo f("FinRinumeraPunti", "Rinumera Punti");
    f.Componi(
        {f.CampoTesto("EditPrefisso", "Prefisso per il nome del punto :", prefisso, {.Lunghezza = LunghezzaPrefisso})
             .SoloPagina(punti.Pagina())},
        {Dialogo::Predefinito(f.Pulsante("Rinumera", "Rinumera", rinumera)), f.PulsanteAnnulla("Annulla")});
    f.Esegui();
}

void AppendiRigaVuota(Tabella& punti, GrigliaTabella& griglia)
{
    ModelloTabella& modello = griglia.Modello();
    // A cell still being typed in is concluded first, while its own row is still the current one.
    griglia.ConcludiScrittura();
    // The new row is the last, so with 42 rows before, the model moves to index 42. If the change
    // fails, the current row stays where it was.
    if (modello.Modifica([&] { punti.Aggiungi(); }))
        modello.VaiARiga(modello.rowCount() - 1);
}

} // namespace korvine
