#include "shell/AccessoRivenditore.h"

#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "cad/core/ProgrammiProduttore.h"
#include "platform/Archivi.h"
#include "platform/File.h"
#include "platform/Percorsi.h"
#include "platform/Processi.h"
#include "platform/Segreti.h"
#include "platform/Testo.h"

namespace korvine {

namespace {

constexpr const char* NomePacchetto = "KR14CLI.vxz";
constexpr const char* NomeTabella = "Anacf_2.dbf";

/// The user decides when Dorlith ends; this is about the longest that a timer can wait.
constexpr std::chrono::days AttesaMassima{24};

QString CartellaDorlith()
{
    return Programma.CartellaProgramma + "Dorlith/";
}

Processo Dorlith()
{
    return ProgrammaDelProduttore("Dorlith", {LeggiSegreto("CodiceRivenditore").value_or(QString())});
}

/// The package is deleted only once the table is safely out of it.
Esito EstraiTabella()
{
    const QString pacchetto = CartellaDorlith() + NomePacchetto;
    const auto voci = LeggiArchivio(pacchetto);
    if (!voci)
        return voci;
    const auto omonima =
        std::ranges::find_if(*voci, [](const VoceArchivio& voce) { return UgualiSenzaCaso(voce.Nome, NomeTabella); });
    const VoceArchivio& tabella = omonima != voci->end() ? *omonima : voci->front();
    const Esito scritta = ScriviFile(CartellaDorlith() + NomeTabella, tabella.Contenuto);
    return scritta ? EliminaFile(pacchetto) : scritta;
}

void SegnalaSeFallito(const Esito& esito)
{
    if (!esito)
        MostraErrore(esito.Motivo());
}

} // namespace

bool MostraAccessoRivenditore()
{
    // Without the program the dealer's table stays packed, and the user may choose another way in.
    if (!VerificaProgrammaInstallato("Dorlith", Dorlith()))
        return false;
    if (const Esito estratta = EstraiTabella(); !estratta)
        MostraErrore(TraduciFormato("Impossibile estrarre il file %s:\n%s", NomePacchetto, estratta.Motivo()));
    const auto eseguito = EseguiProcesso(Dorlith(), AttesaMassima);
    SegnalaSeFallito(EliminaFile(CartellaDorlith() + NomeTabella));
    SegnalaSeFallito(eseguito);
    return true;
}

void AvviaDorlith()
{
    AvviaProgrammaDelProduttore("Dorlith", Dorlith());
}

} // namespace korvine
