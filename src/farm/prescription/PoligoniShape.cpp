#include "farm/prescription/PoligoniShape.h"

#include "cad/core/Messaggi.h"
#include "farm/jobs/AttributiLavoro.h"
#include "farm/jobs/ContornoLavoro.h"
#include "farm/jobs/Lavoro.h"
#include "farm/jobs/Schedario.h"
#include "farm/jobs/survey/ScritturaPunti.h"
#include "farm/prescription/shape/FilePrj.h"
#include "geometry/Distanze.h"
#include "geometry/IndiceLati.h"
#include "geometry/RelazioniPoligoni.h"
#include "platform/Conversioni.h"

namespace korvine {
namespace {

/// The wait window hears of one polygon in so many.
constexpr int PassoAttesa = 500;

QString TestoValore(const ValoreGeo& valore)
{
    // Three decimals at least, and as many more as the number has: a rate of 0.000125 is not 0.000.
    if (const auto* reale = std::get_if<double>(&valore)) {
        for (int decimali = 3; decimali <= 17; ++decimali)
            if (const QString testo = TestoDecimali(*reale, decimali); LeggiReale(testo) == *reale)
                return testo;
        return TestoReale(*reale, 17);
    }
    if (const auto* data = std::get_if<QDate>(&valore))
        return TestoData(*data);
    return TestoCella(valore);
}

std::string TestoAttributi(const TGeoShapeList& lista, int forma)
{
    QString testo;
    int indice = 0;
    for (const TGeoDataField& campo : lista.DataFields.Fields())
        testo.append(u"  ").append(campo.Name).append(u'=').append(TestoValore(lista.GetValue(forma, indice++)));
    return testo.toStdString();
}

bool InGradi(const TGeoShapeList& lista)
{
    for (const TGeoShapePointArray& parte : lista.Shapes(0).Parts())
        if (!parte.Points.empty())
            return std::abs(parte.Points[0].X) < 180 && std::abs(parte.Points[0].Y) < 180;
    return false;
}

/// In the change that stores what the file brought, which names the program's settings for the grid last used.
Esito RegistraOrigine(const std::optional<FusoUTM>& fuso)
{
    // A file in grid coordinates names no grid: the job keeps the one that it has, if any.
    const PosizioneLavoro attuale = LeggiPosizioneLavoro();
    const FusoUTM griglia = fuso.value_or(FusoUTM{attuale.Zona, attuale.Sud});
    if (const Esito posizione = ScriviPosizioneLavoro(
            {.TipoCoordinate = "UTM", .Zona = griglia.Zona, .Sud = griglia.Sud}, ZonaValida(griglia.Zona));
        !posizione)
        return posizione;
    return ScriviTipoImportLavoro("SHP");
}

/// A ring of a record with its sides indexed, so that telling where a point lies against it takes the few sides
/// on the ray east of the point, as a zone with thousands of holes has thousands of points to tell.
struct Anello {
    explicit Anello(const CPolig& poligono)
        : Lati(poligono.Lati()), Indice(Lati), Ingombro(poligono.CalcolaEstensione()), Area(poligono.CalcolaArea()),
          Orario(poligono.VerificaOrario())
    {
    }

    /// As `CPolig::ContienePunto` tells it.
    PosizionePunto Dove(Punto2D punto) const
    {
        bool suBordo = false;
        int giri = 0;
        Indice.Cerca(Rettangolo{punto, {std::max(punto.X, Ingombro.Max.X), punto.Y}}, [&](std::size_t i) {
            suBordo = suBordo ||
                      (Lati[i].Abbraccia(punto) && CalcolaDistanzaPuntoSegmento(punto, Lati[i]) < TolleranzaGeometrica);
            giri += PassaggioAEst(Lati[i], punto);
        });
        return suBordo ? PosizionePunto::SulBordo : giri % 2 != 0 ? PosizionePunto::Interno : PosizionePunto::Esterno;
    }

    std::vector<Segmento> Lati;
    IndiceLati Indice;
    Rettangolo Ingombro;
    double Area;
    bool Orario;
};

/// Where the vertices of `anello`, the closing one included, lie against `esterno`.
ConteggioVertici ContaVertici(const CPolig& anello, const Anello& esterno)
{
    ConteggioVertici conteggio;
    for (const RPVertex& vertice : anello.Vertici)
        switch (esterno.Dove(vertice.XY())) {
        case PosizionePunto::Interno: ++conteggio.Interni; break;
        case PosizionePunto::SulBordo: ++conteggio.SulBordo; break;
        case PosizionePunto::Esterno: ++conteggio.Esterni; break;
        }
    return conteggio;
}

/// Whether ring `interno` lies whole inside ring `esterno`: no vertex outside it and one inside, or, of one that
/// touches it at every vertex, the middle of a side inside.
bool DentroDi(const CPolig& interno, const Anello& esterno)
{
    const ConteggioVertici vertici = ContaVertici(interno, esterno);
    if (vertici.Esterni > 0 || vertici.Interni > 0)
        return vertici.Esterni == 0;
    for (const Segmento& lato : interno.Lati())
        if (const PosizionePunto dove = esterno.Dove(lato.PuntoMedio()); dove != PosizionePunto::SulBordo)
            return dove == PosizionePunto::Interno;
    return false;
}

/// Whether a ring reaches inside `esterno` at a vertex, or touches it at every one: how a counter-clockwise ring that
/// crosses its outer ring is still taken as its hole.
bool RaggiungeDentro(const CPolig& foro, const Anello& esterno)
{
    const ConteggioVertici vertici = ContaVertici(foro, esterno);
    return vertici.Interni > 0 || vertici.Esterni == 0;
}

/// The rings of one record as polygons with islands. A ring that lies inside an odd number of others is a hole of the
/// smallest of them, one inside an even number a polygon, whatever the way that each runs: a writer that winds rings
/// by their degrees winds those of a field across the 180th meridian at random, and some wind every ring alike. Of
/// the rings that no other holds, one that runs counter-clockwise, as the format winds holes, and reaches inside a
/// clockwise one is still the hole of the smallest such.
std::vector<CPolig> RaggruppaAnelli(std::vector<CPolig> anelli)
{
    const std::size_t quanti = anelli.size();
    std::vector<Anello> misure;
    misure.reserve(quanti);
    for (const CPolig& anello : anelli)
        misure.emplace_back(anello);
    // Only a larger ring whose box holds this one's can hold it; the smallest of them is its nearest.
    std::vector<int> profondita(quanti, 0);
    std::vector<std::optional<std::size_t>> contenitore(quanti);
    const auto piuVicino = [&](std::size_t i, std::size_t j) {
        if (!contenitore[i] || misure[j].Area < misure[*contenitore[i]].Area)
            contenitore[i] = j;
    };
    for (std::size_t i = 0; i < quanti; ++i)
        for (std::size_t j = 0; j < quanti; ++j)
            if (misure[i].Area < misure[j].Area && misure[j].Ingombro.Contiene(misure[i].Ingombro) &&
                DentroDi(anelli[i], misure[j])) {
                ++profondita[i];
                piuVicino(i, j);
            }
    for (std::size_t i = 0; i < quanti; ++i) {
        if (profondita[i] != 0 || misure[i].Orario)
            continue;
        for (std::size_t j = 0; j < quanti; ++j)
            if (j != i && profondita[j] == 0 && misure[j].Orario && RaggiungeDentro(anelli[i], misure[j]))
                piuVicino(i, j);
        profondita[i] = contenitore[i] ? 1 : 0;
    }
    // Rings that overlap without holding one another may leave one with an odd count in a hole: a polygon.
    const auto foro = [&](std::size_t i) { return profondita[i] % 2 != 0 && profondita[*contenitore[i]] % 2 == 0; };
    std::vector<std::size_t> posizione(quanti);
    std::vector<CPolig> poligoni;
    for (std::size_t i = 0; i < quanti; ++i)
        if (!foro(i)) {
            posizione[i] = poligoni.size();
            poligoni.push_back(std::move(anelli[i]));
        }
    // Each hole in the polygon that holds it most closely, in the order of the parts, as the names say.
    for (std::size_t i = 0; i < quanti; ++i)
        if (foro(i)) {
            anelli[i].Nome.clear();
            anelli[i].Descrizione.clear();
            poligoni[posizione[*contenitore[i]]].Isole.push_back(std::move(anelli[i]));
        }
    return poligoni;
}

void DefinisciCampi(TGeoDataFields& tabella)
{
    using enum TipoCampoGeo;
    tabella.AddField("ID", Intero);
    tabella.AddField("Name").SetSize(40);
    tabella.AddField("Area", Reale).Decimals = 1;
    tabella.AddField("Perimeter", Reale).Decimals = 1;
    tabella.AddField("Datum").SetSize(10);
    tabella.AddField("UTMZone", Intero);
    tabella.AddField("Info").SetSize(50);
}

} // namespace

PoligoniShape EstraiPoligoni(const TGeoShapeList& lista, GrigliaUTM griglia, std::optional<bool> gradi)
{
    if (lista.Count() == 0 || !lista.Polygons(0))
        return {};
    const bool inGradi = gradi.value_or(InGradi(lista));
    std::vector<CPolig> poligoni;
    int scartate = 0;
    Attesa attesa(TraduciStringa("Caricamento..."), lista.Count());
    for (int i = 0; i < lista.Count(); ++i) {
        if (i % PassoAttesa == 0) {
            attesa.ImpostaTesto(Format("%s %d/%d", TraduciStringa("Caricamento..."), i + 1, lista.Count()));
            attesa.Raggiunto(i + 1);
        }
        const std::string attributi = TestoAttributi(lista, i);
        int numeroParte = 0;
        std::vector<CPolig> anelli;
        for (const TGeoShapePointArray& parte : lista.Shapes(i).Parts()) {
            CPolig poligono{.Nome = std::to_string(i + 1) + '_' + std::to_string(++numeroParte),
                            .Descrizione = attributi};
            // A longitude far beyond the world names no zone, nor does a pole a place on the grid: counted and told.
            if (inGradi && !std::ranges::all_of(parte.Points, NellaGrigliaUTM, &Punto3D::XY)) {
                ++scartate;
                continue;
            }
            poligono.Vertici.reserve(parte.Points.size());
            for (const Punto3D& punto : parte.Points)
                poligono.AggiungiVertice(inGradi ? ConQuota(ConvertiGradiInUTM(punto.XY(), griglia), 0) : punto);
            if (std::ranges::all_of(poligono.Vertici, Finito, &RPVertex::XY))
                anelli.push_back(std::move(poligono));
            else
                ++scartate;
        }
        std::ranges::move(RaggruppaAnelli(std::move(anelli)), std::back_inserter(poligoni));
    }
    return {std::move(poligoni), inGradi ? std::optional(griglia.Fuso()) : std::nullopt, scartate};
}

std::optional<QString> SenzaPoligoni(const TGeoShapeList& lista, const QString& file)
{
    int forme = 0;
    for (int i = 0; i < lista.Count(); ++i)
        forme += lista.Shapes(i).ShapeType() != TipoShape::Nullo;
    if (forme == 0)
        return TraduciFormato("Il file Shape %s non contiene alcuna forma", file);
    if (lista.ShapeType == TipoShape::Poligono)
        return std::nullopt;
    const auto contate = [&](const char* una, const char* tante) {
        return forme == 1 ? TraduciStringa(una) : TraduciFormato(tante, forme);
    };
    QString contenuto;
    switch (lista.ShapeType) {
    case TipoShape::Punto: contenuto = contate(Frase("un punto"), Frase("%d punti")); break;
    case TipoShape::Linea: contenuto = contate(Frase("una linea"), Frase("%d linee")); break;
    case TipoShape::Multipunto: contenuto = contate(Frase("un multipunto"), Frase("%d multipunti")); break;
    default: contenuto = contate(Frase("una forma di un altro tipo"), Frase("%d forme di un altro tipo")); break;
    }
    return TraduciFormato("Il file Shape %s contiene %s e nessun poligono: non è stato importato nulla", file,
                          contenuto);
}

Esito SalvaComeDiscontinuita(const PoligoniShape& caricati)
{
    const int ultimo = int(caricati.Poligoni.size()) - 1;
    Attesa attesa(TraduciStringa("Caricamento..."), ultimo);
    std::vector<SegmentoLavoro> segmenti;
    for (int i = 0; i <= ultimo; ++i) {
        if (i % PassoAttesa == 0) {
            attesa.ImpostaTesto(Format("%s %d / %d", TraduciStringa("Caricamento poligoni..."), i, ultimo));
            attesa.Raggiunto(i + 1);
        }
        const auto aggiungi = [&](const CPolig& anello) {
            const std::vector<RPVertex>& vertici = anello.Vertici;
            const std::size_t lati = anello.NumeroLati();
            for (std::size_t lato = 0; lati >= 3 && lato < lati; ++lato)
                segmenti.push_back({.A = {{}, vertici[lato].Punto},
                                    .B = {{}, vertici[(lato + 1) % lati].Punto},
                                    .Tipo = TipoSegmento::Vincolo});
        };
        aggiungi(caricati.Poligoni[i]);
        // A hole's edge bounds the field as much as the outer one.
        std::ranges::for_each(caricati.Poligoni[i].Isole, aggiungi);
    }
    return TuttoONienteConImpostazioni([&] {
        const Esito esito = ContorniDelLavoro().Aggiungi(segmenti);
        return esito ? RegistraOrigine(caricati.Fuso) : esito;
    });
}

Esito SalvaComeContorno(const CPolig& poligono, const std::optional<FusoUTM>& fuso)
{
    const std::size_t lati = poligono.NumeroLati();
    if (lati < 3)
        return Errore("Il poligono ha meno di tre vertici");
    Risultato<LottoPunti> lotto = LottoPunti::Apri();
    if (!lotto)
        return lotto;

    Attesa attesa(TraduciStringa("Caricamento..."), int(lati));
    std::vector<VerticeLavoro> vertici;
    for (const RPVertex& vertice : std::span(poligono.Vertici).first(lati)) {
        const NuovoPunto punto{.Nome = lotto->NuovoNomePunto(), .Nota = "SHP", .Posizione = vertice.Punto};
        vertici.push_back({lotto->AggiungiPunto(punto).Nome, vertice.Punto});
        attesa.Avanza();
    }
    for (std::size_t i = 0; i < lati; ++i)
        if (const VerticeLavoro& prossimo = vertici[(i + 1) % lati]; prossimo.Nome != vertici[i].Nome)
            lotto->AggiungiSegmentoContorno({.A = vertici[i], .B = prossimo});
    // The points in the file's grid and the grid that the job records go together.
    return TuttoONienteConImpostazioni([&] {
        const Esito esito = lotto->Salva();
        return esito ? RegistraOrigine(fuso) : esito;
    });
}

Risultato<TGeoShapeList> ShapeDelContorno(const std::optional<FusoUTM>& griglia)
{
    auto [contorno, chiuso] = LeggiContornoLavoro();
    if (!chiuso || contorno.NumeroLati() < 3)
        return Errore("Lavoro senza contorno o contorno non corretto");
    // To the format, a ring that runs counter-clockwise is a hole.
    if (!contorno.VerificaOrario())
        contorno.InvertiVerso();
    TGeoShapePointArray anello;
    for (const RPVertex& vertice : contorno.Vertici)
        anello.AddPoint(vertice.XY());
    TGeoShapeObject poligono(TipoShape::Poligono);
    poligono.AddPart(std::move(anello));

    TGeoShapeList lista;
    TGeoDataFields& tabella = lista.DataFields;
    DefinisciCampi(tabella);
    const int record = lista.AddShape(std::move(poligono));
    const PosizioneLavoro posizione = LeggiPosizioneLavoro();
    tabella.SetValue(record, "ID", qint64(1));
    tabella.SetValue(record, "Name", Lavoro.LavoroCorrente);
    tabella.SetValue(record, "Area", contorno.CalcolaArea());
    tabella.SetValue(record, "Perimeter", contorno.CalcolaPerimetro());
    tabella.SetValue(record, "Datum", posizione.TipoCoordinate);
    tabella.SetValue(record, "UTMZone", qint64(griglia ? griglia->Zona : -1));
    tabella.SetValue(record, "Info", QString("KORVINE PC"));
    // Local coordinates belong to no system that a GIS program knows.
    if (griglia && posizione.TipoCoordinate != u"LOC" && ZonaValida(griglia->Zona))
        lista.Projection = PrjUTM(*griglia);
    return lista;
}

} // namespace korvine
