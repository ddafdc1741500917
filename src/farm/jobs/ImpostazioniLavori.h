// The user's choices about jobs, kept in Korvine.ini.
#pragma once

#include "platform/Colore.h"
#include "platform/Esito.h"

namespace korvine {

enum class OrdineLavori { Nessuno = 0, Nome = 1, Tecnico = 2, Azienda = 3 };

struct DatiImpostazioniLavori {
    /// A job's drawing is opened with the job, and at start-up.
    bool AggiornaDisegnoLavoro = true;
    OrdineLavori ModoOrdinamentoLavori = OrdineLavori::Nessuno;
    bool OrdinamentoDecrescenteLavori = false;
    /// A new job takes the technician and the farm of the one that was current.
    bool CopiaDatiGen = false;
    Colore ColoreContorni = 0x00FF00;
    Colore ColoreVincoli = 0xFF00FF;
};

inline DatiImpostazioniLavori ImpostazioniLavori;

void LeggiImpostazioniLavori();
Esito SalvaImpostazioniLavori();

} // namespace korvine
