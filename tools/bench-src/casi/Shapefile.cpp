// Reading and storing a prescription map of 20,000 polygons in degrees.
#include "bench-src/Banco.h"
#include "farm/prescription/shape/GeoFileIO.h"

namespace korvine::banco {
namespace {

// Runs while the script's text is being put together, so writing the map is not part of the
// timing, even where the call stands inside `Misurato`.
QString MappaGrande()
{
    TGeoShapeList lista;
    lista.DataFields.AddField("ID", TipoCampoGeo::Intero);
    lista.DataFields.AddField("rate", TipoCampoGeo::Reale);
    for (int i = 0; i < 20000; ++i) {
        TGeoShapePointArray anello;
        // The ring repeats its first corner to close, and runs clockwise, as a shapefile wants for
        // an outer ring. Cells form 200 columns and 100 rows: i = 201 starts at (9.0001, 45.0001).
        for (const Punto2D angolo : {Punto2D{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}})
            anello.AddPoint(Punto2D{9, 45} + (angolo + Punto2D{double(i % 200), double(i / 200)}) * 1e-4);
        TGeoShapeObject cella(TipoShape::Poligono);
        cella.AddPart(anello);
        // The values must follow the order in which the fields were added: ID, then rate.
        lista.AddShape(cella, {{QString::number(i), QString::number(i % 300)}});
    }
    TGeoFileIO scrittore{.ShapeList = &lista, .ExportFileName = FileDiLavoro("mappa.shp")};
    scrittore.Export();
    return scrittore.ExportFileName;
}

const QString Avvio = "menu IMPORTA MAPPE DI PRESCRIZIONE\npress No\n";

void Leggi()
{
    Recita(Avvio + Misurato("file " + MappaGrande()) + "press No\n");
}

void Memorizza()
{
    // The file is read before the timing starts, which leaves only the answer that stores the map.
    Recita(Avvio + "file " + MappaGrande() + "\n" + Misurato("press Si"));
}

const Casi casi{
    {.Nome = "shp-read", .Esegui = Leggi, .Tempo = {1.0 / 4, G}, .Processi = 3},
    {.Nome = "shp-store", .Esegui = Memorizza, .Tempo = {2, G}, .Processi = 3},
};

} // namespace
} // namespace korvine::banco
