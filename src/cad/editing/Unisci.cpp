/*
 * Turns the selected lines, arcs and polylines into loose segments, chains those that meet and
 * creates a polyline from each chain. Each segment carries its ends, its bulge and its look, so
 * the chaining needs to know nothing of the kind it came from. The entities that gave segments are
 * removed at the end, and their number goes into the message. The command first has the user
 * select, then runs the union as its selection step.
 */
#include "cad/editing/Unisci.h"

#include "cad/core/Comandi.h"
#include "cad/core/Database.h"
#include "cad/core/Messaggi.h"
#include "cad/editing/Catene.h"
#include "cad/editing/Porzioni.h"
#include "cad/editing/Selezionate.h"
#include "cad/entities/Curve.h"
#include "cad/entities/Polilinee.h"
#include "cad/snapselect/ComandiSelezione.h"
#include "platform/Traduttore.h"

namespace korvine {
namespace {

void RaccogliArco(std::vector<SegmentoUnione>& segmenti, const InfoEntita& record, Timbro timbro)
{
    const Arco arco = ArcoDi(record);
    if (arco.Ampiezza() > AngoloGiro - TolleranzaGeometrica) // a whole turn has no bulge
        return;
    // The bulge is the tangent of a quarter of the sweep: a half circle gives tan(45°) = 1, a
    // quarter circle about 0.414.
    segmenti.push_back({ConQuota(arco.PuntoA(arco.Inizio), record.P1.Z), ConQuota(arco.PuntoA(arco.Fine), record.P1.Z),
                        std::tan(arco.Ampiezza() / 4), AspettoDi(record, timbro)});
}

/// Whether the entity gave any segment.
bool Raccogli(std::vector<SegmentoUnione>& segmenti, const Entita& entita, Timbro timbro)
{
    const std::size_t prima = segmenti.size();
    if (entita->TipoEntita == Genere::Linea)
        segmenti.push_back({entita->P1, entita->P2, 0, AspettoDi(entita.Testa(), timbro)});
    else if (entita->TipoEntita == Genere::Arco)
        RaccogliArco(segmenti, entita.Testa(), timbro);
    else if (entita->TipoEntita == Genere::Polilinea)
        for (const TrattoPolilinea tratto : TrattiDi(entita))
            segmenti.push_back({tratto.Da.P1, tratto.A.P1, tratto.Da.Bulge(), AspettoDi(tratto.Da, timbro)});
    // An entity that added nothing, such as an arc of a whole turn, is not listed for removal and
    // stays in the drawing.
    return segmenti.size() > prima;
}

/// It is not marked as closed, even when it comes back to its start.
void CreaPolilineaDa(std::span<const SegmentoUnione> catena)
{
    const SegmentoUnione& primo = catena.front();
    const int testa = CreaTestaPolilinea(primo.Aspetto);
    // A vertex holds the bulge of the segment that leaves it, so each end point takes the bulge of
    // the next segment and the last takes 0. A line followed by a half circle gives three vertices
    // with bulges 0, 1 and 0.
    CreaVerticePolilinea(primo.Aspetto, {primo.Inizio, primo.Bulge});
    for (std::size_t i = 0; i < catena.size(); ++i)
        CreaVerticePolilinea(catena[i].Aspetto, {catena[i].Fine, i + 1 < catena.size() ? catena[i + 1].Bulge : 0});
    AggiornaEstensione(testa);
}

int UnisciEntitaSelezionate(Timbro timbro)
{
    const Clessidra clessidra;
    std::vector<SegmentoUnione> segmenti;
    std::vector<int> unite;
    for (const int testa : TesteSelezionate())
        if (Raccogli(segmenti, Database.ListaEntita.EntitaIn(testa), timbro))
            unite.push_back(testa);
    for (const std::vector<SegmentoUnione>& catena : Concatena(std::move(segmenti)))
        CreaPolilineaDa(catena);
    RimuoviSostituite(unite, timbro);
    // Counts the entities consumed, not the polylines made: three lines joined into one chain give
    // 3.
    return std::ssize(unite);
}

void UnisciSelezione()
{
    ScriviMessaggio(TraduciFormato("UNISCI: %s entità unite", UnisciEntitaSelezionate(StatoComando.Operazione)));
}

void AvviaComandoUnisci()
{
    SelezionaPoiAgisci(Comando::Unisci, Frase("UNISCI: Selezionare le entità"));
}

} // namespace

void RegistraComandoUnisci()
{
    RegistraComando({Comando::Unisci, Frase("Unisci"), AvviaComandoUnisci});
    RegistraPassi(Comando::Unisci, PassiDiSelezione(UnisciSelezione));
}

} // namespace korvine
