// Where things lie on the maker's software server.
#pragma once

#include "cad/core/Programma.h"

namespace korvine {

/// The top folder, with a slash at each end.
inline QString CartellaRadiceServer()
{
    const QString radice = IniProgramma().LeggiTesto("Server", "CartellaRadice", "vexil.example");
    return '/' + (radice.split('/', Qt::SkipEmptyParts) << QString()).join('/');
}

/// Where the program's updates come from, and what the check at start-up found there.
struct TAggiornamentoServer {
    QString CartellaAggiornamenti = CartellaRadiceServer() + "SW/Aggiornamenti/KorvinePC/";
    /// Of the one package in that folder, such as "_400_78"; empty when there is none.
    QString UltimoPacchetto;
    QString PrefissoPacchetto = "LastKorvinePC";
    QString NomeAggiornatore = "AggiornaKorvinePC";
    bool NuovaVersione = false;
};

} // namespace korvine
