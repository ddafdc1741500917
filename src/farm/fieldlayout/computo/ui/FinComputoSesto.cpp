/*
 * Asks between which surveyed row ends to count and at what spacing, then works out the rows,
 * draws them and, if the user agrees, saves them. MostraComputoSesto deals with the layout limits,
 * reads the ends and runs the dialog, which hands over a request only after VerificaComputo has
 * accepted it. EseguiComputo does the work once the dialog has been confirmed. The request names
 * the ends by index, so it must travel with the same vector it was checked against.
 */
#include "farm/fieldlayout/computo/ui/FinComputoSesto.h"

#include "cad/core/Database.h"
#include "cad/core/Messaggi.h"
#include "cad/widgets/Dialogo.h"
#include "farm/fieldlayout/LimitiSesto.h"
#include "farm/fieldlayout/PuntiSesto.h"
#include "farm/fieldlayout/Sesto.h"
#include "farm/fieldlayout/computo/ComputoLavoro.h"
#include "farm/jobs/ContornoLavoro.h"
#include "farm/jobs/Tabelle.h"
#include "farm/jobs/plan/Planimetria.h"

#include <ranges>

namespace korvine {
namespace {

class TFinComputoSesto : public Dialogo {
public:
    // The list is moved into the member, so the body reads m_estremi and not the parameter. The
    // names come next, because the settings are read against them.
    explicit TFinComputoSesto(std::vector<CPalo> estremi)
        : Dialogo("TFinComputoSesto", "Computo sesto d'impianto"), m_estremi(std::move(estremi))
    {
        for (const CPalo& estremo : m_estremi)
            m_nomi << estremo.Nome;
        m_impostazioni = LeggiImpostazioniComputo(m_nomi);
        // The condition holds the choice by reference and looks at it afresh on each call. It must
        // therefore refer to a field of m_impostazioni, which lives as long as the dialog, and not
        // to a local of this constructor.
        const auto attivoSe = [](const auto& scelta, auto valore) {
            return [&scelta, valore] { return scelta == valore; };
        };
        ImpostazioniComputo& i = m_impostazioni;
        Componi(
            {
                Affiancati({
                    Riquadro("PanelInizio", "Punto iniziale:",
                             {Opzione("RBPIP1", "Primo punto", i.Inizio, SceltaInizio::Primo),
                              Opzione("RBPIP2", "Secondo punto", i.Inizio, SceltaInizio::Secondo),
                              InLinea({Opzione("RBPIPnt", "Punto:", i.Inizio, SceltaInizio::Altro),
                                       TendinaLibera("CBPI", {}, i.Punto1, m_nomi)
                                           .Larghezza(10)
                                           .AttivoSe(attivoSe(i.Inizio, SceltaInizio::Altro))})}),
                    Riquadro("PanelFine", "Punto finale:",
                             {Opzione("RBPFU", "Ultimo punto", i.Fine, SceltaFine::Ultimo),
                              Opzione("RBPFPen", "Penultimo punto", i.Fine, SceltaFine::Penultimo),
                              InLinea({Opzione("RBPFPnt", "Punto:", i.Fine, SceltaFine::Altro),
                                       TendinaLibera("CBPF", {}, i.Punto2, Rovesciati())
                                           .Larghezza(10)
                                           .AttivoSe(attivoSe(i.Fine, SceltaFine::Altro))})}),
                }),
                Riquadro("PanelDati", {},
                         {CampoTesto("EDDistPiante", "Distanza fra le piante: m.", i.DistanzaPiante).Larghezza(10),
                          CampoTesto("EdNumPiante", "Numero di piante fra i pali:", i.PianteFraPali).Larghezza(10)}),
            },
            {PulsanteOk("BBConferma", "Conferma"), PulsanteAnnulla("BBAnnulla", "Annulla")});
        AllaConferma([this] { return Verifica(); });
    }

    // Holds a request only after Verifica has succeeded; before that it is the default one.
    const RichiestaComputo& Richiesta() const { return m_richiesta; }
    const std::vector<CPalo>& Estremi() const { return m_estremi; }

private:
    // The final point is usually near the end of the list, so its box offers the names backwards:
    // A, B, C as C, B, A. A copy is reversed, since m_nomi must keep the order of the ends.
    QStringList Rovesciati() const
    {
        QStringList nomi = m_nomi;
        std::ranges::reverse(nomi);
        return nomi;
    }

    // A refused request shows its reason and leaves m_richiesta as it was. Settings that cannot be
    // saved only cause an error message: the count does not depend on them, so the confirmation
    // still stands.
    bool Verifica()
    {
        const Risultato<RichiestaComputo> richiesta = VerificaComputo(m_impostazioni, m_estremi);
        if (!richiesta) {
            MostraMessaggio(richiesta.Motivo());
            return false;
        }
        m_richiesta = *richiesta;
        if (const Esito esito = SalvaImpostazioniComputo(m_impostazioni); !esito)
            MostraErrore(esito.Motivo());
        return true;
    }

    std::vector<CPalo> m_estremi;
    QStringList m_nomi;
    ImpostazioniComputo m_impostazioni;
    RichiestaComputo m_richiesta;
};

/// Roughly how many plants and posts the rows between the chosen ends would make.
double StimaComputo(const RichiestaComputo& richiesta, const std::vector<CPalo>& estremi)
{
    // The ends are paired from the outside in: of ends 0 to 3, 0 goes with 3 and 1 with 2. With an
    // odd number the middle one has no partner and adds no length.
    double lunghezza = 0;
    for (int i = richiesta.Primo, j = richiesta.Ultimo; j > i; ++i, --j)
        lunghezza += CalcolaDistanza(estremi[i].Punto, estremi[j].Punto);
    // Two rows of 100 m and 90 m at 5 m, with four ends, give 190 / 5 + 4 = 42. The spacing must
    // not be zero.
    return lunghezza / richiesta.DistanzaPiante + (richiesta.Ultimo - richiesta.Primo + 1);
}

/// The field that the rows between the chosen ends fill: the ring of those ends, which run round it, first along one
/// side and back along the other.
double AreaComputo(const RichiestaComputo& richiesta, const std::vector<CPalo>& estremi)
{
    // Relative to the first end: products of UTM coordinates lose the square metres.
    const Punto2D origine = estremi[richiesta.Primo].Punto;
    // Twice the signed area, summed by the shoelace rule. A field of 100 m by 50 m adds up to
    // 10000 in size, and so gives 5000 square metres.
    double doppia = 0;
    for (int i = richiesta.Primo; i <= richiesta.Ultimo; ++i) {
        const Punto2D a = estremi[i].Punto - origine;
        const Punto2D b = estremi[i < richiesta.Ultimo ? i + 1 : richiesta.Primo].Punto - origine;
        doppia += a.X * b.Y - b.X * a.Y;
    }
    // The sign tells only which way round the ends run, so it is dropped. One or two ends enclose
    // nothing and give 0.
    return std::abs(doppia) / 2;
}

void EseguiComputo(const RichiestaComputo& richiesta, const std::vector<CPalo>& estremi)
{
    // Weighed against the field, as a layout is: a plant spacing typed 0.05 for 5 m asks on a hectare too.
    if (!AmmettiElementi(
            StimaComputo(richiesta, estremi), BytePuntoSesto, Frase("Il computo avra' circa %s piante e pali"),
            Frase("Il computo avrebbe circa %s piante e pali, oltre i %s che la memoria di questo computer "
                  "puo' tenere.\nControllare la distanza."),
            PianteSenzaDomandaSu(AreaComputo(richiesta, estremi))))
        return;
    // Comes after the question about size, so that a refusal leaves the drawing as it is.
    DisegnaPlanimetria();
    CCompSesto computo;
    // Working out and drawing share one guard, since either can run out of memory. The wait lives
    // inside it, and so is over before the question about saving.
    const bool calcolato = SenzaEsaurireMemoria([&] {
        const Attesa attesa(TraduciStringa("Elaborazione in corso, attendere..."));
        computo = CalcolaComputo(estremi, richiesta.Primo, richiesta.Ultimo, richiesta.DistanzaPiante,
                                 richiesta.PianteFraPali, PrimoNumeroComputo(estremi));
        DisegnaComputo(computo);
    });
    if (!calcolato) {
        DisegnaPlanimetria(); // takes away what was drawn of the rows
        return;
    }
    if (MostraMessaggioDomanda(TraduciStringa("Salvare i nuovi dati?")) != Risposta::Si) {
        // The count is in the drawing alone: closing asks to save it.
        Database.DisegnoModificato = true;
        return;
    }
    SenzaEsaurireMemoria([&] { RiuscitoOAvvisa(SalvaComputoSesto(computo)); });
}

} // namespace

void MostraComputoSesto()
{
    if (EsistonoLineeLavoro()) {
        const QString domanda = TraduciStringa("Il computo non prevede che esistano limiti di sesto d'impianto.\n"
                                               "Eliminare i limiti di sesto e continuare?");
        if (MostraMessaggioDomanda(domanda) != Risposta::Si)
            return;
        EliminaLimitiSesto(true);
    }
    // If the ends cannot be read the user is told, and the dialog still opens, with an empty list.
    // The failed result must be replaced first, because its value is taken just below.
    Risultato<std::vector<CPalo>> estremi = EstremiLavoro();
    if (!RiuscitoOAvvisa(estremi))
        estremi = std::vector<CPalo>{};
    TFinComputoSesto finestra(std::move(*estremi));
    if (finestra.Esegui())
        EseguiComputo(finestra.Richiesta(), finestra.Estremi());
}

} // namespace korvine
