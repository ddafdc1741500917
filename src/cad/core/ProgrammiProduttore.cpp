/*
 * Builds the command for a separate program, checks that its file exists and starts it, telling
 * the user when either step fails.
 */
#include "cad/core/ProgrammiProduttore.h"

#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "platform/Percorsi.h"

namespace korvine {

Processo ProgrammaDelProduttore(const QString& nome, QStringList argomenti)
{
    const QString programma = Programma.CartellaProgramma + nome + u'/' + nome;
    // When neither file exists, the name without `.exe` is kept, and that is the path the message
    // shows as missing.
    return {.Programma = EsisteFile(programma + ".exe") ? programma + ".exe" : programma,
            .Argomenti = std::move(argomenti),
            .Cartella = Programma.CartellaProgramma};
}

bool VerificaProgrammaInstallato(const QString& nome, const Processo& processo)
{
    if (EsisteFile(processo.Programma))
        return true;
    MostraMessaggio(TraduciFormato("Il programma %s non è installato: manca il file %s", nome, processo.Programma));
    return false;
}

ProcessoAvviato AvviaProgrammaDelProduttore(const QString& nome, const Processo& processo)
{
    // Checked before the start, so a missing program gives one message and no start error after
    // it. Both failures return an empty object, which callers must expect.
    if (!VerificaProgrammaInstallato(nome, processo))
        return {};
    Risultato<ProcessoAvviato> avviato = AvviaProcessoTerminabile(processo);
    if (!avviato) {
        MostraErrore(avviato.Motivo());
        return {};
    }
    return std::move(*avviato);
}

} // namespace korvine
