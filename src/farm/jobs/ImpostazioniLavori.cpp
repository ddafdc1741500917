/*
 * Moves the user's job choices between the program's ini file and the shared `ImpostazioniLavori`.
 * Reading replaces the whole struct and saving writes the same six keys back, so a new choice
 * needs its line in both functions, under one section and key.
 */
#include "farm/jobs/ImpostazioniLavori.h"

#include "cad/core/LimitiImpostazioni.h"
#include "cad/core/Programma.h"

namespace korvine {

void LeggiImpostazioniLavori()
{
    const FileIni ini = IniProgramma();
    // Keys read with a fallback from here return to the struct's own defaults, not to the values
    // in memory, so reading again drops a choice that was never saved.
    const DatiImpostazioniLavori base;
    ImpostazioniLavori = {
        .AggiornaDisegnoLavoro = ini.LeggiBooleano("Varie", "Aggdis", base.AggiornaDisegnoLavoro),
        .ModoOrdinamentoLavori =
            LeggiNelIntervallo(ini, "Varie", "ModoOrdinaLav", base.ModoOrdinamentoLavori, Limiti::OrdineLavori),
        .OrdinamentoDecrescenteLavori = ini.LeggiBooleano("Varie", "TipoOrd"),
        .CopiaDatiGen = ini.LeggiBooleano("Varie", "CopiaDatiGen"),
        .ColoreContorni = LeggiNelIntervallo(ini, "COLORI", "Contorn", base.ColoreContorni, Limiti::ValoreColore),
        .ColoreVincoli = LeggiNelIntervallo(ini, "COLORI", "Vincol", base.ColoreVincoli, Limiti::ValoreColore),
    };
}

Esito SalvaImpostazioniLavori()
{
    const DatiImpostazioniLavori& dati = ImpostazioniLavori;
    FileIni ini = IniProgramma();
    // The writes form one group, and its outcome is the one the caller gets.
    return ini.Raggruppa([&] {
        ini.ScriviIntero("COLORI", "Contorn", dati.ColoreContorni);
        ini.ScriviIntero("COLORI", "Vincol", dati.ColoreVincoli);
        ini.ScriviBooleano("Varie", "Aggdis", dati.AggiornaDisegnoLavoro);
        ini.ScriviIntero("Varie", "ModoOrdinaLav", static_cast<int>(dati.ModoOrdinamentoLavori));
        ini.ScriviBooleano("Varie", "TipoOrd", dati.OrdinamentoDecrescenteLavori);
        ini.ScriviBooleano("Varie", "CopiaDatiGen", dati.CopiaDatiGen);
    });
}

} // namespace korvine
