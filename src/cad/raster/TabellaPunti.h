// The points of a calibration as the rows of its grid, and their printed report.
#pragma once

#include "cad/raster/Calibrazioni.h"

#include <QStringList>

namespace korvine {

/// Rows count from 0.
struct TabellaPunti {
    enum Colonna { Nome, NordImmagine, EstImmagine, NordReale, EstReale, Peso, Risultati, Colonne = Risultati + 5 };

    std::vector<QStringList> Righe;
    int Corrente = 0;
    int Sostituzione = 0; ///< 1 when a pick replaces the current row.
    int Conforme = 1;
    int Ponderata = 0;
    Rototraslazione Moto; ///< Of the last `Calcola`.
    bool Calcolata = false;

    TabellaPunti() = default;
    explicit TabellaPunti(std::span<const InfoImgPtCal> punti);

    QString Cella(int riga, int colonna) const;
    /// "P" and its number for a row that has none.
    QString NomeDi(int riga) const;
    InfoImgPtCal PuntoDi(int riga) const;
    /// Whether the row has its four coordinates.
    bool Completa(int riga) const;
    /// Whether it has no name, and no coordinate but 0.
    bool Vuota(int riga) const;
    /// Refused, naming the point, when a coordinate of a complete row or a weight is no number in its range.
    Risultato<std::vector<InfoImgPtCal>> PuntiCompleti() const;

    /// The first row without the pair of coordinates that starts at `nord`; it may be the one after the last.
    int PrimaRigaLibera(Colonna nord) const;
    /// Fills a pair of coordinates and the name, adding the row if need be.
    void Scrivi(int riga, Colonna nord, Punto2D punto, int decimali);

    /// Fits the complete rows, and writes in them where they land and by how much they miss.
    Esito Calcola(bool pesiInteri);
};

enum class TipoReport { Immagine, Disegno };

/// An angle with the symbol of its unit, `unita` being the radians in one: "126.8699°", "2.2143 rad", "140.9666 g.".
QString TestoAngolo(double valore, double unita, int decimali);

/// `rotazione` is the angle of the fit as it is to be shown, with its unit.
QStringList ReportRototraslazione(const TabellaPunti& tabella, TipoReport tipo, const QString& file,
                                  const QString& rotazione);
QStringList ReportRettifica(const TabellaPunti& tabella, bool bilineare, const QString& file);

} // namespace korvine
