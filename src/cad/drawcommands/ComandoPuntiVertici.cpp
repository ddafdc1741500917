// A point on every vertex of the selected polylines.
#include "cad/core/Comandi.h"
#include "cad/core/Database.h"
#include "cad/core/Messaggi.h"
#include "cad/drawcommands/ComandiDrawCommands.h"
#include "cad/entities/Punti.h"
#include "cad/snapselect/ComandiSelezione.h"
#include "cad/snapselect/Selezione.h"
#include "platform/Traduttore.h"

namespace korvine {
namespace {

void AvviaComandoPuntiSuPolilinea()
{
    SelezionaPoiAgisci(Comando::PuntiVertici, Frase("PUNTI SU VERTICE DI POLILINEA: Selezionare le polilinee"));
}

// Gathers the points first and leaves the creation to the caller: new points go into the drawing,
// and adding them during this walk would change the list being read.
std::vector<Punto3D> VerticiSelezionati()
{
    std::vector<Punto3D> punti;
    // The selection may hold other kinds of entity, which are passed over. The positions come from
    // the records that follow each polyline's head, not from the head itself.
    for (const Entita entita : EntitaDi(Database.ListaEntita))
        if (entita->TipoEntita == Genere::Polilinea && entita->Selezionata())
            for (const InfoEntita& vertice : entita.Seguito())
                punti.push_back(vertice.P1);
    return punti;
}

/// The points leave no undo step.
void CreaPuntiSuVerticiPolilinea()
{
    const Clessidra clessidra;
    // Counts everything selected, polylines or not, so it can be above zero while the message at
    // the end reports no points.
    ScriviMessaggio(TraduciFormato("PUNTI SU POLILINEA: %s entità selezionate", Database.ContatoreSelezionati));
    const std::vector<Punto3D> punti = VerticiSelezionati();
    for (const Punto3D& punto : punti)
        CreaEntitaPunto(AttributiCorrenti(), punto);
    ScriviMessaggio(TraduciFormato("PUNTI SU POLILINEA: %s punti aggiunti", QString::number(punti.size())));
    // Must stay after `VerticiSelezionati`, which finds its polylines by their selected state.
    DeselezionaTutto();
}

} // namespace

void RegistraComandoPuntiVertici()
{
    RegistraComando(
        {Comando::PuntiVertici, Frase("Crea punti sui vertici di polilinea"), AvviaComandoPuntiSuPolilinea});
    RegistraPassi(Comando::PuntiVertici,
                  PassiDiSelezione(CreaPuntiSuVerticiPolilinea, SelezioneVuota::AccettataColDestro));
}

} // namespace korvine
