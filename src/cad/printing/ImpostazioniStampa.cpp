/*
 * Moves the plot settings between the program and the STAMPA section of the INI file. Reading
 * starts from the current printer and the defaults of `ImpostazioniStampa` and replaces them key
 * by key; saving writes the same keys. The fit flag, the preset and the custom denominator share
 * one signed number, which `InterpretaScala` unpacks and `ValoreScala` packs, so the two must
 * change together.
 */
#include "cad/printing/ImpostazioniStampa.h"

#include "cad/core/LimitiImpostazioni.h"
#include "cad/core/Programma.h"
#include "cad/core/Traduzioni.h"

namespace korvine {
namespace {

constexpr const char* Sezione = "STAMPA";

/// The key holds 0 for a fitted plot, the denominator of a preset, or minus that of a custom scale.
void InterpretaScala(double valore, ImpostazioniStampa& stampa)
{
    stampa.ScalaAuto = valore == 0;
    // A positive value counts as a preset only if the loop below finds it: 500 gives `Scala` 500,
    // while -350 gives the custom scale with `Denominatore` 350.
    stampa.Scala = valore > 0 ? NessunaScala : ScalaPersonalizzata;
    if (valore < 0)
        stampa.Denominatore = -valore;
    for (const ScalaPredefinita scala : ScalePredefinite())
        if (scala.Denominatore == valore)
            stampa.Scala = scala.Denominatore;
}

double ValoreScala(const ImpostazioniStampa& stampa)
{
    // The fit flag is tested first, so a scale chosen beneath it is not kept: the 0 written here
    // reads back as the custom scale with its default denominator.
    return stampa.ScalaAuto ? 0 : stampa.Scala == ScalaPersonalizzata ? -stampa.Denominatore : stampa.Scala;
}

} // namespace

std::vector<ScalaPredefinita> ScalePredefinite()
{
    // Where this is false, 1440 is offered as 1250 and 2880 as 3000, which keeps the list
    // ascending and free of duplicates; a saved 1440 then matches no preset.
    const bool catasto = LinguaCorrente() == LinguaItaliana || LinguaCorrente() == 2;
    std::vector<ScalaPredefinita> scale;
    for (const int n : {50, 100, 200, 250, 500, 1000, 1440, 1500, 2000, 2500, 2880, 4000, 5000, 10000})
        scale.push_back({n, catasto ? n : n == 1440 ? 1250 : n == 2880 ? 3000 : n});
    return scale;
}

ImpostazioniStampa LeggiImpostazioniStampa()
{
    const FileIni ini = IniCAD();
    ImpostazioniStampa stampa{.Stampante = StampanteCorrente()};
    // The printer must be settled before the paper, because the formats searched below are those
    // of the printer held here. A paper name that matches none of them leaves the format as it
    // was.
    SelezionaStampante(stampa.Stampante, ini.LeggiTesto(Sezione, "Stampante"));
    const QString carta = ini.LeggiTesto(Sezione, "Paper");
    for (const QPageSize& formato : DescriviStampante(stampa.Stampante.Nome).Formati)
        if (formato.name() == carta)
            stampa.Stampante.Formato = formato;
    stampa.Stampante.Orizzontale = ini.LeggiBooleano(Sezione, "Orient", true);
    const double scala = LeggiNelIntervallo(ini, Sezione, "Scala", 0.0, QualsiasiNumero);
    // A custom scale that the dialog would refuse gives the default, as a key that holds no number does.
    InterpretaScala(scala < 0 && !Limiti::DenominatoreStampa.Ammette(-scala) ? 0.0 : scala, stampa);
    stampa.Correzione = {
        LeggiNelIntervallo(ini, Sezione, "CorrezioneX", stampa.Correzione.X, Limiti::CorrezioneStampa),
        LeggiNelIntervallo(ini, Sezione, "CorrezioneY", stampa.Correzione.Y, Limiti::CorrezioneStampa)};
    stampa.Origine = {LeggiNelIntervallo(ini, Sezione, "OrigineX", 0.0, Limiti::OrigineStampa),
                      LeggiNelIntervallo(ini, Sezione, "OrigineY", 0.0, Limiti::OrigineStampa)};
    stampa.DimLinee = LeggiNelIntervallo(ini, Sezione, "DimLinee", stampa.DimLinee, Limiti::DimLineeStampa);
    stampa.OttimizzaImmagini = ini.LeggiBooleano(Sezione, "ImageOptimizer", stampa.OttimizzaImmagini);
    return stampa;
}

Esito SalvaImpostazioniStampa(const ImpostazioniStampa& stampa)
{
    FileIni ini = IniCAD();
    return ini.Raggruppa([&] {
        ini.ScriviTesto(Sezione, "Stampante", stampa.Stampante.Nome);
        // Kept by name, since reading compares this text with the `name()` of each format.
        ini.ScriviTesto(Sezione, "Paper", stampa.Stampante.Formato.name());
        ini.ScriviBooleano(Sezione, "Orient", stampa.Stampante.Orizzontale);
        ini.ScriviReale(Sezione, "Scala", ValoreScala(stampa));
        ini.ScriviReale(Sezione, "CorrezioneX", stampa.Correzione.X);
        ini.ScriviReale(Sezione, "CorrezioneY", stampa.Correzione.Y);
        ini.ScriviReale(Sezione, "OrigineX", stampa.Origine.X);
        ini.ScriviReale(Sezione, "OrigineY", stampa.Origine.Y);
        ini.ScriviIntero(Sezione, "DimLinee", stampa.DimLinee);
        ini.ScriviBooleano(Sezione, "ImageOptimizer", stampa.OttimizzaImmagini);
    });
}

} // namespace korvine
