#include "farm/fieldlayout/ElementiSesto.h"

#include "cad/snapselect/Selezione.h"
#include "farm/fieldlayout/ComandiPuntiSesto.h"
#include "farm/fieldlayout/GuideSesto.h"
#include "farm/fieldlayout/PuntiSesto.h"

namespace korvine {

void CreaElementiSesto(const DatiSesto& dati)
{
    switch (dati.Modo) {
    case ModoSesto::Limiti:
        DeselezionaTutto();
        EliminaLimitiSesto(false);
        return CreaLimitiSesto(dati.Limiti);
    case ModoSesto::Punto: return AvviaInserimentoPuntiSesto(dati.NomePunto, dati.DescrizionePunto);
    case ModoSesto::PuntiMultipli: CreaPuntiMultipli(dati.Intersezioni, dati.FineLinea, dati.EstensionePunti); return;
    case ModoSesto::Parallele:
    case ModoSesto::Ortogonali:
        CreaLineeGuida(dati.Riferimento, dati.Distanza,
                       dati.Modo == ModoSesto::Parallele ? VersoGuide::Parallele : VersoGuide::Ortogonali);
        return;
    case ModoSesto::PuntiDaAB: return CreaPuntiDaAB(dati.Riferimento, dati.Distanza);
    case ModoSesto::Nessuno: return;
    }
}

} // namespace korvine
