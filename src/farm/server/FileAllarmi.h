// The machine's settings file, funzioneF.json: four settings and the alarm bands of eight temperature probes and eight
// current sensors. Machine and program both read and write it.
#pragma once

#include "platform/Esito.h"

#include <QStringList>

#include <array>

namespace korvine {

/// Each value is there only when the file holds it as a number, or the user set it: nothing is ever made up.
struct ImpostazioniMacchina {
    std::optional<int> MacchinaAttiva;
    std::optional<int> OreSostOlio;
    std::optional<int> OreSostFiltro;
    std::optional<int> ResetAllarmi;
};

struct BandaAllarme {
    std::optional<double> Minimo;
    std::optional<double> Massimo;
};

struct ValoriAllarmi {
    ImpostazioniMacchina Impostazioni;
    std::array<BandaAllarme, 8> SoglieTemperatura;
    std::array<BandaAllarme, 8> SoglieCorrente;
};

/// Every member is found by its key on its own; one that is missing or no number stays unknown.
ValoriAllarmi LeggiValoriAllarmi(const QStringList& righe);
/// The members that are known, in the file's order; the limits with two decimals.
QStringList RigheAllarmi(const ValoriAllarmi& valori);

Risultato<ValoriAllarmi> CaricaValori(const QString& file);
/// The one way in which the settings file is written: of a file that is there, only the values of the members known
/// here that differ from its own change, each on its own line, and every other byte stays as it came, the keys that
/// the program does not know among them. A file that is not there is written whole.
Esito SalvaFileAllarmi(const QString& file, const ValoriAllarmi& valori);

/// The same with the settings that are known here in place of the file's own. Fails, writing nothing, when there is
/// no such file.
Esito CreaFileAllarmi(const QString& file, const ImpostazioniMacchina& impostazioni);

/// The text of an item of the alarm list, as "Temperatura 2 [10;45]".
QString TestoBanda(const QString& nome, int numero, const BandaAllarme& banda);

} // namespace korvine
