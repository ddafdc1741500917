#include "cad/entities/Estensioni.h"

#include "cad/core/Agganci.h"
#include "cad/core/Database.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Traduzioni.h"
#include "cad/entities/Generi.h"

namespace korvine {
namespace {

/// Pixels left free on each side of the extents.
constexpr int MargineEstensione = 2;

void CalcolaEstensioneDisegno(bool tutto)
{
    Estensione estensione;
    Avanzamento avanzamento(Database.ListaEntita.Conta());
    for (const Entita entita : EntitaDi(Database.ListaEntita)) {
        if (tutto || !entita->Congelata())
            estensione.Includi(EstensioneEntita(entita));
        avanzamento.Raggiunto(entita.Indice());
    }
    if (estensione.MinZ > estensione.MaxZ)
        estensione.MinZ = estensione.MaxZ = 0;
    if (Agganci.IngombroImmagini)
        estensione.Pianta.Includi(Agganci.IngombroImmagini(tutto));
    if (!estensione.Pianta.Vuoto())
        Database.EstensioniDisegno = estensione;
}

/// The scale at which a box fills the view but for `margine` pixels on each side.
double ScalaPer(const Rettangolo& finestra, int margine)
{
    return std::max(std::abs(finestra.Larghezza()) / std::max(Vista.LarghezzaVista - 2 * margine, 1),
                    std::abs(finestra.Altezza()) / std::max(Vista.AltezzaVista - 2 * margine, 1));
}

} // namespace

void CalcolaEstensioneVisibile()
{
    CalcolaEstensioneDisegno(false);
}

void CalcolaEstensioneTotale()
{
    CalcolaEstensioneDisegno(true);
}

void ImpostaVistaEstensione(bool ancheOrigine)
{
    const Rettangolo& pianta = Database.EstensioniDisegno.Pianta;
    const Punto2D diagonale = pianta.Max - pianta.Min;
    const bool misurabile = Finito(diagonale) && !QuasiZero(diagonale);
    Vista.ScalaVista = misurabile ? ScalaPer(pianta, MargineEstensione) : Inquadratura().ScalaVista;
    if (ancheOrigine && Finito(pianta.Min))
        Vista.OrigineVista = pianta.Allargato(MargineEstensione * Vista.ScalaVista).Min;
}

bool ImpostaVistaFinestra(Punto2D angolo, Punto2D opposto)
{
    const Rettangolo finestra = Rettangolo::DaAngoli(angolo, opposto);
    const double scala = ScalaPer(finestra, 0);
    if (!Finito(opposto - angolo) || scala < TolleranzaGeometrica) {
        MostraMessaggio(TraduciStringa("Impossibile effettuare lo zoom"));
        ScriviMessaggio("Impossibile effettuare lo zoom");
        return false;
    }
    Vista.Inquadra({scala, finestra.Min});
    return true;
}

} // namespace korvine
