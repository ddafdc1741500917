/*
 * Makes hatches from the selected lines and polylines, and paints the fill of any figure that
 * carries a fill code. The sides of a figure are its continuation records, and those of its
 * islands hang from `Figli`. `DisegnaTratteggio` checks the code and the visibility and sets the
 * colour, then hands over to the solid or the pattern fill. Both gather the sides anew at each
 * drawing and warn through `AvvisaLimite` when a limit is reached.
 */
#include "cad/entities/Riempimenti.h"

#include "cad/core/Database.h"
#include "cad/core/Messaggi.h"
#include "cad/entities/Linee.h"
#include "cad/entities/Polilinee.h"
#include "cad/entities/Trama.h"
#include "platform/Traduttore.h"

#include <QCoreApplication>
#include <QThread>

namespace korvine {
namespace {

// One allowance for the outline and all its islands together.
constexpr std::size_t MaxPuntiSolido = 2000;

/// Fills are painted on the view's threads too, and measured before they are painted: the warning reaches the message
/// list on its own thread, and only when the list does not end with it already.
void AvvisaLimite(const char* testo)
{
    // Holds only the pointer, and a queued call runs after `AvvisaLimite` has returned, so the
    // text must outlive it, as string literals do.
    const auto scrivi = [testo] {
        if (!Utente.Console || Utente.Console->UltimaRiga() != TraduciStringa(testo))
            ScriviMessaggio(testo);
    };
    QCoreApplication* programma = QCoreApplication::instance();
    if (!programma || QThread::currentThread() == programma->thread())
        scrivi();
    else
        QMetaObject::invokeMethod(programma, scrivi, Qt::QueuedConnection);
}

struct BordoScelto {
    std::vector<std::pair<Punto3D, Punto3D>> Lati;
    int Valide = 0;
    int NonValide = 0;
};

BordoScelto BordoDaSelezione()
{
    BordoScelto bordo;
    for (const Entita entita : EntitaDi(Database.ListaEntita)) {
        if (!entita->Selezionata() || entita->Congelata())
            continue;
        const std::size_t prima = bordo.Lati.size();
        if (entita->TipoEntita == Genere::Linea)
            bordo.Lati.emplace_back(entita->P1, entita->P2);
        else if (entita->TipoEntita == Genere::Polilinea) {
            // The boundary follows the arcs, as the polyline is drawn.
            const std::vector<Punto3D> catena = CatenaPolilinea(entita);
            for (std::size_t i = 1; i < catena.size(); ++i)
                bordo.Lati.emplace_back(catena[i - 1], catena[i]);
        }
        // An entity counts as valid only if it added a side: a polyline with a single vertex does
        // not, nor does any other kind of entity. Frozen ones were passed over and are in neither
        // count.
        ++(bordo.Lati.size() > prima ? bordo.Valide : bordo.NonValide);
    }
    return bordo;
}

void AggiungiLati(std::vector<Segmento>& lati, const Entita& figura)
{
    for (const InfoEntita& lato : figura.Seguito())
        lati.push_back(SegmentoDi(lato));
}

void RiempiSolido(Pittore& pittore, const Entita& figura)
{
    std::vector<std::vector<Punto2D>> anelli;
    std::size_t punti = 0;
    const auto raccogli = [&](const Entita& contorno) {
        std::vector<Segmento> lati;
        AggiungiLati(lati, contorno);
        // Keeps what is left of the allowance: after an outline of 1500 sides, an island of 800
        // keeps 500. `punti` cannot pass the maximum, so the unsigned subtraction does not wrap.
        lati.resize(std::min(lati.size(), MaxPuntiSolido - punti));
        punti += lati.size();
        // Contours are chained one at a time, so that a side of an island is not joined to the
        // outline. The rings are then filled in one call, which is what lets islands be holes.
        std::ranges::move(ConcatenaAnelli(lati), std::back_inserter(anelli));
    };
    raccogli(figura);
    for (const Entita isola : EntitaDi(figura->Figli))
        raccogli(isola);

    if (punti == MaxPuntiSolido)
        AvvisaLimite("Attenzione: e' stato raggiunto il limite massimo di punti per un tratteggio");
    if (!anelli.empty())
        pittore.Riempi(anelli);
}

void RiempiConModello(Pittore& pittore, const Entita& figura, const InfoModelloTratteggio& modello,
                      const Rettangolo& ingombro)
{
    std::vector<Segmento> lati;
    AggiungiLati(lati, figura);
    for (const Entita isola : EntitaDi(figura->Figli))
        AggiungiLati(lati, isola);

    const Campitura campitura = CampituraDi(figura.Testa());
    // The pattern starts from the first side of the figure, so it moves with it; the figure's
    // sides must therefore come before the islands', and there must be at least one, which
    // `DisegnaTratteggio` has checked. A scale below the tolerance, zero included, asks for one
    // worked out from the extent. Without a view window the pattern is not limited to one.
    const OpzioniTrama opzioni{
        .Origine = lati.front().Inizio + campitura.Origine,
        .Scala = campitura.Scala < TolleranzaGeometrica ? ScalaAutomaticaTrama(ingombro, modello) : campitura.Scala,
        .Angolo = campitura.Angolo,
        .LimiteLinee = Impostazioni.LimiteTratteggio,
        .LimiteTratti = Impostazioni.LimiteTipoLinea,
        .Continua = Impostazioni.ModoBozza || pittore.Stile == StilePenna::Punteggiato,
        .Finestra = pittore.Inquadrato ? std::optional(pittore.Inquadrato->Finestra) : std::nullopt};
    if (!PercorriTrama(lati, modello, opzioni,
                       [&](const Segmento& tratto) { pittore.Linea(tratto.Inizio, tratto.Fine); }))
        AvvisaLimite("Attenzione: e' stato raggiunto il limite massimo di linee per un tratteggio ([TRATTEGGIO] "
                     "Limite in CAD.INI)");
}

} // namespace

std::optional<int> CreaTratteggioDaSelezione(const Attributi& attributi, const Campitura& campitura)
{
    const BordoScelto bordo = BordoDaSelezione();
    const QString valide = QString::number(bordo.Valide);
    ScriviMessaggio(bordo.NonValide > 0 ? TraduciFormato("%s entità valide - %s entità non valide", valide,
                                                         QString::number(bordo.NonValide))
                                        : TraduciFormato("%s entità valide", valide));
    if (bordo.Valide == 0) {
        ScriviMessaggio("Impossibile disegnare il tratteggio - Operazione non valida");
        return std::nullopt;
    }
    // The head comes first and the sides follow it as its continuation, and the extent is measured
    // once they are all there.
    const int testa = CreaTestaEntita(Genere::Tratteggio, attributi, campitura);
    for (const auto& [da, a] : bordo.Lati)
        CreaVerticeEntita(Genere::Tratteggio, attributi, da, a);
    AggiornaEstensione(testa);
    return testa;
}

void DisegnaTratteggio(Pittore& pittore, const Entita& figura)
{
    const int codice = figura->Riempimento();
    // The solid code has no entry in the pattern list, so it is let through before the lookup; any
    // other code must be valid there, because it is used as an index below.
    if (figura.Seguito().empty() || (codice != RiempimentoSolido && !Database.ListaModelliTratteggio.Valido(codice)))
        return;
    const Rettangolo ingombro = EstensioneLati(figura).Pianta;
    if (!pittore.Vede(ingombro))
        return;

    const bool tratteggio = figura->TipoEntita == Genere::Tratteggio;
    // A hatch is all fill and uses the entity's own colour; the other kinds keep a separate colour
    // for it.
    pittore.ImpostaColorePenna(tratteggio ? figura->ValoreColore : figura->ColoreRiempimento(), figura->IndiceLayer);
    if (codice == RiempimentoSolido)
        RiempiSolido(pittore, figura);
    else
        RiempiConModello(pittore, figura, Database.ListaModelliTratteggio[codice], ingombro);
}

} // namespace korvine
