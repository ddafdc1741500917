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

struct TAggiornamentoServer {
    QString CartellaPacchetti = CartellaRadiceServer() + "SW/Aggiornamenti/KorvinePC/";
    QString FileUltimaVersione = "LastKorvinePC";
    QString ProgrammaAggiornamento = "AggiornaKorvinePC";
};

} // namespace korvine
