/*
 * Words the message that tells which numbers a field takes, and reads keys of a settings file
 * against a range. The readers share one path: the key comes from `FileIni` together with its
 * default, and `Intervallo::Ammette` decides whether that value stands or the default replaces it.
 * `LeggiEntro` differs by moving the value to the nearer end.
 */
#include "cad/core/LimitiImpostazioni.h"

#include "cad/core/Coordinate.h"
#include "cad/core/Messaggi.h"
#include "platform/Conversioni.h"
#include "platform/FileIni.h"

namespace korvine {

QString DiInIntervallo(const QString& campo, const Intervallo& limiti)
{
    // An end left at the limit of `double`, as a default `Intervallo` has it, counts as no bound.
    // `Limiti::Scala` sets only an excluded minimum of 0, so it takes the "maggiore di" text with
    // one number.
    const bool minimo = limiti.Minimo > std::numeric_limits<double>::lowest();
    const bool massimo = limiti.Massimo < std::numeric_limits<double>::max();
    if (!minimo && !massimo)
        return {};
    const QString da = TestoReale(limiti.Minimo), a = TestoReale(limiti.Massimo);
    if (!massimo)
        return TraduciFormato(limiti.MinimoEscluso ? "%s: inserire un numero maggiore di %s"
                                                   : "%s: inserire un numero non minore di %s",
                              campo, da);
    if (!minimo)
        return TraduciFormato(limiti.MassimoEscluso ? "%s: inserire un numero minore di %s"
                                                    : "%s: inserire un numero non oltre %s",
                              campo, a);
    if (limiti.MassimoEscluso)
        return TraduciFormato(limiti.MinimoEscluso ? "%s: inserire un numero maggiore di %s e minore di %s"
                                                   : "%s: inserire un numero non minore di %s e minore di %s",
                              campo, da, a);
    return TraduciFormato(limiti.MinimoEscluso ? "%s: inserire un numero maggiore di %s e non oltre %s"
                                               : "%s: inserire un numero da %s a %s",
                          campo, da, a);
}

double LeggiNelIntervallo(const FileIni& ini, const QString& sezione, const QString& chiave, double predefinito,
                          const Intervallo& limiti)
{
    const double valore = ini.LeggiReale(sezione, chiave, predefinito);
    // The default is returned untested, even when it lies outside `limiti`.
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
    // The number serves only for the test; the text goes back as typed.
    return valore && limiti.Ammette(*valore) ? testo : predefinito;
}

int LeggiEntro(const FileIni& ini, const QString& sezione, const QString& chiave, int predefinito,
               const Intervallo& limiti)
{
    const int valore = ini.LeggiIntero(sezione, chiave, predefinito);
    // With 6 to 40, a 50 gives 40 and a 3 gives 6. The default is clamped too, and excluded ends
    // count as included.
    return static_cast<int>(std::clamp<double>(valore, limiti.Minimo, limiti.Massimo));
}

bool OpzioneNascosta(const FileIni& cad, const QString& chiave)
{
    // A 2 lies outside `Scelta`, becomes 0 and hides nothing.
    return LeggiNelIntervallo(cad, "COMPATIBILITA", chiave, 0, Limiti::Scelta) == 1;
}

} // namespace korvine
