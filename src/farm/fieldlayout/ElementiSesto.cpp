#include "farm/fieldlayout/ElementiSesto.h"

#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "cad/snapselect/Selezione.h"
#include "farm/fieldlayout/ComandiPuntiSesto.h"
#include "farm/fieldlayout/GuideSesto.h"
#include "farm/fieldlayout/ImpostazioniAttrezzi.h"
#include "farm/fieldlayout/LimitiSesto.h"
#include "farm/fieldlayout/PuntiSesto.h"
#include "farm/jobs/Lavoro.h"
#include "farm/jobs/Tabelle.h"
#include "farm/jobs/plan/Planimetria.h"

namespace korvine {

namespace {

/// The page's settings, then what it makes in the job: the first failure ends the change, which takes back the rest.
Esito CreaNelLavoro(const DatiSesto& dati, const ImpostazioniAttrezzi& impostazioni)
{
    if (Esito salvate = SalvaImpostazioniAttrezzi(dati.Modo, impostazioni); !salvate)
        return salvate;
    switch (dati.Modo) {
    case ModoSesto::Limiti:
        DeselezionaTutto();
        if (Esito svuotati = SvuotaLimitiSesto(); !svuotati)
            return svuotati;
        return CreaLimitiSesto(dati.Limiti);
    case ModoSesto::PuntiMultipli: return CreaPuntiMultipli(dati.Intersezioni, dati.FineLinea, dati.EstensionePunti);
    case ModoSesto::PuntiDaAB: return CreaPuntiDaAB(dati.Riferimento, dati.Distanza);
    default: return {};
    }
}

} // namespace

bool CreaElementiSesto(const DatiSesto& dati, const ImpostazioniAttrezzi& impostazioni)
{
    switch (dati.Modo) {
    case ModoSesto::Limiti:
        if (!ConfermaPezziLimiti(dati.Limiti))
            return false;
        // The limits end with the plan, which goes with them.
        RicordaModificheUtente();
        return RiuscitoOAvvisa(ModificaConPlanimetria(
            {IniProgramma().Percorso()}, [&] { return CreaNelLavoro(dati, impostazioni); },
            ModificheDisegno::AllAvvio));
    case ModoSesto::PuntiMultipli:
    case ModoSesto::PuntiDaAB:
        // These points are drawn as they are stored; the plan draws them again when it is next drawn.
        return RiuscitoOAvvisa(TuttoONiente({IniProgramma().Percorso()}, [&] {
            return TuttoONiente([&] { return CreaNelLavoro(dati, impostazioni); });
        }));
    case ModoSesto::Punto:
    case ModoSesto::Parallele:
    case ModoSesto::Ortogonali:
        // What these make only the drawing holds, or the command to come stores.
        if (!RiuscitoOAvvisa(SalvaImpostazioniAttrezzi(dati.Modo, impostazioni)))
            return false;
        if (dati.Modo == ModoSesto::Punto)
            AvviaInserimentoPuntiSesto(dati.NomePunto, dati.DescrizionePunto);
        else
            CreaLineeGuida(dati.Riferimento, dati.Distanza,
                           dati.Modo == ModoSesto::Parallele ? VersoGuide::Parallele : VersoGuide::Ortogonali);
        return true;
    case ModoSesto::Nessuno: return true;
    }
    return true;
}

} // namespace korvine
