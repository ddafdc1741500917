#include "cad/core/LimitiImpostazioni.h"

#include "platform/FileIni.h"

namespace korvine {

double LeggiNelIntervallo(const FileIni& ini, const char* sezione, const char* chiave, double predefinito,
                          const Intervallo& limiti)
{
    const double valore = ini.LeggiReale(sezione, chiave, predefinito);
    return limiti.Ammette(valore) ? valore : predefinito;
}

int LeggiNelIntervallo(const FileIni& ini, const char* sezione, const char* chiave, int predefinito,
                       const Intervallo& limiti)
{
    const int valore = ini.LeggiIntero(sezione, chiave, predefinito);
    return limiti.Ammette(valore) ? valore : predefinito;
}

} // namespace korvine
