#include "cad/core/LimitiImpostazioni.h"

#include "cad/core/Coordinate.h"
#include "platform/FileIni.h"

namespace korvine {

double LeggiNelIntervallo(const FileIni& ini, const QString& sezione, const QString& chiave, double predefinito,
                          const Intervallo& limiti)
{
    const double valore = ini.LeggiReale(sezione, chiave, predefinito);
    return limiti.Ammette(valore) ? valore : predefinito;
}

int LeggiNelIntervallo(const FileIni& ini, const QString& sezione, const QString& chiave, int predefinito,
                       const Intervallo& limiti)
{
    const int valore = ini.LeggiIntero(sezione, chiave, predefinito);
    return limiti.Ammette(valore) ? valore : predefinito;
}

QString LeggiTestoNelIntervallo(const FileIni& ini, const QString& sezione, const QString& chiave,
                                const QString& predefinito, const Intervallo& limiti)
{
    const QString testo = ini.LeggiTesto(sezione, chiave, predefinito);
    const std::optional<double> valore = LeggiMisura(testo);
    return valore && limiti.Ammette(*valore) ? testo : predefinito;
}

int LeggiEntro(const FileIni& ini, const QString& sezione, const QString& chiave, int predefinito,
               const Intervallo& limiti)
{
    const int valore = ini.LeggiIntero(sezione, chiave, predefinito);
    return static_cast<int>(std::clamp<double>(valore, limiti.Minimo, limiti.Massimo));
}

bool OpzioneNascosta(const FileIni& cad, const QString& chiave)
{
    return LeggiNelIntervallo(cad, "COMPATIBILITA", chiave, 0, Limiti::Scelta) == 1;
}

} // namespace korvine
