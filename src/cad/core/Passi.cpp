/*
 * Keeps the table of steps for each command code and sends clicks, keys and typed lines to the
 * steps of the running one. `StatoComando` holds the running command, and a stack holds those put
 * aside by a zoom or a pan. Cancelling unwinds the stack from the innermost out, while resuming
 * takes back just the last.
 */
#include "cad/core/Passi.h"

#include "cad/core/Annulla.h"
#include "cad/core/Comandi.h"
#include "cad/core/Messaggi.h"
#include "platform/Giornale.h"
#include "platform/Testo.h"

#include <map>

namespace korvine {

namespace {

std::map<Comando, PassiComando> TabellaPassi;

/// Innermost last.
std::vector<InfoStatoComando> ComandoSospeso;

const PassiComando& PassiCorrenti()
{
    return PassiDi(StatoComando.Codice);
}

/// What a step of the running command changes is known by its name: the click that ends it writes its files long
/// after the item that began it.
NomeModifica NomeDelPasso()
{
    return NomeModifica(NomeComando(StatoComando.Codice), NomeModifica::Quando::SeSenzaNome);
}

/// Whether there was a command to end.
bool TerminaComando()
{
    const bool inCorso = StatoComando.Codice != Comando::Nessuno;
    // `Termina` runs before the code is reset, so it still finds the step and the points of its
    // command.
    if (const auto& termina = PassiCorrenti().Termina)
        termina();
    ConcludiComando();
    return inCorso;
}

void TornaAlSospeso()
{
    StatoComando = ComandoSospeso.back();
    ComandoSospeso.pop_back();
}

} // namespace

void RegistraPassi(Comando codice, PassiComando passi)
{
    TabellaPassi[codice] = std::move(passi);
}

const PassiComando& PassiDi(Comando codice)
{
    // An unknown code gets an empty entry. A map keeps its references valid when entries are
    // added, so a step can start another command while it runs.
    return TabellaPassi[codice];
}

void IniziaComando(Comando codice)
{
    // The old command is cancelled first, so that its `Termina` still sees the old operation
    // stamp.
    AnnullaComandoCorrente();
    StatoComando.Operazione = NuovaOperazione(codice);
    ProseguiCome(codice);
}

void ProseguiCome(Comando codice)
{
    StatoComando.Codice = codice;
    StatoComando.Passo = 0;
}

void ConcludiComando()
{
    ProseguiCome(Comando::Nessuno);
}

void AnnullaComandoCorrente()
{
    bool annullato = TerminaComando();
    while (!ComandoSospeso.empty()) {
        // Each suspended state is restored before it is ended, so its `Termina` works on its own
        // points. However many end, the message comes once.
        TornaAlSospeso();
        annullato |= TerminaComando();
    }
    if (annullato)
        ScriviMessaggio("- Annullato -");
}

void SospendiComando()
{
    // Pushed even when no command runs, so that each resume has a state to take back.
    ComandoSospeso.push_back(StatoComando);
    ConcludiComando();
}

void RiprendiComando()
{
    ConcludiComando();
    if (ComandoSospeso.empty())
        return;
    TornaAlSospeso();
    if (const char* ripresa = PassiCorrenti().Ripresa)
        ScriviMessaggio(ripresa);
}

bool ComandoInCorso(Comando codice)
{
    return StatoComando.Codice == codice || std::ranges::count(ComandoSospeso, codice, &InfoStatoComando::Codice) > 0;
}

void AzzeraStatoComando()
{
    // No `Termina` is called here: it could act on a drawing that is gone.
    StatoComando = {};
    ComandoSospeso.clear();
}

void InoltraClic(Punto2D punto)
{
    // Taken before the step runs, since the step may change the running code.
    const NomeModifica nome = NomeDelPasso();
    if (const auto& clic = PassiCorrenti().Clic)
        clic(punto);
}

void InoltraTastoDestro()
{
    const NomeModifica nome = NomeDelPasso();
    if (const auto& destro = PassiCorrenti().Destro)
        destro();
    else
        AnnullaComandoCorrente();
}

void InoltraTastoCentrale(Punto2D punto)
{
    const NomeModifica nome = NomeDelPasso();
    if (const auto& centrale = PassiCorrenti().Centrale)
        centrale(punto);
}

void InoltraRiga(const QString& riga)
{
    const NomeModifica nome = NomeDelPasso();
    if (const auto& tastiera = PassiCorrenti().Tastiera)
        tastiera(TagliaSpazi(riga));
}

void InoltraEsc()
{
    const NomeModifica nome = NomeDelPasso();
    if (const auto& esc = PassiCorrenti().Esc)
        return esc();
    // A command that only takes clicks ignores the keyboard; one that takes nothing must still be able to end.
    if (PassiCorrenti().Tastiera || !PassiCorrenti().Clic)
        InoltraTastoDestro();
}

} // namespace korvine
