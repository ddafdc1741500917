/*
 * Chooses by kind how an entity is cut at the picked point and passes the parts on to be written
 * back; no parts means no change and false.
 */
#include "cad/editing/Spezza.h"

#include "cad/core/Database.h"
#include "cad/editing/ArchiTagliati.h"
#include "cad/editing/Porzioni.h"
#include "cad/snapselect/OsnapRicerca.h"

namespace korvine {

bool SpezzaEntitaSelezionata(Timbro operazione, int indice, Punto2D presa)
{
    // As the opening for a line, this accepts a pick at whatever distance, while a polyline must
    // pass within AperturaOsnap().
    constexpr double Ovunque = std::numeric_limits<double>::infinity();
    const Entita entita = Database.ListaEntita.EntitaIn(indice);
    switch (entita->TipoEntita) {
    case Genere::Linea: return SostituisciLinea(operazione, indice, SpezzaSpezzata(VerticiDi(entita), presa, Ovunque));
    case Genere::Polilinea:
        return SostituisciPolilinea(operazione, indice, SpezzaSpezzata(VerticiDi(entita), presa, AperturaOsnap()));
    case Genere::Cerchio:
        // An opened circle is a single part, so no second entity is made.
        return SostituisciCurva(operazione, indice, std::array{SpezzaAnello(CurvaDi(entita.Testa()), presa)});
    case Genere::Arco:
    case Genere::Ellisse: return SostituisciCurva(operazione, indice, SpezzaArco(CurvaDi(entita.Testa()), presa));
    default: return false;
    }
}

} // namespace korvine
