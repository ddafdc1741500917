// The exchanges with other programs: a shapefile export over an earlier one in a folder of the user's, and a field's
// outline brought into the job from a KML file and from a shapefile; and the end posts of a stored layout.
#include "Casi.h"
#include "farm/fieldlayout/PaliTestata.h"
#include "farm/jobs/AttributiLavoro.h"
#include "farm/jobs/ContornoLavoro.h"
#include "farm/prescription/Kml.h"
#include "farm/prescription/PoligoniShape.h"
#include "farm/prescription/shape/GeoFileIO.h"
#include "platform/File.h"
#include "platform/Tentativi.h"

#include <QDir>

#include <cmath>

namespace korvine::interruzioni {
namespace {

// A shapefile export over an earlier one.

QString CartellaEsportati(const QString& cartella)
{
    return cartella + "esportati/";
}

/// The job's outline written as the export does; `nome` goes into its record.
bool EsportaContorno(const QString& cartella, const QString& nome)
{
    Risultato<TGeoShapeList> lista = ShapeDelContorno(LeggiFusoLavoro());
    if (!lista)
        throw Errore(lista.Motivo());
    lista->DataFields.SetValue(0, "Info", nome);
    TGeoFileIO scrittore{.ShapeList = &*lista, .ExportFileName = CartellaEsportati(cartella) + "CAMPO.shp"};
    return scrittore.Export() == 0;
}

/// Every file of the export folder, hidden ones too, byte for byte; and how many files a journal left behind.
Impronta LeggiEsportati(const QString& cartella)
{
    Impronta impronta;
    const QDir esportati(CartellaEsportati(cartella));
    constexpr QDir::Filters tutti = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
    for (const QString& nome : esportati.entryList(tutti, QDir::Name))
        impronta.Byte += nome.toUtf8() + ':' + LeggiByte(esportati.filePath(nome)).Byte + '\n';
    impronta.Quanti = LeggiFileLavoro(cartella).Quanti;
    return impronta;
}

// An outline brought in from degrees.

/// A ring of `vertici` points around a place, in degrees: south of the equator and by the 180th meridian, in
/// another zone than the example job's.
std::vector<Punto2D> AnelloInGradi(int vertici)
{
    std::vector<Punto2D> anello;
    for (int i = 0; i < vertici; ++i) {
        const double angolo = -2 * M_PI * i / vertici;
        anello.push_back({179.3 + 0.004 * std::cos(angolo), -16.6 + 0.003 * std::sin(angolo)});
    }
    return anello;
}

QString FileKml(const QString& cartella)
{
    return cartella + "campo.kml";
}

void PreparaKml(const QString& cartella)
{
    PreparaSestoEsempio(cartella);
    QByteArray coordinate;
    for (const Punto2D punto : AnelloInGradi(1500))
        coordinate += QByteArray::number(punto.X, 'f', 7) + ',' + QByteArray::number(punto.Y, 'f', 7) + ",0 ";
    Esigi(ScriviFile(FileKml(cartella),
                     "<?xml version=\"1.0\"?><kml><Placemark><Polygon><outerBoundaryIs>"
                     "<LinearRing><coordinates>" +
                         coordinate + "</coordinates></LinearRing></outerBoundaryIs></Polygon></Placemark></kml>"));
}

} // namespace

QString FileShape(const QString& cartella)
{
    return cartella + "contorno.shp";
}

void PreparaShape(const QString& cartella)
{
    PreparaSestoEsempio(cartella);
    TGeoShapePointArray anello;
    for (const Punto2D punto : AnelloInGradi(1500))
        anello.AddPoint(punto);
    anello.AddPoint(anello.Points.front().XY());
    TGeoShapeObject poligono(TipoShape::Poligono);
    poligono.AddPart(std::move(anello));
    TGeoShapeList lista;
    lista.DataFields.AddField("ID", TipoCampoGeo::Intero);
    lista.DataFields.SetValue(lista.AddShape(std::move(poligono)), "ID", qint64(1));
    TGeoFileIO scrittore{.ShapeList = &lista, .ExportFileName = FileShape(cartella)};
    if (scrittore.Export() != 0)
        throw Errore(scrittore.Errors.join(u'\n'));
}

PoligoniShape LeggiShape(const QString& cartella)
{
    TGeoShapeList lista;
    TGeoFileIO lettore{.ShapeList = &lista, .ImportFileName = FileShape(cartella)};
    if (lettore.Import() != 0)
        throw Errore(lettore.Errors.join(u'\n'));
    return EstraiPoligoni(lista, GrigliaUTM());
}

namespace {

/// The outline read in the child before the word, as the import has it once the user has chosen its polygon.
PoligoniShape& ContornoLetto()
{
    static PoligoniShape letto;
    return letto;
}

const Casi casi{
    // Over an earlier export with a code page that the new set has no more; a file of the user's stays beside them.
    {.Nome = "shape-export",
     .Prepara =
         [](const QString& cartella) {
             Esigi(CreaCartella(CartellaEsportati(cartella)));
             if (!EsportaContorno(cartella, "VECCHIO"))
                 throw Errore("the earlier export failed");
             Esigi(ScriviFile(CartellaEsportati(cartella) + "CAMPO.cpg", "UTF-8"));
             Esigi(ScriviFile(CartellaEsportati(cartella) + "appunti.txt", "del proprietario"));
         },
     .Scrivi = [](const QString& cartella) { return EsportaContorno(cartella, "NUOVO"); },
     .Riprendi = RiprendiModificheLavori,
     .Leggi = LeggiEsportati},
    // The job's points replaced by those of the KML's outline, with the grid that they lie in.
    {.Nome = "kml-import",
     .Prepara = PreparaKml,
     .Scrivi = [](const QString& cartella) { return SenzaErrori([&] { ImportaFileKML(FileKml(cartella)); }); },
     .Riprendi = RiprendiModificheLavori,
     .Leggi = [](const QString& cartella) { return LeggiFileLavoro(cartella); }},
    // A shapefile's outline added to the job's points and contour, with the grid that it was converted into.
    {.Nome = "shape-import",
     .Prepara = PreparaShape,
     .Carica = [](const QString& cartella) { ContornoLetto() = LeggiShape(cartella); },
     .Scrivi =
         [](const QString&) { return bool(SalvaComeContorno(ContornoLetto().Poligoni.at(0), ContornoLetto().Fuso)); },
     .Riprendi = RiprendiModificheLavori,
     .Leggi = [](const QString& cartella) { return LeggiFileLavoro(cartella); }},
    // The end posts and stays of the stored layout, with the settings that made them.
    {.Nome = "end-posts",
     .Prepara =
         [](const QString& cartella) {
             PreparaSestoEsempio(cartella);
             // Drawing the plan stores in the job's record its default colour and the measures of its outline, which
             // the end posts do not change: the record holds them already, as after any earlier drawing.
             LeggiColoreLavoro();
             AggiornaSuperficiLavoro();
         },
     .Scrivi = [](const QString&) { return SenzaErrori(CreaPaliTestataTiranti) && EsistonoPaliTestataTiranti(); },
     .Riprendi = RiprendiModificheLavori,
     .Leggi = [](const QString& cartella) { return LeggiFileLavoro(cartella); }},
};

} // namespace
} // namespace korvine::interruzioni
