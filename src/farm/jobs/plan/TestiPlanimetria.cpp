#include "farm/jobs/plan/TestiPlanimetria.h"

#include "cad/core/Impostazioni.h"
#include "platform/Conversioni.h"
#include "platform/FileIni.h"

namespace korvine {
namespace {

constexpr std::pair<const char*, QString ParametriTesto::*> Chiavi[] = {
    {"-HTesto", &ParametriTesto::HTesto},       {"-SpostEst", &ParametriTesto::SpostEst},
    {"-SpostNord", &ParametriTesto::SpostNord}, {"-Rotazione", &ParametriTesto::Rotazione},
    {"-Distanza", &ParametriTesto::Distanza},
};

QString Chiave(TestoPlanimetria tipo, const char* suffisso)
{
    return QString::number(static_cast<int>(tipo)) + suffisso;
}

double Metri(const QString& millimetri, int scala)
{
    return MetriInScala(ConvertiReale(millimetri), scala);
}

} // namespace

ParametriTesto CaricaParametriTesto(const FileIni& ini, TestoPlanimetria tipo)
{
    ParametriTesto parametri;
    parametri.Abilita = ini.LeggiBooleano(SezioneTestiPlanimetria, Chiave(tipo, "-Abilita"), parametri.Abilita);
    for (const auto& [suffisso, campo] : Chiavi)
        parametri.*campo = ini.LeggiTesto(SezioneTestiPlanimetria, Chiave(tipo, suffisso), parametri.*campo);
    return parametri;
}

void SalvaParametriTesto(FileIni& ini, TestoPlanimetria tipo, const ParametriTesto& parametri)
{
    ini.ScriviBooleano(SezioneTestiPlanimetria, Chiave(tipo, "-Abilita"), parametri.Abilita);
    for (const auto& [suffisso, campo] : Chiavi)
        ini.ScriviTesto(SezioneTestiPlanimetria, Chiave(tipo, suffisso), parametri.*campo);
}

TestoInScala::TestoInScala(const ParametriTesto& parametri, int scala)
    : Abilita(parametri.Abilita),
      Altezza(Metri(parametri.HTesto, scala)), Spostamento{Metri(parametri.SpostEst, scala),
                                                           Metri(parametri.SpostNord, scala)},
      Rotazione(ConvertiAngolo(ConversioneAngolo::DaUtente, ConvertiReale(parametri.Rotazione), Impostazioni.Angoli)),
      Distanza(Metri(parametri.Distanza, scala))
{
}

} // namespace korvine
