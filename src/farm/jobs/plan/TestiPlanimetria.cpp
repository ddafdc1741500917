/*
 * Loads and stores the settings of each kind of plan text, then turns them into the sizes that
 * drawing uses. Loading and saving walk the same table of keys, so a setting added there is both
 * read and written. Values stay text until a `TestoInScala` is built, which converts them to
 * metres and radians for one scale.
 */
#include "farm/jobs/plan/TestiPlanimetria.h"

#include "cad/core/Impostazioni.h"
#include "cad/core/LimitiImpostazioni.h"
#include "platform/Conversioni.h"
#include "platform/FileIni.h"

namespace korvine {
namespace {

struct ChiaveTesto {
    const char* Suffisso;
    QString ParametriTesto::*Campo;
    Intervallo Limiti;
};

/// Millimetres on paper, a height above 0, and an angle in any unit.
constexpr ChiaveTesto Chiavi[] = {
    {"-HTesto", &ParametriTesto::HTesto, Limiti::AltezzaTestoCarta},
    {"-SpostEst", &ParametriTesto::SpostEst, Limiti::MillimetriSullaCarta},
    {"-SpostNord", &ParametriTesto::SpostNord, Limiti::MillimetriSullaCarta},
    {"-Rotazione", &ParametriTesto::Rotazione, Limiti::Giro},
    {"-Distanza", &ParametriTesto::Distanza, Limiti::MillimetriSullaCarta},
};

QString Chiave(TestoPlanimetria tipo, const char* suffisso)
{
    // The enum's number is part of the stored key: `Quota` with "-Distanza" gives "1-Distanza".
    // Renumbering the enum would attach saved settings to another kind of text.
    return QString::number(static_cast<int>(tipo)) + suffisso;
}

double Metri(const QString& millimetri, int scala)
{
    // "1.8" gives 1.8 m at 1 : 1000 and 0.9 m at 1 : 500.
    return MetriInScala(LeggiMisura(millimetri).value_or(0), scala);
}

} // namespace

ParametriTesto CaricaParametriTesto(const FileIni& ini, TestoPlanimetria tipo)
{
    // The initial values of a fresh struct serve as the defaults passed to each read.
    ParametriTesto parametri;
    parametri.Abilita = ini.LeggiBooleano(SezioneTestiPlanimetria, Chiave(tipo, "-Abilita"), parametri.Abilita);
    // The text as it was typed, when it is a number that the plan can draw with.
    for (const auto& [suffisso, campo, limiti] : Chiavi)
        parametri.*campo =
            LeggiTestoNelIntervallo(ini, SezioneTestiPlanimetria, Chiave(tipo, suffisso), parametri.*campo, limiti);
    return parametri;
}

void SalvaParametriTesto(FileIni& ini, TestoPlanimetria tipo, const ParametriTesto& parametri)
{
    ini.ScriviBooleano(SezioneTestiPlanimetria, Chiave(tipo, "-Abilita"), parametri.Abilita);
    for (const ChiaveTesto& chiave : Chiavi)
        ini.ScriviTesto(SezioneTestiPlanimetria, Chiave(tipo, chiave.Suffisso), parametri.*chiave.Campo);
}

// A height that cannot be read becomes 0, which makes `Visibile` false, so that kind of text is
// left out.
TestoInScala::TestoInScala(const ParametriTesto& parametri, int scala)
    : Abilita(parametri.Abilita),
      Altezza(Metri(parametri.HTesto, scala)), Spostamento{Metri(parametri.SpostEst, scala),
                                                           Metri(parametri.SpostNord, scala)},
      Rotazione(ConvertiAngolo(ConversioneAngolo::DaUtente, LeggiMisura(parametri.Rotazione).value_or(0),
                               Impostazioni.Angoli)),
      Distanza(Metri(parametri.Distanza, scala))
{
}

} // namespace korvine
