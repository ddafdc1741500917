#include "shell/console/Alias.h"

#include "cad/core/Comandi.h"
#include "cad/core/LimitiImpostazioni.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "platform/Testo.h"

namespace korvine {

namespace {

constexpr std::pair<const char*, Comando> Azioni[] = {
    {Frase("ZoomFinestra"), Comando::ZoomFinestra},
    {Frase("ZoomEstensione"), Comando::ZoomEstensione},
    {Frase("ZoomPrecedente"), Comando::ZoomPrecedente},
    {Frase("Pan"), Comando::Pan},
    {Frase("Apri"), Comando::Apri},
};

/// Keeps a wrong count in the file from hanging the keyboard.
constexpr int MaxAlias = 1000;

std::optional<Comando> ComandoDellAzione(const QString& azione)
{
    for (const auto& [nome, comando] : Azioni)
        if (azione == nome || azione == TraduciStringa(nome))
            return comando;
    return std::nullopt;
}

QString ComeAlias(const QString& testo)
{
    return ConvertiMaiuscolo(TagliaSpazi(testo));
}

} // namespace

std::optional<Comando> CercaAlias(const QString& testo)
{
    const QString alias = ComeAlias(testo);
    const FileIni ini(Programma.CartellaProgramma + "CAD_KEY.INI");
    const int totale = LeggiNelIntervallo(ini, "Keys", "Tot", 0, Interi(0, MaxAlias));
    for (int i = 1; i <= totale; ++i) {
        const QString voce = ini.LeggiTesto("Keys", Format("K%d", i));
        if (EstraiCampo(voce, ",", 2) != alias)
            continue;
        if (const auto comando = ComandoDellAzione(EstraiCampo(voce, ",", 1)))
            return comando;
    }
    return std::nullopt;
}

void EseguiAliasComando(const QString& riga)
{
    const QString alias = ComeAlias(riga);
    if (alias.isEmpty())
        return;
    if (const auto comando = CercaAlias(alias))
        AvviaComando(*comando);
    else
        ScriviMessaggio(TraduciFormato("Comando %s non definito!!", alias));
}

} // namespace korvine
