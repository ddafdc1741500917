// Vector GIS data in memory: a list of shapes of one kind, each with its parts and its record of attributes.
// An index out of range throws `Errore`.
#pragma once

#include "farm/prescription/shape/GeoDataFields.h"
#include "geometry/Rettangolo.h"

#include <span>

namespace korvine {

/// 0, 1, 3 and 5 are the codes of the shapefile format; its multipoint has another code and is not supported.
enum class TipoShape : std::uint8_t {
    Nullo = 0,
    Punto = 1,
    Multipunto = 2,
    Linea = 3,
    Matrice = 4,
    Poligono = 5,
    Immagine = 6,
    Sconosciuto = 8
};

QString ShapeTypeName(TipoShape tipo);

struct EtichettaParte {
    Punto2D Punto;
    double Angolo = 0; ///< In degrees.
};

/// One part of a shape: a ring, which repeats its first point, or a line.
struct TGeoShapePointArray {
    std::vector<Punto3D> Points;

    void AddPoint(Punto2D punto) { Points.push_back(ConQuota(punto, 0)); }
    const Punto3D& GetElement(int indice) const;
    Punto2D GetXY(std::size_t indice) const { return Points[indice].XY(); }

    bool Closed() const;
    Rettangolo PartBounds() const;
    /// Positive when the ring runs counter-clockwise; 0 for an open part.
    double RingArea() const;
    double RingLength() const;
    /// The centroid of a ring; for a line, the middle of the segment that is half-way along, reading upright.
    EtichettaParte Label() const;
};

/// The boundary counts as inside.
bool PointInPolygon(const TGeoShapePointArray& anello, Punto2D punto);

/// A shape of any kind. A point is one part of one point.
class TGeoShapeObject {
public:
    explicit TGeoShapeObject(TipoShape tipo = TipoShape::Nullo) : m_tipo(tipo) {}

    TipoShape ShapeType() const { return m_tipo; }
    const Rettangolo& ShapeBounds() const { return m_ingombro; }
    void SetShapeBounds(const Rettangolo& ingombro) { m_ingombro = ingombro; }

    Punto2D GetPoint() const { return Parts(0).GetElement(0).XY(); }
    void SetPoint(Punto2D punto);

    void AddPart(TGeoShapePointArray parte);
    std::span<const TGeoShapePointArray> Parts() const { return m_parti; }
    const TGeoShapePointArray& Parts(int indice) const;
    int PointCount() const;

    /// Of all parts: a line's length, a polygon's perimeter with its holes.
    double Length() const;
    /// Holes, which run the other way round, are taken off.
    double Area() const;
    /// Whether the part lies within one of this shape's, itself apart.
    bool InsideOtherParts(const TGeoShapePointArray& parte) const;

private:
    TipoShape m_tipo;
    Rettangolo m_ingombro;
    std::vector<TGeoShapePointArray> m_parti;
};

/// Shape `i` has record `i` of the attribute table: add and remove records only through the list.
class TGeoShapeList {
public:
    QString FileName;
    /// Taken from the first shape while it is `Nullo`.
    TipoShape ShapeType = TipoShape::Nullo;
    TGeoDataFields DataFields;
    /// The coordinate system as the text of a .prj (`FilePrj.h`); empty when it is not known.
    QByteArray Projection;

    QString ShortName() const;
    int Count() const { return int(m_forme.size()); }
    const TGeoShapeObject& Shapes(int indice) const;
    /// Null unless this is a list of polygons.
    const TGeoShapeObject* Polygons(int indice) const;
    ValoreGeo GetValue(int indice, int campo) const { return DataFields.Value(indice, campo); }
    Rettangolo Bounds() const;
    qint64 TotalPoints() const;
    bool InsideAnyPolygon(const TGeoShapePointArray& parte) const;

    /// Gives the shape's index; -1, and no change, for a shape of another kind. Any list takes a null shape.
    int AddShape(TGeoShapeObject forma, TGeoDataRecord record = {});
    void RemoveShape(int indice);
    /// Keeps the fields.
    void Clear();
    /// Puts a measure of every shape into a field, which is added when it is missing.
    void StoreMeasure(const QString& campo, double (TGeoShapeObject::*misura)() const);

private:
    std::vector<TGeoShapeObject> m_forme;
};

} // namespace korvine
