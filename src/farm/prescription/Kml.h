// A job's points to and from KML, the format of globe viewers.
#pragma once

#include "farm/jobs/RecordLavoro.h"
#include "geometry/Datum.h"
#include "platform/Esito.h"

#include <QByteArray>

#include <span>

namespace korvine {

/// A placemark for each point and, with `linea`, one of that name that runs through them all.
QByteArray ComponiKML(std::span<const PuntoLavoro> punti, const FusoUTM& fuso, const std::optional<QString>& linea);
/// Writes that file over an earlier one, which a kill leaves as it was.
Esito SalvaKML(const QString& file, std::span<const PuntoLavoro> punti, const FusoUTM& fuso,
               const std::optional<QString>& linea);

/// Longitude, latitude and height of each `coordinates` element of a placemark, its text read across comments and CDATA
/// sections. The text need not be valid XML, but must end well-formed: one cut short is refused, naming `file`. So is
/// one with a tuple whose longitude or latitude is missing or no number, or whose height is no number, naming its
/// placemark and the tuple; a blank height is unknown.
Risultato<std::vector<std::vector<Punto3D>>> EstraiCoordinateKML(QStringView testo, const QString& file = {});

void EsportaKML();
/// Adds every vertex to the job, and the lines between them to the drawing.
void ImportaFileKML(const QString& file);

} // namespace korvine
