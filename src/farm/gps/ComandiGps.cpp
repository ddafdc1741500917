/*
 * Runs a visit to the GPS section, from the menu action to the guidance window. Each step before
 * the window can end the visit: no job set, a refused dialogue or question, or no port found. The
 * window gets a port name, no longer AUTO.
 */
#include "farm/gps/ComandiGps.h"

#include "cad/core/Azioni.h"
#include "cad/core/Messaggi.h"
#include "farm/gps/SezioneGPS.h"
#include "farm/gps/ui/FinGuidaGPS.h"
#include "farm/gps/ui/FinImpostaGPS.h"
#include "farm/jobs/ContornoLavoro.h"
#include "farm/jobs/Lavoro.h"
#include "farm/jobs/Tabelle.h"
#include "farm/jobs/plan/Planimetria.h"

namespace korvine {

void MostraSezioneGPS()
{
    if (!Lavoro.Impostato()) {
        MostraErrore(DidascaliaLavoro());
        return;
    }
    ImpostazioniGPS impostazioni = LeggiImpostazioniGPS();
    if (!ChiediImpostazioniGPS(impostazioni) || !ConfermaLavoroGPS())
        return;
    impostazioni.Porta = NomePorta(impostazioni.Porta);
    // Stored while Porta may still be AUTO: stored after the search, the port found would replace
    // the automatic choice.
    RiuscitoOAvvisa(SalvaImpostazioniGPS(impostazioni));
    if (impostazioni.Porta == PortaAutomatica)
        impostazioni.Porta = TrovaPortaGPS();
    if (impostazioni.Porta.isEmpty()) {
        MostraMessaggioDomanda(TraduciStringa("GPS non collegato"), Pulsanti::Ok);
        return;
    }

    // The outline made afresh from the points and the plan go with what leaving the section stores.
    MostraGuidaGPS(impostazioni, [] {
        CreaContornoDaPunti(false, ChiusuraContorno::ComePrima);
        return Esito();
    });
}

void RegistraComandiGps()
{
    RegistraAzione("SubMenuGPS", MostraSezioneGPS);
}

} // namespace korvine
