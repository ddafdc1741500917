// The dBASE III table that carries a shapefile's attributes. Unlike a job's tables it comes from any program, so it is
// read in the code page that it names; one cut short or damaged is refused as the table browser refuses it. It is
// written in Windows-1252, naming none, each text in the width of its field. Failures throw `Errore`.
#pragma once

#include "farm/prescription/shape/GeoDataFields.h"
#include "platform/PagineCodici.h"

#include <QByteArray>

namespace korvine {

class TGeoDbf {
public:
    /// Replaces the fields of `tabella` with those of the file.
    void Open(const QString& file, TGeoDataFields& tabella);
    /// The rows that the header counts, all of which the file holds.
    int RowCount() const { return m_righe; }
    /// Rows count from 1.
    TGeoDataRecord ReadRow(int riga) const;

    /// Whether an exported field is of a type that can only be written as blanks.
    static bool LosesData(const TGeoDataFields& tabella);
    /// Writes the exported fields of these records, and says what was cut to fit its field; empty when nothing.
    static QString Write(const QString& file, const TGeoDataFields& tabella, const std::vector<int>& record);

private:
    /// Throws `Errore`, naming the field and the row, when a cell holds bytes that are no letters of the page.
    void VerificaCodifica(const QString& file, const TGeoDataFields& tabella) const;

    QByteArray m_byte;
    PaginaCodici m_codifica;
    std::vector<int> m_larghezze;
    int m_inizioRighe = 0;
    int m_lunghezzaRiga = 0;
    int m_righe = 0;
};

} // namespace korvine
