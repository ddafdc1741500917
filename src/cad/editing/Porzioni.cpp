/*
 * Reads the figures, vertices and curves that editing commands work on out of entity records, and
 * writes back what is left of an entity after a cut. The replacing functions share one contract:
 * an empty list of parts returns false and changes nothing, the first part overwrites the entity
 * in place, and the second becomes a new entity. Lines and curves get that second entity from the
 * creation functions, while polylines have their records spliced straight into
 * Database.ListaEntita.
 */
#include "cad/editing/Porzioni.h"

#include "cad/core/Annulla.h"
#include "cad/core/Database.h"
#include "cad/entities/Curve.h"
#include "cad/entities/Linee.h"
#include "cad/entities/Tratti.h"

namespace korvine {
namespace {

void AggiungiFigure(std::vector<FiguraPiana>& figure, const Entita& entita, const LetturaRiferimenti& lettura)
{
    const InfoEntita& testa = entita.Testa();
    switch (testa.TipoEntita) {
    case Genere::Linea:
        figure.push_back(lettura.LineeInfinite ? FiguraPiana(SegmentoDi(testa).Sostegno()) : SegmentoDi(testa));
        break;
    case Genere::Cerchio: figure.emplace_back(CerchioDi(testa)); break;
    case Genere::Arco: figure.emplace_back(ArcoDi(testa)); break;
    case Genere::Ellisse: figure.emplace_back(EllisseDi(testa)); break;
    case Genere::Polilinea:
        for (const TrattoPolilinea tratto : TrattiDi(entita)) {
            // Unless the caller asks for arcs, a bulged stretch is reduced to its chord.
            const std::optional<Arco> arco = lettura.ArchiDellePolilinee ? tratto.Curva() : std::nullopt;
            figure.push_back(arco ? FiguraPiana(*arco) : tratto.Corda());
        }
        break;
    case Genere::Area:
    case Genere::Faccia3D:
        for (const InfoEntita& lato : entita.Seguito())
            figure.emplace_back(SegmentoDi(lato));
        break;
    default: break;
    }
}

/// A record like `modello`, with a handle of its own and no bulge.
InfoEntita VerticeIn(InfoEntita modello, const Punto3D& punto)
{
    modello.Identificativo = AssegnaIdentificativo();
    modello.P1 = punto;
    modello.RaggioAltezza = 0;
    return modello;
}

/// The head and the vertices of an open polyline over one part of another. It starts with the record of the vertex
/// at or before that part.
std::vector<InfoEntita> RecordDellaParte(const Entita& polilinea, const Porzione& parte)
{
    const std::span<const InfoEntita> vertici = polilinea.Seguito();
    std::vector<InfoEntita> record{polilinea.Testa()};
    // The vertex at A.Indice is included, hence the + 1. For a part from inside stretch 1 to
    // inside stretch 3, vertices 1, 2 and 3 are copied, then one more is added at the cut: with
    // the head, five records.
    record.insert(record.end(), vertici.begin() + parte.Da.Indice, vertici.begin() + parte.A.Indice + 1);
    if (!parte.A.SulVertice())
        record.push_back(VerticeIn(record.back(), parte.A.Punto));
    record.front().RaggioAltezza = 0; // not closed
    record.back().RaggioAltezza = 0;  // no bulge after the end
    // Must follow the copy: it moves the first vertex from its old place to the start of the part,
    // and changes nothing when the part starts on a vertex.
    record[1].P1 = parte.Da.Punto;
    // A cut inside an arc leaves the part of the arc up to it.
    if (parte.A.Bulge)
        record[record.size() - 2].RaggioAltezza = parte.A.Bulge->first;
    if (parte.Da.Bulge)
        record[1].RaggioAltezza = parte.Da.Bulge->second;
    return record;
}

std::vector<InfoEntita> RecordStaccati(const Entita& polilinea, const Porzione& parte)
{
    std::vector<InfoEntita> staccati = RecordDellaParte(polilinea, parte);
    if (!parte.Da.SulVertice())
        staccati[1].RaggioAltezza = parte.Da.Bulge ? parte.Da.Bulge->second : 0;
    // The head and the first vertex may also stay in the first part, as when both cuts fall in one
    // stretch, so their copies need new handles. Later vertices keep theirs, which holds only if
    // the parts follow each other without overlapping.
    for (InfoEntita& record : std::span(staccati).first(2))
        record.Identificativo = AssegnaIdentificativo();
    for (InfoEntita& record : staccati) {
        record.Marca = ' ';
        record.Gruppo = 0;
    }
    return staccati;
}

} // namespace

std::vector<FiguraPiana> RiferimentiSelezionati(const LetturaRiferimenti& lettura)
{
    std::vector<FiguraPiana> figure;
    for (const Entita entita : EntitaDi(Database.ListaEntita))
        if (entita->StatoSelezione == Selezionato && !entita->Congelata())
            AggiungiFigure(figure, entita, lettura);
    return figure;
}

std::vector<Vertice> VerticiDi(const Entita& entita)
{
    // A line has no vertex records after its head; its two ends stand in the head itself, and
    // neither has a bulge.
    if (entita->TipoEntita == Genere::Linea)
        return {{entita->P1}, {entita->P2}};
    std::vector<Vertice> vertici;
    for (const InfoEntita& vertice : entita.Seguito())
        vertici.push_back({vertice.P1, vertice.Bulge()});
    return vertici;
}

Ellisse CurvaDi(const InfoEntita& record)
{
    return record.TipoEntita == Genere::Cerchio ? ComeEllisse(CerchioDi(record)) : EllisseDi(record);
}

FiguraPiana SostegnoDi(const InfoEntita& record)
{
    // An arc gives its whole circle, as its angles are not read; an ellipse is likewise built
    // without its start and end.
    if (record.TipoEntita != Genere::Ellisse)
        return CerchioDi(record);
    return Ellisse{record.P1.XY(), record.P2.XY(), record.RaggioAltezza};
}

Attributi AspettoDi(const InfoEntita& record, Timbro operazione)
{
    Attributi attributi = AttributiDi(record, operazione);
    attributi.Marca = ' ';
    return attributi;
}

bool SostituisciLinea(Timbro operazione, int indice, std::span<const Porzione> parti)
{
    if (parti.empty())
        return false;
    InfoEntita& linea = ModificaEntita(operazione, indice).front();
    linea.P1 = parti[0].Da.Punto;
    linea.P2 = parti[0].A.Punto;
    // The record is finished before the new line is created, and is not touched afterwards. Parts
    // after the second are ignored.
    if (parti.size() > 1)
        CreaEntitaLinea(AspettoDi(linea, operazione), parti[1].Da.Punto, parti[1].A.Punto);
    return true;
}

bool SostituisciPolilinea(Timbro operazione, int indice, std::span<const Porzione> parti)
{
    if (parti.empty())
        return false;
    // Called for its effect alone, before the records are read and replaced.
    ModificaEntita(operazione, indice);
    const Entita polilinea = Database.ListaEntita.EntitaIn(indice);
    std::vector<InfoEntita> nuovi = RecordDellaParte(polilinea, parti[0]);
    if (parti.size() > 1) {
        std::ranges::move(RecordStaccati(polilinea, parti[1]), std::back_inserter(nuovi));
        // The spliced records bypass the creation functions, so the new entity is counted here,
        // once, however many vertices it has.
        ++Database.ContatoreEntita;
    }

    std::vector<InfoEntita>& record = Database.ListaEntita.ModificaTutto();
    // Both parts were copied into `nuovi` beforehand, because `polilinea` must not be read once
    // its records are erased.
    const auto posto = record.erase(record.begin() + indice, record.begin() + polilinea.Fine());
    record.insert(posto, nuovi.begin(), nuovi.end());
    return true;
}

bool SostituisciCurva(Timbro operazione, int indice, std::span<const Ellisse> parti)
{
    if (parti.empty())
        return false;
    InfoEntita& curva = ModificaEntita(operazione, indice).front();
    // What remains of a cut circle is open, so the record becomes an arc; centre and radius stay
    // as they are, and only the angles come from the part.
    if (curva.TipoEntita == Genere::Cerchio) {
        curva.TipoEntita = Genere::Arco;
        curva.P2 = {};
    }
    curva.Angolo1 = parti[0].Inizio;
    curva.Angolo2 = parti[0].Fine;
    if (parti.size() == 1)
        return true;

    const Attributi aspetto = AspettoDi(curva, operazione);
    const Ellisse& resto = parti[1];
    if (curva.TipoEntita == Genere::Ellisse)
        CreaEntitaEllisse(aspetto, resto, curva.P1.Z);
    else
        CreaEntitaArcoAngoli(aspetto, {resto.Centro, curva.RaggioAltezza, resto.Inizio, resto.Fine}, curva.P1.Z);
    return true;
}

} // namespace korvine
