// Message boxes that bear the maker's name in every language.
#pragma once

#include "cad/core/Interfacce.h"

namespace korvine {

inline Risposta MostraErroreFisso(const QString& testo, Pulsanti scelte = Pulsanti::Ok)
{
    return Utente.Dialoghi->Mostra({"Errore Vexil", testo, IconaMessaggio::Errore, scelte});
}

inline Risposta MostraMessaggioFisso(const QString& testo, Pulsanti scelte = Pulsanti::Ok)
{
    return Utente.Dialoghi->Mostra({"Messaggio Vexil", testo, IconaMessaggio::Domanda, scelte});
}

} // namespace korvine
