#include "cad/entities/Estensioni.h"

#include "cad/core/Agganci.h"
#include "cad/core/Database.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Traduzioni.h"
#include "cad/entities/DefinizioniBlocchi.h"
#include "cad/entities/Generi.h"
#include "platform/Squadra.h"

namespace korvine {
namespace {

/// Pixels left free on each side of the extents.
constexpr int MargineEstensione = 2;

/// The records of a piece. A drawing of fewer than two pieces is measured sooner than threads would start.
constexpr int RecordPerPezzo = 32768;

/// The entities whose heads lie from `da` up to `a`.
Estensione EstensionePezzo(int da, int a, bool tutto)
{
    Estensione estensione;
    for (const Entita entita : EntitaDi(Database.ListaEntita, da)) {
        if (entita.Indice() >= a)
            break;
        if (tutto || !entita->Congelata())
            estensione.Includi(EstensioneEntita(entita));
    }
    return estensione;
}

void CalcolaEstensioneDisegno(bool tutto)
{
    // A stored layout is measured again as soon as it is drawn: the pieces of a large drawing are measured at once.
    // The least and the greatest of their boxes, taken in order, are those of the whole, bit for bit.
    const int record = Database.ListaEntita.Conta();
    Avanzamento avanzamento(record);
    std::vector<Estensione> parti((record + RecordPerPezzo - 1) / RecordPerPezzo + 1);
    if (record < 2 * RecordPerPezzo) {
        parti.front() = EstensionePezzo(0, record, tutto);
    } else {
        // Caches that fill on first use are filled here, before threads read them.
        CercaBlocco({});
        EseguiAPezzi(record, RecordPerPezzo, [&](int da, int a) {
            parti[static_cast<std::size_t>(da / RecordPerPezzo)] = EstensionePezzo(da, a, tutto);
        });
    }
    Estensione estensione;
    for (const Estensione& parte : parti)
        estensione.Includi(parte);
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
