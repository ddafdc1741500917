#include "cad/core/Comandi.h"

#include "cad/core/Database.h"
#include "cad/core/Impostazioni.h"
#include "platform/Giornale.h"
#include "platform/Traduttore.h"

namespace korvine {

RegistroComandi Comandi;

namespace {

/// Drawing, editing and settings commands; not those of the view, the selection, inquiry, files and jobs.
bool ModificaIlDisegno(Comando comando)
{
    const auto tra = [id = static_cast<int>(comando)](int primo, int ultimo) { return id >= primo && id <= ultimo; };
    return tra(1, 99) || tra(120, 122) || tra(124, 299) || tra(450, 599);
}

} // namespace

void RegistraComando(InfoOper comando)
{
    std::erase_if(Comandi.ListaComandi, [&](const InfoOper& altro) { return altro.Id == comando.Id; });
    Comandi.ListaComandi.push_back(std::move(comando));
}

const InfoOper* CercaComando(Comando id)
{
    const auto trovato = std::ranges::find(Comandi.ListaComandi, id, &InfoOper::Id);
    if (trovato == Comandi.ListaComandi.end() || (trovato->SoloSenzaUcs && Impostazioni.UcsAttivo))
        return nullptr;
    return &*trovato;
}

QString NomeComando(Comando id)
{
    const auto trovato = std::ranges::find(Comandi.ListaComandi, id, &InfoOper::Id);
    return trovato == Comandi.ListaComandi.end() ? QString() : TraduciPerModulo(trovato->Nome);
}

void AvviaComando(Comando id)
{
    const InfoOper* comando = CercaComando(id);
    if (!comando)
        return;
    // A command typed, repeated or run by a key is known by its own name.
    const NomeModifica nome(TraduciPerModulo(comando->Nome), NomeModifica::Quando::SeSenzaNome);
    // Beforehand, so that what a starter changes is not lost unasked if it then fails.
    if (ModificaIlDisegno(id))
        Database.DisegnoModificato = true;
    comando->Avvia();
}

void EseguiComando(Comando id)
{
    if (CercaComando(id))
        Comandi.UltimoComando = id;
    AvviaComando(id);
}

} // namespace korvine
