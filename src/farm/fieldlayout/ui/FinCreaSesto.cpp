// "Crea sesto d'impianto": the spacings, the layout kind with its preview, and the reference points.
#include "cad/core/Coordinate.h"
#include "cad/core/Programma.h"
#include "cad/widgets/Dialogo.h"
#include "farm/fieldlayout/CreazioneSesto.h"
#include "farm/fieldlayout/PuntiSesto.h"
#include "farm/fieldlayout/ui/FinestreSesto.h"
#include "platform/Conversioni.h"

#include <QIcon>
#include <QPainter>

namespace korvine {
namespace {

// Indexed by the layout number, so the order must match the options of "RGDisposizione"; each name
// is also that of an .svg under Icons/Sesto.
const char* const NomiAnteprime[] = {"Regolare", "Alternata1", "Alternata2", "DalBordo", "Esagonale"};

/// The picture of the layout kind chosen, which follows the choice whenever the form catches up.
class AnteprimaSesto : public QWidget {
public:
    // Keeps a reference, not a copy: the number must outlive the widget, and a change shows at the
    // next repaint.
    explicit AnteprimaSesto(const int& layout) : m_layout(layout)
    {
        setObjectName("ImgDisposiz");
        setMinimumSize(160, 120);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override { return {160, 120}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter pittore(this);
        pittore.fillRect(rect(), Qt::white);
        // A number outside the five names, such as -1 or 5, leaves just the white ground instead
        // of reading past the array.
        if (m_layout < 0 || m_layout >= static_cast<int>(std::size(NomiAnteprime)))
            return;
        const QIcon figura(Programma.CartellaProgramma + "Icons/Sesto/" + NomiAnteprime[m_layout] + ".svg");
        figura.paint(&pittore, rect());
    }

private:
    const int& m_layout;
};

bool Esagonale(const DatiFinSesto& dati)
{
    return DisposizioneSesto{dati.Valori.Layout} == DisposizioneSesto::Esagonale;
}

// The form for the planting layout. It works directly on the caller's data, which therefore
// outlives each window and carries the entries over to the next one.
class TFinCreaSesto : public Dialogo {
public:
    // Differs from QDialog's Rejected (0) and Accepted (1), so that the caller can tell a request
    // to pick points from a plain close.
    enum Risultato { SceltaPunti = 2 };

    explicit TFinCreaSesto(DatiFinSesto& dati) : Dialogo("FinCreaSesto", "Crea sesto d'impianto"), m_dati(dati)
    {
        ImpostazioniSesto& v = dati.Valori;
        // An empty or unreadable spacing counts as 0 and so as no plants. Both the change handler
        // and the tick box below use this one test, so they cannot disagree.
        const auto conPiante = [&v] { return LeggiMisura(v.DistanzaPiante).value_or(0) >= TolleranzaGeometrica; };
        auto* anteprima = new AnteprimaSesto(v.Layout);
        Componi({Riquadro("PnlDistanze", "Distanze",
                          {CampoTesto("EdDistFila", "Distanza tra le fila: m.", v.DistanzaFile).VisibileSe([this] {
                               return !Esagonale(m_dati);
                           }),
                           CampoTesto("EdDistPali", "Distanza fra i pali: m.", v.DistanzaPali),
                           // Left empty it means no plants; a slip in typing must not mean the same.
                           CampoTesto("EdDistPiante", "Distanza fra le piante: m.", v.DistanzaPiante)
                               .Numerico(true)
                               .AlCambio([&v, conPiante] {
                                   // Without plants the tick box is disabled and the user could
                                   // not clear it, so the flag is cleared here.
                                   if (!conPiante())
                                       v.AlternaPiante = false;
                               }),
                           Spunta("CBAlternaPiante", "Piante alternate ai pali", v.AlternaPiante).AttivoSe(conPiante)}),
                 Affiancati({GruppoOpzioni("RGDisposizione", "Disposizione:", v.Layout,
                                           {"Regolare", "Alternata 1", "Alternata 2", "Dal bordo", "Esagonale"})
                                 .AlCambio([anteprima] { anteprima->update(); }),
                             Controllo("PnlDisposiz", {}, anteprima)}),
                 Spunta("CBSelezionaPuntoC", "Seleziona anche Punto C", v.SelezionaPuntoC).VisibileSe([&v] {
                     // Point C is offered for the layouts numbered up to Alternata2; "Dal bordo"
                     // and "Esagonale" come after it in the options.
                     return v.Layout <= static_cast<int>(DisposizioneSesto::Alternata2);
                 }),
                 Pulsante(
                     "BBSeleziona", "Selezione linea di direzione delle file", [this] { done(SceltaPunti); }, "Sesto"),
                 Calcolato("LbPunti", {}, [this] { return DescriviPunti(); })},
                {Predefinito(PulsanteOk("BBConferma", "Conferma")).AttivoSe([this] { return m_dati.PuntiScelti; }),
                 PulsanteAnnulla("BBAnnulla", "Annulla")},
                {Pulsante(
                     "BBEliminaSesto", "Elimina sesto d'impianto", [this] { Elimina(); }, "Cancella")
                     .VisibileSe([this] { return m_dati.SestoEsistente; })});
        // Only the outcome `Chiudi` yields true here; any other yields false.
        AllaConferma([this] { return ConfermaSesto(m_dati) == EsitoConferma::Chiudi; });
    }

private:
    QString DescriviPunti() const
    {
        // Until the points are chosen a prompt stands in for the coordinates, and the confirm
        // button is disabled by the same flag.
        if (!m_dati.PuntiScelti)
            return TraduciDizionario("Punti di riferimento da selezionare");
        const auto punto = [](Punto2D p) { return TestoDecimali(p.X, 3) + ", " + TestoDecimali(p.Y, 3); };
        return "A " + punto(m_dati.Valori.P1) + "   B " + punto(m_dati.Valori.P2);
    }

    void Elimina()
    {
        EliminaSestoImpianto();
        // Hides the delete button, whose visibility follows this flag; the window itself is not
        // closed here.
        m_dati.SestoEsistente = false;
    }

    DatiFinSesto& m_dati;
};

// Lives outside the window because picking points closes one window and opens another: both must
// see the same values.
DatiFinSesto datiFinestra;

// Runs one window. When it ends with `SceltaPunti`, the picking starts and receives this same
// function, through which the form can open again on the shared data; any other result ends the
// round.
void Apri()
{
    TFinCreaSesto finestra(datiFinestra);
    finestra.Esegui();
    if (finestra.result() == TFinCreaSesto::SceltaPunti)
        AvviaSceltaRiferimenti(datiFinestra, Apri);
}

} // namespace

void MostraFinCreaSesto()
{
    // Each opening from outside starts afresh, whereas a return from picking goes through `Apri`
    // and keeps the data. Whether a layout exists is looked up here, once.
    datiFinestra = {.Valori = ImpostazioniSestoIniziali(), .SestoEsistente = EsistonoPuntiGruppo("*")};
    // The initial settings may bring reference points with them; they are zeroed so that none is
    // carried into a new layout.
    datiFinestra.Valori.P1 = datiFinestra.Valori.P2 = datiFinestra.Valori.P3 = {};
    Apri();
}

} // namespace korvine
