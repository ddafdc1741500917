// A job's points to and from KML, the format of globe viewers.
#pragma once

#include "farm/jobs/RecordLavoro.h"
#include "geometry/Datum.h"

#include <QByteArray>

#include <span>

namespace korvine {

/// A placemark for each point and, with `linea`, one of that name that runs through them all.
QByteArray ComponiKML(std::span<const PuntoLavoro> punti, const FusoUTM& fuso, const std::optional<QString>& linea);

/// Longitude, latitude and height of each `coordinates` element of a placemark. The text need not be valid XML; a tuple
/// that cannot be read is skipped.
std::vector<std::vector<Punto3D>> EstraiCoordinateKML(QStringView testo);

void EsportaKML();
/// Adds every vertex to the job, and the lines between them to the drawing.
void ImportaFileKML(const QString& file);

} // namespace korvine
