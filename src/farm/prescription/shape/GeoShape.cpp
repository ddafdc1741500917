/*
 * Measures and labels the rings and lines of shapes held in memory, and keeps a list of them in
 * step with its attribute records. Calls run from the list to its shapes and on to their parts,
 * where the sums are made; area and centroid share one walk over a fan of triangles. Import fills
 * the list through `AddShape`, then has `StoreMeasure` write areas and lengths into the table.
 * Shapes and records are matched by index alone, so both must grow and shrink together.
 */
#include "farm/prescription/shape/GeoShape.h"

#include "farm/prescription/shape/Errori.h"
#include "geometry/Angoli.h"
#include "geometry/Poligono.h"
#include "platform/Percorsi.h"

namespace korvine {
namespace {

CPolig ComePoligono(const TGeoShapePointArray& anello)
{
    CPolig poligono;
    for (const Punto3D& punto : anello.Points)
        poligono.AggiungiVertice(punto);
    return poligono;
}

/// Calls `visita` with the signed area and the centroid of each triangle of a fan. They are relative to the first
/// point: products of UTM coordinates lose the millimetres.
void PerOgniTriangolo(const TGeoShapePointArray& anello, const auto& visita)
{
    // Fewer than three points give no triangle. In a closed ring the last triangle has no area, as
    // its second side returns to the first point.
    for (std::size_t i = 2; i < anello.Points.size(); ++i) {
        const Punto2D a = anello.GetXY(i - 1) - anello.GetXY(0);
        const Punto2D b = anello.GetXY(i) - anello.GetXY(0);
        visita(ProdottoVettoriale(a, b) / 2, (a + b) / 3);
    }
}

Punto2D Baricentro(const TGeoShapePointArray& anello)
{
    Punto2D momento;
    PerOgniTriangolo(anello, [&](double area, Punto2D centro) { momento = momento + centro * area; });
    // The centroid is the mean of the triangle centroids weighted by signed area, so triangles
    // outside a concave ring cancel out. A flat ring has no area to divide by.
    const double area = anello.RingArea();
    return area == 0 ? Punto2D{} : anello.GetXY(0) + momento / area;
}

} // namespace

QString ShapeTypeName(TipoShape tipo)
{
    // Indexed by the enum's values, so the order must follow them. Import casts a raw byte of the
    // file to the type, hence the bound.
    constexpr std::array nomi{"Null", "Points", "Multipoints", "Lines", "Matrix", "Polygons", "Image"};
    return std::size_t(tipo) < nomi.size() ? nomi[std::size_t(tipo)] : "Unknown";
}

const Punto3D& TGeoShapePointArray::GetElement(int indice) const
{
    return Points[IndiceVerificato(indice, Points.size())];
}

bool TGeoShapePointArray::Closed() const
{
    // A single point counts as closed, being its own first and last.
    return !Points.empty() && QuasiZero(Points.front().XY() - Points.back().XY());
}

Rettangolo TGeoShapePointArray::PartBounds() const
{
    Rettangolo ingombro;
    for (const Punto3D& punto : Points)
        ingombro.Includi(punto.XY());
    return ingombro;
}

double TGeoShapePointArray::RingArea() const
{
    double totale = 0;
    // The square (0,0), (2,0), (2,2), (0,2), (0,0) gives 2 + 2 + 0 = 4; walked the other way, -4.
    if (Closed())
        PerOgniTriangolo(*this, [&](double area, Punto2D) { totale += area; });
    return totale;
}

double TGeoShapePointArray::RingLength() const
{
    double lunghezza = 0;
    for (std::size_t i = 1; i < Points.size(); ++i)
        lunghezza += CalcolaDistanza(GetXY(i - 1), GetXY(i));
    return lunghezza;
}

EtichettaParte TGeoShapePointArray::Label() const
{
    if (Closed())
        return {Baricentro(*this)};
    double resto = RingLength() / 2;
    for (std::size_t i = 1; i < Points.size(); ++i) {
        const Punto2D lato = GetXY(i) - GetXY(i - 1);
        // Along (0,0), (2,0), (8,0) half the length is 4: the first segment leaves 2, the second
        // -4, so the label sits at (5,0).
        if ((resto -= Lunghezza(lato)) > 0)
            continue;
        // A segment that runs leftwards is turned by half a circle so that its text is not upside
        // down: -135 degrees becomes 45.
        const double angolo = std::atan2(lato.Y, lato.X);
        return {GetXY(i - 1) + lato / 2, (std::abs(angolo) > AngoloRetto ? angolo + PiGreco : angolo) * 180 / PiGreco};
    }
    return {};
}

bool PointInPolygon(const TGeoShapePointArray& anello, Punto2D punto)
{
    return ComePoligono(anello).ContienePunto(punto) != PosizionePunto::Esterno;
}

void TGeoShapeObject::SetPoint(Punto2D punto)
{
    m_parti = {{{ConQuota(punto, 0)}}};
    m_ingombro = {punto, punto};
}

void TGeoShapeObject::AddPart(TGeoShapePointArray parte)
{
    // The box is taken before the part is moved away.
    m_ingombro.Includi(parte.PartBounds());
    m_parti.push_back(std::move(parte));
}

const TGeoShapePointArray& TGeoShapeObject::Parts(int indice) const
{
    return m_parti[IndiceVerificato(indice, m_parti.size())];
}

int TGeoShapeObject::PointCount() const
{
    std::size_t punti = 0;
    for (const TGeoShapePointArray& parte : m_parti)
        punti += parte.Points.size();
    return int(punti);
}

double TGeoShapeObject::Length() const
{
    double lunghezza = 0;
    for (const TGeoShapePointArray& parte : m_parti)
        lunghezza += parte.RingLength();
    return lunghezza;
}

double TGeoShapeObject::Area() const
{
    double area = 0;
    for (const TGeoShapePointArray& parte : m_parti)
        area += parte.RingArea();
    // The sign is dropped only after the sum: an outer ring of -100 and a hole of 20 give 80, not
    // 120.
    return std::abs(area);
}

bool TGeoShapeObject::InsideOtherParts(const TGeoShapePointArray& parte) const
{
    return std::ranges::any_of(m_parti, [&](const TGeoShapePointArray& altra) {
        // The part itself is told by its address, so pass a reference to the stored one: a copy
        // would be found inside its original, as the boundary counts as inside.
        return &altra != &parte &&
               std::ranges::all_of(parte.Points, [&](const Punto3D& p) { return PointInPolygon(altra, p.XY()); });
    });
}

QString TGeoShapeList::ShortName() const
{
    return NomeDelFile(FileName);
}

const TGeoShapeObject& TGeoShapeList::Shapes(int indice) const
{
    return m_forme[IndiceVerificato(indice, m_forme.size())];
}

const TGeoShapeObject* TGeoShapeList::Polygons(int indice) const
{
    return ShapeType == TipoShape::Poligono ? &Shapes(indice) : nullptr;
}

Rettangolo TGeoShapeList::Bounds() const
{
    Rettangolo ingombro;
    // Joins the stored boxes, which the reader may have taken from the file, and not the points.
    for (const TGeoShapeObject& forma : m_forme)
        ingombro.Includi(forma.ShapeBounds());
    return ingombro;
}

qint64 TGeoShapeList::TotalPoints() const
{
    qint64 punti = 0;
    for (const TGeoShapeObject& forma : m_forme)
        punti += forma.PointCount();
    return punti;
}

bool TGeoShapeList::InsideAnyPolygon(const TGeoShapePointArray& parte) const
{
    return ShapeType == TipoShape::Poligono &&
           std::ranges::any_of(m_forme, [&](const TGeoShapeObject& forma) { return forma.InsideOtherParts(parte); });
}

int TGeoShapeList::AddShape(TGeoShapeObject forma, TGeoDataRecord record)
{
    // Set before the check below, so the first shape with a kind always passes it.
    if (ShapeType == TipoShape::Nullo)
        ShapeType = forma.ShapeType();
    if (forma.ShapeType() != TipoShape::Nullo && forma.ShapeType() != ShapeType)
        return -1;
    m_forme.push_back(std::move(forma));
    return DataFields.AddRecord(std::move(record));
}

void TGeoShapeList::RemoveShape(int indice)
{
    // The record goes first: a wrong index throws here, before `erase` could use it.
    DataFields.DeleteRecord(indice);
    m_forme.erase(m_forme.begin() + indice);
}

void TGeoShapeList::Clear()
{
    m_forme.clear();
    DataFields.ClearRecords();
    ShapeType = TipoShape::Nullo;
}

void TGeoShapeList::StoreMeasure(const QString& campo, double (TGeoShapeObject::*misura)() const)
{
    // An existing field keeps its type, and its values are replaced.
    if (!DataFields.IndexOf(campo))
        DataFields.AddField(campo, TipoCampoGeo::Reale);
    for (int i = 0; i < Count(); ++i)
        DataFields.SetValue(i, campo, (m_forme[i].*misura)());
}

} // namespace korvine
