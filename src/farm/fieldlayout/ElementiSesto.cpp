#include "farm/fieldlayout/ElementiSesto.h"

#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "cad/snapselect/Selezione.h"
#include "farm/fieldlayout/ComandiPuntiSesto.h"
#include "farm/fieldlayout/GuideSesto.h"
#include "farm/fieldlayout/ImpostazioniAttrezzi.h"
#include "farm/fieldlayout/PuntiSesto.h"
#include "farm/jobs/Lavoro.h"
#include "farm/jobs/Tabelle.h"
#include "farm/jobs/plan/Planimetria.h"

namespace korvine {

namespace {

/// What the page makes in the job.
Esito CreaNelLavoro(const DatiSesto& dati)
{
    switch (dati.Modo) {
    case ModoSesto::Limiti:
        DeselezionaTutto();
        EliminaLimitiSesto(false);
        CreaLimitiSesto(dati.Limiti);
        return {};
    case ModoSesto::PuntiMultipli:
        CreaPuntiMultipli(dati.Intersezioni, dati.FineLinea, dati.EstensionePunti);
        return {};
    case ModoSesto::PuntiDaAB: return CreaPuntiDaAB(dati.Riferimento, dati.Distanza);
    default: return {};
    }
}

} // namespace

void CreaElementiSesto(const DatiSesto& dati, const ImpostazioniAttrezzi& impostazioni)
{
    switch (dati.Modo) {
    case ModoSesto::Limiti:
    case ModoSesto::PuntiMultipli:
    case ModoSesto::PuntiDaAB:
        // The limits end with the plan, which goes with them.
        RiuscitoOAvvisa(TuttoONiente({IniProgramma().Percorso(), FilePlanimetria()}, [&] {
            return TuttoONiente([&]() -> Esito {
                if (Esito salvate = SalvaImpostazioniAttrezzi(dati.Modo, impostazioni); !salvate)
                    return salvate;
                return CreaNelLavoro(dati);
            });
        }));
        return;
    case ModoSesto::Punto:
    case ModoSesto::Parallele:
    case ModoSesto::Ortogonali:
        // What these make only the drawing holds, or the command to come stores.
        if (!RiuscitoOAvvisa(SalvaImpostazioniAttrezzi(dati.Modo, impostazioni)))
            return;
        if (dati.Modo == ModoSesto::Punto)
            return AvviaInserimentoPuntiSesto(dati.NomePunto, dati.DescrizionePunto);
        CreaLineeGuida(dati.Riferimento, dati.Distanza,
                       dati.Modo == ModoSesto::Parallele ? VersoGuide::Parallele : VersoGuide::Ortogonali);
        return;
    case ModoSesto::Nessuno: return;
    }
}

} // namespace korvine
