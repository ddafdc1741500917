// The job list as the job manager shows it: rows of texts, and their order.
#pragma once

#include <QStringList>

#include <vector>

namespace korvine {

/// The columns that are more than a text to show.
enum ColonnaLavori {
    ColonnaMarcatore = 0,
    ColonnaNome = 1,
    ColonnaAzienda = 3,
    ColonnaAttrezzo = 4,
    ColonnaData = 7,
    ColonnaArea = 9,
    ColonnaAreaInclinata = 10,
    ColonnaImport = 11,
    ColonnaRapportoAree = 19,
};

using RigheLavori = std::vector<QStringList>;

/// Translated.
QStringList TitoliElencoLavori();
bool ColonnaNumerica(int colonna);

/// A row for each job, in the order of the settings. None, after a message, when the archive cannot be read.
RigheLavori LeggiElencoLavori();

QStringList NomiDeiLavori(const RigheLavori& righe);

/// Puts ">>>" on the current job's row.
void MarcaLavoroCorrente(RigheLavori& righe);

/// Each call, on whatever column, reverses the direction of the one before; the first is ascending.
void OrdinaElencoLavori(RigheLavori& righe, int colonna);

} // namespace korvine
